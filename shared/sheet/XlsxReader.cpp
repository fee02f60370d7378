// .xlsx (a zip of XML parts) through minizip and QXmlStreamReader: the first
// sheet of xl/workbook.xml, found through its relationship, its cells and the
// shared strings they point to. minizip is the zip library libxlsxwriter (the
// list export) already brings into the program; a second copy of its symbols
// (QuaZip bundles one) would take the place of the first one's.
#include "shared/sheet/Workbook.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <minizip/unzip.h>

#include <optional>

namespace ostrivo::sheet::detail {

namespace {

// The largest part read out of the zip, unpacked.
constexpr qint64 kMaxPartBytes = 256LL * 1024 * 1024;
constexpr qsizetype kMaxSharedStrings = 4'000'000;

const QString kDamaged = QStringLiteral("Çalışma kitabı bozuk: %1");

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

struct Part {
    std::optional<QByteArray> bytes;
    QString error;
};

Part readPart(const Zip &zip, const QString &name)
{
    if (!zip.has(name))
        return {std::nullopt, kDamaged.arg(name + QStringLiteral(" bulunamadı."))};
    unz_file_info64 info;
    if (unzGetCurrentFileInfo64(zip.handle(), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        return {std::nullopt, kDamaged.arg(name + QStringLiteral(" okunamadı."))};
    if (info.uncompressed_size > quint64(kMaxPartBytes))
        return {std::nullopt, QStringLiteral("Çalışma kitabı çok büyük.")};
    if (unzOpenCurrentFile(zip.handle()) != UNZ_OK)
        return {std::nullopt, kDamaged.arg(name + QStringLiteral(" açılamadı."))};
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        // The size in the header is not trusted: the reading itself is capped.
        const int got = unzReadCurrentFile(zip.handle(), buffer, sizeof buffer);
        if (got < 0 || bytes.size() + got > kMaxPartBytes) {
            unzCloseCurrentFile(zip.handle());
            return {std::nullopt, got < 0 ? kDamaged.arg(name + QStringLiteral(" okunamadı."))
                                          : QStringLiteral("Çalışma kitabı çok büyük.")};
        }
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    if (unzCloseCurrentFile(zip.handle()) != UNZ_OK)  // a checksum that does not match
        return {std::nullopt, kDamaged.arg(name + QStringLiteral(" okunamadı."))};
    return {std::move(bytes), {}};
}

QString attribute(const QXmlStreamReader &xml, QLatin1String localName)
{
    for (const QXmlStreamAttribute &a : xml.attributes())
        if (a.name() == localName)
            return a.value().toString();
    return QString();
}

// Whether the workbook counts its days from 1904 (<workbookPr date1904="1"/>).
bool uses1904(const QByteArray &workbook)
{
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("workbookPr")) {
            const QString value = attribute(xml, QLatin1String("date1904"));
            return value == QLatin1String("1") || value == QLatin1String("true");
        }
        if (xml.name() == QLatin1String("sheets"))
            return false;
    }
    return false;
}

// The relationship id of the first <sheet>; empty when there is none.
std::optional<QString> firstSheetId(const QByteArray &workbook, QString &error)
{
    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("sheet")) {
            const QString id = attribute(xml, QLatin1String("id"));
            if (id.isEmpty()) {
                error = kDamaged.arg(QStringLiteral("sayfanın bağlantısı yok."));
                return std::nullopt;
            }
            return id;
        }
    }
    if (xml.hasError()) {
        error = kDamaged.arg(xml.errorString());
        return std::nullopt;
    }
    return QString();
}

