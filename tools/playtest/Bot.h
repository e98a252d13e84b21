#pragma once

#include "playtest/Script.h"

namespace playtest {

// `rounds N`: a bot that plays N whole rounds with the pointer only. On the drawing screen it draws a
// stroke from wheel to seat to wheel and on to each weapon, taps FightButton, drives at the enemy by
// holding and dragging, then taps its way through the result screens back to the next drawing screen.
// A fight that goes nowhere for 90 s on a cart that has lost a wheel is repaired once per enemy, as a player
// would. Prints the wins, losses and the median fight length at the end, then each level's results and how
// its fights ended. `rounds N sloppy` draws a stroke that joins nothing, to compare with a well-drawn cart;
// `rounds N wins` plays on until N rounds are won (at most 4N rounds).
// The last step's figures stay readable for `expect`: bot.won, bot.lost, bot.restarted (stalled fights),
// bot.restarted.ordinary (those off boss levels), bot.repaired, bot.medianFight (seconds), bot.winRate.first
// (levels 1 to 3), bot.winRate.later (level 4 on), and bot.endings.weapon, bot.endings.ground,
// bot.endings.water. `fight` plays one round the same way and stops on its result screen, for a script to go
// on by hand; `fight win` plays on through lost rounds until one is won.
// `fight until NAME OP VALUE` plays rounds until the condition holds on a result screen; `goon until NAME
// OP VALUE` taps on from a result, as a round's end does, but never a chest of the chest room.
void AddRoundsStep(Runner& runner);

}  // namespace playtest
