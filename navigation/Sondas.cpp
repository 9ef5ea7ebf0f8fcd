// The ship's window on the solar system: the camera panel with the planet library and the camera
// picture, the hyperspace jump to a typed or picked planet (once per energy field met), and the
// probes, whose reports tell what lies at the last destination.
#include "navigation/Navigation.h"
#include "data/View.h"
#include "flight/RotasNavegacao.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <optional>

namespace {

constexpr double cm(double twips) { return twips / ui::kTwipsPerCm; }

// What a jump does at each destination, in the order it is done: the place's caption, the
// camera, the background, the station, the marker on the solar chart (twips in its panel), the
// black hole's place, the platform and the artefact search.
struct Destino {
    const char* nome;
    const char* camera;
    int fundo;
    bool estacao;  // shown, and the ship at the station
    int rotaLeft, rotaTop;
    std::optional<nav::Place> buraco;
    int16_t plataforma;  // NumPC, 0: none
    bool artefactos;
};
const Destino kDestinos[] = {
    {"SOL", "CameraSol", 59, false, 2205, 2280, std::nullopt, 0, false},
    {"TERRA", "CameraTerra", 50, true, 3105, 2085, std::nullopt, 0, false},
    {"LUA", "CameraTerra", 53, true, 2715, 1950, std::nullopt, 0, true},
    {"JUPITER", "CameraJupiter", 52, false, 2160, 915, nav::at(6.138, 4.868), 2, false},
    {"SATURNO", "CameraSaturno", 58, false, 2805, 765, nav::at(11.218, 2.328), 3, true},
    {"TARSA", "CameraTarsa", 54, false, 3225, 2805, nav::at(11.43, 7.62), 1, true},
    {"VENUS", "CameraVenus", 61, false, 1770, 1755, nav::at(5.715, 1.058), 0, false},
    {"URANO", "CameraUrano", 60, false, 3705, 3360, nav::at(10.372, 4.022), 0, true},
    {"PLUTÃO", "CameraPlutao", 57, false, 1680, 4425, nav::at(2.328, 0.847), 5, false},
    {"NEPTUNO", "CameraNeptuno", 56, false, 3480, 3885, nav::at(1.905, 3.387), 4, true},
    {"MERCURIO", "CameraMercurio", 55, false, 2640, 2490, nav::at(2.963, 4.445), 0, true},
};

// What a probe reports from each destination; a null text leaves its line as it was.
struct Relatorio {
    const char* destino;
    const char* infoBordo;
    const char* msgStatus;
    const char* infoBordo2;
};
const Relatorio kRelatorios[] = {
    {"TERRA", "Sector: [x.7/y.2] recepção incoeirente. Pode representar Perigo.", nullptr, nullptr},
    {"JUPITER", "Sector: [x.6/y.4] dados estranhos...",
     "Dados recebidos por Satelite: Diâmetro equatorial 49,500 quilómetros (30,760 milhas)", "Contacto Satelite..."},
    {"SATURNO", "Sector: [x.11/y.2] Buraco Negro...", nullptr, nullptr},
    {"TARSA", "Sector: [x.11/y.7] Algo por decifrar...", "Dados recebidos por Satelite: Oito Luas",
     "Contacto Satelite..."},
    {"VENUS", "Sector: [x.5/y.1] Provável Buraco Negro.", nullptr, nullptr},
    {"URANO", "Sector: [x.10/y.4] Icógnito...", nullptr, nullptr},
    {"PLUTÃO", "Sector: [x.2/y.0] área de risco.", "Dados recebidos por Satelite: Orbita o Sol a cada 165 anos",
     "Contacto Satelite..."},
    {"NEPTUNO", "Sector: [x.1/y.3] Buraco Negro.", nullptr, "INFO [CPU3]: Detectado Satélite no sector... "},
    {"MERCURIO", "Sector: [x.2/y.4] mensagens de erro...", nullptr, nullptr},
};

const char* const kPlanetas[] = {"Sol",     "Mercurio", "Venus", "Terra",   "Tarsa",
                                 "Jupiter", "Saturno",  "Urano", "Neptuno", "Plutão"};

template <class T, size_t N>
const T* procura(const T (&tabela)[N], const QString& chave, const char* T::*campo) {
    for (const T& linha : tabela)
        if (chave == QString::fromUtf8(linha.*campo)) return &linha;
    return nullptr;
}

void poe(ui::Label* l, const char* texto) {
    if (texto) l->setCaption(QString::fromUtf8(texto));
}

}  // namespace

