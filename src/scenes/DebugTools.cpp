/*
 * Builds the save transfer panel, the features panel, the unmarked button that opens the debug
 * panel and the frame time overlay, and publishes the experiment switches as watch values. The
 * views of both panels sit on one shared DebugTools object: each gets pointers to its widgets, and
 * the panel's buttons call back into it through a Ref. That object stays inactive until both
 * panels are wired. The unmarked button finds its layers by name, so they have to be on the canvas
 * first.
 */
#include "scenes/DebugTools.h"

#include <array>

#include "core/config/ABTestManager.h"
#include "core/config/ABTestRefReplacer.h"
#include "core/debug/CPUtime.h"
#include "core/debug/CohortWatch.h"
#include "core/debug/FeatureDebugView.h"
#include "core/debug/FeaturesDebugPanelView.h"
#include "core/debug/PatternButton.h"
#include "core/debug/SaveView.h"
#include "core/ui/ScreenParts.h"
#include "engine/assets/Assets.h"
#include "engine/base/Watch.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Stack.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/kit/Kit.h"
#include "platform/device/Clipboard.h"

namespace scenes {

using namespace core::ui::parts;

namespace {
using core::debug::CohortWatch;
namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::scene::Ref;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;

constexpr size_t kPastedTextLength = 4u << 20;  // code points: a whole export, with room to spare

// The text may shrink to half the size asked for: 50 goes no lower than 25.
Label& Line(Object& parent, std::string name, std::string text, float size, glm::vec2 box,
            engine::ui::Color color = pal::night) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<Rect>().size = box;
  auto& label = o.Add<Label>(std::move(text), size);
  label.color = color;
  label.shrinkToFit = true;
  label.minFontSize = size * 0.5f;
  return label;
}

// Export, paste and import of the scrambled record; the status lines show one at a time.
void BuildSavePanel(Object& canvas, Object& tools) {
  Object& layer = kit::Screen(canvas, "SavePanelLayer");
  Dim(layer);
  Object& card = kit::Card(layer, "SavePanelCard", {.size = {960, 0}, .spacing = 30});
  Keyed(kit::Title(card, "SAVE TRANSFER", {100, 140}), "save.title");
  Keyed(kit::Text(card, "", {46, 140, 0, pal::night, 0, true}), "save.about");
  Object& field = card.CreateChild("SaveField");
  field.Add<Rect>().size = {840, 130};
  auto& face = field.Add<Image>();
  face.color = pal::white;
  face.cornerRadius = 30;
  face.outlineWidth = 4;
  face.outlineColor = pal::outline;
  auto& text = Place(field, "Text", {0.5f, 0.5f}, {800, 110}).Add<Label>("", 40);
  text.color = pal::night;
  text.shrinkToFit = true;
  text.minFontSize = 20;
  auto& input = field.Add<engine::ui::TextInput>();
  input.label = &text;
  input.placeholder = Tr("save.placeholder");
  input.maxLength = kPastedTextLength;
  input.shownLength = 40;

  // The view sits on tools and not on the layer, so hiding the panel does not disable the
  // component that runs it.
  auto& view = tools.Add<core::debug::SaveView>();
  view.panel = &layer;
  view.textInput = &input;
  const Ref<core::debug::SaveView> self(&view);
  Object& buttons = card.CreateChild("SaveButtons");
  buttons.Add<Rect>().size = {840, 150};
  auto& row = buttons.Add<engine::ui::Row>();
  row.spacing = 30;
  buttons.Add<engine::ui::FitGroup>("saveButton");
  Keyed(kit::Button(buttons, "SaveExportButton", "", kit::Style::ink,
                    [self] { self ? self->OnExportClicked() : void(); }, {{260, 140}, 54, {}}),
        "save.export");
  // Pasting only fills the field; the import is a separate tap.
  Keyed(kit::Button(buttons, "SavePasteButton", "", kit::Style::night,
                    [in = Ref<engine::ui::TextInput>(&input)] {
                      if (in) in->SetText(platform::device::Clipboard::Text());
                    },
                    {{260, 140}, 54, {}}),
        "save.paste");
  Keyed(kit::Button(buttons, "SaveImportButton", "", kit::Style::go,
                    [self] { self ? self->OnImportClicked() : void(); }, {{260, 140}, 54, {}}),
        "save.import");

  // Makes one outcome line, hidden from the start, and returns its object for SaveView to hold.
  // The lines stand in the card between the buttons and the close button, in the order of the
  // calls below.
  auto status = [&](const char* name, const char* key, engine::ui::Color color) {
    auto& label = Keyed(Line(card, name, "", 50, {840, 80}, color), key);
    label.object().SetActive(false);
    return Ref<Object>(&label.object());
  };
  // The captions carry the same group name as the FitGroup above; a button added after this loop
  // would be left out.
  for (auto& b : buttons.children())
    if (auto* caption = b->GetInChildren<Label>()) caption->fitGroup = "saveButton";
  view.txtCopied = status("SaveCopiedText", "save.copied", pal::ink);
  view.txtImportFailed = status("SaveImportFailedText", "save.failed", pal::enemy);
  view.txtImportSuccess = status("SaveImportSuccessText", "save.imported", pal::go);
  Keyed(kit::Button(card, "CloseSavePanelButton", "", kit::Style::paper,
                    [self] { self ? self->Hide() : void(); }, {{460, 150}, 56, {}}),
        "common.close");
  layer.SetActive(false);
}

// A row of the features panel, copied once per flag: the name and a check mark; the whole row toggles
// through the button that the row adds for itself.
Object& BuildFeatureRow(Object& parent) {
  Object& row = parent.CreateChild("FeatureRow");
  row.Add<Rect>().size = {940, 100};
  auto& back = row.Add<Image>();
  back.color = pal::white;
  back.cornerRadius = 24;
  auto& label = Line(row, "Label", "", 44, {760, 90});
  label.horizontal = engine::ui::Align::start;
  label.object().Get<Rect>()->At({0, 0.5f}, {760, 90}, {30, 0});
  // The label lies over most of the row, so it lets taps through to the background; the box does
  // the same.
  label.raycastTarget = false;
  Object& box = Place(row, "Box", {1, 0.5f}, {76, 76}, {-24, 0});
  auto& boxImage = box.Add<Image>();
  boxImage.color = pal::paper;
  boxImage.cornerRadius = 16;
  boxImage.outlineWidth = 4;
  boxImage.outlineColor = pal::outline;
  boxImage.raycastTarget = false;
  Object& check = Place(box, "CheckMark", {0.5f, 0.5f}, {64, 64});
  Picture(check, "icons/check.svg").color = pal::go;
  auto& view = row.Add<core::debug::FeatureDebugView>();
  view.Label = &label;
  view.CheckMark = &check;
  row.SetActive(false);
  return row;
}

void BuildFeaturesPanel(Object& canvas, Object& tools) {
  Object& layer = kit::Screen(canvas, "FeaturesPanelLayer");
  layer.Add<Image>().color = pal::paper;
  kit::Title(Place(layer, "Heading", {0.5f, 0}, {960, 140}, {0, 40}), "FEATURES", {90, 140, 960});
  Object& scroll = Place(layer, "FeaturesScroll", {0.5f, 0}, {980, 1420}, {0, 200});
  auto& sv = scroll.Add<engine::ui::ScrollView>();
  scroll.Add<Image>().color = {0, 0, 0, 0};
  Object& content = scroll.CreateChild("Content");
  auto& rect = content.Add<Rect>();
  rect.size = {980, 0};
  auto& column = content.Add<engine::ui::Column>();
  // The content's height starts at 0 and the column grows it to fit the rows, which gives the
  // scroll view its extent.
  column.fitContent = true;
  column.spacing = 12;
  sv.content = &rect;
  // The template row gets an inactive parent of no size outside the scrolled content, so it
  // neither shows nor takes room in the column.
  Object& templates = layer.CreateChild("Templates");
  templates.Add<Rect>().size = {0, 0};
  templates.SetActive(false);

  auto& view = tools.Add<core::debug::FeaturesDebugPanelView>();
  view.Panel = &layer;
  view.Container = &content;
  view.ViewPrefab = &BuildFeatureRow(templates);
  const Ref<core::debug::FeaturesDebugPanelView> self(&view);
  kit::Button(layer, "CloseFeaturesPanelButton", "CLOSE", kit::Style::go,
              [self] { self ? self->HidePanel() : void(); }, {{460, 150}, 56, {}})
      .object()
      .Get<Rect>()
      ->At({0.5f, 1}, {460, 150}, {0, -40});
}

// An unmarked spot under the enemy preview of the drawing screen; five taps in its rhythm open the
// debug panel.
void BuildPatternButton(Object& canvas) {
  // If either layer is missing, no spot is made and nothing is reported, so the debug panel has to
  // be built before this runs.
  Object* draw = canvas.Find("DrawLayer");
  Object* panel = canvas.Find("DebugPanelLayer");
  if (!draw || !panel) return;
  Object& spot = Place(*draw, "PatternButton", {0, 0}, {200, 200}, {0, 0});
  // Fully transparent, so the drawing screen looks unchanged while the spot can be tapped.
  spot.Add<Image>().color = {0, 0, 0, 0};
  auto& button = spot.Add<engine::ui::Button>();
  auto& pattern = spot.Add<core::debug::PatternButton>();
  // Taps pass in two steps: each click goes to the pattern component, and that component's own
  // event, not the click, opens the panel.
  pattern.Listen(button.onClick, [p = Ref<core::debug::PatternButton>(&pattern)] {
    if (p) p->OnButtonClicked();
  });
  pattern.Listen(pattern.onPatternDetected, [panelRef = Ref<Object>(panel)] {
    if (panelRef) panelRef->SetActive(true);
  });
}

void WatchCohort(core::config::ABTestManager& ab) {
  auto& watch = ab.object().Add<CohortWatch>();
  const Ref<core::config::ABTestManager> self(&ab);
  using Switch = bool core::config::ABTestManager::*;
  // Pairs a published name with a pointer to the bool member it reads, so one closure below serves
  // all four switches.
  const std::pair<const char*, Switch> switches[] = {
      {"ab.quests", &core::config::ABTestManager::quests},
      {"ab.sounds", &core::config::ABTestManager::sounds},
      {"ab.pseudoMulti", &core::config::ABTestManager::pseudoMulti},
      {"ab.garage", &core::config::ABTestManager::garage}};
  // The count comes from handles, so switches needs at least as many entries, and their order
  // decides which handle gets which name.
  for (size_t i = 0; i < watch.handles.size(); ++i)
    watch.handles[i] = engine::base::Watch::Number(
        switches[i].first, [self, field = switches[i].second] { return self && (*self).*field ? 1.0 : 0.0; });
}
}  // namespace

void BuildDebugTools(engine::scene::Scene& scene, Object& canvas) {
  auto& ab = scene.Create("ABTestManager").Add<core::config::ABTestManager>();
  WatchCohort(ab);
  // The tools' components wake once their references are set.
  Object& tools = canvas.CreateChild("DebugTools");
  tools.SetActive(false);
  BuildSavePanel(canvas, tools);
  BuildFeaturesPanel(canvas, tools);
  tools.SetActive(true);
  BuildPatternButton(canvas);
  // The debug panel's "Frame time" shows it: the last frame and the average, in a corner.
  Object& frameTime = Place(canvas, "FrameTimeOverlay", {0, 1}, {420, 170}, {20, -20});
  // Backing returns the image it made, so this changes the alpha of that one image and not the
  // shared palette: 0.75 lets a quarter of what lies behind show through.
  Backing(frameTime, pal::night, 24, 0).color.a = 0.75f;
  Caption(frameTime, "Text", "CPU Time", 36, {0.5f, 0.5f}, {400, 160});
  // Find is used without a null check because Caption has just made a child named Text; the two
  // names have to stay the same.
  frameTime.Find("Text")->Add<core::debug::CPUtime>();
  frameTime.SetActive(false);
}

}  // namespace scenes
