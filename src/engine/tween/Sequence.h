#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"
#include "engine/tween/Tweener.h"

namespace engine::tween {

// A timeline of tweens and callbacks that plays as one tween. The nested tweens are taken out of their
// scene's list; their delays shift their place, their loops must be finite and their own time mode and
// target-independent settings give way to the sequence's.
class SequenceTweener final : public Tweener {
 public:
  SequenceTweener() { ease = Ease::linear; }

  // Places a tween (already taken from its list) at `at` seconds from the sequence's start.
  void Place(std::unique_ptr<Tweener> child, float at, bool callback);
  float End() const { return duration; }
  float LastStart() const { return lastStart_; }
  void Rewind() override;

 protected:
  void Apply(float e) override;

 private:
  struct Entry {
    std::unique_ptr<Tweener> tweener;
    float start;
    bool callback;
  };
  void Forward(float from, float to);
  void Backward(float to);
  void ShowAt(Entry& entry, float time);

  std::vector<Entry> entries_;
  float lastStart_ = 0;
  float shown_ = -1;  // the time last shown; -1 before the first
  int shownLoop_ = 0;
};

// The handle of a sequence, made by Tweens::MakeSequence. Appending a tween takes it over: it then plays
// only as part of the sequence.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(SequenceTweener& sequence) : Tween(sequence) {}

  // After everything placed so far.
  Sequence& Append(Tween tween);
  // At the start of the tween appended or joined last.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  SequenceTweener* Record() const { return static_cast<SequenceTweener*>(Get()); }
  void Add(Tween tween, float at, bool callback);
};

}  // namespace engine::tween
