/*
 * Checks clips and controllers as data, without a scene or running frames. Clips built in code are
 * sampled at chosen times, and controllers are read from JSON text, both well-formed and faulty. A
 * last test loads the animation files that ship with the program, so a broken one shows up here.
 */
#include "engine/anim/Clip.h"

#include <gtest/gtest.h>

#include "engine/anim/Controller.h"
#include "engine/assets/Assets.h"
#include "engine/json/Json.h"

using namespace engine;
using namespace engine::anim;

TEST(Clip, TracksHoldTheirEndsAndEaseBetweenKeys) {
  Clip clip;
  clip.Key("scale", 0.5f, glm::vec3(1), tween::Ease::inQuad)
      .Key("scale", 0.0f, glm::vec3(0))  // keys sort by time
      .Key("scale", 1.0f, glm::vec3(3))
      .Key("active", 0.0f, 0.0f)
      .Key("active", 0.6f, 1.0f)
      .Event(0.8f, "late")
      .Event(0.2f, "early");
  // Tracks stand in the order in which their properties were first keyed: scale, then active.
  // Times outside the keys give the nearest end, so -1 reads the first key and 7 the last.
  const Track& scale = clip.tracks[0];
  EXPECT_EQ(scale.Sample(-1).x, 0);
  EXPECT_FLOAT_EQ(scale.Sample(0.25f).x, 0.5f);  // linear from the first key
  EXPECT_FLOAT_EQ(scale.Sample(0.75f).x, 1.5f);  // in-quad from the second: 1 + 2 · 0.25
  EXPECT_EQ(scale.Sample(7).x, 3);
  // A stepped track does not blend: it holds 0 right up to the key at 0.6 and has the new value at
  // that very time.
  EXPECT_TRUE(clip.tracks[1].step);
  EXPECT_EQ(clip.tracks[1].Sample(0.59f).x, 0);
  EXPECT_EQ(clip.tracks[1].Sample(0.6f).x, 1);
  EXPECT_EQ(clip.events.front().name, "early");
  EXPECT_FLOAT_EQ(clip.Length(), 1.0f);
}

TEST(Controller, ReadsClipsStatesParametersAndTransitions) {
  // A key's value may be one number or an array of three, and the text uses both. No "start" is
  // given, so the first state listed becomes the start state.
  const auto value = json::Parse(R"({
    "clips": { "Pop": { "tracks": [ { "path": "Body", "property": "scale",
                 "keys": [ { "t": 0, "v": 0, "ease": "outBack" }, { "t": 0.3, "v": [1, 1, 1] } ] } ],
                 "events": [ { "t": 0.3, "name": "Popped" } ] } },
    "states": [ { "name": "Idle", "clip": "Pop", "loop": true }, { "name": "Show", "clip": "Pop", "speed": 2 } ],
    "parameters": { "animState": 3, "visible": true },
    "transitions": [ { "to": "Show", "int": "animState", "greater": 4 },
                     { "from": "Show", "to": "Idle", "atEnd": true, "bool": "visible", "is": false } ] })");
  const Controller c = Controller::FromJson("anims/pop.json", value);
  ASSERT_EQ(c.states.size(), 2u);
  EXPECT_EQ(c.StartState()->name, "Idle");
  // The length comes from the last key; the speed of 2 belongs to the state Show and leaves the
  // clip alone.
  EXPECT_FLOAT_EQ(c.clips.at("Pop").Length(), 0.3f);
  EXPECT_EQ(c.clips.at("Pop").tracks[0].keys[0].ease, tween::Ease::outBack);
  EXPECT_EQ(c.ints.at("animState"), 3);
  EXPECT_TRUE(c.bools.at("visible"));
  EXPECT_EQ(c.transitions[0].conditions[0].kind, Condition::Kind::intGreater);
  // "is": false is stored as the number 0, the same form a bool condition has when built in code.
  EXPECT_EQ(c.transitions[1].conditions[0].value, 0);
  EXPECT_TRUE(c.transitions[1].atEnd);
}

TEST(Controller, ErrorsNameTheFileAndKey) {
  // A valid clips section shared by the cases whose fault lies elsewhere, so each text has a
  // single fault and the reported key is unambiguous. The two cases with a bad key spell out their
  // own clips.
  const std::string clip =
      R"("clips": { "A": { "tracks": [ { "property": "scale", "keys": [ { "t": 0, "v": 1 } ] } ] } })";
  struct Case {
    std::string text;
    std::string key;
  };
  const Case cases[] = {
      {"{" + clip + R"(, "states": [ { "name": "S", "clip": "B" } ] })", "states[0].clip"},
      {"{" + clip + R"(, "states": [ { "name": "S", "clip": "A" } ], "start": "T" })", "start"},
      {"{" + clip +
           R"(, "states": [ { "name": "S", "clip": "A" } ], "transitions": [ { "to": "X", "trigger": "go" } ] })",
       "transitions[0].to"},
      {R"({ "clips": { "A": { "tracks": [ { "property": "scale", "keys": [ { "t": 0, "v": 1, "ease": "wobble" } ] } ] } },
           "states": [ { "name": "S", "clip": "A" } ] })",
       "clips.A.tracks[0].keys[0].ease"},
      {R"({ "clips": { "A": { "tracks": [ { "property": "scale", "keys": [ { "t": 0, "v": "big" } ] } ] } },
           "states": [ { "name": "S", "clip": "A" } ] })",
       "clips.A.tracks[0].keys[0].v"},
      {"{" + clip + R"(, "states": [] })", "states"},
  };
  for (const Case& c : cases) {
    try {
      Controller::FromJson("anims/bad.json", json::Parse(c.text));
      // Reached only when the text was accepted. The failure does not end the test, so the
      // remaining cases still run.
      ADD_FAILURE() << "accepted: " << c.text;
    } catch (const assets::AssetError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("anims/bad.json"), std::string::npos) << message;
      // The surrounding "key " and ":" force a match on the whole key: "states" would otherwise
      // also be found inside "states[0].clip".
      EXPECT_NE(message.find("key " + c.key + ":"), std::string::npos) << message;
    }
  }
}

TEST(Controller, EveryPackagedAnimationLoads) {
  const auto files = assets::Assets::List("anims", ".json");
  // An empty list would let the loop below pass without loading anything.
  EXPECT_FALSE(files.empty());
  for (const auto& file : files) EXPECT_NO_THROW(Controller::Load(file)) << file;
}
