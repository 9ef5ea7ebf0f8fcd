#pragma once
// The flight screen with the real navigation over a new game's tables, a commander aboard, for
// the rescue, the laboratory, the probes and the daily finds: rows read and written straight in
// the file (the economy's kit), the ship and objects put where a test wants them, one tick of a
// timer's handler at a time, and draws scripted by their results.
//
//     nav_test::Expedicao e;
//     e.draws({e.pick(7, 9)});         // the next draw Int(9 * Rnd + 1) gives 7
//     e.meet(e.nav().NavSOS);          // a step of the ship onto the object's cell
#include "NavigationTestKit.h"
#include "flight/EconomiaKit.h"
#include "media/Pictures.h"
#include <QBuffer>

namespace nav_test {

// Pictures compared by their pixels, and a picture as the PNG bytes a table's field holds.
inline QImage pixels(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }
inline QImage pixels(const QByteArray& png) {
    QPixmap p;
    p.loadFromData(png);
    return pixels(p);
}
inline QByteArray pngOf(int bitmap) {
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    media::picture(bitmap).save(&b, "PNG");
    return bytes;
}

struct Expedicao : economia_test::Jogo<RotasNavegacao> {
    Expedicao() {
        f().TimerContaTempo->setEnabled(false);
        random.fallback = 0.0;
    }
    Navigation& nav() { return static_cast<Navigation&>(f().navigation()); }

    static double pick(int n, int k) { return Sector::pick(n, k); }
    void draws(std::initializer_list<double> v) { random.push(v); }
    void step(ui::Timer* t) {
        if (t->onTimer) t->onTimer();
    }
    bool running(const ui::Timer* t) { return timers.isRunning(t); }
    // The ship takes one step forward, from a quiet corner of the sector, onto the cell where the
    // object waits: the contact chain then runs as in play.
    void meet(ui::Control* object) {
        nav::putAt(*nav().Nave, nav::at(0.55, 8.4));
        nav::putAt(*object, nav::at(0.3, 8.1));
        step(nav().MoveNaveFrente);
    }
    bool shown(ui::Control* c) { return c->isVisibleTo(f().window()); }
    // A crew member aboard, in the profession and post given.
    void aboard(const QString& nome, const QString& profissao, const QString& area) {
        insert("Contratados", testing_support::crewRow(nome, profissao, area));
    }
};

}  // namespace nav_test
