#pragma once
// Typing into the amount box as a person does, and one table row of what a
// typed text becomes: the value taken, or the refusal with its rule and where
// it came (at the key, or on leaving the box).
#include "shared/text/AmountEntry.h"
#include "shared/ui/AmountEdit.h"
#include "support/RecordingResponder.h"

#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace ostrivo::test {

struct TypedAmount {
    const char *typed;
    std::optional<qint64> raw;  // value taken, in ten-thousandths; nothing: refused
    AmountFault fault;          // the rule a refusal names
    const char *shown;          // the box afterwards: the display format, or what stays
    bool atKey = false;         // refused as a key was typed rather than on leaving
};

// Types `text` key by key into `box`, stopping at the first key that brings a
// message; the number of keys typed.
inline qsizetype typeKeys(QWidget *box, const QString &text, const RecordingResponder &responder)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qsizetype before = responder.messages.size();
        QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(text.at(i)), Qt::NoModifier);
        if (responder.messages.size() > before)
            return i;
    }
    return text.size();
}

// Types the case into `box` (emptied first, focused), leaves it with `leave`
// and checks the message, the focus and the text shown. True when the value
// was taken.
inline bool typeCase(ui::AmountEdit *box, const TypedAmount &c, RecordingResponder &responder,
                     const std::function<void()> &leave)
{
    responder.clear();
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    const QString text = QString::fromUtf8(c.typed);
    const qsizetype typed = typeKeys(box, text, responder);
    EXPECT_EQ(typed < text.size(), c.atKey) << "refused at a key";
    if (!c.atKey)
        leave();
    const QString shown = QString::fromUtf8(c.shown);
    EXPECT_EQ(box->text().toStdString(), shown.toStdString());
    if (c.raw) {
        EXPECT_TRUE(responder.messages.isEmpty()) << responder.lastText().toStdString();
        EXPECT_EQ(box->amount().raw(), *c.raw);
        return true;
    }
    EXPECT_EQ(responder.texts(), QStringList{amountRefusalText(c.fault, box->rule())});
    EXPECT_EQ(responder.messages.value(0).icon, ui::MsgIcon::Warning);
    EXPECT_TRUE(box->hasFocus()) << "the focus stays";
    EXPECT_TRUE(box->isRefused()) << "the box is marked";
    return false;
}

} // namespace ostrivo::test