// ---- Controls --------------------------------------------------------------------------------

void Navigation::buildCameras() {
    RotasNavegacao& f = form();
    // The footer's "HP" label and probe button; the crew life shows and hides both every tick.
    make(LabelCam, QStringLiteral("LabelCam"))->Move(cm(3600), cm(8160), cm(375), cm(240));
    LabelCam->setCaption(QStringLiteral("HP"));
    LabelCam->setForeColor(ui::bgr(0xFFFFC0));
    LabelCam->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    LabelCam->Click = [this] { LabelCam_Click(); };
    f.helpOnHover(LabelCam, QStringLiteral("Activa Cameras"));
    make(InfoSondas, QStringLiteral("InfoSondas"))->Move(cm(11430), cm(8415), cm(555), cm(270));
    InfoSondas->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/InfoSondas")));
    InfoSondas->BevelWidth = 1;
    f.forwardKeys(InfoSondas);
    InfoSondas->Click = [this] { InfoSondas_Click(); };
    f.helpOnHover(InfoSondas, QStringLiteral("Info. Recebidas"));

    // The camera panel over the sector picture: the library on the left, the camera on the right.
    make(SSPanelCamera, QStringLiteral("SSPanelCamera"))->Move(cm(120), cm(120), cm(11760), cm(4050));
    SSPanelCamera->setBackColor(ui::colors::black());
    SSPanelCamera->setBevels(2, 1, 1, 2);
    QWidget* p = SSPanelCamera;
    make(ListSonda, QStringLiteral("ListSonda"), p)->Move(150, 150, 1560, 2520);
    ListSonda->setFontSpec(QStringLiteral("MS Sans Serif"), 8.25, true);
    ListSonda->setColors(ui::bgr(0xC0FFFF), ui::colors::black());
    for (const char* planeta : kPlanetas) ListSonda->AddItem(QString::fromUtf8(planeta));
    make(TextPesquisaSondas, QStringLiteral("TextPesquisaSondas"), p)->Move(150, 2760, 1560, 315);
    TextPesquisaSondas->setColors(ui::bgr(0xC0FFC0), ui::colors::black());
    TextPesquisaSondas->setBorderStyle(1);
    make(SSCommandPesquisaSondas, QStringLiteral("SSCommandPesquisaSondas"), p)->Move(150, 3165, 1560, 600);
    SSCommandPesquisaSondas->setPicture(media::namedPicture(QStringLiteral("RotasNavegacao/SSCommandPesquisaSondas")));
    SSCommandPesquisaSondas->BevelWidth = 1;
    SSCommandPesquisaSondas->setVisible(false);
    make(ImageFotoFreedom, QStringLiteral("ImageFotoFreedom"), p)->Move(1860, 150, 2400, 2400);
    ImageFotoFreedom->setStretch(true);
    make(TextSonda, QStringLiteral("TextSonda"), p, true, 2)->Move(4395, 150, 2280, 3615);
    TextSonda->setMaxLength(50000);
    TextSonda->setLocked(true);
    TextSonda->setColors(ui::bgr(0xC0FFC0), ui::colors::black());
    make(LabelInfoHP, QStringLiteral("LabelInfoHP"), p)->Move(1860, 2640, 2400, 1125);
    LabelInfoHP->setForeColor(ui::bgr(0xFFFFC0));
    LabelInfoHP->WordWrap = true;
    LabelInfoHP->setCaption(QStringLiteral(
        "Ao encontrar algum campo de energia [H.P.]  podera utilizar o Sistema de Hiper Espaço Propulsor adaptado na "
        "Nave. Atravez da selecção de um dos Planetas do Sist.Solar."));
    LabelInfoHP->setVisible(false);
    make(ImageCamera, QStringLiteral("ImageCamera"), p)->Move(6810, 150, 4800, 3615);
    ImageCamera->setStretch(true);
    SSPanelCamera->setVisible(false);

    ListSonda->Click = [this] { ListSonda_Click(); };
    SSCommandPesquisaSondas->Click = [this] { SSCommandPesquisaSondas_Click(); };
    ImageCamera->Click = [this] { ImageCamera_Click(); };
    auto mostraAjuda = [this](int, int, double, double) { LabelInfoHP->setVisible(true); };
    ListSonda->MouseMove = mostraAjuda;
    SSCommandPesquisaSondas->MouseMove = mostraAjuda;
    TextSonda->MouseMove = [this](int, int, double, double) { LabelInfoHP->setVisible(false); };
}

