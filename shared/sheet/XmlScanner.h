#pragma once
// A forward-only reader for the two large parts of an .xlsx, the worksheet
// and its shared strings, read from the zip as they are unpacked. It does what
// those parts need and no more, several times faster than QXmlStreamReader
// (which spends most of a 20,000-row sheet decoding and copying every token):
// UTF-8 bytes are looked at in place, texts are made only when asked for.
//
// What it checks: tags closed in the order opened, one root element, quoted
// attribute values, known entities and character references, nothing but
// blanks outside the root, the whole document present. What it refuses: a
// document type declaration (and so any entity of the file's own), encodings
// other than UTF-8. Comments, processing instructions and CDATA sections are
// read as XML reads them. Names are given without their namespace prefix.
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QString>

#include <string>
#include <vector>

namespace ostrivo::sheet::detail {

// Two names alike: for the many comparisons of short names, inline.
inline bool same(QByteArrayView a, QByteArrayView b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

class XmlScanner {
public:
    enum class Token { StartElement, EndElement, Text, End, Error };

    explicit XmlScanner(QIODevice *device) : m_device(device) {}

    // The next token; an element written as <a/> gives its start and its end.
    // End once after the root element closed; Error from then on when the
    // document is not well formed (errorText).
    Token next();

    // StartElement and EndElement: whether the local name is `localName`.
    bool isNamed(QByteArrayView localName) const { return same(m_name, localName); }
    // StartElement: the value of the attribute of that local name, entities
    // resolved; empty when absent. Valid until the next call.
    QByteArrayView attribute(QByteArrayView localName);
    // StartElement: reads to the element's end; the text inside it, that of
    // inner elements included, as UTF-8 valid until the next call. False on an
    // error.
    bool readElementBytes(QByteArrayView &bytes);

    QString errorText() const { return m_error; }

private:
    // More of the device into the buffer; false when it has no more.
    bool fill();
    // -1: more data needed; 0: error; 1: a token was read.
    int scanMarkup();
    int scanText();
    Token fail(const QString &why);
    Token nextToken();
    bool closesHere();
    bool resolve(QByteArrayView raw, QByteArray &into);

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    bool m_deviceDone = false;

    std::vector<std::string> m_open;  // names of the open elements, qualified
    Token m_lastToken = Token::End;
    bool m_rootSeen = false, m_finished = false, m_pendingEnd = false, m_started = false;

    QByteArrayView m_name, m_text;  // into the buffer or the stores below
    struct Attribute {
        QByteArrayView name, value;  // local name; the value as written
    };
    std::vector<Attribute> m_attributes;  // of the last start tag
    QByteArray m_attributeValue, m_textStore, m_collected;
    QString m_error;
};

} // namespace ostrivo::sheet::detail
