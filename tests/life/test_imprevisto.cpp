// The day's random event: each of the 48 draws and what it does, the month gates of the virus
// and hacker events, the supervised areas that escape their damage once, the damage routines,
// the hacker's cases, and the AI failure that silences Vessa.
#include "CrewLifeKit.h"
#include <QtTest>

using modulos_test::Nave;
using modulos_test::sorte;

namespace {

// A marker written to the help line before the event. A row that expects it back states that the
// event gives no advice.
const QString kSemConselho = QStringLiteral("-");

// What an event may do besides its message, its advice, its picture and its sounds.
enum Efeito {
    // Each effect is one bit, joined in Caso::efeitos. The test checks every bit both ways: set,
    // the effect must be there; clear, it must be absent. A new event that touches one of these
    // things therefore needs its bit in the row, or the row fails.
    INF = 1 << 0,          // LabelSabota enabled
    Sabotador = 1 << 1,    // AlertaSabotagem := 1
    Virus = 1 << 2,        // an infection begins
    Contaminada = 1 << 3,  // TripulacaoContaminada := 1
    MedKit = 1 << 4,       // the medical kit on the map
    Kit = 1 << 5,          // the survival kit on the map
    OutraNave = 1 << 6,    // the other commander's ship detected and on the map
    Campo = 1 << 7,        // the force field
    Hacker = 1 << 8,       // money gone, MsgStatus written
};

// What one draw in one month must leave behind. The defaults describe an event that does nothing
// but speak, so a row states only what is special about it; reserves and effects are not in the
// constructor and are assigned afterwards.
struct Caso {
    int n = 0;
    int mes = 6;
    QString mensagem;
    QString conselho = kSemConselho;  // "-": the help line keeps what it had
    // 0 means that the effects picture must stay hidden, not that it goes unchecked.
    int imagem = 0;
    // The complete list in playing order; empty means silence.
    QList<int> sons;
    int tira = 0, intervalo = 0;  // the footer strip and its pace
    // The order is minerals, food, energy, water, oxygen. It is also the order of the arguments of
    // Nave::reservas, so {75, 100, 100, 100, 100} means that only minerals were lost.
    QList<double> reservas{100, 100, 100, 100, 100};
    int efeitos = 0;

    // Declaring the other constructor removes the implicit default one, which Qt's metatype system
    // needs to hold the type in a test column.
    Caso() = default;
    Caso(int n_, int mes_, const QString& m, const QString& c = kSemConselho, int img = 0, QList<int> s = {},
         int tira_ = 0, int intervalo_ = 0)
        : n(n_),
          mes(mes_),
          mensagem(m),
          conselho(c),
          imagem(img),
          sons(std::move(s)),
          tira(tira_),
          intervalo(intervalo_) {}
};

// A supervision flag by its name.
int16_t& flagDe(state::GameVariables& v, const QString& nome) {
    // The result is a reference, so the caller can set the flag before the event and read it
    // afterwards through the same name. Names are compared exactly, and one that matches none of
    // these tests yields SupervisaoCPU3.
    if (nome == "SupervisaoSistemas") return v.SupervisaoSistemas;
    if (nome == "SupervisaoMinerios") return v.SupervisaoMinerios;
    if (nome == "SupervisaoEnergia") return v.SupervisaoEnergia;
    if (nome == "SupervisaoLaboratorio") return v.SupervisaoLaboratorio;
    if (nome == "SupervisaoMedicina") return v.SupervisaoMedicina;
    if (nome == "SupervisaoNavegacao") return v.SupervisaoNavegacao;
    if (nome == "SupervisaoSuportesVida") return v.SupervisaoSuportesVida;
    return v.SupervisaoCPU3;
}

}  // namespace

// Needed for the Caso column. It has to stand at global scope, after the complete struct.
Q_DECLARE_METATYPE(Caso)

class TestImprevisto : public QObject {
    Q_OBJECT
private slots:
    void everyEventOfTheDay_data();
    void everyEventOfTheDay();
    void theLifeSupportRemarkSoundsByTheReserves_data();
    void theLifeSupportRemarkSoundsByTheReserves();
    void aSupervisedAreaEscapesItsDamageOnce_data();
    void aSupervisedAreaEscapesItsDamageOnce();
    void anUnsupervisedAreaTakesTheDamage_data();
    void anUnsupervisedAreaTakesTheDamage();
    void damageWithNothingToDamageOrNobodyToSend();
    void theDayRestoresAFlagWhosePostIsHeld();
    void theHackersCases_data();
    void theHackersCases();
    void theCommunicationsEngineerBlocksOneAttack();
    void anAIFailureSilencesVessa();
    void theEventRunsOnItsDayAfterTheAIsVerdict();
};

