#include "flight/DiarioBordo.h"
#include "flight/RotasNavegacao.h"
#include <QSaveFile>

namespace diario {

namespace {

// The characters Windows-1252 puts at 0x80..0x9F; 0 where the set has none.
constexpr char16_t kAltos[32] = {
    0x20AC, 0, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0, 0x017D, 0,
    0, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0, 0x017E, 0x0178,
};

char byteDe(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return char(c);
    for (int i = 0; i < 32; ++i)
        if (kAltos[i] && kAltos[i] == c) return char(0x80 + i);
    return '?';
}

void linhaEntreAspas(QByteArray& out, const QByteArray& texto) {
    out += '"';
    out += texto;
    out += "\"\r\n";
}

}  // namespace

QByteArray paraWindows1252(const QString& texto) {
    QByteArray out;
    out.reserve(texto.size());
    for (char32_t c : texto.toUcs4()) out += byteDe(c);
    return out;
}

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
