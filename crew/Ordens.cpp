#include "crew/Ordens.h"

#include <iterator>

namespace crew {

namespace {

using GV = state::GameVariables;

constexpr Limites kPadrao{49, 74, 79};

const std::vector<OrdemAptidao>& ordens()
{
    static const std::vector<OrdemAptidao> o = {
        // tab 1, Activar/Navegar
        {1, 0, Requisito::Nenhum, nullptr, Prefixo::Ordem, false,
         {{"Eng. Sistemas", kPadrao, "Control do CPU1", -1}}},
        {1, 1, Requisito::Nenhum, nullptr, Prefixo::Funcao, false,
         {{"Piloto", kPadrao, "Ponte de Comando [Navegação]", -1},
          {"Navegador", kPadrao, "Ponte de Comando [Navegação]", -1},
          {"Co-Piloto", {59, 44, 22}, "Ponte de Comando [Navegação]", -1}}},
        {1, 2, Requisito::Nenhum, nullptr, Prefixo::Ordem, false,
         {{"Medicina", kPadrao, "Serviço Medico", -1}}},
        {1, 3, Requisito::Vivo, "Um morto já não pode comunicar com ninguem...", Prefixo::Ordem, false,
         {{"Eng. Sis. Comunicação", kPadrao, "Sistema Comunicação [Contactos]", 90}}},
        // tab 2, Manutenção: the supervisions
        {2, 0, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Eng. Sistemas", {59, 24, 19}, "Supervisão de Sistemas", -1, Efeito::Supervisao, &GV::SupervisaoSistemas}}},
        {2, 1, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Co-Piloto", {59, 18, 29}, "Supervisão da Navegação", -1, Efeito::Supervisao, &GV::SupervisaoNavegacao}}},
        {2, 2, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Eng. Naval", {89, 28, 25}, "Supervisão dos Suportes de Vida", -1, Efeito::Supervisao,
           &GV::SupervisaoSuportesVida}}},
        {2, 3, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Eng. Naval", {59, 24, 39}, "Supervisão do Sist.Recolha/Gestão de Energia", -1, Efeito::Supervisao,
           &GV::SupervisaoEnergia}}},
        {2, 4, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Eng. Naval", {59, 24, 19}, "Supervisão do Sist.Recolha/Gestão de Minérios", -1, Efeito::Supervisao,
           &GV::SupervisaoMinerios}}},
        {2, 5, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Cientista", {59, 26, 19}, "Supervisão do Laboratorio", -1, Efeito::Supervisao,
           &GV::SupervisaoLaboratorio}}},
        {2, 6, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Medicina", {79, 44, 20}, "Supervisão do Mod. Medicina", -1, Efeito::Supervisao, &GV::SupervisaoMedicina}}},
        {2, 7, Requisito::Nenhum, nullptr, Prefixo::Ordem, true,
         {{"Eng. Sis. Comunicação", {79, 44, 20}, "Supervisão do CPU3", -1, Efeito::Supervisao, &GV::SupervisaoCPU3}}},
        // tab 3, Reparação
        {3, 0, Requisito::Nenhum, nullptr, Prefixo::Funcao, false,
         {{"Eng. Sistemas", kPadrao, "Reprogramação da IA", -1}}},
        {3, 1, Requisito::Nenhum, nullptr, Prefixo::Funcao, false,
         {{"Eng. Sistemas", kPadrao, "Reparação Processadores", -1},
          {"Navegador", kPadrao, "Reparação Processadores", -1}}},
        {3, 2, Requisito::Nenhum, nullptr, Prefixo::Funcao, false,
         {{"Eng. Naval", kPadrao, "Reparação de Modulos", -1}}},
        {3, 3, Requisito::Nenhum, nullptr, Prefixo::Funcao, false,
         {{"Eng. Naval", kPadrao, "Reparação de Componentes", -1}}},
        // tab 5, Investigação
        {5, 0, Requisito::Laboratorio, "Laboratório inexistente ou danificado - Missão impossivel", Prefixo::Missao,
         false,
         {{"Cientista", kPadrao, "Em Missão [Investigação]", -1, Efeito::Vacinas},
          {"Bacteriologista", {40, 80, 90}, "Em Missão [Investigação]", 90, Efeito::Vacinas}}},
        {5, 1, Requisito::Nenhum, nullptr, Prefixo::Missao, false,
         {{"Eng. Quimico", kPadrao, "Areas Contaminadas [Descontaminação]", 90}}},
        {5, 2, Requisito::Nenhum, nullptr, Prefixo::Missao, false,
         {{"Geologo", kPadrao, "Estudo - Geologia [obtenção Minerios preciosos]", 95, Efeito::Nota, nullptr,
           "Estudo da Terra, materiais que a compoem, a sua natureza, forma e origem"},
          {"Fisiopsicologista", kPadrao, "Estudo - Fisiopsicologia [redução do Stress]", 95, Efeito::Nota, nullptr,
           "Estudo dos fenomenos psiquicos nas suas relações com os fenomenos fisiologicos"},
          {"Fisioterapeuta", kPadrao, "Estudo - Fisioterapia [incremento da Saude]", 95, Efeito::Nota, nullptr,
           "Processo de curar pelos agentes fisicos e naturais"},
          {"Arqueologa", kPadrao, "Estudo - Arqueologia [Descoberta de Artefactos]", 96, Efeito::Nota, nullptr,
           "Estudos dos Monumentos e Artes da Antiguidade de caracter material"},
          {"Professor", kPadrao, "Estudo - Professiologia [Aumenta o QI/tripulação]", 100, Efeito::Nota, nullptr,
           "Estudo cientifico dos Oficios e Profissões, com vista à selecção e orientação profissionais"}}},
        {5, 3, Requisito::Vivo, "Um morto já nada pode activar...", Prefixo::Missao, false,
         {{"AstroFisica", kPadrao, "[Activar Sonar]-para detecção B.Negros", 90}}},
        {5, 4, Requisito::Vivo, "Um morto já não pode produzir mais nada...", Prefixo::Ordem, false,
         {{"Eng. Agronomo", kPadrao, "Area de Minicultura [Produção de alimentos]", 92}}},
    };
    return o;
}

