// The posting orders: who each order takes and at what health, stress and fatigue, what it
// writes, and the exact words of a refusal.
#include "CrewFixture.h"
#include <QListWidget>
#include <QtTest>

using namespace crew_test;

namespace {

// A refusal is this text with three verdicts joined directly to it, for health, stress and
// fatigue. The blanks between the parts come from the verdicts.
const QString kOrdem = QStringLiteral("A especialidade deste tripulante não é compativel com a ordem dada (ou "
                                      "encontra-se doente, cansado ou stressado...)   DADOS GERAIS:");
// Differs from the order text in one phrase. Which of the three prefixes appears depends on the
// order given, so a mix-up between lists shows in the comparison.
const QString kFuncao = QStringLiteral("A especialidade deste tripulante não é compativel com a função a atribuir (ou "
                                       "encontra-se doente, cansado ou stressado...)   DADOS GERAIS:");
const QString kMissao = QStringLiteral("A especialidade deste tripulante não é compativel com a missão a atribuir (ou "
                                       "encontra-se doente, cansado ou stressado...)   DADOS GERAIS:");
// All three verdicts favourable. It also accompanies refusals, when the profession is wrong or a
// value lies between the limit for the post and the level that raises the alarm.
const QString kCalmo =
    QStringLiteral("  [ Saude estável ]  [ Stress relativo ]  [ Cansaço relativo ] ");

const QString kMembro = QStringLiteral("Ana Costa");

}  // namespace

class TestOrdens : public QObject {
    Q_OBJECT

private slots:
    // Each row gives one order to one member. List and index choose the order, and an empty post
    // means it must be refused with the text in the last column.
    void limitesDeAptidao_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("profissao");
        QTest::addColumn<int>("saude");
        QTest::addColumn<int>("stress");
        QTest::addColumn<int>("fadiga");
        QTest::addColumn<QString>("posto");    // empty: refused
        QTest::addColumn<QString>("recusa");   // the notice of a refusal

