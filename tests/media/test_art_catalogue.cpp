// Every picture the start menu, the bridge and its displays, and the flight screen take
// by number or by window name is there, at the size its screen is laid out for, and is a
// drawing rather than a blank; pictures of one family differ from each other.
#include "media/Pictures.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <QtTest>

using media::PictureKind;

namespace {

// A run of picture ids with one kind and one size. Both ends belong to the range, so a single
// picture has first equal to last, as in {50, 50}.
struct NumberedRange {
    int first, last;
    PictureKind kind;
    int width, height;
};
// A picture known by window and control. The name serves as lookup key and as test row tag, so it
// has to be unique in the list.
struct Named {
    const char* name;
    int width, height;
};

// The numbered pictures of the start menu, the bridge and its displays, and the flight screen, as
// the asset catalogue lists them; where it gives no size, the size the screens are laid out for.
const NumberedRange kNumbered[] = {
    {50, 50, PictureKind::Bitmap, 800, 480},
    {52, 61, PictureKind::Bitmap, 800, 480},
    {80, 82, PictureKind::Bitmap, 79, 82},
    {83, 83, PictureKind::Bitmap, 85, 86},
    {84, 84, PictureKind::Bitmap, 100, 120},
    {85, 91, PictureKind::Bitmap, 64, 64},
    {851, 854, PictureKind::Icon, 32, 32},
    {856, 856, PictureKind::Icon, 32, 32},
    {857, 862, PictureKind::Icon, 32, 32},
    {864, 893, PictureKind::Icon, 32, 32},
    {900, 909, PictureKind::Bitmap, 234, 170},
    {1000, 1009, PictureKind::Bitmap, 85, 86},
    {1010, 1011, PictureKind::Bitmap, 796, 583},
    {1028, 1031, PictureKind::Bitmap, 85, 86},
    {1227, 1234, PictureKind::Bitmap, 64, 64},
    {1235, 1235, PictureKind::Bitmap, 85, 86},
    {1236, 1241, PictureKind::Bitmap, 85, 86},
    {1242, 1242, PictureKind::Bitmap, 85, 86},
    {1243, 1246, PictureKind::Bitmap, 85, 86},
    {1248, 1248, PictureKind::Bitmap, 64, 64},
    {1249, 1250, PictureKind::Bitmap, 85, 86},
    {1251, 1251, PictureKind::Bitmap, 85, 86},
    {1252, 1252, PictureKind::Bitmap, 64, 64},
    {1253, 1259, PictureKind::Bitmap, 85, 86},
    {1261, 1261, PictureKind::Bitmap, 85, 86},
    {1262, 1262, PictureKind::Bitmap, 85, 86},
    {1264, 1266, PictureKind::Bitmap, 85, 86},
    {1299, 1313, PictureKind::Bitmap, 64, 64},
    {1314, 1357, PictureKind::Bitmap, 144, 144},
    {1425, 1427, PictureKind::Bitmap, 100, 120},
    {1428, 1428, PictureKind::Bitmap, 85, 86},
    {1429, 1432, PictureKind::Strip, 582, 420},
    {1434, 1441, PictureKind::Strip, 582, 420},
    {1443, 1443, PictureKind::Strip, 582, 420},
    {1446, 1446, PictureKind::Strip, 582, 420},
    {1448, 1448, PictureKind::Strip, 582, 420},
    {1451, 1452, PictureKind::Strip, 582, 420},
    // the places: numbered sectors (six of them large), planet zones, the jump's frames, the
    // solar chart, deep space, the sector exit's frames
    {62, 77, PictureKind::Bitmap, 320, 272},
    {78, 78, PictureKind::Bitmap, 800, 480},
    {79, 79, PictureKind::Bitmap, 320, 272},
    {150, 153, PictureKind::Bitmap, 320, 272},
    {154, 154, PictureKind::Bitmap, 800, 480},
    {155, 157, PictureKind::Bitmap, 320, 272},
    {158, 158, PictureKind::Bitmap, 800, 480},
    {159, 159, PictureKind::Bitmap, 320, 272},
    {160, 161, PictureKind::Bitmap, 800, 480},
    {162, 165, PictureKind::Bitmap, 320, 272},
    {166, 166, PictureKind::Bitmap, 800, 480},
    {400, 400, PictureKind::Bitmap, 800, 480},
    {401, 401, PictureKind::Bitmap, 320, 288},
    {402, 402, PictureKind::Bitmap, 800, 480},
    {403, 403, PictureKind::Bitmap, 320, 288},
    {404, 404, PictureKind::Bitmap, 800, 480},
    {405, 408, PictureKind::Bitmap, 320, 288},
    {450, 450, PictureKind::Bitmap, 320, 288},
    {500, 500, PictureKind::Bitmap, 320, 288},
    {550, 556, PictureKind::Bitmap, 320, 288},
    {600, 605, PictureKind::Bitmap, 320, 288},
    {650, 655, PictureKind::Bitmap, 320, 288},
    {700, 700, PictureKind::Bitmap, 800, 480},
    {750, 750, PictureKind::Bitmap, 320, 288},
    {800, 800, PictureKind::Bitmap, 320, 288},
    {1057, 1078, PictureKind::Bitmap, 232, 208},
    {1080, 1080, PictureKind::Bitmap, 322, 322},
    {1141, 1141, PictureKind::Bitmap, 256, 256},
    {1142, 1145, PictureKind::Bitmap, 800, 480},
    {1146, 1146, PictureKind::Bitmap, 256, 256},
    {1147, 1147, PictureKind::Bitmap, 800, 480},
    {1148, 1148, PictureKind::Bitmap, 256, 256},
    {1149, 1151, PictureKind::Bitmap, 800, 480},
    {1152, 1160, PictureKind::Bitmap, 256, 256},
    {1267, 1276, PictureKind::Bitmap, 232, 208},
};
// Names have the form Window/Control, with Background for the picture of the form itself and a
// third part for the tabs of SSTabStocks. They must match the result of windowName letter for
// letter, as the catalogue check looks them up in a set.
const Named kWindow[] = {
    {"Despedida/Picture", 480, 400},
    {"Diario/Background", 600, 450},
    {"DispArtefactos/BotUsaArt", 64, 40},
    {"DispArtefactos/FundoArt", 440, 320},
    {"DispDadosGerais/Background", 520, 380},
    {"DispDadosGerais/SSTabStocks/Diversos", 20, 20},
    {"DispDadosGerais/SSTabStocks/Lazer", 20, 20},
    {"DispDadosGerais/SSTabStocks/Operacionais", 20, 20},
    {"DispDadosGerais/SSTabStocks/Recursos", 20, 20},
    {"DispDadosGerais/SSTabStocks/Suporte Tecnico", 20, 20},
    {"DispFichaCmd/Background", 440, 300},
    {"MenuInicial/AcercaColaboradores", 110, 30},
    {"MenuInicial/AcercaEquipa", 110, 30},
    {"MenuInicial/CmdFoto2", 96, 96},
    {"MenuInicial/Dedicatoria", 110, 30},
    {"MenuInicial/FechaSubmeter", 96, 28},
    {"MenuInicial/Image1", 300, 400},
    {"MenuInicial/Image2", 300, 400},
    {"MenuInicial/Image2PainelEquipa", 300, 330},
    {"MenuInicial/ImageDedicadoaQRT", 360, 270},
    {"MenuInicial/ImageLogoORX", 352, 260},
    {"MenuInicial/ImagePainelEquipa", 360, 270},
    {"MenuInicial/SSCommandAbreJogo", 144, 34},
    {"MenuInicial/SSCommandAjuda", 144, 34},
    {"MenuInicial/SSCommandArgumento", 144, 34},
    {"MenuInicial/SSCommandEquipa", 144, 34},
    {"MenuInicial/SSCommandFechaEquipa", 110, 30},
    {"MenuInicial/SSCommandNovoJogo", 144, 34},
    {"MenuInicial/SSCommandRecord", 144, 34},
    {"MenuInicial/SSCommandSaida", 144, 34},
    {"MenuInicial/SSCommandSubmeter", 96, 28},
    {"MenuInicial/SSCommandVideo", 144, 34},
    {"MenuInicial/SSPanelDadosComandante", 504, 400},
    {"PonteComando/Background", 796, 583},
    {"PonteComando/BotDiario", 35, 20},
    {"PonteComando/BotListaPC", 35, 20},
    {"PonteComando/FundoPonte", 800, 600},
    {"PonteComando/ImageORXOffOn", 79, 82},
    {"PonteComando/ImageORXOnOff", 79, 82},
    {"PonteComando/ImageORXglobo", 76, 76},
    {"PonteComando/Img2Visual2", 20, 44},
    {"PonteComando/Img2Visual3", 20, 44},
    {"PonteComando/Img2Visual4", 20, 44},
    {"PonteComando/Img2Visual5", 20, 44},
    {"PonteComando/Img3Visual2", 90, 36},
    {"PonteComando/Img3Visual3", 90, 36},
    {"PonteComando/Img3Visual4", 90, 36},
    {"PonteComando/Img3Visual5", 90, 36},
    {"PonteComando/Img4Visual2", 36, 36},
    {"PonteComando/Img4Visual3", 36, 36},
    {"PonteComando/Img4Visual4", 36, 36},
    {"PonteComando/Img4Visual5", 36, 36},
    {"PonteComando/ImgVisual2", 56, 56},
    {"PonteComando/ImgVisual3", 56, 56},
    {"PonteComando/ImgVisual4", 56, 56},
    {"PonteComando/ImgVisual5", 56, 56},
    {"ReparaSatelitePuzzle1/Componente1", 32, 32},
    {"ReparaSatelitePuzzle1/Componente2", 32, 32},
    {"ReparaSatelitePuzzle1/Componente3", 32, 32},
    {"ReparaSatelitePuzzle1/Image1", 15, 15},
    {"ReparaSatelitePuzzle1/Image2", 15, 15},
    {"ReparaSatelitePuzzle1/Image3", 15, 15},
    {"ReparaSatelitePuzzle1/Image4", 48, 30},
    {"ReparaSatelitePuzzle1/Image5", 20, 30},
    {"ReparaSatelitePuzzle1/Image7", 30, 16},
    {"ReparaSatelitePuzzle1/Image8", 30, 30},
    {"ReparaSatelitePuzzle1/Led", 15, 15},
    {"ReparaSatelitePuzzle1/Led2", 15, 15},
    {"ReparaSatelitePuzzle1/Led3", 15, 15},
    {"ReparaSatelitePuzzle1/Led4", 15, 15},
    {"ReparaSatelitePuzzle1/Picture1", 284, 284},
    {"ReparaSatelitePuzzle1/Picture2", 304, 184},
    {"ReparaSatelitePuzzle1/Picture3", 32, 32},
    {"ReparaSatelitePuzzle1/Picture4", 32, 32},
    {"ReparaSatelitePuzzle1/Picture5", 32, 32},
    {"ReparaSatelitePuzzle1/Picture6", 32, 32},
    {"ReparaSatelitePuzzle1/Picture7", 32, 32},
    {"ReparaSatelitePuzzle1/Resistor", 33, 32},
    {"ReparaSatelitePuzzle1/SSCommand1", 38, 38},
    {"ReparaSatelitePuzzle1/SSCommand2", 40, 40},
    {"RotasNavegacao/ActivaPesquisaIA", 48, 32},
    {"RotasNavegacao/ActivaPesquisaLPExtractores", 48, 32},
    {"RotasNavegacao/ActivaTeclado", 40, 30},
    {"RotasNavegacao/Asteroide1", 32, 32},
    {"RotasNavegacao/Asteroide2", 32, 32},
    {"RotasNavegacao/Asteroide3", 32, 32},
    {"RotasNavegacao/Asteroide4", 32, 32},
    {"RotasNavegacao/BofFechaPanelVelP", 40, 30},
    {"RotasNavegacao/BotAbandona", 48, 32},
    {"RotasNavegacao/BotActiveP1234", 40, 30},
    {"RotasNavegacao/BotCmdFicha", 96, 16},
    {"RotasNavegacao/BotDiario", 64, 24},
    {"RotasNavegacao/BotEntrega", 48, 32},
    {"RotasNavegacao/BotInfoEntrega", 48, 32},
    {"RotasNavegacao/BotVelNave", 40, 30},
    {"RotasNavegacao/BotaoPComando", 96, 44},
    {"RotasNavegacao/Buraco1", 32, 32},
    {"RotasNavegacao/EnviaExtractor", 37, 18},
    {"RotasNavegacao/Extractor", 16, 16},
    {"RotasNavegacao/Extractor2", 16, 16},
    {"RotasNavegacao/FechaMapa", 55, 29},
    {"RotasNavegacao/FechaPainelPesquisa", 24, 24},
    {"RotasNavegacao/FechaPanelAvisoRuptura", 16, 16},
    {"RotasNavegacao/FechaSSPanelChaves", 24, 24},
    {"RotasNavegacao/FechaSSPanelProducao", 24, 24},
    {"RotasNavegacao/FotoTripulante", 57, 57},
    {"RotasNavegacao/ImageElectro", 273, 169},
    {"RotasNavegacao/ImageGrelha", 800, 480},
    {"RotasNavegacao/ImageHPon", 32, 32},
    {"RotasNavegacao/ImageMapaSolar", 322, 322},
    {"RotasNavegacao/ImagePC", 32, 32},
    {"RotasNavegacao/ImgCampMag", 32, 32},
    {"RotasNavegacao/ImgCapsula", 21, 23},
    {"RotasNavegacao/ImgCondutor", 32, 32},
    {"RotasNavegacao/ImgEqSobrevive", 24, 24},
    {"RotasNavegacao/ImgMedKit", 13, 15},
    {"RotasNavegacao/ImgNavCmd2", 32, 32},
    {"RotasNavegacao/InfoSondas", 37, 18},
    {"RotasNavegacao/LedCPU", 15, 15},
    {"RotasNavegacao/LedCPU2", 15, 15},
    {"RotasNavegacao/LedCPU3", 15, 15},
    {"RotasNavegacao/MoveDir", 24, 24},
    {"RotasNavegacao/MoveEsq", 24, 24},
    {"RotasNavegacao/MoveFrente", 24, 24},
    {"RotasNavegacao/MoveTraz", 24, 24},
    {"RotasNavegacao/NavSOS", 32, 32},
    {"RotasNavegacao/Nave", 32, 32},
    {"RotasNavegacao/ORX", 40, 40},
    {"RotasNavegacao/ObjSos", 32, 32},
    {"RotasNavegacao/PExtractor1", 48, 32},
    {"RotasNavegacao/Pesquisa", 37, 18},
    {"RotasNavegacao/PicBaseTab", 256, 196},
    {"RotasNavegacao/PictureClip1", 582, 420},
    {"RotasNavegacao/Poeira1", 32, 32},
    {"RotasNavegacao/Poeira2", 32, 32},
    {"RotasNavegacao/Portal", 32, 32},
    {"RotasNavegacao/Portal2", 32, 32},
    {"RotasNavegacao/Portal3", 32, 32},
    {"RotasNavegacao/Producao", 37, 18},
    {"RotasNavegacao/Reactiva", 24, 24},
    {"RotasNavegacao/ReactivaDir", 24, 24},
    {"RotasNavegacao/ReactivaEsq", 24, 24},
    {"RotasNavegacao/ReactivaTraz", 24, 24},
    {"RotasNavegacao/RecolheExtractor", 37, 18},
    {"RotasNavegacao/Reservas", 96, 16},
    {"RotasNavegacao/Rodape", 798, 179},
    {"RotasNavegacao/Rota", 33, 33},
    {"RotasNavegacao/SSCommandPesquisaSondas", 104, 40},
    {"RotasNavegacao/SSPanelGuardaEnigmas", 164, 104},
    {"RotasNavegacao/SSPanelJogoPerdido", 420, 180},
    {"RotasNavegacao/SSPanelMapaSolar", 332, 366},
    {"RotasNavegacao/SSPanelVelP", 140, 196},
    {"RotasNavegacao/Satelite", 17, 16},
    {"RotasNavegacao/Trava", 28, 28},
    {"RotasNavegacao/VentoSolar1", 32, 32},
    {"RotasNavegacao/VentoSolar2", 32, 32},
    {"RotasNavegacao/VentoSolar3", 32, 32},
    {"RotasNavegacao/ZonaX", 25, 27},
    {"TabRecordes/FechaRecordes", 96, 28},
    {"VacinasDescobertas/Background", 509, 91},
    {"VacinasDescobertas/BotPesqVacinas", 129, 40},
    {"VacinasDescobertas/BotVacinar", 129, 40},
};

// The window names the catalogue's "Form.Control" rows are registered under.
QString windowName(QString id)
{
    // The form's own picture is dealt with first, as the pattern below needs a control name after
    // the dot and would not match it. PonteComando.(form background) becomes
    // PonteComando/Background here, and the later steps find nothing more to change in it.
    id.replace(QLatin1String(".(form background)"), QLatin1String("/Background"));
    // Splits Form.Control(extra) into its three parts; static, so the pattern is built once and
    // not for each catalogue row. The extra part may hold spaces.
    static const QRegularExpression sub(QStringLiteral("^(\\w+)\\.(\\w+)\\((.*)\\)$"));
    const auto m = sub.match(id);
    if (m.hasMatch()) {
        // The two design marks only say where the picture comes from and are dropped:
        // RotasNavegacao.PictureClip1(design strip) becomes RotasNavegacao/PictureClip1.
        const QString extra = m.captured(3);
        if (extra == QLatin1String("design") || extra == QLatin1String("design strip"))
            return m.captured(1) + '/' + m.captured(2);
        // Other extras name a part of the control and are kept: DispDadosGerais.SSTabStocks(Lazer)
        // becomes DispDadosGerais/SSTabStocks/Lazer.
        return m.captured(1) + '/' + m.captured(2) + '/' + extra;
    }
    // An id without brackets only changes its dot: MenuInicial.Image1 becomes MenuInicial/Image1.
    return id.replace('.', '/');
}

// A fingerprint of the pixels, so that expectDistinct can compare a whole family through a set
// instead of picture by picture.
QByteArray digest(const QImage& img)
{
    // The same drawing can be stored in different formats, so all are brought to one before
    // hashing. Premultiplying also turns each fully transparent pixel to zero, so a colour hidden
    // under it does not make two pictures differ.
    QImage i = img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // At four bytes a pixel the rows carry no padding, so the whole buffer is picture data. The
    // view does not own the bytes; the local image keeps them alive during the hash.
    return QCryptographicHash::hash(QByteArrayView(i.constBits(), i.sizeInBytes()), QCryptographicHash::Sha1);
}

// How many different colours a picture uses, sampled on a grid: a blank or a flat fill has one.
int colourCount(const QImage& img)
{
    QSet<QRgb> seen;
    // The step is at least 1, without which a picture under 24 pixels wide or high would loop for
    // ever. A 15 by 15 lamp is read in full; an 800 by 480 screen is read at steps of 33 and 20,
    // which makes 25 by 24 samples.
    const int stepX = std::max(1, img.width() / 24), stepY = std::max(1, img.height() / 24);
    for (int y = 0; y < img.height(); y += stepY)
        for (int x = 0; x < img.width(); x += stepX) seen.insert(img.pixel(x, y));
    return int(seen.size());
}

// Checks that a picture exists, has the expected size and holds at least six sampled colours. A
// failing QVERIFY leaves only this helper and not the calling test, so both callers have it as
// their last statement.
void checkDrawn(const QImage& img, QSize expected)
{
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), expected);
    QVERIFY2(colourCount(img) >= 6, "the picture is a blank or a flat fill");
}

