#pragma once
// Stands in for the message boxes in tests: records every message and error
// report, answers questions from a queue (No when the queue is empty).
#include "shared/ui/Msg.h"

#include <QList>
#include <QStringList>

namespace ostrivo::test {

class RecordingResponder : public ui::MessageResponder {
public:
    RecordingResponder() { ui::setMessageResponder(this); }
    ~RecordingResponder() override { ui::setMessageResponder(nullptr); }

    ui::MsgAnswer answer(const ui::MessageRequest &request) override
    {
        messages << request;
        if (request.buttons != ui::MsgButtons::YesNo)
            return ui::MsgAnswer::Ok;
        return answers.isEmpty() ? ui::MsgAnswer::No : answers.takeFirst();
    }
    void reportError(const ui::ErrorReport &report) override { errors << report; }

    // Texts of every message shown so far.
    QStringList texts() const
    {
        QStringList list;
        for (const auto &m : messages)
            list << m.text;
        return list;
    }
    QString lastText() const { return messages.isEmpty() ? QString() : messages.last().text; }
    void clear()
    {
        messages.clear();
        errors.clear();
    }

    QList<ui::MessageRequest> messages;
    QList<ui::ErrorReport> errors;
    QList<ui::MsgAnswer> answers;  // answers to the next questions, in order
};

} // namespace ostrivo::test
