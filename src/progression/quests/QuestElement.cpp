/*
 * Draws one quest from its save record and animates the changes between its states. UpdateData is
 * the central step: it reads the record through the service and sets every widget, and the other
 * actions change something first and then call it or finish the cooldown. Three pieces of state
 * hold it back from disturbing an animation: shown_ limits the pop-in to a row's first appearance,
 * sliding_ keeps the claimed info visible, and a running progress_ keeps the bar to itself. Update
 * counts the cooldown down each frame and, at its end, folds the row and asks the service for the
 * next quest.
 */
#include "progression/quests/QuestElement.h"

#include <fmt/format.h>
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <cmath>

#include "core/services/AudioManager.h"
#include "core/services/Taptic.h"
#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "progression/quests/QuestService.h"

namespace progression::quests {

using engine::base::Log;

namespace {
void Show(const QuestElement::ObjectRef& o, bool shown) {
  if (o && o->activeSelf() != shown) o->SetActive(shown);
}
void Write(const QuestElement::LabelRef& label, std::string text) {
  if (label) label->text = std::move(text);
}
void PlayClick() {
  if (auto* audio = core::services::AudioManager::instance.Get()) audio->Play("clickPop");
}
}  // namespace

std::string QuestElement::ProgressText(float current, float target) {
  // Rounds halves up: 2.5 of 5 reads "3 / 5", 2.4 reads "2 / 5".
  const auto whole = [](float v) { return static_cast<long long>(std::floor(v + 0.5f)); };
  return fmt::format("{} / {}", whole(std::min(current, target)), whole(target));
}

std::string QuestElement::CooldownText(double seconds) {
  // Rounds up, so the text reaches zero only when the time is really over: 0.2 seconds still shows
  // 01s, and 3599.5 becomes 3600, shown as 1h 00m 00s. Negative time shows as zero.
  const long long total = std::max(0LL, static_cast<long long>(std::ceil(seconds)));
  const long long h = total / 3600, m = total / 60 % 60, s = total % 60;
  const std::string hours = h > 0 ? fmt::format("{}h", h) : "";
  return engine::ui::Localization::Get().Text("quests.nextIn",
                                              {{"time", fmt::format("{} {:02}m {:02}s", hours, m, s)}});
}

// Safe to call repeatedly: everything is derived again from the record. A missing or unready
// service counts as no quest and hides the row.
void QuestElement::UpdateData() {
  QuestService* s = service.Get();
  const Quest* q = s && s->Ready() ? s->manager().Get(kind) : nullptr;
  const bool active = q && q->isActive;
  Show(row, active);
  if (!active) {
    // Lets the next active quest pop in again and stops the countdown in Update.
    shown_ = false;
    return;
  }
  if (!shown_) {
    // A prompt left open by the previous quest must not cover the new one.
    Show(resetPanel, false);
    PopIn();
  }
  shown_ = true;
  cooldown_ = q->isClaimed ? q->cooldownTime.SecondsSince(s->Now()) : 0;
  auto& texts = engine::ui::Localization::Get();
  // The order of choice is the translated text, then the row's own format, then the caption stored
  // in the record.
  const std::string format = !captionKey.empty() && texts.Has(captionKey) ? texts.Text(captionKey)
                             : captionFormat.empty()                      ? q->caption
                                                                          : captionFormat;
  Write(caption, QuestCatalogue::Caption(format, q->targetValue));
  // Once claimed the button stays hidden: a claimed quest pays nothing more.
  const bool claimable = q->isCompleted && !q->isClaimed;
  Show(btnActive, claimable);
  Show(btnInactive, !q->isCompleted);
  Show(checkmark, q->isCompleted);
  Show(completedBG, q->isCompleted);
  // While AnimateProgress runs, it owns the bar and the count; writing here would make them jump
  // to the end value.
  if (!progress_.IsActive()) ShowProgress(q->currentValue, q->targetValue);
  Write(rewardCaption, std::to_string(q->reward));
  if (q->isClaimed && cooldown_ <= 0) {
    s->FinishCooldown(kind);  // refreshes every row, this one included
    // The quest has been handed over for replacement, so the rest must not draw from q.
    return;
  }
  // During the slide the claimed quest does not yet count as cooling, which keeps the info panel
  // visible until it has left. An open prompt hides both panels.
  const bool cooling = q->isClaimed && !sliding_;
  const bool prompting = resetPanel && resetPanel->activeSelf();
  Show(infoPanel, !cooling && !prompting);
  Show(cooldownPanel, cooling && !prompting);
  Show(claimedIcon, cooling);
  if (q->isClaimed) Write(cooldownCaption, CooldownText(cooldown_));
}

// The target must not be negative, as std::clamp needs ordered bounds. The small minimum for the
// bar's maximum keeps its range from being empty at target 0.
void QuestElement::ShowProgress(float current, float target) {
  if (auto* bar = progressBar.Get()) {
    bar->min = 0;
    bar->max = std::max(target, 1e-3f);
    bar->Set(std::clamp(current, 0.0f, target), false);
  }
  Write(progressCaption, ProgressText(std::max(current, 0.0f), target));
}

// Expects the record to hold the new value already and works out the start from it: at 5 after an
// amount of 2, the bar runs from 3 to 5.
void QuestElement::AnimateProgress(float amount) {
  QuestService* s = service.Get();
  const Quest* q = s && s->Ready() ? s->manager().Get(kind) : nullptr;
  if (!q || !q->isActive || !row || !row->ActiveInHierarchy()) return;
  // Two runs at once would both write the same bar, so a new report replaces the old run.
  progress_.Kill();
  const float to = q->currentValue, target = q->targetValue;
  ShowProgress(to - amount, target);
  engine::scene::Ref<QuestElement> self(this);
  progress_ = engine::tween::Tweens::Of(scene())
                  .Number(to - amount, to, kProgressTime,
                          [self, target](float v) {
                            if (self) self->ShowProgress(v, target);
                          })
                  .SetEase(engine::tween::Ease::linear)
                  .SetTarget(*this);
}

void QuestElement::Claim() {
  QuestService* s = service.Get();
  // A refused claim returns 0 and must trigger no effects.
  if (!s || s->Claim(kind) <= 0) return;
  if (claimParticles) claimParticles();
  if (auto* audio = core::services::AudioManager::instance.Get()) audio->Play("earningsUpgrade");
  core::services::Taptic::Light();
  // Has to be set before UpdateData, which would otherwise swap the info panel for the countdown
  // at once. Without a panel to slide, the countdown shows immediately.
  sliding_ = infoPanel && infoPanel->Get<engine::ui::Rect>();
  UpdateData();
  if (sliding_) SlideOutInfo();
}

// Relies on Claim having checked that infoPanel exists and has a Rect.
void QuestElement::SlideOutInfo() {
  auto* rect = infoPanel->Get<engine::ui::Rect>();
  engine::scene::Ref<engine::ui::Rect> ref(rect);
  engine::scene::Ref<QuestElement> self(this);
  engine::tween::Tweens::Of(scene())
      .FromTo<float>(
          [ref](float x) {
            if (ref) ref->offset.x = x;
          },
          0.0f, kSlideDistance, kSlideTime)
      .SetDelay(kSlideDelay)
      .SetEase(engine::tween::Ease::inBack)
      .SetTarget(*this)
      .OnComplete([ref, self] {
        // Puts the panel back in place for the next quest. sliding_ must be cleared before
        // UpdateData, or the countdown would stay hidden.
        if (ref) ref->offset.x = 0;
        if (!self) return;
        self->sliding_ = false;
        self->UpdateData();
      });
}

void QuestElement::Start() {
  if (!subscribeVideoLoaded) return;
  // The callback holds a copy of btnSkip, so the button must be bound before Start. Own takes the
  // subscription over.
  Own(subscribeVideoLoaded([skip = btnSkip](bool loaded) {
    if (auto* b = skip.Get()) b->interactable = loaded;
  }));
}

void QuestElement::ShowSkipPrompt() {
  if (!resetPanel) return;
  if (resetPanel->activeSelf()) {
    HideSkipPrompt();
    return;
  }
  Show(infoPanel, false);
  Show(cooldownPanel, false);
  Show(resetPanel, true);
  // Without a videoAvailable function the button stays disabled.
  if (auto* b = btnSkip.Get()) b->interactable = videoAvailable && videoAvailable();
  PlayClick();
}

void QuestElement::HideSkipPrompt() {
  PlayClick();
  // Comes before UpdateData, which reads the prompt's visibility to decide whether the countdown
  // may return.
  Show(resetPanel, false);
  UpdateData();
}

void QuestElement::Skip() {
  // The kind is fixed at the tap, so the delayed call finishes the quest that was skipped.
  const QuestKind k = kind;
  engine::tween::Tweens::Of(scene()).DelayedCall(*this, kSkipDelay, [s = service, k] {
    Log::Info("skip quest {} after RV", boost::describe::enum_to_string(k, "unknown"));
    if (s) s->FinishCooldown(k);
  });
}

void QuestElement::FoldAndFinish() {
  const QuestKind k = kind;
  engine::scene::Object* o = row.Get();
  if (!o) {
    // With no row to fold, the next quest comes without the delay.
    if (QuestService* s = service.Get()) s->FinishCooldown(k);
    return;
  }
  engine::scene::Ref<engine::scene::Object> ref(o);
  engine::tween::Tweens::Of(scene())
      .FromTo<float>(
          [ref](float k) {
            // Here k is the scale and hides the quest kind of the same name outside.
            if (ref) engine::ui::SetScale(*ref, k);
          },
          1.0f, 0.0f, kFoldTime)
      .SetEase(engine::tween::Ease::inBack)
      .SetTarget(*this)
      .OnComplete([s = service, k, ref] {
        // Undoes the fold, since the same row object serves later quests.
        if (ref) engine::ui::SetScale(*ref, 1);
        Log::Info("quest {} cooldown ended", boost::describe::enum_to_string(k, "unknown"));
        if (s) s->FinishCooldown(k);
      });
}

void QuestElement::Update(float /*dt*/) {
  // UpdateData sets both values; a cooldown_ of 0 means there is nothing to count or the fold has
  // already begun.
  if (!shown_ || cooldown_ <= 0) return;
  QuestService* s = service.Get();
  const Quest* q = s && s->Ready() ? s->manager().Get(kind) : nullptr;
  if (!q || !q->isClaimed) return;
  cooldown_ = q->cooldownTime.SecondsSince(s->Now());
  Write(cooldownCaption, CooldownText(cooldown_));
  if (cooldown_ > 0) return;
  cooldown_ = 0;  // counted down once: the fold finishes it
  FoldAndFinish();
}

void QuestElement::PopIn() {
  engine::scene::Object* o = row.Get();
  if (!o) return;
  engine::scene::Ref<engine::scene::Object> ref(o);
  auto& tweens = engine::tween::Tweens::Of(scene());
  // Stops tweens targeting the row object, such as an earlier pop-in. The fold and the slide
  // target this component instead and are not matched here.
  tweens.Kill(*o);
  tweens
      .FromTo<float>(
          [ref](float k) {
            if (ref) engine::ui::SetScale(*ref, k);
          },
          0.0f, 1.0f, 0.5f)
      .SetEase(engine::tween::Ease::outBack)
      .SetTarget(*o);
}

}  // namespace progression::quests
