/*
 * Two constant tables describe the posts a crew member can be given, and a few stateless functions
 * look rows up and judge a member against them. A caller finds a fitness order by list and index,
 * tries the member with accepts on its acceptances, and on a refusal can join refusalPrefix and
 * verdicts into one message. Care orders are reached by index alone through careOrder. Nothing
 * here writes to the game state: the rows carry texts, numbers and member pointers for the caller
 * to apply.
 */
#include "crew/Ordens.h"

#include <iterator>

namespace crew {

namespace {

using GV = state::GameVariables;

// The limits for rows that set none of their own. Since accepts compares strictly, health 50 with
// stress 73 and fatigue 78 passes, while health 49 fails.
constexpr Limits kPadrao{49, 74, 79};

// Built on the first call and kept until the program ends, so the pointers fitnessOrder hands out
// into it stay valid. List and index together are the key: a second row with the same pair would
// never be found, because the search stops at the first.
const std::vector<FitnessOrder>& ordens()
{
    // Fields are positional, so an acceptance with a note but no flag must still spell out nullptr
    // for the flag, as the Geologo row does; trailing fields left off take the header's defaults.
    // One order may judge its professions differently: for list 5, index 0, a Cientista needs
    // health above 49 and keeps the QI (-1), while a Bacteriologista needs only health above 40,
    // stress below 80 and fatigue below 90, and gets QI 90.
    static const std::vector<FitnessOrder> o = {
        // tab 1, Activar/Navegar
        {1, 0, Requirement::None, nullptr, Prefix::Order, false,
         {{"Eng. Sistemas", kPadrao, "Control do CPU1", -1}}},
        {1, 1, Requirement::None, nullptr, Prefix::Function, false,
         {{"Piloto", kPadrao, "Ponte de Comando [Navegação]", -1},
          {"Navegador", kPadrao, "Ponte de Comando [Navegação]", -1},
          {"Co-Piloto", {59, 44, 22}, "Ponte de Comando [Navegação]", -1}}},
        {1, 2, Requirement::None, nullptr, Prefix::Order, false,
         {{"Medicina", kPadrao, "Serviço Medico", -1}}},
        {1, 3, Requirement::Alive, "Um morto já não pode comunicar com ninguem...", Prefix::Order, false,
         {{"Eng. Sis. Comunicação", kPadrao, "Sistema Comunicação [Contactos]", 90}}},
        // tab 2, Manutenção: the supervisions
        {2, 0, Requirement::None, nullptr, Prefix::Order, true,
         {{"Eng. Sistemas", {59, 24, 19}, "Supervisão de Sistemas", -1, Effect::Supervision, &GV::SupervisaoSistemas}}},
        {2, 1, Requirement::None, nullptr, Prefix::Order, true,
         {{"Co-Piloto", {59, 18, 29}, "Supervisão da Navegação", -1, Effect::Supervision, &GV::SupervisaoNavegacao}}},
        {2, 2, Requirement::None, nullptr, Prefix::Order, true,
         {{"Eng. Naval", {89, 28, 25}, "Supervisão dos Suportes de Vida", -1, Effect::Supervision,
           &GV::SupervisaoSuportesVida}}},
        {2, 3, Requirement::None, nullptr, Prefix::Order, true,
         {{"Eng. Naval", {59, 24, 39}, "Supervisão do Sist.Recolha/Gestão de Energia", -1, Effect::Supervision,
           &GV::SupervisaoEnergia}}},
        {2, 4, Requirement::None, nullptr, Prefix::Order, true,
         {{"Eng. Naval", {59, 24, 19}, "Supervisão do Sist.Recolha/Gestão de Minérios", -1, Effect::Supervision,
           &GV::SupervisaoMinerios}}},
        {2, 5, Requirement::None, nullptr, Prefix::Order, true,
         {{"Cientista", {59, 26, 19}, "Supervisão do Laboratorio", -1, Effect::Supervision,
           &GV::SupervisaoLaboratorio}}},
        {2, 6, Requirement::None, nullptr, Prefix::Order, true,
         {{"Medicina", {79, 44, 20}, "Supervisão do Mod. Medicina", -1, Effect::Supervision, &GV::SupervisaoMedicina}}},
        {2, 7, Requirement::None, nullptr, Prefix::Order, true,
         {{"Eng. Sis. Comunicação", {79, 44, 20}, "Supervisão do CPU3", -1, Effect::Supervision, &GV::SupervisaoCPU3}}},
        // tab 3, Reparação
        {3, 0, Requirement::None, nullptr, Prefix::Function, false,
         {{"Eng. Sistemas", kPadrao, "Reprogramação da IA", -1}}},
        {3, 1, Requirement::None, nullptr, Prefix::Function, false,
         {{"Eng. Sistemas", kPadrao, "Reparação Processadores", -1},
          {"Navegador", kPadrao, "Reparação Processadores", -1}}},
        {3, 2, Requirement::None, nullptr, Prefix::Function, false,
         {{"Eng. Naval", kPadrao, "Reparação de Modulos", -1}}},
        {3, 3, Requirement::None, nullptr, Prefix::Function, false,
         {{"Eng. Naval", kPadrao, "Reparação de Componentes", -1}}},
        // tab 5, Investigação
        {5, 0, Requirement::Laboratory, "Laboratório inexistente ou danificado - Missão impossivel", Prefix::Mission,
         false,
         {{"Cientista", kPadrao, "Em Missão [Investigação]", -1, Effect::Vaccines},
          {"Bacteriologista", {40, 80, 90}, "Em Missão [Investigação]", 90, Effect::Vaccines}}},
        {5, 1, Requirement::None, nullptr, Prefix::Mission, false,
         {{"Eng. Quimico", kPadrao, "Areas Contaminadas [Descontaminação]", 90}}},
        {5, 2, Requirement::None, nullptr, Prefix::Mission, false,
         {{"Geologo", kPadrao, "Estudo - Geologia [obtenção Minerios preciosos]", 95, Effect::Note, nullptr,
           "Estudo da Terra, materiais que a compoem, a sua natureza, forma e origem"},
          {"Fisiopsicologista", kPadrao, "Estudo - Fisiopsicologia [redução do Stress]", 95, Effect::Note, nullptr,
           "Estudo dos fenomenos psiquicos nas suas relações com os fenomenos fisiologicos"},
          {"Fisioterapeuta", kPadrao, "Estudo - Fisioterapia [incremento da Saude]", 95, Effect::Note, nullptr,
           "Processo de curar pelos agentes fisicos e naturais"},
          {"Arqueologa", kPadrao, "Estudo - Arqueologia [Descoberta de Artefactos]", 96, Effect::Note, nullptr,
           "Estudos dos Monumentos e Artes da Antiguidade de caracter material"},
          {"Professor", kPadrao, "Estudo - Professiologia [Aumenta o QI/tripulação]", 100, Effect::Note, nullptr,
           "Estudo cientifico dos Oficios e Profissões, com vista à selecção e orientação profissionais"}}},
        {5, 3, Requirement::Alive, "Um morto já nada pode activar...", Prefix::Mission, false,
         {{"AstroFisica", kPadrao, "[Activar Sonar]-para detecção B.Negros", 90}}},
        {5, 4, Requirement::Alive, "Um morto já não pode produzir mais nada...", Prefix::Order, false,
         {{"Eng. Agronomo", kPadrao, "Area de Minicultura [Produção de alimentos]", 92}}},
    };
    return o;
}

// A row's position is its index, 0 to 6, so inserting or moving a row changes which order an index
// gives. An empty {} for the refused outcome leaves its four pointers null; it appears where the
// condition is None and no refusal can arise. A refusal may still post the member: with
// ModMedicina not working, index 1 gives the area "Aguarda tratamento" and the status "Doente"
// along with its notice. Index 6 differs, its refusal carrying a notice and no field to write.
const CareOrder kCuidados[] = {
    {Condition::None, nullptr, {"Quartos [Descanso]", "Contratado", "Inactivo", nullptr}, {},
     "O tripulante está morto. Já não pode descansar mais.", false, false},
    {Condition::Module, "ModMedicina", {"Tratamento [Mod. Medicina]", "Contratado", "Doente", nullptr},
     {"Aguarda tratamento", "Contratado", "Doente",
      "Area de Medicina não Operacional. O tripulante não pode ser tratado!"},
     "O tripulante está morto, não o pode ressuscitar no Mod. Médico.", false, false},
    {Condition::Module, "ModNatureza", {"A descontrair no [Mod.Natureza]", nullptr, "Inactivo", nullptr},
     {"Aguarda acesso ao [Mod.Natureza]", nullptr, "Activo",
      "Mod. Natureza  não Operacional. O tripulante não pode ser assistido!"},
     "O tripulante já se está suficientemente descontraido, porque morreu .", false, false},
    {Condition::Module, "ModRecriativo", {"em lazer no [Mod. Recreativo]", "Contratado", "Inactivo", nullptr},
     {"Aguarda o [Mod Recreativo]", "Contratado", "Activo", "Mod. Recreativo não operacional!"},
     "Bem o meu Cmd. manda, mas... quer distrair um morto ???", false, false},
    {Condition::None, nullptr,
     {"Quarentena no Bloco de Prevenção", "Contratado", "Inactivo",
      "Tripulante de quarentena para averiguar provaveis contaminações..."},
     {}, "Meu Cmd. vai colocar o morto de quarentena ???", false, false},
    {Condition::Module, "ModTreino", {"Em Estágio", nullptr, "Activo", nullptr},
     {"Aguarda Estágio", nullptr, nullptr,
      "Area de Treino não Operacional - O tripulante não pode aprender uma nova profissão"},
     "O tripulante já aprendeu tudo o que podia aprender porque está morto .", true, false},
    {Condition::Saboteur, nullptr,
     {"Tripulante [Detido]", "Contratado", "Inactivo", "Tripulante detido (Sob escolta na Nave)"},
     {nullptr, nullptr, nullptr, "Este tripulante não fez nada que justifique a sua detenção!"},
     "Tem a certeza que quer prender um morto...???", false, true},
};

}  // namespace

// A linear search on both keys. List 3 with index 2 gives the "Reparação de Modulos" order; list 4
// gives null for every index, since its orders are in the care table, and so does an index past a
// list's last row, such as 5 in list 5.
const FitnessOrder* fitnessOrder(int list, int index)
{
    // The loop variable must stay a reference: its address is returned, and a copy would be gone
    // once the function ends.
    for (const FitnessOrder& o : ordens())
        if (o.list == list && o.index == index) return &o;
    return nullptr;
}

// Judges one acceptance, not the whole order, so an order with several professions needs one call
// for each. With the Co-Piloto's navigation limits of 59, 44 and 22, health 60, stress 43 and
// fatigue 21 pass, but fatigue 22 alone is enough to refuse.
bool accepts(const Acceptance& a, const QString& profession, double health, double stress, int fatigue)
{
    // The profession must match exactly, case and accents included. The table's texts are UTF-8,
    // hence the conversion before comparing.
    return profession == QString::fromUtf8(a.profession) && health > a.limits.health && stress < a.limits.stress &&
           fatigue < a.limits.fatigue;
}

// Each figure is judged on its own, so the text has three parts whatever the outcome. With limits
// 49, 74 and 79, a member with health 40, stress 80 and fatigue 10 reads as precarious health,
// much stress and relative tiredness. The profession plays no part here, so a refusal for the
// wrong one can show three good verdicts.
QString verdicts(double health, double stress, int fatigue, const Limits& l)
{
    QString v = health > l.health ? QStringLiteral("  [ Saude estável ]") : QStringLiteral("  [-> SAUDE PRECÁRIA <-]");
    // Stress and fatigue are bad when high, so here the warning is the first branch, the reverse
    // of the health line.
    v += stress > l.stress ? QStringLiteral("  [-> MUITO STRESS <-]") : QStringLiteral("  [ Stress relativo ]");
    v += fatigue > l.fatigue ? QStringLiteral("  [-> MUITA FADIGA <-]") : QStringLiteral("  [ Cansaço relativo ] ");
    return v;
}

// The sentence ends in "DADOS GERAIS:" so that the verdicts, which begin with two spaces, can
// follow it directly.
QString refusalPrefix(Prefix p)
{
    // Mission is the fallback branch: a value added to Prefix would read as a mission until it
    // gets a case here.
    const char* tarefa = p == Prefix::Order ? "ordem dada" : p == Prefix::Function ? "função a atribuir" : "missão a atribuir";
    return QStringLiteral("A especialidade deste tripulante não é compativel com a ") + QString::fromUtf8(tarefa) +
           QStringLiteral(" (ou encontra-se doente, cansado ou stressado...)   DADOS GERAIS:");
}

// The pointer leads into the constant table, so the caller neither owns nor frees it.
const CareOrder* careOrder(int index)
{
    // Turns away negative indexes, such as -1, as well as those past the last row, which would
    // otherwise read outside the array.
    if (index < 0 || index >= int(std::size(kCuidados))) return nullptr;
    return &kCuidados[index];
}

}  // namespace crew