// The target of the relationship with the given id, or of the first one
// whose type ends with "/kind" (the transitional and the strict ISO types
// differ only before that).
QString relationshipTarget(const QByteArray &rels, const QString &id, const QString &kind,
                           QString &error)
{
    QXmlStreamReader xml(rels);
    const QString typeEnd = QLatin1Char('/') + kind;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || xml.name() != QLatin1String("Relationship"))
            continue;
        if (id.isEmpty() ? attribute(xml, QLatin1String("Type")).endsWith(typeEnd)
                         : attribute(xml, QLatin1String("Id")) == id)
            return attribute(xml, QLatin1String("Target"));
    }
    if (xml.hasError())
        error = kDamaged.arg(xml.errorString());
    return QString();
}

// A text as the format escapes it: "_x000D_" is a carriage return,
// "_x005F_" an underscore written before what would read as an escape.
QString unescapeText(const QString &text)
{
    if (!text.contains(QLatin1String("_x")))
        return text;
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('_') && i + 6 < text.size()
            && text.at(i + 1) == QLatin1Char('x') && text.at(i + 6) == QLatin1Char('_')) {
            bool hex = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&hex, 16);
            if (hex) {
                plain += QChar(code);
                i += 6;
                continue;
            }
        }
        plain += text.at(i);
    }
    return plain;
}

// The text of an <si> or an <is>: its <t>, or the <t> of each of its runs
// joined; phonetic hints (<rPh>) left out. The reader stands on the start of
// the element and ends on its end.
QString stringItem(QXmlStreamReader &xml)
{
    const QString end = xml.name().toString();
    QString text;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("rPh"))
                ++phonetic;
            else if (!phonetic && xml.name() == QLatin1String("t"))
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("rPh"))
                --phonetic;
            else if (xml.name() == end)
                break;
        }
    }
    return unescapeText(text);
}

// xl/sharedStrings.xml: the text of each <si>.
bool readSharedStrings(const QByteArray &part, QStringList &strings, QString &error,
                       const ReadControl &control)
{
    QXmlStreamReader xml(part);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("si")) {
            if ((strings.size() & 0xFFF) == 0 && control.cancelled()) {
                error.clear();
                return false;
            }
            if (strings.size() >= kMaxSharedStrings) {
                error = QStringLiteral("Çalışma kitabı çok büyük.");
                return false;
            }
            strings << stringItem(xml);
        }
    }
    if (xml.hasError()) {
        error = kDamaged.arg(xml.errorString());
        return false;
    }
    return true;
}

// "BC12" -> column 54 (0-based), row 11 (0-based); false when it is no cell
// reference or lies beyond the format's last row or column.
bool parseReference(QStringView ref, int &row, int &column)
{
    qsizetype i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref[i].isUpper() && ref[i].unicode() <= 'Z') {
        col = col * 26 + (ref[i].unicode() - 'A' + 1);
        if (col > kMaxColumn)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        if (!ref[i].isDigit() || ref[i].unicode() > '9')
            return false;
        r = r * 10 + (ref[i].unicode() - '0');
        if (r > kMaxRow)
            return false;
    }
    if (r < 1)
        return false;
    row = int(r - 1);
    column = int(col - 1);
    return true;
}

// A row number of <row r="...">: 1-based.
bool parseRowNumber(const QString &text, int &row)
{
    bool ok = false;
    const qint64 r = text.toLongLong(&ok);
    if (!ok || r < 1 || r > kMaxRow)
        return false;
    row = int(r - 1);
    return true;
}

struct CellParts {
    QString type, value, inlineText;
    NumberStyle style;  // of its number
};

// By cell style (the s attribute): how the style's number format shows the
// number; built-in formats by their number, the workbook's own by their code.
QList<NumberStyle> readNumberStyles(const QByteArray &part)
{
    QHash<int, NumberStyle> formats;
    QList<NumberStyle> styles;
    QXmlStreamReader xml(part);
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("cellXfs"))
            inCellXfs = false;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("numFmt")) {
            formats.insert(attribute(xml, QLatin1String("numFmtId")).toInt(),
                           numberStyle(attribute(xml, QLatin1String("formatCode"))));
        } else if (xml.name() == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (inCellXfs && xml.name() == QLatin1String("xf") && styles.size() < 0x10000) {
            const int format = attribute(xml, QLatin1String("numFmtId")).toInt();
            styles << formats.value(format, builtinNumberStyle(format));
        }
    }
    return styles;  // a damaged part gives the styles read so far: they only shape numbers
}

