// The trade windows' pictures are there at the sizes the windows are laid out for, are
// drawings rather than blanks, the six platforms, the five merchant docks and the four other
// commanders differ from each other, and the animations move from cell to cell.
#include "media/Pictures.h"
#include "ui/Controls.h"
#include "PictureChecks.h"
#include <QSet>
#include <QtTest>

using testing_support::colourCount;
using testing_support::digest;

// Checks the stored pictures the trade windows draw, by size, by number of colours and by digest.
// Qt Test runs each slot that has a matching _data slot once per row, so every picture or range is
// reported under its own row name. Distinctness is tested by putting digests into a set: equal
// images collapse to one entry, and the set comes out smaller than the number of images read. The
// slots share no state and can run in any order.
class TestImagens : public QObject {
    Q_OBJECT

private slots:
    // A row is an inclusive range of picture numbers that share one size. Images are compared only
    // within their row, so a set whose members must differ from each other belongs in a single
    // row.
    void numberedPictures_data() {
        QTest::addColumn<int>("primeiro");
        QTest::addColumn<int>("ultimo");
        QTest::addColumn<QSize>("tamanho");
        QTest::newRow("platforms") << 1460 << 1465 << QSize(791, 572);
        QTest::newRow("merchant ships") << 1466 << 1470 << QSize(295, 72);
    }
    void numberedPictures() {
        QFETCH(int, primeiro);
        QFETCH(int, ultimo);
        QFETCH(QSize, tamanho);
        QSet<QByteArray> vistas;
        for (int id = primeiro; id <= ultimo; ++id) {
            // The number is passed as the failure message because one row covers several pictures,
            // and the row name alone would not tell which one is absent.
            QVERIFY2(media::hasPicture(id), qPrintable(QString::number(id)));
            QCOMPARE(media::pictureInfo(id).kind, media::PictureKind::Bitmap);
            const QImage img = media::pictureImage(id);
            QCOMPARE(img.size(), tamanho);
            // The size test would pass for a plain filled rectangle; asking for at least six
            // colours is what rejects a blank.
            QVERIFY(colourCount(img) >= 6);
            vistas.insert(digest(img));
        }
        // For the platforms this is 1465 - 1460 + 1 = 6 digests. Two identical pictures would
        // leave 5 and fail the row. The cast gives QCOMPARE the same type on both sides.
        QCOMPARE(int(vistas.size()), ultimo - primeiro + 1);
    }

