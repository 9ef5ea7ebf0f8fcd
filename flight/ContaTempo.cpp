// The game clock: every tick of TimerContaTempo, and the day, month and year steps.
// This order is what the navigation, crew-life and economy routines rely on; keep it here
// and nowhere else.
#include "flight/RotasNavegacao.h"
#include "data/View.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

namespace {

// The reserves that run out, in the order the clock tests them.
struct Reserva {
    enum Qual { Energia, Oxigenio, Vitaminas, Agua } qual;
    double nivelAlerta;       // alert while the reserve is at or below this
    double nivelNormal;       // all clear once above this
    int diasDePrazo;          // deadline after the first alert; 0: none, lost when empty
    bool somAoPerder;
    const char16_t* alerta;
    const char16_t* perdido;
    const char16_t* normalizado;
};

constexpr Reserva kReservas[] = {
    {Reserva::Energia, 25, 55, 2, true,
     u"Paineis Solares(PS) - decréscimo perigoso de energia PRIORIDADE MÁXIMA: Recolher energia. PRAZO: 48 horas. "
     u"IMINÊNCIA: Anulação gradual do suporte de vida. ... ALERTA GERAL ...",
     u"Energia: 0 / Temperatura a Bordo: -60º / Suportes de Vida: SV1, SV2 e SV3 Inactivos .... Fim de contacto ...",
     u"Energia Recolhida. Sistemas Normalizados."},
    {Reserva::Oxigenio, 10, 10, 0, true,
     u"Suporte de Vida(SV1) sem oxigénio PRIORIDADE MÁXIMA: Adquirir oxigénio. PRAZO: Imediato. "
     u"IMINÊNCIA: Anulação imediata do suporte de vida. ... ALERTA GERAL ...",
     u"Oxigénio: 0 / Sinais de Vida: 0 / Suporte de Vida SV1: Inactivo .... Fim de contacto ...",
     u"Niveis de Oxigénio Normalizados. SV1 Reabastecido."},
    {Reserva::Vitaminas, 0, 0, 30, false,
     u"Suporte de Vida(SV3) sem provisões PRIORIDADE MÁXIMA: Adquirir alimentos. PRAZO: 30 dias. "
     u"IMINÊNCIA: Anulação gradual do suporte de vida. ... ALERTA GERAL ...",
     u"Mantimentos: 0 / Sinais de Vida: 0 / Suporte de Vida SV3: Inactivo .... Fim de contacto ...",
     u"Provisões reabastecidas. SV3 Normalizado."},
    {Reserva::Agua, 0, 0, 3, true,
     u"Suporte de Vida(SV2) sem água PRIORIDADE MÁXIMA: Adquirir água. PRAZO: 3 dias. "
     u"IMINÊNCIA: Anulação gradual do suporte de vida. ... ALERTA GERAL ...",
     u"Água: 0 / Sinais de Vida: 0 / Suporte de Vida SV2: Inactivo .... Fim de contacto ...",
     u"Niveis de Água Normalizados. SV2 Reabastecido."},
};

// The owners' controls are null in a program built without their folder.
void hide(ui::Control* c) {
    if (c) c->setVisible(false);
}
void switchOff(ui::Timer* t) {
    if (t) t->setEnabled(false);
}

// The minute whose second 59 is the latest at or before t (minutes of the day, 0..1439).
int minutoDoFimDeDia(const QTime& t) {
    const int m = t.hour() * 60 + t.minute();
    return t.second() >= 59 ? m : (m + 1439) % 1440;
}

}  // namespace

// A game day passes on the first tick at or after second 59 of each wall-clock minute: a tick
// that comes late still brings that minute's day, a second tick in the same minute brings none.
bool RotasNavegacao::dayHasCome() {
    const int m = minutoDoFimDeDia(ctx().clock.timeOfDay());
    if (m == lastDayMinute_) return false;
    lastDayMinute_ = m;
    return true;
}

// Only the seconds 59 from the clock's start on bring game days; one under way at the start
// still counts, so the first day can pass on the very first tick.
void RotasNavegacao::startClock() {
    lastDayMinute_ = minutoDoFimDeDia(ctx().clock.timeOfDay().addSecs(-1));
    TimerContaTempo->setEnabled(true);
}

