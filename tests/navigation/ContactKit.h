#pragma once
// The sector with one object met on purpose: a quiet cell where no object of the design
// stands, steps of the ship through it, the sounds heard, and rows of the game database read
// and written as the tests arrange them.
//
//     Contact s;
//     s.meet(s.nav().Poeira1);      // the dust into the quiet cell, the ship just below it
//     s.forward(3);                 // three steps forward, each inside the cell
//     s.heard(4);                   // how many times sound 4 played
//     s.footer(1432, 450);          // the footer picture runs strip 1432 at 450 ms
//     s.setRow("Nave", "IndPesquisa", "Laboratorio", {{"Activo", "S"}});
#include "NavigationTestKit.h"
#include "data/View.h"
#include "media/Pictures.h"
#include "state/GameVariables.h"
#include <algorithm>
#include <utility>
#include <vector>

namespace nav_test {

struct Contact : Sector {
    // The cell (15, 3). From Top 4.0 the ship's first ten steps forward (Top 3.9 .. 3.0) stay
    // in it; the eleventh (Top 2.9) leaves it.
    static constexpr double kLeft = 15.5, kTop = 4.0;
    static constexpr int kStepsInCell = 10;

    explicit Contact(bool withClock = false) : Sector(withClock) {}

    // The ship under the quiet cell and the object in it.
    void meet(ui::Control* object) {
        shipAt(kLeft, kTop);
        put(object, 15.2, 3.2);
    }
    void forward(int steps = 1) {
        for (int i = 0; i < steps; ++i) step(nav().MoveNaveFrente);
    }
    int heard(int sound) const { return int(std::count(this->sound.played.begin(), this->sound.played.end(), sound)); }
    // The footer picture runs that strip at that pace.
    bool footer(int strip, int ms) {
        return f().PictureClip1.Picture().cacheKey() == media::picture(strip).cacheKey() &&
               f().TimerMovTabGraf->Interval() == ms;
    }
    bool shows(const ui::Image* image, int picture) const {
        return image->Visible() && image->Picture().cacheKey() == media::picture(picture).cacheKey();
    }

    // A keyed row of the game database, as the views of the game see it.
    using Values = std::vector<std::pair<const char*, QVariant>>;
    void setRow(const char* table, const char* index, const QString& key, const Values& values) {
        data::View v(d(), QLatin1String(table));
        v.Index(QLatin1String(index));
        v.Seek("=", key);
        QVERIFY2(!v.NoMatch(), qPrintable(key));
        v.Edit();
        for (const auto& [column, value] : values) v.set(QLatin1String(column), value);
        QVERIFY(v.Update());
    }
    QVariant row(const char* table, const char* index, const QString& key, const char* column) {
        data::View v(d(), QLatin1String(table));
        v.Index(QLatin1String(index));
        v.Seek("=", key);
        return v.NoMatch() ? QVariant() : v.Fields(QLatin1String(column));
    }
    void deleteRow(const char* table, const char* index, const QString& key) {
        data::View v(d(), QLatin1String(table));
        v.Index(QLatin1String(index));
        v.Seek("=", key);
        QVERIFY(!v.NoMatch() && v.Delete());
    }
    // The single commander row.
    QVariant commander(const char* column) {
        data::View v(d(), "Comandante");
        return v.Fields(QLatin1String(column));
    }
    void setCommander(const Values& values) {
        data::View v(d(), "Comandante");
        v.Edit();
        for (const auto& [column, value] : values) v.set(QLatin1String(column), value);
        QVERIFY(v.Update());
    }
};

}  // namespace nav_test
