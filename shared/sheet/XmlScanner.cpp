/*
 * Reads XML from a QIODevice into one buffer, chunk by chunk, and hands out tokens as views into
 * that buffer. nextToken loops over the buffer. When the buffer is used up it calls fill, then it
 * calls scanMarkup at a '<' and scanText elsewhere. Their results map to tokens: -1 more data, 0
 * error, 1 text, 2 skipped, 3 end tag, 4 start tag. m_open holds the qualified names of open
 * elements to check nesting. m_error is sticky: once it is set, every later call gives Error.
 */
#include "shared/sheet/XmlScanner.h"

#include <cstring>

namespace ostrivo::sheet::detail {

namespace {

// Bytes asked of the device per fill; the buffer grows by this much, then shrinks back to what was
// actually read.
constexpr qint64 kChunk = 256 * 1024;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool allBlank(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (!isBlank(c))
            return false;
    return true;
}

// "x:c" -> "c"
QByteArrayView localName(QByteArrayView qualified)
{
    // Only the last colon counts, so "a:b:c" gives "c"; a name with no colon is returned whole.
    for (qsizetype i = qualified.size() - 1; i >= 0; --i)
        if (qualified[i] == ':')
            return qualified.sliced(i + 1);
    return qualified;
}

bool nameEnds(char c)
{
    // '=' ends a name too, so an attribute written as a="1" stops its name before the sign.
    return isBlank(c) || c == '/' || c == '>' || c == '=';
}

qsizetype find(const QByteArray &buffer, qsizetype from, const char *what)
{
    return buffer.indexOf(what, from);
}

// The first `c` in [from, to) of `data`, or -1: a plain loop, since most of
// what is searched (names, numbers, attribute values) is a few bytes long.
inline qsizetype findChar(const char *data, qsizetype from, qsizetype to, char c)
{
    for (qsizetype i = from; i < to; ++i)
        if (data[i] == c)
            return i;
    return -1;
}

inline bool hasChar(QByteArrayView bytes, char c)
{
    return findChar(bytes.data(), 0, bytes.size(), c) >= 0;
}

void appendUtf8(QByteArray &into, char32_t code)
{
    // One to four bytes by the size of the code; for 0xE9, 0xE9 >> 6 is 3 giving 0xC3, and 0xE9 &
    // 0x3F is 0x29 giving 0xA9. resolve passes only codes up to 0x10FFFF outside the surrogates.
    if (code < 0x80) {
        into += char(code);
    } else if (code < 0x800) {
        into += char(0xC0 | (code >> 6));
        into += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        into += char(0xE0 | (code >> 12));
        into += char(0x80 | ((code >> 6) & 0x3F));
        into += char(0x80 | (code & 0x3F));
    } else {
        into += char(0xF0 | (code >> 18));
        into += char(0x80 | ((code >> 12) & 0x3F));
        into += char(0x80 | ((code >> 6) & 0x3F));
        into += char(0x80 | (code & 0x3F));
    }
}

} // namespace

XmlScanner::Token XmlScanner::fail(const QString &why)
{
    // The first reason wins; later failures still return Error but keep it.
    if (m_error.isEmpty())
        m_error = why;
    return Token::Error;
}

bool XmlScanner::fill()
{
    if (m_deviceDone)
        return false;
    // Consumed bytes are dropped first, which moves the data: views taken into m_buffer before a
    // fill no longer point at it afterwards.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype old = m_buffer.size();
    // Room is made, read into directly, then cut to the bytes read; a negative read counts as zero
    // and, like end of data, marks the device done for good.
    m_buffer.resize(old + kChunk);
    const qint64 got = m_device->read(m_buffer.data() + old, kChunk);
    m_buffer.resize(old + qMax<qint64>(got, 0));
    if (got <= 0) {
        m_deviceDone = true;
        return false;
    }
    // Checked once, when three bytes are at hand. A UTF-8 byte order mark is removed. A UTF-16
    // mark or a zero byte among the first two sets m_error directly, and nextToken sees it at its
    // next check.
    if (!m_started && m_buffer.size() >= 3) {
        m_started = true;
        if (m_buffer.startsWith("\xEF\xBB\xBF"))
            m_buffer.remove(0, 3);
        else if (m_buffer.startsWith("\xFE\xFF") || m_buffer.startsWith("\xFF\xFE")
                 || m_buffer.at(0) == '\0' || m_buffer.at(1) == '\0')
            m_error = QStringLiteral("UTF-8 olmayan XML");
    }
    return true;
}

// Entities and character references resolved, line ends made "\n".
bool XmlScanner::resolve(QByteArrayView raw, QByteArray &into)
{
    // Cleared first, so one store serves call after call.
    into.clear();
    into.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // Both CR and CRLF become one LF.
        if (c == '\r') {
            into += '\n';
            if (i + 1 < raw.size() && raw[i + 1] == '\n')
                ++i;
            continue;
        }
        if (c != '&') {
            into += c;
            continue;
        }
        // The reference may reach at most 12 bytes from '&' to ';' ("&amp;" spans 4). A longer
        // one, or none closed, fails the whole text.
        const qsizetype semicolon = raw.indexOf(';', i);
        if (semicolon < 0 || semicolon - i > 12)
            return false;
        const QByteArrayView entity = raw.sliced(i + 1, semicolon - i - 1);
        if (entity == "amp")
            into += '&';
        else if (entity == "lt")
            into += '<';
        else if (entity == "gt")
            into += '>';
        else if (entity == "quot")
            into += '"';
        else if (entity == "apos")
            into += '\'';
        else if (entity.startsWith('#') && entity.size() > 1) {
            // "&#x41;" reads "41" in base 16 and "&#65;" reads "65" in base 10, both 0x41. An
            // empty number, zero, a surrogate or a code above 0x10FFFF is refused.
            const bool hex = entity[1] == 'x';
            bool ok = false;
            const uint code = entity.sliced(hex ? 2 : 1).toByteArray().toUInt(&ok, hex ? 16 : 10);
            if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
                return false;
            appendUtf8(into, char32_t(code));
        } else {
            return false;
        }
        // The loop's ++i then steps past the ';'.
        i = semicolon;
    }
    return true;
}

