// .xlsx (a zip of XML parts) through minizip and QXmlStreamReader: the first
// sheet of xl/workbook.xml, found through its relationship, its cells and the
// shared strings they point to. minizip is the zip library libxlsxwriter (the
// list export) already brings into the program; a second copy of its symbols
// (QuaZip bundles one) would take the place of the first one's.
#include "shared/sheet/Workbook.h"

#include <QFile>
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

QString relationshipTarget(const QByteArray &rels, const QString &id, QString &error)
{
    QXmlStreamReader xml(rels);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("Relationship")
            && attribute(xml, QLatin1String("Id")) == id)
            return attribute(xml, QLatin1String("Target"));
    }
    if (xml.hasError())
        error = kDamaged.arg(xml.errorString());
    return QString();
}

// xl/sharedStrings.xml: the text of each <si>, its runs joined, phonetic
// hints left out.
bool readSharedStrings(const QByteArray &part, QStringList &strings, QString &error)
{
    QXmlStreamReader xml(part);
    QString current;
    bool inItem = false;
    int phonetic = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("si")) {
                inItem = true;
                current.clear();
            } else if (xml.name() == QLatin1String("rPh")) {
                ++phonetic;
            } else if (inItem && !phonetic && xml.name() == QLatin1String("t")) {
                current += xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("si")) {
                if (strings.size() >= kMaxSharedStrings) {
                    error = QStringLiteral("Çalışma kitabı çok büyük.");
                    return false;
                }
                strings << current;
                inItem = false;
            } else if (xml.name() == QLatin1String("rPh")) {
                --phonetic;
            }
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
};

QString cellText(const CellParts &cell, const QStringList &shared, const QLocale &locale,
                 bool &ok)
{
    ok = true;
    if (cell.type == QLatin1String("s")) {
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
        return number ? numberText(value, locale) : cell.value;
    }
    return cell.value;  // str (formula text), b, e, d: as written
}

SheetData readCells(const QByteArray &part, const QStringList &shared, const QLocale &locale)
{
    QXmlStreamReader xml(part);
    RangeBuilder range;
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
            // The cell's own elements: <v>, <f>, <is><t>…</t></is>.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("c"))
                    break;
                if (!xml.isStartElement())
                    continue;
                if (xml.name() == QLatin1String("v"))
                    cell.value = xml.readElementText();
                else if (xml.name() == QLatin1String("t"))
                    cell.inlineText += xml.readElementText();
            }
            bool ok = true;
            const QString text = cellText(cell, shared, locale, ok);
            if (!ok)
                return unreadable(kDamaged.arg(QStringLiteral("geçersiz paylaşılan metin ")
                                               + cell.value.left(20)));
            if (!range.add(row, column, text))
                return unreadable(QStringLiteral("Sayfa çok büyük."));
        }
    }
    if (xml.hasError())
        return unreadable(kDamaged.arg(xml.errorString()));
    return range.finish();
}

// A relationship target as a path inside the zip.
QString partPath(const QString &target)
{
    if (target.startsWith(QLatin1Char('/')))
        return target.mid(1);
    return QStringLiteral("xl/") + target;
}

} // namespace

SheetData readXlsx(const QString &path, const QLocale &locale)
{
    const Zip zip(path);
    if (!zip.isOpen())
        return unreadable(QStringLiteral("Çalışma kitabı açılamadı (bozuk ya da bir .xlsx dosyası değil)."));
    const Part workbook = readPart(zip, QStringLiteral("xl/workbook.xml"));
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
    const Part rels = readPart(zip, QStringLiteral("xl/_rels/workbook.xml.rels"));
    if (!rels.bytes)
        return unreadable(rels.error);
    const QString target = relationshipTarget(*rels.bytes, *sheetId, error);
    if (target.isEmpty())
        return unreadable(error.isEmpty() ? kDamaged.arg(QStringLiteral("ilk sayfa bulunamadı."))
                                          : error);
    QStringList shared;
    if (zip.has(QStringLiteral("xl/sharedStrings.xml"))) {
        const Part strings = readPart(zip, QStringLiteral("xl/sharedStrings.xml"));
        if (!strings.bytes)
            return unreadable(strings.error);
        if (!readSharedStrings(*strings.bytes, shared, error))
            return unreadable(error);
    }
    const Part sheet = readPart(zip, partPath(target));
    if (!sheet.bytes)
        return unreadable(sheet.error);
    return readCells(*sheet.bytes, shared, locale);
}

} // namespace ostrivo::sheet::detail
