// The trading screens' pictures are there at the sizes the screens are laid out for, are
// drawings rather than blanks, the six platforms and the five merchant docks differ from each
// other, and the docking view moves from cell to cell.
#include "media/Pictures.h"
#include "ui/Controls.h"
#include "PictureChecks.h"
#include <QSet>
#include <QtTest>

using testing_support::colourCount;
using testing_support::digest;

class TestImagens : public QObject {
    Q_OBJECT

private slots:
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
            QVERIFY2(media::hasPicture(id), qPrintable(QString::number(id)));
            QCOMPARE(media::pictureInfo(id).kind, media::PictureKind::Bitmap);
            const QImage img = media::pictureImage(id);
            QCOMPARE(img.size(), tamanho);
            QVERIFY(colourCount(img) >= 6);
            vistas.insert(digest(img));
        }
        QCOMPARE(int(vistas.size()), ultimo - primeiro + 1);
    }

    void windowPictures_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QSize>("tamanho");
        const std::pair<const char*, QSize> nomes[] = {
            {"OpenPc/ImageOpBase", {300, 180}},        {"BasesEspaciais/PictureClip1", {909, 756}},
            {"BasesEspaciais/Pic2Base", {376, 378}},   {"BasesEspaciais/ImagePcShips", {295, 72}},
            {"BasesEspaciais/FotoGestor", {86, 86}},   {"BasesEspaciais/Compra", {72, 30}},
            {"BasesEspaciais/Vender", {72, 30}},       {"BasesEspaciais/VerStkNave", {44, 30}},
            {"BasesEspaciais/BotCmd", {44, 30}},       {"BasesEspaciais/Sair", {47, 30}},
            {"BasesEspaciais/Geradores", {64, 64}},    {"BasesEspaciais/Escudos", {64, 64}},
            {"BasesEspaciais/Depositos", {64, 64}},    {"BasesEspaciais/Engenharia", {64, 64}},
            {"BasesEspaciais/Robotica", {64, 64}},     {"BasesEspaciais/Habitat", {64, 64}},
            {"BasesEspaciais/SSTab1/Operacionais", {20, 20}}, {"BasesEspaciais/SSTab1/Recursos", {20, 20}},
            {"BasesEspaciais/SSTab1/Suporte Tecnico", {20, 20}}, {"BasesEspaciais/SSTab1/Lazer", {20, 20}},
            {"BasesEspaciais/SSTab1/Diversos", {20, 20}},
        };
        for (const auto& [nome, tamanho] : nomes) QTest::newRow(nome) << QString::fromUtf8(nome) << tamanho;
    }
    void windowPictures() {
        QFETCH(QString, nome);
        QFETCH(QSize, tamanho);
        QVERIFY(media::hasNamedPicture(nome));
        const QImage img = media::namedPictureImage(nome);
        QCOMPARE(img.size(), tamanho);
        QVERIFY(colourCount(img) >= 6);
    }

    void dockingViewMoves() {
        const ui::PictureClip clip(media::namedPicture(QStringLiteral("BasesEspaciais/PictureClip1")), 3, 3);
        QSet<QByteArray> celulas;
        for (int k = 0; k < 9; ++k) celulas.insert(digest(clip.GraphicCell(k).toImage()));
        QCOMPARE(int(celulas.size()), 9);
    }
};

QTEST_MAIN(TestImagens)
#include "test_imagens.moc"
