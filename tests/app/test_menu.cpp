// The start menu driven headless: the enrolment and its refusals, the photo chooser, the new
// game and the continue, the manual, the credits, the records and the farewell.
#include "DbFixture.h"
#include "StandInScreen.h"
#include "app/Despedida.h"
#include "app/FotoComandante.h"
#include "app/MenuInicial.h"
#include "app/TabRecordes.h"
#include "data/SaveGame.h"
#include "data/View.h"
#include "FakeSound.h"
#include "media/Pictures.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QListWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace testing_support;

namespace {

// These texts are compared character by character with what the boxes show, so a change of wording
// in the menu has to be made here too, accents and final punctuation included.
const QString kInscricaoEfectuada = QStringLiteral("Inscrição efectuada.");
const QString kTituloCPU = QStringLiteral("Informação do CPU de Bordo");
const QString kProblemas = QStringLiteral("Problemas no contacto com a ORX! Tente de novo a sua inscrição.");

// Every row of the tables the menu may write, as text.
QStringList rows(data::Database& db) {
    // The table name opens each line, so equal rows of two tables stay distinct. A picture enters
    // as its byte count, which keeps the lists short when two of them are compared. The tests call
    // this before and after an action, and equal lists mean equal rows in the same order.
    QStringList out;
    for (const char* t : {"Comandante", "Contratados", "Variaveis", "NaveStocks", "Nave", "Plataformas", "Disponiveis"}) {
        data::View v(db, t);
        for (v.MoveFirst(); !v.Eof(); v.MoveNext()) {
            QStringList cells{QString::fromLatin1(t)};
            for (const data::Column& c : v.table().columns)
                cells << (c.kind == data::Kind::Picture ? QString::number(v.getPicture(c.name).size())
                                                        : v.getText(c.name));
            out << cells.join('|');
        }
    }
    return out;
}

// The setting each form test builds for itself: the base brings the database, the game folder, the
// context and the fakes, and this adds the music, an old crew, the manual and the menu already
// shown. Being a local of the test, it lets no row or message of one test reach the next.
struct Menu : TestGameWithDb {
    testing_support::FakeMusic music;
    // Obtained from the context's forms at the end of the constructor and not deleted here.
    MenuInicial* m = nullptr;

    Menu() {
        media::setMusicOutput(&music);
        // the crew of an earlier game
        insert("Contratados", crewRow("Velho Comandante", "Comandante", "Ponte Comando"));
        // With the commander above, these make the three rows the tests count on: a refused
        // enrolment must leave 3, an accepted one 1. They also let "CONTINUAR" through, which a
        // commander alone does not.
        insert("Contratados", crewRow("Vera Piloto", "Piloto", "Ponte de Comando [Navegação]"));
        insert("Contratados", crewRow("Rui Medico", "Medicina", "Serviço Medico"));
        // The manual must exist in the game folder before manual() runs, since that test resolves
        // its canonical path, and Qt returns an empty path for a file that is not there.
        QFile::copy(QStringLiteral(ORX_SOURCE_DIR "/content/gamefolder/manual.htm"),
                    QDir(folder.path()).filePath("manual.htm"));
        m = ctx->forms().get<MenuInicial>(screens::MenuInicial);
        m->Show();
    }
    // The body runs before the members are destroyed, so the pointer to music is withdrawn while
    // the fake is still alive.
    ~Menu() { media::setMusicOutput(nullptr); }

    // Goes the way a player would: opens the panel, replaces whatever the four boxes held, then
    // validates. The photo is not touched, so the portrait stays as the panel has it. The outcome
    // is not checked here; callers read it from the messages and the tables.
    void enrol(const QString& nome, const QString& idade, const QString& nave, const QString& companhia) {
        m->SSCommandVideo->click();
        m->TextNomeComandante->setText(nome);
        m->TextIdade->setText(idade);
        m->TextNomeNave->setText(nave);
        m->TextCompanhia->setText(companhia);
        m->SSCommandSubmeter->click();
    }
    // A new View on each call, so the count is of the table as it stands now and not of rows read
    // earlier.
    int crew() { return data::View(d(), "Contratados").RecordCount(); }
};

// QImage finds two pictures unequal when their formats differ, even with the same pixels, so both
// sides of a comparison are brought to ARGB32. Bytes that cannot be read give a null image.
QImage pictureOf(const QByteArray& png) {
    QImage i;
    i.loadFromData(png);
    return i.convertToFormat(QImage::Format_ARGB32);
}

// The format is passed apart from the name, so the suffix does not decide the encoding. The photo
// chooser test needs this to put PNG data in a file called .bmp.
bool writeImage(const QString& path, const QImage& img, const char* format) {
    QImageWriter w(path, format);
    return w.write(img);
}

// A bitmap header that claims a picture far larger than any photo.
QByteArray hugeBmpHeader() {
    // 54 bytes are the 14 of the bitmap file header and the 40 of the information header. At 24
    // bits a pixel, 30000 x 30000 would need 2,700,000,000 bytes of pixels, while 64 follow.
    QByteArray b(54, '\0');
    // Bitmap fields are little-endian, so the lowest byte goes first: 30000 is 0x7530 and is
    // stored as 30 75 00 00, whatever the byte order of the machine.
    auto put32 = [&](int at, quint32 v) {
        for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    b[0] = 'B';
    b[1] = 'M';
    // The length field tells the truth, 118 bytes, so what is wrong with this file is its
    // dimensions and not its stated size.
    put32(2, 54 + 64);
    put32(10, 54);
    put32(14, 40);
    put32(18, 30000);  // width
    put32(22, 30000);  // height
    b[26] = 1;
    b[28] = 24;
    return b + QByteArray(64, '\x7f');
}

}  // namespace

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    // The bridge the new game and the continue lead to is another folder's screen.
    void initTestCase() { testing_support::registerStandIns({screens::PonteComando}); }

