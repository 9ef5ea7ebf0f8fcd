// The rescue: the SOS beacon names a planet, the call is answered in its zone, the ship in
// distress roams until the ship meets it, the rescue panel draws who is aboard and takes the
// survivor into quarantine, and Zona X is armed for the delivery, which the frame's part of
// the panel (flight/EntregaResgatados.cpp) carries out.
#include "navigation/Navigation.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <QBuffer>
#include <array>

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// The beacon's planets, in the order of its draw.
const std::array<const char*, 9> kZonasSOS{"MERCURIO", "VENUS", "TERRA",   "TARSA", "JUPITER",
                                           "SATURNO",  "URANO", "NEPTUNO", "PLUTÃO"};

// The survivors, in the order of the draw; foto is the photo bitmap of the panel.
struct Sobrevivente {
    const char* nome;
    const char* profissao;
    int saude, stress, fadiga;
    int16_t foto;
    int32_t valor;
};
const std::array<Sobrevivente, 18> kSobreviventes{{
    {"Duarte Lemos", "Piloto", 25, 89, 15, 300, 20000},
    {"Olinda Ribas", "AstroFisica", 30, 16, 6, 301, 195000},
    {"Heitor Caldas", "Cientista", 40, 60, 30, 302, 50000},
    {"Marisa Ferraz", "Comandante", 50, 12, 15, 303, 120000},
    {"Sofia Arrais", "Compositora", 10, 20, 50, 304, 0},
    {"Beatriz Moura", "Empresaria", 5, 10, 28, 305, 0},
    {"Rodrigo Sampaio", "Eng. Agronomo", 12, 32, 46, 306, 170000},
    {"Telma Rosado", "Eng. Naval", 15, 42, 25, 307, 40000},
    {"Bruno Maltez", "Eng. Quimico", 18, 36, 24, 308, 289000},
    {"Natan Queiroga", "Eng. Sistemas", 38, 92, 30, 309, 30000},
    {"Ursula Mendes", "Arqueologa", 16, 20, 8, 310, 35000},
    {"Vanda Pimentel", "Eng. Sis. Comunicação", 2, 26, 12, 311, 196000},
    {"Otavio Barcelos", "Geologo", 6, 45, 25, 312, 266000},
    {"Greta Nunes", "Jornalista", 4, 21, 14, 313, 0},
    {"Henrik Wolter", "Fisiopsicologista", 25, 16, 21, 318, 210000},
    {"Odette Fabre", "Fisioterapeuta", 3, 0, 0, 317, 185000},
    {"Iracema Quental", "Bacteriologista", 4, 0, 0, 316, 250000},
    {"Ramiro Ibarra", "Professor", 6, 0, 0, 314, 150000},
}};

constexpr int kLotacao = 16;  // rows of Contratados, the commander's included
constexpr int kFotoVessa = 315;

// Whether the keyed row is there. A lookup that cannot be made counts as found: the rescue
// then stops short of adding anyone rather than adding someone twice.
bool existe(data::View& v, const char* indice, const QString& chave) {
    v.Index(indice);
    return !v.Seek("=", chave) || !v.NoMatch();
}

QByteArray png(const QPixmap& px) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    px.save(&b, "PNG");
    return bytes;
}

}  // namespace

void Navigation::buildRescue() {
    RotasNavegacao& f = form();
    make(LabelSOS, QStringLiteral("LabelSOS"))->Move(cm(3000), cm(8160), cm(495), cm(240));
    LabelSOS->setCaption(QStringLiteral("SOS"));
    LabelSOS->setForeColor(ui::bgr(0x8080FF));
    LabelSOS->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    LabelSOS->setEnabled(false);
    LabelSOS->Click = [this] { LabelSOS_Click(); };
    f.helpOnHover(LabelSOS, QStringLiteral("Pedido de Ajuda"));
    // the rescue mode's buttons of the frame's rescue panel
    f.BotInfoResg->Click = [this] { BotInfoResg_Click(); };
    f.BotResgate->Click = [this] { BotResgate_Click(); };
}

// Every step in the beacon's cell draws its planet again: the last draw stands.
void Navigation::DescobreObjSOS() {
    if (!metShip(ObjSos)) return;
    RotasNavegacao& f = form();
    f.InfoBordo2->setCaption(QStringLiteral("[SOS]"));
    showEffect(1246);
    LabelSOS->setEnabled(true);
    const int k = ctx().draw(9, 1);
    if (k < 1 || k > 9) return;
    ZonaSOS = QString::fromUtf8(kZonasSOS[size_t(k - 1)]);
    const QString seta = QStringLiteral(" -> ") + ZonaSOS;
    f.MsgRelatorio->setCaption(QStringLiteral("[Nave em perigo - Zona de Salvamento ]") + seta);
    f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Detectado pedido de Ajuda ") + seta);
}

