#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine::ui::render {

// What the quads of one draw call share: the program that colours them and the texture it reads (0: none).
struct RunKey {
  uint8_t program = 0;
  uint32_t texture = 0;
  bool operator==(const RunKey&) const = default;
};

// Sorts quads, given in painting order, into runs of one key each, so that a screen draws in a call per
// key rather than a call per change of key. A quad joins the latest run of its key unless a quad of a
// later run overlaps it: whatever overlaps keeps its order, so the picture is the one painted. Quads
// that only touch share no pixel. Judging overlap on the bounds of a few quads at a time may start a
// run more than needed, never one too few.
class RunSorter {
 public:
  struct Run {
    RunKey key;
    std::vector<uint32_t> quads;  // numbered from 0 by the order of Add since Clear; in that order
  };

  void Clear();
  void Add(RunKey key, const Box& box);
  size_t RunCount() const { return used_; }
  const Run& RunAt(size_t i) const { return runs_[i].run; }

 private:
  struct Chunk {
    Box bounds;
    int count = 0;
  };
  struct Group {
    Run run;
    Box bounds;
    std::vector<Chunk> chunks;  // the run's quads a few at a time, to test overlap cheaply
  };
  bool Overlaps(const Group& group, const Box& box) const;
  void Append(Group& group, const Box& box);

  std::vector<Group> runs_;  // kept with their buffers between frames; the first used_ are live
  size_t used_ = 0;
  uint32_t next_ = 0;
};

}  // namespace engine::ui::render
