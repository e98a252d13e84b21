#pragma once
#include <cstdint>
#include <vector>

namespace engine::base {

// A seeded generator (xoshiro128**). The game draws from Random::Game(); looks that must not
// change the outcome draw from Random::Cosmetic(), so drawing or not gives the same game.
class Random {
 public:
  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);

  uint32_t Next();
  // Numbers drawn since the last Seed: every Value, Range and Chance draws one (Range of an empty span none).
  uint64_t Draws() const { return draws_; }
  // [0, 1)
  float Value();
  // [min, max) for floats; [min, max) for ints, min when max <= min.
  float Range(float min, float max);
  int Range(int min, int max);
  bool Chance(float probability) { return Value() < probability; }

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (int i = static_cast<int>(items.size()) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
  }

  static Random& Game();
  static Random& Cosmetic();
  // Seeds both shared generators; the cosmetic one from a derived seed.
  static void SeedAll(uint64_t seed);
  // A seed of its own for a feature's generator, fixed by the run's seed and `salt`, so a feature
  // can draw without shifting the game's shared sequence.
  static uint64_t DerivedSeed(uint64_t salt);

 private:
  uint32_t s_[4];
  uint64_t draws_ = 0;
};

}  // namespace engine::base
