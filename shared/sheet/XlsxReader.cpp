// .xlsx (a zip of XML parts): the first sheet of xl/workbook.xml, found
// through its relationship, its cells and the shared strings they point to.
// The small parts (workbook, relationships, styles) through QXmlStreamReader;
// the sheet and the shared strings, which grow with the rows, through
// XmlScanner as they are unpacked.
#include "shared/sheet/Workbook.h"
#include "shared/sheet/XlsxZip.h"
#include "shared/sheet/XmlScanner.h"

#include <QHash>
#include <QXmlStreamReader>

#include <optional>

namespace ostrivo::sheet::detail {

namespace {

constexpr qsizetype kMaxSharedStrings = 4'000'000;

const QString kDamaged = damagedText();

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
// joined; phonetic hints (<rPh>) left out. The scanner stands on the start of
// the element and ends on its end. False when the XML is broken.
bool stringItem(XmlScanner &xml, QString &text)
{
    QByteArray runs;
    int depth = 1, phonetic = 0;
    while (depth > 0) {
        switch (xml.next()) {
        case XmlScanner::Token::StartElement:
            if (xml.isNamed("rPh")) {
                ++phonetic;
            } else if (!phonetic && xml.isNamed("t")) {
                QByteArrayView run;
                if (!xml.readElementBytes(run))
                    return false;
                runs += run;
                continue;  // the <t> ended inside
            }
            ++depth;
            break;
        case XmlScanner::Token::EndElement:
            if (xml.isNamed("rPh"))
                --phonetic;
            --depth;
            break;
        case XmlScanner::Token::Text:
            break;
        case XmlScanner::Token::End:
        case XmlScanner::Token::Error:
            return false;
        }
    }
    text = unescapeText(QString::fromUtf8(runs));
    return true;
}

QString xmlError(const XmlScanner &xml)
{
    return kDamaged.arg(xml.errorText());
}

// xl/sharedStrings.xml, parsed as it is unpacked: the text of each <si>.
bool readSharedStrings(const Zip &zip, const QString &path, QStringList &strings, QString &error,
                       const ReadControl &control)
{
    ZipEntry entry(zip, path);
    if (!entry.isOpen()) {
        error = entry.error();
        return false;
    }
    XmlScanner xml(&entry);
    for (;;) {
        const XmlScanner::Token token = xml.next();
        if (token == XmlScanner::Token::End)
            break;
        if (token == XmlScanner::Token::Error) {
            entry.finish();
            error = entry.error().isEmpty() ? xmlError(xml) : entry.error();
            return false;
        }
        if (token == XmlScanner::Token::StartElement && xml.isNamed("si")) {
            if ((strings.size() & 0xFFF) == 0 && control.cancelled()) {
                error.clear();
                return false;
            }
            if (strings.size() >= kMaxSharedStrings) {
                error = QStringLiteral("Çalışma kitabı çok büyük.");
                return false;
            }
            QString text;
            if (!stringItem(xml, text))
                continue;  // the next call reports the error
            strings << text;
        }
    }
    if (!entry.finish()) {
        error = entry.error();
        return false;
    }
    return true;
}

// "BC12" -> column 54 (0-based), row 11 (0-based); false when it is no cell
// reference or lies beyond the format's last row or column.
bool parseReference(QByteArrayView ref, int &row, int &column)
{
    qsizetype i = 0;
    qint64 col = 0;
    while (i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z') {
        col = col * 26 + (ref[i] - 'A' + 1);
        if (col > kMaxColumn)
            return false;
        ++i;
    }
    if (i == 0 || i == ref.size())
        return false;
    qint64 r = 0;
    for (; i < ref.size(); ++i) {
        if (ref[i] < '0' || ref[i] > '9')
            return false;
        r = r * 10 + (ref[i] - '0');
        if (r > kMaxRow)
            return false;
    }
    if (r < 1)
        return false;
    row = int(r - 1);
    column = int(col - 1);
    return true;
}

struct CellParts {
    // The t attribute: n (or none), s, inlineStr, str, d, b or e.
    enum Type : quint8 { Number, Shared, Inline, FormulaText, IsoDate, AsWritten } type = Number;
    QString value, inlineText;  // the text of <v> (not kept for numbers and shared strings)
    NumberStyle style;          // of its number
    bool hasNumber = false;     // a number cell whose <v> reads as a number
    double number = 0;
    qint64 index = -1;          // of a shared string; -1 when <v> is empty
    bool badIndex = false;      // a shared-string index that is no number
};

// The text numberText() gives for a number written as plain decimal digits
// ("-12.5", "20.25", "7"), made from those digits: up to 15 significant
// digits a double gives back as written, and numberText writes such a number
// (its last significant digit at or after the units) in decimal form. Empty
// when the text is not of that kind; numberText is asked then.
QString plainDecimalText(QByteArrayView text, const QLocale &locale)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == '-';
    if (negative)
        ++i;
    const qsizetype intStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    const qsizetype intEnd = i;
    if (intEnd == intStart || text[intStart] == '0')
        return QString();  // no units, or a leading zero ("0.5", "007")
    qsizetype fracEnd = intEnd;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            ++i;
        fracEnd = i;
        if (fracEnd == intEnd + 1 || text[fracEnd - 1] == '0')
            return QString();  // "5." or a trailing zero
    } else if (text[intEnd - 1] == '0') {
        return QString();  // "20": its digits end before the units
    }
    const qsizetype digits = (intEnd - intStart) + (fracEnd > intEnd ? fracEnd - intEnd - 1 : 0);
    if (i != text.size() || digits > 15 || locale.zeroDigit() != QLatin1Char('0'))
        return QString();
    QString out;
    out.reserve(text.size() + 1);
    if (negative)
        out += locale.negativeSign();
    out += QLatin1String(text.sliced(intStart, intEnd - intStart));
    if (fracEnd > intEnd) {
        out += locale.decimalPoint();
        out += QLatin1String(text.sliced(intEnd + 1, fracEnd - intEnd - 1));
    }
    return out;
}

