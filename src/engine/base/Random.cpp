/*
 * Produces repeatable pseudo-random numbers: Seed spreads 64 bits over the four state words, Next
 * steps them, and the float and int draws are built on Next. SeedAll stores the run's seed and
 * reseeds both shared generators from it. DerivedSeed reads that stored seed, so its results
 * follow the run only after SeedAll.
 */
#include "engine/base/Random.h"

namespace engine::base {
namespace {
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}
}  // namespace

void Random::Seed(uint64_t seed) {
  uint64_t a = SplitMix(seed), b = SplitMix(seed);
  s_[0] = static_cast<uint32_t>(a);
  s_[1] = static_cast<uint32_t>(a >> 32);
  s_[2] = static_cast<uint32_t>(b);
  // The set bit keeps the state from being all zero, from which Next would return zero for good.
  s_[3] = static_cast<uint32_t>(b >> 32) | 1u;
  draws_ = 0;
}

uint32_t Random::Next() {
  ++draws_;
  const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint32_t t = s_[1] << 9;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 11);
  return result;
}

// 24 bits fit a float exactly, so the largest result is 16777215/16777216, still below 1.
float Random::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return min + static_cast<int>(Next() % static_cast<uint32_t>(max - min));
}

Random& Random::Game() {
  static Random r(1);
  return r;
}

Random& Random::Cosmetic() {
  static Random r(2);
  return r;
}

namespace {
uint64_t runSeed = 1;
}  // namespace

uint64_t Random::DerivedSeed(uint64_t salt) {
  // splitmix64 of the two, so near salts give unrelated seeds.
  uint64_t z = runSeed + 0x9E3779B97F4A7C15ull * (salt + 1);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

void Random::SeedAll(uint64_t seed) {
  runSeed = seed;
  Game().Seed(seed);
  Cosmetic().Seed(seed ^ 0xC05E71Cull);
}

}  // namespace engine::base
