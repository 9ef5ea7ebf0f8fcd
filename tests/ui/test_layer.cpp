// The forms layer's contracts that every screen relies on.
#include "TestGame.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include "ui/Timer.h"
#include <QKeyEvent>
#include <QScrollBar>
#include <QListWidget>
#include <QtTest>
#include <memory>
#include <stdexcept>

using namespace ui;
using testing_support::TestGame;

namespace {

// A small form that the tests below drive. Its plain members outlast an unload, while the control
// and timer pointers hold something only between a load and the next unload, so a test that needs
// a control after Unload must keep its own pointer to it.
class SampleForm : public Form {
public:
    explicit SampleForm(GameContext& c) : Form(c, "SampleForm") {}
    // form variables: live for the whole run
    int loads = 0;
    int unloads = 0;
    int ticks = 0;
    int counter = 0;
    bool cancelUnload = false;
    // Extra work for a tick, set by a test; it runs inside the timer's handler, after the tick has
    // been counted.
    std::function<void()> inTick;

    Label* LabelA = nullptr;
    SSCommand* BotaoA = nullptr;
    PictureBox* PicA = nullptr;
    Image* ImageA = nullptr;
    HScrollBar* Barra = nullptr;
    Timer* TimerA = nullptr;

protected:
    // Runs again at each load, so every control is new after an unload. The order and places
    // matter to the stacking test: PicA is made first and ImageA lies within PicA's area.
    void build() override {
        // At 15 twips to the pixel this is 400 by 300 pixels, the size the geometry test expects.
        setTwipsGeometry(0, 0, 6000, 4500);
        setBorderStyle(bsFixedSingle);
        make(PicA, "PicA", nullptr)->Move(1500, 1500, 1500, 900);
        make(LabelA, "LabelA")->Move(1000, 1000, 1500, 300);
        make(BotaoA, "BotaoA")->Move(3000, 3000, 1200, 450);
        make(ImageA, "ImageA")->Move(1600, 1600, 300, 300);
        make(Barra, "Barra")->Move(150, 3900, 3000, 255);
        makeTimer(TimerA, "TimerA", 1000, true);
        TimerA->onTimer = [this] {
            ++ticks;
            if (inTick) inTick();
        };
    }
    void Form_Load() override { ++loads; }
    // Counts the attempt before deciding, so a refused unload is counted too. A non-zero cancel
    // keeps the form loaded.
    void Form_Unload(int& cancel) override {
        ++unloads;
        cancel = cancelUnload;
    }
};

// A form whose build hands the layer a place that dies when the build returns.
class LocalSlotForm : public Form {
public:
    // The first three kinds register a local of the build; Element registers the form's own vector
    // and fills it with controls made one by one.
    enum class Kind { Control, Timer, Array, Element };
    LocalSlotForm(GameContext& c, Kind k) : Form(c, "LocalSlotForm"), kind(k) {}
    Kind kind;
    std::vector<Label*> Linhas;

protected:
    void build() override {
        setTwipsGeometry(0, 0, 3000, 2000);
        Label* l = nullptr;
        Timer* t = nullptr;
        std::vector<Label*> linhas;
        switch (kind) {
        // The layer is handed the pointer variable itself, not just its value, and this one
        // disappears with the build's frame.
        case Kind::Control: make(l, "LabelLocal"); break;
        case Kind::Timer: makeTimer(t, "TimerLocal", 100, false); break;
        case Kind::Array: track(linhas); break;
        case Kind::Element:  // the sound way: the form's own vector, the layer keeps the controls
            // Tracking the vector is what lets Unload empty it; otherwise it would be left holding
            // pointers to destroyed labels.
            track(Linhas);
            for (int i = 0; i < 2; ++i)
                Linhas.push_back(makeElement<Label>(QStringLiteral("Linhas(%1)").arg(i), nullptr));
            break;
        }
    }
};

}  // namespace

