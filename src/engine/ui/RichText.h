#pragma once
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::ui {

class Label;

// A link in a label's text: `<link="id">shown text</link>` (or `<link=id>`); the range is in code
// points of the text without its tags.
struct TextLink {
  std::string id;
  size_t begin = 0, end = 0;
};

struct LinkedText {
  std::string plain;  // the text as shown
  std::vector<TextLink> links;
};

// Takes the link tags out. A tag that does not close stays as written.
LinkedText ParseLinks(std::string_view text);

// The link under a point of the label's box, in design units from the box's top left, as the label
// was last laid out from `plain`; none beside every link.
std::optional<std::string> LinkAt(const Label& label, const LinkedText& text, glm::vec2 point);

}  // namespace engine::ui
