/*
 * Turns a sound's JSON into a checked Recipe. LoadRecipe reads the file, and ParseRecipe works
 * down from the top object through the layers to their envelopes, filters and notes. Each object
 * passes CheckKeys before its values are read, so a misspelt key is an error and not a setting
 * silently ignored. Numbers go through Num with their limits. Reader::Fail does not return, so
 * parsing goes on only with accepted values.
 */
#include "engine/audio/Recipe.h"

#include <fmt/core.h>

#include <algorithm>
#include <initializer_list>

#include "engine/assets/Assets.h"

namespace engine::audio {
namespace {
using assets::Reader;

void CheckKeys(const Reader& r, std::initializer_list<std::string_view> allowed) {
  // Checked before AsObject is used below. The empty key puts the blame on the object as a whole.
  if (!r.value().IsObject()) r.Fail("", std::string("expected an object, found ") + r.value().TypeName());
  for (const auto& [key, v] : r.value().AsObject())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) r.Fail(key, "unknown key");
}

// Both limits are allowed values. The fallback passes the same test, so a default has to lie
// within the range given with it.
float Num(const Reader& r, std::string_view key, float fallback, float min, float max) {
  const float v = static_cast<float>(r.Number(key, fallback));
  if (v < min || v > max) r.Fail(key, fmt::format("{} is outside {} to {}", v, min, max));
  return v;
}

// Matches the exact spelling, case included. The list for the message grows as names fail to
// match, so it is complete by the time Fail is reached.
template <class E>
E Choice(const Reader& r, std::string_view key, E fallback,
         std::initializer_list<std::pair<const char*, E>> names) {
  if (!r.Has(key)) return fallback;
  const std::string s = r.String(key);
  std::string list;
  for (auto& [name, e] : names) {
    if (s == name) return e;
    list += list.empty() ? name : std::string(", ") + name;
  }
  r.Fail(key, "unknown value '" + s + "'; expected one of " + list);
}

Envelope ReadEnvelope(const Reader& r) {
  CheckKeys(r, {"attack", "decay", "sustain", "release"});
  // The defaults of a fresh Envelope serve as fallbacks, so an object may give only the keys it
  // changes.
  Envelope e;
  e.attack = Num(r, "attack", e.attack, 0, 10);
  e.decay = Num(r, "decay", e.decay, 0, 10);
  e.sustain = Num(r, "sustain", e.sustain, 0, 1);
  e.release = Num(r, "release", e.release, 0, 10);
  return e;
}

Filter ReadFilter(const Reader& r, int sampleRate) {
  CheckKeys(r, {"type", "cutoff", "cutoffEnd", "resonance"});
  // Half the sample rate is the highest frequency the samples can carry: 22050 Hz at 44100.
  const float nyquist = sampleRate / 2.0f;
  Filter f;
  f.type = Choice(r, "type", FilterType::lowpass,
                  {{"lowpass", FilterType::lowpass},
                   {"highpass", FilterType::highpass},
                   {"bandpass", FilterType::bandpass}});
  f.cutoff = Num(r, "cutoff", f.cutoff, 10, nyquist);
  // Here 0 is accepted, being the value for a missing key, while cutoff itself must be at least
  // 10.
  f.cutoffEnd = Num(r, "cutoffEnd", 0, 0, nyquist);
  f.resonance = Num(r, "resonance", f.resonance, 0.1f, 30);
  return f;
}

// Puts the explicit notes first and the repeated ones after them, without sorting by time. A layer
// may use both; with neither the list is empty.
std::vector<Note> ReadNotes(const Reader& layer) {
  std::vector<Note> notes;
  if (layer.Has("notes")) {
    const Reader list = layer.Child("notes");
    if (!list.value().IsArray()) layer.Fail("notes", "expected a list of notes");
    for (size_t i = 0; i < list.Size(); ++i) {
      const Reader n = list.At(i);
      CheckKeys(n, {"at", "semitones", "volume"});
      notes.push_back({Num(n, "at", 0, 0, 60), Num(n, "semitones", 0, -96, 96), Num(n, "volume", 1, 0, 4)});
    }
  }
  if (layer.Has("repeat")) {  // a shorthand for evenly spaced notes, each transposed a step further
    const Reader rep = layer.Child("repeat");
    CheckKeys(rep, {"count", "interval", "semitones", "fade"});
    // The fraction is cut off after the range check, so 2.9 gives two notes.
    const int count = static_cast<int>(Num(rep, "count", 2, 1, 256));
    const float interval = Num(rep, "interval", 0.1f, 0.001f, 10);
    const float step = Num(rep, "semitones", 0, -24, 24);
    const float fade = Num(rep, "fade", 1, 0, 2);  // volume factor from one repeat to the next
    float volume = 1;
    // The first note keeps volume 1 and no transposition. Count 3, interval 0.1, semitones 2 and
    // fade 0.5 give notes at 0, 0.1 and 0.2, raised by 0, 2 and 4, at volumes 1, 0.5 and 0.25.
    for (int i = 0; i < count; ++i, volume *= fade) notes.push_back({interval * i, step * i, volume});
  }
  return notes;
}

Layer ReadLayer(const Reader& r, int sampleRate) {
  CheckKeys(r, {"wave", "start", "duration", "frequency", "frequencyEnd", "sweep", "duty", "volume",
                "vibrato", "envelope", "filter", "notes", "repeat"});
  const float nyquist = sampleRate / 2.0f;
  Layer l;
  l.wave = Choice(r, "wave", Wave::sine,
                  {{"sine", Wave::sine},
                   {"square", Wave::square},
                   {"saw", Wave::saw},
                   {"triangle", Wave::triangle},
                   {"noise", Wave::noise}});
  l.start = Num(r, "start", 0, 0, 60);
  l.duration = Num(r, "duration", l.duration, 0.001f, 60);
  // The fallback of 0 lets noise leave the frequency out; the next check rejects it for every
  // other wave.
  l.frequency = Num(r, "frequency", 0, 0, nyquist);
  if (l.wave != Wave::noise && l.frequency <= 0) r.Fail("frequency", "a tone needs a frequency above 0 Hz");
  l.frequencyEnd = Num(r, "frequencyEnd", 0, 0, nyquist);
  l.sweep = Choice(r, "sweep", Sweep::exponential,
                   {{"exponential", Sweep::exponential}, {"linear", Sweep::linear}});
  l.duty = Num(r, "duty", l.duty, 0.01f, 0.99f);
  l.volume = Num(r, "volume", 1, 0, 4);
  if (r.Has("vibrato")) {
    const Reader v = r.Child("vibrato");
    CheckKeys(v, {"rate", "depth"});
    // These fallbacks apply only inside a "vibrato" object: an empty one gives rate 5 and depth
    // 0.5, while a layer without the key keeps the defaults of Layer.
    l.vibratoRate = Num(v, "rate", 5, 0, 100);
    l.vibratoDepth = Num(v, "depth", 0.5f, 0, 24);
  }
  if (r.Has("envelope")) l.envelope = ReadEnvelope(r.Child("envelope"));
  if (r.Has("filter")) l.filter = ReadFilter(r.Child("filter"), sampleRate);
  // Takes the layer's own reader, since "notes" and "repeat" are both keys of the layer.
  l.notes = ReadNotes(r);
  return l;
}
}  // namespace

