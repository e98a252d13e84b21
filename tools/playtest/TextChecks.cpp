#include "playtest/TextChecks.h"

#include <string>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawInterface.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextLayout.h"

namespace playtest {

namespace {
using engine::ui::Label;

template <class F>
void ForShownLabels(F&& f) {
  for (auto* scene : engine::ui::EngineScenes())
    for (auto* label : scene->FindComponents<Label>())
      if (label->IsActiveAndEnabled() && !label->text.empty() && label->color.a > 0) f(*label);
}

// Characters that no font has, and those of the last drawn frame that a font has but the glyph textures
// had no room for.
double MissingGlyphs() {
  auto& fonts = engine::ui::Fonts::Get();
  if (!fonts.Available()) return 0;
  double missing = engine::ui::InterfaceGlyphsDropped();
  ForShownLabels([&](Label& l) {
    for (char32_t c : engine::ui::DecodeUtf8(l.text))
      if (c > ' ' && fonts.FaceOf(c) < 0) ++missing;
  });
  return missing;
}

std::string CutOffNames() {
  std::string names;
  ForShownLabels([&](Label& l) {
    if (!l.Fits()) names += (names.empty() ? "" : ",") + l.object().name;
  });
  return names.empty() ? "none" : names;
}
}  // namespace

std::vector<engine::base::Watch::Handle> RegisterTextChecks() {
  using engine::base::Watch;
  std::vector<Watch::Handle> handles;
  handles.push_back(Watch::Number("ui.missingGlyphs", MissingGlyphs));
  handles.push_back(Watch::Number("ui.cutOff", [] {
    double n = 0;
    ForShownLabels([&](Label& l) { n += !l.Fits(); });
    return n;
  }));
  handles.push_back(Watch::Text("ui.cutOffNames", CutOffNames));
  return handles;
}

}  // namespace playtest