// Text up to the next '<'.
int XmlScanner::scanText()
{
    const char *data = m_buffer.constData();
    const void *lt = std::memchr(data + m_pos, '<', size_t(m_buffer.size() - m_pos));
    qsizetype end = lt ? static_cast<const char *>(lt) - data : -1;
    // With no '<' yet, text is not cut while the device may give more; once the data has ended,
    // the text runs to the end of the buffer.
    if (end < 0) {
        if (!m_deviceDone)
            return -1;
        end = m_buffer.size();
    }
    const QByteArrayView raw(m_buffer.constData() + m_pos, end - m_pos);
    m_pos = end;
    // Before or after the root only blanks may stand, and they give no token (2).
    if (m_open.empty()) {
        if (!allBlank(raw)) {
            fail(QStringLiteral("kök öğenin dışında metin"));
            return 0;
        }
        return 2;
    }
    // Copied into m_textStore only when something must be rewritten; otherwise m_text is a view
    // into the buffer itself.
    if (hasChar(raw, '&') || hasChar(raw, '\r')) {
        if (!resolve(raw, m_textStore)) {
            fail(QStringLiteral("bilinmeyen varlık"));
            return 0;
        }
        m_text = m_textStore;
    } else {
        m_text = raw;
    }
    return 1;
}

