#pragma once
// The artefacts the ship has collected, one row at a time under the player's navigator, and
// the use of the one in view: a unit is spent and its fixed effect applied to the crew, the
// reserves, the money or an android brought aboard.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <cstdint>

class DispArtefactos : public ui::Form {
    Q_OBJECT
public:
    explicit DispArtefactos(ui::GameContext& c) : Form(c, screens::DispArtefactos) {}

    static constexpr int16_t SomUsoArtefacto = 1036;
    static constexpr int16_t SomSeleccao = 2;

    // ---- public routines
    // The five reserves + 200 each, in the variables and in their rows.
    void NaveOK();

    // ---- handlers
    void BotUsaArt_Click();
    void DataArtefactos_Reposition();
    void DataArtefactos_Primeiro();
    void DataArtefactos_Anterior();
    void DataArtefactos_Seguinte();
    void DataArtefactos_Ultimo();

    // ---- views
    data::View DataArtefactos;   // Artefactos, the player's navigator
    data::View DataContract;     // Contratados
    data::View DataStkNave;      // NaveStocks
    data::View DataVerbaCmd;     // Comandante
    data::View DataAndroide;     // GenteSos

    // ---- controls
    ui::Image* FundoArt = nullptr;
    ui::Label* LabelNomArt = nullptr;
    ui::Image* ImageArt = nullptr;
    ui::Label* LabelNumArt = nullptr;
    ui::Label* LabelDescreve = nullptr;
    ui::Label* LabelInfo = nullptr;
    ui::SSCommand* BotUsaArt = nullptr;
    // The bar of DataArtefactos: first, previous, next and last artefact.
    ui::SSPanel* DataArtefactosBarra = nullptr;
    ui::Label* DataArtefactosLegenda = nullptr;
    ui::SSCommand *DataArtefactosPrimeiro = nullptr, *DataArtefactosAnterior = nullptr,
                  *DataArtefactosSeguinte = nullptr, *DataArtefactosUltimo = nullptr;

protected:
    void build() override;
    void Form_Load() override;

private:
    void buildNavigator();
    // The effect that belongs to the key; false only when the crew could not be restored.
    bool applyEffect(const QString& name);
    bool restoreCrew();
    void stimulateEngineer(const QString& profession, const QString& refusal);
    void reviveCommander();
    void addMinerals();
    void activateAndroid(const QString& key, const QString& profession, const QString& photo);
    void addMoney();
};
