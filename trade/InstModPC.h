#pragma once
// The installation of a module at a platform, opened by the docked screen's module icons:
// the player drags the chosen kind's package onto the platform's entrance, then installs one
// module from the platform's own kits, up to each kind's maximum. A habitat brings staff;
// every installation gives a crew member experience. One drop and one attempt per opening.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <cstdint>

class InstModPC : public ui::Form {
    Q_OBJECT
public:
    explicit InstModPC(ui::GameContext& c);

    ui::PictureBox* Pack1 = nullptr;  // the package, dragged
    ui::Image* Pack2 = nullptr;       // the platform's entrance, where it is dropped
    ui::Image* Caixa1 = nullptr;
    ui::PictureBox* Picture1 = nullptr;  // the installation animation
    ui::PictureClip PictureClip1;
    ui::Timer* Timer1 = nullptr;
    ui::Label* DispNomeMod = nullptr;
    ui::TextBox* PCInfoMod = nullptr;
    ui::Label *DispTotModInst = nullptr, *DispTotModStk = nullptr;
    ui::Label* Instalar = nullptr;
    ui::Label* SAIR = nullptr;
    ui::Label* LabelInfo = nullptr;

    data::View DataModBase;  // Plataformas
    data::View DataPexp;     // Contratados

    // ---- the form's own variables, set by every load
    int16_t FaseInstalacao = 2;
    int16_t InstalacaoActiva = 0;
    int16_t ModuloSeleccionado = 0;
    double ModulosInstalados = 0;
    int16_t ModulosStock = 0;

    // ---- routines
    void IncPessoalPc();
    void PointsExp();
    void AnimaInstalacao();

    // ---- handlers
    void Pack2_DragDrop(ui::Control* source);
    void Instalar_Click();
    void SAIR_Click();
    void Timer1_Timer();

    // The Plataformas key of the platform this window installs at.
    const QString& platformKey() const { return platformKey_; }

protected:
    void build() override;
    void Form_Load() override;

private:
    bool seekPlatform();
    void showCounts();
    QString platformKey_;
};
