#pragma once
#include <optional>
#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/RichText.h"

namespace core::services {

// Makes the links of its object's label clickable: the label's text may carry `<link="address">shown
// text</link>`; it is shown without the tags, and a click on a link's text opens the address in the
// system browser. A click beside every link does nothing.
class HyperLinkOpener : public engine::scene::Comp<HyperLinkOpener, engine::ui::Control> {
 public:
  void Awake() override;
  void Update(float dt) override;
  void OnClick(const engine::ui::PointerData& data) override;

  // The address under a point of the label's box (design units from its top left).
  std::optional<std::string> LinkAt(glm::vec2 point);
  // The addresses opened by clicks, most recent last; for read-outs.
  int opened() const { return opened_; }

 private:
  void Parse();
  engine::ui::LinkedText text_;
  std::string shown_;  // the label's text as we last left it
  int opened_ = 0;
};

}  // namespace core::services
