/*
 * Checks IniFile, the reader and writer of the programs' ini settings, against files built byte by
 * byte in a fresh temporary folder. Section and key names match without regard to case, and values
 * come back untrimmed. A write changes only the lines it must, keeping comments, blank lines and
 * the file's line ends. Typed reads and writes, read-only snapshots and batches that write all of
 * their keys or none are covered. So are refused entries, the owner-only mode of the file, and two
 * writer processes working on one file at once.
 */
#include "shared/ini/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace ostrivo;

using ostrivo::IniFile;

namespace {

// Each test gets its own temporary folder, removed along with the fixture, so no settings file
// carries over from one test to the next.
class IniFileTest : public ::testing::Test
{
protected:
    QString path() const { return m_dir.filePath(QStringLiteral("ayarlar.ini")); }

    // Writes raw bytes so that a test controls every line end and comment. The file is absent when
    // a test starts, so nothing needs truncating.
    void put(const QByteArray &bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // An empty result stands for both a missing file and an empty one; tests that must tell these
    // apart check exists() as well.
    QByteArray contents() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// The sample has comment lines in both styles and a key with spaces around its name and the equals
// sign. It also has a UTF-8 value with trailing spaces, a blank line closing the first section and
// a comment closing the second. Tests compare whole files against these bytes.
const QByteArray kSample = "; Ostrivo settings\n"
                           "# second comment\n"
                           "\n"
                           "[Baglanti]\n"
                           "Sunucu=localhost\n"
                           "  Port = 5432\n"
                           "Bilinmeyen=de\xC4\x9F" "er  \n"
                           "\n"
                           "[Rapor]\n"
                           "Yazici=HP\n"
                           "; end\n";

} // namespace

TEST_F(IniFileTest, SectionAndKeyNamesAreCaseBlind)
{
    // Two sections differ only in the case of their names. Only the first one is read, so "second"
    // is never returned.
    put("[AYARLAR]\nSunucu=abc\n[Ayarlar]\nSunucu=second\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("Ayarlar"), QStringLiteral("SUNUCU")), QStringLiteral("abc"));

    ASSERT_TRUE(ini.writeString(QStringLiteral("ayarlar"), QStringLiteral("sunucu"), QStringLiteral("xyz")));
    EXPECT_EQ(ini.readString(QStringLiteral("Ayarlar"), QStringLiteral("Sunucu")), QStringLiteral("xyz"));
    // The first section is the one changed; names keep their first spelling.
    EXPECT_EQ(contents(), QByteArray("[AYARLAR]\nSunucu=xyz\n[Ayarlar]\nSunucu=second\n"));
}

TEST_F(IniFileTest, OneWriteLeavesEveryOtherLineAsItWas)
{
    put(kSample);
    IniFile ini(path());

    // Lower-case names still find Baglanti and Sunucu. Only that one line changes; every other
    // byte of the sample stays as it was.
    ASSERT_TRUE(ini.writeString(QStringLiteral("baglanti"), QStringLiteral("sunucu"), QStringLiteral("db.yerel")));
    QByteArray expected = kSample;
    expected.replace("Sunucu=localhost", "Sunucu=db.yerel");
    EXPECT_EQ(contents(), expected);

    // A new key goes after the section's last key, before its blank line.
    ASSERT_TRUE(ini.writeString(QStringLiteral("Baglanti"), QStringLiteral("Kullanici"), QStringLiteral("ali")));
    // The new line lands after the Bilinmeyen line, which keeps its trailing spaces, and before
    // the section's blank line.
    expected.replace("de\xC4\x9F" "er  \n", "de\xC4\x9F" "er  \nKullanici=ali\n");
    EXPECT_EQ(contents(), expected);

    // A new section goes at the end, after a blank line.
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("Pencere"), QStringLiteral("Genislik"), 800));
    expected += "\n[Pencere]\nGenislik=800\n";
    EXPECT_EQ(contents(), expected);
}

TEST_F(IniFileTest, ValuesAreReadWithoutTrimming)
{
    put(kSample);
    IniFile ini(path());
    // The key is found despite the spaces around "Port", but everything after the equals sign is
    // the value. So the space before 5432 stays, and so do the two spaces after değer.
    EXPECT_EQ(ini.readString(QStringLiteral("Baglanti"), QStringLiteral("Port")), QStringLiteral(" 5432"));
    EXPECT_EQ(ini.readString(QStringLiteral("Baglanti"), QStringLiteral("Bilinmeyen")), QStringLiteral("değer  "));
    // Sunucu exists only in Baglanti, so the lookup in Rapor falls back to the given default.
    EXPECT_EQ(ini.readString(QStringLiteral("Rapor"), QStringLiteral("Sunucu"), QStringLiteral("yok")), QStringLiteral("yok"));

    // A value with surrounding spaces, a second equals sign and a semicolon must come back whole.
    // Past the first equals sign, neither character is taken as a separator or a comment.
    const QString padded = QStringLiteral("  a = b ; c  ");
    ASSERT_TRUE(ini.writeString(QStringLiteral("Rapor"), QStringLiteral("Baslik"), padded));
    EXPECT_EQ(ini.readString(QStringLiteral("Rapor"), QStringLiteral("Baslik")), padded);
}

TEST_F(IniFileTest, WindowsLineEndsAreKept)
{
    // A file with Windows line ends. Both the changed line and the added key must keep the \r\n
    // ending.
    put("[A]\r\nx=1\r\n");
    IniFile ini(path());
    EXPECT_EQ(ini.readString(QStringLiteral("A"), QStringLiteral("x")), QStringLiteral("1"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("x"), QStringLiteral("2")));
    ASSERT_TRUE(ini.writeString(QStringLiteral("A"), QStringLiteral("y"), QStringLiteral("3")));
    EXPECT_EQ(contents(), QByteArray("[A]\r\nx=2\r\ny=3\r\n"));
}

// Each value is written, then read both as an integer and as a boolean. Integers may have
// surrounding spaces but no trailing letters. Any integer other than 0 reads as true, and text
// that is not an integer, empty text included, gives the fallback.
TEST_F(IniFileTest, TypedReads)
{
    const struct
    {
        const char *value;
        int integer; // with default 7
        int boolean; // 1 true, 0 false, -1 the default
    } cases[] = {
        {"12", 12, 1},  {" 12 ", 12, 1}, {"-3", -3, 1}, {"0", 0, 0},
        {"2", 2, 1},    {"12a", 7, -1},  {"abc", 7, -1}, {"", 7, -1},
    };
    IniFile ini(path());
    for (const auto &c : cases) {
        ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QString::fromLatin1(c.value)));
        EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("k"), 7), c.integer) << c.value;
        for (const bool fallback : {false, true}) {
            // In rows marked -1 the result must follow the fallback, so both false and true are
            // tried. Every other row must give the same answer under either fallback.
            const bool expected = c.boolean < 0 ? fallback : c.boolean == 1;
            EXPECT_EQ(ini.readBool(QStringLiteral("S"), QStringLiteral("k"), fallback), expected) << c.value;
        }
    }
    EXPECT_EQ(ini.readInteger(QStringLiteral("S"), QStringLiteral("absent"), 7), 7);
    EXPECT_TRUE(ini.readBool(QStringLiteral("S"), QStringLiteral("absent"), true));
}

