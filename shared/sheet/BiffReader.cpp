// The cells of the first worksheet out of a workbook stream in the BIFF8
// (Excel 97 and later) or BIFF5 (Excel 5/95) form: every value as Excel last
// computed it. Numbers (NUMBER, RK, MULRK), texts (LABEL, RSTRING, LABELSST
// and the shared strings, CONTINUE records included), booleans and errors
// (BOOLERR) and the cached results of formulas (FORMULA and the STRING record
// that follows a text result). Every length and index taken from the stream
// is checked against the bytes that are there.
#include "shared/sheet/Workbook.h"

#include <QHash>
#include <QStringDecoder>

#include <cstring>

namespace ostrivo::sheet::detail {

namespace {

enum Record : quint16 {
    kFormula = 0x0006,
    kEof = 0x000A,
    kFilePass = 0x002F,
    kContinue = 0x003C,
    kCodePage = 0x0042,
    kBoundSheet = 0x0085,
    kXf = 0x00E0,
    kDateMode = 0x0022,
    kFormat = 0x041E,
    kMulRk = 0x00BD,
    kSst = 0x00FC,
    kLabelSst = 0x00FD,
    kRString = 0x00D6,
    kNumber = 0x0203,
    kLabel = 0x0204,
    kBoolErr = 0x0205,
    kString = 0x0207,
    kRk = 0x027E,
    kBof = 0x0809,
};

constexpr quint16 kBiff8 = 0x0600;
constexpr quint16 kWorksheet = 0x0010;
constexpr qsizetype kMaxStrings = 4'000'000;

const QString kDamaged = QStringLiteral("Çalışma kitabı bozuk: %1");

quint16 u16(const char *p)
{
    return quint16(quint8(p[0]) | quint8(p[1]) << 8);
}

quint32 u32(const char *p)
{
    return quint32(u16(p)) | quint32(u16(p + 2)) << 16;
}

double f64(const char *p)
{
    double value;
    std::memcpy(&value, p, sizeof value);  // little-endian, as on the machines we run on
    return value;
}

double rkValue(quint32 rk)
{
    double value;
    if (rk & 2) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 1) ? value / 100 : value;
}

QString errorText(quint8 code)
{
    switch (code) {
    case 0x00: return QStringLiteral("#NULL!");
    case 0x07: return QStringLiteral("#DIV/0!");
    case 0x0F: return QStringLiteral("#VALUE!");
    case 0x17: return QStringLiteral("#REF!");
    case 0x1D: return QStringLiteral("#NAME?");
    case 0x24: return QStringLiteral("#NUM!");
    case 0x2A: return QStringLiteral("#N/A");
    default: return QStringLiteral("#N/A");
    }
}

// A boolean as its number, as Excel counts it.
QString booleanText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The 8-bit texts of BIFF5 are in the workbook's code page.
QString codePageName(quint16 codePage)
{
    switch (codePage) {
    case 367: return QStringLiteral("US-ASCII");
    case 437: return QStringLiteral("IBM437");
    case 850: return QStringLiteral("IBM850");
    case 857: return QStringLiteral("IBM857");
    case 10000:
    case 32768: return QStringLiteral("macintosh");
    case 1250: case 1251: case 1253: case 1254: case 1255: case 1256: case 1257: case 1258:
        return QStringLiteral("windows-%1").arg(codePage);
    default: return QStringLiteral("windows-1252");
    }
}

// The BOF records of Excel 2.x, 3.0 and 4.0 (BIFF2-4).
bool isOldBof(quint16 type)
{
    return type == 0x0009 || type == 0x0209 || type == 0x0409;
}

struct Rec {
    quint16 type = 0;
    const char *data = nullptr;
    int size = 0;
};

// The records of the stream one after another; false at the end or when a
// record's length runs past the stream.
class Records {
public:
    explicit Records(const QByteArray &stream) : m_stream(stream) {}
    qsizetype position() const { return m_at; }
    void seek(qsizetype at) { m_at = at; }
    bool next(Rec &rec)
    {
        if (m_at + 4 > m_stream.size())
            return false;
        const char *head = m_stream.constData() + m_at;
        const int size = u16(head + 2);
        if (m_at + 4 + size > m_stream.size())
            return false;
        rec = {u16(head), head + 4, size};
        m_at += 4 + size;
        return true;
    }
    bool peekType(quint16 &type) const
    {
        if (m_at + 4 > m_stream.size())
            return false;
        type = u16(m_stream.constData() + m_at);
        return true;
    }

private:
    const QByteArray &m_stream;
    qsizetype m_at = 0;
};

// A record and its CONTINUE records read as one: a text's characters that run
// into the next record go on after that record's own option byte.
class Segments {
public:
    void add(const Rec &rec) { m_parts.append(rec); }
    bool bytes(int count, QByteArray *out = nullptr)
    {
        while (count > 0) {
            if (!nextPart())
                return false;
            const Rec &part = m_parts.at(m_part);
            const int take = qMin(count, part.size - m_at);
            if (out)
                out->append(part.data + m_at, take);
            m_at += take;
            count -= take;
        }
        return true;
    }
    // A little-endian integer of one, two or four bytes.
    template <typename Int>
    bool integer(Int &value)
    {
        QByteArray b;
        if (!bytes(int(sizeof(Int)), &b))
            return false;
        value = 0;
        for (int i = int(sizeof(Int)) - 1; i >= 0; --i)
            value = Int(value << 8 | quint8(b[i]));
        return true;
    }
    // `count` characters, one or two bytes each as the option byte says.
    bool chars(int count, bool wide, QString &text)
    {
        while (count > 0) {
            if (!nextPart())
                return false;
            if (m_fresh) {  // a continued text: the new record's option byte first
                quint8 options = 0;
                m_fresh = false;
                if (!integer(options))
                    return false;
                wide = options & 1;
                continue;
            }
            const Rec &part = m_parts.at(m_part);
            const int width = wide ? 2 : 1;
            const int take = qMin(count, (part.size - m_at) / width);
            if (take == 0)
                return false;  // half a character before the record's end
            const char *p = part.data + m_at;
            if (wide) {
                QString wideText(take, Qt::Uninitialized);
                for (int i = 0; i < take; ++i)
                    wideText[i] = QChar(u16(p + 2 * i));  // UTF-16LE
                text.append(wideText);
            } else
                text.append(QString::fromLatin1(p, take));
            m_at += take * width;
            count -= take;
        }
        return true;
    }
    bool atEnd()
    {
        return !nextPart();
    }
    // The next text starts where the characters end: a record boundary
    // between texts has no option byte.
    void textDone() { m_fresh = false; }

private:
    // Moves past exhausted records; marks a move inside a text.
    bool nextPart()
    {
        while (m_part < m_parts.size() && m_at >= m_parts.at(m_part).size) {
            ++m_part;
            m_at = 0;
            m_fresh = true;
        }
        return m_part < m_parts.size();
    }

