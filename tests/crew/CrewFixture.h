/*
 * Drives the crew screen by clicks while the test reads and changes the tables behind it.
 * Construction rewrites the tables, writes the commander and fetches the screen without showing
 * it; a test then adds rows, opens the screen, calls the crew and picks a name. Writers throw when
 * a step fails, so a broken setup stops the test, while a lookup of an unknown crew name gives an
 * invalid value. Each table helper opens its own view, so no cursor position carries over between
 * calls.
 */
#pragma once
// The crew screen on a new game's tables with the commander aboard (first row, as the
// enrolment writes it) and full provisions; crew rows are written through views as the game
// writes them.
#include "DbFixture.h"
#include "crew/DispDesistencias.h"
#include "crew/GereTripulantes.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "media/Pictures.h"
#include <QTest>
#include <stdexcept>

namespace crew_test {

inline const QString kComandante = QStringLiteral("Rui Tavares");
inline const QString kTituloCPU = QStringLiteral("Informação do CPU de Bordo");

// Throws because QVERIFY merely returns from the function it stands in, which would leave a
// constructor or helper's caller running on.
inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

// Filled by position, so field order matters: three values give name, profession and area, and
// leave health at 100, stress and fatigue at 10.
struct Membro {
    QString nome;
    QString profissao;
    QString area = QStringLiteral("A Bordo");
    int saude = 100;
    int stress = 10;
    int fadiga = 10;
    QString statusB = QStringLiteral("Activo");
    int qi = 50;
};

struct Tripulacao : testing_support::TestGameWithDb {
    GereTripulantes* ecra = nullptr;

    explicit Tripulacao(bool comComandante = true) {
        // Must come before setCommander, which edits an existing row and adds none.
        require(data::InicializaTabelas(c()), "new game rewrite");
        setCommander("Nome", kComandante);
        setCommander("Verba", 500000);
        setCommander("Experiencia", 0);
        // Added before any test's member, so his row is the first; without it the Comandante table
        // is still filled.
        if (comComandante)
            add({kComandante, QStringLiteral("Comandante"), QStringLiteral("Ponte Comando"), 100, 0, 0,
                 QStringLiteral("Activo"), 95});
        vars.NivelEnergia = 100;
        vars.NivelVitaminas = 100;
        vars.NivelAgua = 100;
        ecra = c().forms().get<GereTripulantes>(screens::GereTripulantes);
        require(ecra != nullptr, "the crew screen is registered");
    }

    void add(const Membro& m) {
        data::View v(*db, "Contratados");
        require(v.AddNew() && v.set("Nome", m.nome) && v.set("Profissao", m.profissao) && v.set("Area", m.area) &&
                    v.set("StatusA", QStringLiteral("Contratado")) && v.set("StatusB", m.statusB) &&
                    v.set("Saude", m.saude) && v.set("Stress", m.stress) && v.set("Fadiga", m.fadiga) &&
                    v.set("QI", m.qi) && v.set("ExpTrip", 3) && v.set("Valor", 15000) && v.Update(),
                "crew row");
    }

    // The index is chosen before Seek, and NoMatch is tested before Edit so that an unknown name
    // throws and changes no row.
    void setCrew(const QString& nome, const char* column, const QVariant& value) {
        data::View v(*db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", nome);
        require(!v.NoMatch() && v.Edit() && v.set(QString::fromLatin1(column), value) && v.Update(), "crew change");
    }
    QVariant crew(const QString& nome, const char* column) {
        data::View v(*db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", nome);
        return v.NoMatch() ? QVariant() : v.Fields(QString::fromLatin1(column));
    }
    // An absent member and an empty field both read as empty text; aboard tells them apart.
    QString crewText(const QString& nome, const char* column) { return crew(nome, column).toString(); }
    bool aboard(const QString& nome) { return crew(nome, "Nome").isValid(); }
    int crewCount() {
        data::View v(*db, "Contratados");
        return v.RecordCount();
    }

    void setCommander(const char* column, const QVariant& value) {
        data::View v(*db, "Comandante");
        require(v.Edit() && v.set(QString::fromLatin1(column), value) && v.Update(), "commander field");
    }
    qlonglong commander(const char* column) {
        data::View v(*db, "Comandante");
        return v.getInt(QString::fromLatin1(column));
    }

    void setModulo(const QString& chave, const char* activo) {
        data::View v(*db, "Nave");
        v.Index("IndPesquisa");
        v.Seek("=", chave);
        require(!v.NoMatch() && v.Edit() && v.set("Activo", QString::fromLatin1(activo)) && v.Update(), "module");
    }

    void open() { ecra->Show(); }
    void chama() { ecra->BotaoVerificaTripulantes->click(); }
    // Opens the screen, calls the crew and puts the named member on display.
    void mostra(const QString& nome) {
        // A screen already showing is not shown again, so a second call keeps its state and only
        // changes the name.
        if (!ecra->isLoaded() || !ecra->Visible()) open();
        if (!ecra->ListArea1->isEnabled()) chama();
        escolhe(nome);
    }
    void escolhe(const QString& nome) {
        ui::ComboBox* c = ecra->ComboEscolheTripulante;
        for (int i = 0; i < c->ListCount(); ++i)
            if (c->List(i) == nome) return c->setListIndex(i);
        throw std::runtime_error(("not in the names: " + nome).toStdString());
    }
    QStringList nomes() const {
        QStringList out;
        for (int i = 0; i < ecra->ComboEscolheTripulante->ListCount(); ++i) out << ecra->ComboEscolheTripulante->List(i);
        return out;
    }
    void ordem(int lista, int indice) { ecra->orderList(lista)->clickItem(indice); }
    QString warn() const { return ecra->LabelAvisoNTripulantes->Caption(); }

    // Null when there is no such form or it is of another type, so check before use.
    DispDesistencias* desistencias() {
        return dynamic_cast<DispDesistencias*>(c().forms().created(screens::DispDesistencias));
    }

    bool played(int id) const {
        return std::find(sound.played.begin(), sound.played.end(), id) != sound.played.end();
    }
    QStringList prompts() const {
        QStringList out;
        for (const auto& m : messages.shown) out << m.prompt;
        return out;
    }
};

// Compares identity, not pixels: copies of one picture share a cache key, while an equal picture
// loaded separately has another.
inline bool mostra(const ui::Image* img, int bitmap) {
    return img->Picture().cacheKey() == media::picture(bitmap).cacheKey();
}

}  // namespace crew_test
