#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace engine::audio {

// A sound as a recipe, "sounds/<name>.json". Every key but "layers" is optional:
//   {"seed": 3, "peak": 0.89, "drive": 2, "loop": false, "echo": {"delay": 0.1, "feedback": 0.3},
//    "layers": [{"wave": "square", "start": 0, "duration": 0.3, "frequency": 440, "frequencyEnd": 880,
//                "sweep": "linear", "duty": 0.25, "volume": 1, "vibrato": {"rate": 6, "depth": 0.3},
//                "envelope": {"attack": 0.005, "decay": 0.1, "sustain": 0.5, "release": 0.05},
//                "filter": {"type": "lowpass", "cutoff": 3000, "cutoffEnd": 500, "resonance": 0.7},
//                "notes": [{"at": 0, "semitones": 0, "volume": 1}, {"at": 0.1, "semitones": 4}],
//                "repeat": {"count": 4, "interval": 0.08, "semitones": 2, "fade": 0.8}}],
//    "variants": [{"pitch": 1}, {"pitch": 1.1, "seed": 2}]}
// Layers are summed; each plays once per note (or per repeat). The sum is saturated by drive, echoed,
// then scaled to peak.

enum class Wave { sine, square, saw, triangle, noise };
enum class FilterType { none, lowpass, highpass, bandpass };
enum class Sweep { exponential, linear };

// Times in seconds, levels in 0..1. Attack rises, decay falls to sustain, release ends the layer.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.5f;
  float release = 0.05f;
};

struct Filter {
  FilterType type = FilterType::none;
  float cutoff = 1000;     // Hz at the layer's start
  float cutoffEnd = 0;     // Hz at its end; 0 keeps cutoff
  float resonance = 0.7f;  // Q
};

// One start of a layer: an offset and a transposition.
struct Note {
  float at = 0;         // seconds after the layer's start
  float semitones = 0;  // added to the layer's pitch
  float volume = 1;
};

struct Layer {
  Wave wave = Wave::sine;
  float start = 0;         // seconds into the clip
  float duration = 0.2f;   // seconds, release included
  float frequency = 0;     // Hz; for noise, the sample-and-hold rate, 0 for white noise
  float frequencyEnd = 0;  // Hz at the end; 0 keeps frequency
  Sweep sweep = Sweep::exponential;
  float duty = 0.5f;  // square waves
  float volume = 1;
  float vibratoRate = 0;   // Hz
  float vibratoDepth = 0;  // semitones
  Envelope envelope;
  Filter filter;
  std::vector<Note> notes;  // empty: one note at 0
};

// A numbered variant of a recipe: "pierce2" is variant 2 of "pierce".
struct Variant {
  float pitch = 1;
  uint64_t seed = 0;  // added to the recipe's seed
};

struct Recipe {
  std::string name;
  int sampleRate = 44100;
  uint64_t seed = 1;    // noise is drawn from a generator seeded with this, so clips repeat exactly
  float peak = 0.89f;   // the clip is scaled so that its largest sample has this size (about -1 dBFS)
  float drive = 0;      // soft saturation before scaling; 0 is clean
  float echoDelay = 0;  // seconds; 0 is no echo
  float echoFeedback = 0.3f;
  bool loop = false;  // the end is blended into the start, so that the clip repeats without a seam
  std::vector<Layer> layers;
  std::vector<Variant> variants;
};

// Reads and checks a recipe. Throws assets::AssetError naming the file and the key at fault: an unknown
// key, a wrong type, a value out of range.
Recipe ParseRecipe(std::string_view file, const json::Value& value);
Recipe LoadRecipe(std::string_view name);  // "sounds/<name>.json"

}  // namespace engine::audio