    QList<Rec> m_parts;
    qsizetype m_part = 0;
    int m_at = 0;
    bool m_fresh = false;
};

// A BIFF8 text: character count (one or two bytes), options, the rich-text
// runs and the phonetic block after the characters.
bool unicodeString(Segments &in, bool shortCount, QString &text)
{
    quint16 count = 0;
    if (shortCount) {
        quint8 c = 0;
        if (!in.integer(c))
            return false;
        count = c;
    } else if (!in.integer(count)) {
        return false;
    }
    quint8 options = 0;
    if (!in.integer(options))
        return false;
    quint16 runs = 0;
    quint32 phonetic = 0;
    if ((options & 0x08) && !in.integer(runs))
        return false;
    if ((options & 0x04) && !in.integer(phonetic))
        return false;
    in.textDone();
    text.clear();
    if (!in.chars(count, options & 1, text))
        return false;
    in.textDone();
    return in.bytes(4 * int(runs)) && (phonetic == 0 || in.bytes(int(qMin<quint32>(phonetic, 0x7FFFFFFF))));
}

class BiffReader {
public:
    BiffReader(const QByteArray &stream, const QLocale &locale, const ReadControl &control)
        : m_stream(stream), m_records(stream), m_locale(locale), m_control(control)
    {
    }

    SheetData read();

private:
    QString bytesText(const char *p, int size) const
    {
        QStringDecoder decoder(m_codePage.toLatin1().constData());
        if (!decoder.isValid())
            return QString::fromLatin1(p, size);
        return decoder.decode(QByteArrayView(p, size));
    }
    // A text inside one record: BIFF8's counted Unicode form or BIFF5's bytes.
    bool recordText(const char *p, int size, QString &text) const
    {
        if (m_biff8) {
            Segments in;
            in.add({0, p, size});
            return unicodeString(in, false, text);
        }
        if (size < 2 || 2 + u16(p) > size)
            return false;
        text = bytesText(p + 2, u16(p));
        return true;
    }
    bool readGlobals(qsizetype &sheetAt, QString &error);
    // A number cell's text as its format shows it (a percent, a date).
    QString numberCell(double value, quint16 xf) const
    {
        return styledNumberText(value, xf < m_xfStyles.size() ? m_xfStyles.at(xf) : NumberStyle(),
                                m_date1904, m_locale);
    }
    bool readSharedStrings(Segments &in);
    SheetData readSheet();

