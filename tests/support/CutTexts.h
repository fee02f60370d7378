#pragma once
// Finds the texts a window shows cut: captions, button and check box texts,
// group box titles and grid header sections narrower than their text in the
// widget's font (plus the style's margins), or reaching past a parent's edge.
#include <QList>
#include <QString>

class QWidget;

namespace ostrivo::test {

struct CutText {
    QString widget;  // object name, or class name without one
    QString text;
    int needed = 0;  // pixels the text asks for
    int shown = 0;   // pixels it has
};

QList<CutText> cutTexts(const QWidget *window);
// One line per cut text, for a failure message.
QString describe(const QList<CutText> &cut);

} // namespace ostrivo::test