// A snapshot taken before a batch keeps the old values of ts and mrid afterwards. It matches
// section names without regard to case, so MRVK finds mrvk.
TEST_F(IniFileTest, ASnapshotKeepsTheKeysAsTheyStoodWhenRead)
{
    put("[mrvk]\nts=1\nmrid=10\n");
    IniFile ini(path());
    const IniValues before = ini.snapshot();
    ASSERT_TRUE(ini.write(IniBatch()
                              .setInteger(QStringLiteral("mrvk"), QStringLiteral("ts"), 2)
                              .setInteger(QStringLiteral("mrvk"), QStringLiteral("mrid"), 20)));
    EXPECT_EQ(before.readInteger(QStringLiteral("MRVK"), QStringLiteral("ts"), -1), 1);
    EXPECT_EQ(before.readInteger(QStringLiteral("mrvk"), QStringLiteral("mrid"), -1), 10);
    EXPECT_EQ(ini.snapshot().readInteger(QStringLiteral("mrvk"), QStringLiteral("mrid"), -1), 20);

    // A snapshot of a file that does not exist holds no keys, so every read from it returns its
    // default.
    const IniValues missing = IniFile(m_dir.filePath(QStringLiteral("yok.ini"))).snapshot();
    EXPECT_EQ(missing.readString(QStringLiteral("mrvk"), QStringLiteral("ts"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(IniFileTest, TypedWrites)
{
    IniFile ini(path());
    ASSERT_TRUE(ini.writeBool(QStringLiteral("S"), QStringLiteral("acik"), true));
    ASSERT_TRUE(ini.writeBool(QStringLiteral("S"), QStringLiteral("kapali"), false));
    ASSERT_TRUE(ini.writeInteger(QStringLiteral("S"), QStringLiteral("sayi"), -42));
    // Booleans are written as 1 and 0. A new file starts with its section on the first line, with
    // no blank line before it, and keys follow in the order written.
    EXPECT_EQ(contents(), QByteArray("[S]\nacik=1\nkapali=0\nsayi=-42\n"));
}

TEST_F(IniFileTest, WriteCreatesTheFileReadableByItsOwnerOnly)
{
    IniFile ini(path());
    EXPECT_FALSE(ini.exists());
    EXPECT_EQ(ini.readString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("d")), QStringLiteral("d"));
    ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
    EXPECT_TRUE(ini.exists());
    EXPECT_EQ(contents(), QByteArray("[S]\nk=v\n"));

    struct stat info;
    // The file is widened to 0644 by hand, and the next write must bring it back to 0600. So the
    // mode is set on every write, not only when the file is created.
    ASSERT_EQ(::chmod(QFile::encodeName(path()).constData(), 0644), 0);
    ASSERT_TRUE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("w")));
    ASSERT_EQ(::stat(QFile::encodeName(path()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(IniFileTest, RefusesWhatALineCannotHold)
{
    IniFile ini(path());
    // Each row holds a section, a key and a value. The refused cases are line breaks or a lone
    // carriage return in the value, an equals sign or a leading semicolon in the key, a closing
    // bracket in the section, a blank key and an empty section.
    const QString cases[][3] = {
        {QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\nb")},
        {QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\r\nb")},
        {QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("a\r")},
        {QStringLiteral("S"), QStringLiteral("k=1"), QStringLiteral("v")},
        {QStringLiteral("S"), QStringLiteral(";k"), QStringLiteral("v")},
        {QStringLiteral("S]"), QStringLiteral("k"), QStringLiteral("v")},
        {QStringLiteral("S"), QStringLiteral(" "), QStringLiteral("v")},
        {QString(), QStringLiteral("k"), QStringLiteral("v")},
    };
    for (const auto &c : cases)
        EXPECT_FALSE(ini.writeString(c[0], c[1], c[2])) << c[0].toStdString() << "/" << c[1].toStdString();
    // None of the refused writes creates the file.
    EXPECT_FALSE(ini.exists());

    put(kSample);
    // A refused value on an existing file leaves every byte of that file unchanged.
    EXPECT_FALSE(ini.writeString(QStringLiteral("Rapor"), QStringLiteral("Yazici"), QStringLiteral("x\ny=1")));
    EXPECT_EQ(contents(), kSample);
}

TEST_F(IniFileTest, WriteFailsWhenTheFolderIsMissing)
{
    // The folder yok does not exist, and the write fails rather than creating it.
    IniFile ini(m_dir.filePath(QStringLiteral("yok/ayarlar.ini")));
    EXPECT_FALSE(ini.writeString(QStringLiteral("S"), QStringLiteral("k"), QStringLiteral("v")));
}

// The keys of one batch reach the file together: a batch with one entry that
// a line cannot hold writes none of them.
TEST_F(IniFileTest, BatchWritesEveryKeyOrNone)
{
    put(kSample);
    IniFile ini(path());
    IniBatch good;
    good.setString(QStringLiteral("Baglanti"), QStringLiteral("Sunucu"), QStringLiteral("db1"))
        .setInteger(QStringLiteral("Rapor"), QStringLiteral("Kopya"), 2)
        .setBool(QStringLiteral("Yeni"), QStringLiteral("Acik"), true);
    ASSERT_TRUE(ini.write(good));
    // Sunucu changes in place. Kopya goes after Yazici and before the comment closing Rapor. The
    // new section Yeni is appended after a blank line.
    const QByteArray written = "; Ostrivo settings\n"
                               "# second comment\n"
                               "\n"
                               "[Baglanti]\n"
                               "Sunucu=db1\n"
                               "  Port = 5432\n"
                               "Bilinmeyen=de\xC4\x9F" "er  \n"
                               "\n"
                               "[Rapor]\n"
                               "Yazici=HP\n"
                               "Kopya=2\n"
                               "; end\n"
                               "\n"
                               "[Yeni]\n"
                               "Acik=1\n";
    EXPECT_EQ(contents(), written);

    IniBatch bad;
    // Only the middle entry is refused, yet the first and third must not reach the file either.
    bad.setString(QStringLiteral("Baglanti"), QStringLiteral("Sunucu"), QStringLiteral("db2"))
        .setString(QStringLiteral("Rapor"), QStringLiteral("Yazici"), QStringLiteral("x\ny=1"))
        .setString(QStringLiteral("Yeni"), QStringLiteral("Acik"), QStringLiteral("0"));
    EXPECT_FALSE(ini.write(bad));
    EXPECT_EQ(contents(), written);
}

// Two programs writing at once: each write reads the file under the lock, so
// neither puts back a file without the other's key.
TEST_F(IniFileTest, TwoProgramsWritingAtOnceKeepBothKeys)
{
    // With this many writes, the two processes are likely to overlap their read-and-write cycles.
    constexpr int kWrites = 150;
    // The helper program is looked for in OSTRIVO_BIN_DIR, or beside the test binary when that
    // variable is unset.
    const QString program = QDir(qEnvironmentVariable("OSTRIVO_BIN_DIR",
                                                      QCoreApplication::applicationDirPath()))
                                .filePath(QStringLiteral("ostrivo_ini_writer"));
    QProcess first, second;
    // The arguments are the file, the section, the key and the write count. The two programs spell
    // the section in different cases, so both keys must land in the one section that is found
    // without regard to case.
    first.start(program, {path(), QStringLiteral("AYARLAR"), QStringLiteral("birinci"),
                          QString::number(kWrites)});
    second.start(program, {path(), QStringLiteral("Ayarlar"), QStringLiteral("ikinci"),
                           QString::number(kWrites)});
    // Each process gets up to 60 seconds; a timeout fails the test before the exit codes are read.
    ASSERT_TRUE(first.waitForFinished(60000)) << first.errorString().toStdString();
    ASSERT_TRUE(second.waitForFinished(60000)) << second.errorString().toStdString();
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    const IniFile ini(path());
    // Both keys must end at the write count passed to each helper. A result of -1 would mean one
    // key was lost entirely.
    EXPECT_EQ(ini.readInteger(QStringLiteral("Ayarlar"), QStringLiteral("birinci"), -1), kWrites);
    EXPECT_EQ(ini.readInteger(QStringLiteral("Ayarlar"), QStringLiteral("ikinci"), -1), kWrites);
}