    const QByteArray &m_stream;
    Records m_records;
    QLocale m_locale;
    ReadControl m_control;
    bool m_biff8 = true;
    QString m_codePage = QStringLiteral("windows-1252");
    QStringList m_strings;
    QList<NumberStyle> m_xfStyles;          // by XF index
    QHash<quint16, NumberStyle> m_formats;  // the workbook's own formats by number
    bool m_date1904 = false;
};

bool BiffReader::readSharedStrings(Segments &in)
{
    quint32 total = 0, unique = 0;
    if (!in.integer(total) || !in.integer(unique))
        return false;
    // The unique count is not trusted: the strings are read while bytes remain.
    while (!in.atEnd()) {
        if (m_strings.size() >= kMaxStrings)
            return false;
        QString text;
        if (!unicodeString(in, false, text))
            return false;
        m_strings << text;
    }
    return true;
}

bool BiffReader::readGlobals(qsizetype &sheetAt, QString &error)
{
    Rec rec;
    while (m_records.next(rec)) {
        switch (rec.type) {
        case kEof:
            return true;
        case kFilePass:
            error = QStringLiteral("Çalışma kitabı parola ile korunuyor (şifreli); okunamadı.");
            return false;
        case kCodePage:
            if (rec.size >= 2) {
                if (u16(rec.data) == 1200)
                    m_codePage = QStringLiteral("UTF-16LE");
                else
                    m_codePage = codePageName(u16(rec.data));
            }
            break;
        case kFormat:
            if (rec.size >= 2) {
                QString code;
                const bool read = m_biff8 ? recordText(rec.data + 2, rec.size - 2, code)
                                          : rec.size >= 3 && 3 + quint8(rec.data[2]) <= rec.size
                                                && !(code = bytesText(rec.data + 3,
                                                                      quint8(rec.data[2])))
                                                        .isNull();
                if (read)
                    m_formats.insert(u16(rec.data), numberStyle(code));
            }
            break;
        case kXf:
            if (rec.size >= 4 && m_xfStyles.size() < 0x10000) {
                const quint16 format = u16(rec.data + 2);
                m_xfStyles << m_formats.value(format, builtinNumberStyle(format));
            }
            break;
        case kDateMode:
            m_date1904 = rec.size >= 2 && u16(rec.data) == 1;
            break;
        case kBoundSheet:
            // The stream position of the sheet's BOF, its visibility, its kind.
            if (rec.size >= 6 && sheetAt < 0 && quint8(rec.data[5]) == 0)
                sheetAt = u32(rec.data);
            break;
        case kSst: {
            Segments in;
            in.add(rec);
            quint16 type = 0;
            while (m_records.peekType(type) && type == kContinue && m_records.next(rec))
                in.add(rec);
            if (!readSharedStrings(in)) {
                error = kDamaged.arg(QStringLiteral("paylaşılan metinler okunamadı."));
                return false;
            }
            break;
        }
        default:
            break;
        }
    }
    error = kDamaged.arg(QStringLiteral("çalışma kitabının sonu eksik."));
    return false;
}

SheetData BiffReader::readSheet()
{
    RangeBuilder range(m_control);
    const auto put = [&](int row, int column, const QString &text) {
        return range.add(row, column, text);
    };
    int formulaRow = -1, formulaColumn = -1;  // a text result whose STRING is to come
    int embedded = 0;  // depth in a chart's substream inside the sheet: its cells are not ours
    Rec rec;
    const auto number = [&](double value) {
        return numberCell(value, rec.size >= 6 ? u16(rec.data + 4) : 0xFFFF);
    };
    while (m_records.next(rec)) {
        if (rec.type == kBof) {
            ++embedded;
            continue;
        }
        if (embedded > 0) {
            if (rec.type == kEof)
                --embedded;
            continue;
        }
        const char *d = rec.data;
        const int row = rec.size >= 4 ? u16(d) : -1;
        const int column = rec.size >= 4 ? u16(d + 2) : -1;
        bool ok = true;
        switch (rec.type) {
        case kEof:
            return range.finish();
        case kNumber:
            if (rec.size >= 14)
                ok = put(row, column, number(f64(d + 6)));
            break;
        case kRk:
            if (rec.size >= 10)
                ok = put(row, column, number(rkValue(u32(d + 6))));
            break;
        case kMulRk:
            // row, first column, (xf, rk) for each cell, last column.
            for (int i = 0; ok && 4 + 6 * (i + 1) + 2 <= rec.size; ++i)
                ok = put(row, column + i,
                         numberCell(rkValue(u32(d + 4 + 6 * i + 2)), u16(d + 4 + 6 * i)));
            break;
        case kLabel:
        case kRString: {
            QString text;
            if (rec.size < 6 || !recordText(d + 6, rec.size - 6, text))
                return unreadable(kDamaged.arg(QStringLiteral("bir metin hücresi okunamadı.")));
            ok = put(row, column, text);
            break;
        }
        case kLabelSst:
            if (rec.size >= 10) {
                const quint32 index = u32(d + 6);
                if (index >= quint32(m_strings.size()))
                    return unreadable(kDamaged.arg(QStringLiteral("geçersiz paylaşılan metin.")));
                ok = put(row, column, m_strings.at(index));
            }
            break;
        case kBoolErr:
            if (rec.size >= 8)
                ok = put(row, column, d[7] ? errorText(quint8(d[6])) : booleanText(d[6]));
            break;
        case kFormula:
            if (rec.size >= 14) {
                // The cached result: a number, or a marked kind in its first byte.
                if (u16(d + 12) != 0xFFFF) {
                    ok = put(row, column, number(f64(d + 6)));
                } else if (quint8(d[6]) == 0) {
                    formulaRow = row;
                    formulaColumn = column;
                } else if (quint8(d[6]) == 1) {
                    ok = put(row, column, booleanText(d[8]));
                } else if (quint8(d[6]) == 2) {
                    ok = put(row, column, errorText(quint8(d[8])));
                }  // 3: an empty text
            }
            break;
        case kString:
            if (formulaRow >= 0) {
                Segments in;
                in.add(rec);
                quint16 type = 0;
                while (m_records.peekType(type) && type == kContinue && m_records.next(rec))
                    in.add(rec);
                QString text;
                if (m_biff8) {
                    if (!unicodeString(in, false, text))
                        return unreadable(kDamaged.arg(QStringLiteral("bir formül sonucu okunamadı.")));
                } else if (!recordText(d, rec.size, text)) {
                    return unreadable(kDamaged.arg(QStringLiteral("bir formül sonucu okunamadı.")));
                }
                ok = put(formulaRow, formulaColumn, text);
                formulaRow = formulaColumn = -1;
            }
            break;
        default:
            break;
        }
        if (!ok)
            return range.refused();
    }
    // A sheet that ends without its EOF: what was read is kept, as Excel does.
    return range.finish();
}

SheetData BiffReader::read()
{
    Rec bof;
    if (m_records.next(bof) && isOldBof(bof.type))
        return unreadable(oldFormatText());
    if (bof.type != kBof || bof.size < 4)
        return unreadable(QStringLiteral("Çalışma kitabı okunamadı: Excel biçiminde değil ya da bozuk."));
    m_biff8 = u16(bof.data) == kBiff8 || u16(bof.data) == 0;  // 0: written by some tools for BIFF8
    if (u16(bof.data) != kBiff8 && u16(bof.data) != 0x0500 && u16(bof.data) != 0)
        return unreadable(QStringLiteral("Çalışma kitabının Excel sürümü tanınmadı."));
    if (u16(bof.data + 2) == kWorksheet) {
        // A single worksheet without a workbook part (BIFF5 files may be so).
        return readSheet();
    }
    qsizetype sheetAt = -1;
    QString error;
    if (!readGlobals(sheetAt, error))
        return unreadable(error);
    // The sheet where its BOUNDSHEET says; else the first worksheet that follows.
    Rec rec;
    const qsizetype afterGlobals = m_records.position();
    if (sheetAt >= 0 && sheetAt + 8 <= m_stream.size()) {
        m_records.seek(sheetAt);
        if (m_records.next(rec) && rec.type == kBof && rec.size >= 4
            && u16(rec.data + 2) == kWorksheet)
            return readSheet();
    }
    m_records.seek(afterGlobals);
    while (m_records.next(rec)) {
        if (rec.type == kBof && rec.size >= 4 && u16(rec.data + 2) == kWorksheet)
            return readSheet();
    }
    SheetData none;
    none.status = SheetStatus::NoSheet;
    return none;
}

} // namespace

QString oldFormatText()
{
    return QStringLiteral("Bu dosya eski bir Excel biçiminde (Excel 2.x–4.0) kaydedilmiş ve "
                          "okunamıyor. Dosyayı Excel 97–2003 (.xls) ya da .xlsx biçiminde "
                          "yeniden kaydedip deneyin.");
}

SheetData readBiffStream(const QByteArray &stream, const QLocale &locale,
                         const ReadControl &control)
{
    return BiffReader(stream, locale, control).read();
}

} // namespace ostrivo::sheet::detail
