/*
 * Turns a label's text into a measured block at layout time, in two stages: own_ is the fit to the
 * box alone, block_ is that fit after the group's sizeCap. Both are kept until their inputs
 * change.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include "engine/ui/Rect.h"

namespace engine::ui {

void Label::Arrange(Rect& self, const LayoutContext&) {
  if (!key.empty()) text = Localization::Get().Text(key, tokens);
  const glm::vec2 box = self.box().Size();
  const auto fits = [&](const TextBlock& b) {
    return b.extent.x <= box.x + 0.01f && b.extent.y <= box.y + 0.01f;
  };
  if (text != madeText_ || box != madeBox_ || fontSize != madeSize_ || minFontSize != madeMin_ ||
      wrap != madeWrap_ || shrinkToFit != madeShrink_) {
    madeText_ = text, madeBox_ = box, madeSize_ = fontSize, madeMin_ = minFontSize;
    madeWrap_ = wrap, madeShrink_ = shrinkToFit;
    // own_ is about to change, so the cap stage must run again even if sizeCap is the same as
    // before.
    madeCap_ = -1;
    float size = fontSize;
    own_ = LayoutText(text, size, box.x, wrap);
    const float floor = std::min(minFontSize, fontSize);
    // A word broken inside its letters reads worse than a smaller size, down to the floor.
    while (shrinkToFit && (!fits(own_) || own_.brokeWord) && size > floor) {
      // Steps of 4 %, at least one unit: 60 goes to 57.6, then 55.296. The clamp makes the last
      // try exactly the floor.
      size = std::max(size - std::max(1.0f, size * 0.04f), floor);
      own_ = LayoutText(text, size, box.x, wrap);
    }
  }
  if (sizeCap == madeCap_) return;
  madeCap_ = sizeCap;
  block_ = sizeCap > 0 && sizeCap < own_.size ? LayoutText(text, sizeCap, box.x, wrap) : own_;
  fits_ = fits(block_);
}

}  // namespace engine::ui