// A tag, comment, processing instruction or CDATA section at m_pos.
int XmlScanner::scanMarkup()
{
    const QByteArray &b = m_buffer;
    const qsizetype size = b.size();
    qsizetype i = m_pos + 1;
    // Every -1 leaves m_pos where it was, so after a fill the whole construct is scanned again
    // from its '<'.
    if (i >= size)
        return -1;
    if (b[i] == '?') {
        const qsizetype end = find(b, i + 1, "?>");
        if (end < 0)
            return -1;
        const QByteArrayView body(b.constData() + i + 1, end - i - 1);
        // Only an "<?xml " declaration is checked, and any text after the word "encoding" must
        // contain utf-8 or utf8 in any case; other processing instructions are skipped.
        if (body.startsWith("xml") && body.size() > 3 && isBlank(body[3])) {
            const qsizetype at = body.indexOf("encoding");
            if (at >= 0) {
                const QByteArray rest = body.sliced(at + 8).toByteArray().toLower();
                if (!rest.contains("utf-8") && !rest.contains("utf8")) {
                    fail(QStringLiteral("UTF-8 olmayan XML"));
                    return 0;
                }
            }
        }
        m_pos = end + 2;
        return 2;
    }
    if (b[i] == '!') {
        // Eight bytes tell "![CDATA[" from "!--"; fewer are enough only once the data has ended.
        if (size - i < 8 && !m_deviceDone)
            return -1;
        if (b.mid(i, 3) == "!--") {
            const qsizetype end = find(b, i + 3, "-->");
            if (end < 0)
                return -1;
            m_pos = end + 3;
            return 2;
        }
        if (b.mid(i, 8) == "![CDATA[") {
            const qsizetype end = find(b, i + 8, "]]>");
            if (end < 0)
                return -1;
            if (m_open.empty()) {
                fail(QStringLiteral("kök öğenin dışında metin"));
                return 0;
            }
            // CDATA text is taken as written, with no entity or line-end rewriting.
            m_textStore = b.mid(i + 8, end - i - 8);
            m_text = m_textStore;
            m_pos = end + 3;
            return 1;
        }
        // Any other "<!" construct, a document type declaration among them, is refused.
        fail(QStringLiteral("belge türü tanımı desteklenmiyor"));
        return 0;
    }
    if (b[i] == '/') {
        const qsizetype end = findChar(b.constData(), i, size, '>');
        if (end < 0)
            return -1;
        QByteArrayView name(b.constData() + i + 1, end - i - 1);
        // A blank before '>', as in "</a >", is trimmed off.
        if (!name.isEmpty() && isBlank(name.back()))
            name = name.trimmed();
        // Compared with the qualified name, so the prefixes must agree: "<x:a></a>" fails.
        if (m_open.empty() || !same(QByteArrayView(m_open.back().data(), qsizetype(m_open.back().size())), name)) {
            fail(QStringLiteral("açılmamış ya da sırasız kapanan öğe"));
            return 0;
        }
        m_open.pop_back();
        m_name = localName(name);
        // Set when the root closes; any start tag after that fails below.
        m_finished = m_open.empty();
        m_pos = end + 1;
        return 3;
    }
    // A start tag: its name, then attributes up to '>' or "/>".
    qsizetype n = i;
    while (n < size && !nameEnds(b[n]) && b[n] != '<')
        ++n;
    if (n >= size)
        return -1;
    // An empty name ("<>", "< a>") or one running into '<' or '=' is refused.
    if (n == i || b[n] == '<' || b[n] == '=') {
        fail(QStringLiteral("geçersiz öğe adı"));
        return 0;
    }
    qsizetype p = n;
    bool selfClosing = false;
    // A rescan after -1 clears a partly built list, so it is rebuilt whole.
    m_attributes.clear();
    for (;;) {
        while (p < size && isBlank(b[p]))
            ++p;
        if (p >= size)
            return -1;
        if (b[p] == '>')
            break;
        if (b[p] == '/') {
            if (p + 1 >= size)
                return -1;
            if (b[p + 1] != '>') {
                fail(QStringLiteral("geçersiz etiket"));
                return 0;
            }
            selfClosing = true;
            break;
        }
        const qsizetype nameStart = p;
        while (p < size && !nameEnds(b[p]) && b[p] != '<' && b[p] != '"' && b[p] != '\'')
            ++p;
        const QByteArrayView attributeName(b.constData() + nameStart, p - nameStart);
        while (p < size && isBlank(b[p]))
            ++p;
        if (p >= size)
            return -1;
        if (p == nameStart || b[p] != '=') {
            fail(QStringLiteral("geçersiz öznitelik"));
            return 0;
        }
        ++p;
        while (p < size && isBlank(b[p]))
            ++p;
        if (p >= size)
            return -1;
        const char quote = b[p];
        if (quote != '"' && quote != '\'') {
            fail(QStringLiteral("tırnaksız öznitelik değeri"));
            return 0;
        }
        // The value runs to the next quote of the same kind, so the other kind may stand inside
        // it.
        const qsizetype close = findChar(b.constData(), p + 1, size, quote);
        if (close < 0)
            return -1;
        const QByteArrayView value(b.constData() + p + 1, close - p - 1);
        if (hasChar(value, '<')) {
            fail(QStringLiteral("öznitelik değerinde '<'"));
            return 0;
        }
        // Stored by local name, so "r:id" answers to "id". Duplicates are kept, and attribute()
        // finds the first.
        m_attributes.push_back({localName(attributeName), value});
        p = close + 1;
    }
    // A second root element, or any start tag once the root has closed.
    if (m_finished || (m_open.empty() && m_rootSeen)) {
        fail(QStringLiteral("kök öğeden sonra içerik"));
        return 0;
    }
    // Views into the buffer: it stays as it is until the next call reads more.
    const QByteArrayView name(b.constData() + i, n - i);
    m_rootSeen = true;
    m_name = localName(name);
    if (selfClosing) {
        // <a/> pushes nothing onto m_open; the next call returns its EndElement with m_name
        // unchanged.
        m_pendingEnd = true;
        m_finished = m_open.empty();
        m_pos = p + 2;
    } else {
        // The name is copied, since the buffer it lies in moves at the next fill.
        m_open.emplace_back(name.data(), size_t(name.size()));
        m_pos = p + 1;
    }
    return 4;
}