// The library, the camera and the orbital view show their views' current rows. The library is
// only read: what the player types, and the jump's own words in the box, never reach a stored row.
void Navigation::bindViews() {
    RotasNavegacao& f = form();
    f.DataSonda.setReadOnly(true);
    f.DataSonda.bind(TextPesquisaSondas, "Nome");
    f.DataSonda.bind(TextSonda, "InfoPlaneta");
    f.DataSonda.bind(ImageFotoFreedom, "FotoPlaneta");
    f.DataCameras.bind(ImageCamera, "Imagem");
    f.DataOrbital.bind(ImageOrbital, "Imagem");
}

// ---- The panel --------------------------------------------------------------------------------

void Navigation::LabelCam_Click() {
    media::playSound(ctx(), 140);  // SomAbrePainel
    DesactivaElementos();
    SSPanelCamera->setVisible(true);
}

void Navigation::ImageCamera_Click() {
    media::playSound(ctx(), 7);  // SomFechaPainel
    ActivaElementos();
    SSPanelCamera->setVisible(false);
}

void Navigation::ListSonda_Click() {
    if (ListSonda->ListIndex() >= 0) TextPesquisaSondas->setText(ListSonda->Text());
}

// ---- The jump ----------------------------------------------------------------------------------

// The destination is a key of the library, looked up as a bound value, case aside ("lua" is
// "LUA", "Plutão" is "PLUTÃO"). The energy field is spent whether or not it is found.
void Navigation::SSCommandPesquisaSondas_Click() {
    RotasNavegacao& f = form();
    auto& v = vars();
    media::playSound(ctx(), 28);
    f.NavCmd2Presente = 0;
    ImgNavCmd2->setVisible(false);
    EscondeObj();
    ImageHPon->setVisible(false);
    ElementosOnOff();

    const QString destino = TextPesquisaSondas->Text();
    data::View& sondas = f.DataSonda;
    sondas.Index("IndSonda");
    if (!sondas.Seek("=", destino) || sondas.NoMatch()) {
        sondas.MoveFirst();
        TextPesquisaSondas->setText(QStringLiteral("H.P. off"));
    } else {
        TextPesquisaSondas->setText(QStringLiteral("Chegada..."));
        v.DestinoHP = destino.toUpper();
        v.NaEstacao = 0;
        arriveAt(v.DestinoHP);
    }
    Centrar();
    SSCommandPesquisaSondas->setVisible(false);
    ImageHPon->setVisible(false);
}

