#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "platform/prefs/Preferences.h"

namespace core::ui {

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

}  // namespace core::ui
