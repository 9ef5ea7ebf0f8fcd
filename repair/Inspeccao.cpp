// Looking at the modules: the selection, the hover and the check.
#include "media/Pictures.h"
#include "repair/Modulos.h"
#include "repair/ReparaNave.h"
#include "media/Routines.h"

namespace {
const QString kInexistente = QStringLiteral("Modulo ou Componente Inexistente adquira o componente !");
}

// Leaves the module's row as the current one of DataReparaNave; estadoOfRow and the getText calls
// read from that row, so the seek has to come first.
void ReparaNave::seekModule(const QString& key)
{
    DataReparaNave.Index("IndPesquisa");
    DataReparaNave.Seek("=", key);
}

// An empty result means there is no row or a null Estado. That differs from a stored 0, which
// bandOf counts as Absent.
std::optional<double> ReparaNave::estadoOfRow() const
{
    if (!DataReparaNave.hasRow() || DataReparaNave.isNull("Estado")) return std::nullopt;
    return DataReparaNave.getNumber("Estado");
}

// Without a band the label keeps the colour it had.
void ReparaNave::colourLabel(ui::Label* label, const std::optional<double>& estado)
{
    if (const auto band = repair::bandOf(estado)) label->setForeColor(repair::bandColour(*band));
}

// indice is a position in moduleLabels(); at() throws when it is outside the table, and a negative
// one becomes a huge size_t and throws too.
void ReparaNave::Modulo_Click(int indice)
{
    const repair::ModuleLabel& m = repair::moduleLabels().at(size_t(indice));
    ui::Label* label = this->*m.label;
    media::playSound(ctx(), 2);
    seekModule(QString::fromUtf8(m.key));
    EstadoModulo = estadoOfRow();
    ModuloSeleccionado = DataReparaNave.getText("Nome");
    TipoSeleccionado = DataReparaNave.getText("TipoID");

    const auto band = repair::bandOf(EstadoModulo);
    // Only a damaged module can be repaired: any other selection takes the order back, or the
    // order would make an absent module sound for the energy alone.
    if (band != repair::Band::Damaged) LabelReparaModulo->setEnabled(false);
    // With no band the picture, the pointer and the notice stay as the previous selection left
    // them.
    if (band) {
        colourLabel(label, EstadoModulo);
        if (*band == repair::Band::Absent) {
            Prespectiva->hide();
            LabelPointer->hide();
            LabelAvisos->setCaption(kInexistente);
        } else {
            Prespectiva->setPicture(media::picture(m.picture));
            Prespectiva->show();
            LabelPointer->setCaption(QString::fromUtf8(m.pointer));
            LabelPointer->show();
            LabelAvisos->setCaption(QString());
        }
        // Substitution and repair exclude each other: Estado 20 allows only substitution, 60 only
        // repair, 90 neither.
        LabelSubstituiModulo->setEnabled(*band == repair::Band::Inactive || *band == repair::Band::Absent);
        if (*band == repair::Band::Damaged) LabelReparaModulo->setEnabled(true);
    }
    CalculoMinerais();
}

void ReparaNave::Modulo_MouseMove(int indice)
{
    const repair::ModuleLabel& m = repair::moduleLabels().at(size_t(indice));
    InfoTest->setText(QString::fromUtf8(m.hover));
    seekModule(QString::fromUtf8(m.key));
    EstadoModulo = estadoOfRow();
    const auto band = repair::bandOf(EstadoModulo);
    // The hover text is already set by now; a module without a band changes neither its colour nor
    // the notice.
    if (!band) return;
    colourLabel(this->*m.label, EstadoModulo);
    LabelAvisos->setCaption(*band == repair::Band::Absent ? kInexistente : QString());
}

// Repeats the hover's seek, read and colouring for every row of the table, without touching the
// texts or the orders.
void ReparaNave::Chekagem_Click()
{
    LabelReparado->hide();
    media::playSound(ctx(), 1395);
    for (const repair::ModuleLabel& m : repair::moduleLabels()) {
        seekModule(QString::fromUtf8(m.key));
        EstadoModulo = estadoOfRow();
        colourLabel(this->*m.label, EstadoModulo);
    }
}
