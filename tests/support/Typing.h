#pragma once
// Types text into a control one character at a time. QTest::keyClicks cannot
// type Turkish letters (it asserts on characters outside Latin-1's key table).
#include <QString>
#include <QTest>
#include <QWidget>

namespace ostrivo::test {

inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace ostrivo::test