void Navigation::arriveAt(const QString& destination) {
    const Destino* d = procura(kDestinos, destination, &Destino::nome);
    if (!d) return;  // a library row the jumps do not know: no further effect
    RotasNavegacao& f = form();
    auto& v = vars();
    const bool sol = destination == QStringLiteral("SOL");

    f.MsgDispSector->setCaption(QString::fromUtf8(d->nome));
    if (sol) {
        // no floor and no cap: the clock's reserve alerts judge what is left
        v.NivelMinerais = v.NivelMinerais - 25;
        v.NivelVitaminas = v.NivelVitaminas - 100;
        v.NivelEnergia = v.NivelEnergia + 125;
        v.NivelAgua = v.NivelAgua - 85;
        v.NivelOxigenio = state::toInt16(double(v.NivelOxigenio) - 75);
    } else if (destination == QStringLiteral("TARSA") || destination == QStringLiteral("VENUS")) {
        detectOtherShip();
    }

    f.DataCameras.Index("IndCamera");
    f.DataCameras.Seek("=", QString::fromLatin1(d->camera));
    f.ImageGrelha->setPicture(media::picture(d->fundo));
    f.ORX->setVisible(d->estacao);
    if (d->estacao) v.NaEstacao = 1;
    Rota->Move(d->rotaLeft, d->rotaTop);  // the solar chart's marker
    if (d->buraco) nav::putAt(*Buraco1, *d->buraco);
    if (d->plataforma != 0) {
        f.ImagePC->setVisible(true);
        v.NumPC = d->plataforma;
    }
    if (d->artefactos) f.PesquisaArtefactos = 1;

    if (sol) {
        CrewLifeOwner& vida = f.crewLife();
        vida.AvariaNave();
        vida.RetiraSaudeMet();
        vida.RetiraSaudePC();
        vida.RetiraSaudeVS();
    }
}

// ---- Probes ------------------------------------------------------------------------------------

bool Navigation::DecrementaSondas() {
    RotasNavegacao& f = form();
    data::View& nave = f.DataNaveStatus;
    nave.Index("IndPesquisa");
    if (!nave.Seek("=", QStringLiteral("Sondas")) || nave.NoMatch()) return false;
    const qint64 sondas = nave.getInt("QuantUnid");
    if (sondas <= 0) {
        InfoSondas->setVisible(false);
        if (nave.Edit() && nave.set("QuantUnid", 0) && nave.set("Estado", 0) && nave.set("Activo", "N"))
            nave.Update();
        else
            nave.CancelUpdate();
        f.MsgStatus->setCaption(QStringLiteral("INFO [CPU3]: Não existem mais Sondas disponiveis para lançar."));
        return false;
    }
    InfoSondas->setVisible(true);
    if (!(nave.Edit() && nave.set("QuantUnid", qlonglong(sondas - 1)) && nave.Update())) {
        nave.CancelUpdate();
        return false;  // the probe is still in the store: nothing was launched
    }
    f.MsgStatus->setCaption(QStringLiteral("INFO [CPU3]: Sonda enviada."));
    return true;
}

// With no probe left the refusal is all there is: no report, and no satellite found.
void Navigation::InfoSondas_Click() {
    RotasNavegacao& f = form();
    auto& v = vars();
    media::playSound(ctx(), 138);
    if (!DecrementaSondas()) return;
    if (v.PesquisaIA != QStringLiteral("S")) {
        f.InfoBordo2->setCaption(
            QStringLiteral("Impossivel recolher informações das Sondas sem o desenvolvimento da [IA] na Nave."));
        return;
    }
    f.InfoBordo2->setCaption(QStringLiteral("Processando INFORMAÇÃO recolhida..."));
    const Relatorio* r = procura(kRelatorios, v.DestinoHP, &Relatorio::destino);
    if (!r) return;
    poe(f.InfoBordo, r->infoBordo);
    poe(f.MsgStatus, r->msgStatus);
    poe(f.InfoBordo2, r->infoBordo2);
    if (v.DestinoHP == QStringLiteral("NEPTUNO")) {
        v.SateliteDetectado = 1;
        TimerMovimentoSatelite->setEnabled(true);
    }
}
