#pragma once
// A bridge on a new game's ship with a small crew: the commander, a pilot, a processor
// engineer, a doctor and a scientist, all written through views as the game writes them.
// The screens the bridge hands over to are stand-ins here, so that its side of each hand-over
// is tested alone: each records its loads and can go back to the bridge as the real one does.
#include "DbFixture.h"
#include "StandInScreen.h"
#include "bridge/PonteComando.h"
#include "data/NewGame.h"
#include "data/View.h"
#include "media/Pictures.h"
#include "ui/Form.h"
#include <QPainter>
#include <QTest>
#include <stdexcept>

namespace ponte_test {

inline const QString kPiloto = QStringLiteral("Marta Leal");
inline const QString kEngenheiro = QStringLiteral("Jorge Sena");
inline const QString kMedica = QStringLiteral("Inês Prata");
inline const QString kCientista = QStringLiteral("Paulo Brito");
inline const QString kComandante = QStringLiteral("Rui Tavares");

inline const QString kPostoPiloto = QStringLiteral("Ponte de Comando [Navegação]");
inline const QString kPostoCPU1 = QStringLiteral("Control do CPU1");
inline const QString kPostoMedico = QStringLiteral("Serviço Medico");

// Every screen the bridge reaches; the registry then makes stand-ins under these names.
inline const QStringList& probeNames() {
    static const QStringList n = {screens::RotasNavegacao, screens::ConstrucaoORX, screens::GereTripulantes,
                                  screens::ReparaNave,     screens::Despedida,     screens::DispDadosGerais,
                                  screens::DispArtefactos, screens::DispFichaCmd,  screens::Diario,
                                  screens::PClist};
    return n;
}

inline void registerProbes() { testing_support::registerStandIns(probeNames()); }

inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

struct Ponte : testing_support::TestGameWithDb {
    PonteComando* ponte = nullptr;

    explicit Ponte(bool withCrew = true) {
        require(data::InicializaTabelas(c()), "new game rewrite");
        data::View cmd(*db, "Comandante");
        require(cmd.Edit() && cmd.set("Nome", kComandante) && cmd.set("NomeNave", QStringLiteral("Aurora")) &&
                    cmd.Update(),
                "commander");
        addCrew(kComandante, "Comandante", "Ponte Comando", 100, "em Missão");
        if (withCrew) {
            addCrew(kPiloto, "Piloto", kPostoPiloto);
            addCrew(kEngenheiro, "Eng. Sistemas", kPostoCPU1);
            addCrew(kMedica, "Medicina", kPostoMedico);
            addCrew(kCientista, "Cientista", "Quartos [Descanso]");
        }
        vars.NivelEnergia = 100;
        ponte = c().forms().get<PonteComando>(screens::PonteComando);
        require(ponte != nullptr, "the bridge is registered");
    }

    void addCrew(const QString& nome, const QString& prof, const QString& area, int saude = 100,
                 const QString& statusA = QStringLiteral("Contratado"), const QString& statusB = QStringLiteral("Activo")) {
        data::View v(*db, "Contratados");
        require(v.AddNew() && v.set("Nome", nome) && v.set("Profissao", prof) && v.set("Area", area) &&
                    v.set("StatusA", statusA) && v.set("StatusB", statusB) && v.set("Saude", saude) &&
                    v.set("Stress", 10) && v.set("Fadiga", 10) && v.Update(),
                "crew row");
    }

    // Changes one crew row by name; an empty value leaves the column alone.
    void setCrew(const QString& nome, const QVariant& saude, const QString& area = QString(),
                 const QString& statusB = QString()) {
        data::View v(*db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", nome);
        require(!v.NoMatch() && v.Edit(), "crew row to change");
        if (saude.isValid()) v.set("Saude", saude);
        if (!area.isEmpty()) v.set("Area", area);
        if (!statusB.isEmpty()) v.set("StatusB", statusB);
        require(v.Update(), "crew row stored");
    }

    QVariant crew(const QString& nome, const char* column) {
        data::View v(*db, "Contratados");
        v.Index("IndContratado");
        v.Seek("=", nome);
        return v.NoMatch() ? QVariant() : v.Fields(column);
    }

    void emptyCrew() {
        data::View v(*db, "Contratados");
        while (v.MoveFirst() && v.hasRow()) require(v.Delete(), "crew row removed");
    }

    // Sets a ship module; a null QuantUnid is written as no number at all.
    void setModulo(const QString& chave, const QVariant& quant, int estado, const char* activo = nullptr) {
        data::View v(*db, "Nave");
        v.Index("IndPesquisa");
        v.Seek("=", chave);
        require(!v.NoMatch() && v.Edit(), "module row");
        v.set("QuantUnid", quant);
        v.set("Estado", estado);
        if (activo) v.set("Activo", activo);
        require(v.Update(), "module stored");
    }

    QString activo(const QString& chave) {
        data::View v(*db, "Nave");
        v.Index("IndPesquisa");
        v.Seek("=", chave);
        return v.getText("Activo");
    }

    void open() { ponte->Show(); }
    void openOn() {
        open();
        ponte->LabelCodigo->click();
    }
    // Every one of the 20 walked modules fitted and sound.
    void fullShip() {
        for (const char* k : {"CPU2", "CPU3", "IA", "LPExtractores", "ModNatureza", "ModRecriativo", "ModTreino",
                              "ModHP", "PS", "Reactores", "SRM", "SV1", "SV2", "SV3", "IP", "DSM", "EPS",
                              "ModMedicina", "Laboratorio", "Laser"})
            setModulo(QString::fromLatin1(k), 1, 100);
    }

    testing_support::StandInScreen* probe(const char* name) { return testing_support::standIn(c(), QString::fromLatin1(name)); }
    QString report() { return ponte->TextImageAreas->Text(); }
    const std::vector<int>& sounds() const { return sound.played; }
    void clearSounds() { sound.played.clear(); }
};

// The form's background as painted.
inline QImage fundo(ui::Form& f) {
    QImage img(f.window()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    f.paintBackground(p);
    return img;
}

inline QImage fundoEsperado(ui::Form& f, int bitmap) {
    QImage img(f.window()->size(), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(img.rect(), f.BackColor());
    p.drawPixmap(0, 0, media::picture(bitmap));
    return img;
}

inline bool mesmaImagem(const QPixmap& a, int bitmap) { return a.cacheKey() == media::picture(bitmap).cacheKey(); }

}  // namespace ponte_test