XmlScanner::Token XmlScanner::next()
{
    // Kept for readElementBytes, which looks at the token after closesHere has failed.
    m_lastToken = nextToken();
    return m_lastToken;
}

// At the end tag of the innermost open element, read in whole: takes it.
bool XmlScanner::closesHere()
{
    // Takes only an exact "</name>" with no blanks, wholly in the buffer. For open "c" the bytes
    // are "</c>" with the '>' at m_pos + 3. Otherwise it consumes nothing and the normal path goes
    // on.
    if (m_open.empty())
        return false;
    const std::string &open = m_open.back();
    const qsizetype length = qsizetype(open.size());
    const qsizetype end = m_pos + 2 + length;
    const char *b = m_buffer.constData();
    if (end >= m_buffer.size() || b[m_pos] != '<' || b[m_pos + 1] != '/' || b[end] != '>'
        || std::memcmp(b + m_pos + 2, open.data(), size_t(length)) != 0)
        return false;
    m_name = localName(QByteArrayView(b + m_pos + 2, length));
    m_open.pop_back();
    m_finished = m_open.empty();
    m_pos = end + 1;
    m_lastToken = Token::EndElement;
    return true;
}

XmlScanner::Token XmlScanner::nextToken()
{
    if (!m_error.isEmpty())
        return Token::Error;
    if (m_pendingEnd) {  // of <a/>: m_name still names it
        m_pendingEnd = false;
        return Token::EndElement;
    }
    for (;;) {
        // At the end of the data the document is complete only if a root was seen and every
        // element closed.
        if (m_pos >= m_buffer.size() && !fill()) {
            if (!m_error.isEmpty())
                return Token::Error;
            if (!m_rootSeen || !m_open.empty())
                return fail(QStringLiteral("belge eksik"));
            return Token::End;
        }
        if (!m_error.isEmpty())
            return Token::Error;
        const int result = m_buffer.at(m_pos) == '<' ? scanMarkup() : scanText();
        switch (result) {
        case -1:
            // More is needed: text runs to the end of the data when there is
            // no more; markup left open is a document cut short.
            if (!fill() && (!m_error.isEmpty() || m_buffer.at(m_pos) == '<'))
                return fail(QStringLiteral("belge eksik"));
            continue;
        case 0:
            return Token::Error;
        case 1:
            return Token::Text;
        case 2:
            continue;
        case 3:
            return Token::EndElement;
        default:
            return Token::StartElement;
        }
    }
}

// A failed resolve returns empty, the same as an absent attribute; a resolved value is overwritten
// by the next call.
QByteArrayView XmlScanner::attribute(QByteArrayView wanted)
{
    for (const Attribute &a : m_attributes) {
        if (!same(a.name, wanted))
            continue;
        if (!hasChar(a.value, '&'))
            return a.value;
        if (!resolve(a.value, m_attributeValue))
            return {};
        return m_attributeValue;
    }
    return {};
}

bool XmlScanner::readElementBytes(QByteArrayView &bytes)
{
    // Copied as read: reading on may move the buffer. The copy keeps its
    // room from one element to the next, so it allocates almost never.
    m_collected.resize(0);
    // The usual element, one text and its end tag: the text is given where
    // it lies, when the end tag is already read in.
    if (next() == Token::Text && closesHere()) {
        bytes = m_text;
        return true;
    }
    if (!m_error.isEmpty())
        return false;
    // depth counts the element being read plus open inner ones. With <a/> or <a></a> the first
    // token is already the end tag, giving empty bytes.
    int depth = 1;
    if (m_lastToken == Token::Text)
        m_collected += m_text;
    else if (m_lastToken == Token::StartElement)
        ++depth;
    else if (m_lastToken == Token::EndElement)
        depth = 0;
    // Texts of inner elements are joined in order; their tags add nothing.
    while (depth > 0) {
        switch (next()) {
        case Token::Text:
            m_collected += m_text;
            break;
        case Token::StartElement:
            ++depth;
            break;
        case Token::EndElement:
            --depth;
            break;
        // End or Error before the element closes gives false.
        case Token::End:
        case Token::Error:
            return false;
        }
    }
    bytes = m_collected;
    return true;
}

} // namespace ostrivo::sheet::detail
