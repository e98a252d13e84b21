#include "scenes/SaveNotice.h"
#include "scenes/ScreenParts.h"

#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "platform/prefs/Preferences.h"

namespace scenes {

namespace {

namespace kit = engine::ui::kit;
using engine::scene::Object;
using engine::scene::Ref;

// Watches the store each frame and raises the card the first time in the run that a flush failed.
class SaveNotice : public engine::scene::Comp<SaveNotice> {
 public:
  Ref<Object> card;
  static bool open() { return open_; }

  void Update(float) override {
    if (!told_ && platform::prefs::Preferences::Get().unsaved()) told_ = open_ = true;
    // A scene load between the failure and the player's OK shows the card again in the new scene.
    if (card && card->activeSelf() != open_) card->SetActive(open_);
  }
  void Close() {
    open_ = false;
    if (card) card->SetActive(false);
  }

 private:
  static inline bool told_ = false;  // once per run, however many scenes load
  static inline bool open_ = false;  // told and not yet dismissed
};

}  // namespace

void BindSaveNotice(engine::scene::Scene& scene) {
  Object& canvas = scene.Create("SaveNoticeCanvas");
  canvas.Add<engine::ui::Canvas>().sortOrder = 95;  // over every pop-up: nothing else matters as much
  auto& notice = canvas.Add<SaveNotice>();
  Object& layer = kit::Screen(canvas, "SaveNotice");
  Dim(layer);
  Object& card = kit::Card(layer, {.name = "SaveNoticeCard", .spacing = 36});
  kit::Title(card, {.key = "save.notSavedTitle", .size = 100, .height = 140});
  kit::Text(card, {.key = "save.notSaved", .size = 56, .height = 170});
  kit::Button(card, {.name = "SaveNoticeButton",
                     .key = "common.ok",
                     .style = kit::Style::ink,
                     .onClick = [n = Ref<SaveNotice>(&notice)] {
                       if (n) n->Close();
                     }});
  notice.card = Ref<Object>(&layer);
  // Kept for the process: each scene's card shows the same state.
  static const auto watch =
      engine::base::Watch::Number("save.notice", [] { return SaveNotice::open() ? 1.0 : 0.0; });
  layer.SetActive(false);
}

}  // namespace scenes
