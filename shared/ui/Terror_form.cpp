/*
 * Builds the error dialog once in its constructor and refills it on each showReport, so one
 * instance can serve every report. showReport sets the tag and text, centres the window unless it
 * was marked placed, and blocks in exec until OK or close; the dialog is hidden, not deleted,
 * afterwards.
 */
#include "shared/ui/Terror_form.h"

#include "shared/ui/Placement.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace ostrivo::ui {

Terror_form::Terror_form(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("error_form"));
    setWindowTitle(QStringLiteral("Hata Oluştu"));
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
    setModal(true);

    auto *icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(32, 32));
    auto *typeCaption = new QLabel(QStringLiteral("Hata Tipi :"), this);
    m_messageType = new QLabel(this);
    m_messageType->setObjectName(QStringLiteral("MessageType"));
    QFont bold = m_messageType->font();
    bold.setBold(true);
    m_messageType->setFont(bold);
    auto *textCaption = new QLabel(QStringLiteral("Hata Mesajı :"), this);
    m_errorMsg = new QPlainTextEdit(this);
    m_errorMsg->setObjectName(QStringLiteral("ErrorMsg"));
    m_errorMsg->setReadOnly(true);
    // Click focus only, so Tab never moves into the read-only text.
    m_errorMsg->setFocusPolicy(Qt::ClickFocus);
    m_errorMsg->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    auto *ok = new QPushButton(QStringLiteral("Tamam"), this);
    ok->setObjectName(QStringLiteral("Button1"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto *grid = new QGridLayout(this);
    // The icon spans the first two rows; column 2 takes the extra width, and the text edit and its
    // caption span columns 1 and 2.
    grid->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
    grid->addWidget(typeCaption, 0, 1);
    grid->addWidget(m_messageType, 0, 2);
    grid->addWidget(textCaption, 1, 1, 1, 2);
    grid->addWidget(m_errorMsg, 2, 1, 1, 2);
    grid->addWidget(ok, 3, 2, Qt::AlignRight);
    grid->setColumnStretch(2, 1);
    resize(460, 260);
}

void Terror_form::showReport(const QString &tag, const QString &text)
{
    m_messageType->setText(tag);
    m_errorMsg->setPlainText(text);
    ui::centreOnScreen(this);
    exec();
}

} // namespace ostrivo::ui
