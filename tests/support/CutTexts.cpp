/*
 * Walks the visible widgets of one window and collects the texts that do not fit: label captions,
 * button texts, group box titles, and table or tree header sections. Each widget check measures
 * what its text needs in the widget's own font plus the style's margins. It compares that with the
 * width left in view once every parent up to the window has clipped it. Header sections are judged
 * per section against the header's viewport instead. The findings are CutText records, and
 * describe() turns each one into a line of a failure message.
 */
#include "support/CutTexts.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTableView>
#include <QTextDocument>
#include <QToolButton>
#include <QTreeView>

namespace ostrivo::test {

namespace {

// The width of the screen the windows are laid out for.
constexpr int kScreenWidth = 1280;

// The widest line of `text` in `widget`'s font, mnemonic ampersands left out.
int textWidth(const QWidget *widget, QString text, bool mnemonic)
{
    // A doubled ampersand is a literal one: it is parked as \x01 while single mnemonic ampersands
    // are removed, then put back, so "Save && &Close" is measured as "Save & Close".
    if (mnemonic)
        text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&').replace(u'\x01', u'&');
    int widest = 0;
    // Only the longest line counts, since a multi-line text needs just that width.
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, widget->fontMetrics().horizontalAdvance(line));
    return widest;
}

// The width of `widget` that its parents leave in view.
int shownWidth(const QWidget *widget, const QWidget *window)
{
    QRect shown = widget->rect();
    // The rectangle is moved into each parent's coordinates and cut to that parent's rect, up to
    // the window. For example, a widget 200 pixels wide at x 150 in a 300-pixel parent keeps 150.
    for (const QWidget *w = widget; w != window && w->parentWidget(); w = w->parentWidget()) {
        shown.translate(w->pos());
        shown = shown.intersected(w->parentWidget()->rect());
    }
    // An empty intersection counts as zero width.
    return std::max(0, shown.width());
}

QString nameOf(const QWidget *widget)
{
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

int buttonNeeds(const QAbstractButton *button)
{
    const int text = textWidth(button, button->text(), true);
    const QStyle *style = button->style();
    if (qobject_cast<const QCheckBox *>(button) || qobject_cast<const QRadioButton *>(button)
        || qobject_cast<const QToolButton *>(button))
        return button->sizeHint().width();  // indicator, icon and margins as the style lays them
    // A push button's hint has a floor of the style's own: count only its margins.
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // Text, icon with 4 pixels of spacing, the button margin and a frame on both sides: for
    // example, text 60, no icon, margin 6 and frame 2 give 70.
    return text + icon + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
           + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

void checkHeader(const QHeaderView *header, QList<CutText> &cut)
{
    const QAbstractItemModel *model = header->model();
    // A header with no model, or one that is hidden, shows no section texts.
    if (!model || !header->isVisible())
        return;
    // The header margin is counted on both sides of the text.
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    const int viewport = header->viewport()->width();
    for (int section = 0; section < header->count(); ++section) {
        if (header->isSectionHidden(section))
            continue;
        const QString text = model->headerData(section, header->orientation()).toString();
        if (text.isEmpty())
            continue;
        // Beyond the right edge counts as cut where all the columns would fit
        // on the screen: a grid wider than that scrolls by design.
        const int size = header->sectionSize(section);
        // This is the part of the section left of the viewport's right edge, which can be less
        // than its size or below zero.
        const int inView = std::min(size, viewport - header->sectionViewportPosition(section));
        const int needed = textWidth(header, text, false) + margin;
        const bool whole = header->length() <= kScreenWidth;
        // For example, in a header 1000 long with a 600-pixel viewport, a 200-wide section at 500
        // whose text needs 150 wants 200 and has 100, so it is cut. If the header were 1500 long,
        // it would want 150 and have 200.
        const int wants = whole ? std::max(needed, size) : needed;
        const int has = whole ? inView : size;
        if (wants > has)
            cut.append({nameOf(header->parentWidget()) + QStringLiteral(" header"), text, wants, has});
    }
}

} // namespace

QList<CutText> cutTexts(const QWidget *window)
{
    QList<CutText> cut;
    const auto check = [&](const QWidget *widget, const QString &text, int needed) {
        const int shown = shownWidth(widget, window);
        // An empty text is never reported.
        if (!text.isEmpty() && needed > shown)
            cut.append({nameOf(widget), text, needed, shown});
    };
    for (const QWidget *widget : window->findChildren<QWidget *>()) {
        // Skips widgets hidden within the window and those belonging to another top-level window,
        // such as child dialogs.
        if (!widget->isVisibleTo(window) || widget->window() != window)
            continue;
        if (const auto *label = qobject_cast<const QLabel *>(widget)) {
            const QString text = label->text();
            // Wrapped and rich-text labels are skipped, because their width is not the advance of
            // their plain lines.
            if (label->wordWrap() || label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                continue;
            // Frame and margin on both sides, plus the indent once; a negative indent adds
            // nothing.
            const int frame = 2 * label->frameWidth() + 2 * label->margin()
                              + std::max(0, label->indent());
            // Ampersands are taken as mnemonics only when the label has a buddy.
            check(label, text, textWidth(label, text, label->buddy() != nullptr) + frame);
        } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
            const auto *tool = qobject_cast<const QToolButton *>(button);
            // An icon-only tool button shows no text.
            if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                continue;
            check(button, button->text(), buttonNeeds(button));
        } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
            QStyleOptionGroupBox option;
            option.initFrom(box);
            option.text = box->title();
            option.subControls = QStyle::SC_GroupBoxLabel;
            const QRect label = box->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                             QStyle::SC_GroupBoxLabel, box);
            // The style's label rectangle is in box coordinates, so right() + 1 is where the title
            // ends.
            check(box, box->title(), label.right() + 1);
        } else if (const auto *view = qobject_cast<const QTableView *>(widget)) {
            checkHeader(view->horizontalHeader(), cut);
        } else if (const auto *tree = qobject_cast<const QTreeView *>(widget)) {
            checkHeader(tree->header(), cut);
        }
    }
    return cut;
}

QString describe(const QList<CutText> &cut)
{
    QStringList lines;
    for (const CutText &c : cut)
        lines << QStringLiteral("%1 \"%2\": needs %3 px, has %4").arg(c.widget, c.text).arg(c.needed).arg(c.shown);
    return lines.join(u'\n');
}

} // namespace ostrivo::test
