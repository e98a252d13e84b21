/*
 * Swaps a label's tagged text for plain text and keeps the parsed links in text_, against which
 * clicks are looked up.
 */
#include "core/services/HyperLinkOpener.h"

#include "engine/scene/Object.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "platform/links/UrlOpener.h"

namespace core::services {

void HyperLinkOpener::Awake() {
  if (auto* label = object().Get<engine::ui::Label>())
    label->raycastTarget = true;  // the label takes the click
  Parse();
}

void HyperLinkOpener::Update(float) { Parse(); }

// Again whenever someone gave the label new text.
void HyperLinkOpener::Parse() {
  auto* label = object().Get<engine::ui::Label>();
  if (!label || label->text == shown_) return;
  text_ = engine::ui::ParseLinks(label->text);
  // Both get the plain text, so the next Parse sees no change; parsing the stripped text again
  // would lose the links.
  label->text = shown_ = text_.plain;
}

std::optional<std::string> HyperLinkOpener::LinkAt(glm::vec2 point) {
  // The label may have been given new text since the last Update.
  Parse();
  auto* label = object().Get<engine::ui::Label>();
  return label ? engine::ui::LinkAt(*label, text_, point) : std::nullopt;
}

void HyperLinkOpener::OnClick(const engine::ui::PointerData& data) {
  const auto* r = rect();
  if (!r) return;
  // LinkAt counts from the box's corner: a click at x 130 in a box starting at 100 becomes 30.
  const auto link = LinkAt(data.position - r->box().min);
  if (link && platform::links::UrlOpener::Get().Open(*link)) ++opened_;
}

}  // namespace core::services