// The <v> of a cell as its type needs it: numbers and shared-string indexes
// straight from the bytes, without a text in between.
void takeValue(CellParts &cell, QByteArrayView bytes, const QLocale &locale)
{
    const QByteArrayView trimmed = bytes.trimmed();
    if (cell.type == CellParts::Shared) {
        if (trimmed.isEmpty())
            return;
        qint64 index = 0;
        for (const char c : trimmed) {
            if (c < '0' || c > '9' || index > (qint64(1) << 40)) {
                cell.badIndex = true;
                cell.value = QString::fromUtf8(bytes.first(qMin<qsizetype>(bytes.size(), 20)));
                return;
            }
            index = index * 10 + (c - '0');
        }
        cell.index = index;
        return;
    }
    if (cell.type == CellParts::Number && cell.style.kind == NumberStyle::Plain) {
        cell.value = plainDecimalText(trimmed, locale);
        if (!cell.value.isEmpty())
            return;  // the text made from its digits: no number to style
    }
    if (cell.type == CellParts::Number && !trimmed.isEmpty()) {
        cell.number = QByteArray::fromRawData(trimmed.data(), trimmed.size()).toDouble(&cell.hasNumber);
        if (cell.hasNumber)
            return;
    }
    cell.value = QString::fromUtf8(bytes);
}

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
    if (cell.type == CellParts::Shared) {
        // A shared-string cell without its index is empty.
        ok = !cell.badIndex && cell.index < shared.size();
        return ok && cell.index >= 0 ? shared.at(cell.index) : QString();
    }
    if (cell.type == CellParts::Inline)
        return cell.inlineText;
    if (cell.type == CellParts::Number)
        return cell.hasNumber ? styledNumberText(cell.number, cell.style, date1904, locale)
                              : cell.value;
    if (cell.type == CellParts::FormulaText)
        return unescapeText(cell.value);  // a formula's text result
    if (cell.type == CellParts::IsoDate)  // an ISO date and time: "2021-01-01 10:10:10"
        return QString(cell.value).replace(QLatin1Char('T'), QLatin1Char(' '));
    return cell.value;  // b (1 or 0), e (an error's text): as written
}

CellParts::Type cellType(QByteArrayView t)
{
    if (t.isEmpty() || t == "n")
        return CellParts::Number;
    if (t == "s")
        return CellParts::Shared;
    if (t == "inlineStr")
        return CellParts::Inline;
    if (t == "str")
        return CellParts::FormulaText;
    if (t == "d")
        return CellParts::IsoDate;
    return CellParts::AsWritten;
}

