// The day's random event: one of 48, drawn once a day by the clock. Most are remarks of Vessa
// or of the crew with the day's advice in the help line; the others bring a virus, hackers,
// the saboteur alert, radioactivity, a kit or another ship on the map, a short circuit, a
// force field, or damage to an area nobody supervises.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "life/Reservas.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

#include <algorithm>
#include <iterator>

namespace {

// Events 1 to 40: the message (null: the event's branch chooses it) and the advice (null: the
// help line keeps the one it has).
struct Evento {
    // Events 5, 9, 16 and 21 hold null here because their text depends on the game month, or on
    // whether a hacker attack is blocked.
    const char* mensagem;
    const char* conselho;
};

// clang-format off
const Evento kEventos[40] = {
    /*  1 */ {"Vessa: Gosto do seu comando!  ", "Coloque o Eng.Nav. na Supervisão do SV"},
    /*  2 */ {"Vessa: Esteja atento à tripulação!  ", "Coloque o Eng.Sist. na Supervisão dos CPUs"},
    /*  3 */ {"Vessa: Verifique a integridade da sua Nave!  ", "Coloque o Eng.Nav. na Supervisão dos PS"},
    /*  4 */ {"Vessa: Controle atentamente os Stocks da Nave!  ", "Coloque o Eng.Nav. na Supervisão do SRM"},
    /*  5 */ {nullptr, "Coloque o Co-Piloto na Supervisão do CPU2"},
    /*  6 */ {"Vessa: Dados recebidos!  ", "Contrate o Eng.Agronomo para incrementar os alimentos"},
    /*  7 */ {"Vessa: Tome atenção aos buracos Negros!  ", "Contrate o Eng.Quimico para anular a radioactividade"},
    /*  8 */ {"Vessa: Muito bom dia de trabalho, meu Cmd.!  ", "Contrate o Arqueologo para descobrire artefactos"},
    /*  9 */ {nullptr, "Contrate o Geologo para descobrire minerios"},
    /* 10 */ {"Vessa: O Cosmos é LINDO... estou fascinada!  ", "Contrate o Cientista para descobrire novas vacinas"},
    /* 11 */ {"Vessa: Grande Artista, o DEUS Criador deste Magnífico Universo!  ",
              "Contrate a Fisioterapeuta para apoiar a tripulação"},
    /* 12 */ {"Tripulante: Pressinto uma grande descoberta.", "Contrate a Fisiopsicologista para apoiar a tripulação"},
    /* 13 */ {"Vessa: Encontramos novos dados no Cosmos!  ", "Faça negocios com outras naves"},
    /* 14 */ {"Vessa: Muito bom dia tripulação e bom trabalho !  ", "Verifique regularmente o estado da nave"},
    /* 15 */ {"Vessa: O meu Cosmos Lar doce lar !  ", "Verifique regularmente o estado da tripulação"},
    /* 16 */ {nullptr, "Verifique a existencia de anomalias a bordo"},
    /* 17 */ {"Tripulante: Hoje sinto-me bem positivo meu Cmd.!  ", "Verifique os niveis de recursos"},
    /* 18 */ {"Vessa: Analise a sua tripulação para evitar sabotagens .  ",
              "Verifique os niveis de fadiga dos tripulantes"},
    /* 19 */ {"Tripulante: Os ventos cósmicos estão favoráveis.", "Verifique os niveis de saúde dos tripulantes"},
    /* 20 */ {"Tripulante: O que eu não dava por um belo dia de praia!  ",
              "Verifique os niveis de stress dos tripulantes"},
    /* 21 */ {nullptr, "Verifique o Q.I. dos tripulantes"},
    /* 22 */ {"Tripulante: Nunca mais chega a hora do almoço...  ", "Verifique os status da tripulação"},
    /* 23 */ {"Vessa: Seja poupado, meu Cmd.!  ", "Adquira alguns recursos na ORX"},
    /* 24 */ {"Tripulante: Só vejo tubos de ensaio á frente...  ", "Efectue salvamentos de naves em S.O.S"},
    /* 25 */ {"Vessa: detectado um Kit Médico", "Encontre asteroides de cor verde para minerar"},
    /* 26 */ {"Tripulante: Qualquer dia entro em greve...", "Apanhe Kits perdidos no espaço"},
    /* 27 */ {"Tripulante: Nunca mais chegamos a casa!  ", "Após resgatar tripulantes entregue-os na zona X"},
    /* 28 */ {"Tripulante: Tenho saudades... (da Familia)...  !  ", "Construa Modulos na ORX."},
    /* 29 */ {"Tripulante: Radiactividade detectada no [SRM] ! Minerais libertados por precaução ...  ",
              "Aumente o desempenho da nave comprando novos modulos"},
    /* 30 */ {"Vessa: Radiactividade detectada no [SV3] Alimentos Contaminados !  ",
              "Verifique se a tripulação se encontra nas areas devidas"},
    /* 31 */ {"Tripulante: Quanto tempo falta para chegarmos?  ", "Aumente o Q.I. da Tripulação"},
    /* 32 */ {"Tripulante: Estou com apetite...  ", "Esteja atento aos profissionais especializados da ORX"},
    /* 33 */ {"Vessa: detectado um Kit de sobrevivência...", "Encontre Artefactos viajando no HiperEspaço-HP"},
    /* 34 */ {"Tripulante: Nunca mais chegamos à ORX!  ", "Encontre Medikits para a tripulação"},
    /* 35 */ {"Tripulante: Tenho saudades... (do meu cão)...  !  ", nullptr},
    /* 36 */ {"Vessa: Tripulação contaminada [Radiactividade]!  ", nullptr},
    /* 37 */ {"Vessa: Nave Detectada.", nullptr},
    /* 38 */ {"Vessa: detectado um Kit de sobrevivência...", nullptr},
    /* 39 */ {"Tripulante: Curto Circuito Geral [Depositos de energia danificados]...", nullptr},
    /* 40 */ {"Tripulante: O Cmd. o pessoal tem um ratinho no estomago...  ", nullptr},
};
// clang-format on

// Events 41 to 47: an area its supervisor protects once, or that takes the damage.
using GV = state::GameVariables;
// One row per event from 41 to 47, picked by position as n - 41, so the rows must stay in event
// order. With the flag at 1 only evitado is used; otherwise imagem, semSupervisao, perdas and dano
// all are.
struct AreaSupervisionada {
    // A pointer to a field of GameVariables, so that one branch can test and clear a different
    // supervision flag for each row.
    int16_t GV::*flag;
    const char* evitado;
    int imagem;
    const char* semSupervisao;
    life::Perdas perdas;
    void (CrewLife::*dano)();
};

// clang-format off
const AreaSupervisionada kAreas[] = {
    /* 41 */ {&GV::SupervisaoSistemas, "Vessa: O Eng.Sistemas activou o AntiVirus protegendo o Sistema.", 1251,
              "Vessa: Os Sistemas Digitais foram atacados por um Virus.  ", {}, &CrewLife::DigitalVirus},
    /* 42 */ {&GV::SupervisaoMinerios, "Vessa: O Eng.Naval evitou a ruptura do Sist.Recolha/Gestão de Minérios", 1255,
              "Vessa: O [SRM] encontra-se em perigo por falta de supervisão.  ", {50, 0, 0, 0, 0},
              &CrewLife::controlSRMOff},
    /* 43 */ {&GV::SupervisaoEnergia, "Vessa: O Eng.Naval evitou a ruptura do Sist.Gestão de Energia", 1253,
              "Vessa: Os [PS] encontram-se em perigo por falta de supervisão.  ", {0, 0, 25, 0, 0},
              &CrewLife::controlPSOff},
    /* 44 */ {&GV::SupervisaoLaboratorio, "Vessa: O Cientista evitou danos no Laboratorio", 1256,
              "Vessa: O [Laboratorio] encontra-se em perigo por falta de supervisão.  ", {}, &CrewLife::controlLabOff},
    /* 45 */ {&GV::SupervisaoMedicina, "Vessa: O Médico evitou danos no Mod. Medicina", 1257,
              "Vessa: O [Mod. Medicina] encontra-se em perigo por falta de supervisão.  ", {}, &CrewLife::controlMedOff},
    /* 46 */ {&GV::SupervisaoNavegacao, "Vessa: O Co-Piloto evitou danos no Sist. Navegação", 1258,
              "Vessa: O [Sist. Navegação] encontra-se em perigo por falta de supervisão.  ", {},
              &CrewLife::controlCPU2Off},
    /* 47 */ {&GV::SupervisaoSuportesVida, "Vessa: O Eng. Naval evitou danos nos Suportes de Vida", 1254,
              "Vessa: Os [Suportes de Vida] encontram-se em perigo por falta de supervisão.  ", {0, 50, 0, 25, 5},
              &CrewLife::ControlSVOff},
};
// clang-format on

}  // namespace

