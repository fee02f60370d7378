#pragma once
// One report run up to the preview: the program files, the connection values,
// the request (read and cleared before any database work), the database check
// and the document. Every failure is written to ReportLog.txt as one line;
// showing it is the caller's part.
#include "report/model/ReportDocument.h"

#include <QString>

namespace ostrivo::report {

struct PreparedReport {
    enum class Outcome {
        Silent,  // no ayarlar.ini or no rp1.rtm: the program ends without a log line
        Failed,  // `failure` was written to the log
        Ready,
    };
    Outcome outcome = Outcome::Silent;
    QString failure;
    // A request was found: a person asked for this document, so a failure
    // from here on is theirs to see.
    bool requested = false;
    ReportDocument document;

    bool ready() const { return outcome == Outcome::Ready; }
};

// The log texts of the run's own refusals.
QString notConfiguredMessage();     // "SQL Ayarlamları yapılmamış..."
QString negativeIdMessage();        // "ID sıfırdan küçük"
QString databaseMissingMessage();   // "Belirtilen Veri Tabanı Sistemde Bulunamadı."

// Runs in the program folder (programFolder()).
PreparedReport prepareReport();

} // namespace ostrivo::report