// Covers draws 1 to 40 and 48. Draws 41 to 47 depend on the supervision flags and have tests of
// their own. Draws 5, 9, 16 and 21 depend on the month and get two rows each: the first month in
// which they strike and the month before, when they only give a warning.
void TestImprevisto::everyEventOfTheDay_data() {
    QTest::addColumn<Caso>("caso");
    // The tag begins with the number of the draw; the optional name keeps two rows of the same
    // draw apart.
    auto row = [](const Caso& c, const char* nome = nullptr) {
        if (nome)
            QTest::addRow("%d %s", c.n, nome) << c;
        else
            QTest::addRow("%d", c.n) << c;
    };
    auto s = [](const char* t) { return QString::fromUtf8(t); };
    // For events with a message and perhaps advice, and nothing else. A null advice becomes the
    // marker, so the help line must keep what it had. Month 6 lies past every month gate in this
    // table.
    auto simples = [&](int n, const char* m, const char* c) { row(Caso(n, 6, s(m), c ? s(c) : kSemConselho)); };
    simples(1, "Vessa: Gosto do seu comando!  ", "Coloque o Eng.Nav. na Supervisão do SV");
    {
        Caso k{2, 6, s("Vessa: Esteja atento à tripulação!  "), s("Coloque o Eng.Sist. na Supervisão dos CPUs")};
        // Which sound is played depends on the reserves; the bands are tested in
        // theLifeSupportRemarkSoundsByTheReserves.
        k.sons = {123};  // the reserves at 100 sum to 300
        row(k);
    }
    simples(3, "Vessa: Verifique a integridade da sua Nave!  ", "Coloque o Eng.Nav. na Supervisão dos PS");
    {
        Caso k{4, 6, s("Vessa: Controle atentamente os Stocks da Nave!  "),
               s("Coloque o Eng.Nav. na Supervisão do SRM")};
        // The footer strip changes to picture 1448 and its timer to 800. Both are set together in
        // a row, because a tira of 0 makes the test ignore intervalo and demand that strip and
        // pace are unchanged.
        k.tira = 1448;
        k.intervalo = 800;
        row(k);
    }
    {
        // From month 2 the virus comes with picture, sound and infection. The month 1 row has a
        // different message and none of those, but the same advice: the gate does not reach the
        // help line.
        Caso k{5, 2, s("Vessa: Virus detectado..."), s("Coloque o Co-Piloto na Supervisão do CPU2"), 1235, {131}};
        k.efeitos = Virus;
        row(k, "month 2");
        row(Caso{5, 1, s("Vessa: A ORX detectou Virus desconhecidos..."),
                 s("Coloque o Co-Piloto na Supervisão do CPU2")},
            "month 1");
    }
    // These three share picture 1266 and the INF label and differ only in their texts, so i turns
    // 6, 12 and 13 into the indexes 0, 1 and 2.
    for (int n : {6, 12, 13}) {
        const char* m[] = {"Vessa: Dados recebidos!  ", "Tripulante: Pressinto uma grande descoberta.",
                           "Vessa: Encontramos novos dados no Cosmos!  "};
        const char* c[] = {"Contrate o Eng.Agronomo para incrementar os alimentos",
                           "Contrate a Fisiopsicologista para apoiar a tripulação", "Faça negocios com outras naves"};
        const int i = n == 6 ? 0 : n == 12 ? 1 : 2;
        Caso k{n, 6, s(m[i]), s(c[i]), 1266};
        k.efeitos = INF;
        row(k);
    }
    simples(7, "Vessa: Tome atenção aos buracos Negros!  ", "Contrate o Eng.Quimico para anular a radioactividade");
    simples(8, "Vessa: Muito bom dia de trabalho, meu Cmd.!  ", "Contrate o Arqueologo para descobrire artefactos");
    {
        // The attack begins in month 4. The money it must cost, 368000, belongs to hacker case 4,
        // which the test queues right behind the event's own draw.
        Caso k{9, 4, s("Vessa: Meu Cmd., andam Hackers no sistema...  "),
               s("Contrate o Geologo para descobrire minerios"), 1265};
        k.efeitos = Hacker;
        row(k, "month 4");
        row(Caso{9, 3, s("Vessa: A ORX sofreu ataques Hackers..."), s("Contrate o Geologo para descobrire minerios")},
            "month 3");
    }
    simples(10, "Vessa: O Cosmos é LINDO... estou fascinada!  ", "Contrate o Cientista para descobrire novas vacinas");
    {
        Caso k{11, 6, s("Vessa: Grande Artista, o DEUS Criador deste Magnífico Universo!  "),
               s("Contrate a Fisioterapeuta para apoiar a tripulação")};
        k.tira = 1446;
        k.intervalo = 450;
        row(k);
    }
    simples(14, "Vessa: Muito bom dia tripulação e bom trabalho !  ", "Verifique regularmente o estado da nave");
    simples(15, "Vessa: O meu Cosmos Lar doce lar !  ", "Verifique regularmente o estado da tripulação");
    {
        // The second hacker event opens one month later than draw 9: month 4 still brings only a
        // warning, month 5 the theft. Its picture is the same, 1265.
        Caso k{16, 5, s("Tripulante: Intromissão no sistema...!  "), s("Verifique a existencia de anomalias a bordo"),
               1265};
        k.efeitos = Hacker;
        row(k, "month 5");
        row(Caso{16, 4, s("Vessa: A ORX está alarmada com novos ataques Hackers..."),
                 s("Verifique a existencia de anomalias a bordo")},
            "month 4");
    }
    simples(17, "Tripulante: Hoje sinto-me bem positivo meu Cmd.!  ", "Verifique os niveis de recursos");
    {
        // Run in month 1 to show that the sabotage alert has no month gate, unlike the virus and
        // hacker events.
        Caso k{18, 1, s("Vessa: Analise a sua tripulação para evitar sabotagens .  "),
               s("Verifique os niveis de fadiga dos tripulantes")};
        k.efeitos = Sabotador;
        row(k, "in any month");
    }
    simples(19, "Tripulante: Os ventos cósmicos estão favoráveis.", "Verifique os niveis de saúde dos tripulantes");
    simples(20, "Tripulante: O que eu não dava por um belo dia de praia!  ",
            "Verifique os niveis de stress dos tripulantes");
    {
        // The same gate as draw 5, month 2, but with sound 126 and no picture; the infection is
        // common to both.
        Caso k{21,
               2,
               s("Vessa: perigo, possivel contaminação de Virus biológico"),
               s("Verifique o Q.I. dos tripulantes"),
               0,
               {126}};
        k.efeitos = Virus;
        row(k, "month 2");
        row(Caso{21, 1, s("Vessa: A ORX alerta para a existência de Virus letais..."),
                 s("Verifique o Q.I. dos tripulantes")},
            "month 1");
    }
    {
        Caso k{22, 6, s("Tripulante: Nunca mais chega a hora do almoço...  "), s("Verifique os status da tripulação")};
        k.tira = 1451;
        k.intervalo = 600;
        row(k);
    }
    simples(23, "Vessa: Seja poupado, meu Cmd.!  ", "Adquira alguns recursos na ORX");
    simples(24, "Tripulante: Só vejo tubos de ensaio á frente...  ", "Efectue salvamentos de naves em S.O.S");
    {
        // One of the fullest rows: picture, sound, strip and pace change together, and the kit
        // appears on the map.
        Caso k{25,
               6,
               s("Vessa: detectado um Kit Médico"),
               s("Encontre asteroides de cor verde para minerar"),
               1244,
               {1084},
               1439,
               350};
        k.efeitos = MedKit;
        row(k);
    }
    simples(26, "Tripulante: Qualquer dia entro em greve...", "Apanhe Kits perdidos no espaço");
    simples(27, "Tripulante: Nunca mais chegamos a casa!  ", "Após resgatar tripulantes entregue-os na zona X");
    simples(28, "Tripulante: Tenho saudades... (da Familia)...  !  ", "Construa Modulos na ORX.");
    {
        // Minerals fall from 100 to 75; the other four must stay at 100.
        Caso k{29,
               6,
               s("Tripulante: Radiactividade detectada no [SRM] ! Minerais libertados por precaução ...  "),
               s("Aumente o desempenho da nave comprando novos modulos"),
               1242,
               {130}};
        k.reservas = {75, 100, 100, 100, 100};
        row(k);
    }
    {
        // The same picture and sound as draw 29, but food is hit instead, from 100 to 85.
        Caso k{30,
               6,
               s("Vessa: Radiactividade detectada no [SV3] Alimentos Contaminados !  "),
               s("Verifique se a tripulação se encontra nas areas devidas"),
               1242,
               {130}};
        k.reservas = {100, 85, 100, 100, 100};
        row(k);
    }
    simples(31, "Tripulante: Quanto tempo falta para chegarmos?  ", "Aumente o Q.I. da Tripulação");
    simples(32, "Tripulante: Estou com apetite...  ", "Esteja atento aos profissionais especializados da ORX");
    {
        // Draw 38 repeats this event with the same message, picture, strip and kit, but without
        // the sound and the advice.
        Caso k{33,
               6,
               s("Vessa: detectado um Kit de sobrevivência..."),
               s("Encontre Artefactos viajando no HiperEspaço-HP"),
               1250,
               {1085},
               1434,
               600};
        k.efeitos = Kit;
        row(k);
    }
    simples(34, "Tripulante: Nunca mais chegamos à ORX!  ", "Encontre Medikits para a tripulação");
    // From this draw on, no row carries advice, so the help line must keep the marker.
    simples(35, "Tripulante: Tenho saudades... (do meu cão)...  !  ", nullptr);
    {
        Caso k{36, 6, s("Vessa: Tripulação contaminada [Radiactividade]!  "), kSemConselho, 1242, {130}};
        k.efeitos = Contaminada;
        row(k);
    }
    {
        // The one event that brings the other ship. Its single bit stands for four checks: the
        // image on the map, NavCmd2Presente, NaveCmd2Detectada and the call to MudaNaveCmd2.
        Caso k{37, 6, s("Vessa: Nave Detectada."), kSemConselho, 0, {1086}, 1438, 450};
        k.efeitos = OutraNave;
        row(k);
    }
    {
        Caso k{38, 6, s("Vessa: detectado um Kit de sobrevivência..."), kSemConselho, 1250, {}, 1434, 600};
        k.efeitos = Kit;
        row(k, "without a sound");
    }
    {
        // Energy falls from 100 to 85 with a sound but no picture.
        Caso k{39,           6, s("Tripulante: Curto Circuito Geral [Depositos de energia danificados]..."),
               kSemConselho, 0, {122}};
        k.reservas = {100, 100, 85, 100, 100};
        row(k);
    }
    simples(40, "Tripulante: O Cmd. o pessoal tem um ratinho no estomago...  ", nullptr);
    {
        Caso k{48, 6, s("Vessa: Campo de Forças detectado !"), kSemConselho, 1428};
        k.efeitos = Campo;
        row(k);
    }
}

