#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "seasonal/core/SeasonalEventServices.h"

namespace seasonal::ui {

// The packaged pop-up templates, by path. The three of the event are registered at first use; tests
// may register others or take one away.
struct SeasonalPopupTemplates {
  static std::optional<core::PopupTemplate> Load(std::string_view path);
  static void Register(core::PopupTemplate popupTemplate);
  static void Remove(std::string_view path);
  static void ResetForTests();
};

}  // namespace seasonal::ui
