/*
 * Mirrors the stored choice in memory: the constructor reads it once, and Choose updates the copy,
 * writes it through and then notifies subscribers.
 */
#include "platform/sdk/Privacy.h"

#include "engine/base/Log.h"
#include "platform/prefs/Preferences.h"

namespace platform::sdk {

Privacy::Privacy(prefs::Preferences* store) : store_(store) {
  if (!store_) return;
  chosen_ = store_->GetInt(kChosenKey) == 1;
  choice_.ads = store_->GetInt(kAdsKey) == 1;
  choice_.analytics = store_->GetInt(kAnalyticsKey) == 1;
}

bool Privacy::HasChosen() const { return chosen_; }

ConsentChoice Privacy::Current() const { return choice_; }

void Privacy::Choose(ConsentChoice choice) {
  chosen_ = true;
  choice_ = choice;
  if (store_) {
    store_->SetInt(kChosenKey, 1);
    store_->SetInt(kAdsKey, choice.ads ? 1 : 0);
    store_->SetInt(kAnalyticsKey, choice.analytics ? 1 : 0);
    if (!store_->Flush())
      engine::base::Log::Warning("Privacy choice kept for this run only: it could not be stored");
  }
  // Raised last, so a subscriber that calls Current already sees the new choice, even when the
  // flush failed.
  changed.Raise(choice_);
}

void Privacy::ShowSettings(std::function<void()> onClosed) {
  if (!presenter_) {
    if (onClosed) onClosed();
    return;
  }
  // The callback holds this, so the Privacy object must outlive the open screen.
  presenter_->ShowPrivacyChoice(choice_, [this, onClosed = std::move(onClosed)](ConsentChoice choice) {
    Choose(choice);
    if (onClosed) onClosed();
  });
}

}  // namespace platform::sdk
