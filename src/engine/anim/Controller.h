#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"

namespace engine::json {
class Value;
}

namespace engine::anim {

struct StateDef {
  std::string name;
  std::string clip;
  bool loop = false;
  float speed = 1;
};

struct Condition {
  enum class Kind { trigger, boolIs, intEquals, intGreater, intLess };
  Kind kind = Kind::trigger;
  std::string parameter;
  int value = 1;  // the bool (1 or 0) or the int compared with
};

// Leaves `from` ("" for any state; absent or "*" in JSON) for `to` once every condition holds; with atEnd,
// only as `from` reaches its end (each pass, when it loops). Tried in the order given.
struct TransitionDef {
  std::string from;
  std::string to;
  std::vector<Condition> conditions;
  bool atEnd = false;
};

// The states of an animator, each playing a clip, and the ways between them. Read from a JSON asset:
//   { "clips": { "Open": { "length": 0.5, "tracks": [ { "path": "Left", "property": "position",
//                  "keys": [ { "t": 0, "v": [-1, 0, 0], "ease": "outCubic" }, { "t": 0.5, "v": [0, 0, 0] } ]
//                  } ],
//               "events": [ { "t": 0.5, "name": "Opened" } ] } },
//     "states": [ { "name": "Opening", "clip": "Open" }, { "name": "Opened", "clip": "Open", "loop": false }
//     ], "start": "Opening", "parameters": { "animState": 0, "visible": false }, "transitions": [ { "from":
//     "Opening", "to": "Opened", "atEnd": true },
//                      { "to": "Opening", "trigger": "Open" }, { "to": "Opened", "int": "animState",
//                      "equals": 2 } ] }
class Controller {
 public:
  std::map<std::string, Clip> clips;
  std::vector<StateDef> states;
  std::vector<TransitionDef> transitions;
  std::string start;  // the first state when empty
  std::map<std::string, bool> bools;
  std::map<std::string, int> ints;

  const StateDef* FindState(std::string_view name) const;
  const StateDef* StartState() const;
  const Clip* ClipOf(const StateDef& state) const;

  Controller& AddClip(Clip clip);
  Controller& AddState(std::string name, std::string clip, bool loop = false, float speed = 1);
  Controller& AddTransition(TransitionDef transition);
  // One state playing the clip.
  static Controller Single(Clip clip, bool loop = false);

  // Throws assets::AssetError naming the file and key of what is wrong, also a state or transition that
  // names no clip or state.
  static Controller FromJson(const std::string& file, const json::Value& value);
  // A packaged file ("anims/transition.json"), read once per run and shared.
  static std::shared_ptr<const Controller> Load(const std::string& file);
};

}  // namespace engine::anim