// Each event does what its row says and nothing of the others' effects.
void TestImprevisto::everyEventOfTheDay() {
    QFETCH(Caso, caso);
    Nave g;
    auto& v = g.vars;
    auto& f = g.f();
    NavigationOwner& nav = g.nav();
    // The month has to be set before the event runs, because the virus and hacker events choose
    // their branch by it.
    v.MesJogo = caso.mes;
    g.reservas(100, 100, 100, 100, 100);
    // Both captions get a known text first, so that an event which should not write to them can be
    // told from one that does.
    f.InfoAjuda->setCaption(kSemConselho);
    f.MsgStatus->setCaption(QStringLiteral("-"));
    // Equal cache keys mean the same image data, so the strip can be checked without comparing
    // pixels. Strip and interval are read before the event because a row with tira 0 expects
    // exactly these values back.
    const qint64 tiraAntes = f.PictureClip1.Picture().cacheKey();
    const int intervaloAntes = f.TimerMovTabGraf->Interval();
    // The event's own draw must come first. The others stand by for events that draw again; the
    // hacker events, for one, take the 4 of 10. An event that draws once leaves them over, so this
    // test does not ask for an empty queue.
    g.random.push({sorte(caso.n, 48), sorte(4, 10), sorte(1, 5), sorte(1, 6)});
    g.vida().Imprevisto();

    QCOMPARE(f.MsgTripulantes->Caption(), caso.mensagem);
    QCOMPARE(f.InfoAjuda->Caption(), caso.conselho);
    if (caso.imagem)
        QVERIFY(g.mostra(caso.imagem));
    else
        QVERIFY(!f.ImgEfeitos->Visible());
    // The whole list is compared, so an extra sound or a changed order fails as much as a missing
    // one.
    QCOMPARE(QList<int>(g.sound.played.begin(), g.sound.played.end()), caso.sons);
    QCOMPARE(f.TimerMovTabGraf->Interval(), caso.tira ? caso.intervalo : intervaloAntes);
    QCOMPARE(f.PictureClip1.Picture().cacheKey(), caso.tira ? media::picture(caso.tira).cacheKey() : tiraAntes);
    QCOMPARE(g.reservas(), caso.reservas);

    const int e = caso.efeitos;
    // The absence of each effect is checked on every row, which catches an event that runs on into
    // its neighbour's effects.
    QCOMPARE(f.LabelSabota->Enabled(), bool(e & INF));
    QCOMPARE(int(v.AlertaSabotagem), e & Sabotador ? 1 : 0);
    QCOMPARE(int(v.VirusABordo), e & Virus ? 1 : 0);
    QCOMPARE(int(f.TripulacaoContaminada), e & Contaminada ? 1 : 0);
    QCOMPARE(nav.ImgMedKit->Visible(), bool(e & MedKit));
    QCOMPARE(nav.ImgEqSobrevive->Visible(), bool(e & Kit));
    QCOMPARE(nav.ImgNavCmd2->Visible(), bool(e & OutraNave));
    QCOMPARE(int(f.NavCmd2Presente), e & OutraNave ? 1 : 0);
    QCOMPARE(int(v.NaveCmd2Detectada), e & OutraNave ? 1 : 0);
    QCOMPARE(f.navegacao.contains("MudaNaveCmd2"), bool(e & OutraNave));
    QCOMPARE(f.navegacao.contains("CampoBloqueio"), bool(e & Campo));
    // The purse starts at 50000, so hacker case 4 leaves 50000 - 368000 = -318000.
    QCOMPARE(g.verba(), e & Hacker ? 50000 - 368000 : 50000);
    QCOMPARE(f.MsgStatus->Caption(),
             e & Hacker ? QStringLiteral("Hackers desviaram fundos significativos ") : QStringLiteral("-"));
}