// The call is answered in the planet's zone, or anywhere after a hyperspace jump to it.
void Navigation::LabelSOS_Click() {
    RotasNavegacao& f = form();
    media::playSound(ctx(), 140);  // SomAbrePainel
    if (NomeZona == ZonaSOS || vars().DestinoHP == ZonaSOS) {
        media::playSound(ctx(), 43);
        TimerMovimentoNavSos->setEnabled(true);
        NavSOS->setVisible(true);
        LabelSOS->setEnabled(false);
        f.ResgateEncerrado = 0;
    } else {
        f.MsgTripulantes->setCaption(QStringLiteral("Vessa: O meu Cmd. não se encontra na Zona do pedido de ajuda"));
    }
}

// Vessa's card on the panel, before anyone is drawn or handed over.
void Navigation::showRescueCard(const QString& instruction) {
    RotasNavegacao& f = form();
    f.LabelNome->setCaption(QStringLiteral("Vessa"));
    f.LabelProf->setCaption(instruction);
    f.FotoResgatado->setPicture(media::picture(kFotoVessa));
    f.LabelVida->setCaption(QStringLiteral("Total"));
    f.LabelStress->setCaption(QStringLiteral("a bordo:"));
    f.LabelFadiga->setCaption(QString::number(f.SaudeTripulantes.RecordCount()));
    f.SaudeTripulantes.Refresh();
}

// While the call stands, every step in the ship in distress's cell opens the rescue panel.
void Navigation::DescobreNavSos() {
    RotasNavegacao& f = form();
    if (f.ResgateEncerrado != 0 || !metShip(NavSOS)) return;
    f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Contacto estabelecido com a Nave em dificuldades"));
    f.InfoBordo2->setCaption(QStringLiteral("[SOS - identificado]"));
    f.changeFooterStrip(1437, 450);
    media::playSound(ctx(), 37);
    DesactivaElementos();
    f.ModoPainelResgate = 1;
    f.PanelAvisoRuptura->setVisible(false);
    f.PainelResgate->setCaption(QStringLiteral(" Resgate de Tripulantes em perigo"));
    f.PainelResgate->setVisible(true);
    f.BotInfoResg->setVisible(true);
    for (ui::SSCommand* b : {f.BotInfoEntrega, f.BotResgate, f.BotAbandona, f.BotEntrega}) b->setVisible(false);
    showRescueCard(QStringLiteral("Proceda a operação de Resgate"));
}

// Who is aboard: one of the eighteen, unless the station or the ship has them already.
void Navigation::BotInfoResg_Click() {
    RotasNavegacao& f = form();
    media::playSound(ctx(), 33);  // SomAccao
    const int n = ctx().draw(18, 1);
    vars().SorteioSobrevivente = int16_t(n);
    if (n >= 1 && n <= 18) {
        const Sobrevivente& s = kSobreviventes[size_t(n - 1)];
        NomeSobrevivente = QString::fromUtf8(s.nome);
        ProfSobrevivente = QString::fromUtf8(s.profissao);
        SaudeSobrevivente = s.saude;
        StressSobrevivente = s.stress;
        FadigaSobrevivente = s.fadiga;
        FotoResSobrevivente = s.foto;
        ValorSobrevivente = s.valor;
    }
    if (existe(f.TripulanteMorto, "IndNomDisp", NomeSobrevivente)) {
        f.LabelProf->setCaption(QStringLiteral("Não existe ninguem a bordo"));
        f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Não foram encontrados tripulantes na Nave"));
        f.ModoPainelResgate = 0;
    } else if (existe(f.SaudeTripulantes, "IndContratado", NomeSobrevivente)) {
        f.LabelProf->setCaption(QStringLiteral("Não existe vida na Nave"));
        f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Não foram encontrados tripulantes a Bordo"));
        f.ModoPainelResgate = 0;
    } else {
        f.LabelNome->setCaption(NomeSobrevivente);
        f.LabelProf->setCaption(ProfSobrevivente);
        f.LabelVida->setCaption(QStringLiteral("Saude: ") + QString::number(SaudeSobrevivente));
        f.LabelStress->setCaption(QStringLiteral("Stress: ") + QString::number(StressSobrevivente));
        f.LabelFadiga->setCaption(QStringLiteral("Fadiga: ") + QString::number(FadigaSobrevivente));
        f.FotoResgatado->setPicture(media::picture(FotoResSobrevivente));
    }
    switch (f.ModoPainelResgate) {
    case 1:
        f.BotResgate->setVisible(true);
        f.BotAbandona->setVisible(true);
        f.BotEntrega->setVisible(false);
        break;
    case 2:
        f.BotEntrega->setVisible(true);
        f.BotResgate->setVisible(false);
        f.BotAbandona->setVisible(false);
        break;
    default: f.ModoPainelResgate = 0; break;
    }
    f.BotInfoResg->setVisible(false);
}