QString cellText(const CellParts &cell, const QStringList &shared, bool date1904,
                 const QLocale &locale, bool &ok)
{
    ok = true;
    if (cell.type == QLatin1String("s")) {
        if (cell.value.trimmed().isEmpty())
            return QString();  // a shared-string cell without its index is empty
        bool number = false;
        const qint64 index = cell.value.trimmed().toLongLong(&number);
        if (!number || index < 0 || index >= shared.size()) {
            ok = false;
            return QString();
        }
        return shared.at(index);
    }
    if (cell.type == QLatin1String("inlineStr"))
        return cell.inlineText;
    if (cell.type.isEmpty() || cell.type == QLatin1String("n")) {
        if (cell.value.isEmpty())
            return QString();
        bool number = false;
        const double value = cell.value.trimmed().toDouble(&number);
        if (!number)
            return cell.value;
        return styledNumberText(value, cell.style, date1904, locale);
    }
    if (cell.type == QLatin1String("str"))
        return unescapeText(cell.value);  // a formula's text result
    if (cell.type == QLatin1String("d"))  // an ISO date and time: "2021-01-01 10:10:10"
        return QString(cell.value).replace(QLatin1Char('T'), QLatin1Char(' '));
    return cell.value;  // b (1 or 0), e (an error's text): as written
}

SheetData readCells(const QByteArray &part, const QStringList &shared,
                    const QList<NumberStyle> &styles, bool date1904, const QLocale &locale,
                    const ReadControl &control)
{
    QXmlStreamReader xml(part);
    RangeBuilder range(control);
    int row = -1, column = -1;
    bool inSheetData = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == QLatin1String("sheetData"))
            inSheetData = false;
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("sheetData")) {
            inSheetData = true;
        } else if (inSheetData && xml.name() == QLatin1String("row")) {
            const QString r = attribute(xml, QLatin1String("r"));
            if (r.isEmpty())
                ++row;
            else if (!parseRowNumber(r, row))
                return unreadable(kDamaged.arg(QStringLiteral("geçersiz satır numarası ") + r));
            column = -1;
        } else if (inSheetData && xml.name() == QLatin1String("c")) {
            if (row < 0)
                return unreadable(kDamaged.arg(QStringLiteral("satırı olmayan hücre")));
            const QString ref = attribute(xml, QLatin1String("r"));
            int cellRow = row;
            if (ref.isEmpty()) {
                ++column;
            } else if (!parseReference(ref, cellRow, column) || cellRow != row) {
                return unreadable(kDamaged.arg(QStringLiteral("geçersiz hücre adresi ") + ref));
            }
            if (column >= kMaxColumn || row >= kMaxRow)
                return unreadable(kDamaged.arg(QStringLiteral("sayfanın dışında bir hücre")));
            CellParts cell;
            cell.type = attribute(xml, QLatin1String("t"));
            const qsizetype style = attribute(xml, QLatin1String("s")).toLongLong();
            if (style > 0 && style < styles.size())
                cell.style = styles.at(style);
            // The cell's own elements: <v>, <f>, <is><t>…</t></is>.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("v"))
                    cell.value = xml.readElementText();
                else if (xml.name() == QLatin1String("is"))
                    cell.inlineText = stringItem(xml);
            }
            bool ok = true;
            const QString text = cellText(cell, shared, date1904, locale, ok);
            if (!ok)
                return unreadable(kDamaged.arg(QStringLiteral("geçersiz paylaşılan metin ")
                                               + cell.value.left(20)));
            if (!range.add(row, column, text))
                return range.refused();
        }
    }
    if (xml.hasError())
        return unreadable(kDamaged.arg(xml.errorString()));
    return range.finish();
}

