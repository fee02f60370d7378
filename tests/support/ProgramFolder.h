#pragma once
// A temporary program folder: OSTRIVO_HOME points at it while the object lives,
// so ayarlar.ini and the files beside the programs land there.
#include "support/EnvironmentValue.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace ostrivo::test {

class TestProgramFolder {
public:
    TestProgramFolder() : m_home("OSTRIVO_HOME", QFile::encodeName(m_dir.path())) {}
    TestProgramFolder(const TestProgramFolder &) = delete;
    TestProgramFolder &operator=(const TestProgramFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private:
    QTemporaryDir m_dir;  // made before m_home, which names it
    EnvironmentValue m_home;
};

} // namespace ostrivo::test
