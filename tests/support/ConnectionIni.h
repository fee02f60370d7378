#pragma once
// [SQLConf] of a settings file pointing at a test database, as the
// configuration tool writes it (the password scrambled).
#include "shared/crypt/Scrambler.h"
#include "shared/db/ConnectionSettings.h"
#include "shared/ini/IniFile.h"

#include <QList>
#include <QPair>
#include <gtest/gtest.h>

namespace ostrivo::test {

// A null database or password stands for the one of `s`.
inline ::testing::AssertionResult writeConnectionSettings(const QString &iniPath,
                                                          const db::ConnectionSettings &s,
                                                          const QString &csts = QStringLiteral("1"),
                                                          const QString &database = QString(),
                                                          const QString &password = QString())
{
    IniFile ini(iniPath);
    const QList<QPair<QString, QString>> values = {
        {"csts", csts},
        {"dbengine", db::engineName(s.engine)},
        {"usql", s.server},
        {"uname", s.user},
        {"upass", EnCrypt(password.isNull() ? s.password : password)},
        {"udb", database.isNull() ? s.database : database},
        {"dbpath", s.dataDir},
        {"dformat", "YYYY-MM-DD"}};
    for (const auto &[key, value] : values)
        if (!ini.writeString("SQLConf", key, value))
            return ::testing::AssertionFailure() << "cannot write " << key.toStdString();
    return ::testing::AssertionSuccess();
}

} // namespace ostrivo::test
