/*
 * Turns the text of a crew member's post into the number of the picture to show, by exact lookup.
 * A constant table pairs the texts with their numbers; the first lookup copies it into a hash that
 * stays for the rest of the run, and later lookups go straight to that hash. Several texts share a
 * number, so a picture cannot be turned back into a text. Nothing here trims or normalises the
 * input: correcting a spelling in the table cuts off whatever still passes the old one.
 */
#include "crew/AreasTripulante.h"

#include <QHash>

namespace crew {

namespace {

// One row of the table. It holds a bare pointer to the text, which is enough because string
// literals live for the whole program.
struct AreaComImagem {
    // Read as UTF-8 when the hash is built, so the source must be saved and compiled as UTF-8.
    // Otherwise an accented key such as "Em Estágio" would be stored as other characters and its
    // lookup would end at the default.
    const char* texto;
    // Handed to the caller unchanged. Texts may share it freely: 1202 serves both the repair posts
    // and the damaged areas.
    int imagem;
};

// Only the texts with a picture of their own; every other text, near twins included, falls
// to the default. Case, accents, blanks and brackets all count.
const AreaComImagem kAreas[] = {
    {"Control do CPU1", 1208},
    {"Ponte de Comando [Navegação]", 1187},
    {"Serviço Medico", 1191},
    {"Sistema Comunicação [Contactos]", 1193},
    {"Supervisão de Sistemas", 1184},
    {"Supervisão da Navegação", 1192},
    {"Supervisão dos Suportes de Vida", 1188},
    {"Supervisão do Sist.Recolha/Gestão de Energia", 1183},
    {"Supervisão do Sist.Recolha/Gestão de Minérios", 1186},
    {"Supervisão do Laboratorio", 1189},
    {"Supervisão do Mod. Medicina", 1191},
    {"Supervisão do CPU3", 1193},
    {"Reprogramação da IA", 1184},
    {"Reparação Processadores", 1202},
    {"Reparação de Modulos", 1202},
    {"Reparação de Componentes", 1202},
    {"Quartos [Descanso]", 1198},
    {"Tratamento [Mod. Medicina]", 1191},
    {"A descontrair no [Mod.Natureza]", 1195},
    {"em lazer no [Mod. Recreativo]", 1196},
    {"Quarentena no Bloco de Prevenção", 1204},
    {"Em Estágio", 1194},
    {"Tripulante [Detido]", 1185},
    {"Em Missão [Investigação]", 1189},
    {"Areas Contaminadas [Descontaminação]", 1203},
    {"Estudo - Geologia [obtenção Minerios preciosos]", 1207},
    {"Estudo - Fisiopsicologia [redução do Stress]", 1213},
    {"Estudo - Fisioterapia [incremento da Saude]", 1213},
    {"Estudo - Arqueologia [Descoberta de Artefactos]", 1205},
    {"Estudo - Professiologia [Aumenta o QI/tripulação]", 1210},
    {"[Activar Sonar]-para detecção B.Negros", 1225},
    {"Area de Minicultura [Produção de alimentos]", 1211},
    {"Refeitorio - a procura de comida", 1201},
    {"Bar - a falar de comida", 1215},
    {"Quarto - com fome...", 1198},
    {"Dispensário - a procura de comida", 1212},
    {"Quarto - a espera de comida", 1198},
    {"Dispensário - a furtar mantimentos", 1212},
    {"Refeitorio - discutindo por falta de comida", 1201},
    {"Refeitorio - a procura de agua", 1201},
    {"Bar - a falar de mantimentos", 1215},
    {"Quarto - desmoralizado e com sede", 1198},
    {"Dispensário - a procura de garrafas com agua", 1212},
    {"Quarto - a dormir", 1198},
    {"Refeitorio - muito stressado a discutir", 1201},
    {"Ponte Comando", 1209},
    {"Sala de Convivio", 1215},
    {"Banheiro - Higiene pessoal", 1216},
    {"Biblioteca", 1199},
    {"Supervisão [Ponte] - Navegação", 1209},
    {"Supervisão [SV1]", 1220},
    {"Supervisão [SV2]", 1219},
    {"Supervisão [SV3]", 1218},
    {"Refeitorio", 1201},
    {"Supervisão [CPU1] - Processador Central", 1208},
    {"Supervisão [CPU2] - Processador de Navegação", 1192},
    {"Supervisão [CPU3] - Processador de Comunicação", 1193},
    {"Supervisão [IA] - Inteligência Artificial", 1190},
    {"Sala/Ginásio - Exercicio pessoal", 1200},
    {"Sala de Estudo e aperfeiçoamento Tecnologico", 1210},
    {"Médica - [Tripulante Curado]", 1191},
    {"Médica - [Nivel de Fadiga Restabelecido]", 1191},
    {"Ginásio - desmaiado", 1200},
    {"Bar - com sintomas estranhos", 1201},
    {"SRM - Area contaminada [Radiactividade]", 1226},
    {"B.Médico - Area contaminada [Radiactividade]", 1226},
    {"Laboratório - Area contaminada [Radiactividade]", 1226},
    {"Quartos - Area contaminada [Radiactividade]", 1226},
    {"CPU2 - Area contaminada [Radiactividade]", 1226},
    {"CPU1 - Area contaminada [Radiactividade]", 1226},
    {"P.Comando - Area contaminada [Radiactividade]", 1226},
    {"CPU3 - Area contaminada [Radiactividade]", 1226},
    {"Quartos - [Tripulante Restabelecido]", 1198},
    {"Mod. Natureza - [Tripulante Restabelecido]", 1195},
    {"Mod. Recreativo - [Tripulante Restabelecido]", 1196},
    {"Camara Mortuaria", 1214},
    {"Sala-Repouso/Refeitorio", 1215},
    {"Ginásio - Exercicio pessoal", 1200},
    {"Sala de estudo e aperfeiçoamento técnologico", 1210},
    {"A ler a Biblia no Quarto", 1198},
    {"A ler as Vinte mil Leguas Submarinas no Bar", 1215},
    {"A estudar Quimica na biblioteca", 1199},
    {"A estudar Fisica na biblioteca", 1199},
    {"A estudar Matemática na biblioteca", 1199},
    {"Em tratamento", 1191},
    {"Em recuperação fisica", 1224},
    {"No Quarto em convalescensa", 1224},
    {"A automedicar-se", 1224},
    {"Em repouso por indicação médica", 1224},
    {"A dormir por indicação médica", 1224},
    {"No Bar por indicação médica", 1215},
    {"Corredores - a tirar apontamentos", 1217},
    {"Quarto - a desenvolver um projecto privado", 1221},
    {"Ponte Comando - a estudar planos de navegação", 1222},
    {"Refeitorio - a escutar conversas alheias", 1223},
    {"CPU1 - a recolher informações no processador", 1223},
    {"SV1 - em analise de Stocks", 1223},
    {"SRM - em contagem de Stocks", 1223},
    {"[Sistemas Digitais] - VirusDigital detectado...", 1203},
    {"verificação do [CPU2] area danificada", 1202},
    {"verificação do [Laboratorio] area danificada", 1202},
    {"verificação do [Mod. Médico] area danificada", 1202},
    {"em analise dos [PS] area danificada", 1202},
    {"em analise do [SRM] area danificada", 1202},
    {"[Suportes/Vida] - Danificados...", 1202},
    {"A Bordo", 1209},
    {"P.Comando [efusivo] sob o efeito do Artefacto", 1187},
    {"Refeitorio [efusivo] sob o efeito do Artefacto", 1201},
    {"Quarto [efusivo] sob o efeito do Artefacto", 1198},
    {"P.Comando - Sistemas Digitais", 1209},
};

// Gives out the hash by const reference, so a lookup copies nothing and callers can only read.
const QHash<QString, int>& mapa()
{
    // A static inside a function is built once, on the first call, and the language makes other
    // threads wait until it is ready. Building it here also keeps it independent of the order in
    // which the statics of different source files are initialised.
    static const QHash<QString, int> m = [] {
        QHash<QString, int> h;
        // insert replaces the value of a key already present, so if a text were listed twice the
        // later row would win. Keys are whole texts, not prefixes: "Refeitorio" and "Refeitorio -
        // a procura de agua" are two separate entries.
        for (const AreaComImagem& a : kAreas) h.insert(QString::fromUtf8(a.texto), a.imagem);
        return h;
    }();
    return m;
}

}  // namespace

// value returns the second argument when the key is absent and adds nothing to the hash.
// "Biblioteca" gives 1199, while "biblioteca" or an empty text gives 1182.
int areaPicture(const QString& area) { return mapa().value(area, kDefaultAreaPicture); }

}  // namespace crew