        const QString cpu1 = QStringLiteral("Control do CPU1");
        const QString nav = QStringLiteral("Ponte de Comando [Navegação]");
        // The extreme values still accepted: one point less health, or one more of stress or
        // fatigue, is refused in the rows that follow.
        QTest::newRow("CPU1 just inside every limit") << 1 << 0 << "Eng. Sistemas" << 50 << 73 << 78 << cpu1 << "";
        QTest::newRow("CPU1 health at the limit")
            << 1 << 0 << "Eng. Sistemas" << 49 << 10 << 10 << ""
            << kOrdem + "  [-> SAUDE PRECÁRIA <-]  [ Stress relativo ]  [ Cansaço relativo ] ";
        // Stress 74 is already refused but its verdict stays calm; 75 is the value that reads as
        // much stress. The limit and the alarm are one point apart, and so are 79 and 80 for
        // fatigue.
        QTest::newRow("CPU1 stress at the limit reads calm") << 1 << 0 << "Eng. Sistemas" << 90 << 74 << 10 << ""
                                                           << kOrdem + kCalmo;
        QTest::newRow("CPU1 fatigue at the limit reads calm") << 1 << 0 << "Eng. Sistemas" << 90 << 10 << 79 << ""
                                                            << kOrdem + kCalmo;
        QTest::newRow("CPU1 stress and fatigue past the alarm")
            << 1 << 0 << "Eng. Sistemas" << 90 << 75 << 80 << ""
            << kOrdem + "  [ Saude estável ]  [-> MUITO STRESS <-]  [-> MUITA FADIGA <-]";
        // Professions are matched as exact text. With perfect values and one blank missing the
        // member is still refused, and the calm verdicts give no hint of why.
        QTest::newRow("CPU1 a profession one blank short") << 1 << 0 << "Eng.Sistemas" << 100 << 0 << 0 << ""
                                                         << kOrdem + kCalmo;
        QTest::newRow("navigation takes a pilot") << 1 << 1 << "Piloto" << 50 << 73 << 78 << nav << "";
        QTest::newRow("navigation takes an android navigator") << 1 << 1 << "Navegador" << 50 << 73 << 78 << nav << "";
        // The co-pilot is held to tighter limits than the pilot at the same post: 60/43/21 passes
        // here, while pilots pass at 50/73/78.
        QTest::newRow("navigation takes a rested co-pilot") << 1 << 1 << "Co-Piloto" << 60 << 43 << 21 << nav << "";
        // Stress 50 is too much for a co-pilot but is judged by the pilot's scale when the text is
        // built, so the notice reads calm.
        QTest::newRow("co-pilot too stressed, verdicts on the wide limits")
            << 1 << 1 << "Co-Piloto" << 100 << 50 << 10 << "" << kFuncao + kCalmo;
        QTest::newRow("co-pilot at fatigue 22") << 1 << 1 << "Co-Piloto" << 100 << 10 << 22 << "" << kFuncao + kCalmo;
        // Here 89 already reads as poor health, a value that is well inside the limits of the
        // other posts; the verdict follows the post.
        QTest::newRow("life support needs health above 89")
            << 2 << 2 << "Eng. Naval" << 89 << 10 << 10 << ""
            << kOrdem + "  [-> SAUDE PRECÁRIA <-]  [ Stress relativo ]  [ Cansaço relativo ] ";
        QTest::newRow("life support inside its own limits")
            << 2 << 2 << "Eng. Naval" << 90 << 27 << 24 << "Supervisão dos Suportes de Vida" << "";
        // Stress 29 and fatigue 26 raise the alarm, though both would read calm at CPU1. The
        // accepted row just before, at 27 and 24, shows how near the limits are.
        QTest::newRow("life support verdicts on its own limits")
            << 2 << 2 << "Eng. Naval" << 95 << 29 << 26 << ""
            << kOrdem + "  [ Saude estável ]  [-> MUITO STRESS <-]  [-> MUITA FADIGA <-]";
        // Stress 18 is refused while its verdict stays calm, on a post far stricter than
        // navigation itself, where the same co-pilot passes at 43.
        QTest::newRow("navigation processor at stress 18")
            << 2 << 1 << "Co-Piloto" << 100 << 18 << 5 << "" << kOrdem + "  [ Saude estável ]  [ Stress relativo ]  [ Cansaço relativo ] ";
        // The health values are perfect, so the profession causes the refusal, and the row pins
        // the prefix used by the third list.
        QTest::newRow("repairs use the function prefix") << 3 << 1 << "Medicina" << 100 << 0 << 0 << ""
                                                         << kFuncao + kCalmo;
        QTest::newRow("processors repaired by a navigator")
            << 3 << 1 << "Navegador" << 80 << 0 << 0 << "Reparação Processadores" << "";
        // The widest limits in the table: 41, 79 and 89 would each be refused at CPU1.
        QTest::newRow("a bacteriologist on the vaccines at 41/79/89")
            << 5 << 0 << "Bacteriologista" << 41 << 79 << 89 << "Em Missão [Investigação]" << "";
        // Health 0 stands for the dead member here. The status is written as idle for all rows, so
        // it is the health limit that refuses.
        QTest::newRow("a dead engineer fails on health alone")
            << 1 << 0 << "Eng. Sistemas" << 0 << 0 << 0 << ""
            << kOrdem + "  [-> SAUDE PRECÁRIA <-]  [ Stress relativo ]  [ Cansaço relativo ] ";
        QTest::newRow("sonar refused with the mission prefix") << 5 << 3 << "Geologo" << 100 << 0 << 0 << ""
                                                               << kMissao + kCalmo;
    }

    void limitesDeAptidao() {
        QFETCH(int, lista);
        QFETCH(int, indice);
        QFETCH(QString, profissao);
        QFETCH(int, saude);
        QFETCH(int, stress);
        QFETCH(int, fadiga);
        QFETCH(QString, posto);
        QFETCH(QString, recusa);

        Tripulacao t;
        // A working laboratory is needed by the vaccine row; without it that order would stop
        // before fitness is looked at.
        t.setModulo("Laboratorio", "S");
        t.add({kMembro, profissao, QStringLiteral("A Bordo"), saude, stress, fadiga, QStringLiteral("Inactivo")});
        // Starting from "Disponivel" makes the change to "Contratado" visible on acceptance, and
        // its absence visible on refusal.
        t.setCrew(kMembro, "StatusA", QStringLiteral("Disponivel"));
        t.mostra(kMembro);
        t.sound.played.clear();
        t.ordem(lista, indice);

        // The order sound is played in both outcomes, so it confirms that the order was given, not
        // that it was accepted.
        QCOMPARE(t.sound.played.front(), 1400);
        // After a refusal the notice is compared word for word, and the three fields an accepted
        // order writes must be as they were.
        if (posto.isEmpty()) {
            QCOMPARE(t.warn(), recusa);
            QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("A Bordo"));
            QCOMPARE(t.crewText(kMembro, "StatusA"), QStringLiteral("Disponivel"));
            QCOMPARE(t.crewText(kMembro, "StatusB"), QStringLiteral("Inactivo"));
        } else {
            QCOMPARE(t.crewText(kMembro, "Area"), posto);
            QCOMPARE(t.crewText(kMembro, "StatusA"), QStringLiteral("Contratado"));
            QCOMPARE(t.crewText(kMembro, "StatusB"), QStringLiteral("Activo"));
            // the display follows the order at once
            QCOMPARE(t.ecra->TextArea->Text(), posto);
        }
    }

    // What each accepted order leaves besides the post: its intelligence score, flag or notice.
    void efeitosDasOrdens_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("profissao");
        QTest::addColumn<int>("qi");
        QTest::addColumn<QString>("nota");
        QTest::addColumn<QString>("flag");

        // The expected notice is one blank, not an empty text; an order with nothing to say still
        // writes that blank.
        QTest::newRow("communications") << 1 << 3 << "Eng. Sis. Comunicação" << 90 << " " << "";
        // A score of 50 means the order left the intelligence alone: the supervision rows expect
        // the same number. The bacteriologist on this same entry rises to 90.
        QTest::newRow("vaccines, scientist keeps QI") << 5 << 0 << "Cientista" << 50 << " " << "";
        QTest::newRow("vaccines, bacteriologist") << 5 << 0 << "Bacteriologista" << 90 << " " << "";
        QTest::newRow("decontamination") << 5 << 1 << "Eng. Quimico" << 90 << " " << "";
        // One entry of the list serves five professions, and the profession decides both score and
        // notice, from 95 for the geologist to 100 for the professor.
        QTest::newRow("geology") << 5 << 2 << "Geologo" << 95
                                 << "Estudo da Terra, materiais que a compoem, a sua natureza, forma e origem" << "";
        QTest::newRow("physio-psychology")
            << 5 << 2 << "Fisiopsicologista" << 95
            << "Estudo dos fenomenos psiquicos nas suas relações com os fenomenos fisiologicos" << "";
        QTest::newRow("physiotherapy") << 5 << 2 << "Fisioterapeuta" << 95
                                       << "Processo de curar pelos agentes fisicos e naturais" << "";
        QTest::newRow("archaeology") << 5 << 2 << "Arqueologa" << 96
                                     << "Estudos dos Monumentos e Artes da Antiguidade de caracter material" << "";
        QTest::newRow("professiology")
            << 5 << 2 << "Professor" << 100
            << "Estudo cientifico dos Oficios e Profissões, com vista à selecção e orientação profissionais" << "";
        QTest::newRow("sonar") << 5 << 3 << "AstroFisica" << 90 << " " << "";
        QTest::newRow("mini-culture") << 5 << 4 << "Eng. Agronomo" << 92 << " " << "";
        // The second list turns on a supervision flag in place of a score. Each of the eight
        // entries has its own flag, so an order that set a neighbour's would be caught.
        QTest::newRow("systems") << 2 << 0 << "Eng. Sistemas" << 50 << " " << "SupervisaoSistemas";
        QTest::newRow("CPU2") << 2 << 1 << "Co-Piloto" << 50 << " " << "SupervisaoNavegacao";
        QTest::newRow("SVs") << 2 << 2 << "Eng. Naval" << 50 << " " << "SupervisaoSuportesVida";
        QTest::newRow("solar panels") << 2 << 3 << "Eng. Naval" << 50 << " " << "SupervisaoEnergia";
        QTest::newRow("SRM") << 2 << 4 << "Eng. Naval" << 50 << " " << "SupervisaoMinerios";
        QTest::newRow("laboratory") << 2 << 5 << "Cientista" << 50 << " " << "SupervisaoLaboratorio";
        QTest::newRow("medical module") << 2 << 6 << "Medicina" << 50 << " " << "SupervisaoMedicina";
        QTest::newRow("CPU3") << 2 << 7 << "Eng. Sis. Comunicação" << 50 << " " << "SupervisaoCPU3";
    }

    void efeitosDasOrdens() {
        QFETCH(int, lista);
        QFETCH(int, indice);
        QFETCH(QString, profissao);
        QFETCH(int, qi);
        QFETCH(QString, nota);
        QFETCH(QString, flag);

        Tripulacao t;
        t.setModulo("Laboratorio", "S");
        // 95/5/5 fits the strictest limits tested, which keeps fitness out of these rows.
        t.add({kMembro, profissao, QStringLiteral("A Bordo"), 95, 5, 5});
        t.mostra(kMembro);
        t.ordem(lista, indice);

        QCOMPARE(t.crew(kMembro, "QI").toInt(), qi);
        QCOMPARE(t.warn(), nota);
        // The pairs hold copies of the values, so the table has to be built after the order; built
        // earlier, it would show the flags as they were before.
        const std::pair<const char*, int16_t> flags[] = {
            {"SupervisaoSistemas", t.vars.SupervisaoSistemas}, {"SupervisaoNavegacao", t.vars.SupervisaoNavegacao},
            {"SupervisaoSuportesVida", t.vars.SupervisaoSuportesVida}, {"SupervisaoEnergia", t.vars.SupervisaoEnergia},
            {"SupervisaoMinerios", t.vars.SupervisaoMinerios}, {"SupervisaoLaboratorio", t.vars.SupervisaoLaboratorio},
            {"SupervisaoMedicina", t.vars.SupervisaoMedicina}, {"SupervisaoCPU3", t.vars.SupervisaoCPU3},
        };
        // All flags are checked on each row: the named one must be 1 and the others 0. With an
        // empty name the comparison never matches, so all of them must be 0.
        for (const auto& [nome, valor] : flags) QCOMPARE(int(valor), flag == QLatin1String(nome) ? 1 : 0);
    }

    // An arrow key in an order list gives the order it highlights, as a click does.
    void umaOrdemPelasTeclas() {
        Tripulacao t;
        t.add({kMembro, QStringLiteral("Eng. Naval"), QStringLiteral("A Bordo"), 95, 5, 5});
        t.mostra(kMembro);
        // The click leaves entry 2 highlighted, so one press of the Down key moves to entry 3.
        t.ordem(2, 2);   // "SVs"
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("Supervisão dos Suportes de Vida"));
        // The click has played its own sound, which must not be counted with the key's.
        t.sound.played.clear();
        QTest::keyClick(t.ecra->ListArea2->inner(), Qt::Key_Down);   // "Paineis Solares"
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("Supervisão do Sist.Recolha/Gestão de Energia"));
        QCOMPARE(int(t.vars.SupervisaoEnergia), 1);
        // Exactly one sound: the key press gives the order once, even though it both moves the
        // highlight and triggers the order.
        QCOMPARE(t.sound.played, std::vector<int>{1400});
    }

    // A failed requisite writes nothing and says why; the laboratory is looked at before the member.
    void requisitos_data() {
        QTest::addColumn<int>("lista");
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("profissao");
        QTest::addColumn<QString>("statusB");
        QTest::addColumn<QString>("nota");
        QTest::newRow("vaccines without a laboratory")
            << 5 << 0 << "Cientista" << "Activo" << "Laboratório inexistente ou danificado - Missão impossivel";
        // A dead pilot has the wrong status and the wrong profession for this mission, yet the
        // notice speaks of the laboratory, which proves that it is checked first.
        QTest::newRow("vaccines without a laboratory, any member")
            << 5 << 0 << "Piloto" << "Morto" << "Laboratório inexistente ou danificado - Missão impossivel";
        // The profession is right and the health is 100, so death by status is the one thing that
        // can stop the order.
        QTest::newRow("a dead communicator") << 1 << 3 << "Eng. Sis. Comunicação" << "Morto"
                                             << "Um morto já não pode comunicar com ninguem...";
        QTest::newRow("a dead astrophysicist") << 5 << 3 << "AstroFisica" << "Morto" << "Um morto já nada pode activar...";
        QTest::newRow("a dead agronomist") << 5 << 4 << "Eng. Agronomo" << "Morto"
                                           << "Um morto já não pode produzir mais nada...";
    }

    void requisitos() {
        QFETCH(int, lista);
        QFETCH(int, indice);
        QFETCH(QString, profissao);
        QFETCH(QString, statusB);
        QFETCH(QString, nota);
        Tripulacao t;
        // Down for all rows. The communicator, astrophysicist and agronomist rows get their own
        // texts regardless, so those orders do not ask for a laboratory.
        t.setModulo("Laboratorio", "N");
        t.add({kMembro, profissao, QStringLiteral("Camara Mortuaria"), 100, 0, 0, statusB});
        t.mostra(kMembro);
        t.ordem(lista, indice);
        QCOMPARE(t.warn(), nota);
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("Camara Mortuaria"));
        // The status must come through unchanged, since an accepted posting would have written
        // "Activo" over it, even over a death.
        QCOMPARE(t.crewText(kMembro, "StatusB"), statusB);
    }

    // The crew's care: no fitness test; a module that is not working gives the waiting post.
    void cuidadosDaTripulacao_data() {
        // The expected row is given in full, as the two status fields do not follow one rule: some
        // orders leave the member idle, others sick or active.
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("modulo");
        QTest::addColumn<bool>("aFuncionar");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("statusA");
        QTest::addColumn<QString>("statusB");
        QTest::addColumn<QString>("nota");

        QTest::newRow("rest") << 0 << "" << true << "Quartos [Descanso]" << "Contratado" << "Inactivo" << " ";
        QTest::newRow("treatment") << 1 << "ModMedicina" << true << "Tratamento [Mod. Medicina]" << "Contratado"
                                   << "Doente" << " ";
        // With the module down the member is still marked "Doente"; the area and the notice are
        // what tell waiting from treatment.
        QTest::newRow("treatment, module down")
            << 1 << "ModMedicina" << false << "Aguarda tratamento" << "Contratado" << "Doente"
            << "Area de Medicina não Operacional. O tripulante não pode ser tratado!";
        QTest::newRow("relaxing") << 2 << "ModNatureza" << true << "A descontrair no [Mod.Natureza]" << "Disponivel"
                                  << "Inactivo" << " ";
        // Waiting for the module makes the member "Activo", while being in it leaves him
        // "Inactivo". Leisure behaves the same way.
        QTest::newRow("relaxing, module down")
            << 2 << "ModNatureza" << false << "Aguarda acesso ao [Mod.Natureza]" << "Disponivel" << "Activo"
            << "Mod. Natureza  não Operacional. O tripulante não pode ser assistido!";
        QTest::newRow("leisure") << 3 << "ModRecriativo" << true << "em lazer no [Mod. Recreativo]" << "Contratado"
                                 << "Inactivo" << " ";
        QTest::newRow("leisure, module down") << 3 << "ModRecriativo" << false << "Aguarda o [Mod Recreativo]"
                                              << "Contratado" << "Activo" << "Mod. Recreativo não operacional!";
        // Quarantine needs no module and succeeds, yet it carries a notice, so a text in the
        // notice does not by itself mean a failure.
        QTest::newRow("quarantine") << 4 << "" << true << "Quarentena no Bloco de Prevenção" << "Contratado"
                                    << "Inactivo" << "Tripulante de quarentena para averiguar provaveis contaminações...";
    }

    void cuidadosDaTripulacao() {
        QFETCH(int, indice);
        QFETCH(QString, modulo);
        QFETCH(bool, aFuncionar);
        QFETCH(QString, area);
        QFETCH(QString, statusA);
        QFETCH(QString, statusB);
        QFETCH(QString, nota);
        Tripulacao t;
        // An empty module name marks an order that depends on none, and nothing is set for it.
        if (!modulo.isEmpty()) t.setModulo(modulo, aFuncionar ? "S" : "N");
        // At 20/90/90 this member lies outside even the widest posting limits tested, so
        // acceptance here shows that care is given without a fitness test.
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 20, 90, 90, QStringLiteral("Inactivo")});
        t.setCrew(kMembro, "StatusA", QStringLiteral("Disponivel"));
        t.mostra(kMembro);
        t.ordem(4, indice);
        QCOMPARE(t.crewText(kMembro, "Area"), area);
        QCOMPARE(t.crewText(kMembro, "StatusA"), statusA);
        QCOMPARE(t.crewText(kMembro, "StatusB"), statusB);
        QCOMPARE(t.warn(), nota);
    }

    void osMortosNaoRecebemCuidados() {
        // The position of each text is the index of the entry in the fourth list, from rest at 0
        // to detention at 6, so the order of the strings matters.
        const QStringList textos = {
            "O tripulante está morto. Já não pode descansar mais.",
            "O tripulante está morto, não o pode ressuscitar no Mod. Médico.",
            "O tripulante já se está suficientemente descontraido, porque morreu .",
            "Bem o meu Cmd. manda, mas... quer distrair um morto ???",
            "Meu Cmd. vai colocar o morto de quarentena ???",
            "O tripulante já aprendeu tudo o que podia aprender porque está morto .",
            "Tem a certeza que quer prender um morto...???",
        };
        Tripulacao t;
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("Camara Mortuaria"), 0, 0, 0, QStringLiteral("Morto")});
        t.mostra(kMembro);
        for (int i = 0; i < textos.size(); ++i) {
            t.ordem(4, i);
            QCOMPARE(t.warn(), textos[i]);
        }
        // Checked once after all seven orders: a write by any one of them that was not undone
        // would still show here.
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("Camara Mortuaria"));
        QCOMPARE(t.crewText(kMembro, "StatusB"), QStringLiteral("Morto"));
    }

    void detencaoDoSabotadorLimpaOAlarme() {
        Tripulacao t;
        // "Activo[++]" is the mark that detention looks for. The second member's "Activo[+]"
        // differs by a single sign and must not be enough.
        t.add({kMembro, QStringLiteral("Eng. Naval"), QStringLiteral("Corredores - a tirar apontamentos"), 90, 10, 10,
               QStringLiteral("Activo[++]")});
        t.add({QStringLiteral("Bruno Lima"), QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 90, 10, 10,
               QStringLiteral("Activo[+]")});
        t.vars.AlertaSabotagem = 1;
        // Set beforehand to show that clearing the alarm leaves the supervision flags alone.
        t.vars.SupervisaoSistemas = 1;

        // The innocent member goes first, while the alarm is still on, so that the refusal can be
        // seen to leave it at 1.
        t.mostra(QStringLiteral("Bruno Lima"));
        t.ordem(4, 6);
        QCOMPARE(t.warn(), QStringLiteral("Este tripulante não fez nada que justifique a sua detenção!"));
        QCOMPARE(t.crewText("Bruno Lima", "Area"), QStringLiteral("A Bordo"));
        QCOMPARE(t.crewText("Bruno Lima", "StatusB"), QStringLiteral("Activo[+]"));
        QCOMPARE(int(t.vars.AlertaSabotagem), 1);

        t.escolhe(kMembro);
        // The picture follows the area of the member on display: 1217 while he walks the
        // corridors, 1185 once he is detained.
        QVERIFY(mostra(t.ecra->ImageAreas, 1217));
        t.ordem(4, 6);
        QCOMPARE(t.warn(), QStringLiteral("Tripulante detido (Sob escolta na Nave)"));
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("Tripulante [Detido]"));
        QCOMPARE(t.crewText(kMembro, "StatusA"), QStringLiteral("Contratado"));
        QCOMPARE(t.crewText(kMembro, "StatusB"), QStringLiteral("Inactivo"));
        // The alarm falls together with the detention; the two have to go in step, as the refusal
        // earlier left both untouched.
        QCOMPARE(int(t.vars.AlertaSabotagem), 0);
        QCOMPARE(int(t.vars.SupervisaoSistemas), 1);
        QVERIFY(mostra(t.ecra->ImageAreas, 1185));
    }

    // Another accepted order overwrites the saboteur's mark, and the detention then refuses him.
    void umaOrdemApagaAMarcaDoSabotador() {
        Tripulacao t;
        t.add({kMembro, QStringLiteral("Eng. Naval"), QStringLiteral("A Bordo"), 90, 10, 10, QStringLiteral("Activo[++]")});
        t.vars.AlertaSabotagem = 1;
        t.mostra(kMembro);
        // A repair order this member is fit for. Being accepted, it writes "Activo" to the status,
        // and the mark kept in that same field is lost.
        t.ordem(3, 2);
        QCOMPARE(t.crewText(kMembro, "StatusB"), QStringLiteral("Activo"));
        t.ordem(4, 6);
        QCOMPARE(t.warn(), QStringLiteral("Este tripulante não fez nada que justifique a sua detenção!"));
        // A refused detention does not clear the alarm, even though the member it was raised for
        // is the one on display.
        QCOMPARE(int(t.vars.AlertaSabotagem), 1);
    }

    void formacaoEnsinaAProfissaoEscolhida() {
        Tripulacao t;
        t.setModulo("ModTreino", "S");
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 90, 10, 10, QStringLiteral("Inactivo")});
        t.setCrew(kMembro, "StatusA", QStringLiteral("Disponivel"));
        t.mostra(kMembro);
        // Training takes two steps: the button opens the list of professions and the choice is
        // kept on the screen, then the order applies it to the member.
        t.ecra->BotNovaProf->click();
        QVERIFY(t.ecra->ListProfissoes->isVisible());
        // Entries count from 0, so this is the eleventh one, the geologist.
        t.ecra->ListProfissoes->clickItem(10);
        QVERIFY(t.played(112));
        QVERIFY(!t.ecra->ListProfissoes->isVisible());
        // The choice alone changes nothing in the member's row; it waits in this field until the
        // training order reads it.
        QCOMPARE(t.ecra->NovaProfissao, QStringLiteral("Geologo"));
        t.ordem(4, 5);
        // The new profession is stored at once, with the order itself, although the area says that
        // the training is still going on.
        QCOMPARE(t.crewText(kMembro, "Profissao"), QStringLiteral("Geologo"));
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("Em Estágio"));
        QCOMPARE(t.crewText(kMembro, "StatusB"), QStringLiteral("Activo"));
        QCOMPARE(t.crewText(kMembro, "StatusA"), QStringLiteral("Disponivel"));
    }

    void formacaoSemModuloSoEspera() {
        Tripulacao t;
        t.setModulo("ModTreino", "N");
        // The doubled mark makes an unwanted write easy to see: the waiting order changes the area
        // and must leave status and profession alone.
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 90, 10, 10, QStringLiteral("Activo[++]")});
        t.mostra(kMembro);
        t.ecra->BotNovaProf->click();
        // A profession is chosen first, so the missing module is the reason why nothing is
        // learned.
        t.ecra->ListProfissoes->clickItem(0);
        t.ordem(4, 5);
        QCOMPARE(t.warn(), QStringLiteral("Area de Treino não Operacional - O tripulante não pode aprender uma nova "
                                           "profissão"));
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("Aguarda Estágio"));
        QCOMPARE(t.crewText(kMembro, "StatusB"), QStringLiteral("Activo[++]"));
        QCOMPARE(t.crewText(kMembro, "Profissao"), QStringLiteral("Piloto"));
    }

    // The commander never changes profession: the checks on the commander's life go by it.
    void formacaoRecusadaAoComandante() {
        Tripulacao t;
        // The training module works and a profession is chosen, which leaves the member's being
        // the commander as the ground for refusal.
        t.setModulo("ModTreino", "S");
        t.mostra(kComandante);
        t.ecra->BotNovaProf->click();
        t.ecra->ListProfissoes->clickItem(0);
        t.ordem(4, 5);
        QCOMPARE(t.warn(), QStringLiteral("O Comandante não pode mudar de profissão."));
        QCOMPARE(t.crewText(kComandante, "Profissao"), QStringLiteral("Comandante"));
        QCOMPARE(t.crewText(kComandante, "Area"), QStringLiteral("Ponte Comando"));
        // other care orders are the commander's to take
        t.ordem(4, 0);
        // The ban covers training alone. Rest moves the commander like anyone else, so the guard
        // must not be widened to the whole list.
        QCOMPARE(t.crewText(kComandante, "Area"), QStringLiteral("Quartos [Descanso]"));
        QCOMPARE(t.crewText(kComandante, "StatusA"), QStringLiteral("Contratado"));
    }

    // A refusal changes nothing, and the next accepted order on another member stores only its own.
    void umaRecusaNaoDeixaNadaPendente() {
        Tripulacao t;
        // Health 30 is under the pilot's limit of 50, so the first order is refused; the second
        // member, at 90, gets the same order and passes.
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 30, 10, 10});
        t.add({QStringLiteral("Bruno Lima"), QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 90, 10, 10});
        t.mostra(kMembro);
        t.ordem(1, 1);
        t.escolhe(QStringLiteral("Bruno Lima"));
        t.ordem(1, 1);
        // If a refusal left half-made changes waiting, the next stored order could carry them
        // along; both rows are read to show that each holds its own post.
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("A Bordo"));
        QCOMPARE(t.crewText("Bruno Lima", "Area"), QStringLiteral("Ponte de Comando [Navegação]"));
    }

    void umCliqueForaDasEntradasNaoDaOrdem() {
        Tripulacao t;
        t.add({kMembro, QStringLiteral("Piloto"), QStringLiteral("A Bordo"), 90, 10, 10});
        t.mostra(kMembro);
        // Hidden beforehand so that seeing it again below can only come from the handler having
        // run.
        t.ecra->LabelAvisoNTripulantes->hide();
        t.sound.played.clear();
        // Index -1 means no entry is selected. The handler still runs, shows the notice as a blank
        // and stops before the sound and the write.
        t.ecra->ListArea1->setListIndex(-1);
        QVERIFY(t.ecra->LabelAvisoNTripulantes->isVisibleTo(t.ecra->window()));
        QCOMPARE(t.warn(), QStringLiteral(" "));
        QVERIFY(t.sound.played.empty());
        QCOMPARE(t.crewText(kMembro, "Area"), QStringLiteral("A Bordo"));
    }
};

// Provides main() and the application object; the generated include below it must name this source
// file, or the class's meta-object would be missing at link time.
QTEST_MAIN(TestOrdens)
#include "test_ordens.moc"
