#pragma once
// The crew life's part of the flight screen: the crew's health, life support, viruses and
// contamination, studies, ship modules and the day's random event, mostly run by the clock.
// Its routines and controls that the clock, the economy and the navigation use are those of
// CrewLifeOwner; the rest, and the variables only the crew life uses, are its own; its
// routines live in files by group (life/<Group>.cpp).
#include "flight/CrewLifeOwner.h"
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

namespace life {
struct Dano;
}

namespace ui {
class Image;
class SSCommand;
class SSPanel;
}  // namespace ui

class CrewLife : public CrewLifeOwner {
public:
    explicit CrewLife(RotasNavegacao& form);

    void buildOnConsole() override;
    void load() override;

    void AnimaLedCPU() override;

    // ---- Ship modules (life/Modulos.cpp) ----------------------------------------------------
    void VerificaNavMods() override;
    void analisaIA() override;
    void TesteModsFulcrais() override;
    void AutoManutencao() override;
    // DataNaveStatus on the module's row (every module row exists).
    void seekModule(const char* key);

    // ---- Breakdowns, supervision and sabotage (life/Avarias.cpp) ----------------------------
    void AvariaNave() override;
    void AreaSupervisao() override;
    void Sabotagens() override;
    // A fitted module loses condition, with no lower bound; false when it is not fitted. The
    // condition it had goes to before.
    bool damageModule(const QString& key, int damage, int64_t* before = nullptr);

    // ---- The day's random event (life/Imprevisto.cpp) ---------------------------------------
    void Imprevisto() override;
    void Hacker();
    // The damage of an area nobody supervises: a module loses condition and a crew member of
    // the area's profession is sent to it.
    void controlPSOff();
    void controlSRMOff();
    void controlCPU2Off();
    void controlMedOff();
    void controlLabOff();
    void ControlSVOff();
    void DigitalVirus();

    // ---- Viruses (life/Virus.cpp) -----------------------------------------------------------
    void ContagioVirus();  // the day's random event starts an infection
    void VirusActivo() override;

    // ---- Radioactivity (life/Contaminacao.cpp) ----------------------------------------------
    void AreaContaminada() override;
    void DescontaminaArea() override;
    void LabelDescontamina_Click();
    void buildDecontamination();

    // ---- Stress and fitness (life/Stress.cpp) -----------------------------------------------
    void NiveisVida() override;
    void AntiStress() override;
    void niveisVidaPass();

    // ---- Intelligence and experience (life/Inteligencia.cpp) --------------------------------
    void ActivoQI() override;
    void AumentaQI() override;
    void AtribuiExp() override;
    void analisaExp() override;
    void NivelCultural() override;

    // ---- The specialists' studies (life/Estudos.cpp) ----------------------------------------
    void EstudoFisiopsicologia() override;
    void EstudoFisioterapia() override;
    void EstudoArqueologia() override;
    void EstudoProfessiologia() override;
    void Minicultura() override;

    // ---- The month's specialist at the station (life/Especialistas.cpp) ---------------------
    void SubstituiExpecialistas() override;

    // ---- Health decline and death, hazard injuries (life/Saude.cpp) -------------------------
    void TempoDecSaude() override;
    void FalhaComida() override;
    void FalhaAgua() override;
    void RetiraSaudePC() override;
    void RetiraSaudeVS() override;
    void RetiraSaudeMet() override;

    // ---- The commander's condition (life/Comandante.cpp) ------------------------------------
    void IAdoCmd() override;

    // ---- Life support and the systems panel (life/SuporteVida.cpp) --------------------------
    void ConsumoRecDia() override;
    void ControleSaude() override;
    void ActivaPreRuptura() override;

    // ---- Deposits (life/Depositos.cpp) --------------------------------------------------------
    void Suplementos() override;
    void ControVentoSolarPBordo() override;
    void DepS01_Click();
    void DepS02_Click();

    // ---- Medical care (life/Medicina.cpp) ----------------------------------------------------
    void TratamentoMedico() override;
    void RelatorioMedico() override;

