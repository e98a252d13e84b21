/*
 * Builds a controller from JSON or from chained Add calls and answers lookups by name. FromJson
 * reads clips, states, parameters and transitions, then Check verifies the names between them, so
 * the states and transitions of a loaded controller lead to something that exists. A controller
 * chained in code does not pass through Check. The readers report a bad value by throwing, which
 * discards the half-built controller. Load keeps finished controllers for sharing.
 */
#include "engine/anim/Controller.h"

#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

namespace engine::anim {
namespace {
using assets::Reader;

// Fills the channels from the left and leaves the rest 0: 0.5 becomes (0.5, 0, 0, 0), true becomes
// (1, 0, 0, 0) and [1, 2] becomes (1, 2, 0, 0). Other shapes are refused through Fail.
glm::vec4 ReadValue(const Reader& key) {
  const json::Value* v = key.value().Find("v");
  if (!v) key.Fail("v", "missing");
  if (v->IsNumber()) return glm::vec4(static_cast<float>(v->AsDouble()), 0, 0, 0);
  if (v->IsBool()) return glm::vec4(v->AsBool() ? 1.0f : 0.0f, 0, 0, 0);
  if (!v->IsArray() || v->Size() < 1 || v->Size() > 4) key.Fail("v", "expected a number or a list of 1 to 4");
  glm::vec4 out(0);
  for (size_t i = 0; i < v->Size(); ++i) {
    const json::Value& e = v->AsArray()[i];
    if (!e.IsNumber()) key.Fail("v[" + std::to_string(i) + "]", "expected a number");
    out[static_cast<int>(i)] = static_cast<float>(e.AsDouble());
  }
  return out;
}

tween::Ease ReadEase(const Reader& r, std::string_view key) {
  const std::string name = r.String(key, "linear");
  auto ease = tween::ParseEase(name);
  if (!ease) r.Fail(key, "unknown ease '" + name + "'");
  return *ease;
}

Clip ReadClip(const Reader& r, const std::string& name) {
  Clip clip;
  clip.name = name;
  clip.length = static_cast<float>(r.Number("length", 0));
  if (clip.length < 0) r.Fail("length", "must not be negative");
  if (r.Has("tracks")) {
    const Reader tracks = r.Child("tracks");
    for (size_t i = 0; i < tracks.Size(); ++i) {
      const Reader track = tracks.At(i);
      const std::string property = track.String("property");
      if (property.empty()) track.Fail("property", "must not be empty");
      const std::string path = track.String("path", "");
      const Reader keys = track.Child("keys");
      if (!keys.value().IsArray() || keys.Size() == 0) track.Fail("keys", "expected a list of keys");
      for (size_t k = 0; k < keys.Size(); ++k) {
        const Reader key = keys.At(k);
        clip.Key(property, static_cast<float>(key.Number("t")), ReadValue(key), ReadEase(key, "ease"), path);
      }
      // Set after the keys, because it overrides the default TrackOf chose when the first key made
      // the track. Two entries with the same path and property share one track, and the later step
      // wins.
      clip.TrackOf(path, property).step = track.Bool("step", property == "active");
    }
  }
  if (r.Has("events")) {
    const Reader events = r.Child("events");
    for (size_t i = 0; i < events.Size(); ++i)
      clip.Event(static_cast<float>(events.At(i).Number("t")), events.At(i).String("name"));
  }
  return clip;
}

// Only the first found of trigger, bool and int counts. An int "animState" with "equals" 2 gives
// intEquals and value 2; an int with neither equals nor greater must have less, or the read
// throws.
Condition ReadCondition(const Reader& r) {
  Condition c;
  if (r.Has("trigger")) {
    c.parameter = r.String("trigger");
  } else if (r.Has("bool")) {
    c.kind = Condition::Kind::boolIs;
    c.parameter = r.String("bool");
    c.value = r.Bool("is", true) ? 1 : 0;
  } else if (r.Has("int")) {
    c.parameter = r.String("int");
    if (r.Has("equals")) {
      c.kind = Condition::Kind::intEquals;
      c.value = r.Int("equals");
    } else if (r.Has("greater")) {
      c.kind = Condition::Kind::intGreater;
      c.value = r.Int("greater");
    } else {
      c.kind = Condition::Kind::intLess;
      c.value = r.Int("less");
    }
  }
  return c;
}

// These are the defaults an animator falls back to while it has no value of its own; bools and
// ints live in separate maps.
void ReadParameters(const Reader& r, Controller& c) {
  if (!r.Has("parameters")) return;
  const Reader params = r.Child("parameters");
  if (!params.value().IsObject()) r.Fail("parameters", "expected an object");
  for (const auto& [name, v] : params.value().AsObject()) {
    if (v.IsBool()) {
      c.bools[name] = v.AsBool();
    } else if (v.IsInt()) {
      c.ints[name] = static_cast<int>(v.AsInt());
    } else {
      params.Fail(name, "expected true, false or a whole number");
    }
  }
}

// Runs once everything is read, so a transition may name a state listed anywhere. c.states[i] and
// c.transitions[i] must match entry i of the JSON lists, or the error would name the wrong key.
void Check(const Reader& r, const Controller& c) {
  const Reader states = r.Child("states");
  for (size_t i = 0; i < c.states.size(); ++i)
    if (!c.clips.count(c.states[i].clip)) states.At(i).Fail("clip", "no clip '" + c.states[i].clip + "'");
  if (!c.start.empty() && !c.FindState(c.start)) r.Fail("start", "no state '" + c.start + "'");
  for (size_t i = 0; i < c.transitions.size(); ++i) {
    const TransitionDef& t = c.transitions[i];
    const Reader at = r.Child("transitions").At(i);
    if (!t.from.empty() && !c.FindState(t.from)) at.Fail("from", "no state '" + t.from + "'");
    if (!c.FindState(t.to)) at.Fail("to", "no state '" + t.to + "'");
    if (t.conditions.empty() && !t.atEnd) at.Fail("to", "a transition needs a condition or atEnd");
  }
}
}  // namespace

// With duplicate names the first wins. The pointer aims into `states`, so adding a state can
// invalidate it; an animator holds its controller as const.
const StateDef* Controller::FindState(std::string_view name) const {
  for (const auto& s : states)
    if (s.name == name) return &s;
  return nullptr;
}

const StateDef* Controller::StartState() const {
  if (!start.empty()) return FindState(start);
  return states.empty() ? nullptr : &states.front();
}

const Clip* Controller::ClipOf(const StateDef& state) const {
  auto it = clips.find(state.clip);
  return it == clips.end() ? nullptr : &it->second;
}

Controller& Controller::AddClip(Clip clip) {
  // Copied out first, as the clip is moved into the slot; a clip already there under that name is
  // replaced.
  std::string name = clip.name;
  clips[name] = std::move(clip);
  return *this;
}

Controller& Controller::AddState(std::string name, std::string clip, bool loop, float speed) {
  states.push_back({std::move(name), std::move(clip), loop, speed});
  return *this;
}

Controller& Controller::AddTransition(TransitionDef transition) {
  transitions.push_back(std::move(transition));
  return *this;
}

Controller Controller::Single(Clip clip, bool loop) {
  Controller c;
  if (clip.name.empty()) clip.name = "clip";
  // The state is added while clip.name is still readable, since the next step moves the clip away.
  c.AddState(clip.name, clip.name, loop);
  c.AddClip(std::move(clip));
  return c;
}

Controller Controller::FromJson(const std::string& file, const json::Value& value) {
  const Reader r(file, value);
  if (!value.IsObject()) throw assets::AssetError("Malformed asset " + file + ": expected an object");
  Controller c;
  const Reader clips = r.Child("clips");
  if (!clips.value().IsObject()) r.Fail("clips", "expected an object of clips by name");
  for (const auto& [name, v] : clips.value().AsObject()) c.AddClip(ReadClip(clips.Child(name), name));
  const Reader states = r.Child("states");
  if (!states.value().IsArray() || states.Size() == 0) r.Fail("states", "expected a list of states");
  for (size_t i = 0; i < states.Size(); ++i) {
    const Reader s = states.At(i);
    c.AddState(s.String("name"), s.String("clip"), s.Bool("loop", false),
               static_cast<float>(s.Number("speed", 1)));
  }
  c.start = r.String("start", "");
  ReadParameters(r, c);
  if (r.Has("transitions")) {
    const Reader list = r.Child("transitions");
    for (size_t i = 0; i < list.Size(); ++i) {
      const Reader t = list.At(i);
      TransitionDef def{t.String("from", ""), t.String("to"), {}, t.Bool("atEnd", false)};
      // Animator recognises "any state" by an empty `from`.
      if (def.from == "*") def.from.clear();
      // An entry yields at most one condition; with none, Check accepts it only when atEnd is set.
      if (t.Has("trigger") || t.Has("bool") || t.Has("int")) def.conditions.push_back(ReadCondition(t));
      c.AddTransition(std::move(def));
    }
  }
  Check(r, c);
  return c;
}

std::shared_ptr<const Controller> Controller::Load(const std::string& file) {
  static std::map<std::string, std::shared_ptr<const Controller>> loaded;
  auto& slot = loaded[file];
  // If reading throws, the slot stays null and the next call for this file tries again.
  if (!slot) slot = std::make_shared<const Controller>(FromJson(file, assets::Assets::ReadJson(file)));
  return slot;
}

}  // namespace engine::anim
