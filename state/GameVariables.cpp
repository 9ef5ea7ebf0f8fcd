/*
 * Maps each ship reserve to its stored key and its live variable, and sets the shared game
 * variables in bulk when a game starts, continues or first reaches the flight screen. reserve()
 * and setReserve() let callers treat the reserves alike in a loop, as newGame() does, although
 * oxygen is held as a 16-bit number and the others as doubles.
 */
#include "state/GameVariables.h"
#include <cmath>

namespace state {

int16_t toInt16(double v) {
    // NaN has to go first: it fails both range tests below, and casting it would be undefined. The
    // range tests likewise come before the cast, so 40000 gives 32767, while 2.5 gives 2 and 3.5
    // gives 4.
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);  // the default rounding sends halves to the even neighbour
    if (r <= INT16_MIN) return INT16_MIN;
    if (r >= INT16_MAX) return INT16_MAX;
    return static_cast<int16_t>(r);
}

const char* stockKey(Reserve r) {
    switch (r) {
    case Reserve::Minerais: return "BMinerais";
    case Reserve::Vitaminas: return "BVitaminas";
    case Reserve::Energia: return "DECosmica";
    case Reserve::Agua: return "RAgua";
    case Reserve::Oxigenio: return "ROxigenio";
    }
    // Reached only by a value outside the enum.
    return "";
}

double GameVariables::reserve(Reserve r) const {
    switch (r) {
    case Reserve::Minerais: return NivelMinerais;
    case Reserve::Vitaminas: return NivelVitaminas;
    case Reserve::Energia: return NivelEnergia;
    case Reserve::Agua: return NivelAgua;
    case Reserve::Oxigenio: return NivelOxigenio;
    }
    return 0;
}

// Has to follow the same rule as setReserve(): 99.6 becomes 100 for oxygen and stays 99.6 for the
// others.
double GameVariables::asReserve(Reserve r, double v) { return r == Reserve::Oxigenio ? toInt16(v) : v; }

void GameVariables::setReserve(Reserve r, double v) {
    switch (r) {
    case Reserve::Minerais: NivelMinerais = v; break;
    case Reserve::Vitaminas: NivelVitaminas = v; break;
    case Reserve::Energia: NivelEnergia = v; break;
    case Reserve::Agua: NivelAgua = v; break;
    case Reserve::Oxigenio: NivelOxigenio = toInt16(v); break;
    }
}

void GameVariables::newGame() {
    const QString no = QStringLiteral("N");
    BuracoNegro = no;
    ContactoEstacao = no;
    FotoSatelite = no;
    PesquisaIA = no;
    PesquisaLPE = no;
    ExtractorProduzido = no;
    // With 100 in each, food, water and oxygen add up to 300, the total that MediaSaude counts as
    // 100.
    for (Reserve r : kReserves) setReserve(r, 100);
    FaseLedCPU = 0;
    FaseReactor = 0;
    DiaJogo = 1;
    MesJogo = 1;
    AnoJogo = 2005;
    AlertaDE = AlertaRO = AlertaBV = 0;
    AlertaRA = 0;
    PrazoDE = PrazoRO = PrazoBV = 0;
    PrazoRA = 0;
    ExtractorPousado = no;
    ContaFimJogo = 0;
    TotalSaude = 0;
    MediaSaude = 0;
    EstadoVirus = no;
}

// Whatever is not set here, such as the calendar and the reserves, keeps its present value until
// the saved one is loaded.
void GameVariables::continueGame() {
    const QString no = QStringLiteral("N");
    BuracoNegro = no;
    ContactoEstacao = no;
    FotoSatelite = no;
    FaseLedCPU = 0;
    FaseReactor = 0;
    ContaFimJogo = 0;
}

void GameVariables::flightLoad(const std::function<double()>& rnd) {
    // A draw of 0 gives direction 1 and 0.99 gives 4; a draw of 1 would give 5, which is no
    // direction. The list's order decides which object gets which draw, so reordering it changes
    // the outcome for the same sequence.
    for (float* d : {&DirPoeira1, &DirPoeira2, &DirVentoSolar1, &DirVentoSolar2, &DirVentoSolar3, &DirAsteroide1,
                     &DirAsteroide2, &DirAsteroide3, &DirAsteroide4, &DirNavSOS, &DirHP, &DirNaveDescontrolada,
                     &DirCondutor, &DirCampMag, &DirCapsula, &DirObjSos, &DirZonaX, &DirPortal, &DirPortal2,
                     &DirPortal3, &DirNavCmd2, &DirEqSobrevive, &DirMedKit})
        *d = float(std::floor(4 * rnd() + 1));

    ContaFimJogo = 0;
    VirusABordo = 0;
    CodigoVirus = QStringLiteral(" ");
    AlertaSabotagem = 0;
    SupervisaoSistemas = SupervisaoMinerios = SupervisaoEnergia = SupervisaoLaboratorio = 0;
    SupervisaoMedicina = SupervisaoNavegacao = SupervisaoSuportesVida = SupervisaoCPU3 = 0;
    NaEstacao = 0;
    ReactivaElementos = 0;
    ReactoresActivos = 1;
    DestinoHP = QStringLiteral("INACTIVO");
    SateliteDetectado = 0;
    NumPC = 0;
    NaveCmd2Detectada = 0;
    ArtefactoEncontrado = QStringLiteral(" ");
    ConhecimentosCmd = 0;
    EstudoBiblioteca = 0;
    TotTripulantes = 0;
    VitaminasORX = AguaORX = 0;
    OxigenioORX = 0;
    SorteioCandidato = SorteioSituacao = 0;
    SorteioPerfil = 0;
    FaseAstDang = FaseAstMin = FaseAstExt = FaseExtracao = FaseVSolares = 0;
    FaseReactor = 0;
    FaseLedCPU = 0;
    SectorSorteado = 0;
    SorteioElemento = SorteioSobrevivente = 0;
    SorteioSaude = SorteioFalhaComida = SorteioFalhaAgua = 0;
    SorteioVirus = 0;
    SorteioSabotador = SorteioIA = SorteioTratamento = 0;
    SorteioModulo = SorteioDano = 0;
}

}  // namespace state
