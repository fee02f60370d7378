#pragma once
// A minimal .xlsx written with minizip: a workbook with the given <sheet>
// entries whose first sheet part holds `sheetData` (the inside of
// <sheetData>), and shared strings when given. Header-only, so that the fuzz
// targets can use it too.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <minizip/zip.h>

namespace ostrivo::test {

inline const QByteArray kOneSheet = "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>";

// False when the file could not be written.
inline bool writeMinimalXlsx(const QString &path, const QByteArray &sheetData,
                             const QByteArray &workbookSheets = kOneSheet,
                             const QByteArray &sharedStrings = {})
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    const auto add = [&](const char *part, const QByteArray &content) {
        ok = ok
             && zipOpenNewFileInZip64(zip, part, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION, 0)
                    == ZIP_OK
             && zipWriteInFileInZip(zip, content.constData(), unsigned(content.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
    };
    add("xl/workbook.xml",
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
        "<sheets>" + workbookSheets + "</sheets></workbook>");
    add("xl/_rels/workbook.xml.rels",
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "</Relationships>");
    add("xl/worksheets/sheet1.xml",
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
        "<sheetData>" + sheetData + "</sheetData></worksheet>");
    if (!sharedStrings.isEmpty())
        add("xl/sharedStrings.xml",
            "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
            + sharedStrings + "</sst>");
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

} // namespace ostrivo::test
