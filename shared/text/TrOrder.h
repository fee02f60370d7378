#pragma once
// The order of the Turkish alphabet, for lists people read:
// A B C Ç D E F G Ğ H I İ J K L M N O Ö P (Q) R S Ş T U Ü V (W X) Y Z.
//
// Texts compare letter by letter by their place in the alphabet, upper and
// lower case alike by the Turkish rule (i with İ, ı with I), â î û and the
// like with their plain letter; spaces and punctuation come before digits and
// digits before letters, and any other character after Z by its code. Texts
// that are alike by these rules fall back to character-code order, so only
// identical texts compare equal (an index or a keyset bound needs a total
// order).
#include <QByteArrayView>
#include <QString>

namespace ostrivo {

// Negative, zero or positive as `a` sorts before, with or after `b`; both UTF-8.
int compareTurkishUtf8(QByteArrayView a, QByteArrayView b);
int compareTurkish(const QString &a, const QString &b);

} // namespace ostrivo
