#pragma once
#include <functional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/ScrollView.h"

namespace engine::scene {
class Object;
}

namespace engine::ui {

// A vertical scroll view over itemCount rows of one height that keeps only the rows in sight (plus one)
// as objects. Rows are made once by `build` and reused: `bind` is called whenever a row is given
// another index. The content rectangle is made on first layout unless set.
class ListView : public scene::Comp<ListView, ScrollView> {
 public:
  int itemCount = 0;
  float itemHeight = 150;
  float spacing = 0;
  float paddingTop = 0;  // design units above the first row
  std::function<void(scene::Object& row)> build;
  std::function<void(scene::Object& row, int index)> bind;

  // Binds every row in sight again (after the items changed).
  void Refresh() { bound_.assign(bound_.size(), -1); }
  size_t RowCount() const { return rows_.size(); }
  // The row showing this index, or null when it is out of sight.
  scene::Object* RowFor(int index) const;

  void Arrange(Rect& self, const LayoutContext& context) override;

 protected:
  glm::vec2 ContentSize() const override;

 private:
  float Pitch() const;
  void EnsureRows(size_t count);
  std::vector<scene::Ref<scene::Object>> rows_;
  std::vector<int> bound_;  // the index each row shows, -1 for none
};

}  // namespace engine::ui
