#pragma once
// The ship's log of one game day, as the diary viewer reads it: eleven quoted lines in the
// 8-bit Windows character set, each ended by CR LF, the console captions padded or cut.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace diario {

inline constexpr int kComprimentoData = 15;
inline constexpr int kComprimentoMensagem = 255;

// Windows-1252 bytes of the text; a character the set lacks becomes '?'.
QByteArray paraWindows1252(const QString& texto);

// The text in n bytes: cut to n or filled with blanks up to n.
QByteArray campoFixo(const QString& texto, int n);

// "Dia: d-m-a" without leading zeros.
QString dataDoDia(int dia, int mes, int ano);

struct Registo {
    QString data;           // dataDoDia(...)
    QString msgMensais, msg2Mensais, conselho, relatorio, tripulantes, status, info1, info2;
};

// The whole file.
QByteArray conteudo(const Registo& r);

// "7.dia" for day 7.
QString nomeFicheiro(int dia);

}  // namespace diario
