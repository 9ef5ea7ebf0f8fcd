#pragma once
// The arrival prompt of a trading platform: "Entra" opens the docked market, "Ignora" closes
// the prompt. It has no load logic; the market reads the platform number itself.
#include "ui/Controls.h"
#include "ui/Form.h"

class OpenPc : public ui::Form {
    Q_OBJECT
public:
    explicit OpenPc(ui::GameContext& c);

    ui::Image* ImageOpBase = nullptr;
    ui::Label* Info = nullptr;
    ui::Label* OpenBase = nullptr;    // "Entra"
    ui::Label* CloseBase = nullptr;   // "Ignora"

    void OpenBase_Click();
    void CloseBase_Click();
    void ImageOpBase_MouseMove();
    void OpenBase_MouseMove();
    void CloseBase_MouseMove();

protected:
    void build() override;
};