// Equal pictures give equal digests and fall together in the set: ten pictures with one pair alike
// leave nine entries. The text in what names the family on failure. As a failure returns only from
// this helper, the caller goes on and the remaining families are compared too.
void expectDistinct(const QList<QImage>& images, const char* what)
{
    QSet<QByteArray> seen;
    for (const QImage& i : images) seen.insert(digest(i));
    QVERIFY2(seen.size() == images.size(), what);
}

// Loads the pictures from first to last, both included, in order of id. Every id in between has to
// exist, so families with gaps are joined from several calls.
QList<QImage> byIds(int first, int last)
{
    QList<QImage> out;
    for (int id = first; id <= last; ++id) out << media::pictureImage(id);
    return out;
}

}  // namespace

// The two tables at the top drive the tests. Each entry is first checked alone for presence, kind,
// size and drawing; then the tables are held against the catalogue file; the remaining tests
// compare pictures with one another or look at their colours.
class TestArtCatalogue : public QObject {
    Q_OBJECT

private slots:
    // Unrolls the ranges into one row per id, tagged with the id, so a failure names the picture
    // itself. Ranges must not overlap, or two rows would bear the same tag.
    void numberedPictures_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        for (const NumberedRange& r : kNumbered)
            for (int id = r.first; id <= r.last; ++id)
                QTest::addRow("%d", id) << id << int(r.kind) << QSize(r.width, r.height);
    }
    void numberedPictures()
    {
        QFETCH(int, id);
        QFETCH(int, kind);
        QFETCH(QSize, size);
        // Presence comes first, so a missing id is reported as such and not as a wrong kind or
        // size.
        QVERIFY(media::hasPicture(id));
        const media::PictureInfo info = media::pictureInfo(id);
        QCOMPARE(int(info.kind), kind);
        // The size is checked twice, here as the catalogue data of the picture states it and in
        // checkDrawn on the loaded image, so the two cannot drift apart.
        QCOMPARE(info.size, size);
        checkDrawn(media::pictureImage(id), size);
    }

    // The picture's name is also the row's tag, so a single picture can be run by its name from
    // the command line.
    void windowPictures_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        for (const Named& n : kWindow) QTest::newRow(n.name) << QString::fromUtf8(n.name) << QSize(n.width, n.height);
    }
    void windowPictures()
    {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        QVERIFY(media::hasNamedPicture(name));
        // Pictures found by name must all report the Window kind, which is why Named has no kind
        // of its own.
        QCOMPARE(media::namedPictureInfo(name).kind, PictureKind::Window);
        QCOMPARE(media::namedPictureInfo(name).size, size);
        checkDrawn(media::namedPictureImage(name), size);
    }

    // The lists above follow the asset catalogue: none of its pictures of these screens is left out.
    void catalogueRowsAreAllCovered()
    {
        // The source directory comes in as a string literal at compile time, so the list is found
        // whatever directory the test is started from.
        QFile f(QStringLiteral(ORX_SOURCE_DIR "/tests/media/pictures_in_use.tsv"));
        QVERIFY2(f.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(f.fileName()));
        // The ranges are unrolled into a set, so that each catalogue row is a plain lookup.
        QSet<int> numbered;
        for (const NumberedRange& r : kNumbered)
            for (int id = r.first; id <= r.last; ++id) numbered.insert(id);
        QSet<QString> windows;
        for (const Named& n : kWindow) windows.insert(QString::fromUtf8(n.name));
        QTextStream in(&f);
        in.setEncoding(QStringConverter::Utf8);
        int rows = 0;
        while (!in.atEnd()) {
            const QString line = in.readLine();
            // Comment lines, the heading row that starts with the word kind and a tab, and empty
            // lines carry no picture.
            if (line.startsWith('#') || line.startsWith(QLatin1String("kind\t")) || line.isEmpty()) continue;
            const QStringList c = line.split('\t');
            // A line without a tab splits into a single field, so this must come before c[1] is
            // read.
            QVERIFY2(c.size() >= 2, qPrintable("row without an id: " + line));
            const QString& kind = c[0];
            // Only these three kinds and form-picture are looked up; a row of another kind is
            // passed over and not counted.
            if (kind == QLatin1String("bitmap") || kind == QLatin1String("icon") || kind == QLatin1String("strip")) {
                // toInt gives 0 for text that is no number, and 0 lies in no range, so a garbled
                // id fails here as a missing picture.
                QVERIFY2(numbered.contains(c[1].toInt()), qPrintable("catalogue picture missing: " + c[1]));
                ++rows;
            } else if (kind == QLatin1String("form-picture")) {
                // The catalogue writes Form.Control, so the id is translated before the lookup;
                // the message keeps the catalogue's own spelling.
                QVERIFY2(windows.contains(windowName(c[1])), qPrintable("window picture missing: " + c[1]));
                ++rows;
            }
        }
        // A file with nothing but comments would pass the loop without one comparison, so at least
        // one picture row must have been seen.
        QVERIFY(rows > 0);
    }

    void familiesAreDistinct()
    {
        expectDistinct(byIds(1314, 1357), "two astral pictures are the same");
        expectDistinct(byIds(900, 909), "two orbit frames are the same");
        // The goods lie in three runs of ids and two single ones, 7 + 8 + 15 + 2 = 32 pictures,
        // and are compared as one family, so none may repeat one of another run.
        QList<QImage> goods = byIds(85, 91) + byIds(1227, 1234) + byIds(1299, 1313);
        goods << media::pictureImage(1248) << media::pictureImage(1252);
        expectDistinct(goods, "two goods look the same");
        QList<QImage> strips;
        // These are the 17 ids of the Strip ranges in the table, which have gaps. A new strip has
        // to be added here and in animationsMove as well. The strip of the flight screen's form
        // joins them as the eighteenth.
        for (int id : {1429, 1430, 1431, 1432, 1434, 1435, 1436, 1437, 1438, 1439, 1440, 1441, 1443, 1446, 1448, 1451, 1452})
            strips << media::pictureImage(id);
        strips << media::namedPictureImage(QStringLiteral("RotasNavegacao/PictureClip1"));
        expectDistinct(strips, "two footer strips are the same");
        QList<QImage> people = byIds(1425, 1427);
        people << media::pictureImage(84) << media::namedPictureImage(QStringLiteral("MenuInicial/CmdFoto2"));
        expectDistinct(people, "two portraits are the same person");
        QList<QImage> faces;
        // The faces are picked by their prefix, so a menu button added to the table is compared
        // without a change here. Buttons of every size count, among them the smaller
        // SSCommandSubmeter.
        for (const Named& n : kWindow)
            if (QString::fromUtf8(n.name).startsWith(QLatin1String("MenuInicial/SSCommand"))) faces << media::namedPictureImage(QString::fromUtf8(n.name));
        expectDistinct(faces, "two menu buttons have the same face");
        expectDistinct(byIds(851, 854) + byIds(880, 887), "two ship headings or liveries are the same");
        expectDistinct(byIds(1028, 1031) + byIds(1236, 1241) + byIds(1243, 1246) + byIds(1249, 1250),
                       "two pictures of the info image are the same");
        // Sectors, zones and the other places go into a single list of 88 pictures, so a planet
        // zone may not repeat a sector either. Five separate checks would let that through.
        QList<QImage> places = byIds(62, 79) + byIds(150, 166) + byIds(1141, 1160) + byIds(400, 408) + byIds(550, 556) +
                               byIds(600, 605) + byIds(650, 655);
        for (int id : {450, 500, 700, 750, 800}) places << media::pictureImage(id);
        expectDistinct(places, "two places look the same");
    }

    // An animation that did not move would be still: every frame differs from the one before.
    void animationsMove()
    {
        const QList<int> strips = {1429, 1430, 1431, 1432, 1434, 1435, 1436, 1437, 1438, 1439, 1440, 1441, 1443, 1446, 1448, 1451, 1452};
        for (int id : strips) {
            const QImage s = media::pictureImage(id);
            // A strip holds nine frames in three rows of three, so a 582 by 420 strip has cells of
            // 194 by 140.
            const int w = s.width() / 3, h = s.height() / 3;
            // Starts at 1 because each cell is compared with the one before it. The last cell is
            // not compared with the first.
            for (int k = 1; k < 9; ++k) {
                // Cells count from left to right and then down: column k % 3, row k / 3. For k = 3
                // the earlier cell lies at (388, 0) and the later at (0, 140), the start of the
                // second row.
                const QImage a = s.copy(((k - 1) % 3) * w, ((k - 1) / 3) * h, w, h), b = s.copy((k % 3) * w, (k / 3) * h, w, h);
                QVERIFY2(a != b, qPrintable(QStringLiteral("strip %1 repeats cell %2").arg(id).arg(k)));
            }
        }
        // the sector objects' animations and the explosion
        const std::pair<int, int> objectos[] = {{864, 867}, {868, 871}, {872, 875}, {876, 879},
                                                {888, 891}, {892, 893}, {1000, 1009}};
        // Here every frame must differ from all the others of its run, which is stricter than the
        // neighbour check on the strips. Each pair holds the first and last id, both included.
        for (auto [first, last] : objectos)
            expectDistinct(byIds(first, last), qPrintable(QStringLiteral("frames %1 to %2").arg(first).arg(last)));
        // the jump's and the sector exit's frames
        expectDistinct(byIds(1057, 1078), "two frames of the jump are the same");
        expectDistinct(byIds(1267, 1276), "two frames of the sector exit are the same");
        // The bridge effects are window pictures numbered from 2 to 5, with no frame 1 in the
        // table. The effect's name is both part of the picture's name and the message on failure.
        for (const char* effect : {"ImgVisual", "Img2Visual", "Img3Visual", "Img4Visual"}) {
            QList<QImage> frames;
            // The two parts join without a separator: Img2Visual with 3 gives
            // PonteComando/Img2Visual3.
            for (int k = 2; k <= 5; ++k) frames << media::namedPictureImage(QStringLiteral("PonteComando/%1%2").arg(QLatin1String(effect)).arg(k));
            expectDistinct(frames, effect);
        }
    }

    void bridgeBackgroundsFollowEnergy()
    {
        // 1010 is the bridge with energy, 1011 the one without enough. That they differ is checked
        // first, as two equal pictures could not tell the player anything.
        const QImage lit = media::pictureImage(1010), low = media::pictureImage(1011);
        QVERIFY(lit != low);
        // the form's own picture is the lit bridge
        QCOMPARE(media::namedPictureImage(QStringLiteral("PonteComando/Background")), lit);
        // with too little energy the room is darker
        auto brightness = [](const QImage& i) {
            // Adds up the grey value of every seventh pixel in both directions, 114 by 84 samples
            // on a 796 by 583 picture. The sums are compared without dividing by the number of
            // samples, which is only fair because both backgrounds have the same size.
            qint64 sum = 0;
            for (int y = 0; y < i.height(); y += 7)
                for (int x = 0; x < i.width(); x += 7) sum += qGray(i.pixel(x, y));
            return sum;
        };
        QVERIFY(brightness(low) < brightness(lit));
    }

    // The start menu's faces bear yellow letters on red.
    void menuFacesAreYellowOnRed()
    {
        // Only the eight buttons of the main menu are held to these colours; SSCommandFechaEquipa
        // and SSCommandSubmeter are left out.
        for (const char* control : {"SSCommandNovoJogo", "SSCommandAbreJogo", "SSCommandVideo", "SSCommandAjuda", "SSCommandEquipa",
                                    "SSCommandArgumento", "SSCommandRecord", "SSCommandSaida"}) {
            const QImage face = media::namedPictureImage(QStringLiteral("MenuInicial/") + QLatin1String(control));
            // Every pixel is looked at here, not a grid, since thin letters could fall between the
            // samples.
            int yellow = 0, red = 0;
            for (int y = 0; y < face.height(); ++y)
                for (int x = 0; x < face.width(); ++x) {
                    const QColor c = face.pixelColor(x, y);
                    // Yellow needs strong red and green with little blue: (255, 220, 60) counts.
                    // Red must be more than twice both others: (180, 30, 30) counts. The else
                    // keeps a pixel from being counted twice, and one that fits neither, such as a
                    // grey edge, is not counted at all.
                    if (c.red() > 200 && c.green() > 170 && c.blue() < 110) ++yellow;
                    else if (c.red() > 100 && c.red() > 2 * c.green() && c.red() > 2 * c.blue()) ++red;
                }
            // The shares are taken from the area, so they hold for any button size. A face of 144
            // by 34 has 4896 pixels and needs more than 163 yellow and more than 1632 red ones.
            const int area = face.width() * face.height();
            // The letters cover little of the face, so a thirtieth is enough for them, while the
            // red ground has to fill more than a third. The control's name is the message, so a
            // failure tells which button it was.
            QVERIFY2(yellow > area / 30, control);
            QVERIFY2(red > area / 3, control);
        }
    }
};

QTEST_MAIN(TestArtCatalogue)
#include "test_art_catalogue.moc"
