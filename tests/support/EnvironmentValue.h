#pragma once
// Sets an environment variable of this process while the object lives, then
// gives it back its old value, or unsets it when it had none.
#include <QByteArray>
#include <QtGlobal>

namespace ostrivo::test {

class EnvironmentValue {
public:
    EnvironmentValue(const char *name, const QByteArray &value)
        : m_name(name), m_had(qEnvironmentVariableIsSet(name)), m_old(qgetenv(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentValue()
    {
        if (m_had)
            qputenv(m_name.constData(), m_old);
        else
            qunsetenv(m_name.constData());
    }
    EnvironmentValue(const EnvironmentValue &) = delete;
    EnvironmentValue &operator=(const EnvironmentValue &) = delete;

private:
    QByteArray m_name;
    bool m_had;
    QByteArray m_old;
};

} // namespace ostrivo::test
