/*
 * Turns the quest file into checked definitions, and definitions into save records and captions.
 * Loading validates one entry at a time and stops at the first bad one, so later code can rely on
 * a known kind, an existing icon and a base target above 0. Records take copies of the numbers,
 * while the icon, the start flag and the feature stay in the definition and are looked up by kind.
 */
#include "progression/quests/QuestCatalogue.h"

#include <fmt/format.h>
#include <boost/describe/enum_from_string.hpp>
#include <cmath>

#include "engine/assets/Assets.h"

namespace progression::quests {

using engine::assets::Assets;
using engine::assets::Reader;

namespace {

QuestDef ReadDef(const Reader& r) {
  QuestDef d;
  const std::string kind = r.String("type");
  // The name "unknown" is itself an enumerator and would convert, so it is rejected separately.
  if (!boost::describe::enum_from_string(kind.c_str(), d.type) || d.type == QuestKind::unknown)
    r.Fail("type", "no quest kind \"" + kind + "\"");
  d.caption = r.String("caption");
  if (d.caption.find("{0}") == std::string::npos) r.Fail("caption", "has no {0} for the target");
  d.icon = r.String("icon");
  if (!Assets::Exists(d.icon)) r.Fail("icon", "no file " + d.icon);
  d.baseValue = static_cast<float>(r.Number("baseValue"));
  // The mult values are growth per level; left out, they are 0 and every level has the base
  // number.
  d.multValue = static_cast<float>(r.Number("multValue", 0));
  d.baseTime = static_cast<float>(r.Number("baseTime"));
  d.multTime = static_cast<float>(r.Number("multTime", 0));
  d.maxTime = static_cast<float>(r.Number("maxTime", 3600));
  d.baseReward = r.Int("baseReward");
  d.multReward = r.Int("multReward", 0);
  d.maxLvl = r.Int("maxLvl", 999999);
  d.startActive = r.Bool("startActive", false);
  d.feature = r.String("feature", "");
  // A target of 0 would count as reached on the first report, even one of amount 0. Written as a
  // negation, the test also rejects NaN.
  if (!(d.baseValue > 0)) r.Fail("baseValue", "must be above 0");
  if (d.baseTime < 0 || d.maxTime < 0) r.Fail("baseTime", "times must not be negative");
  return d;
}

}  // namespace

QuestCatalogue QuestCatalogue::Load(const std::string& file) {
  const engine::json::Value root = Assets::ReadJson(file);
  const Reader quests = Reader(file, root).Child("quests");
  QuestCatalogue catalogue;
  for (size_t i = 0; i < quests.Size(); ++i) {
    const Reader entry = quests.At(i);
    QuestDef def = ReadDef(entry);
    // Find returns the first match, so a second entry of the same kind could never be reached.
    if (catalogue.Find(def.type)) entry.Fail("type", "repeats an earlier kind");
    catalogue.defs.push_back(std::move(def));
  }
  return catalogue;
}

// The pointer leads into defs and is valid only until that vector changes.
const QuestDef* QuestCatalogue::Find(QuestKind type) const {
  for (const auto& d : defs)
    if (d.type == type) return &d;
  return nullptr;
}

// The level rules later read these copies, not the definition, so a record keeps the numbers it
// was created with.
core::save::Quest QuestCatalogue::NewRecord(const QuestDef& def) {
  core::save::Quest q;
  q.type = def.type;
  q.caption = def.caption;
  q.baseValue = def.baseValue;
  q.multValue = def.multValue;
  q.baseTime = def.baseTime;
  q.multTime = def.multTime;
  q.maxTime = def.maxTime;
  q.baseReward = def.baseReward;
  q.multReward = def.multReward;
  q.maxLvl = def.maxLvl;
  return q;
}

std::string QuestCatalogue::Caption(const std::string& format, float target) {
  // Whole targets print without decimals, others with one: 3 gives "3", 2.5 gives "2.5".
  const std::string value = target == std::floor(target) ? fmt::format("{}", static_cast<long long>(target))
                                                         : fmt::format("{:.1f}", target);
  // Only exactly 1 is singular, so 0 and 2.5 take the plural ending.
  const bool one = target == 1;
  std::string out = format;
  // Replaces every occurrence of each token. The search resumes behind the inserted text, so that
  // text is not scanned again for the same token.
  for (const auto& [token, text] : {std::pair<std::string, std::string>{"{0}", value},
                                    {"{s}", one ? "" : "s"},
                                    {"{es}", one ? "" : "es"}})
    for (size_t at = out.find(token); at != std::string::npos; at = out.find(token, at + text.size()))
      out.replace(at, token.size(), text);
  return out;
}

}  // namespace progression::quests
