/*
 * Builds the card on a canvas of its own and leaves it hidden. The SaveNotice component sits on
 * the canvas, which stays active, and refers to the layer below it, so hiding the layer does not
 * deactivate the component. The OK button goes through that component to close the card.
 */
#include "scenes/SaveNotice.h"
#include "core/ui/ScreenParts.h"

#include "core/ui/SaveNotice.h"
#include "engine/base/Watch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/kit/Kit.h"
#include "platform/prefs/Preferences.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using core::ui::SaveNotice;

namespace kit = engine::ui::kit;
using engine::scene::Object;
using engine::scene::Ref;

}  // namespace

void BindSaveNotice(engine::scene::Scene& scene) {
  Object& canvas = scene.Create("SaveNoticeCanvas");
  // Lower than the 100 of BuildTransition's canvas, so the stripes of a scene change still cover
  // the notice.
  canvas.Add<engine::ui::Canvas>().sortOrder = 95;  // over every pop-up: nothing else matters as much
  auto& notice = canvas.Add<SaveNotice>();
  Object& layer = kit::Screen(canvas, "SaveNotice");
  Dim(layer);
  Object& card = kit::Card(layer, "SaveNoticeCard", {.spacing = 36});
  Keyed(kit::Title(card, "PROGRESS NOT SAVED", {100, 140}), "save.notSavedTitle");
  Keyed(kit::Text(card,
                  "Your progress cannot be saved: the disk is full or cannot be written. Free some space; "
                  "the game keeps trying.",
                  {56, 170, 0, kit::palette::night, 0, true}),
        "save.notSaved");
  Keyed(kit::Button(card, "SaveNoticeButton", "OK", kit::Style::ink,
                    [n = Ref<SaveNotice>(&notice)] {
                      // The reference is tested first, so a press does nothing once the component
                      // is gone.
                      if (n) n->Close();
                    }),
        "common.ok");
  // Refers to the whole layer, not the inner card, so the dim goes with it.
  notice.card = Ref<Object>(&layer);
  // Kept for the process: each scene's card shows the same state.
  static const auto watch =
      engine::base::Watch::Number("save.notice", [] { return SaveNotice::open() ? 1.0 : 0.0; });
  layer.SetActive(false);
}

}  // namespace scenes
