#pragma once
// A temporary program folder: OSTRIVO_HOME points at it while the object lives,
// so ayarlar.ini and the files beside the programs land there.
#include <QDir>
#include <QTemporaryDir>

namespace ostrivo::test {

class TestProgramFolder {
public:
    TestProgramFolder()
        : m_hadHome(qEnvironmentVariableIsSet("OSTRIVO_HOME")), m_oldHome(qgetenv("OSTRIVO_HOME"))
    {
        qputenv("OSTRIVO_HOME", QFile::encodeName(m_dir.path()));
    }
    ~TestProgramFolder()
    {
        if (m_hadHome)
            qputenv("OSTRIVO_HOME", m_oldHome);
        else
            qunsetenv("OSTRIVO_HOME");
    }
    TestProgramFolder(const TestProgramFolder &) = delete;
    TestProgramFolder &operator=(const TestProgramFolder &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return QDir(m_dir.path()).filePath(name); }

private:
    QTemporaryDir m_dir;
    bool m_hadHome;
    QByteArray m_oldHome;
};

} // namespace ostrivo::test
