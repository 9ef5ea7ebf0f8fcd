// Encounters: the hyperspace field, the magnetic field and its artefacts, the lost capsule and
// its analysis, the medical kit and the survival kit; and the footer's "CAP" and "SAT" labels.
#include "data/SaveGame.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "navigation/Navigation.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"

using state::Reserve;

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// What a capsule holds, by a draw of 1 to 12 (reserves, with no upper limit) or 1 to 6 (euros).
struct Recurso {
    Reserve reserva;
    int quantia;
    const char16_t* mensagem;
    int imagem;
};
constexpr Recurso kRecursosCapsula[] = {
    {Reserve::Energia, 25, u"A Capsula continha: 25% de Energia ", 1252},
    {Reserve::Oxigenio, 6, u"A Capsula continha: 6% de Oxigénio ", 1229},
    {Reserve::Minerais, 10, u"A Capsula continha: 10% de Minerais ", 1230},
    {Reserve::Energia, 12, u"A Capsula continha: 12% de Energia ", 1252},
    {Reserve::Agua, 5, u"A Capsula continha: 5% de Agua ", 1227},
    {Reserve::Vitaminas, 4, u"A Capsula continha: 4% de Comida ", 1228},
    {Reserve::Oxigenio, 2, u"A Capsula continha: 2% de Oxigénio ", 1229},
    {Reserve::Vitaminas, 7, u"A Capsula continha: 7% de Comida ", 1228},
    {Reserve::Agua, 5, u"A Capsula continha: 5% de Agua ", 1227},
    {Reserve::Energia, 5, u"A Capsula continha: 5% de Energia ", 1252},
    {Reserve::Oxigenio, 15, u"A Capsula continha: 15% de Oxigénio ", 1229},
    {Reserve::Minerais, 25, u"A Capsula continha: 25% de Minerais ", 1230},
};
constexpr int kEurosCapsula[] = {1000, 1500, 400, 500, 250, 150};

// What a survival kit holds, by a draw of 1 to 10: reserves (no upper limit), a cargo row (no
// capacity check) or the decontamination artefact.
struct ConteudoKit {
    int agua, oxigenio, alimentos;
    const char* carga;  // NaveStocks key, or null
    int unidades;
    bool descontamina;
    const char16_t* mensagem;
    int imagem;
};
constexpr ConteudoKit kKitSobrevivencia[] = {
    {10, 15, 0, nullptr, 0, false, u"Este kit continha 10 unid. agua e 15 unid. oxigénio", 1229},
    {0, 0, 5, nullptr, 0, false, u"Este kit continha 5 unid. alimentos", 1228},
    {20, 0, 0, nullptr, 0, false, u"Este kit continha 20 unid. agua ", 1227},
    {0, 25, 0, nullptr, 0, false, u"Este kit continha 25 unid. oxigenio", 1229},
    {0, 0, 0, nullptr, 0, true, u"Este kit continha um artefacto [Descontaminação]", 1262},
    {0, 0, 0, "CDs Audio", 10, false, u"Este kit continha 10 CDs Audio", 1231},
    {0, 0, 0, "Eq. Audio", 5, false, u"Este kit continha 5 unidades de Eq. Audio", 1248},
    {0, 0, 0, "Livros", 25, false, u"Este kit continha 25 Livros", 1234},
    {0, 0, 0, "Medicamentos", 2, false, u"Este kit continha 2 Caixas de Medicamentos", 1232},
    {0, 0, 0, "Revistas", 22, false, u"Este kit continha 22 Revistas", 1233},
};

// Whom the medical kit restores, by a draw of 1 to 7: the first aboard of that profession.
constexpr const char* kProfissoesKitMedico[] = {"Eng. Sistemas", "Medicina", "Cientista", "Co-Piloto",
                                                 "Piloto",        "Eng. Naval", "Comandante"};

void addToReserve(state::GameVariables& v, Reserve r, double amount) { v.setReserve(r, v.reserve(r) + amount); }

}  // namespace

void Navigation::toReentrySpot(ui::Image* object) {
    moveToSpot(object, {Spot::Right, Spot::Bottom, Spot::Top, Spot::Left});
}

// ---- The footer's labels ------------------------------------------------------------------------