// A number attribute (r, s) of up to 18 digits; -1 when it is none.
qint64 attributeNumber(QByteArrayView text)
{
    if (text.isEmpty() || text.size() > 18)
        return -1;
    qint64 value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// The sheet, parsed as it is unpacked; only the texts of its cells are kept.
SheetData readCells(const Zip &zip, const QString &path, const QStringList &shared,
                    const QList<NumberStyle> &styles, bool date1904, const QLocale &locale,
                    const ReadControl &control)
{
    ZipEntry entry(zip, path);
    if (!entry.isOpen())
        return unreadable(entry.error());
    XmlScanner xml(&entry);
    RangeBuilder range(control);
    int row = -1, column = -1;
    bool inSheetData = false;
    for (;;) {
        const XmlScanner::Token token = xml.next();
        if (token == XmlScanner::Token::End || token == XmlScanner::Token::Error)
            break;
        if (token == XmlScanner::Token::EndElement && xml.isNamed("sheetData"))
            inSheetData = false;
        if (token != XmlScanner::Token::StartElement)
            continue;
        if (xml.isNamed("sheetData")) {
            inSheetData = true;
        } else if (inSheetData && xml.isNamed("row")) {
            const QByteArrayView r = xml.attribute("r");
            if (r.isEmpty()) {
                ++row;
            } else {
                const qint64 number = attributeNumber(r);
                if (number < 1 || number > kMaxRow)
                    return unreadable(kDamaged.arg(QStringLiteral("geçersiz satır numarası ")
                                                   + QString::fromUtf8(r)));
                row = int(number - 1);
            }
            column = -1;
        } else if (inSheetData && xml.isNamed("c")) {
            if (row < 0)
                return unreadable(kDamaged.arg(QStringLiteral("satırı olmayan hücre")));
            const QByteArrayView ref = xml.attribute("r");
            int cellRow = row;
            if (ref.isEmpty()) {
                ++column;
            } else if (!parseReference(ref, cellRow, column) || cellRow != row) {
                return unreadable(kDamaged.arg(QStringLiteral("geçersiz hücre adresi ")
                                               + QString::fromUtf8(ref)));
            }
            if (column >= kMaxColumn || row >= kMaxRow)
                return unreadable(kDamaged.arg(QStringLiteral("sayfanın dışında bir hücre")));
            CellParts cell;
            cell.type = cellType(xml.attribute("t"));
            const qint64 style = attributeNumber(xml.attribute("s"));
            if (style > 0 && style < styles.size())
                cell.style = styles.at(style);
            // The cell's own elements: <v>, <f>, <is><t>…</t></is>.
            bool whole = true;
            for (int depth = 1; depth > 0 && whole;) {
                const XmlScanner::Token inner = xml.next();
                if (inner == XmlScanner::Token::EndElement) {
                    --depth;
                } else if (inner == XmlScanner::Token::StartElement) {
                    QByteArrayView bytes;
                    if (depth == 1 && xml.isNamed("v")) {
                        whole = xml.readElementBytes(bytes);
                        takeValue(cell, bytes, locale);
                    } else if (depth == 1 && xml.isNamed("is")) {
                        whole = stringItem(xml, cell.inlineText);
                    } else {
                        ++depth;
                    }
                } else if (inner != XmlScanner::Token::Text) {
                    whole = false;
                }
            }
            if (!whole)
                break;
            bool ok = true;
            const QString text = cellText(cell, shared, date1904, locale, ok);
            if (!ok)
                return unreadable(kDamaged.arg(
                    QStringLiteral("geçersiz paylaşılan metin ")
                    + (cell.badIndex ? cell.value : QString::number(cell.index))));
            if (!range.add(row, column, text))
                return range.refused();
        }
    }
    if (!entry.finish())
        return unreadable(entry.error());
    if (!xml.errorText().isEmpty())
        return unreadable(xmlError(xml));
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
    if (zip.has(stringsPath) && !readSharedStrings(zip, stringsPath, shared, error, control))
        return error.isEmpty() ? cancelledSheet() : unreadable(error);
    QList<NumberStyle> styles;
    QString stylesPath = relationshipTarget(*rels.bytes, {}, QStringLiteral("styles"), error);
    stylesPath = stylesPath.isEmpty() ? QStringLiteral("xl/styles.xml")
                                      : partPath(workbookPart, stylesPath);
    if (zip.has(stylesPath)) {
        const Part stylesPart = readPart(zip, stylesPath);
        if (stylesPart.bytes)
            styles = readNumberStyles(*stylesPart.bytes);
    }
    return readCells(zip, partPath(workbookPart, target), shared, styles, uses1904(*workbook.bytes),
                     locale, control);
}

} // namespace ostrivo::sheet::detail