    // ---- The crew's shared steps (life/Tripulacao.cpp) --------------------------------------
    // The professions the crew routines draw among (rows 1 to 11), and the draw:
    // Int(k * Rnd + 1), a row number.
    static const QStringList& ProfissoesSorteio();
    int drawProfession(int k);
    // The first member of that row's profession in IndProf order; SaudeTripulantes stands on
    // it when found.
    bool seekProfession(int row);
    // The first member in the order of an index (IndProf, IndArea, IndContratado) holding the
    // key; SaudeTripulantes stands on it when found.
    bool seekFirst(const char* index, const QString& key);
    // The death step for the member SaudeTripulantes stands on. Marking gives the member
    // StatusB "Morto" (and the Area text, when one is given) and yields its name; the morgue
    // record is then written for that name: the existing Disponiveis row "Falecido", or a new
    // one with the dead's picture.
    QString markDead(const QString& area = QString());
    void RegistaFalecimento(const QString& nome);
    // The dead stay aboard until handed over at the station; routines that heal, post or
    // count on a member pass them by.
    bool isDead() const;  // the member SaudeTripulantes stands on
    // The first living member at a post (IndArea order) or of a profession (IndProf order);
    // SaudeTripulantes stands on it.
    bool seekLivingAt(const QString& area);
    bool seekLivingOf(const QString& profession);
    bool seekLiving(const char* index, const char* column, const QString& key);
    // One edit of the member SaudeTripulantes stands on, committed.
    using Fields = std::initializer_list<std::pair<const char*, QVariant>>;
    void editCrew(Fields fields);
    // One routine's writes of a day step, all of them or none: false when any failed, and then
    // the views they went through are read afresh and stand on no pending change.
    bool allOrNothing(const std::function<void()>& writes);

    // ---- Controls of the systems panel and the check-up card ---------------------------------
    ui::Image* ImageElectro = nullptr;  // the panel's background
    ui::SSCommand* FechaPanelAvisoRuptura = nullptr;
    ui::Label* LabelActiPainelAvisoRuptura = nullptr;  // "SIS" in the footer
    ui::SSPanel* SSPanelControleSaude = nullptr;
    ui::Label* LabelSaudeOptima = nullptr;
    ui::Label* LabelSaudeMedia = nullptr;
    ui::Label* LabelSaudeFraca = nullptr;
    ui::Label* DepS01 = nullptr;  // "DSM"
    ui::Label* DispDS01 = nullptr;
    ui::Label* DepS02 = nullptr;  // "EPS"
    ui::Label* DispDS02 = nullptr;
    ui::Image* FotoTripulante = nullptr;
    ui::Label* LabelChekUpNom = nullptr;
    ui::Label* LabelChekUp = nullptr;

    // ---- Flight-form variables of the crew life (load values in load()) ---------------------
    bool IAOperacional = false;
    int SorteioEstudo = 0, StressPaciente = 0;
    int16_t SaudePaciente = 0;
    QString ProfPaciente;
    int16_t CasoHacker = 0;
    int DepositoDSM = 0;
    int16_t DepositoEPS = 0;
    int16_t SorteioVirus = 0;  // the last victim draw of the infection
    QByteArray FotoFalecido;   // the morgue picture between its read and its write

private:
    void unsupervisedDamage(const life::Dano& d);
    // A hacker attack from its month on, unless the communications engineer blocks it; the
    // day's message.
    QString ataqueHacker(int depoisDoMes, const char* ataque, const char* aviso);
    // The systems panel's controls (life/SuporteVida.cpp, life/Depositos.cpp) and the card.
    void buildSystemsPanel();
    void buildDeposits();
    void buildCheckUpCard();
    void showCheckUpCard(bool on);
    // A hazard's hit: its draw, loss and gains.
    void hazardHit(int k, int loss, int stressGain, int fatigueGain);
    void hurt(int loss, int stressGain, int fatigueGain, const QString& area);
    void endOfMission(const QString& text);
};

namespace life {

inline constexpr const char* kMorto = "Morto";

// Entry n (from 1) of a table of texts; empty past its ends.
template <size_t N>
QString entry(const char* const (&table)[N], int n) {
    return n >= 1 && n <= int(N) ? QString::fromUtf8(table[n - 1]) : QString();
}

}  // namespace life