// "SAT" after "ORX" and "CAP" after the crew life's "SIS" under the steering bay, in the gaps the
// footer's other labels leave, disabled until the satellite is found or a capsule picked up; and
// the four asteroids, each with its own sight, as the lasers' targets.
void Navigation::buildFinds() {
    RotasNavegacao& f = form();
    const struct {
        ui::Label*& l;
        const char* nome;
        const char* caption;
        double left, width;
        uint32_t cor;
    } etiquetas[] = {
        {LabelSatelite, "LabelSatelite", "SAT", 1800, 330, 0x80FFFF},
        {LabelCapsula, "LabelCapsula", "CAP", 2565, 360, 0xFFC0C0},
    };
    for (const auto& e : etiquetas) {
        make(e.l, QString::fromLatin1(e.nome))->Move(cm(e.left), cm(8400), cm(e.width), cm(240));
        e.l->setCaption(QString::fromLatin1(e.caption));
        e.l->setForeColor(ui::bgr(e.cor));
        e.l->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
        e.l->setEnabled(false);
    }
    LabelSatelite->Click = [this] { LabelSatelite_Click(); };
    LabelCapsula->Click = [this] { LabelCapsula_Click(); };
    f.helpOnHover(LabelSatelite, QStringLiteral("Satelite encontrado"));

    const std::pair<ui::Image*, int> alvos[] = {{Asteroide1, 1}, {Asteroide2, 2}, {Asteroide3, 3}, {Asteroide4, 4}};
    for (auto [asteroide, alvo] : alvos) {
        asteroide->Click = [this, alvo] { asteroidClick(alvo); };
        const QPixmap mira =
            media::namedPicture(QStringLiteral("RotasNavegacao/%1.MouseIcon").arg(asteroide->Name));
        if (!mira.isNull()) asteroide->setCursor(QCursor(mira, mira.width() / 2, mira.height() / 2));
    }
}

// ---- The hyperspace field --------------------------------------------------------------------------

// It hurts ship and crew on every step in its cell, and opens the hyperspace search.
void Navigation::DescobreHP() {
    if (!metShip(ImageHPon)) return;
    RotasNavegacao& f = form();
    f.MostraValoresNave();
    f.crewLife().ActivaPreRuptura();
    media::playSound(ctx(), 3);
    showEffect(1241);
    f.changeFooterStrip(1440, 450);
    f.InfoBordo2->setCaption(QStringLiteral("Existência de Energia/Hiperespaço"));
    if (SSCommandPesquisaSondas) SSCommandPesquisaSondas->setVisible(true);
    f.crewLife().RetiraSaudeMet();
    f.crewLife().AvariaNave();
    ImageHPon->setVisible(true);
}

// ---- The magnetic field ------------------------------------------------------------------------------

// While the artefact search is on, each meeting draws one of the ten artefacts and sends the
// field away. An artefact is reported only once it is counted: a row the table lacks is
// damaged data, and the player is told so rather than of a find that never reaches the
// artefacts window.
void Navigation::DescobreCampMag() {
    if (!metShip(ImgCampMag)) return;
    RotasNavegacao& f = form();
    auto& v = vars();
    showEffect(1263);
    if (f.PesquisaArtefactos != 1) return;
    v.ArtefactoEncontrado = QStringLiteral("Artefacto%1").arg(ctx().draw(10, 1));
    data::View& artefactos = f.DataArtfacto;
    artefactos.Index("IndArt");
    artefactos.Seek("=", v.ArtefactoEncontrado);
    bool contado = false;
    if (!artefactos.NoMatch() && artefactos.Edit()) {
        contado = artefactos.set("NumArt", artefactos.getInt("NumArt") + 1) && artefactos.Update();
        if (!contado) artefactos.CancelUpdate();
    }
    if (contado) {
        showEffect(1262);
        f.LabelArtefacto->setForeColor(ui::bgr(0xC0C0FF));
        f.InfoBordo2->setCaption(QStringLiteral("Vessa: Artefacto detectado."));
        media::playSound(ctx(), 1033);
    }
    toReentrySpot(ImgCampMag);
    if (!contado) ctx().MsgBox(data::kCorruptedFileMessage, ui::vbExclamation, data::kTitleReinstallORX);
}

// ---- The capsule --------------------------------------------------------------------------------

// Picked up on every step in its cell; the capsule itself stays where it is.
void Navigation::DescobreCapsula() {
    if (!metShip(ImgCapsula)) return;
    RotasNavegacao& f = form();
    media::playSound(ctx(), 42);
    f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Recolha a Capsula Encontrada"));
    f.InfoBordo2->setCaption(QStringLiteral("[Capsula Encontrada]"));
    f.changeFooterStrip(1435, 200);
    ImgCapsula->setVisible(true);
    LabelCapsula->setEnabled(true);
}

