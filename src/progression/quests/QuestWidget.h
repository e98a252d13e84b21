/*
 * Plays a short card animation for quest progress that was deferred by the service. Update waits
 * until the drawing screen can show it, moves the deferred entries into the queue and starts one
 * Replay routine. Replay works through the queue from the front, using Show, Fill and Mark for the
 * stages of each entry. The manager already holds the final values, so the card only acts out the
 * way there.
 */
#pragma once
#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <deque>
#include <tuple>
#include <vector>

#include "core/services/AnalyticsController.h"
#include "core/services/OrvanePellix.h"
#include "core/ui/Confetti.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/ShellHost.h"
#include "engine/base/Watch.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Motion.h"
#include "engine/ui/Rect.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/Slider.h"
#include "engine/ui/kit/Kit.h"
#include "progression/quests/QuestElement.h"
#include "progression/quests/QuestService.h"

namespace progression::quests {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using namespace core::ui::parts;
using core::services::AnalyticsController;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

using core::ui::Confetti;

// A quest kind's name, as its objects and keys use it.
std::string NameOf(QuestKind kind);

// Replays each kind's deferred progress in turn: pop in, fill the bar, mark a completed quest, pop out.
// The queue outlives a hidden drawing screen: an entry cut short plays again from its start.
struct QuestWidget : engine::scene::Comp<QuestWidget> {
  // Seconds of each step.
  static constexpr float kPopIn = 0.5f, kSettle = 0.25f, kFill = 1, kMark = 0.25f, kPopOut = 0.25f;
  static constexpr float kMarkZoom = 2;  // the claimed icon lands from this size
  // Must be set before anything plays; Update does nothing while it is null.
  core::ui::ShellHost* host = nullptr;
  Ref<Object> card, completedBG, claimedIcon;
  Ref<Rect> body;  // the card's face, zoomed about its middle
  Ref<Label> caption, count;
  Ref<engine::ui::Slider> bar;
  Ref<Image> icon;
  std::deque<std::pair<QuestKind, float>> queue;
  // Guards against a second routine. Replay clears it when the queue is empty, and OnDisable
  // clears it when the widget is hidden.
  bool playing = false;

  void Update(float) override {
    QuestService* s = QuestService::inst.Get();
    if (playing || !s || !s->Ready() || !s->SdkReady() || !host || !host->Ready()) return;
    if (host->GetState() != core::ui::ShellHost::State::draw || !s->Unlocked()) return;
    // Taking the entries also clears them from the record, so it waits until every check above has
    // passed. Progress deferred while a replay runs stays with the service until that replay ends.
    if (!s->Deferred().empty())
      for (auto& entry : s->TakeDeferred()) queue.push_back(entry);
    if (queue.empty()) return;
    // Set before the routine starts, because Replay itself clears the flag when it finishes.
    playing = true;
    StartRoutine(Replay());
  }
  void OnDisable() override {
    // Lets Update start a new routine after the widget is enabled again; the unfinished entry is
    // still at the front of the queue.
    playing = false;
    if (card) card->SetActive(false);
  }

 private:
  engine::scene::Routine Replay() {
    using engine::scene::Seconds;
    while (!queue.empty()) {
      // Copies the entry but leaves it queued until its pop-out is over, which is what lets an
      // interrupted one play again.
      const auto [kind, amount] = queue.front();
      // Looked up again after each wait: the record list may change in between.
      const auto quest = [k = kind]() -> const progression::quests::Quest* {
        QuestService* s = QuestService::inst.Get();
        return s && s->Ready() ? s->manager().Get(k) : nullptr;
      };
      QuestService* s = QuestService::inst.Get();
      const auto* def = s ? s->catalogue().Find(kind) : nullptr;
      // An entry without a definition or a quest, or with no card to show it on, skips straight to
      // the removal below, so it cannot block the queue.
      if (def && quest() && card && body) {
        Show(*def, *quest(), amount);
        engine::ui::Zoom(*body, 1, kPopIn).SetEase(engine::tween::Ease::outBack);
        // With the waits below, an entry lasts 0.5 + 0.25 + 1 + 0.25 = 2 seconds, and a completed
        // one 0.25 longer for its mark.
        co_await Seconds{kPopIn + kSettle};
        if (quest()) Fill(*quest(), amount);
        // Matches the length of the tween in Fill, so the bar has its final value before the mark
        // lands.
        co_await Seconds{kFill};
        if (quest() && quest()->isCompleted) {
          Mark();
          co_await Seconds{kMark};
        }
        if (body) engine::ui::Zoom(*body, 0, kPopOut).SetEase(engine::tween::Ease::inBack);
        co_await Seconds{kPopOut};
      }
      if (!queue.empty()) queue.pop_front();
    }
    if (card) card->SetActive(false);
    playing = false;
  }
  void Show(const progression::quests::QuestDef& def, const progression::quests::Quest& q, float amount) {
    card->SetActive(true);
    // A zoom left over from an interrupted replay would otherwise go on changing the size set on
    // the next line.
    engine::tween::Tweens::Of(scene()).Kill(body->object());
    body->zoom = 0;
    if (completedBG) completedBG->SetActive(false);
    if (claimedIcon) claimedIcon->SetActive(false);
    // The same words as the kind's row in the quest tab; the content's English caption without them.
    const std::string key = "quests.kind." + NameOf(def.type);
    const std::string format = engine::ui::Localization::Get().Has(key) ? Tr(key) : def.caption;
    if (caption) caption->text = QuestCatalogue::Caption(format, q.targetValue);
    if (icon) icon->texture = def.icon;
    // The current value already includes the amount, so the bar starts that much lower: at 7 of 10
    // after a gain of 3, it starts at 4 and Fill takes it to 7.
    SetProgress(q.currentValue - amount, q.targetValue);
  }
  void Fill(const progression::quests::Quest& q, float amount) {
    const float target = q.targetValue;
    engine::tween::Tweens::Of(scene())
        .Number(q.currentValue - amount, q.currentValue, kFill,
                [self = Ref<QuestWidget>(this), target](float v) {
                  if (self) self->SetProgress(v, target);
                })
        .SetEase(engine::tween::Ease::linear)
        .SetTarget(*this);
  }
  void Mark() {
    if (completedBG) completedBG->SetActive(true);
    if (!claimedIcon) return;
    claimedIcon->SetActive(true);
    if (auto* r = claimedIcon->Get<Rect>()) {
      r->zoom = kMarkZoom;
      engine::ui::Zoom(*r, 1, kMark);
    }
  }
  void SetProgress(float value, float target) {
    if (bar) {
      bar->min = 0;
      // Keeps the slider's range above zero when the target is 0.
      bar->max = std::max(target, 1e-3f);
      bar->Set(std::clamp(value, 0.0f, target), false);
    }
    // Only the lower end is clamped here: for 12 of 10 the bar stops at 10, while the text is
    // built from 12.
    if (count) count->text = QuestElement::ProgressText(std::max(value, 0.0f), target);
  }
};

}  // namespace progression::quests
