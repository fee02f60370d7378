#pragma once
// The one way the programs talk to the user: message boxes, questions and the
// error window. Tests install a responder that records every message and answers
// every question, so nothing blocks on a modal box.
#include <QString>
#include <functional>

namespace ostrivo::ui {

enum class MsgIcon { None, Information, Warning, Error, Question };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct MessageRequest {
    MsgIcon icon = MsgIcon::None;
    QString caption;
    QString text;
    MsgButtons buttons = MsgButtons::Ok;
    MsgAnswer defaultAnswer = MsgAnswer::Ok;
    // Captions of the Yes and No buttons when they are not "Evet" and "Hayır".
    QString yesText = {};
    QString noText = {};
};

// A failure reported in the error window: a short tag naming the failing
// operation and the message text.
struct ErrorReport {
    QString tag;
    QString text;
};

class MessageResponder {
public:
    virtual ~MessageResponder() = default;
    virtual MsgAnswer answer(const MessageRequest &request) = 0;
    virtual void reportError(const ErrorReport &report) = 0;
};

// Replaces the real dialogs (nullptr restores them). The caller keeps ownership.
void setMessageResponder(MessageResponder *responder);

namespace Msg {
// Captions: "Dikkat" for warnings, "Hata Oluştu" for errors.
void warn(const QString &text, const QString &caption = QStringLiteral("Dikkat"));
void info(const QString &text, const QString &caption = QStringLiteral("Bilgi"));
void error(const QString &text, const QString &caption = QStringLiteral("Hata Oluştu"));
// A box with only the text and an OK button.
void plain(const QString &text);
// Yes/No question; true on Yes. No is the default unless told otherwise.
bool ask(const QString &text, const QString &caption, MsgIcon icon = MsgIcon::Question,
         MsgAnswer defaultAnswer = MsgAnswer::No);
// A question between two named answers (a Yes/No question with its own
// captions); true for the first, which is the default.
bool choose(const QString &text, const QString &caption, const QString &first,
            const QString &second, MsgIcon icon = MsgIcon::Question);
} // namespace Msg

class Terror_form;
// Where the error window comes from: the program hands out its long-lived one,
// made on first use. Without a source (or when it gives none) the facade makes
// its own when first needed. An empty function removes the source.
void setErrorWindowSource(std::function<Terror_form *()> source);

// Shows the error window with `tag` and `text`, modally.
void ReportError(const QString &tag, const QString &text);

// "\r\n" + text: most messages start on a new line.
inline QString lineBreakFirst(const QString &text)
{
    return QStringLiteral("\r\n") + text;
}

} // namespace ostrivo::ui