void RotasNavegacao::ContaTempo() {
    // A routine of the order may open a message box; no tick runs inside it.
    if (inTick_ || !isLoaded()) return;
    inTick_ = true;
    struct Fim { bool& f; ~Fim() { f = false; } } fim{inTick_};
    auto& v = ctx().vars;
    NavigationOwner& nav = navigation();
    CrewLifeOwner& vida = crewLife();

    vida.VerificaNavMods();
    nav.EleAleatorio();
    if (v.ReactivaElementos == 1) {
        nav.ActivaElementos();
        v.ReactivaElementos = 0;
    }

    const bool reservaBaixa = v.NivelMinerais < 10 || v.NivelVitaminas < 10 || v.NivelEnergia < 10 ||
                              v.NivelAgua < 10 || v.NivelOxigenio < 10;
    LedCPU->setVisible(!reservaBaixa);
    TimerAnimaLedCPU->setEnabled(reservaBaixa);

    stationMission();
    vida.ControVentoSolarPBordo();
    vida.ControleSaude();
    reserveAlerts();

    if (dayHasCome()) {
        dayStep();
        if (ctx().ended()) return;
    }
    if (v.DiaJogo == 30) monthStep();
    if (v.MesJogo == 12) yearStep();

    LabelDia->setCaption(QString::number(qint64(v.DiaJogo)));
    LabelMes->setCaption(QString::number(qint64(v.MesJogo)));
    LabelAno->setCaption(QString::number(v.AnoJogo));
}

// The station's mission: granted once the commander knows enough and has met the station.
void RotasNavegacao::stationMission() {
    auto& v = ctx().vars;
    DataCmd.Refresh();
    v.ConhecimentosCmd = state::toInt16(double(DataCmd.getInt("Conhecimentos")));
    const QString nome = DataCmd.getText("Nome");

    if (v.ConhecimentosCmd > 9 && v.ContactoEstacao == QStringLiteral("S")) {
        DataCmd.Edit();
        DataCmd.set("Verba", qlonglong(DataCmd.getInt("Verba") + 100000));
        DataCmd.Update();
        const qint64 verba = DataCmd.getInt("Verba");
        DataChave.Index("IndContacto");
        DataChave.Seek("=", QStringLiteral("Construção de Módulos"));
        v.EtapaMissao = 2;
        DataCameras.Index("IndCamera");
        DataCameras.Seek("=", QStringLiteral("CameraORX"));
        MsgStatus->setCaption(QStringLiteral("ORX: Comandante ") + nome +
                              QStringLiteral(" conhecimentos adquiridos. O valor atribuido pela ORX para "
                                             "efectuar a missão é de: € 100.000 - crédito: ") +
                              QStringLiteral("€ ") + QString::number(verba));
        InfoBordo2->setCaption(QStringLiteral("Vessa: Estação Espacial Boreal (ORX) deu-nos ordem de missão."));
        v.ContactoEstacao = QStringLiteral("X");
    } else if (v.ConhecimentosCmd < 10) {
        InfoBordo->setCaption(QStringLiteral("ORX: Comandante ") + nome + QStringLiteral(" adquira mais conhecimentos "));
    } else if (v.ContactoEstacao == QStringLiteral("N")) {
        InfoBordo->setCaption(QStringLiteral("Comandante ") + nome + QStringLiteral("procure a ORX "));
        InfoBordo2->setCaption(QStringLiteral("Vessa: Estação Espacial Boreal (ORX) não detectada."));
    }
}

void RotasNavegacao::reserveAlerts() {
    auto& v = ctx().vars;
    for (const Reserva& r : kReservas) {
        double nivel = 0;
        bool alertaLevantado = false;
        double prazo = 0;
        switch (r.qual) {
        case Reserva::Energia: nivel = v.NivelEnergia; alertaLevantado = v.AlertaDE == 1; prazo = v.PrazoDE; break;
        case Reserva::Oxigenio: nivel = v.NivelOxigenio; alertaLevantado = v.AlertaRO == 1; prazo = v.PrazoRO; break;
        case Reserva::Vitaminas: nivel = v.NivelVitaminas; alertaLevantado = v.AlertaBV == 1; prazo = v.PrazoBV; break;
        case Reserva::Agua: nivel = v.NivelAgua; alertaLevantado = v.AlertaRA == 1; prazo = v.PrazoRA; break;
        }
        auto marca = [&](int flag, double novoPrazo) {
            switch (r.qual) {
            case Reserva::Energia: v.AlertaDE = flag; v.PrazoDE = novoPrazo; break;
            case Reserva::Oxigenio: v.AlertaRO = flag; break;  // the oxygen alert has no deadline
            case Reserva::Vitaminas: v.AlertaBV = flag; v.PrazoBV = novoPrazo; break;
            case Reserva::Agua: v.AlertaRA = int16_t(flag); v.PrazoRA = int16_t(novoPrazo); break;
            }
        };

        if (nivel <= r.nivelAlerta) {
            if (!alertaLevantado) {
                prazo = r.diasDePrazo ? double(v.DiaJogo) + r.diasDePrazo : 0;
                marca(1, prazo);
            }
            AlertaVermelho->setVisible(true);
            AlertaVermelho->setText(QString::fromUtf16(r.alerta));
            const bool perdido = r.diasDePrazo ? double(v.DiaJogo) == prazo : nivel < 1;
            if (perdido) loseGame(QString::fromUtf16(r.perdido), r.somAoPerder);
        } else if (nivel > r.nivelNormal && alertaLevantado) {
            AlertaVermelho->setText(QString::fromUtf16(r.normalizado));
            marca(0, 0);
        }
    }
}

