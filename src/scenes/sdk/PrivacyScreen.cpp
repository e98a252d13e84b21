#include "scenes/sdk/PrivacyScreen.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/kit/Kit.h"
#include "scenes/sdk/Widgets.h"

namespace scenes::sdk {

namespace kit = engine::ui::kit;
using platform::sdk::ConsentChoice;

namespace {
std::string Summary(const ConsentChoice& current, bool chosen) {
  if (!chosen) return "You can change your mind in the settings at any time.";
  auto onOff = [](bool on) { return on ? "on" : "off"; };
  return std::string("Now: analytics ") + onOff(current.analytics) + ", personalised ads " +
         onOff(current.ads) + ".";
}
}  // namespace

void PrivacyScreen::Present(platform::sdk::Privacy& privacy) {
  privacy_ = &privacy;
  Discard(view_.Get());  // a choice asked by an earlier privacy can no longer be answered
  view_ = nullptr;
  onChosen_ = {};
  privacy.SetPresenter(this);
  using engine::base::Watch;
  watches_.clear();
  watches_.push_back(Watch::Number("privacy.chosen", [&privacy] { return privacy.HasChosen() ? 1.0 : 0.0; }));
  watches_.push_back(
      Watch::Number("privacy.analytics", [&privacy] { return privacy.Current().analytics ? 1.0 : 0.0; }));
  watches_.push_back(Watch::Number("privacy.ads", [&privacy] { return privacy.Current().ads ? 1.0 : 0.0; }));
}

void PrivacyScreen::OnDestroy() {
  if (privacy_) privacy_->SetPresenter(nullptr);
  watches_.clear();
}

void PrivacyScreen::ShowPrivacyChoice(const ConsentChoice& current,
                                      std::function<void(ConsentChoice)> onChosen) {
  onChosen_ = std::move(onChosen);
  Discard(view_.Get());
  auto& root = Backdrop(object(), "PrivacyScreen", kit::palette::night);
  auto& screen = kit::Screen(root, "Content");
  auto& card = kit::Card(screen, "PrivacyCard");
  kit::Title(card, "YOUR PRIVACY");
  kit::Text(card,
            "May Inkcart keep a log of how you play, on this device only, to make the game better? "
            "And may it show ads picked for you?",
            {.size = 56, .height = 320, .color = kit::palette::night, .outline = 0});
  kit::Text(card, Summary(current, privacy_ && privacy_->HasChosen()),
            {.size = 48, .height = 130, .color = kit::palette::ink, .outline = 0})
      .object()
      .name = "PrivacyCurrent";
  kit::Button(card, "PrivacyAcceptButton", "ACCEPT", kit::Style::go,
              [this] { Choose({.ads = true, .analytics = true}); }, {.size = {800, 180}});
  kit::Button(card, "PrivacyDeclineButton", "DECLINE", kit::Style::paper,
              [this] { Choose({.ads = false, .analytics = false}); }, {.size = {800, 160}});
  view_ = &root;
}

void PrivacyScreen::Choose(ConsentChoice choice) {
  Discard(view_.Get());
  view_ = nullptr;
  if (auto done = std::exchange(onChosen_, {})) done(choice);
}

}  // namespace scenes::sdk
