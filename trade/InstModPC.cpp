// The module installation window: the drop, the installation and its rewards, the animation.
#include "trade/InstModPC.h"
#include "data/Database.h"
#include "media/Pictures.h"
#include "media/Routines.h"
#include "state/GameVariables.h"

// Runs one module installation, from dragging a package to storing the result. Loading picks the
// package from the kind left in the game variables and remembers the platform's key. The drop sets
// ModuloSeleccionado, shows the hidden controls with the counts and lets the timer's ticks
// animate, so it has to come before the install click. That click reads the platform row again
// inside a transaction, moves one kit to the installed count, adds the rewards and commits, and
// only then updates the display. The kinds table drives both steps.
ORX_REGISTER_FORM(InstModPC)

namespace {

constexpr int16_t SomClique = 8;
constexpr int16_t SomModulo = 141;

const QColor kAtRest = ui::bgr(0xFFFFC0);
const QColor kPointed = ui::rgb(255, 0, 0);
const QString kInstPrefix = QStringLiteral("Mod/Inst        ");
const QString kStkPrefix = QStringLiteral("Mod/Stk         ");

// One row per kind of module. The tag ties the dragged package to its row, and the two field names
// are the Plataformas columns that an installation lowers and raises, so they must match that
// table exactly.
struct Kind {
    const char* tag;
    int picture;
    const char* kitField;
    const char* installedField;
    // The highest installed count: an installation is refused once the stored count has reached
    // it.
    int most;
    const char* name;
    const char* dropText;
    const char* noKitText;
    const char* fullText;
    const char* doneText;
};
// The order carries meaning: a row's position plus one is the kind number used by TipoModuloPC and
// ModuloSeleccionado, and Instalar_Click tests for number 4 to bring in staff. Moving a row
// changes which kind brings them.
const Kind kKinds[] = {
    {"Pacote1", 85, "Engenharia", "ModInst_E", 1, "Engenharia",
     "Engenharia - Modulo essencial para a activação da P.C. (necessário 1/1).",
     "Não existe em Stock o Modulo de Engenharia para instalação.",
     "Não são necessários mais Modulos de Engenharia - Nº Total de Modulos[1].",
     "Instalado novo Modulo de Engenharia."},
    {"Pacote2", 86, "Robotica", "ModInst_R", 10, "Robótica",
     "Robótica - Modulo essencial para a activação da P.C. (necessário 1/10). Por cada um instalado será "
     "incrementada 1 unidade diária enerente a determinados produtos de produção exclusiva desta Plataforma.",
     "Não existe em Stock o Modulo de Robótica para instalação.",
     "Não são necessários mais Modulos de Robótica - Nº Total de Modulos[10].", "Instalado novo Modulo de Robótica."},
    {"Pacote3", 87, "Geradores", "ModInst_G", 2, "Geradores",
     "Gerador - Modulo essencial para a activação da P.C. (necessário 1/2). Aumentam 50% os niveis de resistencia "
     "da P.C.",
     "Não existe em Stock Geradores para instalação.", "Não são necessários mais Geradores - Nº Total de Modulos[2].",
     "Instalado novo Gerador."},
    {"Pacote4", 88, "Habitat", "ModInst_H", 20, "Habitats",
     "Habitat - Modulo essencial para a activação da P.C. (necessário 1/20).  Cada habitat dá 20 Astronautas; 2 "
     "Cientistas; 10 Engenheiros; 5 Reparadores, Quanto mais habitats maior a produtividade.",
     "Não existe em Stock Habitats para instalação.", "Não são necessários mais Habitats - Nº Total de Modulos[20].",
     "Instalado novo Habitat."},
    {"Pacote5", 89, "Escudos", "ModInst_E2", 4, "Escudos",
     "Escudo - Modulo essencial para a activação da P.C. (necessário 1/4). Cada um instalado Aumenta 100% os niveis "
     "de resistencia da P.C.",
     "Não existe em Stock Escudos para instalação.", "Não são necessários mais Escudos - Nº Total de Modulos[4].",
     "Instalado novo Escudo."},
    {"Pacote6", 90, "Depositos", "ModInst_D", 15, "Depositos",
     "Deposito - Modulo essencial para a activação da P.C. (necessário 1/15). Aumenta a capacidade de produção de "
     "Agua; Alimentos; Oxigénio; Energia e Minerais em mais [y] unid. diárias por cada deposito instalado.",
     "Não existe em Stock Depositos para instalação.", "Não são necessários mais Depositos - Nº Total de Modulos[15].",
     "Instalado novo Deposito."},
};

// PointsExp looks these texts up as keys in Contratados, so they must stay spelled as that table
// stores them.
constexpr const char* kProfessions[] = {"Eng. Sistemas", "Medicina", "Cientista", "Co-Piloto", "Piloto", "Eng. Naval"};

// Turns a kind number counted from 1 into its row: 4 gives the habitat, while 0 and 7 give null.
// Callers rely on that null to mean that no kind is chosen.
const Kind* kindOf(int n) { return n >= 1 && n <= int(std::size(kKinds)) ? &kKinds[n - 1] : nullptr; }

}  // namespace

