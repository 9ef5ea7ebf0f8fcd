// The sector's windfall at the sector portal: every find and every money row, with what each
// writes on the console, shows in the info picture and plays.
#include "EconomiaKit.h"
#include "media/Pictures.h"
#include <QtTest>

using economia_test::Jogo;
using economia_test::sorte;

namespace {

// Drives the sector's offer with chosen draws and checks every effect. Each offer uses two draws:
// the first, out of 2, picks a find (1) or money (2); the second picks one of 21 finds or one of 6
// sums. The row tests then run the checks common to all offers, followed by the reserves, caption,
// picture, sounds and money of the row. Pictures are compared pixel by pixel after both are
// brought to the same format, as images in different formats would not compare equal. The
// remaining tests cover starting values that the tables leave out.
bool mesmaImagem(const QPixmap& a, int id) {
    return a.toImage().convertToFormat(QImage::Format_ARGB32) ==
           media::picture(id).toImage().convertToFormat(QImage::Format_ARGB32);
}

struct Reservas {
    double minerais, vitaminas, energia, agua;
    int oxigenio;
};

}  // namespace

// Needed to pass a whole set of reserves through one test column.
Q_DECLARE_METATYPE(Reservas)

class TestOfertas : public QObject {
    Q_OBJECT

    // What every offer does first, whichever side is drawn.
    static void comumATodas(Jogo<>& j) {
        // Only the first sound is checked here, because a radioactive find plays a second one
        // after it.
        QCOMPARE(j.sound.played.front(), 17);
        QCOMPARE(j.f().MsgTripulantes->Caption(), QStringLiteral("Vessa: Encontrados recursos no Sector."));
        QCOMPARE(j.f().TimerMovTabGraf->Interval(), 600);
        QVERIFY(mesmaImagem(j.f().PictureClip1.Picture(), 1452));  // the canister turning
        QVERIFY(j.f().ImgEfeitos->isVisibleTo(j.f().window()));
    }

private slots:
    void achados_data() {
        QTest::addColumn<int>("achado");
        QTest::addColumn<Reservas>("depois");  // from minerals 80, food 80, energy 80, water 80, oxygen 80
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<int>("imagem");
        QTest::addColumn<bool>("radiactivo");
        // The values follow the order of the fields: minerals, food, energy, water, oxygen.
        const Reservas r{80, 80, 80, 80, 80};
        // Copies the starting reserves, lets the row change one of them and returns the copy. A
        // row thus names just the reserve that moves, and the test still proves that the other
        // four stay at 80.
        auto com = [r](auto f) { Reservas x = r; f(x); return x; };
        QTest::newRow("1") << 1 << com([](Reservas& x) { x.minerais = 0; })
                           << "Recursos encontrados com Radiactividade " << 1242 << true;
        // The percentage in the caption is added as points, not taken as a share of the level: 80
        // + 30 = 110, whereas 30% of 80 would give 104.
        QTest::newRow("2") << 2 << com([](Reservas& x) { x.oxigenio = 110; })
                           << "Recursos encontrados: 30% de Oxigénio " << 1229 << false;
        QTest::newRow("3") << 3 << com([](Reservas& x) { x.minerais = 280; })
                           << "Recursos encontrados: 200% de Minerais " << 1230 << false;
        QTest::newRow("4") << 4 << com([](Reservas& x) { x.energia = 135; })
                           << "Recursos encontrados: 55% de Energia " << 1252 << false;
        QTest::newRow("5") << 5 << com([](Reservas& x) { x.agua = 95; })
                           << "Recursos encontrados: 15% de Agua " << 1227 << false;
        // A contaminated find replaces the level instead of lowering it by some amount: food falls
        // from 80 to 2.
        QTest::newRow("6") << 6 << com([](Reservas& x) { x.vitaminas = 2; })
                           << "Recursos encontrados com Comida contaminada " << 1242 << true;
        QTest::newRow("7") << 7 << com([](Reservas& x) { x.oxigenio = 100; })
                           << "Recursos encontrados: 20% de Oxigénio " << 1229 << false;
        QTest::newRow("8") << 8 << com([](Reservas& x) { x.vitaminas = 140; })
                           << "Recursos encontrados: 60% de Comida " << 1228 << false;
        // Uses the same picture as the other contaminated finds, but without their second sound,
        // so the last column is false.
        QTest::newRow("9: contaminated water, silent") << 9 << com([](Reservas& x) { x.agua = 5; })
                                                       << "Recursos encontrados de agua contaminada " << 1242 << false;
        // 80 + 250 = 330. A limit of 100 on the reserves would break this row and several others,
        // such as 280 for the minerals of find 3.
        QTest::newRow("10: past 100, no ceiling") << 10 << com([](Reservas& x) { x.energia = 330; })
                                                  << "Recursos encontrados: 250% de Energia " << 1252 << false;
        QTest::newRow("11") << 11 << com([](Reservas& x) { x.oxigenio = 85; })
                            << "Recursos encontrados: 5% de Oxigénio " << 1229 << false;
        QTest::newRow("12") << 12 << com([](Reservas& x) { x.minerais = 205; })
                            << "Recursos encontrados: 125% de Minerais " << 1230 << false;
        QTest::newRow("13") << 13 << com([](Reservas& x) { x.oxigenio = 95; })
                            << "Recursos encontrados: 15% de Oxigénio " << 1229 << false;
        QTest::newRow("14") << 14 << com([](Reservas& x) { x.agua = 105; })
                            << "Recursos encontrados: 25% de Agua " << 1227 << false;
        // The artefact finds leave all reserves as they were, so the row passes r itself; their
        // effects are checked at the end of achados().
        QTest::newRow("15") << 15 << r << "O Artefacto encontrado activou o Portal que conduz a ORX " << 1262 << false;
        QTest::newRow("16") << 16 << r << "O Artefacto encontrado Elimina Radiactividade existente na Nave" << 1262 << false;
        QTest::newRow("17") << 17 << com([](Reservas& x) { x.oxigenio = 130; })
                            << "Recursos encontrados: 50% de Oxigénio " << 1229 << false;
        QTest::newRow("18") << 18 << com([](Reservas& x) { x.agua = 124; })
                            << "Recursos encontrados: 44% de Agua " << 1227 << false;
        QTest::newRow("19") << 19 << r << "O Artefacto encontrado activou o Mod. Hiper-Espaço" << 1262 << false;
        // The same effect as find 15, but this caption has no space at its end. Captions are
        // compared exactly, so the trailing spaces in this table count.
        QTest::newRow("20") << 20 << r << "O Artefacto encontrado activou o Portal que conduz a ORX" << 1262 << false;
        QTest::newRow("21") << 21 << r << "O Artefacto encontrado detecta Buracos Negros caso existam." << 1262 << false;
    }
    void achados() {
        QFETCH(int, achado);
        QFETCH(Reservas, depois);
        QFETCH(QString, legenda);
        QFETCH(int, imagem);
        QFETCH(bool, radiactivo);
        Jogo<> j;
        auto& v = j.vars;
        v.NivelMinerais = v.NivelVitaminas = v.NivelEnergia = v.NivelAgua = 80;
        v.NivelOxigenio = 80;
        // the facilities of other owners, as they stand before the find
        auto* des = new ui::Label(j.f().window());
        // Each facility starts in the state opposite to what its find brings about: disabled for
        // 16, hidden for 19 and 21. Otherwise the find would leave no trace to check.
        des->setEnabled(false);
        j.f().crewLife().LabelDescontamina = des;
        auto* hp = new ui::SSCommand(j.f().window());
        hp->setVisible(false);
        j.f().navigation().SSCommandPesquisaSondas = hp;
        j.f().navigation().Buraco1->setVisible(false);
        const qint64 verba = j.verba();

        // The first draw chooses the finds and the second the row. Swapping them would feed the
        // number of the find to the choice of side.
        j.sorteia({sorte(1, 2), sorte(achado, 21)});
        j.f().OfertaDoSector();
        // A failed check inside the helper returns from the helper only, so the checks below still
        // run.
        comumATodas(j);
        QCOMPARE(v.NivelMinerais, depois.minerais);
        QCOMPARE(v.NivelVitaminas, depois.vitaminas);
        QCOMPARE(v.NivelEnergia, depois.energia);
        QCOMPARE(v.NivelAgua, depois.agua);
        QCOMPARE(int(v.NivelOxigenio), depois.oxigenio);
        QCOMPARE(j.f().MsgStatus->Caption(), legenda);
        QVERIFY(mesmaImagem(j.f().ImgEfeitos->Picture(), imagem));
        // The outer parentheses are needed: without them the macro would take the commas inside
        // the braces as separators between its arguments.
        QCOMPARE(j.sound.played, (radiactivo ? std::vector<int>{17, 130} : std::vector<int>{17}));
        // Holds the sound played last, so it is 130 after a radioactive find and 17 otherwise.
        QCOMPARE(v.SomActual, int16_t(radiactivo ? 130 : 17));
        // These four checks run for every find, so they also prove that no other find opens the
        // access, enables the label or shows the button or the hole.
        QCOMPARE(j.f().AcessoDirectoORX, int16_t(achado == 15 || achado == 20 ? 1 : 0));
        QCOMPARE(des->isEnabled(), achado == 16);
        QCOMPARE(hp->isVisibleTo(j.f().window()), achado == 19);
        QCOMPARE(j.f().navigation().Buraco1->isVisibleTo(j.f().window()), achado == 21);
        QCOMPARE(j.verba(), verba);  // finds never touch the money
    }

