#pragma once
#include <string>
#include <utility>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layouter.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

// Text in its object's box. Sizes are design units (a font size is the em height). With shrinkToFit the
// size steps down until the text fits the box, but not below minFontSize; what still does not fit
// overflows, and Fits() says so.
class Label : public scene::Comp<Label, Graphic>, public Layouter {
 public:
  Label() { raycastTarget = false; }
  explicit Label(std::string t, float size = 60) : Label() {
    text = std::move(t);
    fontSize = size;
  }

  std::string text;
  // When set, the text is this key's in the current language, with these tokens, looked up at every
  // layout so that a change of language shows at once.
  std::string key;
  Tokens tokens;
  // Sets `key` and takes its text now, so that what reads the label before the first layout sees it too.
  void SetKey(std::string k, Tokens t = {}) {
    key = std::move(k);
    tokens = std::move(t);
    text = Localization::Get().Text(key, tokens);
  }
  float fontSize = 60;
  bool wrap = false;
  bool shrinkToFit = false;
  float minFontSize = 24;
  Align horizontal = Align::center;
  Align vertical = Align::center;
  float outlineWidth = 0;
  float rotation = 0;  // degrees clockwise about the box's centre, outline and all
  Color outlineColor{0, 0, 0, 1};
  // The FitGroup this label shares its size with (its tag); empty for none.
  std::string fitGroup;
  // Set by the group: the size no member of the row exceeds; 0 for no cap.
  float sizeCap = 0;

  // From the last layout.
  const TextBlock& block() const { return block_; }
  float fittedSize() const { return block_.size; }
  // The size the label fits at on its own, before any cap.
  float ownSize() const { return own_.size; }
  bool Fits() const { return fits_; }

  void Arrange(Rect& self, const LayoutContext& context) override;

 private:
  TextBlock own_, block_;
  bool fits_ = true;
  // What the last block was made from, so that an unchanged label is not broken again.
  std::string madeText_;
  glm::vec2 madeBox_{-1};
  float madeSize_ = -1, madeMin_ = -1, madeCap_ = -1;
  bool madeWrap_ = false, madeShrink_ = false;
};

}  // namespace engine::ui
