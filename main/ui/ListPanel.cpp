/*
 * Builds the bottom row of a list window in one horizontal layout, left to right: an optional
 * search box with its field choice and run/reset buttons, then new, edit, delete and refresh, an
 * optional export button, and the close button. Each button only emits one of the panel's signals,
 * and the window decides what to do. A button given a key also gets a QShortcut on the window, so
 * that key clicks the button wherever the focus is. With search buttons, an event filter on the
 * search box turns Enter and Esc into searchRun and searchReset.
 */
#include "main/ui/ListPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>

namespace ostrivo::ui {

// m_searchButtons is kept because eventFilter needs it long after the options are gone.
ListPanel::ListPanel(QWidget *window, const ListPanelOptions &options)
    : QWidget(window), m_window(window), m_searchButtons(options.searchButtons)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Without search fields neither the box nor the combo box is made, so m_search and m_field
    // stay nullptr, and a stretch pushes the buttons to the right instead.
    if (!options.searchFields.isEmpty()) {
        m_search = new QLineEdit(this);
        m_search->setObjectName(QStringLiteral("go_record"));
        m_search->setToolTip(QStringLiteral("Aranan Bilgi"));
        // The filter is installed on every search box, but eventFilter handles keys only when
        // search buttons exist; otherwise Enter and Esc reach the line edit as usual.
        m_search->installEventFilter(this);
        // Every edit is forwarded at once as searchChanged, with or without search buttons.
        connect(m_search, &QLineEdit::textChanged, this, &ListPanel::searchChanged);
        m_field = new QComboBox(this);
        m_field->setObjectName(QStringLiteral("FilterField_1"));
        m_field->setToolTip(QStringLiteral("Sorgulma Alanı"));
        m_field->addItems(options.searchFields);
        // Stretch factor 1 gives the search box the width left over, while the combo box keeps its
        // size hint.
        layout->addWidget(m_search, 1);
        layout->addWidget(m_field);
        if (options.searchButtons) {
            // These two get no shortcut: Enter and Esc reach them only through eventFilter, that
            // is, only while the search box has the key events.
            QToolButton *run = addButton("BitBtn1", QStyle::SP_FileDialogContentsView,
                                         QStringLiteral("Sorgu çalıştır : Enter"), {});
            QToolButton *reset = addButton("BitBtn2", QStyle::SP_DialogResetButton,
                                           QStringLiteral("Yeni sorgu : ESC"), {});
            connect(run, &QToolButton::clicked, this, &ListPanel::searchRun);
            connect(reset, &QToolButton::clicked, this, &ListPanel::searchReset);
            layout->addWidget(run);
            layout->addWidget(reset);
        }
        layout->addSpacing(6);
    } else {
        layout->addStretch();
    }

    // The four fixed buttons; their order in this table is their order on screen, and each entry's
    // signal is connected to its button's clicked.
    const struct {
        const char *name;
        QStyle::StandardPixmap icon;
        QString hint;
        QKeySequence key;
        void (ListPanel::*signal)();
    } buttons[] = {
        {"btn_new", QStyle::SP_FileDialogNewFolder, QStringLiteral("Yeni Kayıt : F2"),
         QKeySequence(Qt::Key_F2), &ListPanel::newRequested},
        {"btn_edit", QStyle::SP_FileDialogDetailedView,
         QStringLiteral("Kayıt bilgi düzenle : F3"), QKeySequence(Qt::Key_F3),
         &ListPanel::editRequested},
        {"btn_delete", QStyle::SP_DialogDiscardButton, QStringLiteral("Kayıt Sil"), {},
         &ListPanel::deleteRequested},
        {"btn_refresh", QStyle::SP_BrowserReload, QStringLiteral("Yenile : F5"),
         QKeySequence(Qt::Key_F5), &ListPanel::refreshRequested},
    };
    for (const auto &b : buttons) {
        QToolButton *button = addButton(b.name, b.icon, b.hint, b.key);
        // clicked carries a bool that the argument-less signal ignores, which Qt allows.
        connect(button, &QToolButton::clicked, this, b.signal);
        layout->addWidget(button);
    }
    if (options.exportButton) {
        QToolButton *exportButton = addButton("BitBtn3", QStyle::SP_DialogSaveButton,
                                              QStringLiteral("Export ( MSWord, MS Excel,... Aktar )"), {});
        connect(exportButton, &QToolButton::clicked, this, &ListPanel::exportRequested);
        layout->addWidget(exportButton);
    }
    layout->addSpacing(6);
    QToolButton *close = addButton("BitBtn7", QStyle::SP_DialogCloseButton,
                                   QStringLiteral("Form Çıkış : F12"), QKeySequence(Qt::Key_F12));
    // Only the close button shows its text beside the icon and keeps a raised frame; all other
    // buttons are icon-only and auto-raised.
    close->setText(QStringLiteral("Formu Kapat"));
    close->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    close->setAutoRaise(false);
    connect(close, &QToolButton::clicked, this, &ListPanel::closeRequested);
    layout->addWidget(close);
}

QToolButton *ListPanel::addButton(const char *objectName, int icon, const QString &hint,
                                  const QKeySequence &key)
{
    auto *button = new QToolButton(this);
    button->setObjectName(QLatin1String(objectName));
    // The icon arrives as an int and is cast back to the style's StandardPixmap.
    button->setIcon(style()->standardIcon(static_cast<QStyle::StandardPixmap>(icon)));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);  // not reachable with Tab
    button->setAutoRaise(true);
    // The shortcut is parented to m_window, not to the panel, so its default window context makes
    // the key work anywhere in that window; it lives as long as the window does.
    if (!key.isEmpty())
        connect(new QShortcut(key, m_window), &QShortcut::activated, button, &QToolButton::click);
    return button;
}

// Looks up a button by the object name given in addButton, searching all children; it yields
// nullptr for a button that was not made, such as "BitBtn1" without search buttons.
QToolButton *ListPanel::button(const char *objectName) const
{
    return findChild<QToolButton *>(QLatin1String(objectName));
}

bool ListPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_search && m_searchButtons && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            emit searchRun();
            // Returning true consumes the key, so neither the line edit nor the window sees Enter
            // or Esc.
            return true;
        }
        if (key == Qt::Key_Escape) {
            emit searchReset();
            return true;
        }
    }
    // All other events, and all keys of boxes without search buttons, go on as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace ostrivo::ui
