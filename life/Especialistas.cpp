// The station's eighteen specialists: each month they all leave the station's pool and one of
// them, drawn, comes back to it fresh, unless he serves aboard.
#include "flight/RotasNavegacao.h"
#include "life/CrewLife.h"
#include "state/GameVariables.h"

#include <iterator>

namespace {

struct Especialista {
    const char* nome;
    const char* profissao;
    int32_t valor;
};

const Especialista kEspecialistas[] = {
    {"Duarte Lemos", "Piloto", 60000},
    {"Olinda Ribas", "AstroFisica", 295000},
    {"Heitor Caldas", "Cientista", 750000},
    {"Marisa Ferraz", "Comandante", 150000},
    {"Sofia Arrais", "Compositora", 0},
    {"Beatriz Moura", "Empresaria", 0},
    {"Rodrigo Sampaio", "Eng. Agronomo", 270000},
    {"Telma Rosado", "Eng. Naval", 40000},
    {"Bruno Maltez", "Eng. Quimico", 299000},
    {"Natan Queiroga", "Eng. Sistemas", 80000},
    {"Ursula Mendes", "Arqueologa", 65000},
    {"Vanda Pimentel", "Eng. Sis. Comunicação", 296000},
    {"Otavio Barcelos", "Geologo", 296000},
    {"Greta Nunes", "Jornalista", 0},
    {"Henrik Wolter", "Fisiopsicologista", 260000},
    {"Odette Fabre", "Fisioterapeuta", 185000},
    {"Iracema Quental", "Bacteriologista", 280000},
    {"Ramiro Ibarra", "Professor", 175000},
};

}  // namespace

// Whatever the pool holds under their names goes, a morgue record included. The removals and
// the arrival are stored together or not at all, and only then is the month's news shown.
void CrewLife::SubstituiExpecialistas() {
    RotasNavegacao& f = form();
    bool aBordo = false;
    const bool ok = allOrNothing([&] {
        data::View& pool = f.TripulanteMorto;
        pool.Refresh();
        for (const Especialista& e : kEspecialistas) {
            pool.Index("IndNomDisp");
            pool.Seek("=", QString::fromUtf8(e.nome));
            if (!pool.NoMatch()) pool.Delete();
        }
        const int n = ctx().draw(18, 1);
        if (n < 1 || n > int(std::size(kEspecialistas))) return;
        const Especialista& e = kEspecialistas[n - 1];
        const QString nome = QString::fromUtf8(e.nome);

        f.SaudeTripulantes.Refresh();
        aBordo = seekFirst("IndContratado", nome);  // alive or dead
        if (aBordo) return;
        f.DataGenteSos.Index("IndNomSos");
        f.DataGenteSos.Seek("=", nome);
        const QByteArray foto = f.DataGenteSos.NoMatch() ? QByteArray() : f.DataGenteSos.getPicture("Foto");
        pool.Refresh();
        pool.AddNew();
        pool.set("Nome", nome);
        pool.set("Profissao", e.profissao);
        pool.set("Saude", 100);
        pool.set("Stress", 0);
        pool.set("Fadiga", 0);
        pool.set("StatusA", "Disponivel");
        pool.set("StatusB", "Resgatado");
        pool.set("Area", "ORX");
        pool.set("Foto", foto);
        pool.set("Valor", int(e.valor));
        pool.Update();
    });
    if (!ok) return;
    f.Msg2Mensais->setVisible(true);
    f.Msg2Mensais->setCaption(aBordo ? QStringLiteral("Nenhum Profissional chegou a ORX no currente mês.")
                                     : QStringLiteral("Um Profissional novo acabou de chegar à ORX."));
}
