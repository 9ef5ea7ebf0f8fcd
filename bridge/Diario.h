#pragma once
// The diary and document viewer: the ship's daily logs and the cosmos information files of
// the game folder, each kind in its own list; a click shows the whole file as text. Once a
// diary is open the commander's header and a scrolling, pulsing status line appear.
#include "data/View.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <cstdint>

class Diario : public ui::Form {
    Q_OBJECT
public:
    explicit Diario(ui::GameContext& c) : Form(c, screens::Diario) {}

    static constexpr int16_t SomMusica = 142;
    // Larger files are refused: the logs and cosmos texts are a few kilobytes.
    static constexpr qint64 kLargestDocument = 4 * 1024 * 1024;

    // ---- the form's own variables: the status line's colour levels
    int16_t Vermelho = 0, Verde = 0, Azul = 0;

    // ---- public routines
    void ModifyColor();

    // ---- handlers
    void File1_Click();
    void File2_Click();
    void Timer1_Timer();
    void showDate();

    // ---- views
    data::View DataCmdDiario;   // Comandante

    // ---- controls
    ui::RichTextBox* RichTextBoxDocumento = nullptr;
    ui::Label* Label1 = nullptr;
    ui::FileListBox *File1 = nullptr, *File2 = nullptr;
    ui::Label *DataBordoLb1 = nullptr, *DataBordoLbDia = nullptr, *DataBordoLbMes = nullptr,
              *DataBordoLbAno = nullptr;
    ui::Label *DiarioCmdLb1 = nullptr, *DiarioCmdLb2 = nullptr, *DiarioCmdLb3 = nullptr, *DiarioCmdLb4 = nullptr;
    ui::Label* LabelInfo = nullptr;
    ui::Timer* Timer1 = nullptr;
    ui::CommonDialog CommonDialog1;
    ui::DriveListBox* Drive1 = nullptr;
    ui::DirListBox* Dir1 = nullptr;
    ui::TextBox* Text1 = nullptr;
    ui::SSCommand* BotCriaDoc = nullptr;

    // The text of a file as its writers store it: Windows-1252 bytes. False (and the reason)
    // when it cannot be read or is too large to show.

protected:
    void build() override;
    void Form_Load() override;

private:
    // Loads the file clicked in a list into the text box; false when it was refused.
    bool openFile(const ui::FileListBox* list, const QString& filter);
};
