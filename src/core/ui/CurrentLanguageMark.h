#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localization.h"
#include "engine/ui/kit/Kit.h"

namespace core::ui {

namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;

// The language being played stands out of the list each time the list opens: the coin colour of a chosen
// tab and a tick on its corner.
struct CurrentLanguageMark : engine::scene::Comp<CurrentLanguageMark> {
  struct Choice {
    std::string code;
    Ref<engine::ui::Image> face;
    Ref<Object> tick;
  };
  std::vector<Choice> choices;

  void OnEnable() override {
    const std::string& current = engine::ui::Localization::Get().language();
    for (const Choice& c : choices) {
      if (c.face) c.face->color = c.code == current ? pal::coin : pal::ink;
      if (c.tick) c.tick->SetActive(c.code == current);
    }
  }
};

}  // namespace core::ui