// Only an active laboratory opens it; without one the capsule is lost until it is met again.
void Navigation::LabelCapsula_Click() {
    RotasNavegacao& f = form();
    auto& v = vars();
    media::playSound(ctx(), 42);
    f.DataNaveStatus.Index("IndPesquisa");
    f.DataNaveStatus.Seek("=", QStringLiteral("Laboratorio"));
    LabelCapsula->setEnabled(false);
    if (f.DataNaveStatus.getText("Activo") != QStringLiteral("S")) {
        f.MsgStatus->setCaption(
            QStringLiteral("Não existe Laboratório activo para analisar o conteúdo da Cápsula encontrada"));
        return;
    }
    media::playSound(ctx(), 39);
    f.MsgStatus->setCaption(QStringLiteral("Cápsula Recolhida em analise"));
    Nave->setPicture(media::picture(855));
    if (ctx().draw(2, 1) == 1) {
        const int d = ctx().draw(12, 1);
        if (d < 1 || d > 12) return;
        const Recurso& r = kRecursosCapsula[d - 1];
        addToReserve(v, r.reserva, r.quantia);
        f.MsgStatus->setCaption(QString::fromUtf16(r.mensagem));
        showEffect(r.imagem);
        return;
    }
    showEffect(1264);
    const int d = ctx().draw(6, 1);
    if (d < 1 || d > 6) return;
    const int euros = kEurosCapsula[d - 1];
    const qint64 verba = f.moveMoney(euros);
    f.MsgStatus->setCaption(QStringLiteral("A Capsula continha € %1 - Crédito: ").arg(euros) + QStringLiteral("€ ") +
                            QString::number(verba));
}

// ---- The medical kit ------------------------------------------------------------------------------

// Clears any virus aboard and restores the first member of a drawn profession, if there is
// one with health left to save.
void Navigation::DescobreMedikit() {
    if (!metShip(ImgMedKit)) return;
    RotasNavegacao& f = form();
    auto& v = vars();
    ImgMedKit->setVisible(true);
    media::playSound(ctx(), 24);
    f.InfoBordo2->setCaption(QStringLiteral("Descoberto Kit Médico"));
    showEffect(1244);
    f.changeFooterStrip(1439, 350);
    v.VirusABordo = 0;
    const int d = ctx().draw(7, 1);
    const QString profissao =
        d >= 1 && d <= 7 ? QString::fromLatin1(kProfissoesKitMedico[d - 1]) : QString();
    data::View& tripulantes = f.SaudeTripulantes;
    tripulantes.Index("IndProf");
    tripulantes.Seek("=", profissao);
    bool restabelecido = false;
    if (!tripulantes.NoMatch() && tripulantes.getInt("Saude") >= 3 && tripulantes.Edit()) {
        restabelecido = tripulantes.set("Saude", 100) && tripulantes.set("Stress", 0) &&
                        tripulantes.set("Fadiga", 0) && tripulantes.set("StatusB", "Activo[+]") &&
                        tripulantes.Update();
        if (!restabelecido) tripulantes.CancelUpdate();
    }
    f.MsgRelatorio->setCaption(
        restabelecido ? QStringLiteral("Nave Descontaminada de qualquer tipo de virus e ") + profissao +
                            QStringLiteral(" totalmente restabelecido atravez do Kit Médico encontrado.")
                      : QStringLiteral("Nave Descontaminada de qualquer tipo de virus atravez do Kit Médico."));
    ImgMedKit->setVisible(false);
    toReentrySpot(ImgMedKit);
}

// ---- The survival kit --------------------------------------------------------------------------------

void Navigation::DescobreEqSobrevive() {
    if (!metShip(ImgEqSobrevive)) return;
    RotasNavegacao& f = form();
    auto& v = vars();
    ImgEqSobrevive->setVisible(true);
    media::playSound(ctx(), 12);
    f.InfoBordo2->setCaption(QStringLiteral("Descoberto E.Q. Sobrevivência"));
    f.changeFooterStrip(1434, 600);
    const int d = ctx().draw(10, 1);
    if (d >= 1 && d <= 10) {
        const ConteudoKit& k = kKitSobrevivencia[d - 1];
        showEffect(k.imagem);
        addToReserve(v, Reserve::Agua, k.agua);
        addToReserve(v, Reserve::Oxigenio, k.oxigenio);
        addToReserve(v, Reserve::Vitaminas, k.alimentos);
        if (k.descontamina)
            if (ui::Label* des = f.crewLife().LabelDescontamina) des->setEnabled(true);
        if (k.carga) {
            data::View& stocks = f.DataStocks;
            stocks.Index("IndStock");
            stocks.Seek("=", QString::fromLatin1(k.carga));
            if (!stocks.NoMatch() && stocks.Edit()) {
                if (!stocks.set("Stock", stocks.getInt("Stock") + k.unidades) || !stocks.Update())
                    stocks.CancelUpdate();
            }
        }
        f.MsgRelatorio->setCaption(QString::fromUtf16(k.mensagem));
    }
    ImgEqSobrevive->setVisible(false);
    toReentrySpot(ImgEqSobrevive);
}
