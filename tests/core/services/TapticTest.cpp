/*
 * Checks which vibration request each kind of haptic feedback makes. A fake activity, vibrator and
 * version class on the Java bridge take the place of the device and turn incoming calls into short
 * texts. A test picks an API level, triggers one or more kinds and compares the texts in order.
 * Bridge, AndroidTaptic and the on switch are global, so TearDown restores all three.
 */
#include "core/services/Taptic.h"

#include <gtest/gtest.h>

namespace core::services {
namespace {

using platform::android::AsInt;
using platform::android::AsObject;
using platform::android::Bridge;
using platform::android::JavaArgs;
using platform::android::JavaClass;
using platform::android::JavaObject;
using platform::android::JavaValue;

// Stands in for the device: records each request that reaches the vibrator as text.
class TapticTest : public ::testing::Test {
 protected:
  void SetUp() override { UseApiLevel(26); }
  void TearDown() override {
    Bridge::Get().Reset();
    AndroidTaptic::Reset();
    Taptic::tapticOn = true;
  }

  void UseApiLevel(int64_t level) {
    // Drops what AndroidTaptic holds from an earlier level; SetUp has already chosen 26 when a
    // test asks for another.
    AndroidTaptic::Reset();
    auto vibrator = std::make_shared<JavaObject>("android.os.Vibrator");
    vibrator->Method("vibrate", [this](const JavaArgs& args) -> JavaValue {
      requests.push_back(Describe(args));
      return {};
    });
    auto activity = std::make_shared<JavaObject>("Activity");
    activity->Method("getSystemService", [vibrator](const JavaArgs&) -> JavaValue { return vibrator; });
    JavaClass activityClass;
    activityClass.staticFields["currentActivity"] = [activity]() -> JavaValue { return activity; };
    // A separate route: the default vibration goes to a static method of the activity class and
    // does not pass through the vibrator.
    activityClass.staticMethods["vibrate"] = [this](const JavaArgs&) -> JavaValue {
      requests.push_back("default");
      return {};
    };
    Bridge::Get().Register("app.inkcart.GameActivity", activityClass);
    JavaClass version;
    version.staticFields["SDK_INT"] = [level]() -> JavaValue { return level; };
    Bridge::Get().Register("android.os.Build$VERSION", version);
  }

  static std::string List(const JavaValue& v) {
    std::string out;
    for (int64_t x : std::get<std::vector<int64_t>>(v)) out += (out.empty() ? "" : ",") + std::to_string(x);
    return out;
  }
  static std::string Describe(const JavaArgs& args) {
    // The type of the first argument tells the overloads apart: a number is a plain duration, a
    // list is a pattern followed by its repeat index, and an object is an effect. An effect with a
    // duration field is a single shot, otherwise a waveform.
    const JavaValue& a = args.at(0);
    if (std::holds_alternative<int64_t>(a)) return "ms " + std::to_string(AsInt(a));
    if (std::holds_alternative<std::vector<int64_t>>(a))
      return "timings " + List(a) + " repeat " + std::to_string(AsInt(args.at(1)));
    auto effect = AsObject(a);
    if (effect->fields.count("duration"))
      return "shot " + std::to_string(AsInt(effect->fields["duration"])) + "@" +
             std::to_string(AsInt(effect->fields["amplitude"]));
    return "wave " + List(effect->fields["timings"]) + " / " + List(effect->fields["amplitudes"]);
  }

  static void PlayAll() {
    Taptic::Light();
    Taptic::Medium();
    Taptic::Heavy();
    Taptic::Selection();
    Taptic::Success();
    Taptic::Warning();
    Taptic::Failure();
    Taptic::Vibrate();
    Taptic::Default();
  }

  std::vector<std::string> requests;
};

TEST_F(TapticTest, EveryKindMakesItsRequest) {
  PlayAll();
  // A waveform pairs each time with a strength, so "0,20,20,80 / 0,40,0,255" is 20 ms at 40, a
  // pause of 20 ms, then 80 ms at 255: Light followed by Heavy. Warning is likewise Heavy then
  // Medium, and Failure is Medium twice, Heavy and Light.
  EXPECT_EQ(requests, (std::vector<std::string>{
                          "shot 20@40", "shot 40@120", "shot 80@255", "shot 20@40",
                          "wave 0,20,20,80 / 0,40,0,255", "wave 0,80,20,40 / 0,255,0,120",
                          "wave 0,40,20,40,20,80,20,20 / 0,120,0,120,0,255,0,40", "ms 40", "default"}));
}

TEST_F(TapticTest, BelowApiLevel26OnlyDurationsAndTimingsAreSent) {
  UseApiLevel(25);
  Taptic::Light();
  Taptic::Success();
  // Strengths are lost at this level and only the times remain. A repeat index of -1 makes Android
  // play the pattern once.
  EXPECT_EQ(requests, (std::vector<std::string>{"ms 20", "timings 0,20,20,80 repeat -1"}));
}

TEST_F(TapticTest, TheSwitchOffSilencesEveryKind) {
  Taptic::tapticOn = false;
  PlayAll();
  EXPECT_TRUE(requests.empty());
}

TEST_F(TapticTest, NoVibratorIsNotAnError) {
  // An activity class without a current activity leaves no way to reach a vibrator.
  Bridge::Get().Register("app.inkcart.GameActivity", JavaClass{});
  AndroidTaptic::Reset();
  EXPECT_NO_THROW(PlayAll());
}

}  // namespace
}  // namespace core::services
