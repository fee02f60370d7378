#pragma once
// Scrambling of the credentials kept in the settings file.
//
// This is obfuscation, not encryption: it only keeps values from being read at
// a glance in the settings file. Anyone with the program (or this source) can
// undo it. What protects the file is its owner-only permission.
//
// Each byte is XORed with the high byte of a running 16-bit key; after each
// byte the key advances by the scrambled byte plus a fixed addend. Every byte
// of the value is scrambled, however long it is.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace ostrivo::crypt {

// Shared by all three programs: changing them makes stored values unreadable.
constexpr quint16 kScrambleKey = 0x5AC3;
constexpr quint8 kScrambleAddend = 0x47;

QByteArray scrambleBytes(const QByteArray &clear, quint16 key);
QByteArray unscrambleBytes(const QByteArray &scrambled, quint16 key);

} // namespace ostrivo::crypt

namespace ostrivo {

// The stored form of a value: its Windows-1254 bytes scrambled, then escaped so
// that it survives a line of the settings file. Letters, digits and
// -_.+*/!$&()<>?@^{|}~,: are kept; every other byte is written as \xHH (two
// upper-case hex digits), so the result is printable ASCII without blanks,
// quotes, '=', ';', '#', '[', ']' or '%'.
QString EnCrypt(const QString &clear, quint16 key = crypt::kScrambleKey);

// Reverses EnCrypt. A backslash not followed by x and two hex digits is taken
// literally.
QString DeCrypt(const QString &stored, quint16 key = crypt::kScrambleKey);

} // namespace ostrivo
