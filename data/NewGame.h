#pragma once
// The new game's rewrite of the game tables back to their starting content. The rewrites read
// nothing: the values written never depend on what the tables held. Each one is all or nothing,
// and fails (changing nothing) when a row it relies on is missing or cannot be written.
#include <functional>

namespace ui { class GameContext; }

namespace data {

// The commander's money and scores, the station's stores, the station's pool of people (the
// dead of earlier games stay in the morgue), the 22 ship modules, the 11 station modules and
// the 10 artefacts.
bool InicializaTabelas(ui::GameContext& ctx);
// The 33 cargo rows; the five reserve variables become 100 and their rows take them.
bool InicializaTabShip(ui::GameContext& ctx);
// The six trading platforms.
bool InicializaTabPC(ui::GameContext& ctx);

// A whole new game's table work in one transaction: the three rewrites in that order, then the
// 18 saved variables with their new-game values, so that a continue never mixes an earlier
// game's calendar with these tables. A failure or a killed program leaves the previous game
// whole. depoisDoPasso, when given, is told 1 to 4 as each step is written (not yet stored).
bool startNewGame(ui::GameContext& ctx, const std::function<void(int passo)>& depoisDoPasso = {});

}  // namespace data
