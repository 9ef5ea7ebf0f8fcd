/*
 * Builds the day's log as bytes and saves it in the game folder. GeraDiario copies the console
 * captions into the shared game variables, packs them into an Entry, and has contents lay them out
 * as fixed-width fields. The helpers in diary touch no game state; only GeraDiario does.
 */
#include "flight/DiarioBordo.h"
#include "flight/RotasNavegacao.h"
#include "media/GameFiles.h"
#include <QSaveFile>

namespace diary {

namespace {

void quotedLine(QByteArray& out, const QByteArray& text) {
    out += '"';
    out += text;
    out += "\"\r\n";
}

}  // namespace

QByteArray toWindows1252(const QString& text) { return media::toWindows1252(text); }

// Converts before measuring, so n counts bytes in the file: "Dia: 7-3-2050" is 13 bytes and gets
// two blanks at width 15.
QByteArray fixedField(const QString& text, int n) {
    QByteArray b = toWindows1252(text).left(n);
    if (b.size() < n) b.append(n - b.size(), ' ');
    return b;
}

QString dayDate(int day, int month, int year) {
    return QStringLiteral("Dia: %1-%2-%3").arg(day).arg(month).arg(year);
}

QByteArray contents(const Entry& r) {
    QByteArray out;
    quotedLine(out, toWindows1252(QStringLiteral("[Diário de Bordo] - do ORX Via Tarsa")));
    out += "\r\n";
    quotedLine(out, fixedField(r.date, kDateLength));
    // File order differs from Entry's order: monthly2 comes last here but third in the struct.
    for (const QString* s : {&r.monthly, &r.advice, &r.report, &r.crew, &r.status, &r.info1,
                             &r.info2, &r.monthly2})
        quotedLine(out, fixedField(*s, kMessageLength));
    return out;
}

QString fileName(int day) { return QString::number(day) + QStringLiteral(".dia"); }

}  // namespace diary

// On day 30 the clock calls this before monthStep, so the log is 30.dia with the old month.
void RotasNavegacao::GeraDiario() {
    auto& v = ctx().vars;
    NomeFicheiroDiario = diary::fileName(int(v.DiaJogo));
    CommonDialog1.FileName = NomeFicheiroDiario;

    v.RegDiarioData = diary::dayDate(int(v.DiaJogo), int(v.MesJogo), int(v.AnoJogo));
    v.RegDiarioMsgMensais = MsgMensais->Caption();
    v.RegDiarioMsg2Mensais = Msg2Mensais->Caption();
    v.RegDiarioConselho = LabelConselhoRuptura->Caption();
    v.RegDiarioRelatorio = MsgRelatorio->Caption();
    v.RegDiarioTripulantes = MsgTripulantes->Caption();
    v.RegDiarioStatus = MsgStatus->Caption();
    v.RegDiarioInfo1 = InfoBordo->Caption();
    v.RegDiarioInfo2 = InfoBordo2->Caption();

    const diary::Entry r{v.RegDiarioData, v.RegDiarioMsgMensais, v.RegDiarioMsg2Mensais,
                            v.RegDiarioConselho, v.RegDiarioRelatorio, v.RegDiarioTripulantes,
                            v.RegDiarioStatus, v.RegDiarioInfo1, v.RegDiarioInfo2};
    // Written whole or not at all; the day's earlier file stays if this one cannot be.
    QSaveFile f(ctx().pathInGameFolder(CommonDialog1.FileName));
    // The tests run left to right, so commit replaces the old file only after open and write
    // succeed.
    if (!f.open(QIODevice::WriteOnly) || f.write(diary::contents(r)) < 0 || !f.commit())
        MsgRelatorio->setCaption(QStringLiteral("Vessa: Diário de Bordo não gravado (") +
                                 CommonDialog1.FileName + QStringLiteral(")."));
}
