#pragma once
// The records window: the three best results, one place at a time, with the navigator of the
// records view under them.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class TabRecordes : public ui::Form {
    Q_OBJECT
public:
    explicit TabRecordes(ui::GameContext& c) : Form(c, screens::TabRecordes) {}

    ui::Label *LabelLugar = nullptr, *LabelNome = nullptr, *LabelConhecimentos = nullptr,
              *LabelExperiencia = nullptr, *LabelVerba = nullptr, *LabelTPontos = nullptr;
    // The navigator of DataRecorde: first, previous, next and last place.
    ui::SSPanel* DataRecordeBarra = nullptr;
    ui::Label* DataRecordeLegenda = nullptr;
    ui::SSCommand *DataRecordePrimeiro = nullptr, *DataRecordeAnterior = nullptr, *DataRecordeSeguinte = nullptr,
                  *DataRecordeUltimo = nullptr;
    ui::SSCommand* FechaRecordes = nullptr;

    data::View DataRecorde;

    void FechaRecordes_Click();
    void DataRecorde_Primeiro();
    void DataRecorde_Anterior();
    void DataRecorde_Seguinte();
    void DataRecorde_Ultimo();

protected:
    void build() override;
    void Form_Load() override;
};
