/*
 * Carries out the message facade: every box and question goes through show(), and every error
 * through ReportError. A responder set with setMessageResponder takes both over, with no dialog
 * shown. Otherwise show() builds a box parented to the active window, which centres itself over
 * that window when shown, and runs it modally. ReportError takes the error window from the
 * installed source and, when none is given, keeps one of its own.
 */
#include "shared/ui/Msg.h"

#include "shared/ui/Placement.h"
#include "shared/ui/Terror_form.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace ostrivo::ui {

namespace {

// Not owned here; the caller of setMessageResponder keeps it alive while it is set.
MessageResponder *g_responder = nullptr;
QPointer<Terror_form> g_ownErrorWindow;
std::function<Terror_form *()> g_errorWindowSource;

QMessageBox::Icon boxIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Error: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// A box centred on the window that asks, once Qt has given it its size.
class CentredBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    // Placing after the base showEvent uses the size Qt has given the box; spontaneous show
    // events, sent by the window system, leave the box where it is.
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (!event->spontaneous())
            placeOver(this, parentWidget());
    }
};

MsgAnswer show(const MessageRequest &request)
{
    if (g_responder)
        return g_responder->answer(request);
    CentredBox box(boxIcon(request.icon), request.caption, request.text, QMessageBox::NoButton,
                   QApplication::activeWindow());
    if (request.buttons == MsgButtons::YesNo) {
        QPushButton *yes = box.addButton(
            request.yesText.isEmpty() ? QStringLiteral("Evet") : request.yesText, QMessageBox::YesRole);
        QPushButton *no = box.addButton(
            request.noText.isEmpty() ? QStringLiteral("Hayır") : request.noText, QMessageBox::NoRole);
        box.setDefaultButton(request.defaultAnswer == MsgAnswer::Yes ? yes : no);
        // Escape answers No, or the first of two named answers (their default).
        box.setEscapeButton(request.yesText.isEmpty() ? no : yes);
        box.exec();
        // Only a click on the Yes button answers Yes; a box closed any other way answers No.
        return box.clickedButton() == yes ? MsgAnswer::Yes : MsgAnswer::No;
    }
    // Any other button set gives a single OK button, and the answer is always Ok.
    box.setDefaultButton(box.addButton(QStringLiteral("Tamam"), QMessageBox::AcceptRole));
    box.exec();
    return MsgAnswer::Ok;
}

void tell(MsgIcon icon, const QString &caption, const QString &text)
{
    // Ok buttons with an Ok default; the box's answer is dropped.
    show({icon, caption, text, MsgButtons::Ok, MsgAnswer::Ok});
}

} // namespace

void setErrorWindowSource(std::function<Terror_form *()> source)
{
    g_errorWindowSource = std::move(source);
}

void setMessageResponder(MessageResponder *responder)
{
    g_responder = responder;
}

namespace Msg {

void warn(const QString &text, const QString &caption)
{
    tell(MsgIcon::Warning, caption, text);
}

void info(const QString &text, const QString &caption)
{
    tell(MsgIcon::Information, caption, text);
}

void error(const QString &text, const QString &caption)
{
    tell(MsgIcon::Error, caption, text);
}

void plain(const QString &text)
{
    tell(MsgIcon::None, QApplication::applicationName(), text);
}

bool ask(const QString &text, const QString &caption, MsgIcon icon, MsgAnswer defaultAnswer)
{
    return show({icon, caption, text, MsgButtons::YesNo, defaultAnswer}) == MsgAnswer::Yes;
}

bool choose(const QString &text, const QString &caption, const QString &first,
            const QString &second, MsgIcon icon)
{
    return show({icon, caption, text, MsgButtons::YesNo, MsgAnswer::Yes, first, second})
           == MsgAnswer::Yes;
}

} // namespace Msg

void ReportError(const QString &tag, const QString &text)
{
    if (g_responder) {
        g_responder->reportError({tag, text});
        return;
    }
    // One error window for the whole program, only hidden when closed.
    Terror_form *window = g_errorWindowSource ? g_errorWindowSource() : nullptr;
    if (!window) {
        // The QPointer turns null if the window is deleted, so a new one is made on the next
        // report.
        if (!g_ownErrorWindow)
            g_ownErrorWindow = new Terror_form();
        window = g_ownErrorWindow;
    }
    window->showReport(tag, text);
}

} // namespace ostrivo::ui
