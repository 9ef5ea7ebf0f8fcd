// The crew life's part of the flight screen: the form gets it from the crew life's folder, its
// variables take their values at the form's load, and it blinks the alarm lamp that the clock
// switches on while a reserve is low.
#include "flight/FlightTestKit.h"
#include "life/CrewLife.h"
#include <QtTest>

using flight_test::Voo;

class TestCrewLife : public QObject {
    Q_OBJECT
private slots:
    void loadValues() {
        Voo<RotasNavegacao> g;
        auto* vida = dynamic_cast<CrewLife*>(&g.f().crewLife());
        QVERIFY(vida);
        QVERIFY(vida->IAOperacional);
        QCOMPARE(vida->ProfPaciente, QStringLiteral(" "));
    }

    void alarmLamp_data() { flight_test::alarmLampRows(); }
    void alarmLamp() {
        QFETCH(QString, qual);
        QFETCH(double, valor);
        QFETCH(bool, pisca);
        Voo<RotasNavegacao> g;
        flight_test::oneReserveAt(g.vars, qual, valor);
        g.tick();
        QCOMPARE(g.f().LedCPU->Visible(), !pisca);
        QCOMPARE(g.f().TimerAnimaLedCPU->Enabled(), pisca);
        if (pisca) {  // the two blinking lamps take turns every 100 ms
            g.timers.advance(100);
            const bool antes = g.f().LedCPU2->Visible();
            QCOMPARE(g.f().LedCPU3->Visible(), !antes);
            g.timers.advance(100);
            QCOMPARE(g.f().LedCPU2->Visible(), !antes);
            QCOMPARE(g.f().LedCPU3->Visible(), antes);
        }
    }
};

QTEST_MAIN(TestCrewLife)
#include "test_crew_life.moc"