    // The contaminated finds set their reserve whatever it held, also from below.
    void contaminadosFixamOValor() {
        Jogo<> j;
        j.vars.NivelVitaminas = 0;
        j.vars.NivelAgua = 1;
        // Four draws for two offers, used up in order: find 6 first, then find 9. Food must rise
        // from 0 to 2 and water from 1 to 5, which a rule that only ever lowers a level would not
        // give.
        j.sorteia({sorte(1, 2), sorte(6, 21), sorte(1, 2), sorte(9, 21)});
        j.f().OfertaDoSector();
        j.f().OfertaDoSector();
        QCOMPARE(j.vars.NivelVitaminas, 2.0);
        QCOMPARE(j.vars.NivelAgua, 5.0);
    }

    // With the direct access already on, the find changes nothing but the caption and picture.
    void acessoJaLigado() {
        Jogo<> j;
        // Find 15 must leave the value at 1: it is neither switched back to 0 nor counted up to 2.
        j.f().AcessoDirectoORX = 1;
        j.sorteia({sorte(1, 2), sorte(15, 21)});
        j.f().OfertaDoSector();
        QCOMPARE(j.f().AcessoDirectoORX, int16_t(1));
    }

    void dinheiro_data() {
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("quantia");
        // The first entry names std::pair, which gives the list its type; the other entries take
        // it over.
        for (auto [linha, quantia] : {std::pair{1, 1000}, {2, 200}, {3, 40000}, {4, 15000}, {5, 20500}, {6, 500}})
            QTest::addRow("%d", linha) << linha << quantia;
    }
    void dinheiro() {
        QFETCH(int, linha);
        QFETCH(int, quantia);
        Jogo<> j;
        // A known starting sum makes the total in the caption predictable: row 3 gives 10000 +
        // 40000 = 50000.
        j.grava("Comandante", {}, {{"Verba", 10000}});
        // An unusual level, checked again at the end, to show that money leaves the energy alone.
        j.vars.NivelEnergia = 40;
        j.sorteia({sorte(2, 2), sorte(linha, 6)});
        j.f().OfertaDoSector();
        comumATodas(j);
        QCOMPARE(j.verba(), qint64(10000 + quantia));
        // Shows the amount found and then the new total, both as plain digits without thousands
        // separators.
        QCOMPARE(j.f().MsgStatus->Caption(),
                 QStringLiteral("Recursos encontrados € %1 - Crédito: € %2").arg(quantia).arg(10000 + quantia));
        QVERIFY(mesmaImagem(j.f().ImgEfeitos->Picture(), 1264));
        QCOMPARE(j.sound.played, std::vector<int>{17});
        QCOMPARE(j.vars.NivelEnergia, 40.0);
    }

};

QTEST_MAIN(TestOfertas)
#include "test_ofertas.moc"
