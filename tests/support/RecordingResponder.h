#pragma once
// Stands in for the message boxes and the desktop in tests: records every
// message, error report, file choice, link, started program and end of the
// program; answers questions and file choices from queues (No and "" when a
// queue is empty).
#include "shared/ui/Desktop.h"
#include "shared/ui/Msg.h"

#include <QList>
#include <QStringList>
#include <QUrl>

namespace ostrivo::test {

class RecordingResponder : public ui::MessageResponder, public ui::DesktopResponder {
public:
    RecordingResponder()
    {
        ui::setMessageResponder(this);
        ui::setDesktopResponder(this);
    }
    ~RecordingResponder() override
    {
        ui::setMessageResponder(nullptr);
        ui::setDesktopResponder(nullptr);
    }

    ui::MsgAnswer answer(const ui::MessageRequest &request) override
    {
        messages << request;
        if (request.buttons != ui::MsgButtons::YesNo)
            return ui::MsgAnswer::Ok;
        return answers.isEmpty() ? ui::MsgAnswer::No : answers.takeFirst();
    }
    void reportError(const ui::ErrorReport &report) override { errors << report; }

    QString choose(const ui::FileRequest &request) override
    {
        fileRequests << request;
        return chosenFiles.isEmpty() ? QString() : chosenFiles.takeFirst();
    }
    bool openUrl(const QUrl &url) override
    {
        openedUrls << url;
        return true;
    }
    bool startDetached(const QString &program, const QStringList &arguments,
                       const QString &) override
    {
        startedPrograms << QStringList{program} + arguments;
        return programsStart;
    }
    void endProgram(int code) override { endedWith << code; }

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
        fileRequests.clear();
        openedUrls.clear();
        startedPrograms.clear();
        endedWith.clear();
    }

    QList<ui::MessageRequest> messages;
    QList<ui::ErrorReport> errors;
    QList<ui::MsgAnswer> answers;  // answers to the next questions, in order

    QList<ui::FileRequest> fileRequests;
    QStringList chosenFiles;       // answers to the next file choices, in order
    QList<QUrl> openedUrls;
    QList<QStringList> startedPrograms;  // program followed by its arguments
    bool programsStart = true;
    QList<int> endedWith;
};

} // namespace ostrivo::test
