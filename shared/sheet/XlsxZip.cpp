/*
 * Streams single entries out of an .xlsx zip through minizip. ZipEntry's constructor locates and
 * opens an entry, readData unpacks it in chunks, and finish() closes it while keeping the first
 * error. readPart builds on this to read a small part whole.
 */
#include "shared/sheet/XlsxZip.h"

namespace ostrivo::sheet::detail {

QString damagedText()
{
    return QStringLiteral("Çalışma kitabı bozuk: %1");
}

ZipEntry::ZipEntry(const Zip &zip, const QString &name) : m_zip(zip.handle()), m_name(name)
{
    const QString damaged = damagedText();
    unz_file_info64 info;
    // has() makes the found entry minizip's current file, which the info and open calls below act
    // on, so they must follow it.
    if (!zip.has(name))
        m_error = damaged.arg(name + QStringLiteral(" bulunamadı."));
    else if (unzGetCurrentFileInfo64(m_zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        m_error = damaged.arg(name + QStringLiteral(" okunamadı."));
    else if (info.uncompressed_size > quint64(kMaxPartBytes))
        m_error = QStringLiteral("Çalışma kitabı çok büyük.");
    else if (unzOpenCurrentFile(m_zip) != UNZ_OK)
        m_error = damaged.arg(name + QStringLiteral(" açılamadı."));
    else
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ZipEntry::~ZipEntry()
{
    if (isOpen())
        unzCloseCurrentFile(m_zip);
}

bool ZipEntry::finish()
{
    if (!isOpen())
        return m_error.isEmpty();
    // close() runs first, so the destructor will not close the entry a second time.
    close();
    if (unzCloseCurrentFile(m_zip) != UNZ_OK && m_error.isEmpty())
        m_error = damagedText().arg(m_name + QStringLiteral(" okunamadı."));
    return m_error.isEmpty();
}

qint64 ZipEntry::readData(char *data, qint64 maxSize)
{
    // Once an error is set, every later read fails.
    if (!m_error.isEmpty())
        return -1;
    const int got = unzReadCurrentFile(m_zip, data, unsigned(qMin<qint64>(maxSize, 1 << 20)));
    if (got < 0) {
        m_error = damagedText().arg(m_name + QStringLiteral(" okunamadı."));
        return -1;
    }
    m_read += got;
    // The count comes from what was actually unpacked, so a header that understates the size still
    // stops here.
    if (m_read > kMaxPartBytes) {
        m_error = QStringLiteral("Çalışma kitabı çok büyük.");
        return -1;
    }
    return got;
}

Part readPart(const Zip &zip, const QString &name)
{
    ZipEntry entry(zip, name);
    QByteArray bytes = entry.isOpen() ? entry.readAll() : QByteArray();
    // finish() also runs when the entry never opened, so the constructor's error is returned.
    if (!entry.finish())
        return {std::nullopt, entry.error()};
    return {std::move(bytes), {}};
}

} // namespace ostrivo::sheet::detail