// The damage routines: the module (drawn when there are several), the amount by the draw 1 to 6,
// and who is sent to look at it.
struct life::Dano {
    // One to four names, filled from the front without gaps. Places left out of the initialiser
    // are null, which is how unsupervisedDamage() counts the modules.
    const char* modulos[4];
    // All six places must be filled, since any draw from 1 to 6 is used as an index less one: for
    // kPS a draw of 3 gives 16.
    int danos[6];
    const char* profissao;
    // Written over the crew member's Area, so it replaces whatever post was recorded there.
    const char* area;
};

namespace {

using life::Dano;

const Dano kPS{{"PS"}, {10, 14, 16, 12, 18, 23}, "Eng. Naval", "em analise dos [PS] area danificada"};
const Dano kSRM{{"SRM"}, {30, 12, 18, 15, 9, 35}, "Eng. Naval", "em analise do [SRM] area danificada"};
// The same module can also be hit by event 41, when kDigital draws its third name.
const Dano kCPU2{{"CPU2"}, {5, 13, 22, 35, 10, 15}, "Co-Piloto", "verificação do [CPU2] area danificada"};
const Dano kMedicina{
    {"ModMedicina"}, {11, 12, 20, 7, 32, 25}, "Medicina", "verificação do [Mod. Médico] area danificada"};
const Dano kLaboratorio{
    {"Laboratorio"}, {15, 24, 36, 16, 8, 18}, "Cientista", "verificação do [Laboratorio] area danificada"};
// Three names leave the fourth place null, so the module is drawn from 1 to 3. A module draw of 2
// and a damage draw of 3 put 36 on SV2.
const Dano kSuportes{{"SV1", "SV2", "SV3"}, {12, 22, 36, 15, 25, 5}, "Eng. Naval", "[Suportes/Vida] - Danificados..."};
const Dano kDigital{{"IA", "CPU1", "CPU2", "CPU3"},
                    {10, 22, 38, 50, 42, 15},
                    "Eng. Sistemas",
                    "[Sistemas Digitais] - VirusDigital detectado..."};

// The class has a member with this same name. Inside CrewLife methods the plain name means that
// member, the number drawn, and not this type.
struct CasoHacker {
    const char* mensagem;
    int euros;
};

// The draw in Hacker() goes up to a fixed 10, so a row added here is not reached until that limit
// is raised too. The sums are written as positive and negated when taken.
const CasoHacker kHackers[] = {
    {"Um Hacker violou o nosso sistema", 250000},
    {"Um Hacker roubou dinheiro na sua conta Cmd.", 58000},
    {"fomos robados por um Hacker", 32000},
    {"Hackers desviaram fundos significativos ", 368000},
    {"Um Hacker roubou dinheiro na sua conta Cmd.", 42000},
    {"Hacker detectado", 7500},
    {"Um Hacker violou o nosso sistema", 15000},
    {"Um Hacker orientou-se á nossa conta", 125000},
    {"Um Hacker mexeu na nossa conta", 5750},
    {"Um Hacker mexeu na nossa conta", 19760},
};

// The texts hold accented letters in UTF-8, so they are decoded as such and not as Latin-1.
QString t(const char* s) { return QString::fromUtf8(s); }

// A null control is passed over, so an event still runs to its end when its map picture does not
// exist.
void show(ui::Control* c) {
    if (c) c->setVisible(true);
}

}  // namespace

