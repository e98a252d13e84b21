#pragma once
#include <array>

#include "core/controller/Flags.h"
#include "core/controller/GameController.h"
#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/SkipitButton.h"
#include "core/ui/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Watch.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/kit/Kit.h"
#include "meta/offers/RewardMultiplier.h"

namespace meta::offers {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
namespace rm = meta::offers::reward_multiplier;
using namespace core::ui::parts;
using core::services::AnalyticsController;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Label;

constexpr float kPixelsPerDegree = 10;  // design units along the strip
constexpr float kStripHalf = 39;        // degrees shown either side of the middle
constexpr const char* kRewardId = "win_multiplier";
constexpr float kPaidHeight = 170;  // design units of the dial once its button is gone

// The zones left to right as degrees from the middle, each with its label's index.
struct Segment {
  float from, to;
  int label;
  engine::ui::Color color;
};
constexpr std::array<Segment, 5> kSegments{{{-kStripHalf, -rm::kYellowEdge, 0, pal::enemy},
                                            {-rm::kYellowEdge, -rm::kGreenEdge, 2, pal::coin},
                                            {-rm::kGreenEdge, rm::kGreenEdge, 4, pal::go},
                                            {rm::kGreenEdge, rm::kYellowEdge, 3, pal::coin},
                                            {rm::kYellowEdge, kStripHalf, 1, pal::enemy}}};

class MultiplierPanel : public engine::scene::Comp<MultiplierPanel> {
 public:
  core::ui::ShellHost* host = nullptr;
  Ref<core::ui::UIManager> ui;
  Ref<Object> container, winCard, rankUpCard;
  Ref<engine::ui::Rect> arrow;
  std::array<Ref<Label>, 5> labels;
  Ref<core::ui::SkipitButton> accept;

  bool armed = false, shown = false, stopped = false, rewarded = false, skipTracked = false;
  bool declineShown = false;
  float t = 0, sinceShown = 0, mult = 1;
  float sinceStopped = 0;                        // game seconds since the dial stopped
  static constexpr float kDeclineAfterStop = 2;  // past the paying button's exit (1.5 s)
  int paid = 0;                                  // extra coins of the reward
  std::string payment = "rv";

  void Arm(core::controller::GameController& gc) {
    const auto& f = core::controller::Flags();
    armed = rm::Armed(f.rewardMultiplierEnabled, gc.data().gamesWin, f.rewardMultiplierShowAfterXWins);
    if (container) container->SetActive(false);
    if (!armed) return;
    Listen(gc.OnWin, [this] { Show(); });
    for (const Ref<Object>& card : {winCard, rankUpCard})
      if (Object* next = card ? card->FindDeep(card == winCard ? "NextButton" : "RankUpNextButton") : nullptr)
        if (auto* b = next->Get<engine::ui::Button>()) Listen(b->onClick, [this] { OnDecline(); });
    if (accept) {
      Listen(accept->OnClick, [this] { Stop(); });
      Listen(accept->OnReward, [this] { DoReward(); });
      Listen(accept->OnFail, [this] { AnalyticsController::Instance().WinMultiplierRVFailed(mult); });
    }
    watch_ = engine::base::Watch::Number("multiplier.shown", [this]() -> double { return shown ? 1 : 0; });
    multWatch_ = engine::base::Watch::Number("multiplier.mult", [this]() -> double { return mult; });
    paidWatch_ = engine::base::Watch::Number("multiplier.paid", [this]() -> double { return paid; });
  }

  void Show() {
    if (!host || !container) return;
    const auto& f = core::controller::Flags();
    if (!host->RewardedVideoAvailable() && host->Skipits() <= 0) {
      AnalyticsController::Instance().WinMultiplierUnavailable();
      engine::base::Log::Info("No RV available, Fallback");
      container->SetActive(false);
      return;
    }
    Object* card = (ui && ui->RankUp() ? rankUpCard : winCard).Get();
    if (!card) return;
    container->SetParent(card, false);
    if (Object* reward = card->Find("Reward")) container->SetSiblingIndex(reward->SiblingIndex() + 1);
    const std::vector<float> mults = f.rewardMultipliers;
    for (const Segment& s : kSegments)
      if (labels[static_cast<size_t>(s.label)])
        labels[static_cast<size_t>(s.label)]->text = rm::Caption(rm::ZoneAt((s.from + s.to) / 2, mults).mult);
    container->SetActive(true);
    shown = true;
    // The rank bar and its caption give the dial its room on the card.
    for (const auto& child : card->children()) {
      auto* label = child->Get<Label>();
      if (child->name == "Rank" || (label && label->key == "win.toNextRank")) child->SetActive(false);
    }
    payment = rm::Payment(host->Skipits(), f.inappsEnabled);
    AnalyticsController::Instance().WinMultiplierShown(payment, host->RewardedVideoAvailable(), mults);
    if (payment == "rv")
      core::services::OrvanePellix::OnRewardedVideoButtonShown(std::string(kRewardId) + "_rv");
  }

