#pragma once
// Seen first by every source of the game's layers (cmake/Layers.cmake): a fight replays the same from
// its seed only if the game reads the time from engine::time::Clock and draws chance from
// engine::base::Random, so the other clocks and generators fail to build there. The engine and the
// platform, which hold that clock and the secure source, and the desktop host do not see this.
//
// The standard headers that name these are read first, so that only the game's own uses fail.
// <random> is not among them: the game has no use for it, and including it fails too.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <mutex>
#include <shared_mutex>
#include <thread>

#include <sys/time.h>

// `time` and `clock` are also names of the game's own (engine::time, a clock variable): only the calls
// go. The compiler of the build refuses std::time too; clang, behind the checks, only the plain call.
extern "C" {
std::time_t time(std::time_t*) noexcept __attribute__((unavailable("the game reads engine::time::Clock")));
std::clock_t clock() noexcept __attribute__((unavailable("the game reads engine::time::Clock")));
}

#pragma GCC poison system_clock steady_clock high_resolution_clock gettimeofday clock_gettime timespec_get
#pragma GCC poison rand srand rand_r drand48 lrand48 mrand48 srand48 srandom random_device
