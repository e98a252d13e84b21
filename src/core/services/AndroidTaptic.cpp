/*
 * Turns a haptic type into a one shot or a waveform and plays it on the system vibrator through
 * the Java bridge. OneShot and Waveform choose the form of the call by API level, then fetch the
 * vibrator. Both the level and the vibrator are looked up on first use and kept in one
 * process-wide state until Reset. A BridgeError while playing is caught and logged at debug level,
 * so the caller is not told that nothing was felt.
 */
#include "core/services/AndroidTaptic.h"

#include "engine/base/Log.h"

namespace core::services {

using platform::android::Bridge;
using platform::android::BridgeError;
using platform::android::JavaValue;

namespace {
struct BackEnd {
  JavaValue vibrator;  // empty until first use
  // -1 means not read yet, while 0 is a failed read.
  int apiLevel = -1;
};
BackEnd& State() {
  static BackEnd state;
  return state;
}
}  // namespace

const AndroidTaptic::Pattern& AndroidTaptic::SuccessPattern() {
  // The lists pair up by index: no pause, 20 ms at 40, 20 ms of pause, 80 ms at 255. They must be
  // equally long, or createWaveform rejects them.
  static const Pattern p{{0, 20, 20, 80}, {0, 40, 0, 255}};
  return p;
}
const AndroidTaptic::Pattern& AndroidTaptic::WarningPattern() {
  static const Pattern p{{0, 80, 20, 40}, {0, 255, 0, 120}};
  return p;
}
const AndroidTaptic::Pattern& AndroidTaptic::FailurePattern() {
  static const Pattern p{{0, 40, 20, 40, 20, 80, 20, 20}, {0, 120, 0, 120, 0, 255, 0, 40}};
  return p;
}

void AndroidTaptic::Reset() { State() = {}; }

int AndroidTaptic::ApiLevel() {
  // A reference, so that the assignments below land in the shared state. A failed read is stored
  // as 0, which passes this test, so it is not tried again until Reset.
  int& level = State().apiLevel;
  if (level >= 0) return level;
  try {
    level = static_cast<int>(
        platform::android::AsInt(Bridge::Get().GetStatic("android.os.Build$VERSION", "SDK_INT")));
  } catch (const BridgeError&) {
    level = 0;  // unknown: durations and timings only, which every device plays
  }
  return level;
}

JavaValue AndroidTaptic::VibratorObject() {
  JavaValue& vibrator = State().vibrator;
  // The result is stored only after both bridge calls have returned; if either throws, the slot
  // stays empty and the next call tries again.
  if (std::holds_alternative<std::monostate>(vibrator)) {
    JavaValue activity = Bridge::Get().GetStatic("app.inkcart.GameActivity", "currentActivity");
    vibrator = Bridge::Call(activity, "getSystemService", {std::string("vibrator")});
  }
  return vibrator;
}

void AndroidTaptic::OneShot(int64_t milliseconds, int64_t amplitude) {
  try {
    // VibrationEffect exists from level 26 on. Below that the amplitude is dropped, and light,
    // medium and heavy differ only in length: 20, 40 and 80 ms.
    if (ApiLevel() > 25) {
      JavaValue effect =
          Bridge::Get().CallStatic("android.os.VibrationEffect", "createOneShot", {milliseconds, amplitude});
      Bridge::Call(VibratorObject(), "vibrate", {effect});
    } else {
      Bridge::Call(VibratorObject(), "vibrate", {milliseconds});
    }
  } catch (const BridgeError& e) {
    engine::base::Log::Debug("Haptics: {}", e.what());  // no vibrator: nothing to feel
  }
}

void AndroidTaptic::Waveform(const Pattern& p) {
  try {
    if (ApiLevel() > 25) {
      // The -1 is the repeat index and means play once; an index of 0 or more would loop from that
      // step until cancelled.
      JavaValue effect = Bridge::Get().CallStatic("android.os.VibrationEffect", "createWaveform",
                                                  {p.timings, p.amplitudes, int64_t{-1}});
      Bridge::Call(VibratorObject(), "vibrate", {effect});
    } else {
      Bridge::Call(VibratorObject(), "vibrate", {p.timings, int64_t{-1}});
    }
  } catch (const BridgeError& e) {
    engine::base::Log::Debug("Haptics: {}", e.what());
  }
}

// Uses the plain duration call at every API level, so it never asks for the level.
void AndroidTaptic::Vibrate(int64_t milliseconds) {
  try {
    Bridge::Call(VibratorObject(), "vibrate", {milliseconds});
  } catch (const BridgeError& e) {
    engine::base::Log::Debug("Haptics: {}", e.what());
  }
}

void AndroidTaptic::Haptic(HapticTypes type) {
  switch (type) {
    case HapticTypes::Selection:
    case HapticTypes::LightImpact: return OneShot(LightDuration, LightAmplitude);
    case HapticTypes::MediumImpact: return OneShot(MediumDuration, MediumAmplitude);
    case HapticTypes::HeavyImpact: return OneShot(HeavyDuration, HeavyAmplitude);
    case HapticTypes::Success: return Waveform(SuccessPattern());
    case HapticTypes::Warning: return Waveform(WarningPattern());
    case HapticTypes::Failure: return Waveform(FailurePattern());
  }
}

}  // namespace core::services
