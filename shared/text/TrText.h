#pragma once
// Turkish text helpers.
#include <QString>

namespace ostrivo {

// Upper case by Turkish rules, one character at a time, so the result has the
// same length: i -> İ, ı -> I, ç ğ ö ş ü -> Ç Ğ Ö Ş Ü, a-z -> A-Z. Anything
// else (digits, punctuation, other accented letters such as â î û) is kept.
QString TrUpperCase(const QString &text);

// A typed text in the form master data is stored and compared in: trimmed,
// then upper-cased by TrUpperCase.
QString TrStoredText(const QString &typed);

} // namespace ostrivo