void TestImprevisto::theLifeSupportRemarkSoundsByTheReserves_data() {
    QTest::addColumn<double>("agua");  // food 100 and oxygen 0 around it
    QTest::addColumn<int>("som");
    // The sum is food plus water plus oxygen. 100 + 126 + 0 = 226 gives sound 123, while 225 gives
    // 124: the upper band starts at 226. The middle band reaches down to 150, and 149 gives 125.
    // In the last row 149.5 is rounded before it is compared, so it counts as 150 and gives 124,
    // not 125.
    QTest::newRow("226") << 126.0 << 123;
    QTest::newRow("225") << 125.0 << 124;
    QTest::newRow("150") << 50.0 << 124;
    QTest::newRow("149") << 49.0 << 125;
    QTest::newRow("149.5 rounds to 150") << 49.5 << 124;
}

// The sum is taken as a 16-bit integer, rounded.
void TestImprevisto::theLifeSupportRemarkSoundsByTheReserves() {
    QFETCH(double, agua);
    QFETCH(int, som);
    Nave g;
    // Minerals and energy are 100 as well but do not enter the sum; if they did, every row would
    // land in the top band.
    g.reservas(100, 100, 100, agua, 0);
    g.random.push({sorte(2, 48)});
    g.vida().Imprevisto();
    QCOMPARE(QList<int>(g.sound.played.begin(), g.sound.played.end()), QList<int>{som});
}

