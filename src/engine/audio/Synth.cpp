/*
 * Renders every note by running an oscillator through an optional filter and an envelope and
 * adding the result into one buffer, sized beforehand to hold the latest layer end and the echo
 * tail. Whole-buffer steps then rework it in place, in an order that matters. Drive bends the dry
 * sum, so echoes repeat the saturated sound without being saturated again. The loop is closed on
 * the echoed sound, and scaling follows because each earlier step can change the level.
 */
#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/Random.h"

namespace engine::audio {
namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Softens the step of a square or saw wave around a discontinuity, which keeps high notes from aliasing.
float PolyBlep(float t, float dt) {
  // t is the phase in 0..1 and dt the phase gained per sample, so the correction acts within one
  // sample of the wrap. At t = 0 it is -1, which puts a saw at 0, midway through its jump. A dt of
  // 0 meets neither test and is never divided by.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1;
  }
  if (t > 1 - dt) {
    t = (t - 1) / dt;
    return t * t + t + t + 1;
  }
  return 0;
}

float Lerp(float a, float b, float u) { return a + (b - a) * u; }

// Halfway from 440 to 880, linear gives 660 and exponential about 622, the same musical interval
// from both ends.
float SweepAt(float from, float to, Sweep sweep, float u) {
  if (to <= 0 || to == from) return from;
  return sweep == Sweep::linear ? Lerp(from, to, u) : from * std::pow(to / from, u);
}

float EnvelopeAt(const Envelope& e, float t, float duration) {
  // Release scales whatever level has been reached, so it can begin inside attack or decay without
  // a jump. With the default envelope and a duration of 0.2 it starts at 0.15; at 0.175 the level
  // is 0.5 * 0.5 * 0.5 = 0.125.
  const float releaseStart = std::max(0.0f, duration - e.release);
  float level;
  if (t < e.attack)
    level = t / e.attack;
  else if (t < e.attack + e.decay) {
    const float u = 1 - (t - e.attack) / e.decay;
    level = e.sustain + (1 - e.sustain) * u * u;
  } else
    level = e.sustain;
  if (t >= releaseStart && e.release > 0) {
    const float u = 1 - (t - releaseStart) / e.release;
    level *= std::max(0.0f, u * u);
  }
  return level;
}

// A state-variable filter in its trapezoidal form: stable under sweeps of cutoff and resonance.
class Svf {
 public:
  void Tune(float cutoff, float q, float sampleRate) {
    // tan grows without bound towards half the sample rate, hence the cap. The integrator state is
    // left alone, so retuning mid-note does not restart the filter.
    const float g = std::tan(std::numbers::pi_v<float> * std::min(cutoff, sampleRate * 0.49f) / sampleRate);
    k_ = 1 / q;
    a1_ = 1 / (1 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
  }

  float Process(float in, FilterType type) {
    const float v3 = in - ic2_;
    const float v1 = a1_ * ic1_ + a2_ * v3;
    const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    switch (type) {
      case FilterType::lowpass: return v2;
      case FilterType::highpass: return in - k_ * v1 - v2;
      case FilterType::bandpass: return v1;
      case FilterType::none: break;
    }
    return in;
  }

 private:
  float ic1_ = 0, ic2_ = 0;
  float k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
};

// Sweeps, vibrato and filter tuning move at this many samples a step (0.36 ms at 44.1 kHz): too fine to
// hear, and it spares a power and a tangent per sample.
constexpr size_t kControlStep = 16;

class Oscillator {
 public:
  Oscillator(Wave wave, float duty, uint64_t seed) : wave_(wave), duty_(duty), random_(seed) {}

  float Next(float frequency, float sampleRate) {
    const float dt = frequency / sampleRate;
    float v = Sample(dt);
    phase_ += dt;
    if (phase_ >= 1) phase_ -= std::floor(phase_);
    return v;
  }

 private:
  float Sample(float dt) {
    switch (wave_) {
      case Wave::sine: return std::sin(kTwoPi * phase_);
      case Wave::saw: return 2 * phase_ - 1 - PolyBlep(phase_, dt);
      case Wave::triangle: return 1 - 4 * std::abs(phase_ - 0.5f);
      case Wave::square: {
        float v = phase_ < duty_ ? 1.0f : -1.0f;
        v += PolyBlep(phase_, dt);
        // The square also falls at duty, so the phase is shifted to put that edge at 0: with duty
        // 0.25, phase 0.3 becomes 0.05 and phase 0.2 becomes 0.95.
        float shifted = phase_ - duty_ + (phase_ < duty_ ? 1.0f : 0.0f);
        return v - PolyBlep(shifted, dt);
      }
      case Wave::noise: {
        // White when dt is 0; otherwise a new value each cycle of the frequency (a crunchier noise).
        if (dt <= 0 || phase_ + dt >= 1 || !held_) {
          held_ = true;
          hold_ = random_.Range(-1.0f, 1.0f);
        }
        return hold_;
      }
    }
    return 0;
  }