void RotasNavegacao::loseGame(const QString& caption, bool withSound) {
    navigation().DesactivaElementos();
    FechaAreas();
    setVisible(true);
    if (withSound && SomFimJogoTocado == 0) {
        media::playSound(ctx(), 10);  // SomFimContacto
        SomFimJogoTocado = 1;
    }
    showLostPanel(caption);
}

void RotasNavegacao::showLostPanel(const QString& caption) {
    SSPanelJogoPerdido->setVisible(true);
    LabelJogoPerdido->setCaption(caption);
    TimerFimJogo->setEnabled(true);
}

void RotasNavegacao::endCountdownTick() {
    auto& v = ctx().vars;
    const int16_t contado = v.ContaFimJogo;
    v.ContaFimJogo = int16_t(contado + 1);
    if (contado >= 249) ctx().endProgram();
}

void RotasNavegacao::dayStep() {
    auto& v = ctx().vars;
    NavigationOwner& nav = navigation();
    CrewLifeOwner& vida = crewLife();
    v.DiaJogo = v.DiaJogo + 1;

    vida.analisaIA();
    vida.Imprevisto();
    if (v.VirusABordo == 1) vida.VirusActivo();
    if (TripulacaoContaminada == 1) vida.AreaContaminada();
    vida.ActivoQI();
    vida.AutoManutencao();
    if (v.ReactoresActivos == 1)
        vida.ConsumoRecDia();
    else
        InfoBordo2->setCaption(QStringLiteral("(Niveis de Consumo[0])-Sist./Nave em modo de contenção de recursos."));
    MostraValoresNave();
    AutoGeraStkORX();
    vida.TratamentoMedico();
    vida.RelatorioMedico();
    switchOff(nav.TimerMovNavDoida);  // the module test and the crew pass may start it again
    if (v.NivelVitaminas <= 25) vida.FalhaComida();
    if (v.NivelAgua <= 25) vida.FalhaAgua();
    vida.TempoDecSaude();
    vida.NiveisVida();
    vida.AntiStress();
    vida.NivelCultural();
    vida.TesteModsFulcrais();
    vida.IAdoCmd();
    if (ctx().ended()) return;  // the commander died or burnt out
    if (nav.MoveDir) nav.MoveDir->setEnabled(true);
    if (nav.MoveTraz) nav.MoveTraz->setEnabled(true);

    hide(nav.ImgCapsula);
    const int sitio = ctx().draw(4, 1);  // drawn whether or not the navigation made the capsule
    if (ui::Image* capsula = nav.ImgCapsula) {
        switch (sitio) {
        case 1: capsula->Move(16.722, 5.503); break;
        case 2: capsula->Move(9.737, 7.408); break;
        case 3: capsula->Move(9.737, 1.27); break;
        case 4: capsula->Move(1.482, 5.503); break;
        }
    }
    hide(nav.ObjSos);
    hide(nav.ZonaX);

    ViagensDispOrx();
    if (v.AlertaSabotagem == 1) {
        if (v.MesJogo > 2) {
            vida.Sabotagens();
            media::playSound(ctx(), 126);  // SomAlarme
            InfoBordo2->setCaption(QStringLiteral("Vessa: Sabotador a bordo..."));
        } else {
            InfoBordo2->setCaption(QStringLiteral("Vessa: A ORX detectou comportamentos suspeitos nalguns astronautas"));
        }
    }
    switchOff(nav.Timer1ExplodAstro);
    nav.ActivarSonar();
    vida.DescontaminaArea();
    nav.AumentaMinerais();
    vida.EstudoFisiopsicologia();
    vida.EstudoFisioterapia();
    vida.EstudoArqueologia();
    vida.EstudoProfessiologia();
    GeraDiario();
    vida.AreaSupervisao();
    vida.Suplementos();
    Comerciantes();
    MissaoMista();
    MissaoUpShip();
    MissaoPCon();
    vida.analisaExp();
}

void RotasNavegacao::monthStep() {
    auto& v = ctx().vars;
    CrewLifeOwner& vida = crewLife();
    v.DiaJogo = 1;
    v.MesJogo = v.MesJogo + 1;
    // deadlines past the month's end move into the next month
    if (v.PrazoDE > 29) v.PrazoDE = v.PrazoDE - 29;
    if (v.PrazoBV > 29) v.PrazoBV = v.PrazoBV - 29;
    if (v.PrazoRA > 29) v.PrazoRA = int16_t(v.PrazoRA - 29);
    Salarios();
    PremioMensal();
    vida.AvariaNave();
    vida.AumentaQI();
    hide(navigation().Buraco1);
    vida.Minicultura();
    vida.SubstituiExpecialistas();
}

void RotasNavegacao::yearStep() {
    auto& v = ctx().vars;
    v.MesJogo = 1;
    v.AnoJogo = int16_t(v.AnoJogo + 1);
}