    void windowPictures_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        // The part before the first slash groups the pictures by window, and the rest may hold
        // further slashes or a space, as in the SSTab1 entries. The whole string is the lookup
        // key, so it must match exactly.
        const std::pair<const char*, QSize> nomes[] = {
            {"OpenPc/ImageOpBase", {300, 180}},
            {"BasesEspaciais/PictureClip1", {909, 756}},
            {"BasesEspaciais/Pic2Base", {376, 378}},
            {"BasesEspaciais/ImagePcShips", {295, 72}},
            {"BasesEspaciais/FotoGestor", {86, 86}},
            {"BasesEspaciais/Compra", {72, 30}},
            {"BasesEspaciais/Vender", {72, 30}},
            {"BasesEspaciais/VerStkNave", {44, 30}},
            {"BasesEspaciais/BotCmd", {44, 30}},
            {"BasesEspaciais/Sair", {47, 30}},
            {"BasesEspaciais/Geradores", {64, 64}},
            {"BasesEspaciais/Escudos", {64, 64}},
            {"BasesEspaciais/Depositos", {64, 64}},
            {"BasesEspaciais/Engenharia", {64, 64}},
            {"BasesEspaciais/Robotica", {64, 64}},
            {"BasesEspaciais/Habitat", {64, 64}},
            {"BasesEspaciais/SSTab1/Operacionais", {20, 20}},
            {"BasesEspaciais/SSTab1/Recursos", {20, 20}},
            {"BasesEspaciais/SSTab1/Suporte Tecnico", {20, 20}},
            {"BasesEspaciais/SSTab1/Lazer", {20, 20}},
            {"BasesEspaciais/SSTab1/Diversos", {20, 20}},
            {"PClist/ImageBase", {791, 572}},
            {"PClist/ImageOff", {612, 116}},
            {"PClist/PainelOff", {303, 252}},
            {"PClist/Pic2Base", {376, 378}},
            {"PClist/FotoGestor", {86, 86}},
            {"PClist/Sair", {47, 30}},
            {"PClist/SSTab1/Operacionais", {20, 20}},
            {"PClist/SSTab1/Diversos", {20, 20}},
            {"eCommerce/Background", {560, 432}},
            {"eCommerce/BotActivaInf", {44, 44}},
            {"eCommerce/VendeNetInfo", {44, 44}},
            {"eCommerce/BotGuardaInf", {44, 44}},
            {"eCommerce/BotAceitar", {40, 40}},
            {"eCommerce/BotRegeitar", {40, 40}},
            {"eCommerce/BotMaisOfertas", {40, 40}},
            {"eCommerce/SSPanelComercial", {348, 152}},
            {"Upgrades/Background", {416, 324}},
            {"InstModPC/Background", {470, 313}},
            {"InstModPC/PictureClip1", {888, 804}},
            {"InstModPC/Pack1", {64, 64}},
            {"InstModPC/Pack1.DragIcon", {32, 32}},
            {"DispNaveCmd2/Background", {792, 573}},
            {"DispNaveCmd2/BotContactar", {164, 19}},
            {"DispNaveCmd2/BotFimContacto", {164, 19}},
            {"DispNaveCmd2/BotComprar", {84, 19}},
            {"DispNaveCmd2/BotVender", {84, 19}},
            {"DispNaveCmd2/BotFichaCmd", {36, 19}},
            {"DispNaveCmd2/BotVerStk", {36, 19}},
            {"DispNaveCmd2/ImageFoto", {92, 94}},
            {"DispNaveCmd2/FotoGustavo", {92, 94}},
            {"DispNaveCmd2/FotoIolanda", {92, 94}},
            {"DispNaveCmd2/FotoGervasio", {92, 94}},
            {"DispNaveCmd2/FotoYasmina", {92, 94}},
            {"DispNaveCmd2/ImageNave", {104, 72}},
        };
        // The key doubles as the row name, so a failure names the picture directly.
        for (const auto& [nome, tamanho] : nomes) QTest::newRow(nome) << QString::fromUtf8(nome) << tamanho;
    }
    void windowPictures() {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        // Tested before loading, so that an absent name fails here and not as a wrong size below.
        QVERIFY(media::hasNamedPicture(nome));
        const QImage img = media::namedPictureImage(nome);
        QCOMPARE(img.size(), tamanho);
        QVERIFY(colourCount(img) >= 6);
    }

    // The docking view and the installation's tumbling package change from cell to cell.
    void animationsMove_data() {
        QTest::addColumn<QString>("nome");
        QTest::newRow("docking") << "BasesEspaciais/PictureClip1";
        QTest::newRow("installation") << "InstModPC/PictureClip1";
    }
    void animationsMove() {
        QFETCH(QString, nome);
        // Both sheets have sides that divide by three: 909 x 756 gives cells of 303 x 252, and 888
        // x 804 gives cells of 296 x 268. A new sheet size should keep that property.
        const ui::PictureClip clip(media::namedPicture(nome), 3, 3);
        QSet<QByteArray> celulas;
        for (int k = 0; k < 9; ++k) celulas.insert(digest(clip.GraphicCell(k).toImage()));
        // All nine cells must differ from one another, not just from their neighbours, so a sheet
        // that repeats a frame later in the cycle fails too.
        QCOMPARE(int(celulas.size()), 9);
    }

    // The four commanders are four different faces.
    void fourCommanders() {
        QSet<QByteArray> fotos;
        // Only the end of each name is listed; the shared window prefix is added before the
        // lookup. A fifth face needs its name here and the expected count below raised.
        for (const char* n : {"FotoGustavo", "FotoIolanda", "FotoGervasio", "FotoYasmina"})
            fotos.insert(digest(media::namedPictureImage(QStringLiteral("DispNaveCmd2/") + QLatin1String(n))));
        QCOMPARE(int(fotos.size()), 4);
    }
};

// Supplies the program's main function. The moc include after it is needed because the Q_OBJECT
// class is defined in a source file and not in a header.
QTEST_MAIN(TestImagens)
#include "test_imagens.moc"