void TestImprevisto::aSupervisedAreaEscapesItsDamageOnce_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("flag");
    QTest::addColumn<QString>("mensagem");
    // The draw's number is stored as text so that one array can hold all three columns; it serves
    // as the row's tag and atoi turns it into the int column.
    const char* const linhas[][3] = {
        {"41", "SupervisaoSistemas", "Vessa: O Eng.Sistemas activou o AntiVirus protegendo o Sistema."},
        {"42", "SupervisaoMinerios", "Vessa: O Eng.Naval evitou a ruptura do Sist.Recolha/Gestão de Minérios"},
        {"43", "SupervisaoEnergia", "Vessa: O Eng.Naval evitou a ruptura do Sist.Gestão de Energia"},
        {"44", "SupervisaoLaboratorio", "Vessa: O Cientista evitou danos no Laboratorio"},
        {"45", "SupervisaoMedicina", "Vessa: O Médico evitou danos no Mod. Medicina"},
        {"46", "SupervisaoNavegacao", "Vessa: O Co-Piloto evitou danos no Sist. Navegação"},
        {"47", "SupervisaoSuportesVida", "Vessa: O Eng. Naval evitou danos nos Suportes de Vida"},
    };
    for (const auto& l : linhas) QTest::addRow("%s", l[0]) << atoi(l[0]) << l[1] << QString::fromUtf8(l[2]);
}

// Sound 22, the supervisor's message and the flag spent; no picture, no loss, no damage.
void TestImprevisto::aSupervisedAreaEscapesItsDamageOnce() {
    QFETCH(int, n);
    QFETCH(QString, flag);
    QFETCH(QString, mensagem);
    Nave g;
    g.reservas(100, 100, 100, 100, 100);
    // Every module starts at 90, so damage to the wrong one would show as clearly as damage to the
    // right one.
    for (const char* m : {"PS", "SRM", "CPU1", "CPU2", "CPU3", "IA", "SV1", "SV2", "SV3", "ModMedicina", "Laboratorio"})
        g.modulo(m, 90);
    // He is the one whom draws 42, 43 and 47 call when damage is done. Here he must stay where he
    // is, because an escaped damage calls nobody.
    g.tripulante("Naval", "Eng. Naval");
    flagDe(g.vars, flag) = 1;
    // Only the event's own draw is queued: with the flag set, no module and no damage may be
    // drawn.
    g.random.push({sorte(n, 48)});
    g.vida().Imprevisto();
    QVERIFY(g.sorteiosGastos());  // no damage drawn
    QCOMPARE(g.f().MsgTripulantes->Caption(), mensagem);
    QCOMPARE(QList<int>(g.sound.played.begin(), g.sound.played.end()), QList<int>{22});
    QCOMPARE(int(flagDe(g.vars, flag)), 0);
    QVERIFY(!g.f().ImgEfeitos->Visible());
    QCOMPARE(g.reservas(), (QList<double>{100, 100, 100, 100, 100}));
    for (const char* m : {"PS", "SRM", "CPU1", "CPU2", "CPU3", "IA", "SV1", "SV2", "SV3", "ModMedicina", "Laboratorio"})
        QCOMPARE(g.estado(m), 90);
    QCOMPARE(g.membro("Naval", "Area"), QStringLiteral("A Bordo"));

    // the same event again on a day nobody watches: the damage comes
    g.sound.played.clear();
    // The flag was spent above, so the same event now does its damage. The draws after the first
    // serve for the module and the loss; only sound 11 in place of 22 is checked, because
    // anUnsupervisedAreaTakesTheDamage covers the rest.
    g.random.push({sorte(n, 48), sorte(1, 4), sorte(1, 6)});
    g.vida().Imprevisto();
    QCOMPARE(QList<int>(g.sound.played.begin(), g.sound.played.end()), QList<int>{11});
}

