#pragma once
// The ship's log of one game day, as the diary viewer reads it: eleven quoted lines in the
// 8-bit Windows character set, each ended by CR LF, the console captions padded or cut.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace diary {

inline constexpr int kDateLength = 15;
inline constexpr int kMessageLength = 255;

// Windows-1252 bytes of the text; a character the set lacks becomes '?'.
QByteArray toWindows1252(const QString& text);

// The text in n bytes: cut to n or filled with blanks up to n.
QByteArray fixedField(const QString& text, int n);

// "Dia: d-m-a" without leading zeros.
QString dayDate(int day, int month, int year);

struct Entry {
    QString date;           // dayDate(...)
    QString monthly, monthly2, advice, report, crew, status, info1, info2;
};

// The whole file.
QByteArray contents(const Entry& e);

// "7.dia" for day 7.
QString fileName(int day);

}  // namespace diary
