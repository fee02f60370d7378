#pragma once
// The zip of an .xlsx through minizip, the zip library libxlsxwriter (the list
// export) already brings into the program; a second copy of its symbols
// (QuaZip bundles one) would take the place of the first one's.
#include <QByteArray>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <minizip/unzip.h>

#include <optional>

namespace ostrivo::sheet::detail {

// The largest part read out of the zip, unpacked.
inline constexpr qint64 kMaxPartBytes = 256LL * 1024 * 1024;

// "Çalışma kitabı bozuk: %1"
QString damagedText();

// The zip, closed however the reading ends.
class Zip {
public:
    explicit Zip(const QString &path) : m_zip(unzOpen64(QFile::encodeName(path).constData())) {}
    ~Zip()
    {
        if (m_zip)
            unzClose(m_zip);
    }
    Zip(const Zip &) = delete;
    Zip &operator=(const Zip &) = delete;
    bool isOpen() const { return m_zip != nullptr; }
    bool has(const QString &name) const
    {
        return unzLocateFile(m_zip, name.toUtf8().constData(), 2 /* case-blind */) == UNZ_OK;
    }
    unzFile handle() const { return m_zip; }

private:
    unzFile m_zip;
};

// One entry of the zip, read as it is unpacked: the sheet and its shared
// strings are parsed from here without being held whole. The size in the
// entry's header is not trusted: the reading itself stops past kMaxPartBytes.
class ZipEntry : public QIODevice {
public:
    // Open when the entry could be opened; else error() says why.
    ZipEntry(const Zip &zip, const QString &name);
    ~ZipEntry() override;
    bool isSequential() const override { return true; }
    // Why the entry could not be read; empty while all is well.
    const QString &error() const { return m_error; }
    // Closes the entry, which checks its checksum once all of it was read.
    bool finish();

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    unzFile m_zip;
    QString m_name;
    QString m_error;
    qint64 m_read = 0;
};

struct Part {
    std::optional<QByteArray> bytes;
    QString error;
};

// A small part (the workbook, its relationships, the styles) whole.
Part readPart(const Zip &zip, const QString &name);

} // namespace ostrivo::sheet::detail
