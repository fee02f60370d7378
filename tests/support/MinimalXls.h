#pragma once
// Minimal .xls workbooks built record by record, for the cases no spreadsheet
// program here can be made to write (BIFF5, an empty LABEL, formula results
// of every kind, a shared string split over CONTINUE records): a workbook
// stream of BIFF records, and a compound document holding it (libgsf).
// Header-only, so that the fuzz targets can use it too.
#include <QByteArray>
#include <QFile>
#include <QString>

#include <cstring>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-stdio.h>
#include <gsf/gsf-utils.h>

namespace ostrivo::test::biff {

inline QByteArray u16(int value)
{
    const char bytes[2] = {char(value & 0xFF), char((value >> 8) & 0xFF)};
    return QByteArray(bytes, 2);
}
inline QByteArray u32(quint32 value)
{
    return u16(int(value & 0xFFFF)) + u16(int(value >> 16));
}
inline QByteArray f64(double value)
{
    QByteArray bytes(8, '\0');
    std::memcpy(bytes.data(), &value, 8);
    return bytes;
}
inline QByteArray record(int type, const QByteArray &data)
{
    return u16(type) + u16(int(data.size())) + data;
}
// A BIFF8 text of 8-bit characters with a two-byte count (LABEL, STRING, SST).
inline QByteArray text8(const QByteArray &latin1)
{
    return u16(int(latin1.size())) + QByteArray(1, '\0') + latin1;
}
// A BIFF8 text of UTF-16 characters with a two-byte count.
inline QByteArray text16(const QString &text)
{
    QByteArray chars;
    for (QChar c : text)
        chars += u16(c.unicode());
    return u16(int(text.size())) + QByteArray(1, '\1') + chars;
}
inline QByteArray cellHead(int row, int column, int xf = 15)
{
    return u16(row) + u16(column) + u16(xf);
}
inline QByteArray number(int row, int column, double value, int xf = 15)
{
    return record(0x0203, cellHead(row, column, xf) + f64(value));
}
// A FORMULA record with its cached result (8 bytes) and the formula =1.
inline QByteArray formula(int row, int column, const QByteArray &result)
{
    return record(0x0006, cellHead(row, column) + result + u16(0) + u32(0) + u16(3)
                              + QByteArray::fromHex("1e0100"));
}
// The cached results that are no number: a text (a STRING follows), a
// boolean, an error code, an empty text.
inline QByteArray textResult() { return QByteArray::fromHex("0000000000 00ffff"); }
inline QByteArray boolResult(bool value)
{
    return QByteArray::fromHex("0100") + QByteArray(1, char(value)) + QByteArray::fromHex("000000ffff");
}
inline QByteArray errorResult(int code)
{
    return QByteArray::fromHex("0200") + QByteArray(1, char(code)) + QByteArray::fromHex("000000ffff");
}
inline QByteArray emptyResult() { return QByteArray::fromHex("0300000000 00ffff"); }

constexpr int kBiff8 = 0x0600, kBiff5 = 0x0500;

// A workbook stream: globals (BOF, `globals`, BOUNDSHEET, EOF), then one
// worksheet holding `cells`.
inline QByteArray workbook(int version, const QByteArray &globals, const QByteArray &cells)
{
    const QByteArray globalsBof = record(0x0809, u16(version) + u16(0x0005) + QByteArray(version == kBiff8 ? 12 : 4, '\0'));
    const QByteArray sheetBof = record(0x0809, u16(version) + u16(0x0010) + QByteArray(version == kBiff8 ? 12 : 4, '\0'));
    const QByteArray name = version == kBiff8 ? QByteArray::fromHex("010053") : QByteArray::fromHex("0153");
    const QByteArray eof = record(0x000A, {});
    const qsizetype sheetAt = globalsBof.size() + globals.size() + 4 + 6 + name.size() + eof.size();
    return globalsBof + globals + record(0x0085, u32(quint32(sheetAt)) + u16(0) + name) + eof
           + sheetBof + cells + eof;
}

// Writes `stream` as the workbook stream ("Workbook" for BIFF8, "Book" for
// BIFF5) of a compound document; false when it could not be written.
inline bool writeXls(const QString &path, const QByteArray &stream, const char *streamName = "Workbook")
{
    gsf_init();
    GsfOutput *file = gsf_output_stdio_new(QFile::encodeName(path).constData(), nullptr);
    if (!file)
        return false;
    GsfOutfile *document = gsf_outfile_msole_new(file);
    GsfOutput *child = gsf_outfile_new_child(document, streamName, FALSE);
    bool ok = child && gsf_output_write(child, size_t(stream.size()),
                                        reinterpret_cast<const guint8 *>(stream.constData()));
    if (child) {
        ok = gsf_output_close(child) && ok;
        g_object_unref(child);
    }
    ok = gsf_output_close(GSF_OUTPUT(document)) && ok;
    g_object_unref(document);
    g_object_unref(file);
    return ok;
}

} // namespace ostrivo::test::biff
