// The ship's display windows over a new game: the stocks on their "Recursos" and "Suporte
// Tecnico" tabs, the artefacts with some held, the diary viewer with a day's log open, and the
// commander card.
#include "Shots.h"
#include "bridge/Diario.h"
#include "bridge/DispArtefactos.h"
#include "bridge/DispDadosGerais.h"
#include "bridge/DispFichaCmd.h"
#include "data/Database.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "flight/DiarioBordo.h"
#include "trade/eCommerce.h"
#include <QFile>
#include <cstdio>

namespace {

// A new game's ship with its commander enrolled (the photo of the first station candidate).
struct Nave {
    shots::ShotEnv& env;
    data::Database* db = nullptr;

    // Returns early with db still null when the database can't be opened, which is what ok()
    // tests. Otherwise the tables come first, then the commander's record, the crew and the game
    // variables, so a window opened later finds them all filled in.
    explicit Nave(shots::ShotEnv& e) : env(e) {
        db = env.openDatabase("display shots");
        if (!db) return;
        data::InicializaTabelas(env.c());
        data::InicializaTabShip(env.c());
        data::View cmd(*db, "Comandante");
        cmd.Edit();
        cmd.set("Nome", QStringLiteral("Rui Tavares"));
        cmd.set("Idade", 41);
        cmd.set("NomeNave", QStringLiteral("Aurora"));
        cmd.set("Companhia", QStringLiteral("Via-Tarsa"));
        cmd.set("Verba", 1250000);
        cmd.set("Conhecimentos", 12);
        cmd.set("Experiencia", 7);
        cmd.Update();
        // The picture is taken from the record the view stands on when opened. The view lasts only
        // for this statement; the bytes stay in foto until the commander's crew record is written
        // below.
        const QByteArray foto = data::View(*db, "Disponiveis").getPicture("Foto");
        data::View crew(*db, "Contratados");
        while (crew.MoveFirst() && crew.hasRow()) crew.Delete();
        crew.AddNew();
        crew.set("Nome", QStringLiteral("Rui Tavares"));
        crew.set("Profissao", QStringLiteral("Comandante"));
        crew.set("Area", QStringLiteral("Ponte Comando"));
        crew.set("StatusB", QStringLiteral("Activo"));
        crew.set("Saude", 100);
        crew.set("Foto", foto);
        crew.Update();
        // Called before the date and levels are assigned, so that starting a new game can't
        // overwrite them.
        env.vars.newGame();
        env.vars.DiaJogo = 7;
        env.vars.MesJogo = 3;
        env.vars.NivelEnergia = 92;
        env.vars.NivelMinerais = 340;
        env.vars.NivelOxigenio = 71;
        env.vars.NivelAgua = 64;
        env.vars.NivelVitaminas = 58;
    }
    // Windows go before the database pointer is cleared, so none is unloaded after it is gone.
    ~Nave() {
        env.c().forms().unloadAll();
        env.c().db = nullptr;
    }
    bool ok() const { return db != nullptr; }
    // Fetches a form by its screen name and shows it. The result is null when there is no such
    // form of type F, so callers test it before use.
    template <class F> F* abre(const char* nome) {
        F* f = env.c().forms().get<F>(QString::fromLatin1(nome));
        if (f) f->Show();
        return f;
    }
    // Writes a file in the game folder, replacing the contents of one already there. If it can't
    // be opened nothing is written and the caller isn't told. The file is closed when f goes out
    // of scope.
    void escreve(const QString& nome, const QByteArray& bytes) {
        QFile f(env.c().pathInGameFolder(nome));
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
};

}  // namespace

ORX_SHOT(displays_stocks) {
    Nave s(env);
    if (!s.ok()) return;
    auto* j = s.abre<DispDadosGerais>(screens::DispDadosGerais);
    if (!j) return;
    env.save(*j, "displays_stocks_open");
    j->ListArea2->clickItem(1);
    env.save(*j, "displays_stocks");
    j->SSTabStocks->setTab(2);
    j->ListArea3->clickItem(5);
    env.save(*j, "displays_stocks_suporte");
}

ORX_SHOT(displays_artefacts) {
    Nave s(env);
    if (!s.ok()) return;
    data::View art(*s.db, "Artefactos");
    // Seek looks the key up in the chosen index, so the index is set before the loop. Each Seek
    // moves to the record that the following Edit and Update change: Artefacto3 gets 1 and
    // Artefacto5 gets 2.
    art.Index("IndArt");
    for (auto [chave, n] : {std::pair{"Artefacto3", 1}, std::pair{"Artefacto5", 2}}) {
        art.Seek("=", QString::fromLatin1(chave));
        art.Edit();
        art.set("NumArt", n);
        art.Update();
    }
    auto* j = s.abre<DispArtefactos>(screens::DispArtefactos);
    if (!j) return;
    // Four steps forward, then one back after the first picture, so BotUsaArt acts on the artefact
    // three steps past the one shown on opening.
    for (int i = 0; i < 4; ++i) j->DataArtefactosSeguinte->click();
    env.save(*j, "displays_artefacts");
    j->DataArtefactosAnterior->click();
    j->BotUsaArt->click();
    env.save(*j, "displays_artefacts_refused");
}

ORX_SHOT(displays_diary) {
    Nave s(env);
    if (!s.ok()) return;
    // The three logs are written before the viewer opens, so they are already in the folder when
    // it does. They differ only in date and file name; day 7 of month 3 is also the game's current
    // day.
    for (int dia : {5, 6, 7}) {
        diary::Entry r;
        r.date = diary::dayDate(dia, 3, 2005);
        r.monthly = QStringLiteral("Pagamento de Salários da tripulação no valor de: 20000 € - Verba actual: 1250000 €");
        r.advice = QStringLiteral("Controle os Recursos para um Consumo diário nivel 2");
        r.report = QStringLiteral("[3º]-Sistema de Comunicação Activo");
        r.crew = QStringLiteral("Marta Leal: Tudo calmo na Ponte de Comando.");
        r.status = QStringLiteral("ORX: \"Reforço na Defesa\" - Ordem de Serviço");
        r.info1 = QStringLiteral("Vessa: Sector 4 sem ocorrências.");
        r.info2 = QStringLiteral("Vessa: Estação Espacial Boreal (ORX) não detectada.");
        s.escreve(diary::fileName(dia), diary::contents(r));
    }
    data::View cosmo(*s.db, "InfoCosmo");
    cosmo.Index("IndRef");
    cosmo.Seek("=", 1);
    // The .cos file takes its name and text from the record found. Without a match there is no
    // current record to read, so no file is written.
    if (!cosmo.NoMatch())
        s.escreve(cosmo.getText("Tema") + QStringLiteral(".cos"), eCommerce::cosmosFile(cosmo.getText("Assunto")));
    auto* j = s.abre<Diario>(screens::Diario);
    if (!j) return;
    env.save(*j, "displays_diary_open");
    // The log is looked up by name, so the order of the list doesn't matter; if it isn't listed,
    // nothing is clicked.
    for (int i = 0; i < j->File1->ListCount(); ++i)
        if (j->File1->List(i) == QLatin1String("7.dia")) j->File1->clickItem(i);
    j->MouseMove(0, 0, 10, 10);
    // Fires the timer forty times by hand, so the window's animation is well along in the picture
    // without any real waiting.
    for (int i = 0; i < 40; ++i) env.timers.fire(j->Timer1);
    env.save(*j, "displays_diary");
    // The list can be empty when no .cos file was written above; the picture is saved either way.
    if (j->File2->ListCount() > 0) j->File2->clickItem(0);
    env.save(*j, "displays_diary_cosmos");
}

ORX_SHOT(displays_diary_widest) {
    Nave s(env);
    if (!s.ok()) return;
    // The widest values are stored before the viewer opens, so it needs no refresh to show them.
    shots::writeWidestCommander(*s.db);
    // Only the date and the crew line are filled; the other fields keep their defaults.
    diary::Entry r;
    r.date = diary::dayDate(7, 3, 2005);
    r.crew = QStringLiteral("Marta Leal: Tudo calmo na Ponte de Comando.");
    s.escreve(diary::fileName(7), diary::contents(r));
    auto* j = s.abre<Diario>(screens::Diario);
    if (!j) return;
    for (int i = 0; i < j->File1->ListCount(); ++i)
        if (j->File1->List(i) == QLatin1String("7.dia")) j->File1->clickItem(i);
    env.save(*j, "displays_diary_widest");
}

ORX_SHOT(displays_card) {
    Nave s(env);
    if (!s.ok()) return;
    auto* j = s.abre<DispFichaCmd>(screens::DispFichaCmd);
    if (!j) return;
    env.save(*j, "displays_card");
    // The card is already open when its record changes, so its mouse-move handler is called
    // directly before the second picture. The first picture keeps the ordinary values for
    // comparison.
    shots::writeWidestCommander(*s.db);
    j->Form_MouseMove();
    env.save(*j, "displays_card_widest");
}