// Draws 41 to 47 with no flag set. Each event has its own list of six losses, and a damage draw of
// d takes entry d - 1. Draws 41 and 47 also draw which module is hit; the others always hit the
// same one.
void TestImprevisto::anUnsupervisedAreaTakesTheDamage_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("modulo");  // the module draw of the two that draw one (0: none)
    QTest::addColumn<int>("dano");    // the damage draw
    QTest::addColumn<QString>("danificado");
    QTest::addColumn<int>("perda");
    QTest::addColumn<QString>("profissao");
    QTest::addColumn<QString>("area");
    QTest::addColumn<int>("imagem");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<QList<double>>("reservas");
    const QList<double> cheias{100, 100, 100, 100, 100};
    const QString virus = QStringLiteral("Vessa: Os Sistemas Digitais foram atacados por um Virus.  ");
    const QString digital = QStringLiteral("[Sistemas Digitais] - VirusDigital detectado...");
    // Row m uses damage draw m + 2, which is index m + 1. So IA (m = 1) draws 3 and loses 38, CPU1
    // draws 4 and loses 50, CPU2 draws 5 and loses 42, CPU3 draws 6 and loses 15.
    const int virusDanos[] = {10, 22, 38, 50, 42, 15};
    const char* const digitais[] = {"IA", "CPU1", "CPU2", "CPU3"};
    for (int m = 1; m <= 4; ++m)
        QTest::addRow("41 on %s", digitais[m - 1]) << 41 << m << m + 2 << digitais[m - 1] << virusDanos[m + 1]
                                                   << "Eng. Sistemas" << digital << 1251 << virus << cheias;
    const QString srm = QStringLiteral("Vessa: O [SRM] encontra-se em perigo por falta de supervisão.  ");
    // The loss of the module varies with the draw, but the mineral reserve falls to 50 in all six
    // rows. With draw 6 the module goes from 80 to 80 - 35 = 45.
    const int srmDanos[] = {30, 12, 18, 15, 9, 35};
    for (int d = 1; d <= 6; ++d)
        QTest::addRow("42 damage row %d", d)
            << 42 << 0 << d << "SRM" << srmDanos[d - 1] << "Eng. Naval"
            << "em analise do [SRM] area danificada" << 1255 << srm << QList<double>{50, 100, 100, 100, 100};
    // Here the reserve that suffers is energy, down to 75 whatever the damage draw.
    const int psDanos[] = {10, 14, 16, 12, 18, 23};
    for (int d = 1; d <= 6; ++d)
        QTest::addRow("43 damage row %d", d)
            << 43 << 0 << d << "PS" << psDanos[d - 1] << "Eng. Naval"
            << "em analise dos [PS] area danificada" << 1253
            << QStringLiteral("Vessa: Os [PS] encontram-se em perigo por falta de supervisão.  ")
            << QList<double>{100, 100, 75, 100, 100};
    // The laboratory, the medical module and the navigation system cost no reserves: their rows
    // expect all five still at 100.
    const int labDanos[] = {15, 24, 36, 16, 8, 18};
    for (int d = 1; d <= 6; ++d)
        QTest::addRow("44 damage row %d", d)
            << 44 << 0 << d << "Laboratorio" << labDanos[d - 1] << "Cientista"
            << QStringLiteral("verificação do [Laboratorio] area danificada") << 1256
            << QStringLiteral("Vessa: O [Laboratorio] encontra-se em perigo por falta de supervisão.  ") << cheias;
    const int medDanos[] = {11, 12, 20, 7, 32, 25};
    for (int d = 1; d <= 6; ++d)
        QTest::addRow("45 damage row %d", d)
            << 45 << 0 << d << "ModMedicina" << medDanos[d - 1] << "Medicina"
            << QStringLiteral("verificação do [Mod. Médico] area danificada") << 1257
            << QStringLiteral("Vessa: O [Mod. Medicina] encontra-se em perigo por falta de supervisão.  ") << cheias;
    // The message speaks of the navigation system, but the module that takes the damage is CPU2.
    const int navDanos[] = {5, 13, 22, 35, 10, 15};
    for (int d = 1; d <= 6; ++d)
        QTest::addRow("46 damage row %d", d)
            << 46 << 0 << d << "CPU2" << navDanos[d - 1] << "Co-Piloto"
            << QStringLiteral("verificação do [CPU2] area danificada") << 1258
            << QStringLiteral("Vessa: O [Sist. Navegação] encontra-se em perigo por falta de supervisão.  ") << cheias;
    // Each support is paired with damage draws m and m + 3, so the six rows use all six losses:
    // SV1 with 1 and 4, SV2 with 2 and 5, SV3 with 3 and 6. Food, water and oxygen fall to 50, 75
    // and 95 whichever support is hit.
    const int svDanos[] = {12, 22, 36, 15, 25, 5};
    const char* const suportes[] = {"SV1", "SV2", "SV3"};
    for (int m = 1; m <= 3; ++m)
        for (int d : {m, m + 3})
            QTest::addRow("47 on %s, damage row %d", suportes[m - 1], d)
                << 47 << m << d << suportes[m - 1] << svDanos[d - 1] << "Eng. Naval"
                << QStringLiteral("[Suportes/Vida] - Danificados...") << 1254
                << QStringLiteral("Vessa: Os [Suportes de Vida] encontram-se em perigo por falta de supervisão.  ")
                << QList<double>{100, 50, 100, 75, 95};
}