  void Update(float dt) override {
    if (!shown) return;
    sinceShown += dt;
    if (!stopped) t += dt;
    if (stopped) sinceStopped += dt;
    const float angle = rm::ArrowAngle(t, core::controller::Flags().rewardMultiplierDuration);
    if (arrow && !stopped) arrow->offset.x = angle * kPixelsPerDegree;
    // A stopped dial has lost its paying button: when no reward follows (a video that did not come or
    // did not finish) the decline is the only way on, whatever the skip timer says.
    if (!declineShown &&
        (sinceShown >= static_cast<float>(core::controller::Flags().rewardMultiplierSkipTimer) ||
         sinceStopped >= kDeclineAfterStop)) {
      declineShown = true;
      if (ui) {
        PopIn(ui->win.nextButton);
        PopIn(ui->rankUp.nextButton);
      }
    }
    // The card's next button declines; it waits for the skip timer unless the reward came first.
    if (ui) {
      SetShown(ui->win.nextButton, declineShown);
      SetShown(ui->rankUp.nextButton, declineShown);
    }
  }

  void Stop() {
    if (stopped) return;
    stopped = true;
    payment = rm::Payment(host ? host->Skipits() : 0, core::controller::Flags().inappsEnabled);
    const float angle = rm::ArrowAngle(t, core::controller::Flags().rewardMultiplierDuration);
    const rm::Zone zone = rm::ZoneAt(angle, core::controller::Flags().rewardMultipliers);
    mult = zone.mult;
    // The arrow kicks, the paying button goes once the player has seen where it stopped, and the
    // zone's label bounces up to twice its size over its neighbours.
    if (arrow) {
      engine::ui::Zoom(*arrow, 1.1f, 0.25f)
          .SetEase(engine::tween::Ease::outBack)
          .SetLoops(2, engine::tween::LoopType::yoyo);
    }
    if (auto* rect = accept ? accept->object().Get<engine::ui::Rect>() : nullptr)
      engine::ui::Zoom(*rect, 0, 0.5f).SetEase(engine::tween::Ease::inBack).SetDelay(1);
    if (auto* label = labels[static_cast<size_t>(zone.label)].Get()) {
      label->color = pal::white;
      if (Object* segment = label->object().parent(); segment && segment->parent())
        segment->SetSiblingIndex(static_cast<int>(segment->parent()->children().size()));
      if (auto* rect = label->object().Get<engine::ui::Rect>())
        engine::ui::Zoom(*rect, 2, 0.5f).SetEase(engine::tween::Ease::outBounce).SetDelay(0.25f);
    }
    engine::base::Log::Info("Stopped at angle: {}, mult: {}", angle, mult);
    AnalyticsController::Instance().WinMultiplierHit(mult, zone.name);
  }

  void DoReward() {
    Stop();
    rewarded = true;
    AnalyticsController::Instance().WinMultiplierRewarded(mult, payment);
    engine::base::Log::Info("Reward multiplier received: {}", mult);
    const int before = host ? host->Coins() : 0;
    if (ui) ui->MultReward(mult);
    paid = host ? host->Coins() - before : 0;
    if (host) host->Save();  // the extra coins stand even if the game ends on the next screen
    if (accept) accept->object().SetActive(false);
    if (auto* box = container ? container->Get<engine::ui::Rect>() : nullptr) box->size.y = kPaidHeight;
    declineShown = true;
  }

  void OnDecline() {
    if (rewarded || skipTracked || !shown) return;
    skipTracked = true;
    AnalyticsController::Instance().WinMultiplierSkipped(stopped);
  }

 private:
  // Grows from nothing to its size, overshooting a little.
  static void PopIn(const Ref<Object>& o) {
    auto* rect = o ? o->Get<engine::ui::Rect>() : nullptr;
    if (!rect) return;
    rect->zoom = 0;
    engine::ui::Zoom(*rect, 1, 0.5f).SetEase(engine::tween::Ease::outBack);
  }
  static void SetShown(const Ref<Object>& o, bool on) {
    if (o && o->activeSelf() != on) o->SetActive(on);
  }
  engine::base::Watch::Handle watch_, multWatch_, paidWatch_;
};

}  // namespace meta::offers
