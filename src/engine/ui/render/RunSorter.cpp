#include "engine/ui/render/RunSorter.h"

#include <glm/common.hpp>

namespace engine::ui::render {

namespace {
constexpr size_t kLookBack = 24;  // runs searched for one of the same key; past them a new run starts
constexpr int kChunk = 16;        // quads under one chunk's bounds at most

bool Intersects(const Box& a, const Box& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}
bool Touches(const Box& a, const Box& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}
Box Union(const Box& a, const Box& b) { return {glm::min(a.min, b.min), glm::max(a.max, b.max)}; }
}  // namespace

void RunSorter::Clear() {
  for (size_t i = 0; i < used_; ++i) {
    runs_[i].run.quads.clear();
    runs_[i].chunks.clear();
  }
  used_ = 0;
  next_ = 0;
}

bool RunSorter::Overlaps(const Group& group, const Box& box) const {
  if (!Intersects(group.bounds, box)) return false;
  for (const Chunk& c : group.chunks)
    if (Intersects(c.bounds, box)) return true;
  return false;
}

void RunSorter::Append(Group& group, const Box& box) {
  group.run.quads.push_back(next_++);
  // A chunk holds neighbours only, so that its bounds stay tight: the strips of one shape, a word.
  const bool near =
      !group.chunks.empty() && group.chunks.back().count < kChunk && Touches(group.chunks.back().bounds, box);
  if (!near) {
    group.chunks.push_back({box, 1});
    group.bounds = group.chunks.size() == 1 ? box : Union(group.bounds, box);
    return;
  }
  Chunk& c = group.chunks.back();
  c.bounds = Union(c.bounds, box);
  ++c.count;
  group.bounds = Union(group.bounds, box);
}

// The quad sinks to the earliest run of its key that nothing drawn after it covers: the layers of the next
// tile then join those of the first, where the latest run of the key would be the first tile's top layer.
void RunSorter::Add(RunKey key, const Box& box) {
  Group* into = nullptr;
  for (size_t back = 0; back < used_ && back < kLookBack; ++back) {
    Group& g = runs_[used_ - 1 - back];
    if (g.run.key == key) into = &g;
    if (Overlaps(g, box)) break;
  }
  if (into) {
    Append(*into, box);
    return;
  }
  if (used_ == runs_.size()) runs_.emplace_back();
  Group& fresh = runs_[used_++];
  fresh.run.key = key;
  Append(fresh, box);
}

}  // namespace engine::ui::render