// A relationship's target as a path inside the zip: absolute, or relative to
// the folder of the part whose relationships name it.
QString partPath(const QString &fromPart, const QString &target)
{
    QStringList parts;
    if (!target.startsWith(QLatin1Char('/'))) {
        parts = fromPart.split(QLatin1Char('/'));
        parts.removeLast();
    }
    for (const QString &step : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("..")) {
            if (!parts.isEmpty())
                parts.removeLast();
        } else if (step != QLatin1String(".")) {
            parts << step;
        }
    }
    return parts.join(QLatin1Char('/'));
}

// "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels"
QString relationshipsOf(const QString &part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1)
           + QStringLiteral(".rels");
}

// The workbook part named by the package's relationships; xl/workbook.xml
// when the package has none.
QString workbookPath(const Zip &zip)
{
    const QString fallback = QStringLiteral("xl/workbook.xml");
    if (!zip.has(QStringLiteral("_rels/.rels")))
        return fallback;
    const Part rels = readPart(zip, QStringLiteral("_rels/.rels"));
    QString error;
    const QString target =
        rels.bytes ? relationshipTarget(*rels.bytes, {}, QStringLiteral("officeDocument"), error)
                   : QString();
    return target.isEmpty() ? fallback : partPath(QString(), target);
}

} // namespace

SheetData readXlsx(const QString &path, const QLocale &locale, const ReadControl &control)
{
    const Zip zip(path);
    if (!zip.isOpen())
        return unreadable(QStringLiteral("Çalışma kitabı açılamadı (bozuk ya da bir .xlsx dosyası değil)."));
    const QString workbookPart = workbookPath(zip);
    const Part workbook = readPart(zip, workbookPart);
    if (!workbook.bytes)
        return unreadable(workbook.error);
    QString error;
    const std::optional<QString> sheetId = firstSheetId(*workbook.bytes, error);
    if (!sheetId)
        return unreadable(error);
    if (sheetId->isEmpty()) {
        SheetData none;
        none.status = SheetStatus::NoSheet;
        return none;
    }
    const Part rels = readPart(zip, relationshipsOf(workbookPart));
    if (!rels.bytes)
        return unreadable(rels.error);
    const QString target = relationshipTarget(*rels.bytes, *sheetId, {}, error);
    if (target.isEmpty())
        return unreadable(error.isEmpty() ? kDamaged.arg(QStringLiteral("ilk sayfa bulunamadı."))
                                          : error);
    QStringList shared;
    QString stringsPath = relationshipTarget(*rels.bytes, {}, QStringLiteral("sharedStrings"), error);
    stringsPath = stringsPath.isEmpty() ? QStringLiteral("xl/sharedStrings.xml")
                                        : partPath(workbookPart, stringsPath);
    if (zip.has(stringsPath)) {
        const Part strings = readPart(zip, stringsPath);
        if (!strings.bytes)
            return unreadable(strings.error);
        if (!readSharedStrings(*strings.bytes, shared, error, control))
            return error.isEmpty() ? cancelledSheet() : unreadable(error);
    }
    QList<NumberStyle> styles;
    QString stylesPath = relationshipTarget(*rels.bytes, {}, QStringLiteral("styles"), error);
    stylesPath = stylesPath.isEmpty() ? QStringLiteral("xl/styles.xml")
                                      : partPath(workbookPart, stylesPath);
    if (zip.has(stylesPath)) {
        const Part stylesPart = readPart(zip, stylesPath);
        if (stylesPart.bytes)
            styles = readNumberStyles(*stylesPart.bytes);
    }
    const Part sheet = readPart(zip, partPath(workbookPart, target));
    if (!sheet.bytes)
        return unreadable(sheet.error);
    return readCells(*sheet.bytes, shared, styles, uses1904(*workbook.bytes), locale, control);
}

} // namespace ostrivo::sheet::detail