const OrdemCuidado kCuidados[] = {
    {Condicao::Nenhuma, nullptr, {"Quartos [Descanso]", "Contratado", "Inactivo", nullptr}, {},
     "O tripulante está morto. Já não pode descansar mais.", false, false},
    {Condicao::Modulo, "ModMedicina", {"Tratamento [Mod. Medicina]", "Contratado", "Doente", nullptr},
     {"Aguarda tratamento", "Contratado", "Doente",
      "Area de Medicina não Operacional. O tripulante não pode ser tratado!"},
     "O tripulante está morto, não o pode ressuscitar no Mod. Médico.", false, false},
    {Condicao::Modulo, "ModNatureza", {"A descontrair no [Mod.Natureza]", nullptr, "Inactivo", nullptr},
     {"Aguarda acesso ao [Mod.Natureza]", nullptr, "Activo",
      "Mod. Natureza  não Operacional. O tripulante não pode ser assistido!"},
     "O tripulante já se está suficientemente descontraido, porque morreu .", false, false},
    {Condicao::Modulo, "ModRecriativo", {"em lazer no [Mod. Recreativo]", "Contratado", "Inactivo", nullptr},
     {"Aguarda o [Mod Recreativo]", "Contratado", "Activo", "Mod. Recreativo não operacional!"},
     "Bem o meu Cmd. manda, mas... quer distrair um morto ???", false, false},
    {Condicao::Nenhuma, nullptr,
     {"Quarentena no Bloco de Prevenção", "Contratado", "Inactivo",
      "Tripulante de quarentena para averiguar provaveis contaminações..."},
     {}, "Meu Cmd. vai colocar o morto de quarentena ???", false, false},
    {Condicao::Modulo, "ModTreino", {"Em Estágio", nullptr, "Activo", nullptr},
     {"Aguarda Estágio", nullptr, nullptr,
      "Area de Treino não Operacional - O tripulante não pode aprender uma nova profissão"},
     "O tripulante já aprendeu tudo o que podia aprender porque está morto .", true, false},
    {Condicao::Sabotador, nullptr,
     {"Tripulante [Detido]", "Contratado", "Inactivo", "Tripulante detido (Sob escolta na Nave)"},
     {nullptr, nullptr, nullptr, "Este tripulante não fez nada que justifique a sua detenção!"},
     "Tem a certeza que quer prender um morto...???", false, true},
};

}  // namespace

const OrdemAptidao* ordemAptidao(int lista, int indice)
{
    for (const OrdemAptidao& o : ordens())
        if (o.lista == lista && o.indice == indice) return &o;
    return nullptr;
}

bool aceita(const Aceite& a, const QString& profissao, double saude, double stress, int fadiga)
{
    return profissao == QString::fromUtf8(a.profissao) && saude > a.limites.saude && stress < a.limites.stress &&
           fadiga < a.limites.fadiga;
}

QString veredictos(double saude, double stress, int fadiga, const Limites& l)
{
    QString v = saude > l.saude ? QStringLiteral("  [ Saude estável ]") : QStringLiteral("  [-> SAUDE PRECÁRIA <-]");
    v += stress > l.stress ? QStringLiteral("  [-> MUITO STRESS <-]") : QStringLiteral("  [ Stress relativo ]");
    v += fadiga > l.fadiga ? QStringLiteral("  [-> MUITA FADIGA <-]") : QStringLiteral("  [ Cansaço relativo ] ");
    return v;
}

QString prefixoRecusa(Prefixo p)
{
    const char* tarefa = p == Prefixo::Ordem ? "ordem dada" : p == Prefixo::Funcao ? "função a atribuir" : "missão a atribuir";
    return QStringLiteral("A especialidade deste tripulante não é compativel com a ") + QString::fromUtf8(tarefa) +
           QStringLiteral(" (ou encontra-se doente, cansado ou stressado...)   DADOS GERAIS:");
}

const OrdemCuidado* ordemCuidado(int indice)
{
    if (indice < 0 || indice >= int(std::size(kCuidados))) return nullptr;
    return &kCuidados[indice];
}

}  // namespace crew
