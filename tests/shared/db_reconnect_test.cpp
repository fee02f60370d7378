// A connection the engine drops (a server restart, an outage) is made again on
// the next command, never in the middle of a transaction; a connection the
// program closed stays closed. Both engines with the connection dropped under
// the Database, and a real PostgreSQL server stopped and started.
#include "support/PrivateServer.h"
#include "support/TestDatabase.h"

#include "shared/db/Maintenance.h"

#include <QDir>
#include <QFileInfo>

using namespace ostrivo;

namespace {

const QString kInsert = QStringLiteral("INSERT INTO Renkler (RENK) VALUES (?)");

int colourCount(db::Database &database)
{
    return database.scalar(QStringLiteral("SELECT COUNT(*) FROM Renkler")).value().toInt();
}

class ReconnectTest : public test::EngineTest {
protected:
    // What the driver does when the server goes away under it.
    void dropConnection()
    {
        QSqlDatabase connection = db->connection();
        connection.close();
        ASSERT_FALSE(db->isOpen());
    }
};

TEST_P(ReconnectTest, DroppedConnectionIsMadeAgainOnTheNextCommand)
{
    // A statement prepared before the drop is prepared again on the new connection.
    db::Statement insert(*db, kInsert);
    ASSERT_TRUE(insert.exec({QStringLiteral("MAVİ")}).ok());
    const quint64 generation = db->connectionGeneration();

    dropConnection();
    auto count = db->scalar(QStringLiteral("SELECT COUNT(*) FROM Renkler"));
    ASSERT_TRUE(count.ok()) << count.message().toStdString();
    EXPECT_EQ(count.value().toInt(), 1);
    EXPECT_TRUE(db->isApplicationOpen());
    EXPECT_GT(db->connectionGeneration(), generation);

    dropConnection();
    auto again = insert.exec({QStringLiteral("SARI")});
    ASSERT_TRUE(again.ok()) << again.message().toStdString();

    // The session is set up again: LIKE matches case as on the first connection.
    auto folded = db->scalar(QStringLiteral("SELECT COUNT(*) FROM Renkler WHERE RENK LIKE ?"),
                             {QStringLiteral("sarı")});
    EXPECT_EQ(folded.value().toInt(), 0);

    dropConnection();
    EXPECT_TRUE(db->transaction([&] { return db->exec(kInsert, {QStringLiteral("MOR")}).status(); }).ok());
    EXPECT_EQ(colourCount(*db), 3);

    // The exit backup after an outage.
    dropConnection();
    const QString file = QDir(testDb->scratchFolder()).filePath(QStringLiteral("kzv001.bak"));
    const db::Status backup = db::backupDatabase(*db, file);
    EXPECT_TRUE(backup.ok()) << backup.message().toStdString();
    EXPECT_GT(QFileInfo(file).size(), 0);
}

TEST_P(ReconnectTest, ConnectionDroppedInATransactionIsNotMadeAgainUntilItEnds)
{
    bool laterRefused = false;
    const db::Status saved = db->transaction([&]() -> db::Status {
        if (auto done = db->exec(kInsert, {QStringLiteral("MAVİ")}); !done)
            return done.status();
        dropConnection();
        // The rest of the command would run in autocommit on a new connection.
        laterRefused = !db->exec(kInsert, {QStringLiteral("SARI")}).ok();
        return {};
    });
    EXPECT_TRUE(laterRefused);
    EXPECT_EQ(saved.message().toStdString(), "Veri tabanı bağlantısı koptu; işlem geri alındı.");
    EXPECT_FALSE(db->inTransaction());
    EXPECT_EQ(colourCount(*db), 0) << "nothing of the broken transaction";
    EXPECT_TRUE(db->transaction([&] { return db->exec(kInsert, {QStringLiteral("MOR")}).status(); }).ok());
    EXPECT_EQ(colourCount(*db), 1);
}

TEST_P(ReconnectTest, ConnectionClosedByTheProgramStaysClosed)
{
    db->close();
    auto refused = db->scalar(QStringLiteral("SELECT COUNT(*) FROM Renkler"));
    ASSERT_FALSE(refused.ok());
    EXPECT_EQ(refused.message().toStdString(), "Veri tabanı bağlantısı yok.");
    EXPECT_FALSE(db->isOpen());
}

OSTRIVO_INSTANTIATE_ENGINES(ReconnectTest);

// A real server stopped and started under an open connection.
class ServerRestartPostgreSQL : public test::PrivateServerTest {
protected:
    void SetUp() override
    {
        test::PrivateServerTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        db = testDb->open();
        ASSERT_TRUE(db->isApplicationOpen());
    }
    void TearDown() override
    {
        db.reset();
        test::PrivateServerTest::TearDown();
    }

    std::unique_ptr<db::Database> db;
};

TEST_F(ServerRestartPostgreSQL, CommandsFailWhileTheServerIsDownAndSucceedWhenItIsBack)
{
    // A transaction after a restart starts on a new connection at once.
    ASSERT_TRUE(server->restart()) << server->error().toStdString();
    const db::Status first =
        db->transaction([&] { return db->exec(kInsert, {QStringLiteral("MAVİ")}).status(); });
    EXPECT_TRUE(first.ok()) << first.message().toStdString();

    // While the server is down every command says so, and nothing is lost.
    ASSERT_TRUE(server->pause()) << server->error().toStdString();
    for (int attempt = 0; attempt < 2; ++attempt) {
        const db::Status refused =
            db->transaction([&] { return db->exec(kInsert, {QStringLiteral("SARI")}).status(); });
        ASSERT_FALSE(refused.ok());
        EXPECT_FALSE(db->inTransaction());
        EXPECT_TRUE(refused.message().startsWith("Veri tabanı sunucusuna bağlanılamıyor: "))
            << refused.message().toStdString();
    }
    ASSERT_TRUE(server->resume()) << server->error().toStdString();
    const db::Status repeated =
        db->transaction([&] { return db->exec(kInsert, {QStringLiteral("SARI")}).status(); });
    EXPECT_TRUE(repeated.ok()) << repeated.message().toStdString();
    EXPECT_EQ(colourCount(*db), 2);

    // A statement outside a transaction notices the restart (it may have
    // written, so it is not repeated); the exit backup then connects again.
    ASSERT_TRUE(server->restart()) << server->error().toStdString();
    EXPECT_FALSE(db->scalar(QStringLiteral("SELECT COUNT(*) FROM Renkler")).ok());
    EXPECT_FALSE(db->isOpen());
    const QString file = QDir(testDb->scratchFolder()).filePath(QStringLiteral("kzv001.bak"));
    const db::Status backup = db::backupDatabase(*db, file);
    EXPECT_TRUE(backup.ok()) << backup.message().toStdString();
}

} // namespace
