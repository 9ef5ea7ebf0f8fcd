// The crew-life and ship-system routines of the flight screen that its clock calls. The crew
// life fills these in; until then each does nothing. A routine that gets its own file leaves
// this one.
#include "flight/RotasNavegacao.h"

void RotasNavegacao::VerificaNavMods() {}
void RotasNavegacao::ControVentoSolarPBordo() {}
void RotasNavegacao::ControleSaude() {}
void RotasNavegacao::analisaIA() {}
void RotasNavegacao::Imprevisto() {}
void RotasNavegacao::VirusActivo() {}
void RotasNavegacao::AreaContaminada() {}
void RotasNavegacao::ActivoQI() {}
void RotasNavegacao::AutoManutencao() {}
void RotasNavegacao::ConsumoRecDia() {}
void RotasNavegacao::TratamentoMedico() {}
void RotasNavegacao::RelatorioMedico() {}
void RotasNavegacao::FalhaComida() {}
void RotasNavegacao::FalhaAgua() {}
void RotasNavegacao::TempoDecSaude() {}
void RotasNavegacao::NiveisVida() {}
void RotasNavegacao::AntiStress() {}
void RotasNavegacao::NivelCultural() {}
void RotasNavegacao::TesteModsFulcrais() {}
void RotasNavegacao::IAdoCmd() {}
void RotasNavegacao::Sabotagens() {}
void RotasNavegacao::DescontaminaArea() {}
void RotasNavegacao::EstudoFisiopsicologia() {}
void RotasNavegacao::EstudoFisioterapia() {}
void RotasNavegacao::EstudoArqueologia() {}
void RotasNavegacao::EstudoProfessiologia() {}
void RotasNavegacao::AreaSupervisao() {}
void RotasNavegacao::Suplementos() {}
void RotasNavegacao::analisaExp() {}
void RotasNavegacao::AvariaNave() {}
void RotasNavegacao::AumentaQI() {}
void RotasNavegacao::Minicultura() {}
void RotasNavegacao::SubstituiExpecialistas() {}
