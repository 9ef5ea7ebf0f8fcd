#pragma once
// The flight screen over a new game's tables, with a commander aboard, for the economy and
// mission routines: rows read and written straight in the file, and the uniform numbers that
// make each draw come out as the test wants.
#include "FlightTestKit.h"
#include "data/NewGame.h"
#include "data/View.h"
#include <QHash>
#include <stdexcept>

namespace economia_test {

inline const QString kComandante = QStringLiteral("Rui Tavares");

// The uniform number whose draw Int(k * u) + 1 gives n.
inline double sorte(int n, int k) { return (n - 0.5) / k; }

inline void require(bool ok, const char* what) {
    if (!ok) throw std::runtime_error(what);
}

inline const QHash<QString, QString>& indices() {
    static const QHash<QString, QString> i{
        {"Plataformas", "IndPC"},     {"Disponiveis", "IndNomDisp"}, {"Contratados", "IndContratado"},
        {"NaveStocks", "IndStock"},   {"Nave", "IndPesquisa"},       {"Recordes", "IndLugar"},
        {"Contactos", "IndContacto"}, {"GenteSos", "IndNomSos"},     {"Sondas", "IndSonda"},
        {"ImagensCamera", "IndCamera"},
    };
    return i;
}

template <class F = flight_test::TracedFlight>
struct Jogo : flight_test::Voo<F> {
    using Base = flight_test::Voo<F>;

    Jogo() {
        auto& g = static_cast<testing_support::TestGameWithDb&>(*this);
        require(data::InicializaTabelas(g.c()), "new game rewrite");
        require(data::InicializaTabShip(g.c()), "cargo rewrite");
        require(data::InicializaTabPC(g.c()), "platforms rewrite");
        grava("Comandante", {}, {{"Nome", kComandante}, {"Idade", 41}, {"Verba", 50000}});
        g.insert("Contratados", testing_support::crewRow(kComandante, "Comandante", "Ponte Comando"));
        g.sound.played.clear();
    }

    // The row of a table by its key (the single row when the key is empty); false when missing.
    bool linha(data::View& v, const QString& tabela, const QString& chave) {
        require(v.open(*this->db, tabela), "table");
        if (chave.isEmpty()) return v.hasRow();
        v.Index(indices().value(tabela));
        v.Seek("=", chave);
        return !v.NoMatch();
    }
    bool existe(const QString& tabela, const QString& chave) {
        data::View v;
        return linha(v, tabela, chave);
    }
    QVariant campo(const QString& tabela, const QString& chave, const char* coluna) {
        data::View v;
        require(linha(v, tabela, chave), "row");
        return v.Fields(coluna);
    }
    qint64 inteiro(const QString& tabela, const QString& chave, const char* coluna) {
        return campo(tabela, chave, coluna).toLongLong();
    }
    QString texto(const QString& tabela, const QString& chave, const char* coluna) {
        return campo(tabela, chave, coluna).toString();
    }
    void grava(const QString& tabela, const QString& chave, const std::vector<std::pair<const char*, QVariant>>& valores) {
        data::View v;
        require(linha(v, tabela, chave), "row");
        require(v.Edit(), "edit");
        for (const auto& [c, val] : valores) require(v.set(c, val), "set");
        require(v.Update(), "update");
    }
    void apaga(const QString& tabela, const QString& chave) {
        data::View v;
        require(linha(v, tabela, chave) && v.Delete(), "delete");
    }
    int conta(const QString& tabela) {
        data::View v(*this->db, tabela);
        return v.RecordCount();
    }
    qint64 verba() { return inteiro("Comandante", {}, "Verba"); }

    void sorteia(std::initializer_list<double> u) { this->random.push(u); }
};

}  // namespace economia_test
