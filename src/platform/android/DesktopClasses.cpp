// The desktop's answers to the platform classes that the game calls through the bridge.
#include "platform/android/Bridge.h"
#include "platform/android/IconSwitcher.h"
#include "platform/android/Locale.h"
#include "platform/android/Vibrator.h"
#include "platform/links/UrlOpener.h"

namespace platform::android {
namespace {

std::vector<int64_t> AsList(const JavaValue& v) {
  if (auto* l = std::get_if<std::vector<int64_t>>(&v)) return *l;
  throw BridgeError("expected a list of whole numbers");
}

// Checks the index, so a call with too few arguments ends in a BridgeError instead of a read past
// the end. Surplus arguments are ignored. The reference points into args and lives no longer than
// it does.
const JavaValue& Arg(const JavaArgs& args, size_t i) {
  if (i >= args.size()) throw BridgeError("missing argument " + std::to_string(i));
  return args[i];
}

std::shared_ptr<JavaObject> MakeVibrator() {
  auto v = std::make_shared<JavaObject>("android.os.Vibrator");
  v->Method("hasVibrator", [](const JavaArgs&) -> JavaValue { return Vibrator::Get().HasVibrator(); });
  // vibrate(effect), vibrate(milliseconds) or vibrate(timings, repeat)
  v->Method("vibrate", [](const JavaArgs& args) -> JavaValue {
    const JavaValue& first = Arg(args, 0);
    // The kind held by the first argument selects the overload. Numbers and lists must be tested
    // first, because AsObject throws for both.
    if (std::holds_alternative<int64_t>(first)) {
      Vibrator::Get().OneShot(AsInt(first));
    } else if (std::holds_alternative<std::vector<int64_t>>(first)) {
      // Empty amplitudes make Waveform use the default strength. The repeat argument is not read,
      // so the pattern plays once.
      Vibrator::Get().Waveform(AsList(first), {});
    } else {
      auto effect = AsObject(first);
      // Only createOneShot sets "duration", so its presence tells the two kinds of effect apart.
      // The test uses count because operator[] would insert an empty entry, and the next vibrate
      // with the same waveform effect would then take the wrong branch.
      if (effect->fields.count("duration"))
        Vibrator::Get().OneShot(AsInt(effect->fields["duration"]),
                                static_cast<int>(AsInt(effect->fields["amplitude"])));
      else
        Vibrator::Get().Waveform(AsList(effect->fields["timings"]), AsList(effect->fields["amplitudes"]));
    }
    return {};
  });
  return v;
}

// Builds effects as plain records whose field names must match those that MakeVibrator's "vibrate"
// reads. Arguments are checked here, so a wrong kind throws when the effect is created, not when
// it is played.
JavaClass VibrationEffectClass() {
  JavaClass c;
  c.staticMethods["createOneShot"] = [](const JavaArgs& args) -> JavaValue {
    auto e = std::make_shared<JavaObject>("android.os.VibrationEffect");
    e->fields["duration"] = AsInt(Arg(args, 0));
    e->fields["amplitude"] = AsInt(Arg(args, 1));
    return e;
  };
  c.staticMethods["createWaveform"] = [](const JavaArgs& args) -> JavaValue {
    auto e = std::make_shared<JavaObject>("android.os.VibrationEffect");
    e->fields["timings"] = AsList(Arg(args, 0));
    e->fields["amplitudes"] = AsList(Arg(args, 1));
    e->fields["repeat"] = AsInt(Arg(args, 2));
    return e;
  };
  return c;
}

// A parsed address keeps its text; the desktop has no more to it.
JavaClass UriClass() {
  JavaClass c;
  c.staticMethods["parse"] = [](const JavaArgs& args) -> JavaValue {
    auto uri = std::make_shared<JavaObject>("android.net.Uri");
    const std::string text = AsString(Arg(args, 0));
    uri->fields["text"] = text;
    // The method keeps its own copy of the text. Capturing the shared pointer to uri would make
    // the object own itself and never be freed.
    uri->Method("toString", [text](const JavaArgs&) -> JavaValue { return text; });
    return uri;
  };
  return c;
}

// Intent(action, uri) with its categories and flags, as startActivity reads them.
JavaClass IntentClass() {
  JavaClass c;
  c.staticMethods["<init>"] = [](const JavaArgs& args) -> JavaValue {
    auto intent = std::make_shared<JavaObject>("android.content.Intent");
    intent->fields["action"] = AsString(Arg(args, 0));
    intent->fields["data"] = AsObject(Arg(args, 1));
    intent->fields["categories"] = std::string();
    intent->fields["flags"] = int64_t{0};
    // The methods are stored inside the intent, so a strong pointer in them would keep it alive
    // forever. lock() succeeds during a Bridge::Call, which holds the object until the method
    // returns.
    std::weak_ptr<JavaObject> self = intent;
    intent->Method("addCategory", [self](const JavaArgs& a) -> JavaValue {
      auto i = self.lock();
      // Each category is closed with a semicolon: adding "A" and then "B" gives "A;B;". Returning
      // the intent lets calls be chained.
      i->fields["categories"] = AsString(i->fields["categories"]) + AsString(Arg(a, 0)) + ";";
      return i;
    });
    intent->Method("setFlags", [self](const JavaArgs& a) -> JavaValue {
      auto i = self.lock();
      // Replaces the earlier flags; they are not combined.
      i->fields["flags"] = AsInt(Arg(a, 0));
      return i;
    });
    return intent;
  };
  return c;
}

// A browsable VIEW intent goes to the system's opener; with none that takes it, the activity is not
// found, as on a phone without a browser.
JavaValue StartActivity(const JavaArgs& args) {
  auto intent = AsObject(Arg(args, 0));
  const bool view = AsString(intent->fields["action"]) == "android.intent.action.VIEW";
  // Reads the "text" field that Uri.parse stored. A data object without that field yields an empty
  // value, and AsString throws.
  const std::string url = AsString(AsObject(intent->fields["data"])->fields["text"]);
  // For an action other than VIEW the opener is not asked at all. The exception is how the caller
  // learns that nothing was opened.
  if (!view || !platform::links::UrlOpener::Get().Open(url))
    throw BridgeError("ActivityNotFoundException: no activity found to handle the intent");
  return {};
}

// Creates one activity and one vibrator per registration. The lambdas share ownership of them, so
// repeated reads of currentActivity give the same object for as long as the class stays registered
// or someone holds it.
JavaClass ActivityClass() {
  auto activity = std::make_shared<JavaObject>("app.inkcart.GameActivity");
  auto vibrator = MakeVibrator();
  activity->Method("getSystemService", [vibrator](const JavaArgs& args) -> JavaValue {
    if (AsString(Arg(args, 0)) == "vibrator") return vibrator;
    // Another service name gives an empty value, not an error; an instance call on that value then
    // throws in AsObject.
    return {};
  });
  activity->Method("startActivity", StartActivity);
  JavaClass c;
  c.staticFields["currentActivity"] = [activity]() -> JavaValue { return activity; };
  c.staticMethods["vibrate"] = [](const JavaArgs&) -> JavaValue {  // the host's default vibration
    Vibrator::Get().OneShot(400);
    return {};
  };
  return c;
}

JavaClass LocaleClass() {
  JavaClass c;
  c.staticMethods["getDefault"] = [](const JavaArgs&) -> JavaValue {
    // The environment is read at each getDefault. Both methods capture copies of the result, so
    // one Locale object keeps its answers while a later getDefault can see changed variables.
    const Locale locale = Locale::FromEnvironment();
    auto o = std::make_shared<JavaObject>("java.util.Locale");
    o->Method("getCountry", [locale](const JavaArgs&) -> JavaValue { return locale.country; });
    o->Method("getLanguage", [locale](const JavaArgs&) -> JavaValue { return locale.language; });
    return o;
  };
  return c;
}

JavaClass IconSwitcherClass() {
  JavaClass c;
  c.staticMethods["current"] = [](const JavaArgs& args) -> JavaValue {
    // The result is dropped: the call is here for its check, which throws when the first argument
    // is missing or not an object.
    AsObject(Arg(args, 0));  // the activity
    return IconSwitcher::Get().Current();
  };
  c.staticMethods["schedule"] = [](const JavaArgs& args) -> JavaValue {
    AsObject(Arg(args, 0));
    // The delay is in milliseconds. A name without a launcher entry makes Schedule throw, and that
    // BridgeError passes through to the bridge's caller.
    IconSwitcher::Get().Schedule(AsString(Arg(args, 1)), AsInt(Arg(args, 2)));
    return {};
  };
  c.staticMethods["cancel"] = [](const JavaArgs&) -> JavaValue {
    IconSwitcher::Get().Cancel();
    return {};
  };
  return c;
}

}  // namespace

// Runs when the process's bridge is first made and again in Reset. It replaces classes of the same
// names and leaves others alone; Reset clears the map first to be rid of those.
void RegisterDesktopClasses(Bridge& bridge) {
  bridge.Register(IconSwitcher::JavaClass, IconSwitcherClass());
  bridge.Register("java.util.Locale", LocaleClass());
  bridge.Register("app.inkcart.GameActivity", ActivityClass());
  bridge.Register("android.os.VibrationEffect", VibrationEffectClass());
  bridge.Register("android.net.Uri", UriClass());
  bridge.Register("android.content.Intent", IntentClass());
  JavaClass version;
  // The type is spelled out because AsInt accepts int64_t alone.
  version.staticFields["SDK_INT"] = []() -> JavaValue { return int64_t{26}; };  // amplitudes are supported
  bridge.Register("android.os.Build$VERSION", std::move(version));
}

}  // namespace platform::android
