// The diary file of a game day, byte for byte: the viewer shows it as it is.
#include "FlightTestKit.h"
#include "flight/DiarioBordo.h"
#include <QDir>
#include <QFile>
#include <QtTest>

using flight_test::Voo;

namespace {

// A file that can't be opened yields the marker text and not an empty array, so a missing file is
// never mistaken for an empty one, and a failed comparison prints the marker.
QByteArray le(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem ficheiro)");
}

// 12 characters plus 8 times 37 make 308, well past the 255 of a console field, so this caption
// also exercises the cut.
const QString kLonga = QStringLiteral("Tripulante: ") + QStringLiteral("Nunca mais chega a hora do almoço... ").repeated(8);

// The console of day 7-3-2005 as the golden file holds it.
void poeConsola(RotasNavegacao& f) {
    f.MsgMensais->setCaption(QStringLiteral("Pagamento de Salários da tripulação no valor de: 20000 € - Verba actual: -8000 €"));
    f.LabelConselhoRuptura->setCaption(QStringLiteral("Controle os Recursos para um Consumo diário nivel 2"));
    f.MsgTripulantes->setCaption(kLonga);
    f.MsgStatus->setCaption(QStringLiteral("ORX: \"Reforço na Defesa\" - Ordem de Serviço"));
    f.InfoBordo->setCaption(QStringLiteral("ORX: Comandante Terbo adquira mais conhecimentos "));
    f.InfoBordo2->setCaption(QStringLiteral("Vessa: Estação Espacial Boreal (ORX) não detectada."));
}

}  // namespace

class TestDiary : public QObject {
    Q_OBJECT
private slots:
    void oneDaysLogMatchesTheGoldenFile();
    void fields_data();
    void fields();
    void linesAreQuotedAndEndInCrLf();
    void rewritingADayReplacesTheWholeFile();
    void aFileThatCannotBeWrittenIsReportedAndTheGameGoesOn();
};

// GeraDiario is called directly, without the day step, so the captions set by poeConsola are still
// the ones it writes. The file name carries the day alone: the same day of another month goes to
// the same file.
void TestDiary::oneDaysLogMatchesTheGoldenFile() {
    Voo<> g;
    auto& f = g.f();
    poeConsola(f);  // MsgRelatorio keeps its design caption; Msg2Mensais was never written
    g.vars.DiaJogo = 7;
    g.vars.MesJogo = 3;
    g.vars.AnoJogo = 2005;
    f.GeraDiario();
    QCOMPARE(f.NomeFicheiroDiario, QStringLiteral("7.dia"));
    QCOMPARE(f.CommonDialog1.FileName, QStringLiteral("7.dia"));
    const QByteArray ouro = le(QStringLiteral(ORX_SOURCE_DIR "/tests/flight/golden/dia7.dia"));
    QCOMPARE(le(g.c().pathInGameFolder("7.dia")), ouro);
    // The record keeps the padded form: "Dia: 7-3-2005" has 13 characters and the date field 15,
    // hence the two spaces. The crew line keeps its first 255 characters and drops the other 53.
    QCOMPARE(g.vars.RegDiarioData.text(), QStringLiteral("Dia: 7-3-2005  "));
    QCOMPARE(g.vars.RegDiarioTripulantes.text(), kLonga.left(255));
}

// One field: what the file holds between the quotes.
void TestDiary::fields_data() {
    QTest::addColumn<QString>("texto");
    QTest::addColumn<int>("comprimento");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("short date padded") << QStringLiteral("Dia: 7-3-2005") << 15 << QByteArray("Dia: 7-3-2005  ");
    QTest::newRow("long date fills exactly") << QStringLiteral("Dia: 30-11-2005") << 15 << QByteArray("Dia: 30-11-2005");
    QTest::newRow("empty caption") << QString() << 255 << QByteArray(255, ' ');
    QTest::newRow("cut at 255") << QString(300, QLatin1Char('x')) << 255 << QByteArray(255, 'x');
    // Seven characters and one space of padding. The euro is byte 0x80, as in Windows-1252;
    // Latin-1 has no euro, so a plain toLatin1 would not pass this row.
    QTest::newRow("euro and accents in the 8-bit set")
        << QStringLiteral("€ ção º") << 8 << QByteArray("\x80 \xE7\xE3o \xBA ");
    QTest::newRow("a character the set lacks") << QStringLiteral("a→b") << 3 << QByteArray("a?b");
    QTest::newRow("outside the plane counts once") << QStringLiteral("a\U0001F680b") << 4 << QByteArray("a?b ");
}

