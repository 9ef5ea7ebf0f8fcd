#pragma once
// The game variables shared by every form: the running state of one game. One instance
// lives for the whole run; every handler reads and assigns its members directly.
//
// Kinds: int16 variables are int16_t; text variables QString; the dynamic "value" slots
// hold numbers as double (their empty start counts as 0, and a reserve may be fractional)
// and texts as QString (empty at start, so equal neither to "S" nor to "N").
#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace state {

// A text of exactly N characters: an assignment pads it with blanks or cuts it to N.
template <int N>
class FixedText {
public:
    FixedText() : s_(N, QLatin1Char(' ')) {}
    FixedText(const QString& s) { *this = s; }  // NOLINT: assigned like a plain text
    FixedText& operator=(const QString& s) {
        s_ = s.left(N);
        if (s_.size() < N) s_.append(QString(N - s_.size(), QLatin1Char(' ')));
        return *this;
    }
    const QString& text() const { return s_; }
    operator const QString&() const { return s_; }  // NOLINT
    static constexpr int size() { return N; }

private:
    QString s_;
};

// A number as a 16-bit variable takes it: rounded to the nearest whole number (halves to the
// even neighbour) and held at the 16-bit range.
int16_t toInt16(double v);

// The five ship reserves, in the order they are saved and loaded.
enum class Reserve { Minerais, Vitaminas, Energia, Agua, Oxigenio };
inline constexpr std::array<Reserve, 5> kReserves{Reserve::Minerais, Reserve::Vitaminas, Reserve::Energia,
                                                   Reserve::Agua, Reserve::Oxigenio};
// The NaveStocks key that stores each reserve: "BMinerais", "BVitaminas", "DECosmica", "RAgua", "ROxigenio".
const char* stockKey(Reserve r);

struct GameVariables {
    // Calendar and end countdown
    double DiaJogo = 0;             // day 1..29 between clock ticks
    double MesJogo = 0;             // month 1..11 between clock ticks
    int16_t AnoJogo = 0;
    int16_t ContaFimJogo = 0;       // ticks of the end countdown; 250 ends the program

    // The five reserves: the live values (their NaveStocks rows are the stored ones); no bounds
    double NivelMinerais = 0;
    double NivelVitaminas = 0;      // food
    double NivelEnergia = 0;
    double NivelAgua = 0;
    int16_t NivelOxigenio = 0;

    // Life-support totals
    double TotalSaude = 0;          // food + water + oxygen
    int16_t MediaSaude = 0;         // Int(100 * TotalSaude / 300)

    // Reserve alerts (0/1) and their deadline days
    double AlertaDE = 0;            // energy
    double PrazoDE = 0;
    double AlertaRO = 0;            // oxygen; its deadline stays 0
    double PrazoRO = 0;
    double AlertaBV = 0;            // food
    double PrazoBV = 0;
    int16_t AlertaRA = 0;           // water
    int16_t PrazoRA = 0;

    // Crises aboard
    int16_t VirusABordo = 0;
    QString CodigoVirus;            // "Bho2", "Bvh1", "Bs1hf", "Bs2hm", "Bs3hmf"; " " for none
    QString EstadoVirus;            // the saved virus flag, "N"/"S"
    int16_t AlertaSabotagem = 0;

    // Supervision flags: 1 while someone holds the matching supervision post
    int16_t SupervisaoSistemas = 0;
    int16_t SupervisaoMinerios = 0;
    int16_t SupervisaoEnergia = 0;
    int16_t SupervisaoLaboratorio = 0;
    int16_t SupervisaoMedicina = 0;
    int16_t SupervisaoNavegacao = 0;
    int16_t SupervisaoSuportesVida = 0;
    int16_t SupervisaoCPU3 = 0;

    // Navigation and station
    int16_t NaEstacao = 0;          // 1 while the station is on screen where the ship is
    int16_t ReactivaElementos = 0;  // 1 asks the clock to restart the moving objects
    int16_t ReactoresActivos = 0;
    double TeclaPremida = 0;        // key code of the last key pressed on the flight screen
    QString DestinoHP;              // hyperspace destination, in capitals
    int16_t SateliteDetectado = 0;