// The picture, sound 11, the message, the losses, then the damage and the call to the crew
// member of the profession.
void TestImprevisto::anUnsupervisedAreaTakesTheDamage() {
    QFETCH(int, n);
    QFETCH(int, modulo);
    QFETCH(int, dano);
    QFETCH(QString, danificado);
    QFETCH(int, perda);
    QFETCH(QString, profissao);
    QFETCH(QString, area);
    QFETCH(int, imagem);
    QFETCH(QString, mensagem);
    QFETCH(QList<double>, reservas);
    Nave g;
    g.reservas(100, 100, 100, 100, 100);
    for (const char* m : {"PS", "SRM", "CPU1", "CPU2", "CPU3", "IA", "SV1", "SV2", "SV3", "ModMedicina", "Laboratorio"})
        g.modulo(m, 80);
    // Two of the same profession are put aboard. The first is resting and Inactivo, to show that
    // neither keeps him from being called; the second must not move.
    g.tripulante("Chamado", profissao, "Quartos [Descanso]", 100, 50, "Inactivo");
    g.tripulante("Segundo", profissao);
    // The queue follows the order in which the event draws: the event out of 48, then the module
    // where there is one (out of 4 for draw 41, out of 3 for 47), then the damage out of 6.
    // Swapping the last two would send a number to the wrong draw.
    g.random.push({sorte(n, 48)});
    if (modulo) g.random.push({sorte(modulo, n == 41 ? 4 : 3)});
    g.random.push({sorte(dano, 6)});
    g.vida().Imprevisto();
    QVERIFY(g.sorteiosGastos());
    QVERIFY(g.mostra(imagem));
    QCOMPARE(QList<int>(g.sound.played.begin(), g.sound.played.end()), QList<int>{11});
    QCOMPARE(g.f().MsgTripulantes->Caption(), mensagem);
    QCOMPARE(g.reservas(), reservas);
    // Only the module named in the row may lose anything. For 41 on IA that is 80 - 38 = 42, with
    // the other ten still at 80.
    for (const char* m : {"PS", "SRM", "CPU1", "CPU2", "CPU3", "IA", "SV1", "SV2", "SV3", "ModMedicina", "Laboratorio"})
        QCOMPARE(g.estado(m), danificado == QLatin1String(m) ? 80 - perda : 80);
    // the first of the profession is called, whatever his state, and keeps that state
    QCOMPARE(g.membro("Chamado", "Area"), area);
    QCOMPARE(g.membro("Chamado", "StatusB"), QStringLiteral("Inactivo"));
    QCOMPARE(g.membro("Segundo", "Area"), QStringLiteral("A Bordo"));
    // The event leaves its draws in the game variables. SorteioModulo is compared only where a
    // module was drawn, since the other events give it no expected value.
    QCOMPARE(int(g.vars.SorteioDano), dano);
    if (modulo) QCOMPARE(int(g.vars.SorteioModulo), modulo);
}

void TestImprevisto::damageWithNothingToDamageOrNobodyToSend() {
    Nave g;
    g.reservas(100, 100, 100, 100, 100);
    g.modulo("PS", 90);
    // Damage draw 6 costs the module 23, so it goes from 90 to 67, and energy falls to 75: the
    // damage does not wait for someone to repair it. The commander keeps his post, so nobody is
    // sent in the engineer's place.
    g.random.push({sorte(43, 48), sorte(6, 6)});  // nobody aboard is a naval engineer
    g.vida().Imprevisto();
    QCOMPARE(g.vars.NivelEnergia, 75.0);
    QCOMPARE(g.estado("PS"), 67);
    QCOMPARE(g.membro(modulos_test::kComandante, "Area"), QStringLiteral("Ponte Comando"));

    // a medical module not fitted takes nothing, but the doctor is still sent
    g.tripulante("Doutora", "Medicina");
    // Draw 3 would cost a fitted module 20. At 0 and not fitted it must stay at 0 rather than go
    // to -20.
    g.modulo("ModMedicina", 0, 0);
    g.random.push({sorte(45, 48), sorte(3, 6)});
    g.vida().Imprevisto();
    QCOMPARE(g.estado("ModMedicina"), 0);
    QCOMPARE(g.membro("Doutora", "Area"), QStringLiteral("verificação do [Mod. Médico] area danificada"));
}

// A flag spent by the event is 0 until the day's supervision check, later in the same day,
// finds the post still held.
void TestImprevisto::theDayRestoresAFlagWhosePostIsHeld() {
    Nave g;
    // The area is what counts: the supervision check finds him at this post and sets the flag
    // again.
    g.tripulante("Vigia", "Eng. Naval", "Supervisão do Sist.Recolha/Gestão de Energia");
    g.vars.SupervisaoEnergia = 1;
    // A single draw is enough, because the set flag stops the event before any damage is drawn. PS
    // still at 100 confirms it.
    g.random.push({sorte(43, 48)});
    g.dia();
    QCOMPARE(g.f().MsgTripulantes->Caption(),
             QStringLiteral("Vessa: O Eng.Naval evitou a ruptura do Sist.Gestão de Energia"));
    // The message above proves that the flag was spent during the day, so a 1 here can only come
    // from the later check.
    QCOMPARE(int(g.vars.SupervisaoEnergia), 1);
    QCOMPARE(g.estado("PS"), 100);
}

void TestImprevisto::theHackersCases_data() {
    QTest::addColumn<int>("caso");
    QTest::addColumn<QString>("mensagem");
    QTest::addColumn<int>("euros");
    // The position in the list is the hacker draw less 1. Cases 1 and 7, 2 and 5, and 9 and 10
    // share their message, so only the amount tells them apart.
    const std::pair<const char*, int> casos[] = {
        {"Um Hacker violou o nosso sistema", 250000},
        {"Um Hacker roubou dinheiro na sua conta Cmd.", 58000},
        {"fomos robados por um Hacker", 32000},
        {"Hackers desviaram fundos significativos ", 368000},
        {"Um Hacker roubou dinheiro na sua conta Cmd.", 42000},
        {"Hacker detectado", 7500},
        {"Um Hacker violou o nosso sistema", 15000},
        {"Um Hacker orientou-se á nossa conta", 125000},
        {"Um Hacker mexeu na nossa conta", 5750},
        {"Um Hacker mexeu na nossa conta", 19760},
    };
    for (int i = 0; i < 10; ++i)
        QTest::addRow("%d", i + 1) << i + 1 << QString::fromUtf8(casos[i].first) << casos[i].second;
}

