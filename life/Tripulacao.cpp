// What the crew routines share: the profession draw, the first member at a key, the death step
// with the station morgue's record.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"

// The order counts: seekProfession reads this list with rows starting at 1, so row 1 is "Eng.
// Sistemas" and row 7 is "Comandante". Moving an entry changes whom a drawn number strikes.
const QStringList& CrewLife::ProfissoesSorteio() {
    static const QStringList p{
        QStringLiteral("Eng. Sistemas"),   QStringLiteral("Medicina"),     QStringLiteral("Cientista"),
        QStringLiteral("Co-Piloto"),       QStringLiteral("Piloto"),       QStringLiteral("Eng. Naval"),
        QStringLiteral("Comandante"),      QStringLiteral("AstroFisica"),  QStringLiteral("Eng. Sis. Comunicação"),
        QStringLiteral("Bacteriologista"), QStringLiteral("Eng. Quimico"),
    };
    return p;
}

int CrewLife::drawProfession(int k) { return ctx().draw(k, 1); }

bool CrewLife::seekProfession(int row) {
    const QStringList& p = ProfissoesSorteio();
    return row >= 1 && row <= p.size() && seekFirst("IndProf", p[row - 1]);
}

// Leaves SaudeTripulantes on the row it finds, and isDead, editCrew and markDead then work on that
// current row. The index has to be chosen before the Seek, which looks the key up in it.
bool CrewLife::seekFirst(const char* index, const QString& key) {
    data::View& t = form().SaudeTripulantes;
    t.Index(index);
    t.Seek("=", key);
    return !t.NoMatch() && t.hasRow();
}

// With no current row this answers false, so false alone does not prove that a living member is
// there.
bool CrewLife::isDead() const {
    const data::View& t = form().SaudeTripulantes;
    return t.hasRow() && t.getText("StatusB") == QLatin1String(life::kMorto);
}

bool CrewLife::seekLivingAt(const QString& area) { return seekLiving("IndArea", "Area", area); }

bool CrewLife::seekLivingOf(const QString& profession) { return seekLiving("IndProf", "Profissao", profession); }

// Starts at the first row with the key and walks on while the column still holds it, which relies
// on the index keeping equal keys together. Both sides are folded before comparing. If the first
// of two members in an area is dead and the second alive, it returns true with the second as the
// current row.
bool CrewLife::seekLiving(const char* index, const char* column, const QString& key) {
    data::View& t = form().SaudeTripulantes;
    if (!seekFirst(index, key)) return false;
    const QString chave = data::foldKey(key);
    while (!t.Eof() && t.hasRow() && data::foldKey(t.getText(column)) == chave) {
        if (!isDead()) return true;
        t.MoveNext();
    }
    return false;
}

void CrewLife::editCrew(Fields fields) {
    data::View& t = form().SaudeTripulantes;
    t.Edit();
    for (const auto& [campo, valor] : fields) t.set(campo, valor);
    t.Update();
}

// Works on the current row, so a seek must come first. A null area leaves the member's area as it
// was, while an empty but non-null one is written.
QString CrewLife::markDead(const QString& area) {
    data::View& t = form().SaudeTripulantes;
    const QString nome = t.getText("Nome");
    t.Edit();
    t.set("StatusB", life::kMorto);
    if (!area.isNull()) t.set("Area", area);
    t.Update();
    return nome;
}

void CrewLife::RegistaFalecimento(const QString& nome) {
    RotasNavegacao& f = form();
    data::View& morgue = f.TripulanteMorto;
    morgue.Index("IndNomDisp");
    morgue.Seek("=", nome);
    // The name is the key: a person already on record gets just the new StatusA, and the rest of
    // the record stays.
    if (!morgue.NoMatch()) {
        morgue.Edit();
        morgue.set("StatusA", "Falecido");
        morgue.Update();
        return;
    }
    f.DataGenteSos.Index("IndNomSos");
    f.DataGenteSos.Seek("=", QStringLiteral("LugardoMorto"));
    // Without the "LugardoMorto" row the new record gets empty picture bytes.
    FotoFalecido = f.DataGenteSos.NoMatch() ? QByteArray() : f.DataGenteSos.getPicture("Foto");
    morgue.AddNew();
    morgue.set("Nome", nome);
    morgue.set("Profissao", "Confidencial");
    morgue.set("Foto", FotoFalecido);
    morgue.set("Saude", 0);
    morgue.set("Stress", 0);
    morgue.set("Fadiga", 0);
    morgue.set("StatusA", "Falecido");
    morgue.set("StatusB", "Inactivo");
    morgue.set("Area", "ORX - Morgue");
    morgue.set("Valor", 0);
    morgue.Update();
    morgue.Refresh();
}
