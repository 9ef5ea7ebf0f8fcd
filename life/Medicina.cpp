// The medical module's day: the first living patient in treatment gains health and sheds
// fatigue until discharged, and the medical officer's check-up names the debilitated and shows
// the check-up card of the one it names.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include "ui/Colors.h"

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// Health gained for the draw 1 to 10.
constexpr int kGanhoSaude[] = {2, 20, 17, 3, 10, 18, 6, 15, 4, 1};

}  // namespace

// Makes the photo and the two labels and leaves them hidden until RelatorioMedico fills them in.
// It has to run before showCheckUpCard or RelatorioMedico, which use these pointers without a null
// check.
void CrewLife::buildCheckUpCard() {
    make(FotoTripulante, "FotoTripulante")->Move(cm(600), cm(3420), cm(855), cm(855));
    FotoTripulante->setStretch(true);
    FotoTripulante->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/FotoTripulante")));
    make(LabelChekUpNom, "LabelChekUpNom")->Move(cm(345), cm(4290), cm(1365), cm(225));
    LabelChekUpNom->setCaption(QStringLiteral("Nome"));
    make(LabelChekUp, "LabelChekUp")->Move(cm(345), cm(4500), cm(1365), cm(225));
    LabelChekUp->setCaption(QStringLiteral("em: Chek Up"));
    for (ui::Label* l : {LabelChekUpNom, LabelChekUp}) {
        l->setAlignment(ui::vbCenter);
        l->setFontSpec(QStringLiteral("Arial Narrow"), 8.25);
        l->setForeColor(ui::bgr(0xFFFF00));
        l->setBackStyle(ui::vbTransparent);
    }
    showCheckUpCard(false);
    // Moving the mouse over the photo dismisses the whole card, labels included.
    FotoTripulante->MouseMove = [this](int, int, double, double) { showCheckUpCard(false); };
}

void CrewLife::showCheckUpCard(bool on) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{FotoTripulante, LabelChekUpNom, LabelChekUp})
        c->setVisible(on);
}

void CrewLife::TratamentoMedico() {
    // a body left at the post is no patient: the next living one is treated
    if (!seekLivingAt(QStringLiteral("Tratamento [Mod. Medicina]"))) return;
    auto& v = ctx().vars;
    const int r = ctx().draw(10, 1);
    v.SorteioTratamento = int16_t(r);
    // The draw counts from 1 and the table from 0, so a draw of 3 gives 17. Outside 1 to 10 the
    // gain is 0, though the fatigue still falls.
    const int ganho = r >= 1 && r <= 10 ? kGanhoSaude[r - 1] : 0;
    data::View& t = form().SaudeTripulantes;
    const qint64 saude = t.getInt("Saude") + ganho;
    const qint64 fadiga = t.getInt("Fadiga") - 2;
    allOrNothing([&] {
        t.Edit();
        t.set("Saude", saude);
        t.set("Fadiga", fadiga);
        t.Update();
        // Health is judged first, on the new value: 85 with a gain of 17 makes 102, so the patient
        // is discharged and his health set back to 100. His new area no longer matches the
        // treatment post, which leaves it to the next patient.
        if (saude >= 98) {
            t.Edit();
            t.set("Area", "Médica - [Tripulante Curado]");
            t.set("Saude", 100);
            t.set("Fadiga", 0);
            t.Update();
        } else if (fadiga < 0) {
            // Fatigue below 0 also ends the treatment, however low the health: 1 falls to -1 and
            // is stored as 0, while 2 falls to exactly 0 and the patient stays.
            t.Edit();
            t.set("Area", "Médica - [Nivel de Fadiga Restabelecido]");
            t.set("Fadiga", 0);
            t.Update();
        }
    });
}

void CrewLife::RelatorioMedico() {
    RotasNavegacao& f = form();
    data::View& t = f.SaudeTripulantes;
    t.Index("IndArea");
    // The report depends on a crew row with this exact area; without one only the notice is shown
    // and the card is left as it was.
    t.Seek("=", QStringLiteral("Serviço Medico"));
    if (t.NoMatch()) {
        f.MsgRelatorio->setCaption(QStringLiteral(
            "O Relatorio Médico não pode ser apresentado, Aguarde que o Medico de Bordo se disponibilize."));
        return;
    }
    // Blanks the previous report, which would otherwise stay on screen when nobody is debilitated.
    f.MsgRelatorio->setCaption(QStringLiteral(" "));
    const int n = t.RecordCount();
    t.MoveFirst();
    bool debilitado = false;
    QString nome, estado;
    QByteArray foto;
    for (int i = 0; i < n && t.hasRow() && !t.Eof(); ++i) {
        const qint64 saude = t.getInt("Saude");
        // Health from 1 to 34 counts as debilitated; 35 does not, nor does 0 or below. Each match
        // overwrites the one before.
        if (saude > 0 && saude < 35) {
            debilitado = true;
            nome = t.getText("Nome");
            estado = t.getText("StatusB");
            foto = t.getPicture("Foto");
            f.MsgRelatorio->setCaption(QStringLiteral("As analises efectuadas constataram que o Tripulante: ") + nome +
                                       QStringLiteral(" se encontra bastante debilitado."));
        }
        t.MoveNext();
    }
    t.MoveFirst();
    if (!debilitado) return;
    // the card shows the member the report names, the last debilitated one
    FotoTripulante->setBoundValue(foto);
    LabelChekUpNom->setCaption(nome);
    LabelChekUp->setCaption(estado);
    showCheckUpCard(true);
}