    // A picture file shorter than its header says is refused before its picture is made: a
    // header of 200 bytes may declare 8000 × 8000 pixels, a quarter of a gigabyte.
    void photoCutShortIsRefused_data() {
        // Name and type of each column must match the QFETCH in the test, and the values of a row
        // are streamed in this same order.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("accepted");
        // Encodes a plain picture in memory. A writer that fails, for instance because the format
        // has no plugin, gives an empty array, which the check below catches before any row is cut
        // from it.
        auto encoded = [](const char* format, QSize size) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(Qt::darkCyan);
            QByteArray out;
            QBuffer b(&out);
            b.open(QIODevice::WriteOnly);
            QImageWriter w(&b, format);
            return w.write(img) ? out : QByteArray();
        };
        const QByteArray bmp = encoded("bmp", QSize(40, 30));
        const QByteArray ico = encoded("ico", QSize(32, 32));
        // Without this check, cutting an empty array would yield empty files, and the refusal rows
        // would pass without testing a truncated picture.
        QVERIFY(!bmp.isEmpty() && !ico.isEmpty());
        // a bitmap header declaring 8000 x 8000 pixels of 24 bits (or run-length coded), 200 bytes in all
        auto declared = [](int compression) {
            // Both variants keep the same 8000 x 8000 claim. Uncompressed at 24 bits that is
            // 192,000,000 bytes of pixels, against the 146 that are present.
            QByteArray b(54, '\0');
            auto put32 = [&](int at, quint32 v) {
                for (int i = 0; i < 4; ++i) b[at + i] = char((v >> (8 * i)) & 0xFF);
            };
            b[0] = 'B';
            b[1] = 'M';
            put32(2, 200);
            put32(10, 54);
            put32(14, 40);
            put32(18, 8000);
            put32(22, 8000);
            b[26] = 1;
            // Run-length coding of type 1 is defined for 8 bits a pixel, so the depth has to
            // change together with the compression field.
            b[28] = char(compression ? 8 : 24);
            put32(30, quint32(compression));
            // An 8-bit bitmap has 256 colours of 4 bytes, hence 1024. The run-length file is then
            // 54 + 1024 + 146 = 1224 bytes long, the plain one 54 + 146 = 200.
            if (compression) b += QByteArray(1024, '\0');  // the palette
            return b + QByteArray(200 - 54, '\x7f');
        };
        QTest::newRow("a whole bitmap") << bmp << true;
        // A row is 40 pixels of 3 bytes, 120 in all. That is already a multiple of four, so the
        // format adds no padding and exactly one row is lost.
        QTest::newRow("a bitmap one row short") << bmp.left(bmp.size() - 40 * 3) << false;
        QTest::newRow("8000 x 8000 in 200 bytes") << declared(0) << false;
        QTest::newRow("8000 x 8000 run-length coded in 1.2 KB") << declared(1) << false;
        QTest::newRow("a whole icon") << ico << true;
        QTest::newRow("an icon cut inside its pixels") << ico.left(ico.size() - 200) << false;
        // An icon starts with a 6-byte header followed by directory entries of 16 bytes, so the
        // first entry ends at byte 22 and a cut at 12 falls inside it.
        QTest::newRow("an icon cut inside its directory") << ico.left(12) << false;
    }
    void photoCutShortIsRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, accepted);
        QTemporaryDir d;
        // The icon rows are written under this .bmp name as well, and the whole one is expected to
        // be accepted, so the name alone must not settle which of the two kinds is read.
        const QString path = QDir(d.path()).filePath("retrato.bmp");
        QFile f(path);
        // A short write would itself produce a truncated file, so the byte count is checked.
        // Closing the file then flushes it before loadPhoto opens the path.
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        f.close();
        // A null image is how loadPhoto reports a refusal. The size passed is the box the portrait
        // has to fit.
        QCOMPARE(!app::loadPhoto(path, QSize(96, 96)).isNull(), accepted);
    }

    // Lets events still queued from the test before be handled before the next form is built.
    void init() { QCoreApplication::processEvents(); }

    // The form as it opens: the eight buttons, the title, the text of thirteen lines, the panels
    // hidden; the status line follows the pointer and keeps the last text.
    void opens() {
        Menu g;
        for (const char* b : {"SSCommandNovoJogo", "SSCommandAbreJogo", "SSCommandVideo", "SSCommandAjuda",
                              "SSCommandEquipa", "SSCommandArgumento", "SSCommandRecord", "SSCommandSaida"}) {
            // The controls are looked up by name, and the name is also the failure message, so a
            // missing or pictureless button can be told from the other seven. The null test comes
            // first in the condition because the rest uses the pointer.
            auto* c = g.m->control<ui::SSCommand>(b);
            QVERIFY2(c && c->Visible() && !c->Picture.isNull(), b);
        }
        QVERIFY(g.m->SSPanelDadosComandante->isHidden());
        QVERIFY(g.m->SSPanelEquipa->isHidden());
        const QStringList linhas = g.m->TextNovoNivel->Text().split('\n');
        QCOMPARE(linhas.size(), 14);  // thirteen lines, each ended by a line break
        QCOMPARE(linhas.first(), QStringLiteral("A ORX 'Endeavour' encontra-se em órbita há já alguns anos,"));
        QCOMPARE(linhas.at(12), QStringLiteral("enfrentar este desafio."));
        QVERIFY(g.m->TextNovoNivel->Locked());

        // The order of the pointer's moves matters: a text must be set first for the help button
        // to show that it leaves it alone.
        g.m->SSCommandSaida->hover();
        QCOMPARE(g.m->LabelInfoMenu->Caption(), QStringLiteral("Sai do Jogo ORX Via-Tarsa"));
        g.m->SSCommandAjuda->hover();  // no text of its own
        QCOMPARE(g.m->LabelInfoMenu->Caption(), QStringLiteral("Sai do Jogo ORX Via-Tarsa"));
        // Before any click or enrolment this button clears the line. Later the same hover shows
        // the refusal or the acceptance, as newGame() and enrolWithoutPhoto() check.
        g.m->SSCommandNovoJogo->hover();
        QCOMPARE(g.m->LabelInfoMenu->Caption(), QString());
        g.m->SSCommandRecord->hover();
        QCOMPARE(g.m->LabelInfoMenu->Caption(), QStringLiteral("Tabela dos melhores resultados obtidos."));
        QCOMPARE(g.m->TextNomeComandante->MaxLength(), 25);
        QCOMPARE(g.m->TextIdade->MaxLength(), 2);
    }

    // An enrolment without a photo: the commander stored, the crew replaced by the commander's
    // row with its fixed values and the default portrait, and the box of acceptance.
    void enrolWithoutPhoto() {
        Menu g;
        QCOMPARE(g.crew(), 3);
        g.enrol("Ana Sousa", "34", "Aurora", "Lumora");
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, kInscricaoEfectuada);
        QCOMPARE(g.messages.last().title, kTituloCPU);
        QCOMPARE(g.messages.last().style, int(ui::vbInformation));
        // Opening the panel plays 31 in this menu, so finding 2 last shows that the validation
        // played its own sound afterwards.
        QCOMPARE(g.sound.played.back(), 2);
        QVERIFY(!g.m->SSCommandSubmeter->isEnabled());

        // The fields are read without moving first, so these checks rely on a newly opened View
        // standing on its first row.
        data::View cmd(g.d(), "Comandante");
        QCOMPARE(cmd.getText("Nome"), QStringLiteral("Ana Sousa"));
        QCOMPARE(cmd.getInt("Idade"), 34);
        QCOMPARE(cmd.getText("NomeNave"), QStringLiteral("Aurora"));
        QCOMPARE(cmd.getText("Companhia"), QStringLiteral("Lumora"));

        QCOMPARE(g.crew(), 1);
        data::View c(g.d(), "Contratados");
        QCOMPARE(c.getText("Nome"), QStringLiteral("Ana Sousa"));
        QCOMPARE(c.getText("Profissao"), QStringLiteral("Comandante"));
        QCOMPARE(c.getInt("QI"), 95);
        QCOMPARE(c.getInt("Saude"), 100);
        QCOMPARE(c.getInt("Stress"), 0);
        QCOMPARE(c.getInt("Fadiga"), 0);
        QCOMPARE(c.getText("StatusA"), QStringLiteral("em Missão"));
        QCOMPARE(c.getText("StatusB"), QStringLiteral("Activo"));
        QCOMPARE(c.getText("Area"), QStringLiteral("Ponte Comando"));
        QCOMPARE(c.getInt("Valor"), 100000);
        // The photo column is decoded and compared by pixels, as stored bytes need not match those
        // of the resource.
        const QImage stored = pictureOf(c.getPicture("Foto"));
        const QImage portrait = media::namedPictureImage("MenuInicial/CmdFoto2").convertToFormat(QImage::Format_ARGB32);
        // Two null images compare equal, so without this check a missing portrait and an
        // unreadable photo would pass together.
        QVERIFY(!portrait.isNull());
        QCOMPARE(stored, portrait);

        // QCOMPARE wants the same type on both sides, hence the cast of the literal.
        QCOMPARE(g.m->InscricaoAceite, int16_t(1));
        g.m->SSCommandNovoJogo->hover();
        QCOMPARE(g.m->LabelInfoMenu->Caption(), QStringLiteral("Inscrição aceite no [Cmd] - Novo Jogo."));
    }

    // The boxes open with the last enrolment's values; validated unchanged, they start the new
    // enrolment with the same data.
    void enrolAgainUnchanged() {
        Menu g;
        g.enrol("Ana Sousa", "34", "Aurora", "Lumora");
        QVERIFY(g.messages.any(kInscricaoEfectuada));
        TestGame::flushDeletes();

        // The test carries on with the same pointer, so unloading must leave the form object alive
        // and able to be shown again.
        g.m->Unload();
        TestGame::flushDeletes();
        // Without this, the box of the first enrolment would satisfy the check made after the
        // second.
        g.messages.clear();
        g.m->Show();
        g.m->SSCommandVideo->click();
        QCOMPARE(g.m->TextNomeComandante->Text(), QStringLiteral("Ana Sousa"));
        QCOMPARE(g.m->TextIdade->Text(), QStringLiteral("34"));
        g.m->SSCommandSubmeter->click();
        QCOMPARE(g.messages.last().prompt, kInscricaoEfectuada);
        QCOMPARE(g.crew(), 1);
        QCOMPARE(data::View(g.d(), "Contratados").getText("Nome"), QStringLiteral("Ana Sousa"));
    }

    // An empty name: "AVISO", nothing written, "Validar" still there.
    void emptyName() {
        Menu g;
        // Taken after the constructor has filled the crew, so the later comparison covers the old
        // crew as well as the commander.
        const QStringList before = rows(g.d());
        g.enrol("", "34", "Aurora", "Lumora");
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QStringLiteral("Têm de inserir o seu Nome"));
        QCOMPARE(g.messages.last().title, QStringLiteral("AVISO"));
        QCOMPARE(g.messages.last().style, int(ui::vbOKOnly));
        QCOMPARE(rows(g.d()), before);
        QVERIFY(g.m->SSCommandSubmeter->isEnabled());
        QCOMPARE(g.m->InscricaoAceite, int16_t(0));
    }

    // An age of letters cannot be stored: the contact-problem box, the crew as it was; the
    // corrected age then validates.
    void lettersAsAge() {
        Menu g;
        const QStringList before = rows(g.d());
        g.enrol("Ana Sousa", "xy", "Aurora", "Lumora");
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, kProblemas);
        QCOMPARE(g.messages.last().title, kTituloCPU);
        QCOMPARE(g.messages.last().style, int(ui::vbInformation));
        QCOMPARE(rows(g.d()), before);
        QCOMPARE(g.crew(), 3);
        QVERIFY(g.m->SSCommandSubmeter->isEnabled());
        QCOMPARE(g.m->InscricaoAceite, int16_t(0));

        g.messages.clear();
        // Only the age is typed again. The name and the ship checked further down must therefore
        // come from boxes that kept their text through the refusal.
        g.m->TextIdade->setText("29");
        g.m->SSCommandSubmeter->click();
        QCOMPARE(g.messages.last().prompt, kInscricaoEfectuada);
        data::View cmd(g.d(), "Comandante");
        QCOMPARE(cmd.getInt("Idade"), 29);
        QCOMPARE(cmd.getText("Nome"), QStringLiteral("Ana Sousa"));
        QCOMPARE(cmd.getText("NomeNave"), QStringLiteral("Aurora"));
        QCOMPARE(g.crew(), 1);
    }

    // A failure after the commander was stored leaves nothing of the enrolment behind, and the
    // typing is stored by the next try.
    void failureAfterTheCommanderLeavesNothing() {
        Menu g;
        const QStringList before = rows(g.d());
        // The trigger makes each insert into the crew table fail while leaving deletes and the
        // commander's table alone, so the enrolment breaks part way. It has to be created after
        // the constructor, whose own crew rows it would otherwise block.
        QVERIFY(g.d().exec("CREATE TRIGGER sem_tripulacao BEFORE INSERT ON Contratados "
                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        g.enrol("Ana Sousa", "34", "Aurora", "Lumora");
        QCOMPARE(g.messages.last().prompt, kProblemas);
        // Both the commander's row and the three old crew rows must be back, so the commander's
        // storing and the crew's replacement have to be undone as one.
        QCOMPARE(rows(g.d()), before);
        QCOMPARE(g.m->InscricaoAceite, int16_t(0));

        QVERIFY(g.d().exec("DROP TRIGGER sem_tripulacao"));
        // Validates directly instead of calling enrol(), which would type the values again and
        // hide a loss of the boxes' text.
        g.m->SSCommandSubmeter->click();
        QCOMPARE(g.messages.last().prompt, kInscricaoEfectuada);
        QCOMPARE(data::View(g.d(), "Comandante").getText("NomeNave"), QStringLiteral("Aurora"));
        QCOMPARE(g.crew(), 1);
    }

    // After "DADOS Cmd" the five buttons and the text are gone for the rest of the form's life.
    void hiddenButtonsNeverReturn() {
        Menu g;
        g.m->SSCommandVideo->click();
        QCOMPARE(g.sound.played.back(), 31);
        QVERIFY(!g.m->SSPanelDadosComandante->isHidden());
        // Qt's offscreen platform may give no window the keyboard focus, so the focus is required
        // only on the others.
        QVERIFY(g.m->TextNomeComandante->hasFocusNow() || QGuiApplication::platformName() == "offscreen");
        // True when the six controls are hidden and the three that must remain are not, so a menu
        // that hid everything would fail too.
        auto gone = [&] {
            for (ui::Control* c : std::initializer_list<ui::Control*>{g.m->SSCommandAbreJogo, g.m->SSCommandRecord,
                                                                     g.m->SSCommandEquipa, g.m->SSCommandAjuda,
                                                                     g.m->SSCommandArgumento, g.m->TextNovoNivel})
                if (!c->isHidden()) return false;
            return !g.m->SSCommandNovoJogo->isHidden() && !g.m->SSCommandVideo->isHidden() &&
                   !g.m->SSCommandSaida->isHidden();
        };
        QVERIFY(gone());
        g.m->FechaSubmeter->click();
        QCOMPARE(g.sound.played.back(), 2);
        QVERIFY(g.m->SSPanelDadosComandante->isHidden());
        QVERIFY(gone());
        // The panel is closed three times in this test: once after the first opening, once after a
        // second, and once after an enrolment, as each could bring the buttons back.
        g.m->SSCommandVideo->click();
        g.m->FechaSubmeter->click();
        QVERIFY(gone());
        g.enrol("Ana Sousa", "34", "Aurora", "Lumora");
        g.m->FechaSubmeter->click();
        QVERIFY(gone());
    }

    // "SAIR": the farewell window instead of the menu, and nothing written.
    void sairWritesNothing() {
        Menu g;
        // A day changed in memory and not yet saved: if leaving stored the game, the variables'
        // rows would differ from those taken below.
        g.vars.DiaJogo = 12;
        const QStringList before = rows(g.d());
        g.m->SSCommandSaida->click();
        QCOMPARE(g.sound.played.back(), 31);
        QVERIFY(!g.m->isLoaded());
        ui::Form* adeus = g.ctx->forms().created(screens::Despedida);
        QVERIFY(adeus && adeus->Visible());
        QCOMPARE(rows(g.d()), before);
        QVERIFY(!g.ctx->ended());
    }

    // "INICIAR" before an enrolment only sets the status text; after one it starts the game.
    void newGame() {
        Menu g;
        const QStringList before = rows(g.d());
        g.m->SSCommandNovoJogo->click();
        QCOMPARE(g.sound.played.back(), 31);
        QVERIFY(g.messages.shown.empty());
        QVERIFY(g.m->isLoaded());
        QCOMPARE(rows(g.d()), before);
        // The click changes what the status line will say, and the hover brings it out; in opens()
        // the same hover gave an empty text.
        g.m->SSCommandNovoJogo->hover();
        QCOMPARE(g.m->LabelInfoMenu->Caption(),
                 QStringLiteral("Não efectuou a sua inscrição atravez do Botão: [Dados Cmd], ou seja não forneceu os "
                                "dados necessários á ORX."));

        // Values unlike those of a new game, so that the 1 and the 100 expected below prove a
        // reset and not an untouched default.
        g.vars.DiaJogo = 9;
        g.vars.NivelAgua = 3;
        g.enrol("Ana Sousa", "34", "Aurora", "Lumora");
        g.messages.clear();
        g.m->SSCommandNovoJogo->click();
        QVERIFY(g.messages.shown.empty());
        QCOMPARE(g.vars.DiaJogo, 1.0);
        QCOMPARE(g.vars.AnoJogo, int16_t(2005));
        QCOMPARE(g.vars.NivelAgua, 100.0);
        QCOMPARE(g.vars.EstadoVirus, QStringLiteral("N"));
        QCOMPARE(g.vars.NaEstacao, int16_t(1));
        data::View cmd(g.d(), "Comandante");
        QCOMPARE(cmd.getInt("Verba"), 200000);
        // The money is set for the new game, yet the enrolled name must survive: the commander's
        // row is updated and not started over.
        QCOMPARE(cmd.getText("Nome"), QStringLiteral("Ana Sousa"));
        data::View v(g.d(), "Variaveis");
        // The index has to be chosen before Seek, which looks up the key in it. Reading the day
        // here proves that the new game reached the database and not just the variables in memory.
        v.Index("IndVar");
        v.Seek("=", QStringLiteral("dia"));
        QCOMPARE(v.getNumber("ValorNum"), 1.0);
        // The bridge is checked only if its form was found; otherwise the test ends with the
        // values already verified.
        if (ui::Form* ponte = g.ctx->forms().find(screens::PonteComando)) {
            QVERIFY(!g.m->isLoaded());
            QVERIFY(ponte->Visible());
        }
    }

    // A new game that cannot be written says so as the enrolment's failure does, and the menu stays.
    void newGameFails() {
        Menu g;
        g.enrol("Ana Sousa", "34", "Aurora", "Lumora");
        // The new game fails without this row of the ship's table. The enrolment comes first,
        // since otherwise the click would stop at the missing enrolment and not reach the writing.
        QVERIFY(g.d().exec("DELETE FROM Nave WHERE Nome = 'IP'"));
        g.d().wrote();
        g.messages.clear();
        g.m->SSCommandNovoJogo->click();
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt,
                 QStringLiteral("Problemas no contacto com a ORX! Não foi possível preparar o novo jogo."));
        QCOMPARE(g.messages.last().title, kTituloCPU);
        QCOMPARE(g.messages.last().style, int(ui::vbInformation));
        QVERIFY(g.m->isLoaded());
    }

    // "CONTINUAR": refused with the commander alone; otherwise the saved game comes back.
    void continueGame() {
        Menu g;
        g.vars.DiaJogo = 17;
        g.vars.MesJogo = 4;
        g.vars.AnoJogo = 2006;
        g.vars.AlertaBV = 1;
        g.vars.PrazoBV = 47;
        g.vars.NivelAgua = 250;
        g.vars.PesquisaIA = "S";
        // The save must come before the variables are replaced, as it is the single copy from
        // which the values below can return.
        QVERIFY(data::saveGame(*g.ctx));
        g.vars = state::GameVariables();  // a later run
        // Set after the save, so it belongs to the later run. Expecting "N" below shows that
        // continuing overwrites what is in memory instead of adding to it.
        g.vars.BuracoNegro = "S";

        g.m->SSCommandAbreJogo->click();
        QCOMPARE(g.sound.played.back(), 31);
        QVERIFY(g.messages.shown.empty());
        QCOMPARE(g.vars.DiaJogo, 17.0);
        QCOMPARE(g.vars.MesJogo, 4.0);
        QCOMPARE(g.vars.AnoJogo, int16_t(2006));
        QCOMPARE(g.vars.AlertaBV, 1.0);
        QCOMPARE(g.vars.PrazoBV, 47.0);
        QCOMPARE(g.vars.NivelAgua, 250.0);
        QCOMPARE(g.vars.PesquisaIA, QStringLiteral("S"));
        QCOMPARE(g.vars.BuracoNegro, QStringLiteral("N"));
        // A continued game starts with 0 here, where a new one starts with 1.
        QCOMPARE(g.vars.NaEstacao, int16_t(0));
        if (ui::Form* ponte = g.ctx->forms().find(screens::PonteComando)) {
            QVERIFY(!g.m->isLoaded());
            QVERIFY(ponte->Visible());
        }
    }

    void continueRefused() {
        Menu g;
        // Takes the crew from three rows to the commander's alone, the state an enrolment also
        // leaves behind.
        QVERIFY(g.d().exec("DELETE FROM Contratados WHERE Nome <> 'Velho Comandante'"));
        g.d().wrote();
        g.m->SSCommandAbreJogo->click();
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt,
                 QStringLiteral("Efectue a sua inscrição atravez do Botão: [Dados Cmd] e inicie novo jogo."));
        QCOMPARE(g.messages.last().title, QStringLiteral("Só pode continuar um jogo anteriormente iniciado !"));
        QCOMPARE(g.messages.last().style, int(ui::vbInformation));
        QVERIFY(g.m->isLoaded());
    }

    // A saved value that cannot be read: the second refusal, and the menu stays.
    void continueFails() {
        Menu g;
        QVERIFY(data::saveGame(*g.ctx));
        // The save just made supplies a complete game, and one value of it is then emptied. The
        // crew still has three rows, so the first refusal does not apply and the reading itself
        // has to fail.
        QVERIFY(g.d().exec("UPDATE Variaveis SET ValorNum = NULL WHERE Nome = 'ano'"));
        g.d().wrote();
        g.m->SSCommandAbreJogo->click();
        QCOMPARE(g.messages.last().prompt, QStringLiteral("Não existe um jogo anterior para continuar."));
        QCOMPARE(g.messages.last().title, QStringLiteral("Inicie um novo jogo."));
        QCOMPARE(g.messages.last().style, int(ui::vbInformation));
        QVERIFY(g.m->isLoaded());
    }

    // "AJUDA" and "ARGUMENTO" open the manual of the game folder, with no sound.
    void manual() {
        Menu g;
        g.m->SSCommandAjuda->click();
        g.m->SSCommandArgumento->click();
        QCOMPARE(g.documents.opened.size(), 2);
        // The canonical path has links resolved, which matters where the temporary folder is
        // reached through one. It is compared with the path handed to the document opener.
        const QString manual = QFileInfo(QDir(g.folder.path()).filePath("manual.htm")).canonicalFilePath();
        QCOMPARE(g.documents.opened.at(0), manual);
        QCOMPARE(g.documents.opened.at(1), manual);
        QVERIFY(g.sound.played.empty());
    }

    // The photo chooser: the kinds it lists whatever their case, the pictures it takes scaled
    // to the portrait, the files it refuses with the preview kept.
    void photoChooser() {
        Menu g;
        QTemporaryDir fotos;
        const QDir d(fotos.path());
        QImage foto(300, 200, QImage::Format_RGB32);
        foto.fill(QColor(30, 120, 200));
        QVERIFY(writeImage(d.filePath("Retrato.BMP"), foto, "bmp"));
        QImage icone(32, 32, QImage::Format_ARGB32);
        icone.fill(QColor(200, 40, 40));
        QVERIFY(writeImage(d.filePath("icone.Ico"), icone, "ico"));
        QVERIFY(writeImage(d.filePath("disfarcado.bmp"), foto, "png"));  // another kind under the name
        // A complete, undamaged bitmap of 9000 x 4 pixels, so its refusal comes from its
        // dimensions and not from broken data.
        QImage estreita(9000, 4, QImage::Format_RGB32);
        estreita.fill(Qt::white);
        QVERIFY(writeImage(d.filePath("largo.bmp"), estreita, "bmp"));
        // A QVERIFY that fails inside this lambda leaves the lambda and not the test. The file is
        // flushed and closed when f goes out of scope, before the chooser lists the folder.
        auto put = [&](const char* name, const QByteArray& bytes) {
            QFile f(d.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        put("desenho.WMF", QByteArray("\xD7\xCD\xC6\x9A", 4) + QByteArray(200, '\1'));
        put("estragado.bmp", QByteArray("BM") + QByteArray(100, '\xff'));
        put("enorme.bmp", hugeBmpHeader());
        put("notas.txt", "texto");
        // Neither this folder nor the text file may show up in the file list; the exact comparison
        // below covers both.
        QVERIFY(d.mkdir("sub"));

        g.m->SSCommandVideo->click();
        QCOMPARE(g.m->Text1->Text(), QStringLiteral("*.Bmp; *.Wmf; *.Ico"));
        QVERIFY(g.m->Dir1->setPath(fotos.path()));
        QCOMPARE(g.m->Text1->Text(), QDir::cleanPath(fotos.path()));
        QStringList listed;
        for (int i = 0; i < g.m->File1->ListCount(); ++i) listed << g.m->File1->List(i);
        // Sorted without regard to case so that the check does not depend on the order in which
        // the list shows its files.
        listed.sort(Qt::CaseInsensitive);
        QCOMPARE(listed, (QStringList{"desenho.WMF", "disfarcado.bmp", "enorme.bmp", "estragado.bmp", "icone.Ico",
                                      "largo.bmp", "Retrato.BMP"}));

        // Clicks the entry by its name, as its row is not known beforehand. A name that is not
        // listed clicks nothing, which the checks after each call then notice.
        auto click = [&](const QString& name) {
            for (int i = 0; i < g.m->File1->ListCount(); ++i)
                if (g.m->File1->List(i) == name) g.m->File1->clickItem(i);
        };
        const QImage portrait = g.m->CmdFoto2->Picture().toImage();
        // The refused files come before the good ones, so the preview to be kept is still the
        // default portrait. The messages are cleared each time to tie one box to one file.
        for (const char* refused : {"desenho.WMF", "estragado.bmp", "enorme.bmp", "largo.bmp", "disfarcado.bmp"}) {
            g.messages.clear();
            click(refused);
            QCOMPARE(g.messages.shown.size(), size_t(1));
            QCOMPARE(g.messages.last().prompt, QStringLiteral("Não encontra o Ficheiro *.BMP"));
            QCOMPARE(g.messages.last().title, g.ctx->programTitle);
            QCOMPARE(g.messages.last().style, int(ui::vbOKOnly));
            QCOMPARE(g.m->CmdFoto2->Picture().toImage(), portrait);
        }
        g.messages.clear();
        click("icone.Ico");
        QVERIFY(g.messages.shown.empty());
        // The icon of 32 x 32 is enlarged to fill the box, so small pictures are scaled as well as
        // large ones.
        QCOMPARE(g.m->CmdFoto2->Picture().size(), QSize(96, 96));
        click("Retrato.BMP");
        QVERIFY(g.messages.shown.empty());
        // The proportions are kept: 300 x 200 fitted to a width of 96 is a factor of 0.32, and 200
        // x 0.32 gives 64.
        QCOMPARE(g.m->CmdFoto2->Picture().size(), QSize(96, 64));

        g.m->TextNomeComandante->setText("Ana Sousa");
        g.m->SSCommandSubmeter->click();
        QCOMPARE(g.messages.last().prompt, kInscricaoEfectuada);
        const QByteArray stored = data::View(g.d(), "Contratados").getPicture("Foto");
        QCOMPARE(pictureOf(stored).size(), QSize(96, 64));
        // The scaled portrait holds 96 x 64 x 4 = 24,576 bytes of raw pixels, well under the
        // limit, while the original at 24 bits would take 180,000.
        QVERIFY(stored.size() < 64 * 1024);
    }

    // A drive or a folder that cannot be read: " Drive não preparada ! ", the folder list kept.
    void unreadableFolder() {
        Menu g;
        g.m->SSCommandVideo->click();
        const QString before = g.m->Dir1->Path();
        g.m->Drive1->setDrive("/nao/existe/drive");
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QStringLiteral(" Drive não preparada ! "));
        QCOMPARE(g.messages.last().title, g.ctx->programTitle);
        QCOMPARE(g.m->Dir1->Path(), before);

        // a folder that went away after the list was filled
        QTemporaryDir base;
        QVERIFY(QDir(base.path()).mkdir("fotos"));
        QVERIFY(g.m->Dir1->setPath(base.path()));
        // The row in entries() is used as the row of the inner list, so the two must run in step.
        // It is looked up while the folder still exists; the removal afterwards leaves the list
        // showing an entry that is gone.
        const int row = int(g.m->Dir1->entries().indexOf("fotos"));
        QVERIFY(row >= 0);
        QVERIFY(QDir(base.path()).rmdir("fotos"));
        g.messages.clear();
        // The signal is emitted directly, which stands for the double click without needing a
        // mouse position on the headless screen.
        emit g.m->Dir1->inner()->itemDoubleClicked(g.m->Dir1->inner()->item(row));
        QCOMPARE(g.messages.shown.size(), size_t(1));
        QCOMPARE(g.messages.last().prompt, QStringLiteral(" Drive não preparada ! "));
        QCOMPARE(g.m->Dir1->Path(), QDir::cleanPath(base.path()));

        // and one that is there opens
        QVERIFY(QDir(base.path()).mkdir("outra"));
        // Setting the same path again reads the folder anew; the list filled earlier does not hold
        // the folder just made.
        QVERIFY(g.m->Dir1->setPath(base.path()));
        g.messages.clear();
        const int outra = int(g.m->Dir1->entries().indexOf("outra"));
        emit g.m->Dir1->inner()->itemDoubleClicked(g.m->Dir1->inner()->item(outra));
        QVERIFY(g.messages.shown.empty());
        QCOMPARE(g.m->Dir1->Path(), QDir(base.path()).filePath("outra"));
        // The file list must follow the folder list, or the photos offered would be those of the
        // previous folder.
        QCOMPARE(g.m->File1->Path(), QDir(base.path()).filePath("outra"));
    }

    // The credits panel's three views, its hot spots and its close.
    void credits() {
        Menu g;
        MenuInicial& m = *g.m;
        m.SSCommandEquipa->click();
        QVERIFY(!m.SSPanelEquipa->isHidden());
        QVERIFY(!m.ImagePainelEquipa->isHidden());
        QVERIFY(m.Image2PainelEquipa->isHidden());

        m.AcercaEquipa->click();
        QCOMPARE(g.sound.played.back(), 31);
        QVERIFY(m.ImagePainelEquipa->isHidden());
        QVERIFY(!m.Image2PainelEquipa->isHidden());
        QVERIFY(!m.LabelLirena->isHidden());
        QCOMPARE(m.LabelLirena->Caption(),
                 QStringLiteral("Lirena Kastell - [Produção]  Argumento, Apoio Técnico, Escritora do Livro ORX-Via Tarsa."));
        QVERIFY(m.LabelArea2->isEnabled());
        m.LabelArea2->hover();
        QVERIFY(!m.FotosEquipa->isHidden());
        // A picture that has passed through a pixmap may come back in another format, so the
        // expected one is converted to whatever format the shown one has before they are compared.
        QCOMPARE(m.FotosEquipa->Picture().toImage(), media::pictureImage(1427).convertToFormat(
                                                          m.FotosEquipa->Picture().toImage().format()));
        m.LabelArea4->hover();
        QCOMPARE(m.FotosEquipa->Picture().toImage(), media::pictureImage(84).convertToFormat(
                                                          m.FotosEquipa->Picture().toImage().format()));
        m.Image2PainelEquipa->hover();
        QVERIFY(m.FotosEquipa->isHidden());

        m.AcercaColaboradores->click();
        QVERIFY(!m.ImagePainelEquipa->isHidden());
        QVERIFY(m.Image2PainelEquipa->isHidden() && m.LabelTavin->isHidden());
        QVERIFY(!m.LabelColaborou->isHidden() && !m.Label2Colaborou->isHidden() && !m.DescreveColaborou->isHidden());
        // The hot spots belong to the team's view and must not answer while the collaborators are
        // shown.
        QVERIFY(!m.LabelArea1->isEnabled());
        m.Label2Colaborou->click();
        QVERIFY(!m.Image2->isHidden() && m.Image1->isHidden());
        m.AcercaColaboradores->click();
        QVERIFY(!m.Image2->isHidden());  // a page already shown stays
        m.LabelColaborou->click();
        QVERIFY(!m.Image1->isHidden() && m.Image2->isHidden());
        m.LabelColaborou->hover();
        // The two labels trade colours: the one under the pointer takes the first colour and the
        // other goes back to the second, with both checked after each move.
        QCOMPARE(m.LabelColaborou->ForeColor, QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(m.Label2Colaborou->ForeColor, QColor(0xC0, 0xFF, 0xFF));
        m.Label2Colaborou->hover();
        QCOMPARE(m.Label2Colaborou->ForeColor, QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(m.LabelColaborou->ForeColor, QColor(0xC0, 0xFF, 0xFF));

        m.Dedicatoria->click();
        QVERIFY(!m.ImageDedicadoaQRT->isHidden() && !m.ImagePainelEquipa->isHidden());
        QVERIFY(m.Image1->isHidden() && m.LabelColaborou->isHidden());

        m.SSCommandFechaEquipa->click();
        QCOMPARE(g.sound.played.back(), 2);
        QVERIFY(m.SSPanelEquipa->isHidden());
        m.SSCommandEquipa->click();
        // Closing with the button makes the next opening start from the first view, although the
        // dedication was showing.
        QVERIFY(!m.ImagePainelEquipa->isHidden());
        QVERIFY(m.ImageDedicadoaQRT->isHidden() && m.Image2PainelEquipa->isHidden());

        // the title card closes the panel at once, silently, leaving its view as it was
        m.AcercaEquipa->click();
        m.AcercaColaboradores->click();
        // The number of sounds is compared, because looking at the last one could not tell silence
        // from the same sound played again.
        const size_t sounds = g.sound.played.size();
        m.ImagePainelEquipa->click();
        QVERIFY(m.SSPanelEquipa->isHidden());
        QCOMPARE(g.sound.played.size(), sounds);
        m.SSCommandEquipa->click();
        // Unlike after the close button, the collaborators' view is still there when the panel
        // opens again.
        QVERIFY(!m.LabelColaborou->isHidden());
    }

    // The records window: the first place at first, the bar moving within the three places,
    // "Fecha" unloading it and leaving the menu as it was.
    void records() {
        Menu g;
        const char* places[] = {"1ª Posição", "2ª Posição", "3ª Posição"};
        const char* names[] = {"Ana", "Rui", "Eva"};
        data::View r(g.d(), "Recordes");
        r.Index("IndLugar");
        // The three places already exist as rows and are edited where they stand, found by their
        // place as key. The scores become 900, 800 and 700, and the chain of calls stops at the
        // first that fails.
        for (int i = 0; i < 3; ++i) {
            r.Seek("=", QString::fromUtf8(places[i]));
            QVERIFY(!r.NoMatch());
            QVERIFY(r.Edit() && r.set("Nome", names[i]) && r.set("TotPontos", 900 - 100 * i) && r.Update());
        }
        g.m->SSCommandRecord->click();
        QCOMPARE(g.sound.played.back(), 31);
        auto* t = g.ctx->forms().get<TabRecordes>(screens::TabRecordes);
        QVERIFY(t && t->Visible());
        QCOMPARE(t->LabelLugar->Caption(), QStringLiteral("1ª Posição"));
        QCOMPARE(t->LabelNome->Caption(), QStringLiteral("Ana"));
        QCOMPARE(t->LabelTPontos->Caption(), QStringLiteral("900"));
        // The window opens on the first place, so going back has nowhere to go and must keep it;
        // the step forward from the third place is tested likewise below.
        t->DataRecordeAnterior->click();
        QCOMPARE(t->LabelNome->Caption(), QStringLiteral("Ana"));
        t->DataRecordeSeguinte->click();
        QCOMPARE(t->LabelNome->Caption(), QStringLiteral("Rui"));
        t->DataRecordeUltimo->click();
        QCOMPARE(t->LabelNome->Caption(), QStringLiteral("Eva"));
        t->DataRecordeSeguinte->click();
        QCOMPARE(t->LabelLugar->Caption(), QStringLiteral("3ª Posição"));
        t->DataRecordePrimeiro->click();
        QCOMPARE(t->LabelNome->Caption(), QStringLiteral("Ana"));
        const size_t sounds = g.sound.played.size();
        t->FechaRecordes->click();
        QVERIFY(!t->isLoaded());
        QCOMPARE(g.sound.played.size(), sounds);
        QVERIFY(g.m->isLoaded() && g.m->Visible());
    }

    // The farewell: silence, then its music from the game folder; a click stops it and ends
    // the program with nothing saved.
    void farewell() {
        Menu g;
        const QStringList before = rows(g.d());
        g.m->SSCommandSaida->click();
        auto* adeus = g.ctx->forms().get<Despedida>(screens::Despedida);
        QVERIFY(adeus && adeus->Visible());
        QVERIFY(g.sound.stops >= 1);
        // Comparing the whole list also proves that no other music was started before this one.
        QCOMPARE(g.music.files, QStringList{QDir(g.folder.path()).filePath("despedida.ogg")});
        QVERIFY(g.music.playing());
        // Leaving the menu does not end the program by itself; the click on the farewell does,
        // which is why this is checked on both sides of it.
        QVERIFY(!g.ctx->ended());
        adeus->LabelObrigado->click();
        QVERIFY(!g.music.playing());
        QVERIFY(g.ctx->ended());
        QCOMPARE(rows(g.d()), before);
    }
};

// Supplies main() with the Qt application the widgets need. The moc file has to be included after
// it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestMenu)
#include "test_menu.moc"