Recipe ParseRecipe(std::string_view file, const json::Value& value) {
  const Reader r(std::string(file), value);
  CheckKeys(r, {"sampleRate", "seed", "peak", "drive", "loop", "echo", "layers", "variants"});
  Recipe recipe;
  // Read before the layers, whose frequency limits depend on it: at 8000 Hz a tone can be 4000 Hz
  // at most.
  recipe.sampleRate = static_cast<int>(Num(r, "sampleRate", 44100, 8000, 96000));
  recipe.seed = static_cast<uint64_t>(Num(r, "seed", 1, 0, 4294967295.0f));
  recipe.peak = Num(r, "peak", recipe.peak, 0.01f, 1);
  recipe.drive = Num(r, "drive", 0, 0, 20);
  recipe.loop = r.Bool("loop", false);
  if (r.Has("echo")) {
    const Reader e = r.Child("echo");
    CheckKeys(e, {"delay", "feedback"});
    // An "echo" object without a delay gets 0.1; without the object, the recipe keeps its default
    // delay.
    recipe.echoDelay = Num(e, "delay", 0.1f, 0.001f, 2);
    recipe.echoFeedback = Num(e, "feedback", recipe.echoFeedback, 0, 0.9f);
  }
  const Reader layers = r.Child("layers");
  if (!layers.value().IsArray() || layers.Size() == 0)
    r.Fail("layers", "expected a list of one layer or more");
  for (size_t i = 0; i < layers.Size(); ++i)
    recipe.layers.push_back(ReadLayer(layers.At(i), recipe.sampleRate));
  if (r.Has("variants")) {
    const Reader list = r.Child("variants");
    if (!list.value().IsArray()) r.Fail("variants", "expected a list of variants");
    for (size_t i = 0; i < list.Size(); ++i) {
      const Reader v = list.At(i);
      CheckKeys(v, {"pitch", "seed"});
      // The order matters, as a variant is asked for by its place in the list, starting at 1. An
      // empty object is valid and gives pitch 1 and seed 0.
      recipe.variants.push_back(
          {Num(v, "pitch", 1, 0.05f, 20), static_cast<uint64_t>(Num(v, "seed", 0, 0, 1e9f))});
    }
  }
  return recipe;
}

Recipe LoadRecipe(std::string_view name) {
  const std::string file = "sounds/" + std::string(name) + ".json";
  Recipe recipe = ParseRecipe(file, assets::Assets::ReadJson(file));
  // ParseRecipe does not set the name, so a caller that uses it directly has to do this itself.
  recipe.name = std::string(name);
  return recipe;
}

}  // namespace engine::audio