// The survivor into quarantine, room allowing; the rescue ends whatever the outcome.
void Navigation::BotResgate_Click() {
    RotasNavegacao& f = form();
    media::playSound(ctx(), 33);  // SomAccao
    if (existe(f.TripulanteMorto, "IndNomDisp", NomeSobrevivente)) {
        f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Não foram encontrados sobreviventes a Bordo"));
    } else if (existe(f.SaudeTripulantes, "IndContratado", NomeSobrevivente)) {
        f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Não existe ninguem a Bordo"));
    } else {
        data::View& gente = f.DataGenteSos;
        gente.Index("IndNomSos");
        if (gente.Seek("=", NomeSobrevivente) && !gente.NoMatch()) {
            FotoSobrevivente = gente.getPicture("Foto");
        } else {
            f.MsgStatus->setCaption(QStringLiteral("Info Interna: Não encontra o tripulante na Tab.:GenteSOS"));
            // the survivor's own face from the panel, never the previous survivor's
            FotoSobrevivente = png(media::picture(FotoResSobrevivente));
        }
        data::View& tripulantes = f.SaudeTripulantes;
        if (tripulantes.RecordCount() < kLotacao) {
            tripulantes.Refresh();
            const bool ok =
                tripulantes.AddNew() && tripulantes.set("Nome", NomeSobrevivente) &&
                tripulantes.set("Profissao", ProfSobrevivente) && tripulantes.set("Saude", SaudeSobrevivente) &&
                tripulantes.set("Stress", StressSobrevivente) && tripulantes.set("Fadiga", FadigaSobrevivente) &&
                tripulantes.set("StatusA", QStringLiteral("Em Missão")) &&
                tripulantes.set("StatusB", QStringLiteral("Resgatado")) &&
                tripulantes.set("Area", QStringLiteral("Quarentena no Bloco de Prevenção")) &&
                tripulantes.set("Foto", FotoSobrevivente) && tripulantes.set("Valor", int(ValorSobrevivente)) &&
                tripulantes.Update();
            if (ok) {
                TimerMovimentoZonaX->setEnabled(true);
                f.EntregaEncerrada = 0;
            } else {
                // nobody aboard to deliver: Zona X stays disarmed
                tripulantes.CancelUpdate();
            }
        } else {
            f.MsgStatus->setCaption(
                QStringLiteral("Info CPU3: Não têm lugar na sua Nave para recolher o novo elemento"));
        }
    }
    f.ResgateEncerrado = 1;
    ActivaElementos();
    f.PainelResgate->setVisible(false);
}

// While a survivor waits in quarantine, every step in Zona X's cell opens the delivery panel.
void Navigation::DescobreZonaXorx() {
    RotasNavegacao& f = form();
    if (f.EntregaEncerrada != 0 || !metShip(ZonaX)) return;
    showEffect(1261);
    f.MsgStatus->setCaption(QStringLiteral("Info CPU3: Contacto com a (Zona X [ORX]) para entrega de elementos"));
    f.InfoBordo2->setCaption(QStringLiteral("[Zona X - Activa]"));
    ZonaX->setVisible(true);
    media::playSound(ctx(), 37);
    DesactivaElementos();
    f.ModoPainelResgate = 2;
    f.PainelResgate->setCaption(QStringLiteral("Entrega dos Resgatados á ORX"));
    f.PanelAvisoRuptura->setVisible(false);
    f.PainelResgate->setVisible(true);
    f.BotInfoEntrega->setVisible(true);
    for (ui::SSCommand* b : {f.BotInfoResg, f.BotResgate, f.BotAbandona, f.BotEntrega}) b->setVisible(false);
    showRescueCard(QStringLiteral("Proceda a operação de Entrega"));
}
