#pragma once
// The commander's record card, read straight from the game database: it changes nothing.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"

class DispFichaCmd : public ui::Form {
    Q_OBJECT
public:
    explicit DispFichaCmd(ui::GameContext& c) : Form(c, screens::DispFichaCmd) {}

    // ---- handlers
    void Form_MouseMove();

    // ---- views
    data::View DataFichaCmd;   // Comandante
    data::View DataFotoCmd;    // Contratados, on its first row: the commander's own

    // ---- controls
    ui::Label *Labelnome = nullptr, *LabelNomeDisp = nullptr, *Labelidade = nullptr, *LabelDispIdade = nullptr,
              *Labelverba = nullptr, *LabelDispVerba = nullptr, *Labelconhecimentos = nullptr,
              *LabelDispConhec = nullptr, *Labelexperiencia = nullptr, *LabelDispExp = nullptr,
              *Labelnave = nullptr, *LabelDispNave = nullptr, *Labelcompanhia = nullptr, *LabelDispComp = nullptr;
    ui::Image* FotoCmd = nullptr;

protected:
    void build() override;
    void Form_Load() override;
};