// Tests that need a form make a TestGame first and the form after it, so the form is destroyed
// while the context it refers to still exists. Timers run on the game's own clock, moved by
// advance, and deferred deletions happen when flushDeletes is called, which lets a test look at
// the state just before and just after each.
class LayerTest : public QObject {
    Q_OBJECT
private slots:
    // Hiding is not unloading: the controls stay, and the one-second timer still ticks three times
    // in 3000 ms.
    void lifecycle_hideKeepsControlsAndTimers() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        QVERIFY(f.isLoaded());
        QVERIFY(f.Visible());
        QCOMPARE(f.loads, 1);
        f.Hide();
        QVERIFY(f.isLoaded());
        QVERIFY(f.LabelA != nullptr);
        g.timers.advance(3000);
        QCOMPARE(f.ticks, 3);  // hidden forms keep their timers running
        f.Show();
        QCOMPARE(f.loads, 1);  // showing an open form does not load it again
    }

    // Unload works in two steps: the form's members become null at once, but the objects live on
    // until the deferred deletions run. The QPointer shows the second step, since it turns null by
    // itself when its label is destroyed.
    void lifecycle_unloadDestroysControlsKeepsVariables() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        f.counter = 41;
        QPointer<Label> label = f.LabelA;
        f.Unload();
        QVERIFY(!f.isLoaded());
        QVERIFY(f.LabelA == nullptr);
        QVERIFY(f.TimerA == nullptr);
        QVERIFY(label);  // destruction waits for the running handler to return
        TestGame::flushDeletes();
        QVERIFY(!label);
        g.timers.advance(5000);
        QCOMPARE(f.ticks, 0);  // the unloaded form's timer is gone
        QCOMPARE(f.counter, 41);
        // Showing an unloaded form loads it again, with a new set of controls but the old value in
        // counter.
        f.Show();
        QCOMPARE(f.loads, 2);
        QVERIFY(f.LabelA != nullptr);
        QCOMPARE(f.counter, 41);
    }

    // The Click handler belongs to the button it unloads, so deleting the button at once would
    // destroy the function while it is still running. The button is held in a QPointer because
    // f.BotaoA no longer points to it once Unload has run.
    void lifecycle_unloadFromInsideAHandler() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        f.BotaoA->Click = [&f] { f.Unload(); };
        QPointer<SSCommand> b = f.BotaoA;
        b->click();  // must not crash: the button outlives its own click
        QVERIFY(b);
        TestGame::flushDeletes();
        QVERIFY(!b);
    }

    // The form's own unload code has the last word: it ran once, asked to cancel, and the form is
    // still loaded.
    void lifecycle_cancelledUnloadKeepsForm() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        f.cancelUnload = true;
        f.Unload();
        QVERIFY(f.isLoaded());
        QCOMPARE(f.unloads, 1);
    }

    // Unload writes null into each control's member: a member that is a local of the build
    // would be written after its frame is gone, so the layer refuses it at once.
    void lifecycle_slotsOutliveTheBuild_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onHeap");
        QTest::newRow("a local control pointer") << int(LocalSlotForm::Kind::Control) << true;
        QTest::newRow("a local timer pointer") << int(LocalSlotForm::Kind::Timer) << true;
        QTest::newRow("a local control array") << int(LocalSlotForm::Kind::Array) << true;
        // Here the local and the form are both on the stack, so telling them apart takes more than
        // asking whether an address is on the stack.
        QTest::newRow("a local, the form itself on the stack") << int(LocalSlotForm::Kind::Control) << false;
    }
    void lifecycle_slotsOutliveTheBuild() {
        QFETCH(int, kind);
        QFETCH(bool, onHeap);
        TestGame g;
        if (onHeap) {
            auto f = std::make_unique<LocalSlotForm>(g.c(), LocalSlotForm::Kind(kind));
            QVERIFY_THROWS_EXCEPTION(std::logic_error, f->Load());
        } else {
            LocalSlotForm f(g.c(), LocalSlotForm::Kind(kind));
            QVERIFY_THROWS_EXCEPTION(std::logic_error, f.Load());
        }
        // members of the form are its own, wherever the form lives
        auto heap = std::make_unique<SampleForm>(g.c());
        heap->Load();
        QVERIFY(heap->LabelA && heap->TimerA);
        heap->Unload();
        QVERIFY(!heap->LabelA && !heap->TimerA);
    }

    // Elements made without a member pointer can be found by their full name, index included.
    // Unload must both empty the tracked vector and drop the names, or a later lookup would return
    // a dead control.
    void lifecycle_elementsTheLayerKeeps() {
        TestGame g;
        auto f = std::make_unique<LocalSlotForm>(g.c(), LocalSlotForm::Kind::Element);
        f->Load();
        QCOMPARE(f->Linhas.size(), size_t(2));
        QCOMPARE(f->control("Linhas(1)"), f->Linhas[1]);
        f->Unload();
        QVERIFY(f->Linhas.empty());
        QVERIFY(!f->control("Linhas(1)"));
    }

    // Closing by the window goes through the same rule each time it is tried, so turning the
    // control box back on makes the very next close unload the form.
    void lifecycle_closeBoxRules() {
        TestGame g;
        SampleForm f(g.c());
        f.setControlBox(false);
        f.Show();
        f.window()->close();
        QVERIFY(f.isLoaded());  // no close box: the window manager's close is ignored
        f.setControlBox(true);
        f.window()->close();
        QVERIFY(!f.isLoaded());
    }

    void lifecycle_endProgramStopsEverything() {
        TestGame g;
        bool ended = false;
        // The callback stands in for leaving the program, so the test can go on and look at what
        // is left.
        g.c().onEnd = [&] { ended = true; };
        SampleForm f(g.c());
        f.Show();
        g.c().endProgram();
        QVERIFY(ended);
        // Ending is not a series of unloads: Form_Unload is not called, so a form has no chance to
        // cancel it or to tidy up there.
        QCOMPARE(f.unloads, 0);  // no unload code runs
        g.timers.advance(5000);
        QCOMPARE(f.ticks, 0);
    }

    // An unknown name gives null and no exception, so a caller has to test the result before using
    // it.
    void registry_unknownFormIsNull() {
        TestGame g;
        QVERIFY(g.c().forms().find("NoSuchScreen") == nullptr);
    }

    void geometry_twipsAndCentimetres_data() {
        QTest::addColumn<double>("left");
        QTest::addColumn<double>("width");
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("pw");
        QTest::newRow("whole pixels") << 1500.0 << 3000.0 << 100 << 200;
        // Both edges are rounded and the width is their difference: 1007 / 15 gives 67, (1007 +
        // 1508) / 15 gives 168, so the width is 101.
        QTest::newRow("rounded edges") << 1007.0 << 1508.0 << 67 << 101;
        // Halves round up: the edges at 0.5 and 1.5 pixels become 1 and 2, leaving a width of 1.
        QTest::newRow("half pixel") << 7.5 << 15.0 << 1 << 1;
    }
    void geometry_twipsAndCentimetres() {
        QFETCH(double, left);
        QFETCH(double, width);
        QFETCH(int, px);
        QFETCH(int, pw);
        const QRect r = twipsRect(left, 0, width, 15);
        QCOMPARE(r.x(), px);
        QCOMPARE(r.width(), pw);
    }
    void geometry_neighboursNeverGap() {
        // two controls that touch in twips touch on screen, whatever the rounding
        for (int l = 0; l < 200; ++l) {
            // Rounding the width by itself would break this. With l = 2 the left edge 14 becomes 1
            // and the width 1013 becomes 68, ending at 69, while the neighbour at 1027 starts at
            // 68. Rounding the shared edge gives 68 for both.
            const QRect a = twipsRect(l * 7, 0, 1013, 100);
            const QRect b = twipsRect(l * 7 + 1013, 0, 500, 100);
            // QRect::right() is the last column inside the rectangle, hence the 1.
            QCOMPARE(a.right() + 1, b.left());
        }
        const Scale cm = Scale::centimetres();
        const QRect r = cm.rect(1.0, 2.0, 0.847, 0.847);
        QCOMPARE(r.x(), 38);   // 567 twips
        QCOMPARE(r.y(), 76);
        // The right edge, 1.847 cm, is about 1047 twips or 69.8 pixels and rounds to 70; 70 - 38 =
        // 32.
        QCOMPARE(r.width(), 32);
    }
    void geometry_controlsSitWhereTheirTwipsSay() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        // The edges at 1000 and 2500 twips round to 67 and 167, and those at 1000 and 1300 to 67
        // and 87, which gives 100 by 20.
        QCOMPARE(f.LabelA->geometry(), QRect(67, 67, 100, 20));
        QCOMPARE(f.BotaoA->geometry(), QRect(200, 200, 80, 30));
        // a control inside a picture box is placed inside its border
        QCOMPARE(f.window()->size(), QSize(400, 300));
    }

    void stacking_lightweightUnderWindowed() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        // the label was made after the picture box, yet it is painted under it
        const QObjectList& kids = f.window()->children();
        // Qt paints sibling widgets in the order of the children list, so a lower index means
        // further back.
        QVERIFY(kids.indexOf(f.LabelA) < kids.indexOf(f.PicA));
        QVERIFY(kids.indexOf(f.ImageA) < kids.indexOf(f.BotaoA));
        // PicA covers 100 to 199 across and 100 to 159 down, and ImageA starts at 107 both ways,
        // so this point lies in both of them.
        QWidget* top = f.window()->childAt(QPoint(110, 110));  // where label and picture box overlap
        QCOMPARE(top, static_cast<QWidget*>(f.PicA));
    }

    void timers_floorAndNoRestart() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        // An interval below the floor is raised to it; taken literally, 1 ms would give 160 ticks
        // in the advance below instead of 10.
        f.TimerA->setInterval(1);
        QCOMPARE(g.timers.intervalOf(f.TimerA), Timer::kFloorMs);
        f.ticks = 0;
        g.timers.advance(160);
        QCOMPARE(f.ticks, 10);
        f.TimerA->setInterval(1000);
        f.ticks = 0;
        g.timers.advance(600);
        // Had this restarted the period, the next tick would come at 1600 ms and the count after
        // another 400 ms would still be 0.
        f.TimerA->setEnabled(true);  // already on: keeps its period
        g.timers.advance(400);
        QCOMPARE(f.ticks, 1);
        f.TimerA->setEnabled(false);
        f.TimerA->setEnabled(true);  // off and on again starts a new period
        g.timers.advance(999);
        QCOMPARE(f.ticks, 1);
        g.timers.advance(1);
        QCOMPARE(f.ticks, 2);
    }

    // A tick that comes due while the same timer's handler waits in a message box is dropped, not
    // nested and not saved for later: three periods give exactly three ticks although fire is
    // called during each box.
    void timers_noReentryWhileABoxIsOpen() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        int depth = 0, maxDepth = 0;
        f.inTick = [&] {
            ++depth;
            maxDepth = std::max(maxDepth, depth);
            g.c().MsgBox("Aviso");
            --depth;
        };
        // while the box is open, further ticks of the same timer come due
        g.messages.onShow = [&](const testing_support::ShownMessage&) { f.TimerA->fire(); };
        g.timers.advance(3000);
        QCOMPARE(maxDepth, 1);
        QCOMPARE(f.ticks, 3);
    }

    void timers_fireInTimeOrder() {
        TestGame g;
        QObject owner;
        std::vector<QString> order;
        Timer a(g.c(), &owner, 300, true), b(g.c(), &owner, 200, true);
        a.onTimer = [&] { order.push_back("a"); };
        b.onTimer = [&] { order.push_back("b"); };
        g.timers.advance(600);
        // b is due at 200, 400 and 600 and a at 300 and 600. Both are due at 600, where a comes
        // first.
        QCOMPARE(order, (std::vector<QString>{"b", "a", "b", "a", "b"}));
    }

    void keys_virtualCodes_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("mods");
        QTest::addColumn<int>("code");
        QTest::newRow("digit 1") << int(Qt::Key_1) << 0 << 49;
        QTest::newRow("digit 0") << int(Qt::Key_0) << 0 << 48;
        QTest::newRow("letter S") << int(Qt::Key_S) << 0 << 83;
        QTest::newRow("letter z") << int(Qt::Key_Z) << 0 << 90;
        // Qt gives the same key for both 3s and only the modifier tells them apart: the top row
        // counts from 48, the keypad from 96, so this one is 96 + 3 = 99.
        QTest::newRow("keypad 3") << int(Qt::Key_3) << int(Qt::KeypadModifier) << 99;
        QTest::newRow("keypad 9") << int(Qt::Key_9) << int(Qt::KeypadModifier) << 105;
        QTest::newRow("left arrow") << int(Qt::Key_Left) << 0 << 37;
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << 32;
    }
    void keys_virtualCodes() {
        QFETCH(int, key);
        QFETCH(int, mods);
        QFETCH(int, code);
        QCOMPARE(vbKeyCode(key, Qt::KeyboardModifiers(mods)), code);
    }
    // Tab and the arrows normally move the focus in Qt, so the button has to hand them to KeyDown
    // before that happens. Only presses are sent, so the single click counted needs no key
    // release.
    void keys_buttonSeesEveryKeyFirst() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        std::vector<int> codes;
        int clicks = 0;
        f.BotaoA->KeyDown = [&](int& c, int) { codes.push_back(c); };
        f.BotaoA->Click = [&] { ++clicks; };
        for (int k : {int(Qt::Key_Tab), int(Qt::Key_Right), int(Qt::Key_D), int(Qt::Key_Space)}) {
            QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
            QCoreApplication::sendEvent(f.BotaoA, &e);
        }
        QCOMPARE(codes, (std::vector<int>{9, 39, 68, 32}));
        QCOMPARE(clicks, 1);
    }

    // Change follows the value, not the call: setting the value it already has is silent, while a
    // new value fires once, whether it is set by code or by the user. Values past the range are
    // held at its end, so 500 becomes 100.
    void scrollBar_changeRule() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        int changes = 0;
        f.Barra->setRange(0, 100);
        f.Barra->Change = [&] { ++changes; };
        f.Barra->setValue(0);
        QCOMPARE(changes, 0);  // same value: no change
        f.Barra->setValue(10);
        QCOMPARE(changes, 1);
        f.Barra->setValue(10);
        QCOMPARE(changes, 1);
        f.Barra->inner()->triggerAction(QAbstractSlider::SliderSingleStepAdd);  // by hand
        QCOMPARE(f.Barra->Value(), 11);
        QCOMPARE(changes, 2);
        f.Barra->setValue(500);
        QCOMPARE(f.Barra->Value(), 100);
    }

    // Trailing blanks are part of an item and must come back unchanged. A click on the row already
    // chosen counts as well, so Click cannot rest on a change of selection alone.
    void listBox_keepsItemsExactlyAndEveryClickFires() {
        TestGame g;
        QWidget parent;
        ListBox l(&parent);
        int clicks = 0;
        l.Click = [&] { ++clicks; };
        l.AddItem("Água   ");
        l.AddItem("Oxigénio");
        QCOMPARE(l.List(0), QString("Água   "));
        l.clickItem(1);
        l.clickItem(1);
        QCOMPARE(clicks, 2);
        QCOMPARE(l.Text(), QString("Oxigénio"));
        l.RemoveItem(1);
        QCOMPARE(l.ListCount(), 1);
    }

    // The keys move the choice as a press does, and each move is a click; a key that moves
    // nothing is none.
    void listBox_keysMoveTheChoiceAndClick() {
        TestGame g;
        QWidget parent;
        parent.resize(200, 200);
        ListBox l(&parent);
        l.Move(0, 0, 2400, 1200);
        QStringList seen;
        l.Click = [&] { seen << l.Text(); };
        for (const char* s : {"CPU1", "Navegação", "Bloco Médico", "Comunicação"}) l.AddItem(QString::fromUtf8(s));
        parent.show();
        l.clickItem(0);
        for (Qt::Key k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_End, Qt::Key_Down, Qt::Key_Home, Qt::Key_Up, Qt::Key_B})
            QTest::keyClick(l.inner(), k);
        // Eight inputs give six clicks: Down on the last row and Up on the first move nothing. The
        // letter B jumps to the first item that begins with it, row 2.
        QCOMPARE(seen, (QStringList{"CPU1", "Navegação", "Bloco Médico", "Comunicação", "CPU1", "Bloco Médico"}));
        QCOMPARE(l.ListIndex(), 2);
    }

    void messageBoxes_answersAndDefaults() {
        TestGame g;
        // With no answer queued, the box returns its default button, here the second one, No. A
        // queued answer takes its place for one box, and the next returns to the default.
        QCOMPARE(g.c().MsgBox("Despedir?", vbYesNo + vbCritical + vbDefaultButton2, "ORX"), int(vbNo));
        g.messages.answers.push_back(vbYes);
        QCOMPARE(g.c().MsgBox("Despedir?", vbYesNo + vbCritical + vbDefaultButton2, "ORX"), int(vbYes));
        QCOMPARE(g.c().MsgBox("Olá"), int(vbOK));
        QCOMPARE(g.messages.last().title, g.c().programTitle);  // no title: the program's
        QCOMPARE(g.messages.shown.size(), size_t(3));
    }

    void patterns_ignoreCase() {
        QVERIFY(matchesPattern("foto.BMP", "*.Bmp;*.Wmf;*.Ico"));
        QVERIFY(matchesPattern("x.ico", "*.Bmp;*.Wmf;*.Ico"));
        QVERIFY(!matchesPattern("x.png", "*.Bmp;*.Wmf;*.Ico"));
        // The pattern has to match the name through to its end, so .bmp in the middle is not
        // enough.
        QVERIFY(!matchesPattern("x.bmp.txt", "*.Bmp"));
    }

    // The target's handler receives the control that was dragged, and can tell which one it is by
    // its Tag.
    void dragAndDrop_reachesTarget() {
        TestGame g;
        SampleForm f(g.c());
        f.Show();
        Control* got = nullptr;
        f.PicA->DragMode = vbAutomatic;
        f.PicA->Tag = "Comp1";
        f.BotaoA->DragDrop = [&](Control* src, double, double) { got = src; };
        f.PicA->dropOnto(f.BotaoA);
        QCOMPARE(got, static_cast<Control*>(f.PicA));
        QCOMPARE(got->Tag, QString("Comp1"));
    }

    // A draw scales a number from 0 up to but not including 1, cuts off the fraction and adds the
    // second argument: 0.999 * 6 = 5.994 gives 5, plus 1 is 6. Without a second argument it counts
    // from 0, so 0.5 * 10 gives 5.
    void random_draws() {
        TestGame g;
        g.random.push({0.0, 0.999, 0.5});
        QCOMPARE(g.c().draw(6, 1), 1);
        QCOMPARE(g.c().draw(6, 1), 6);
        QCOMPARE(g.c().draw(10), 5);
    }
};

QTEST_MAIN(LayerTest)
#include "test_layer.moc"