// The message is built in steps: the table's text first, then the event's branch may replace it,
// then a failed IA replaces either. It reaches the screen once, at the end, while sounds, losses
// and damage take effect along the way.
void CrewLife::Imprevisto() {
    RotasNavegacao& f = form();
    NavigationOwner& nav = f.navigation();
    auto& v = ctx().vars;
    auto som = [&](int id) { media::playSound(ctx(), id); };

    const int n = ctx().draw(48, 1);
    QString mensagem;
    // Events 41 to 48 have no row in kEventos; their branches supply the message, and the help
    // line keeps its earlier advice.
    if (n >= 1 && n <= 40) {
        const Evento& e = kEventos[n - 1];
        if (e.mensagem) mensagem = t(e.mensagem);
        if (e.conselho) f.InfoAjuda->setCaption(t(e.conselho));
    }

    switch (n) {
    case 2: {
        // The three reserves are added to choose one of three sounds. Exactly 225, say 80 + 70 +
        // 75, still gives 124; 226 gives 123, and anything under 150 gives 125.
        const int16_t vida = state::toInt16(v.NivelVitaminas + v.NivelAgua + double(v.NivelOxigenio));
        som(vida > 225 ? 123 : vida >= 150 ? 124 : 125);
        break;
    }
    case 4: f.changeFooterStrip(1448, 800); break;
    case 5:
        // In the first month the virus is only a rumour from the station and nobody is infected;
        // contagion starts with month 2. Event 21 follows the same rule.
        if (v.MesJogo > 1) {
            mensagem = QStringLiteral("Vessa: Virus detectado...");
            f.showEffect(1235);
            som(131);
            ContagioVirus();
        } else {
            mensagem = QStringLiteral("Vessa: A ORX detectou Virus desconhecidos...");
        }
        break;
    case 6:
    case 12:
    case 13:
        f.showEffect(1266);
        // Enabled for now only: the IA check at the end of the method disables the label again
        // when the IA is not operational.
        f.LabelSabota->setEnabled(true);
        break;
    case 9:
        // The first argument is the last month that brings just a warning. Event 9 can attack from
        // month 4, event 16 from month 5.
        mensagem =
            ataqueHacker(3, "Vessa: Meu Cmd., andam Hackers no sistema...  ", "Vessa: A ORX sofreu ataques Hackers...");
        break;
    case 11: f.changeFooterStrip(1446, 450); break;
    case 16:
        mensagem = ataqueHacker(4, "Tripulante: Intromissão no sistema...!  ",
                                "Vessa: A ORX está alarmada com novos ataques Hackers...");
        break;
    case 18: v.AlertaSabotagem = 1; break;
    case 21:
        if (v.MesJogo > 1) {
            mensagem = QStringLiteral("Vessa: perigo, possivel contaminação de Virus biológico");
            v.SomActual = 126;  // SomAlarme
            ContagioVirus();
            // The sound number is read back from the shared variable after ContagioVirus()
            // returns, so whatever value stands there at that moment is the one played.
            som(v.SomActual);
        } else {
            mensagem = QStringLiteral("Vessa: A ORX alerta para a existência de Virus letais...");
        }
        break;
    case 22: f.changeFooterStrip(1451, 600); break;
    case 25:
        f.showEffect(1244);
        som(1084);
        show(nav.ImgMedKit);
        f.changeFooterStrip(1439, 350);
        break;
    case 29:
        // Events 29, 30 and 39 take a fixed amount straight from the reserves. No supervision flag
        // is consulted and no module is damaged.
        life::perde(v, {25, 0, 0, 0, 0});
        f.showEffect(1242);
        som(130);  // SomRadiactividade
        break;
    case 30:
        life::perde(v, {0, 15, 0, 0, 0});
        f.showEffect(1242);
        som(130);
        break;
    case 33:
    case 38:
        f.showEffect(1250);
        // Events 33 and 38 bring the same kit to the map; only 33 is announced by a sound.
        if (n == 33) som(1085);
        show(nav.ImgEqSobrevive);
        f.changeFooterStrip(1434, 600);
        break;
    case 36:
        f.showEffect(1242);
        som(130);
        f.TripulacaoContaminada = 1;
        break;
    case 37:
        som(1086);  // SomDeteccao
        f.NavCmd2Presente = 1;
        v.NaveCmd2Detectada = 1;
        // The presence flags are set and this call made before the ship's picture is shown.
        nav.MudaNaveCmd2();
        show(nav.ImgNavCmd2);
        f.changeFooterStrip(1438, 450);
        break;
    case 39:
        life::perde(v, {0, 0, 15, 0, 0});
        som(122);
        break;
    case 41:
    case 42:
    case 43:
    case 44:
    case 45:
    case 46:
    case 47: {
        // The case labels keep n between 41 and 47, so the index stays from 0 to 6: event 44 reads
        // row 3, the laboratory.
        const AreaSupervisionada& a = kAreas[n - 41];
        if (v.*a.flag == 1) {
            som(22);
            mensagem = t(a.evitado);
            // The protection is used up by one event. The next event for the same area does damage
            // unless the flag has been set to 1 again in between.
            v.*a.flag = 0;
        } else {
            f.showEffect(a.imagem);
            som(11);
            mensagem = t(a.semSupervisao);
            // Rows with empty perdas pass zeros here, so for events 41, 44, 45 and 46 the harm
            // comes from the damage routine alone. Rows 42, 43 and 47 cost reserves as well.
            life::perde(v, a.perdas);
            (this->*a.dano)();
        }
        break;
    }
    case 48:
        f.showEffect(1428);
        mensagem = QStringLiteral("Vessa: Campo de Forças detectado !");
        nav.CampoBloqueio();
        break;
    default: break;
    }

    // This replaces the text and nothing else: losses, contagion or damage from the branch above
    // remain, so with the IA down the player gets no event text in this caption.
    if (!IAOperacional) {
        mensagem = QStringLiteral("Falhas detectadas a nivel do Sistema de IA/Vessa");
        f.LabelSabota->setEnabled(false);
    }
    f.MsgTripulantes->setCaption(mensagem);
}