  Wave wave_;
  float duty_;
  float phase_ = 0;
  base::Random random_;
  bool held_ = false;
  float hold_ = 0;
};

void RenderNote(const Layer& layer, const Note& note, float pitch, uint64_t seed, int rate,
                std::vector<float>& out) {
  const float transpose = pitch * std::pow(2.0f, note.semitones / 12);
  const float f0 = layer.frequency * transpose, f1 = layer.frequencyEnd * transpose;
  const size_t first = static_cast<size_t>((layer.start + note.at) * rate);
  const size_t count = static_cast<size_t>(layer.duration * rate);
  Oscillator osc(layer.wave, layer.duty, seed);
  Svf filter;
  const float fs = static_cast<float>(rate);
  const bool filtered = layer.filter.type != FilterType::none;
  float f = f0;
  for (size_t i = 0; i < count && first + i < out.size(); ++i) {
    const float t = static_cast<float>(i) / fs;
    // Sample 0 is a control step too, so the filter is tuned before its first use.
    if (i % kControlStep == 0) {
      const float u = static_cast<float>(i) / static_cast<float>(count);
      f = SweepAt(f0, f1, layer.sweep, u);
      if (layer.vibratoDepth > 0)
        f *= std::pow(2.0f, layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t) / 12);
      if (filtered)
        filter.Tune(SweepAt(layer.filter.cutoff * transpose, layer.filter.cutoffEnd * transpose,
                            Sweep::exponential, u),
                    layer.filter.resonance, fs);
    }
    float v = osc.Next(f, fs);
    if (filtered) v = filter.Process(v, layer.filter.type);
    out[first + i] += v * EnvelopeAt(layer.envelope, t, layer.duration) * layer.volume * note.volume;
  }
}

float LayerEnd(const Layer& layer) {
  float lastNote = 0;
  for (const Note& n : layer.notes) lastNote = std::max(lastNote, n.at);
  return layer.start + lastNote + layer.duration;
}

size_t EchoTailSamples(const Recipe& r) {
  if (r.echoDelay <= 0 || r.echoFeedback <= 0) return 0;
  // Counts the repeats until the echo falls to 1%: feedback 0.3 needs 3.8, rounded up to 4. The
  // cap of 16 bounds the tail for slowly fading echoes.
  const int repeats = std::min(16, static_cast<int>(std::ceil(std::log(0.01f) / std::log(r.echoFeedback))));
  return static_cast<size_t>(r.echoDelay * r.sampleRate * repeats);
}

void ApplyEcho(const Recipe& r, std::vector<float>& out) {
  if (r.echoDelay <= 0) return;
  const size_t d = static_cast<size_t>(r.echoDelay * r.sampleRate);
  // Reads samples that already carry echo, so going upwards makes the repeats build on each other:
  // 0.3, 0.09, 0.027.
  for (size_t i = d; i < out.size(); ++i) out[i] += out[i - d] * r.echoFeedback;
}

void ApplyDrive(const Recipe& r, std::vector<float>& out) {
  if (r.drive <= 0) return;
  // Dividing by tanh(drive) keeps an input of 1 at 1, while quieter samples are raised: at drive
  // 2, 0.5 becomes about 0.79.
  const float norm = std::tanh(r.drive);
  for (float& s : out) s = std::tanh(s * r.drive) / norm;
}

// Fades the last stretch into the first and drops it: the new end runs straight on into the start.
void CloseLoop(const Recipe& r, std::vector<float>& out) {
  const size_t blend = std::min(out.size() / 4, static_cast<size_t>(r.sampleRate / 20));  // 50 ms at most
  if (blend == 0) return;
  const size_t tail = out.size() - blend;
  for (size_t i = 0; i < blend; ++i) {
    const float u = static_cast<float>(i) / static_cast<float>(blend);
    // At i = 0 this is purely out[tail], the sample that followed the new last one, so the wrap is
    // continuous. One second at 44.1 kHz blends 2205 samples and keeps 41895.
    out[i] = out[i] * u + out[tail + i] * (1 - u);
  }
  out.resize(tail);
}

void Finish(const Recipe& r, std::vector<float>& out) {
  float peak = 0;
  for (float s : out) peak = std::max(peak, std::abs(s));
  if (peak > 0)
    for (float& s : out) s *= r.peak / peak;
  // A fade would put a gap at the seam of a loop.
  if (r.loop) return;
  const size_t fade =
      std::min(out.size(), static_cast<size_t>(r.sampleRate / 500));  // 2 ms: no click at the end
  for (size_t i = 0; i < fade; ++i)
    out[out.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}
}  // namespace

std::vector<float> Synthesize(const Recipe& recipe, int variant) {
  Variant v;
  // A number outside 1..n leaves the default variant, with pitch 1 and no added seed.
  if (variant > 0 && variant <= static_cast<int>(recipe.variants.size())) v = recipe.variants[variant - 1];
  float end = 0;
  // Must shrink by pitch exactly as start, at and duration do below, or notes would be cut short
  // or trailed by silence.
  for (const Layer& l : recipe.layers) end = std::max(end, LayerEnd(l) / v.pitch);
  std::vector<float> out(static_cast<size_t>(end * recipe.sampleRate) + EchoTailSamples(recipe), 0.0f);
  const uint64_t seed = recipe.seed + v.seed;
  const Note single;
  for (size_t li = 0; li < recipe.layers.size(); ++li) {
    Layer layer = recipe.layers[li];
    layer.start /= v.pitch;  // a higher variant is a shorter one, as if played faster
    layer.duration /= v.pitch;
    const auto& notes = layer.notes.empty() ? std::vector<Note>{single} : layer.notes;
    for (size_t ni = 0; ni < notes.size(); ++ni) {
      Note n = notes[ni];
      n.at /= v.pitch;
      // Spreads the seeds so that layers and notes draw different noise: seed 1, layer 2, note 3
      // gives 1000003 + 262 + 3 = 1000268.
      RenderNote(layer, n, v.pitch, seed * 1000003 + li * 131 + ni, recipe.sampleRate, out);
    }
  }
  ApplyDrive(recipe, out);
  ApplyEcho(recipe, out);
  if (recipe.loop) CloseLoop(recipe, out);
  Finish(recipe, out);
  return out;
}

}  // namespace engine::audio
