// The satellite found: the commander's score enters the three-place records table, which
// outlives every game, and the repair of the satellite opens.
#include "flight/RotasNavegacao.h"
#include "media/Routines.h"
#include "data/Database.h"

namespace {

struct Lugar {
    const char16_t* chave;
    const char16_t* mensagem;
};
constexpr Lugar kLugares[] = {
    {u"1ª Posição", u"PARABENS - NOVO RECORDE NA 1ª POSIÇÃO"},
    {u"2ª Posição", u"PARABENS -NOVO RECORDE NA 2ª POSIÇÃO"},
    {u"3ª Posição", u"PARABENS -NOVO RECORDE NA 3ª POSIÇÃO"},
};
constexpr int kNumLugares = int(std::size(kLugares));

// What a record holds besides its place.
constexpr const char* kCamposRecorde[] = {"Nome", "Idade", "Conhecimentos", "Experiencia", "Verba", "TotPontos"};

}  // namespace

// Writes one place; the values go in the order of the record's fields.
bool RotasNavegacao::writeRecord(int place, const QVariantList& values) {
    DataRecord.Index("IndLugar");
    if (!DataRecord.Seek("=", QString::fromUtf16(kLugares[place].chave)) || DataRecord.NoMatch()) return false;
    bool ok = DataRecord.Edit();
    for (size_t i = 0; ok && i < std::size(kCamposRecorde); ++i) ok = DataRecord.set(kCamposRecorde[i], values[qsizetype(i)]);
    ok = ok && DataRecord.Update();
    if (!ok) DataRecord.CancelUpdate();
    return ok;
}

void RotasNavegacao::ActivaRecordes() {
    DataCmd.Refresh();
    const qint64 pontos = DataCmd.getInt("Conhecimentos") + DataCmd.getInt("Experiencia");
    const QVariantList comandante{DataCmd.Fields("Nome"),          DataCmd.Fields("Idade"),
                                  DataCmd.Fields("Conhecimentos"), DataCmd.Fields("Experiencia"),
                                  DataCmd.Fields("Verba"),         QVariant(qlonglong(pontos))};

    // The first place whose score is beaten, strictly; an empty score is never beaten.
    DataRecord.Index("IndLugar");
    int batido = -1;
    std::vector<QVariantList> recordes;
    for (int i = 0; i < kNumLugares; ++i) {
        DataRecord.Seek("=", QString::fromUtf16(kLugares[i].chave));
        QVariantList r;
        for (const char* campo : kCamposRecorde) r << (DataRecord.NoMatch() ? QVariant() : DataRecord.Fields(campo));
        recordes.push_back(r);
        if (batido < 0 && !DataRecord.NoMatch() && !DataRecord.isNull("TotPontos") &&
            double(pontos) > DataRecord.getNumber("TotPontos"))
            batido = i;
    }

    QString mensagem = QStringLiteral("NÃO EXISTEM NOVOS RECORDES");
    if (batido >= 0) {
        // The new record takes its place and the ones below move down a place; the last drops off.
        bool ok = false;
        {
            data::Transaction tx(*ctx().db);
            ok = tx.ok();
            for (int i = kNumLugares - 1; ok && i > batido; --i) ok = writeRecord(i, recordes[size_t(i - 1)]);
            ok = ok && writeRecord(batido, comandante) && tx.commit();
        }
        if (ok) {
            mensagem = QString::fromUtf16(kLugares[batido].mensagem);
        } else {
            DataRecord.Refresh();
            ctx().MsgBox(QStringLiteral("Não foi possível gravar o novo recorde."), ui::vbExclamation,
                         QStringLiteral("Recordes"));
        }
    }
    media::playSound(ctx(), 17);  // SomComunicacao
    MsgStatus->setCaption(mensagem);
    if (ui::Form* tabela = ctx().forms().find(screens::TabRecordes)) tabela->Show();
}

void RotasNavegacao::FimMissaoSat() {
    if (ui::Label* sat = navigation().LabelSatelite) sat->setEnabled(true);
    MsgStatus->setCaption(QStringLiteral("Encontrou o Satelite - MISSÃO BEM SUCEDIDA ! "));
    InfoBordo->setCaption(QStringLiteral("agora o Satelite tera de ser reparado para se restabelecer o seu contacto perdido."));
    InfoBordo2->setCaption(QStringLiteral("Cmd.:Terbo - continue o seu Bom trabalho."));
}