// Before its month the attack is only the station's warning; the communications engineer at
// his supervision post blocks one attack.
QString CrewLife::ataqueHacker(int depoisDoMes, const char* ataque, const char* aviso) {
    auto& v = ctx().vars;
    // The month is tested before the supervision flag, so a mere warning does not use up the
    // engineer's protection.
    if (v.MesJogo <= depoisDoMes) return t(aviso);
    if (v.SupervisaoCPU3 == 1) {
        v.SupervisaoCPU3 = 0;
        return QStringLiteral("Vessa: O Eng. Sis. Comunicação bloqueou um ataque Hacker.  ");
    }
    // Two texts result from one attack: Hacker() puts the particular case in MsgStatus, while the
    // text returned here goes to MsgTripulantes through Imprevisto().
    Hacker();
    return t(ataque);
}

// The money goes whatever the balance: Verba may fall below zero.
void CrewLife::Hacker() {
    RotasNavegacao& f = form();
    f.showEffect(1265);
    CasoHacker = int16_t(ctx().draw(10, 1));
    // A draw outside the table ends the attack with the picture already shown but no money moved
    // and no message.
    if (CasoHacker < 1 || CasoHacker > int(std::size(kHackers))) return;
    const auto& caso = kHackers[CasoHacker - 1];
    // The sum is negated to make it a withdrawal: a draw of 4 moves -368000.
    f.moveMoney(-caso.euros);
    f.MsgStatus->setCaption(t(caso.mensagem));
}