    // Trading platform
    int16_t NumPC = 0;              // 1 "TARSA" .. 6 "PIRATA", 0 none
    QString NomePC;                 // Plataformas key of the platform on screen
    int16_t TipoModuloPC = 0;
    int16_t NaveCmd2Detectada = 0;

    // Story, research and crew count
    QString ContactoEstacao;        // "N", "S", "X"
    int16_t EtapaMissao = 0;        // 0, 2, 3
    QString FotoSatelite;
    QString BuracoNegro;
    QString ArtefactoEncontrado;    // "Artefacto1".."Artefacto10"
    int16_t ConhecimentosCmd = 0;
    int16_t EstudoBiblioteca = 0;
    QString PesquisaIA;
    QString PesquisaLPE;
    QString ExtractorProduzido;
    QString ExtractorPousado;
    int16_t TotTripulantes = 0;

    // Sound
    int16_t SomActual = 0;          // the sound last asked for
    QByteArray BufferSom;           // the bytes of the sound that plays

    // Working values of single routines
    double VitaminasORX = 0, AguaORX = 0;
    int16_t OxigenioORX = 0;
    double SorteioCandidato = 0, SorteioSituacao = 0;
    int16_t SorteioPerfil = 0;
    FixedText<15> RegDiarioData;
    FixedText<255> RegDiarioMsgMensais, RegDiarioMsg2Mensais, RegDiarioConselho, RegDiarioRelatorio,
        RegDiarioTripulantes, RegDiarioStatus, RegDiarioInfo1, RegDiarioInfo2;
    // Directions of the moving objects: 1 up-left, 2 up-right, 3 down-right, 4 down-left
    float DirPoeira1 = 0, DirPoeira2 = 0, DirVentoSolar1 = 0, DirVentoSolar2 = 0, DirVentoSolar3 = 0,
          DirAsteroide1 = 0, DirAsteroide2 = 0, DirAsteroide3 = 0, DirAsteroide4 = 0, DirNavSOS = 0, DirHP = 0,
          DirNaveDescontrolada = 0, DirCondutor = 0, DirCampMag = 0, DirCapsula = 0, DirObjSos = 0, DirZonaX = 0,
          DirPortal = 0, DirPortal2 = 0, DirPortal3 = 0, DirNavCmd2 = 0, DirEqSobrevive = 0, DirMedKit = 0;
    double DirSatelite = 0;
    double FaseAstDang = 0, FaseAstMin = 0, FaseAstExt = 0, FaseExtracao = 0, FaseVSolares = 0;
    int16_t FaseReactor = 0;
    double FaseLedCPU = 0;
    double EstrelaX = 0, EstrelaY = 0, EstrelaVermelho = 0, EstrelaVerde = 0, EstrelaAzul = 0;
    int16_t SectorSorteado = 0;
    int16_t SorteioElemento = 0, SorteioSobrevivente = 0;
    double SorteioSaude = 0, SorteioFalhaComida = 0, SorteioFalhaAgua = 0;
    int16_t SorteioVirus = 0;
    int16_t SorteioSabotador = 0, SorteioIA = 0, SorteioTratamento = 0;
    int16_t SorteioModulo = 0, SorteioDano = 0;

    // The moments that set many variables at once.
    // The new-game button, before the table rewrites (the menu sets NaEstacao 1 after them).
    void newGame();
    // The continue button, before the saved variables and reserves are loaded.
    void continueGame();
    // The flight screen's first load; rnd is the game's uniform draw in [0, 1), drawn
    // once for each of the 23 moving objects in their fixed order.
    void flightLoad(const std::function<double()>& rnd);

    // The five reserves by kind: the save and load of the reserve rows, the stocks window.
    double reserve(Reserve r) const;
    void setReserve(Reserve r, double v);  // oxygen is a 16-bit variable
    static double asReserve(Reserve r, double v);  // the value setReserve would keep
};

}  // namespace state