void TestDiary::fields() {
    QFETCH(QString, texto);
    QFETCH(int, comprimento);
    QFETCH(QByteArray, bytes);
    QCOMPARE(diary::fixedField(texto, comprimento), bytes);
}

void TestDiary::linesAreQuotedAndEndInCrLf() {
    Voo<> g;
    g.vars.DiaJogo = 29;
    g.vars.MesJogo = 11;
    g.dia();  // the day step from 29 writes the log of day 30
    const QByteArray b = le(g.c().pathInGameFolder("30.dia"));
    QVERIFY(b.endsWith("\r\n"));
    // The last CR LF is taken off first, otherwise the split would give an empty twelfth element.
    // The other lines keep their CR, which the loop checks and removes.
    const QList<QByteArray> linhas = b.left(b.size() - 2).split('\n');
    QCOMPARE(linhas.size(), 11);
    for (int i = 0; i < linhas.size(); ++i) {
        QVERIFY2(linhas[i].endsWith('\r') || i == linhas.size() - 1, qPrintable(QString::number(i)));
        const QByteArray l = linhas[i].endsWith('\r') ? linhas[i].chopped(1) : linhas[i];
        if (i == 1) {
            QCOMPARE(l, QByteArray());
            continue;
        }
        QVERIFY(l.startsWith('"') && l.endsWith('"'));
        if (i >= 2) QCOMPARE(l.size(), i == 2 ? 17 : 257);
    }
    QCOMPARE(linhas[2], QByteArray("\"Dia: 30-11-2005\"\r"));
    // The step from day 29 also closes the month and leaves the calendar at day 1. A log written
    // after that change would be 1.dia, so this pins the order: first the log, then the new month.
    QVERIFY(!QFile::exists(g.c().pathInGameFolder("1.dia")));
}

void TestDiary::rewritingADayReplacesTheWholeFile() {
    Voo<> g;
    const QString path = g.c().pathInGameFolder("5.dia");
    {
        // The inner block closes the file before GeraDiario opens it. 5000 bytes are more than a
        // log holds, so a write that did not truncate would leave a tail of "z".
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(5000, 'z'));
    }
    g.vars.DiaJogo = 5;
    g.f().GeraDiario();
    const QByteArray b = le(path);
    QVERIFY(!b.contains('z'));
    QCOMPARE(b.size(), 40 + 2 + 19 + 8 * 259);
}

void TestDiary::aFileThatCannotBeWrittenIsReportedAndTheGameGoesOn() {
    Voo<> g;
    QVERIFY(QDir(g.folder.path()).mkdir("3.dia"));  // a folder where the day's file would go
    g.vars.DiaJogo = 2;
    g.dia();
    // The calendar has moved on to day 3 although its log failed: the write does not hold back the
    // day.
    QCOMPARE(g.vars.DiaJogo, 3.0);
    QCOMPARE(g.f().MsgRelatorio->Caption(), QStringLiteral("Vessa: Diário de Bordo não gravado (3.dia)."));
    QVERIFY(QFileInfo(g.c().pathInGameFolder("3.dia")).isDir());
    g.dia();
    QVERIFY(QFile::exists(g.c().pathInGameFolder("4.dia")));
    // the report is itself in the next day's log
    QVERIFY(le(g.c().pathInGameFolder("4.dia")).contains("Vessa: Di\xE1rio de Bordo n\xE3o gravado (3.dia)."));
}

QTEST_MAIN(TestDiary)
#include "test_diary.moc"
