#pragma once
// A minimal .xlsx written with minizip: a workbook with the given <sheet>
// entries whose first sheet part holds `sheetData` (the inside of
// <sheetData>), and shared strings when given. Header-only, so that the fuzz
// targets can use it too.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <minizip/zip.h>

#include <utility>

namespace ostrivo::test {

// A zip of the given parts (name, content); false when it could not be written.
inline bool writeZipParts(const QString &path,
                          const QList<std::pair<const char *, QByteArray>> &parts)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const auto &[part, content] : parts)
        ok = ok
             && zipOpenNewFileInZip64(zip, part, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                      Z_DEFAULT_COMPRESSION, 0)
                    == ZIP_OK
             && zipWriteInFileInZip(zip, content.constData(), unsigned(content.size())) == ZIP_OK
             && zipCloseFileInZip(zip) == ZIP_OK;
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

inline const QByteArray kOneSheet = "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>";

// False when the file could not be written.
inline bool writeMinimalXlsx(const QString &path, const QByteArray &sheetData,
                             const QByteArray &workbookSheets = kOneSheet,
                             const QByteArray &sharedStrings = {})
{
    QList<std::pair<const char *, QByteArray>> parts = {
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<sheets>" + workbookSheets + "</sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<sheetData>" + sheetData + "</sheetData></worksheet>"},
    };
    if (!sharedStrings.isEmpty())
        parts.append({"xl/sharedStrings.xml",
                      "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
                          + sharedStrings + "</sst>"});
    return writeZipParts(path, parts);
}

} // namespace ostrivo::test

namespace ostrivo::test {

// An .xlsx as a .NET generator writes it in the strict ISO form: every element
// with the x: prefix, strict relationship types, the workbook outside xl/
// (book/wb.xml), an absolute and a climbing target, and style 1 a percent
// format. `rows` are the x:row elements, `strings` the x:si elements.
inline bool writePrefixedStrictXlsx(const QString &path, const QByteArray &rows,
                                    const QByteArray &strings)
{
    const QByteArray ns = "xmlns:x=\"http://purl.oclc.org/ooxml/spreadsheetml/main\"";
    const QByteArray rel = "http://purl.oclc.org/ooxml/officeDocument/relationships/";
    const QByteArray rels = "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    return writeZipParts(
        path,
        {{"_rels/.rels", rels + "<Relationship Id=\"rId1\" Type=\"" + rel
                             + "officeDocument\" Target=\"book/wb.xml\"/></Relationships>"},
         {"book/_rels/wb.xml.rels",
          rels + "<Relationship Id=\"rId3\" Type=\"" + rel
              + "styles\" Target=\"../book/styles.xml\"/><Relationship Id=\"rId2\" Type=\"" + rel
              + "sharedStrings\" Target=\"strings.xml\"/><Relationship Id=\"rId1\" Type=\"" + rel
              + "worksheet\" Target=\"/book/sheets/one.xml\"/></Relationships>"},
         {"book/wb.xml", "<x:workbook " + ns + " xmlns:r=\"" + rel.chopped(1)
                             + "\"><x:sheets><x:sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/>"
                               "</x:sheets></x:workbook>"},
         {"book/sheets/one.xml",
          "<x:worksheet " + ns + "><x:sheetData>" + rows + "</x:sheetData></x:worksheet>"},
         {"book/strings.xml", "<x:sst " + ns + ">" + strings + "</x:sst>"},
         {"book/styles.xml", "<x:styleSheet " + ns
                                 + "><x:numFmts><x:numFmt numFmtId=\"164\" formatCode=\"0.0%\"/>"
                                   "</x:numFmts><x:cellXfs><x:xf numFmtId=\"0\"/>"
                                   "<x:xf numFmtId=\"164\"/></x:cellXfs></x:styleSheet>"}});
}

} // namespace ostrivo::test
