#pragma once
#include <boost/describe/enum.hpp>

namespace core::controller {

// The game state; one at a time, held by the game controller.
enum class States { draw = 0, settings = 1, menu = 2, play = 3, gameover = 4, win = 5, basebuild = 6 };
BOOST_DESCRIBE_ENUM(States, draw, settings, menu, play, gameover, win, basebuild)

// How the last fight ended; set by the rider, read by the fight camera.
enum class GameoverTypes { none = 0, kill = 1, ground = 2, water = 3, walls = 4 };
BOOST_DESCRIBE_ENUM(GameoverTypes, none, kill, ground, water, walls)

// Codes of the currencies in spending and counting; other codes are no currency.
enum class CurrencyTypes { coins = 1, skipits = 2, hammers = 3, gems = 10 };

// "draw", "play", ...
const char* StateName(States state);

}  // namespace core::controller
