// The table of text column sizes against the live schema of both engines, and
// every text column at its size and one past it: the value at the size is kept
// whole (Turkish letters count as one character each), one more is refused,
// and the refusal reads as a Turkish sentence naming the field, without SQL.
#include "support/TestDatabase.h"

#include "shared/db/Refusal.h"
#include "shared/db/TableLayouts.h"

#include <QRegularExpression>
#include <QSqlRecord>
#include <map>

using namespace ostrivo;
using ostrivo::db::Engine;

namespace {

using ColumnSizesTest = test::EngineTest;
using Sizes = std::map<std::pair<QString, QString>, int>;  // (table, column) upper-cased

Sizes sizeTable()
{
    Sizes sizes;
    for (const QString &table : db::textTables())
        for (const db::TextColumn &column : db::textColumns(table))
            sizes[{table.toUpper(), column.column.toUpper()}] = column.size;
    return sizes;
}

// Every varchar column of the application database with its size. On SQLite
// the declared size and the CHECK that enforces it must agree; a column
// without its CHECK is reported with size -1.
Sizes liveSizes(db::Database &database)
{
    Sizes sizes;
    if (database.engine() == Engine::PostgreSQL) {
        auto rows = database.rows(QStringLiteral(
            "SELECT table_name, column_name, character_maximum_length "
            "FROM information_schema.columns WHERE table_schema = 'public' "
            "AND data_type = 'character varying' AND table_name IN "
            "(SELECT table_name FROM information_schema.tables WHERE table_type = 'BASE TABLE')"));
        EXPECT_TRUE(rows.ok()) << rows.message().toStdString();
        if (rows)
            for (const QSqlRecord &r : rows.value())
                sizes[{r.value(0).toString().toUpper(), r.value(1).toString().toUpper()}] =
                    r.value(2).toInt();
        return sizes;
    }
    auto tables = database.rows(QStringLiteral(
        "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'"));
    EXPECT_TRUE(tables.ok()) << tables.message().toStdString();
    if (!tables)
        return sizes;
    const QRegularExpression declared(QStringLiteral(R"(^varchar\((\d+)\)$)"),
                                      QRegularExpression::CaseInsensitiveOption);
    for (const QSqlRecord &t : tables.value()) {
        const QString table = t.value(0).toString();
        const QString create = t.value(1).toString();
        auto columns = database.rows(QStringLiteral("SELECT name, type FROM pragma_table_info(?)"),
                                     {table});
        EXPECT_TRUE(columns.ok()) << columns.message().toStdString();
        if (!columns)
            continue;
        for (const QSqlRecord &c : columns.value()) {
            const QRegularExpressionMatch match = declared.match(c.value(1).toString());
            if (!match.hasMatch())
                continue;
            const QString column = c.value(0).toString();
            const QString check = QStringLiteral("CHECK (length(%1) <= %2)")
                                      .arg(column, match.captured(1));
            sizes[{table.toUpper(), column.toUpper()}] =
                create.contains(check, Qt::CaseInsensitive) ? match.captured(1).toInt() : -1;
        }
    }
    return sizes;
}

TEST_P(ColumnSizesTest, SizeTableMatchesTheLiveSchema)
{
    const Sizes expected = sizeTable();
    const Sizes live = liveSizes(*db);
    for (const auto &[key, size] : expected) {
        const auto found = live.find(key);
        ASSERT_NE(found, live.end()) << "not in the schema: " << key.first.toStdString() << "."
                                     << key.second.toStdString();
        EXPECT_EQ(found->second, size) << key.first.toStdString() << "." << key.second.toStdString();
    }
    for (const auto &[key, size] : live)
        EXPECT_TRUE(expected.count(key)) << "not in the size table: " << key.first.toStdString()
                                         << "." << key.second.toStdString() << " (" << size << ")";
}

// The smallest row that holds `value` in `column`: numbered tables need their
// key, the counters their number, the open documents their document and session.
db::Status insertText(db::Database &database, const QString &table, const QString &column,
                      const QString &value, int key)
{
    QStringList columns{column};
    QVariantList values{value};
    if (!db::tableColumns(table).isEmpty()) {
        columns << QStringLiteral("RID");
        values << key;
    } else if (table.compare(QLatin1String("RefCounters"), Qt::CaseInsensitive) == 0) {
        columns << QStringLiteral("LASTNO");
        values << 0;
    } else if (table.compare(QLatin1String("AcikBelgeler"), Qt::CaseInsensitive) == 0) {
        columns << QStringLiteral("TUR") << QStringLiteral("BELGE") << QStringLiteral("OTURUM");
        values << 0 << key << 0;
    }
    QStringList marks;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    return database
        .exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                  .arg(table, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
              values)
        .status();
}

TEST_P(ColumnSizesTest, EveryTextColumnTakesItsSizeAndRefusesOneMoreByName)
{
    int key = 1;
    for (const QString &table : db::textTables()) {
        for (const db::TextColumn &column : db::textColumns(table)) {
            const std::string where = (table + "." + column.column).toStdString();
            // Ş is two bytes in UTF-8: the limit counts characters.
            const QString atLimit = QString(column.size - 1, QChar(0x015E)) + QString::number(key % 10);
            EXPECT_TRUE(insertText(*db, table, column.column, atLimit, key++).ok()) << where;
            const db::Status tooLong =
                insertText(*db, table, column.column, atLimit + QStringLiteral("A"), key++);
            ASSERT_FALSE(tooLong.ok()) << where;

            const QString shown = db::refusalText(tooLong.error());
            EXPECT_TRUE(shown.startsWith(column.label + QStringLiteral(" alanına")))
                << where << ": " << shown.toStdString();
            EXPECT_TRUE(shown.contains(QStringLiteral("en çok %1 karakter").arg(column.size)))
                << where << ": " << shown.toStdString();
            EXPECT_FALSE(shown.contains(QStringLiteral("INSERT"), Qt::CaseInsensitive)) << where;
            EXPECT_FALSE(shown.contains(tooLong.error().message)) << where;
        }
    }
}

OSTRIVO_INSTANTIATE_ENGINES(ColumnSizesTest);

} // namespace
