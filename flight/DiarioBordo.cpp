#include "flight/DiarioBordo.h"
#include "flight/RotasNavegacao.h"
#include "media/GameFiles.h"
#include <QSaveFile>

namespace diario {

namespace {

void linhaEntreAspas(QByteArray& out, const QByteArray& texto) {
    out += '"';
    out += texto;
    out += "\"\r\n";
}

}  // namespace

QByteArray paraWindows1252(const QString& texto) { return media::toWindows1252(texto); }

QByteArray campoFixo(const QString& texto, int n) {
    QByteArray b = paraWindows1252(texto).left(n);
    if (b.size() < n) b.append(n - b.size(), ' ');
    return b;
}

QString dataDoDia(int dia, int mes, int ano) {
    return QStringLiteral("Dia: %1-%2-%3").arg(dia).arg(mes).arg(ano);
}

QByteArray conteudo(const Registo& r) {
    QByteArray out;
    linhaEntreAspas(out, paraWindows1252(QStringLiteral("[Diário de Bordo] - do ORX Via Tarsa")));
    out += "\r\n";
    linhaEntreAspas(out, campoFixo(r.data, kComprimentoData));
    for (const QString* s : {&r.msgMensais, &r.conselho, &r.relatorio, &r.tripulantes, &r.status, &r.info1,
                             &r.info2, &r.msg2Mensais})
        linhaEntreAspas(out, campoFixo(*s, kComprimentoMensagem));
    return out;
}

QString nomeFicheiro(int dia) { return QString::number(dia) + QStringLiteral(".dia"); }

}  // namespace diario

void RotasNavegacao::GeraDiario() {
    auto& v = ctx().vars;
    NomeFicheiroDiario = diario::nomeFicheiro(int(v.DiaJogo));
    CommonDialog1.FileName = NomeFicheiroDiario;

    v.RegDiarioData = diario::dataDoDia(int(v.DiaJogo), int(v.MesJogo), int(v.AnoJogo));
    v.RegDiarioMsgMensais = MsgMensais->Caption();
    v.RegDiarioMsg2Mensais = Msg2Mensais->Caption();
    v.RegDiarioConselho = LabelConselhoRuptura->Caption();
    v.RegDiarioRelatorio = MsgRelatorio->Caption();
    v.RegDiarioTripulantes = MsgTripulantes->Caption();
    v.RegDiarioStatus = MsgStatus->Caption();
    v.RegDiarioInfo1 = InfoBordo->Caption();
    v.RegDiarioInfo2 = InfoBordo2->Caption();

    const diario::Registo r{v.RegDiarioData, v.RegDiarioMsgMensais, v.RegDiarioMsg2Mensais,
                            v.RegDiarioConselho, v.RegDiarioRelatorio, v.RegDiarioTripulantes,
                            v.RegDiarioStatus, v.RegDiarioInfo1, v.RegDiarioInfo2};
    // Written whole or not at all; the day's earlier file stays if this one cannot be.
    QSaveFile f(ctx().pathInGameFolder(CommonDialog1.FileName));
    if (!f.open(QIODevice::WriteOnly) || f.write(diario::conteudo(r)) < 0 || !f.commit())
        MsgRelatorio->setCaption(QStringLiteral("Vessa: Diário de Bordo não gravado (") +
                                 CommonDialog1.FileName + QStringLiteral(")."));
}
