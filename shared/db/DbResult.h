#pragma once
// Outcome of a database operation: success, or the engine's message and the
// statement that failed. Errors are values; nothing here throws.
#include <QString>
#include <QVariantList>
#include <optional>
#include <utility>

namespace ostrivo::db {

struct DbError {
    QString message;    // the engine's own text
    QString statement;  // the statement (or operation) that failed
    QString code = {};  // the engine's error code (SQLSTATE on PostgreSQL); empty
                        // for a failure the program found itself
    // The values bound to the failed statement, so that a refusal can be traced
    // to its column. Kept in memory only: never logged or shown.
    QVariantList values = {};
};

class Status {
public:
    Status() = default;
    Status(DbError error) : m_error(std::move(error)) {}
    static Status failure(QString message, QString statement = {})
    {
        return Status(DbError{std::move(message), std::move(statement)});
    }

    bool ok() const { return !m_error.has_value(); }
    explicit operator bool() const { return ok(); }
    const DbError &error() const { return *m_error; }
    QString message() const { return m_error ? m_error->message : QString(); }

private:
    std::optional<DbError> m_error;
};

template <typename T>
class Result {
public:
    Result(T value) : m_value(std::move(value)) {}
    Result(DbError error) : m_error(std::move(error)) {}
    // A Result made from a Status is a failure; a successful Status carries no
    // value, so it becomes a failure that says so instead of undefined behaviour.
    Result(const Status &failed)
        : m_error(failed.ok() ? DbError{QStringLiteral("Sonuç değeri yok."), {}} : failed.error())
    {
    }

    bool ok() const { return m_value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T &value() const { return *m_value; }
    T &value() { return *m_value; }
    const T &operator*() const { return *m_value; }
    const T *operator->() const { return &*m_value; }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }
    const DbError &error() const { return *m_error; }
    QString message() const { return m_error ? m_error->message : QString(); }
    Status status() const { return ok() ? Status() : Status(*m_error); }

private:
    std::optional<T> m_value;
    std::optional<DbError> m_error;
};

} // namespace ostrivo::db