// These seven methods take no arguments so that kAreas can hold their addresses in its dano
// column; each one only chooses the table row for unsupervisedDamage().
void CrewLife::controlPSOff() { unsupervisedDamage(kPS); }
void CrewLife::controlSRMOff() { unsupervisedDamage(kSRM); }
void CrewLife::controlCPU2Off() { unsupervisedDamage(kCPU2); }
void CrewLife::controlMedOff() { unsupervisedDamage(kMedicina); }
void CrewLife::controlLabOff() { unsupervisedDamage(kLaboratorio); }
void CrewLife::ControlSVOff() { unsupervisedDamage(kSuportes); }
void CrewLife::DigitalVirus() { unsupervisedDamage(kDigital); }

// A module not fitted takes no damage but its crew member is still sent; nobody of the
// profession aboard, nobody is sent.
void CrewLife::unsupervisedDamage(const Dano& d) {
    auto& v = ctx().vars;
    // Names present are the four places less the null ones: kPS gives 4 - 3 = 1, kSuportes 4 - 1 =
    // 3, kDigital 4 - 0 = 4.
    const int modulos = int(std::size(d.modulos) - std::count(std::begin(d.modulos), std::end(d.modulos), nullptr));
    int modulo = 1;
    // With a single module nothing is drawn, and SorteioModulo keeps the value of an earlier draw;
    // code that reads it cannot take it for the module hit last.
    if (modulos > 1) modulo = v.SorteioModulo = int16_t(ctx().draw(modulos, 1));
    v.SorteioDano = int16_t(ctx().draw(6, 1));
    // Both draws are checked before anything is stored, because each is used below as an array
    // index less one. A draw out of range leaves module and crew untouched.
    if (modulo < 1 || modulo > modulos || v.SorteioDano < 1 || v.SorteioDano > 6) return;
    // The module's damage and the crew member's new post are stored together, so one is not kept
    // without the other.
    allOrNothing([&] {
        damageModule(t(d.modulos[modulo - 1]), d.danos[v.SorteioDano - 1]);
        // seekFirst() must come first, as it places the crew table on the record that editCrew()
        // then changes. Where several share the profession, the first found is sent.
        if (seekFirst("IndProf", t(d.profissao))) editCrew({{"Area", t(d.area)}});
    });
}
