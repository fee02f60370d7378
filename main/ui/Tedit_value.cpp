/*
 * Builds a fixed-size modal prompt around one plain-text memo kept to a single line, with a save
 * button and a cancel button. The caller fills it with setText and setMaxLength, shows it, then
 * reads text() only when isAccepted() holds. Keys reach handleKey by two paths: keyPressEvent for
 * the dialog itself, and the event filter on the memo, which sees the memo's key presses before
 * the memo handles them. showEvent clears the accepted flag, so each showing starts unconfirmed.
 */
#include "main/ui/Tedit_value.h"

#include "main/ui/OneLineMemo.h"
#include "shared/ui/Placement.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace ostrivo {

Tedit_value::Tedit_value(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("edit_value"));
    setWindowTitle(QStringLiteral("Alan Bilgi Değişikliği:"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    ui::keepOnOneLine(m_memo);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter runs before the memo's own key handling, so Enter can be dropped and F2 and F12
    // acted on while the memo has focus.
    m_memo->installEventFilter(this);

    auto *save = new QPushButton(QStringLiteral("Kaydet [F2]"), this);
    save->setObjectName(QStringLiteral("BitBtn1"));
    // Not auto-default, so Enter in the dialog does not press either button.
    save->setAutoDefault(false);
    auto *cancel = new QPushButton(QStringLiteral("Vazgeç [F12]"), this);
    cancel->setObjectName(QStringLiteral("BitBtn2"));
    cancel->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &Tedit_value::save);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(save);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_memo);
    layout->addLayout(buttons);
    setFixedSize(420, 220);
}

void Tedit_value::setText(const QString &text)
{
    m_memo->setPlainText(text);
}

void Tedit_value::setMaxLength(int maxLength)
{
    ui::limitMemo(m_memo, maxLength);
}

QString Tedit_value::text() const
{
    return m_memo->toPlainText();
}

void Tedit_value::showEvent(QShowEvent *event)
{
    // This is reset on every show, so a prompt shown a second time does not report an earlier
    // save.
    m_accepted = false;
    ui::centreOnScreen(this);
    m_memo->setFocus();
    QDialog::showEvent(event);
}

void Tedit_value::save()
{
    m_accepted = true;
    accept();
}

bool Tedit_value::handleKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_F2:
        save();
        return true;
    case Qt::Key_F12:
        reject();
        return true;
    default:
        return false;
    }
}

void Tedit_value::keyPressEvent(QKeyEvent *event)
{
    if (!handleKey(event))
        QDialog::keyPressEvent(event);
}

bool Tedit_value::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_memo && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The value is one paragraph: Enter makes no new line.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            return true;
        if (handleKey(key))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace ostrivo
