#pragma once
// The farewell window: the last window of a run. Its music plays while it is shown, and a
// click anywhere on it ends the program without saving anything.
#include "ui/Controls.h"
#include "ui/Form.h"

class Despedida : public ui::Form {
    Q_OBJECT
public:
    explicit Despedida(ui::GameContext& c) : Form(c, screens::Despedida) {}

    ui::Image* ImageDespedida = nullptr;
    ui::Label* LabelObrigado = nullptr;

    void Form_Click();

protected:
    void build() override;
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
};
