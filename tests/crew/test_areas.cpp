// The crew's whereabouts and their pictures: every post text of the game shows its own place,
// letter for letter; near twins, stray blanks and unknown texts show the default picture.
#include "CrewFixture.h"
#include "crew/AreasTripulante.h"
#include <QCryptographicHash>
#include <QSet>
#include <QtTest>

using namespace crew_test;

namespace {

// The text stays a plain UTF-8 literal so that it can serve both as the input, through fromUtf8,
// and as the failure message of QVERIFY2.
struct Area {
    const char* texto;
    int imagem;
};

// The whole vocabulary of Contratados.Area with the picture each text shows.
const Area kVocabulario[] = {
    {"Control do CPU1", 1208},
    {"Ponte de Comando [Navegação]", 1187},
    {"Serviço Medico", 1191},
    {"Sistema Comunicação [Contactos]", 1193},
    {"Supervisão de Sistemas", 1184},
    {"Supervisão da Navegação", 1192},
    {"Supervisão dos Suportes de Vida", 1188},
    {"Supervisão do Sist.Recolha/Gestão de Energia", 1183},
    {"Supervisão do Sist.Recolha/Gestão de Minérios", 1186},
    {"Supervisão do Laboratorio", 1189},
    {"Supervisão do Mod. Medicina", 1191},
    {"Supervisão do CPU3", 1193},
    {"Reprogramação da IA", 1184},
    {"Reparação Processadores", 1202},
    {"Reparação de Modulos", 1202},
    {"Reparação de Componentes", 1202},
    {"Quartos [Descanso]", 1198},
    {"Tratamento [Mod. Medicina]", 1191},
    {"Aguarda tratamento", 1182},
    {"A descontrair no [Mod.Natureza]", 1195},
    {"Aguarda acesso ao [Mod.Natureza]", 1182},
    {"em lazer no [Mod. Recreativo]", 1196},
    {"Aguarda o [Mod Recreativo]", 1182},
    {"Quarentena no Bloco de Prevenção", 1204},
    {"Em Estágio", 1194},
    {"Aguarda Estágio", 1182},
    {"Tripulante [Detido]", 1185},
    {"Em Missão [Investigação]", 1189},
    {"Areas Contaminadas [Descontaminação]", 1203},
    {"Estudo - Geologia [obtenção Minerios preciosos]", 1207},
    {"Estudo - Fisiopsicologia [redução do Stress]", 1213},
    {"Estudo - Fisioterapia [incremento da Saude]", 1213},
    {"Estudo - Arqueologia [Descoberta de Artefactos]", 1205},
    {"Estudo - Professiologia [Aumenta o QI/tripulação]", 1210},
    {"[Activar Sonar]-para detecção B.Negros", 1225},
    {"Area de Minicultura [Produção de alimentos]", 1211},
    {"Refeitorio - a procura de comida", 1201},
    {"Bar - a falar de comida", 1215},
    {"Quarto - com fome...", 1198},
    {"Dispensário - a procura de comida", 1212},
    {"Quarto - a espera de comida", 1198},
    {"Dispensário - a furtar mantimentos", 1212},
    {"Refeitorio - discutindo por falta de comida", 1201},
    {"Refeitorio - a procura de agua", 1201},
    {"Bar - a falar de mantimentos", 1215},
    {"Quarto - desmoralizado e com sede", 1198},
    {"Dispensário - a procura de garrafas com agua", 1212},
    {"Quarto - a dormir", 1198},
    {"Refeitorio - muito stressado a discutir", 1201},
    {"Ponte Comando", 1209},
    {"Sala de Convivio", 1215},
    {"Banheiro - Higiene pessoal", 1216},
    {"Biblioteca", 1199},
    {"Supervisão [Ponte] - Navegação", 1209},
    {"Supervisão [SV1]", 1220},
    {"Supervisão [SV2]", 1219},
    {"Supervisão [SV3]", 1218},
    {"Refeitorio", 1201},
    {"Supervisão [CPU1] - Processador Central", 1208},
    {"Supervisão [CPU2] - Processador de Navegação", 1192},
    {"Supervisão [CPU3] - Processador de Comunicação", 1193},
    {"Supervisão [IA] - Inteligência Artificial", 1190},
    {"Sala/Ginásio - Exercicio pessoal", 1200},
    {"Sala de Estudo e aperfeiçoamento Tecnologico", 1210},
    {"Corredores - junto á area 3", 1182},
    {"Corredores - junto á area 4", 1182},
    {"Médica - [Tripulante Curado]", 1191},
    {"Médica - [Nivel de Fadiga Restabelecido]", 1191},
    {"Ginásio - desmaiado", 1200},
    {"Bar - com sintomas estranhos", 1201},
    {"Bloco Médico - em espera...", 1182},
    {"Dispensário - a procura de medicamentos", 1182},
    {"Ponte Comando - a dormir", 1182},
    {"Quarto - com febres altas", 1182},
    {"Refeitorio - combalido", 1182},
    {"SRM - Area contaminada [Radiactividade]", 1226},
    {"B.Médico - Area contaminada [Radiactividade]", 1226},
    {"Laboratório - Area contaminada [Radiactividade]", 1226},
    {"Quartos - Area contaminada [Radiactividade]", 1226},
    {"CPU2 - Area contaminada [Radiactividade]", 1226},
    {"CPU1 - Area contaminada [Radiactividade]", 1226},
    {"P.Comando - Area contaminada [Radiactividade]", 1226},
    {"CPU3 - Area contaminada [Radiactividade]", 1226},
    {"Quartos - [Tripulante Restabelecido]", 1198},
    {"Mod. Natureza - [Tripulante Restabelecido]", 1195},
    {"Mod. Recreativo - [Tripulante Restabelecido]", 1196},
    {"Camara Mortuaria", 1214},
    {"Sala-Repouso/Refeitorio", 1215},
    {"Corredores - conversando", 1182},
    {"Corredores - Junto á area 4", 1182},
    {"Corredores - Junto á area 3", 1182},
    {"Ginásio - Exercicio pessoal", 1200},
    {"Sala de estudo e aperfeiçoamento técnologico", 1210},
    {"A ler a Biblia no Quarto", 1198},
    {"A ler as Vinte mil Leguas Submarinas no Bar", 1215},
    {"A estudar Quimica na biblioteca", 1199},
    {"A estudar Fisica na biblioteca", 1199},
    {"A estudar Matemática na biblioteca", 1199},
    {"Em tratamento", 1191},
    {"Em recuperação fisica", 1224},
    {"No Quarto em convalescensa", 1224},
    {"A automedicar-se", 1224},
    {"Em repouso por indicação médica", 1224},
    {"A dormir por indicação médica", 1224},
    {"No Bar por indicação médica", 1215},
    {"Assistencia ao [CPU2] em manutenção", 1182},
    {"Assistencia ao [CPU3] em manutenção", 1182},
    {"Assistencia ao [SRM] em manutenção", 1182},
    {"Assistencia ao [SV1] em manutenção", 1182},
    {"Assistencia ao [SV2] em manutenção", 1182},
    {"Assistencia ao [SV3] em manutenção", 1182},
    {"[IA] em manutenção", 1182},
    {"[Mod. Medicina] em manutenção", 1182},
    {"a dar manutenção ao [CPU1]", 1182},
    {"em manutenção do [Laboratório]", 1182},
    {"em manutenção do [Mod.H.P.]", 1182},
    {"Corredores - a tirar apontamentos", 1217},
    {"Quarto - a desenvolver um projecto privado", 1221},
    {"Ponte Comando - a estudar planos de navegação", 1222},
    {"Refeitorio - a escutar conversas alheias", 1223},
    {"CPU1 - a recolher informações no processador", 1223},
    {"SV1 - em analise de Stocks", 1223},
    {"SRM - em contagem de Stocks", 1223},
    {"[Sistemas Digitais] - VirusDigital detectado...", 1203},
    {"verificação do [CPU2] area danificada", 1202},
    {"verificação do [Laboratorio] area danificada", 1202},
    {"verificação do [Mod. Médico] area danificada", 1202},
    {"em analise dos [PS] area danificada", 1202},
    {"em analise do [SRM] area danificada", 1202},
    {"[Suportes/Vida] - Danificados...", 1202},
    {"A Bordo", 1209},
    {"P.Comando [efusivo] sob o efeito do Artefacto", 1187},
    {"Refeitorio [efusivo] sob o efeito do Artefacto", 1201},
    {"Quarto [efusivo] sob o efeito do Artefacto", 1198},
    {"P.Comando - Sistemas Digitais", 1209},
    {"Pesquisas e Apoio Cientifico", 1182},
};

// Fingerprint of the pixels alone, used to tell whether two pictures look the same whatever their
// ids or names. Width and height are not hashed, so sizes are compared separately where they
// matter. A null image has no bytes, so two missing pictures would get the same fingerprint.
QByteArray impressao(const QImage& img) {
    // One common format makes equal pixels give equal bytes however the picture was stored. At
    // four bytes a pixel the rows also need no padding, whose contents could otherwise change the
    // hash: 200 by 150 gives exactly 120000 bytes.
    const QImage i = img.convertToFormat(QImage::Format_ARGB32);
    // The view only points into the converted image and copies nothing, so that image has to
    // outlive the call.
    return QCryptographicHash::hash(QByteArrayView(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()),
                                    QCryptographicHash::Sha1);
}

}  // namespace

