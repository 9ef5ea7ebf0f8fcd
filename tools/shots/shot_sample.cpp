// A sample form with every control kind, to check the layer's drawing.
#include "Shots.h"
#include "ui/Controls.h"
#include "ui/Timer.h"
#include <QPainter>

namespace {

// Paints a gradient from colour a at the top left corner to b at the bottom right. The fill covers
// the whole pixmap, which matters because a new QPixmap starts with undefined contents.
QPixmap swatch(int w, int h, QColor a, QColor b) {
    QPixmap p(w, h);
    QPainter g(&p);
    QLinearGradient lg(0, 0, w, h);
    lg.setColorAt(0, a);
    lg.setColorAt(1, b);
    g.fillRect(p.rect(), lg);
    return p;
}

// A form laid out in code that needs no database. Its control pointers are null until build() has
// made the controls, so they can't be used before then.
class ControlSample : public ui::Form {
public:
    explicit ControlSample(ui::GameContext& c) : Form(c, "ControlSample") {}
    ui::Label *LabelTitulo = nullptr, *LabelInfo = nullptr;
    ui::Image* ImageFoto = nullptr;
    ui::PictureBox* PicCaixa = nullptr;
    ui::TextBox *TextNome = nullptr, *TextTexto = nullptr;
    ui::ListBox* ListArea1 = nullptr;
    ui::ComboBox* ComboLista = nullptr;
    ui::HScrollBar* BarraQuant = nullptr;
    ui::Line* Linha = nullptr;
    ui::Shape *Forma1 = nullptr, *Forma2 = nullptr;
    ui::SSPanel* SSPanelInfo = nullptr;
    ui::SSCommand *SSCommandOk = nullptr, *SSCommandFace = nullptr;
    ui::SSTab* SSTab1 = nullptr;
    ui::RichTextBox* RichTexto = nullptr;
    ui::Label* LabelTab = nullptr;

protected:
    void build() override {
        setCaption("          Amostra de controlos");
        // Sizes are in twips, 15 to a pixel at 96 dpi, so 9600 by 7200 is a form of 640 by 480
        // pixels.
        setTwipsGeometry(0, 0, 9600, 7200);
        setBackColor(ui::bgr(0x000000));
        make(LabelTitulo, "LabelTitulo")->Move(240, 120, 4000, 300);
        LabelTitulo->setCaption("Etiqueta Arial 12 negrito amarela");
        LabelTitulo->setFontSpec("Arial", 12, true);
        // Colours are given with red in the low byte and blue in the high one: 0xFFFF is red plus
        // green, the yellow its caption names.
        LabelTitulo->setForeColor(ui::bgr(0xFFFF));
        make(LabelInfo, "LabelInfo")->Move(240, 480, 4000, 600);
        // The text is longer than the label is wide, so that wrapping within the width can be
        // checked.
        LabelInfo->setCaption("Etiqueta opaca com texto longo que quebra dentro da sua largura, como as do jogo.");
        LabelInfo->setBackColor(ui::bgr(0xC0FFC0));
        make(ImageFoto, "ImageFoto")->Move(240, 1200, 1200, 1200);
        // The picture is 64 pixels square and the control 80 (1200 / 15), so stretching has to
        // enlarge it.
        ImageFoto->setStretch(true);
        ImageFoto->setPicture(swatch(64, 64, Qt::blue, Qt::yellow));
        make(PicCaixa, "PicCaixa")->Move(1560, 1200, 1500, 1200);
        // The box is 100 by 80 pixels, 4 more each way than this picture.
        PicCaixa->setPicture(swatch(96, 76, Qt::darkGreen, Qt::black));
        make(TextNome, "TextNome")->Move(3240, 1200, 2400, 315);
        TextNome->setText("Nome do Comandante");
        // The limit is above the 18 characters already in the box.
        TextNome->setMaxLength(25);
        // The null parent puts the box on the form itself; the last two arguments ask for the
        // several lines and the vertical bar that its text speaks of.
        make(TextTexto, "TextTexto", nullptr, true, 2)->Move(3240, 1600, 2400, 800);
        TextTexto->setText("Texto de várias linhas\ncom barra vertical\ne centrado");
        TextTexto->setAlignment(ui::vbCenter);
        TextTexto->setLocked(true);
        make(ListArea1, "ListArea1")->Move(240, 2520, 2000, 1200);
        for (auto s : {"Ponte de Comando [Navegação]", "Bloco Médico", "Laboratório", "Água   "}) ListArea1->AddItem(s);
        make(ComboLista, "ComboLista")->Move(2400, 2520, 2000, 315);
        for (auto s : {"Oxigénio", "Agua", "Minerais"}) ComboLista->AddItem(s);
        // Indexes start at 0, so this picks "Oxigénio"; the items must be in the list first.
        ComboLista->setListIndex(0);
        make(BarraQuant, "BarraQuant")->Move(2400, 3000, 2000, 255);
        // The range is set before the value, so that 40 falls inside it when it is given.
        BarraQuant->setRange(0, 100);
        BarraQuant->setValue(40);
        make(Linha, "Linha");
        // A line is placed by its two end points, not by Move; 1000 twips across and 1000 down
        // make a diagonal at 45 degrees.
        Linha->setPoints(4600, 2600, 5600, 3600);
        Linha->setBorderColor(ui::bgr(0x00FF00));
        make(Forma1, "Forma1")->Move(5800, 240, 1200, 800);
        Forma1->setKind(ui::vbShapeOval);
        // With red in the low byte this fills the oval red, not blue.
        Forma1->setFill(ui::bgr(0x0000FF));
        make(Forma2, "Forma2")->Move(7200, 240, 1200, 800);
        Forma2->setKind(ui::vbShapeRoundedRectangle);
        Forma2->setBorderColor(ui::bgr(0xFFFFFF));
        make(SSPanelInfo, "SSPanelInfo")->Move(5800, 1200, 3000, 900);
        SSPanelInfo->setCaption("Painel 3-D elevado");
        SSPanelInfo->setBevels(2, 1, 2, 3);
        make(SSCommandOk, "SSCommandOk")->Move(5800, 2280, 1400, 450);
        SSCommandOk->setCaption("Validar");
        make(SSCommandFace, "SSCommandFace")->Move(7400, 2280, 1400, 450);
        // The picture goes under a caption with its own colour and font, so the button shows text
        // drawn over a face.
        SSCommandFace->setPicture(swatch(88, 26, QColor(180, 0, 0), QColor(90, 0, 0)));
        SSCommandFace->setCaption("INICIAR");
        SSCommandFace->setForeColor(ui::bgr(0xFFFF));
        SSCommandFace->setFontSpec("Arial", 10, true);
        make(SSTab1, "SSTab1", nullptr, 3, 3)->Move(240, 3900, 5000, 2700);
        SSTab1->setTabCaption(0, "Recursos");
        SSTab1->setTabCaption(1, "Minerais");
        SSTab1->setTabCaption(2, "Carga");
        // Only the middle tab gets a picture, so tabs with and without one stand side by side.
        SSTab1->setTabPicture(1, swatch(16, 16, Qt::red, Qt::white));
        // The parent is the first tab's page, so SSTab1 must be made earlier, and 240, 240 counts
        // from that page and not from the form.
        make(LabelTab, "LabelTab", SSTab1->page(0))->Move(240, 240, 4000, 300);
        LabelTab->setCaption("Conteúdo do primeiro separador");
        make(RichTexto, "RichTexto")->Move(5400, 3900, 3900, 2700);
        RichTexto->setText("Diário de bordo\n\nDia 1 - 1 - 2005\nVessa: sistemas activos.");
    }
};

}  // namespace

ORX_SHOT(sample_controls) {
    // The form is a local object and not one fetched from the registry, so it is unloaded here by
    // hand before it goes out of scope.
    ControlSample f(env.c());
    f.Show();
    env.save(f, "sample_controls");
    f.Unload();
}
