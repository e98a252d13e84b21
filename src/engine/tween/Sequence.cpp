/*
 * Plays several tweens as one by turning its own progress into a time on a timeline and seeking
 * the nested tweens to it. The handle's methods go through Add, which moves a tween's record from
 * its list into Place; playback then runs from Apply to Forward or Backward and on to ShowAt. The
 * time last shown decides which entries are touched.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/ValueTweener.h"

namespace engine::tween {

void SequenceTweener::Place(std::unique_ptr<Tweener> child, float at, bool callback) {
  // The delay becomes part of the start: at 1 with a delay of 0.5 and a length of 2, the tween
  // starts at 1.5 and the sequence lasts at least 3.5.
  at += child->delay;
  child->delay = 0;
  if (child->Infinite()) {
    base::Log::Warning("An endless tween in a sequence plays one loop");
    child->loops = 1;
  }
  lastStart_ = at;
  duration = std::max(duration, at + child->TotalDuration());
  entries_.push_back({std::move(child), at, callback});
  std::stable_sort(entries_.begin(), entries_.end(),
                   [](const Entry& a, const Entry& b) { return a.start < b.start; });
}

void SequenceTweener::Rewind() {
  Tweener::Rewind();
  for (auto& e : entries_) e.tweener->Rewind();
}

void SequenceTweener::ShowAt(Entry& entry, float time) {
  Tweener& t = *entry.tweener;
  if (!t.Alive()) return;
  t.Seek(std::clamp(time - entry.start, 0.0f, t.TotalDuration()));
}

// Shows, in order, everything reached between the two times; callbacks fire once as they are passed.
void SequenceTweener::Forward(float from, float to) {
  for (auto& e : entries_) {
    // A nested callback may kill the sequence, so this is checked before each entry.
    if (!Alive()) return;
    if (e.start > to) break;
    if (from >= 0 && e.start + e.tweener->TotalDuration() <= from) continue;  // shown finished before
    ShowAt(e, to);
  }
}

// Shows the nested tweens at an earlier time, the last placed first, so that the earliest wins.
void SequenceTweener::Backward(float to) {
  // Going back from 1.5 to 0.5 over tweens at 0-1 and 1-2, the second is set to its start before
  // the first is set to its middle.
  for (auto it = entries_.rbegin(); it != entries_.rend() && Alive(); ++it)
    if (!it->callback && it->start <= shown_ && it->start + it->tweener->TotalDuration() > to)
      ShowAt(*it, to);
}

void SequenceTweener::Apply(float e) {
  const float t = e * duration;
  // A new loop first finishes the old pass at its edge; otherwise its last stretch, with any
  // callbacks there, would be skipped.
  if (shown_ >= 0 && loop() != shownLoop_) {
    const bool wasForward = loopType == LoopType::restart || shownLoop_ % 2 == 0;
    if (wasForward) {
      Forward(shown_, duration);
      shown_ = duration;
    } else {
      Backward(0);
      shown_ = 0;
    }
    if (loopType == LoopType::restart) Backward(0);
    if (loopType == LoopType::restart || loop() % 2 == 0) {  // a forward pass: callbacks fire again
      for (auto& entry : entries_) entry.tweener->Rewind();
      // Below zero, so that Forward does not skip callbacks placed at 0 as already passed.
      shown_ = -1;
    }
  }
  shownLoop_ = loop();
  if (t >= shown_) {
    Forward(shown_, t);
  } else {
    Backward(t);
  }
  shown_ = t;
}

void Sequence::Add(Tween tween, float at, bool callback) {
  SequenceTweener* self = Record();
  Tweener* child = tween.Get();
  if (!self || !child || child == self || !self->owner()) return;
  auto owned = self->owner()->Take(*child);
  if (!owned) {
    base::Log::Warning("A tween already in a sequence, or ended, cannot be added to another");
    return;
  }
  self->Place(std::move(owned), at, callback);
}

Sequence& Sequence::Append(Tween tween) {
  if (auto* s = Record()) Add(tween, s->End(), false);
  return *this;
}

Sequence& Sequence::Join(Tween tween) {
  if (auto* s = Record()) Add(tween, s->LastStart(), false);
  return *this;
}

Sequence& Sequence::Insert(float at, Tween tween) {
  Add(tween, at, false);
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // Only the end moves, so the next Append starts later; a negative gap counts as 0.
  if (auto* s = Record()) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto* s = Record()) InsertCallback(s->End(), std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  // The callback is a zero-length delayed call, and its flag keeps Backward from firing it.
  if (auto* s = Record()) Add(s->owner()->DelayedCall(0, std::move(fn)), at, true);
  return *this;
}

}  // namespace engine::tween