// Qt Test runs each private slot as a test, except the one ending in _data, which supplies the
// rows for its namesake. Tests that need the screen build their own Tripulacao, so no crew or
// screen state passes from one to the next; the others ask the picture functions directly.
class TestAreas : public QObject {
    Q_OBJECT

private slots:
    void cadaTextoMostraOSeuLugar() {
        // The count is pinned so that a row dropped from the table fails here instead of quietly
        // narrowing the check. A new post text needs its row and this number changed together.
        QCOMPARE(int(std::size(kVocabulario)), 136);
        for (const Area& a : kVocabulario)
            QVERIFY2(crew::areaPicture(QString::fromUtf8(a.texto)) == a.imagem, a.texto);
    }

    // Most rows alter a known text in one small detail. 1182 is both the default and the picture
    // of several known posts, so that number alone does not show whether a text was recognised;
    // the row names say which case is meant.
    void textosQuaseIguaisSaoOutrosTextos_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("imagem");
        QTest::newRow("corridor, lower case (own entry, default)") << "Corredores - junto á area 3" << 1182;
        QTest::newRow("corridor, capital J (own entry, default)") << "Corredores - Junto á area 3" << 1182;
        QTest::newRow("study room, capitals") << "Sala de Estudo e aperfeiçoamento Tecnologico" << 1210;
        QTest::newRow("study room, lower case") << "Sala de estudo e aperfeiçoamento técnologico" << 1210;
        // Takes the capitals of the first spelling and the accented last word of the second. Each
        // of those gives 1210, but the mixture equals neither and falls to 1182, so matching must
        // not ignore case or accents.
        QTest::newRow("study room, mixed") << "Sala de Estudo e aperfeiçoamento técnologico" << 1182;
        QTest::newRow("aboard, as hired") << "A Bordo" << 1209;
        // Only the first letter differs from the row above, yet the picture goes from 1209 to
        // 1182.
        QTest::newRow("aboard, the station pool's word") << "a Bordo" << 1182;
        // The same text without the blank gives 1187, so the lookup must not trim its input.
        QTest::newRow("a trailing blank") << "Ponte de Comando [Navegação] " << 1182;
        QTest::newRow("an accent missing") << "Ponte de Comando [Navegacao]" << 1182;
        QTest::newRow("waiting for treatment") << "Aguarda tratamento" << 1182;
        QTest::newRow("empty") << "" << 1182;
        QTest::newRow("the station's own place") << "ORX" << 1182;
    }
    void textosQuaseIguaisSaoOutrosTextos() {
        // The names and types fetched must be those of the columns added in the _data slot, or Qt
        // Test aborts the run.
        QFETCH(QString, texto);
        QFETCH(int, imagem);
        QCOMPARE(crew::areaPicture(texto), imagem);
    }

    // On the screen: every member's post picture, two members at one post alike.
    void oEcraMostraOLugarDeCadaMembro() {
        Tripulacao t;
        t.add({QStringLiteral("Karim Haddad"), QStringLiteral("Piloto"), QStringLiteral("A Bordo")});
        // This member and the next hold the same post and are shown one after the other, so the
        // picture has to stay at 1193 when only the name changes.
        t.add({QStringLiteral("Wei Haotian"), QStringLiteral("Eng. Sis. Comunicação"), QStringLiteral("Supervisão do CPU3")});
        t.add({QStringLiteral("Kiara Lindqvist"), QStringLiteral("Eng. Sis. Comunicação"),
               QStringLiteral("Supervisão do CPU3")});
        t.add({QStringLiteral("Bruno Lima"), QStringLiteral("Medicina"), QStringLiteral("Aguarda tratamento")});
        // An explicit empty QString replaces the default "A Bordo", so this row has no place and
        // must show 1182 rather than 1209.
        t.add({QStringLiteral("Alda Dias"), QStringLiteral("Medicina"), QString()});
        // The commander is first in the table but last here, so the picture has to follow the
        // chosen name and not the row order.
        const std::pair<const char*, int> esperado[] = {
            {"Karim Haddad", 1209}, {"Wei Haotian", 1193}, {"Kiara Lindqvist", 1193}, {"Bruno Lima", 1182},
            {"Alda Dias", 1182}, {"Rui Tavares", 1209},
        };
        for (const auto& [nome, imagem] : esperado) {
            // The first round opens the screen and calls the crew; later rounds find both done and
            // only change the name.
            t.mostra(QString::fromUtf8(nome));
            // With an image as its first argument this is the free function of crew_test, not the
            // fixture's member of the same name used above.
            QVERIFY2(mostra(t.ecra->ImageAreas, imagem), nome);
        }
    }

    // The screen opens on the first stored row, the commander's, with the picture of his post.
    void aoAbrirMostraOLugarDoMembroEmVista() {
        // The crew is neither called nor chosen from here, so the name, post and picture must all
        // come from opening the screen.
        Tripulacao t;
        t.open();
        QCOMPARE(t.ecra->TextNome->Text(), kComandante);
        QCOMPARE(t.ecra->AreaActual, QStringLiteral("Ponte Comando"));
        // "Ponte Comando" has picture 1209; the similar "Ponte de Comando [Navegação]" has 1187,
        // so this also tells the two posts apart.
        QVERIFY(mostra(t.ecra->ImageAreas, 1209));
    }

    // The pictures the crew screen shows: each at its size, drawn, and no two alike.
    void asImagensDosLugares() {
        QSet<QByteArray> vistas;
        // The range holds 45 ids. The two skipped below appear in no row of kVocabulario, while
        // each of the remaining 43 appears in at least one.
        for (int id = 1182; id <= 1226; ++id) {
            if (id == 1197 || id == 1206) continue;
            QVERIFY2(media::hasPicture(id), qPrintable(QString::number(id)));
            const QImage img = media::pictureImage(id);
            QCOMPARE(img.size(), QSize(200, 150));
            // Every fifth pixel both ways gives 40 by 30, or 1200 samples. More than 40 different
            // colours must turn up among them, so a flat fill or a simple placeholder fails.
            QSet<QRgb> cores;
            for (int y = 0; y < img.height(); y += 5)
                for (int x = 0; x < img.width(); x += 5) cores.insert(img.pixel(x, y));
            QVERIFY2(cores.size() > 40, qPrintable(QString::number(id)));
            // Looked up before it is inserted, since otherwise each picture would match itself.
            // The message names the later id of an equal pair.
            QVERIFY2(!vistas.contains(impressao(img)), qPrintable(QString::number(id)));
            vistas.insert(impressao(img));
        }
        // These two are larger and lie outside the range above, so they are checked for size and
        // compared only with each other.
        for (int id : {1012, 1013}) QCOMPARE(media::pictureImage(id).size(), QSize(800, 640));
        QVERIFY(impressao(media::pictureImage(1012)) != impressao(media::pictureImage(1013)));
    }

    void asImagensDasJanelas() {
        const char* nomes[] = {
            "GereTripulantes/Background", "GereTripulantes/IDarea3b", "GereTripulantes/IDareaVes",
            "GereTripulantes/BotaoVerificaTripulantes", "GereTripulantes/BotArea4",
            "GereTripulantes/BotaoDespede", "GereTripulantes/BotNovaProf", "GereTripulantes/BotBiblioteca",
            "GereTripulantes/BotFichaCmd", "GereTripulantes/BotDispDados", "GereTripulantes/DesactivaArea3",
            "GereTripulantes/BotFechaBibli", "GereTripulantes/SSTab1(Activar/Navegar)",
            "GereTripulantes/SSTab1(Manutenção)", "GereTripulantes/SSTab1(Reparação)",
            "GereTripulantes/SSTab1(Tripulação)", "GereTripulantes/SSTab1(Investigação)",
            "DispDesistencias/Background", "DispDesistencias/FotoVessa", "DispDesistencias/BotIniciar",
            "DispDesistencias/BotPagar", "DispDesistencias/BotRegeitar", "DispDesistencias/BotSair",
        };
        // One set serves both windows, so a picture of DispDesistencias may not repeat one of
        // GereTripulantes either.
        QSet<QByteArray> faces;
        for (const char* n : nomes) {
            // Presence is tested first, so a missing name is reported as missing and not as a
            // duplicate of another empty image.
            QVERIFY2(media::hasNamedPicture(QString::fromUtf8(n)), n);
            const QByteArray f = impressao(media::namedPictureImage(QString::fromUtf8(n)));
            QVERIFY2(!faces.contains(f), n);
            faces.insert(f);
        }
        // Only its presence is required; the frames compared below start at number 2.
        QVERIFY(media::hasNamedPicture("GereTripulantes/Img3Visual1"));
        // Each family has one size shared by its frames, and the name is built from family and
        // number, as in "GereTripulantes/ImgVisual2". Three families of four frames make twelve
        // pictures.
        const std::pair<const char*, QSize> quadros[] = {
            {"ImgVisual", {81, 42}}, {"Img2Visual", {45, 45}}, {"Img3Visual", {46, 48}}};
        for (const auto& [familia, tamanho] : quadros) {
            // Started afresh for each family, so frames must differ from the others of their own
            // family only.
            QSet<QByteArray> vistos;
            for (int k = 2; k <= 5; ++k) {
                const QString n = QStringLiteral("GereTripulantes/") + QString::fromLatin1(familia) + QString::number(k);
                const QImage img = media::namedPictureImage(n);
                QCOMPARE(img.size(), tamanho);
                QVERIFY2(!vistos.contains(impressao(img)), qPrintable(n));
                vistos.insert(impressao(img));
            }
        }
        QCOMPARE(media::namedPictureImage("GereTripulantes/BotaoDespede").size(), QSize(66, 20));
        QCOMPARE(media::namedPictureImage("GereTripulantes/BotFichaCmd").size(), QSize(35, 20));
    }
};

// Creates the application object that widgets and pixmaps need before running the slots. The moc
// output is included below because the Q_OBJECT class is declared in this source file and not in a
// header.
QTEST_MAIN(TestAreas)
#include "test_areas.moc"