// No balance test: the money may go below zero.
void TestImprevisto::theHackersCases() {
    QFETCH(int, caso);
    QFETCH(QString, mensagem);
    QFETCH(int, euros);
    Nave g;
    // With 100000 to start from, case 1 leaves 100000 - 250000 = -150000 and case 10 leaves 80240,
    // so the rows end on both sides of zero.
    g.grava("Comandante", {}, {{"Verba", 100000}});
    // Draw 16 steals only from month 5; a month earlier it would give a warning and draw no case.
    g.vars.MesJogo = 5;
    g.random.push({sorte(16, 48), sorte(caso, 10)});
    g.vida().Imprevisto();
    QCOMPARE(g.verba(), 100000 - euros);
    QCOMPARE(g.f().MsgStatus->Caption(), mensagem);
    QCOMPARE(g.f().MsgTripulantes->Caption(), QStringLiteral("Tripulante: Intromissão no sistema...!  "));
    QCOMPARE(int(g.vida().CasoHacker), caso);
    QVERIFY(g.mostra(1265));
}

void TestImprevisto::theCommunicationsEngineerBlocksOneAttack() {
    // Each attack is run in the first month in which it steals, so it is the flag and not the
    // month that prevents the loss. A new ship for each pass gives both the full purse and an
    // unspent flag.
    for (int n : {9, 16}) {
        Nave g;
        g.vars.MesJogo = n == 9 ? 4 : 5;
        g.vars.SupervisaoCPU3 = 1;
        g.f().MsgStatus->setCaption(QStringLiteral("-"));
        g.random.push({sorte(n, 48)});
        g.vida().Imprevisto();
        QCOMPARE(g.f().MsgTripulantes->Caption(),
                 QStringLiteral("Vessa: O Eng. Sis. Comunicação bloqueou um ataque Hacker.  "));
        QCOMPARE(int(g.vars.SupervisaoCPU3), 0);
        QCOMPARE(g.verba(), 50000);
        QCOMPARE(g.f().MsgStatus->Caption(), QStringLiteral("-"));
        QVERIFY(!g.f().ImgEfeitos->Visible());
        // Only the event's draw was queued: a blocked attack does not draw a hacker case.
        QVERIFY(g.sorteiosGastos());
    }
}

// The event's other effects stand; its message gives way and the INF label goes dark.
void TestImprevisto::anAIFailureSilencesVessa() {
    Nave g;
    g.modulo("IA", 75);
    // The verdict on the AI has to come before the event, because the event finds Vessa silenced
    // by it. At 75 the module already counts as failed.
    g.vida().analisaIA();
    // Draw 6 normally writes a message and enables the INF label. Both must give way here, while
    // its picture 1266 and its advice remain.
    g.random.push({sorte(6, 48)});
    g.vida().Imprevisto();
    QVERIFY(g.mostra(1266));
    QCOMPARE(g.f().MsgTripulantes->Caption(), QStringLiteral("Falhas detectadas a nivel do Sistema de IA/Vessa"));
    QVERIFY(!g.f().LabelSabota->Enabled());
    QCOMPARE(g.f().InfoAjuda->Caption(), QStringLiteral("Contrate o Eng.Agronomo para incrementar os alimentos"));

    // No new analysis is made before this second event, so the silence must last by itself. The
    // energy still falls from 100 to 85: only the words are lost, not the harm.
    g.random.push({sorte(39, 48)});
    g.reservas(100, 100, 100, 100, 100);
    g.vida().Imprevisto();
    QCOMPARE(g.vars.NivelEnergia, 85.0);
    QCOMPARE(g.f().MsgTripulantes->Caption(), QStringLiteral("Falhas detectadas a nivel do Sistema de IA/Vessa"));
}

// The clock judges the AI first: a module that failed overnight silences that day's event.
void TestImprevisto::theEventRunsOnItsDayAfterTheAIsVerdict() {
    Nave g;
    // Enabled beforehand, because a label that was dark from the start could not show that the
    // failure puts it out.
    g.f().LabelSabota->setEnabled(true);
    g.modulo("IA", 60);
    // Draw 1 has only a message and advice. The advice on the help line proves that the event did
    // run that day, and the failure text in place of its message proves that the verdict was
    // already in force.
    g.random.push({sorte(1, 48)});
    g.dia();
    QCOMPARE(g.f().MsgTripulantes->Caption(), QStringLiteral("Falhas detectadas a nivel do Sistema de IA/Vessa"));
    QVERIFY(!g.f().LabelSabota->Enabled());
    QCOMPARE(g.f().InfoAjuda->Caption(), QStringLiteral("Coloque o Eng.Nav. na Supervisão do SV"));
}

QTEST_MAIN(TestImprevisto)
#include "test_imprevisto.moc"
