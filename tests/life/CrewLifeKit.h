#pragma once
// The crew life on the flight screen, for its tests: the flight screen loaded with the real
// crew life (and the sector objects and timers the navigation makes) on a fixture database,
// crew rows written straight into the file, rows read back as stored, and draws scripted by
// the whole number they must give.
#include "ModulosKit.h"
#include "life/CrewLife.h"
#include <QVariantMap>
#include <stdexcept>

namespace vida_test {

using economia_test::sorte;  // the uniform number that the draw Int(k * Rnd + 1) turns into n

struct Membro {
    QString nome;
    QString profissao;
    QString area = QStringLiteral("A Bordo");
    int saude = 100;
    int stress = 0;
    int fadiga = 0;
    int qi = 50;
    int exp = 0;
    QString statusB = QStringLiteral("Activo");
    QString statusA = QStringLiteral("Contratado");
};

// A stored row: its columns by name.
struct Linha {
    QVariantMap campos;
    bool existe() const { return !campos.isEmpty(); }
    int n(const char* c) const { return campos.value(QString::fromLatin1(c)).toInt(); }
    QString s(const char* c) const { return campos.value(QString::fromLatin1(c)).toString(); }
};

// The flight screen with the real crew life; the navigation makes its objects and timers and
// runs nothing.
using RotasVida = modulos_test::VooModulos;

struct Vida : flight_test::Voo<RotasVida> {
    Vida() {
        random.script.clear();
        f().navegacao.clear();
    }

    CrewLife& vida() { return dynamic_cast<CrewLife&>(f().crewLife()); }

    void junta(const Membro& m) {
        insert(QStringLiteral("Contratados"), {{QStringLiteral("Nome"), m.nome},
                                               {QStringLiteral("Profissao"), m.profissao},
                                               {QStringLiteral("Area"), m.area},
                                               {QStringLiteral("StatusA"), m.statusA},
                                               {QStringLiteral("StatusB"), m.statusB},
                                               {QStringLiteral("Saude"), m.saude},
                                               {QStringLiteral("Stress"), m.stress},
                                               {QStringLiteral("Fadiga"), m.fadiga},
                                               {QStringLiteral("QI"), m.qi},
                                               {QStringLiteral("ExpTrip"), m.exp}});
    }

    // Draws in the order the routine makes them, each given by the number it must come to
    // and the k of its draw.
    void sorteios(std::initializer_list<std::pair<int, int>> draws) {
        for (auto [n, k] : draws) random.script.push_back(sorte(n, k));
    }

    Linha linha(const char* tabela, const char* indice, const QString& chave) {
        data::View v(*db, tabela);
        Linha l;
        if (!v.Index(indice) || !v.Seek("=", chave) || v.NoMatch()) return l;
        for (const data::Column& c : v.table().columns) l.campos.insert(c.name, v.Fields(c.name));
        return l;
    }
    Linha membro(const QString& nome) { return linha("Contratados", "IndContratado", nome); }
    Linha disponivel(const QString& nome) { return linha("Disponiveis", "IndNomDisp", nome); }
    int linhas(const char* tabela) {
        data::View v(*db, tabela);
        return v.RecordCount();
    }
    // The single row of a table without a key.
    Linha unica(const char* tabela) {
        data::View v(*db, tabela);
        Linha l;
        for (const data::Column& c : v.table().columns) l.campos.insert(c.name, v.Fields(c.name));
        return l;
    }
    void muda(const char* tabela, const char* indice, const QString& chave, const char* coluna, const QVariant& valor) {
        data::View v(*db, tabela);
        if (!v.Index(indice) || !v.Seek("=", chave) || v.NoMatch() || !v.Edit() ||
            !v.set(QString::fromLatin1(coluna), valor) || !v.Update())
            throw std::runtime_error("row change");
    }
    // Every scripted draw has been made.
    bool sorteiosGastos() const { return random.script.empty(); }
    bool tocou(int id) const { return std::find(sound.played.begin(), sound.played.end(), id) != sound.played.end(); }
};

}  // namespace vida_test