InstModPC::InstModPC(ui::GameContext& c) : Form(c, screens::InstModPC) {}

void InstModPC::build() {
    setCaption(QString(24, QLatin1Char(' ')) + QStringLiteral("Instalação Modular  -  Plataformas Comerciais"));
    setBorderStyle(ui::bsFixedToolWindow);
    setMinMaxButtons(false, false);
    setShowInTaskbar(false);
    setTwipsGeometry(2700, 2400, 7050, 4695);
    setBackColor(ui::colors::black());
    setPicture(media::namedPicture(QStringLiteral("InstModPC/Background")));
    // Moving over the bare form undoes what the labels' own handlers did: it blanks the help line
    // and takes the red off both captions.
    MouseMove = [this](int, int, double, double) {
        LabelInfo->setCaption(QStringLiteral(" "));
        Instalar->setForeColor(kAtRest);
        SAIR->setForeColor(kAtRest);
    };
    const QString arial = QStringLiteral("Arial");

    make(Pack2, QStringLiteral("Pack2"))->Move(1275, 855, 720, 720);
    Pack2->DragDrop = [this](ui::Control* source, double, double) { Pack2_DragDrop(source); };

    make(Picture1, QStringLiteral("Picture1"))->Move(-15, 210, 4440, 4020);
    Picture1->setBorderStyle(0);
    Picture1->setBackColor(ui::colors::black());
    Picture1->setVisible(false);
    PictureClip1.setPicture(media::namedPicture(QStringLiteral("InstModPC/PictureClip1")));
    // Three by three gives cells 0 to 8, the range AnimaInstalacao cycles through; another grid
    // needs its wrap point changed too.
    PictureClip1.setCells(3, 3);

    make(Pack1, QStringLiteral("Pack1"))->Move(915, 2205, 960, 960);
    Pack1->setBorderStyle(0);
    Pack1->setBackColor(ui::rgb(20, 40, 60));  // the pad it waits on
    Pack1->setPicture(media::namedPicture(QStringLiteral("InstModPC/Pack1")));
    // The starting kind, kept when the load finds no valid kind number in TipoModuloPC.
    Pack1->Tag = QStringLiteral("Pacote1");
    // Automatic mode starts the drag on a mouse press by itself, which is why no handler here
    // begins one.
    Pack1->DragMode = ui::vbAutomatic;
    Pack1->DragIcon = media::namedPicture(QStringLiteral("InstModPC/Pack1.DragIcon"));
    Pack1->MouseMove = [this](int, int, double, double) {
        PCInfoMod->setText(QStringLiteral("Transporte o Modulo para entrada da Plataforma acima."));
    };

    make(Caixa1, QStringLiteral("Caixa1"))->Move(4605, 375, 720, 720);
    Caixa1->setStretch(true);
    make(DispNomeMod, QStringLiteral("DispNomeMod"))->Move(4500, 240, 2400, 240);
    DispNomeMod->setFontSpec(arial, 9, true);
    DispNomeMod->setForeColor(ui::bgr(0xFF8080));

    make(PCInfoMod, QStringLiteral("PCInfoMod"), nullptr, true, 2)->Move(4440, 1785, 2400, 660);
    PCInfoMod->setLocked(true);
    PCInfoMod->setAlignment(ui::vbCenter);
    PCInfoMod->setColors(ui::colors::white(), ui::colors::black());
    PCInfoMod->setFontSpec(arial, 8.25);
    PCInfoMod->setText(QStringLiteral("Informação"));

    // Each row holds a reference to the member pointer, so make fills the form's own field and not
    // a copy in the table.
    const struct {
        ui::Label*& l;
        const char* nome;
        double x, y;
        const char* ajuda;
    } contagens[] = {
        {DispTotModInst, "DispTotModInst", 5730, 390, "Modulos já Instalados na Plataforma."},
        {DispTotModStk, "DispTotModStk", 5760, 870, "Modulos em Stock na Plataforma."},
    };
    for (const auto& c : contagens) {
        make(c.l, QString::fromLatin1(c.nome))->Move(c.x, c.y, 795, 450);
        c.l->setAlignment(ui::vbCenter);
        c.l->setFontSpec(arial, 8.25, true);
        c.l->setForeColor(kAtRest);
        c.l->WordWrap = true;
        c.l->setVisible(false);
        // The text is captured by value because the handler runs long after this loop and its row
        // are gone.
        const QString ajuda = QString::fromUtf8(c.ajuda);
        c.l->MouseMove = [this, ajuda](int, int, double, double) { LabelInfo->setCaption(ajuda); };
    }

    make(Instalar, QStringLiteral("Instalar"))->Move(4605, 2745, 2325, 225);
    Instalar->setCaption(QStringLiteral("Instalar Modulo"));
    Instalar->setAlignment(ui::vbCenter);
    Instalar->setFontSpec(arial, 8.25, true);
    Instalar->setForeColor(kAtRest);
    Instalar->setVisible(false);
    Instalar->Click = [this] { Instalar_Click(); };
    Instalar->MouseMove = [this](int, int, double, double) {
        Instalar->setForeColor(kPointed);
        LabelInfo->setCaption(QStringLiteral("Instalação de futuros Modulos na Plataforma."));
    };

    make(SAIR, QStringLiteral("SAIR"))->Move(5265, 4035, 600, 240);
    SAIR->setCaption(QStringLiteral("SAIR"));
    SAIR->setFontSpec(arial, 8.25, true);
    SAIR->setForeColor(kAtRest);
    SAIR->setVisible(false);
    SAIR->Click = [this] { SAIR_Click(); };
    SAIR->MouseMove = [this](int, int, double, double) { SAIR->setForeColor(kPointed); };

    make(LabelInfo, QStringLiteral("LabelInfo"))->Move(90, 4410, 6825, 225);
    LabelInfo->setAlignment(ui::vbCenter);
    LabelInfo->setFontSpec(arial, 8.25);
    LabelInfo->setForeColor(ui::bgr(0xE0E0E0));

    // The timer is set up here, ahead of the drop; until then Timer1_Timer ignores its ticks.
    makeTimer(Timer1, QStringLiteral("Timer1"), 250, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

// The window keeps the platform in view when it opens: the docked screen's.
void InstModPC::Form_Load() {
    auto& v = ctx().vars;
    // Cell 2 agrees with the phase set next, so the first animated tick moves on to cell 3.
    Picture1->setPicture(PictureClip1.GraphicCell(2));
    FaseInstalacao = 2;
    InstalacaoActiva = 0;
    ModuloSeleccionado = 0;
    if (const Kind* k = kindOf(v.TipoModuloPC)) {
        Pack1->setPicture(media::picture(k->picture));
        Pack1->Tag = QString::fromLatin1(k->tag);
    }
    // Cleared only after the kind was read above. A later load without a fresh choice finds 0,
    // gets no row from kindOf and leaves the package as it is.
    v.TipoModuloPC = 0;
    ModulosInstalados = 0;
    ModulosStock = 0;
    platformKey_ = v.NomePC;
    DataModBase.open(*this, "Plataformas");
    DataPexp.open(*this, "Contratados");
}

// Puts DataModBase on the platform's row, which the reads and edits after it depend on. False
// means there is no such row, and callers then count zero kits and zero installed.
bool InstModPC::seekPlatform() {
    DataModBase.Index("IndPC");
    return DataModBase.Seek("=", platformKey_) && !DataModBase.NoMatch();
}

void InstModPC::showCounts() {
    // The count is held as a double; the cast prints it as a whole number, where 1234567 would
    // otherwise come out as 1.23457e+06.
    DispTotModInst->setCaption(kInstPrefix + QString::number(qint64(ModulosInstalados)));
    DispTotModStk->setCaption(kStkPrefix + QString::number(ModulosStock));
}

// ---------------------------------------------------------------- the drop

void InstModPC::Pack2_DragDrop(ui::Control* source) {
    // Other controls dropped on the entrance are ignored; only the package starts an installation.
    if (source != Pack1) return;
    source->setVisible(false);
    // From here on the timer's ticks advance the animation.
    InstalacaoActiva = 1;
    for (ui::Control* c : std::initializer_list<ui::Control*>{Picture1, Instalar, DispTotModInst, DispTotModStk, SAIR})
        c->setVisible(true);
    const bool temLinha = seekPlatform();
    for (int n = 1; n <= int(std::size(kKinds)); ++n) {
        const Kind& k = kKinds[n - 1];
        if (source->Tag != QLatin1StringView(k.tag)) continue;
        ModuloSeleccionado = int16_t(n);
        PCInfoMod->setText(QString::fromUtf8(k.dropText));
        DispNomeMod->setCaption(QString::fromUtf8(k.name));
        Caixa1->setPicture(media::picture(k.picture));
        // These counts serve the display only; Instalar_Click reads the row again before it
        // decides.
        ModulosInstalados = temLinha ? double(DataModBase.getInt(k.installedField)) : 0;
        ModulosStock = temLinha ? state::toInt16(double(DataModBase.getInt(k.kitField))) : int16_t(0);
        showCounts();
        media::playSound(ctx(), SomModulo);
        break;
    }
}

// ---------------------------------------------------------------- the installation

void InstModPC::Instalar_Click() {
    media::playSound(ctx(), SomClique);
    Instalar->setVisible(false);  // one attempt per opening
    const Kind* k = kindOf(ModuloSeleccionado);
    if (!k) return;
    // Starting from Failed means that a transaction that did not open, a refused write and a
    // failed commit all end in the same message without being set one by one.
    enum class Outcome { Done, NoKit, Full, Failed } outcome = Outcome::Failed;
    qint64 instalados = 0, kits = 0;
    {
        data::Transaction tx(*ctx().db);
        if (tx.ok()) {
            // the row as it stands at the click: the docked screen may have traded kits since the drop
            const bool temLinha = seekPlatform();
            kits = temLinha ? DataModBase.getInt(k->kitField) : 0;
            instalados = temLinha ? DataModBase.getInt(k->installedField) : 0;
            // Kits are tested before the maximum, so a platform with no kits that is also full
            // gets the message about missing stock.
            if (kits < 1) {
                outcome = Outcome::NoKit;
            } else if (instalados >= k->most) {
                outcome = Outcome::Full;
            } else {
                // Both counts change in one edit of one row, and the chain stops at the first step
                // that fails. With 3 kits and 9 robotics modules installed, the row becomes 2 and
                // 10; the next attempt meets the maximum of 10.
                bool ok = DataModBase.Edit() && DataModBase.set(k->installedField, instalados + 1) &&
                          DataModBase.set(k->kitField, kits - 1) && DataModBase.Update();
                // The staff and the experience are written before the commit, so they belong to
                // the same transaction as the module. IncPessoalPc edits the row DataModBase
                // already stands on.
                if (ok && ModuloSeleccionado == 4) IncPessoalPc();
                if (ok) PointsExp();
                if (ok && tx.commit()) outcome = Outcome::Done;
            }
        }
    }
    switch (outcome) {
    case Outcome::NoKit: PCInfoMod->setText(QString::fromUtf8(k->noKitText)); break;
    case Outcome::Full: PCInfoMod->setText(QString::fromUtf8(k->fullText)); break;
    case Outcome::Done:
        // The display takes the figures just committed, with no further read of the row.
        ModulosInstalados = double(instalados + 1);
        ModulosStock = state::toInt16(double(kits - 1));
        showCounts();
        PCInfoMod->setText(QString::fromUtf8(k->doneText));
        break;
    case Outcome::Failed:
        // Brings both views back to the stored data after the failed attempt; the counts on screen
        // stay as the drop showed them.
        seekPlatform();
        DataPexp.Refresh();
        PCInfoMod->setText(QStringLiteral("Não foi possível instalar o Modulo. Nada foi alterado."));
        break;
    }
}

// No upper bound but the columns' own.
void InstModPC::IncPessoalPc() {
    const std::pair<const char*, int> pessoal[] = {
        {"Astronautas", 20}, {"Engenheiros", 10}, {"Cientistas", 2}, {"Reparadores", 5}};
    if (!DataModBase.Edit()) return;
    for (const auto& [campo, mais] : pessoal) DataModBase.set(campo, DataModBase.getInt(campo) + mais);
    DataModBase.Update();
}

// Whatever the member's contract or health: the first the profession's index yields.
void InstModPC::PointsExp() {
    // The draw picks the profession and not a person: 1 is the first entry of kProfessions and 6
    // the last. The check after it keeps the array index in range.
    const int r = ctx().draw(6, 1);
    if (r < 1 || r > int(std::size(kProfessions))) return;
    DataPexp.Index("IndProf");
    DataPexp.Seek("=", QString::fromLatin1(kProfessions[r - 1]));
    // With nobody of the drawn profession hired, no experience is given and the installation still
    // goes ahead.
    if (DataPexp.NoMatch()) return;
    if (DataPexp.Edit()) {
        DataPexp.set("ExpTrip", DataPexp.getInt("ExpTrip") + 25);
        DataPexp.Update();
    }
}

void InstModPC::SAIR_Click() {
    media::playSound(ctx(), SomClique);
    Unload();
}

// ---------------------------------------------------------------- the animation

void InstModPC::Timer1_Timer() {
    if (InstalacaoActiva == 1) AnimaInstalacao();
}

void InstModPC::AnimaInstalacao() {
    // Steps through the nine cells and wraps from 8 to 0: starting at 2 it shows 3 to 8, then 0,
    // 1, 2 and so on until the window closes.
    FaseInstalacao = FaseInstalacao == 8 ? int16_t(0) : int16_t(FaseInstalacao + 1);
    Picture1->setPicture(PictureClip1.GraphicCell(FaseInstalacao));
}
