#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "seasonal/ui/SeasonalStrings.h"

namespace seasonal::ui {

// The part of a pop-up that a theme dresses.
enum class SeasonalThemeRole {
  PanelBackground = 0,
  HeaderBackground,
  DayBadge,
  FlameIcon,
  LockIcon,
  ProgressBarBackground,
  ProgressBarFill,
  TokenIcon,
  ClockIcon,
  EventImage,
  BundleArt,
  AccentColor,
  EntryButtonProgressBarBackground,
  EntryButtonProgressBarFill,
  GetInButton,
  EntryButtonIcon,
  RecoverButton,
  ChestClosed,
  ChestOpen
};

// One event's look: pictures (packaged paths, empty: none), colours (alpha 0: not set) and titles.
struct SeasonalEventTheme {
  static constexpr engine::ui::Color BrandGreen{27 / 255.0f, 165 / 255.0f, 1 / 255.0f, 1};
  static constexpr engine::ui::Color Unset{1, 1, 1, 0};

  std::string themeId;
  std::vector<std::string> themeTags;
  std::string popupBackground, headerBackground, clockIcon;
  engine::ui::Color accentColor = BrandGreen;
  engine::ui::Color secondaryTextColor = Unset;
  LocalisedString introTitle;
  std::string eventImage, getInButton;
  LocalisedString streakTitle, streakSubtitle;
  std::string tokenIcon, chestClosed, chestOpen, dayBadge, flameIcon, lockIcon, progressBarBackground,
      progressBarFill, recoverButton;
  engine::ui::Color progressFillColor = BrandGreen;
  engine::ui::Color dayLabelColor = Unset, lockIconColor = Unset;
  std::string entryButtonIcon, entryProgressBarBackground, entryProgressBarFill;
  engine::ui::Color entryProgressFillColor = BrandGreen;
  std::string bundleArt;

  static bool IsSpriteRole(SeasonalThemeRole role) { return role != SeasonalThemeRole::AccentColor; }
  std::string GetSprite(SeasonalThemeRole role) const;
  static std::optional<std::string_view> FieldName(SeasonalThemeRole role);

  // Reads a theme file; throws engine::assets::AssetError naming the file and key.
  static SeasonalEventTheme Read(const std::string& file);
};

// Loads the running event's theme from the packaged themes and keeps the last one.
struct SeasonalThemeResolver {
  static constexpr const char* ResourcesFolder = "seasonal/themes/";
  // None for an empty id, and for an id that is not a plain name (a path separator or ".."): the id
  // comes from the remote configuration and must not reach outside the themes.
  static std::shared_ptr<const SeasonalEventTheme> Resolve(const std::string& themeId);
  static std::shared_ptr<const SeasonalEventTheme> ResolveActive();
  static bool IsPlainId(std::string_view themeId);
  static void ResetForTests();
};

// Sets a colour only when it is set (alpha above 0), a picture only when there is one.
void SetThemeColor(engine::ui::Graphic* graphic, engine::ui::Color color);
void SetThemeSprite(engine::ui::Image* image, const std::string& sprite);

}  // namespace seasonal::ui
