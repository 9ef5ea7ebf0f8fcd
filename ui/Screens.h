#pragma once
// The game's 22 windows by the names the form registry knows them by: every form registers
// under one of these (ORX_REGISTER_FORM takes its class name from here), every exit asks the
// registry for one of these, and the tests put their stand-ins under them. A screen nobody has
// built yet gives null, and the exits to it stay inactive.
namespace screens {

// Game start, the records and the farewell.
inline constexpr char MenuInicial[] = "MenuInicial";
inline constexpr char TabRecordes[] = "TabRecordes";
inline constexpr char Despedida[] = "Despedida";
// The command bridge and the ship's displays.
inline constexpr char PonteComando[] = "PonteComando";
inline constexpr char DispDadosGerais[] = "DispDadosGerais";
inline constexpr char DispArtefactos[] = "DispArtefactos";
inline constexpr char Diario[] = "Diario";
inline constexpr char DispFichaCmd[] = "DispFichaCmd";
// The flight screen and the satellite's repair.
inline constexpr char RotasNavegacao[] = "RotasNavegacao";
inline constexpr char ReparaSatelitePuzzle1[] = "ReparaSatelitePuzzle1";
// Trade between platforms.
inline constexpr char OpenPc[] = "OpenPc";
inline constexpr char BasesEspaciais[] = "BasesEspaciais";
inline constexpr char PClist[] = "PClist";
inline constexpr char InstModPC[] = "InstModPC";
inline constexpr char Upgrades[] = "Upgrades";
inline constexpr char DispNaveCmd2[] = "DispNaveCmd2";
inline constexpr char eCommerce[] = "eCommerce";
// Crew life.
inline constexpr char VacinasDescobertas[] = "VacinasDescobertas";
// The station dock, the crew and the repair.
inline constexpr char ConstrucaoORX[] = "ConstrucaoORX";
inline constexpr char GereTripulantes[] = "GereTripulantes";
inline constexpr char DispDesistencias[] = "DispDesistencias";
inline constexpr char ReparaNave[] = "ReparaNave";

inline constexpr const char* kAll[] = {
    MenuInicial,   TabRecordes, Despedida, PonteComando, DispDadosGerais, DispArtefactos,     Diario,
    DispFichaCmd,  RotasNavegacao, ReparaSatelitePuzzle1, OpenPc, BasesEspaciais, PClist, InstModPC,
    Upgrades,      DispNaveCmd2, eCommerce, VacinasDescobertas, ConstrucaoORX, GereTripulantes,
    DispDesistencias, ReparaNave,
};
static_assert(sizeof(kAll) / sizeof(kAll[0]) == 22);

}  // namespace screens
