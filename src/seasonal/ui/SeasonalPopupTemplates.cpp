// The event's three pop-ups, built in code with the widget kit and known by their packaged paths.
#include "seasonal/ui/SeasonalPopupTemplates.h"

#include <vector>

#include <map>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleImages.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Stack.h"
#include "engine/ui/kit/Kit.h"
#include "seasonal/ui/GrandPrizeRevealView.h"
#include "seasonal/ui/PopupFitScaler.h"
#include "seasonal/ui/SeasonalEventIntroView.h"
#include "seasonal/ui/SeasonalEventsFlow.h"
#include "seasonal/ui/SeasonalOfferPopupView.h"
#include "seasonal/ui/SeasonalPulse.h"
#include "seasonal/ui/SeasonalStreakBoardView.h"
#include "seasonal/ui/StreakDayRowView.h"
#include "seasonal/ui/ThemedElement.h"

namespace seasonal::ui {

namespace {

namespace kit = engine::ui::kit;
namespace pal = engine::ui::kit::palette;
using engine::scene::Object;
using engine::ui::Color;
using engine::ui::Image;
using engine::ui::Label;
using engine::ui::Rect;
using Role = SeasonalThemeRole;

// The anchor is a fraction of the parent, {0, 0} being the top left and {1, 1} the bottom right,
// and the position is an offset from there with y growing down. A button at {0.5, 1} with {0, -50}
// thus stands 50 units above the parent's lower edge.
Object& Place(Object& parent, std::string name, glm::vec2 anchor, glm::vec2 size, glm::vec2 position = {}) {
  auto& o = parent.CreateChild(std::move(name));
  o.Add<Rect>().At(anchor, size, position);
  return o;
}

using kit::Fill;

Image& Picture(Object& o, const std::string& texture, Role role) {
  auto& image = o.Add<Image>();
  image.texture = texture;
  // Pictures lie on top of buttons, as the board's chest does, and must let the tap through to
  // them.
  image.raycastTarget = false;
  // The texture above is the default; the role marks which part of a theme this picture belongs
  // to.
  o.Add<ThemedElement>(role);
  return image;
}

Label& Text(Object& parent, std::string name, float size, glm::vec2 anchor, glm::vec2 box,
            glm::vec2 position = {}, Color color = pal::white, bool wrap = true) {
  auto& o = Place(parent, std::move(name), anchor, box, position);
  auto& label = o.Add<Label>("", size);
  label.color = color;
  // Only white text gets the outline, which keeps it readable on coloured faces; dark text on
  // paper goes without.
  label.outlineWidth = color == pal::white ? 8 : 0;
  label.outlineColor = pal::outline;
  label.shrinkToFit = true;
  label.wrap = wrap;
  // Long translations may shrink to 45% of the nominal size, so a 96 unit title goes down to 43.2
  // at the least.
  label.minFontSize = size * 0.45f;
  return label;
}

engine::ui::Button& Button(Object& parent, std::string name, kit::Style style, glm::vec2 anchor,
                           glm::vec2 size, glm::vec2 position, std::string icon = {}) {
  auto& b = kit::Button(parent, {.name = std::move(name),
                                 .style = style,
                                 .size = size,
                                 .fontSize = size.y * 0.42f,
                                 .icon = std::move(icon)});
  // The kit creates the button by size alone, so anchor and position are applied afterwards.
  b.object().Get<Rect>()->At(anchor, size, position);
  return b;
}

// Inside the header's right end, clear of its rounded corner and of the title left of it.
engine::ui::Button& CloseButton(Object& panel, std::string name) {
  auto& b = Button(panel, std::move(name), kit::Style::enemy, {1, 0}, {120, 120}, {-34, 34});
  // Relies on the kit button holding a label even when no text was passed, since the result is
  // used unchecked.
  b.object().GetInChildren<Label>(true)->text = "×";
  return b;
}

engine::ui::Slider& Bar(Object& parent, std::string name, glm::vec2 anchor, glm::vec2 size,
                        glm::vec2 position, Role fillRole) {
  auto& o = Place(parent, std::move(name), anchor, size, position);
  // A radius of half the height gives round ends: 28 for a bar 56 high.
  Fill(o, engine::ui::Darker(pal::paper, 0.2f), size.y / 2, 4);
  auto& fill = o.CreateChild("Fill");
  auto& fillRect = fill.Add<Rect>();
  Fill(fill, SeasonalEventTheme::BrandGreen, size.y / 2);
  fill.Add<ThemedElement>(fillRole);
  auto& slider = o.Add<engine::ui::Slider>();
  // The bar only displays progress, so the player must not be able to drag it.
  slider.interactable = false;
  slider.fill = &fillRect;
  return slider;
}

// A full-screen dim backdrop that swallows taps, and the panel above it.
Object& Frame(Object& root, glm::vec2 size) {
  root.Add<Rect>().Fill();
  // SeasonalPopupAnimator finds its parts by the names "btn_Background" and "Panel". Renamed, the
  // backdrop would no longer fade and the root itself would slide in place of the panel.
  auto& back = root.CreateChild("btn_Background");
  back.Add<Rect>().Fill(-400, -800, -400, -800);  // past the safe area on any screen
  back.Add<Image>().color = Color(pal::night.r, pal::night.g, pal::night.b, 0.72f);
  // Gives the backdrop one alpha for the animator to fade, separate from the 0.72 in the image's
  // colour.
  back.Add<engine::ui::Group>();
  // Created after the backdrop, so it lies above it.
  auto& panel = Place(root, "Panel", {0.5f, 0.5f}, size);
  auto& face = Fill(panel, pal::paper, 64, 6);
  face.edgeDepth = 24;
  face.edgeColor = {0, 0, 0, 0.28f};
  // Taps on the panel's empty parts stop here and do not fall through to the backdrop.
  face.raycastTarget = true;
  panel.Add<ThemedElement>(Role::PanelBackground);
  panel.Add<PopupFitScaler>();
  return panel;
}

Object& Header(Object& panel, float height) {
  // Takes its width from the panel's Rect, so the panel must be sized first: 940 gives a header of
  // 900, with 20 left free on either side and above.
  auto& header = Place(panel, "Header", {0.5f, 0}, {panel.Get<Rect>()->size.x - 40, height}, {0, 20});
  Fill(header, pal::ink, 50);
  header.Add<ThemedElement>(Role::HeaderBackground);
  return header;
}

// The view sits on the root and receives pointers to the widgets built below it. The column is
// tightly packed: the picture ends at 820, the question runs from 840 to 970, the explanation from
// 980 to 1150, the time from 1165 to 1245, and the button starts at 1250. Making one taller means
// moving those under it.
void BuildIntro(Object& root) {
  auto& panel = Frame(root, {940, 1480});
  auto& view = root.Add<SeasonalEventIntroView>();
  auto& header = Header(panel, 260);
  // Shifted 50 to the left to clear the close button: in the 900 wide header the title ends at 740
  // and the button begins at 766.
  view.titleLabel = &Text(header, "Title", 96, {0.5f, 0.5f}, {680, 200}, {-50, 0});
  view.titleLabel->text = "SEASONAL EVENT";
  auto& art = Place(panel, "EventImage", {0.5f, 0}, {760, 520}, {0, 300});
  view.eventImage = &Picture(art, "seasonal/art/event-frost.svg", Role::EventImage);
  view.questionLabel = &Text(panel, "Question", 70, {0.5f, 0}, {840, 130}, {0, 840}, pal::night);
  view.explainLabel = &Text(panel, "Explain", 52, {0.5f, 0}, {840, 170}, {0, 980}, pal::night);
  auto& clock = Place(panel, "Clock", {0.5f, 0}, {70, 70}, {-260, 1170});
  Picture(clock, "icons/clock.svg", Role::ClockIcon);
  view.timeLeftLabel = &Text(panel, "TimeLeft", 52, {0.5f, 0}, {520, 80}, {30, 1165}, pal::ink, false);
  auto& getIn = Button(panel, "SeasonalGetInButton", kit::Style::go, {0.5f, 1}, {620, 180}, {0, -50});
  view.getInButton = &getIn;
  // The label belongs to the kit button, so the view changes the button's own caption through it.
  view.getInLabel = getIn.object().GetInChildren<Label>(true);
  getIn.object().Add<SeasonalPulse>().amplitude = 0.05f;
  view.closeButton = &CloseButton(panel, "SeasonalIntroCloseButton");
}

// Builds one day row under the given parent and wires its parts to the row's view, as the pattern
// for the board's rows.
Object& BuildRowTemplate(Object& parent) {
  auto& row = parent.CreateChild("DayRowTemplate");
  row.Add<Rect>().size = {860, 260};
  Fill(row, pal::white, 40, 5);
  auto& v = row.Add<StreakDayRowView>();
  auto& badge = Place(row, "Badge", {0, 0.5f}, {180, 180}, {20, 0});
  // Radius 90 is half of 180, which makes the badge a circle.
  Fill(badge, pal::ink, 90, 5);
  badge.Add<ThemedElement>(Role::DayBadge);
  v.badgeRoot = &badge;
  v.dayLabel = &Text(badge, "Day", 44, {0.5f, 0.5f}, {160, 90}, {0, 30}, pal::white, false);
  auto& lock = Place(badge, "Lock", {0.5f, 0.5f}, {64, 64}, {0, -34});
  Picture(lock, "icons/lock.svg", Role::LockIcon);
  v.lockIcon = &lock;
  // Has the same anchor, size and position as the badge, so with both active the flame covers it.
  auto& flame = Place(row, "Flame", {0, 0.5f}, {180, 180}, {20, 0});
  Picture(flame, "seasonal/art/flame.svg", Role::FlameIcon);
  v.flameIcon = &flame;
  // Sparks thrown up from the flame when a completed day celebrates (design units, y up).
  auto& sparks = Place(flame, "Sparks", {0.5f, 0.5f}, {10, 10});
  auto& ps = sparks.Add<engine::render::ParticleSystem>();
  // One burst of 30 sparks for each play, with no repeat.
  ps.settings.loop = false;
  ps.settings.burst = 30;
  ps.settings.lifetime = {0.6f, 1.1f};
  ps.settings.speed = {260, 520};
  ps.settings.size = {20, 34};
  ps.settings.spread = 70;
  // Here y points up, unlike in the Rect layout, so the negative value pulls the sparks down. The
  // fastest one, thrown straight up at 520, rises about 520² / (2 * 700) = 193 units.
  ps.settings.gravity = {0, -700, 0};
  ps.settings.startColor = {pal::coin.r, pal::coin.g, pal::coin.b, 1};
  // The end alpha of 0 lets the sparks fade out instead of vanishing at once.
  ps.settings.endColor = {1, 0.55f, 0.15f, 0};
  sparks.Add<engine::ui::ParticleImages>();
  // Fits between its neighbours: the badge ends at 200, this text runs from 225 to 665, and the
  // reward starts at 860 - 20 - 170 = 670.
  v.goalLabel = &Text(row, "Goal", 46, {0, 0}, {440, 100}, {225, 22}, pal::night);
  v.goalLabel->horizontal = engine::ui::Align::start;
  auto& bar = Bar(row, "Progress", {0, 1}, {440, 56}, {225, -50}, Role::ProgressBarFill);
  v.progressFill = &bar;
  // A child of the bar added after its fill, so the count moves with the bar and stays on top of
  // the fill.
  v.progressLabel = &Text(bar.object(), "Count", 38, {0.5f, 0.5f}, {400, 52}, {}, pal::white, false);
  auto& reward = Place(row, "Reward", {1, 0.5f}, {170, 180}, {-20, 0});
  Fill(reward, pal::night, 40);
  // The group gives the reward's background, token and amount one common alpha.
  v.rewardGroup = &reward.Add<engine::ui::Group>();
  auto& token = Place(reward, "Token", {0.5f, 0}, {96, 96}, {0, 14});
  v.tokenIcon = &Picture(token, "seasonal/art/token-frost.svg", Role::TokenIcon);
  v.rewardAmountLabel = &Text(reward, "Amount", 50, {0.5f, 1}, {150, 64}, {0, -10}, pal::white, false);
  return row;
}

// The reveal's chest: a shut and an open picture that its animation swaps while it squeezes, shakes and
// springs open. The animation sizes the chest (grow, a factor) and shakes it (shake, design units).
engine::anim::Animator& ChestAnimator(Object& chest) {
  // Both pictures must exist under these names before the loop below, which looks them up and uses
  // the result unchecked.
  Picture(Place(chest, "Closed", {0.5f, 0.5f}, {460, 460}), "seasonal/art/chest-closed-frost.svg",
          Role::ChestClosed);
  Picture(Place(chest, "Open", {0.5f, 0.5f}, {460, 460}), "seasonal/art/chest-open-frost.svg",
          Role::ChestOpen);
  auto& animator =
      chest.Add<engine::anim::Animator>(engine::anim::Controller::Load("anims/seasonal-chest.json"));
  // The chest keeps moving when game time is slowed or stopped.
  animator.ignoreTimeScale = true;
  // The clip squeezes and shakes the chest as a whole: both pictures, whichever shows.
  struct Part {
    // The bindings live on in the animator after this function returns, so they hold references
    // that can be tested rather than bare pointers.
    engine::scene::Ref<Rect> rect;
    glm::vec2 size;
  };
  std::vector<Part> parts;
  for (const char* part : {"Closed", "Open"}) {
    Rect* rect = chest.Find(part)->Get<Rect>();
    // Notes the size at rest, 460 by 460, before the animation changes it.
    parts.push_back({engine::scene::Ref<Rect>(rect), rect->size});
  }
  // Scales from the noted size and not from the current one, so factors do not pile up: 1.1 gives
  // 506 however often it is applied. The list is captured by value because the local one is gone
  // by then.
  animator.Bind("grow", [parts](glm::vec4 v) {
    for (const Part& p : parts)
      if (p.rect) p.rect->size = p.size * v.x;
  });
  // Sets the offset outright, which works because both pictures rest at x = 0; a value of 0 brings
  // them back to the centre.
  animator.Bind("shake", [parts](glm::vec4 v) {
    for (const Part& p : parts)
      if (p.rect) p.rect->offset.x = v.x;
  });
  return animator;
}

// Builds the grand prize scene inside the board's panel: chest on top, rewards in a centred row
// below it, claim button at the bottom.
void BuildReveal(Object& panel, SeasonalStreakBoardView& board) {
  auto& reveal = Place(panel, "GrandPrizeReveal", {0.5f, 0.5f}, {900, 1100}, {0, 60});
  auto& r = reveal.Add<GrandPrizeRevealView>();
  auto& chest = Place(reveal, "Chest", {0.5f, 0}, {460, 460}, {0, 0});
  r.chestAnimator = &ChestAnimator(chest);
  auto& rewards = Place(reveal, "Rewards", {0.5f, 0}, {860, 200}, {0, 500});
  auto& row = rewards.Add<engine::ui::Row>();
  row.spacing = 30;
  row.along = engine::ui::Align::center;
  rewards.Add<engine::ui::Group>();
  r.rewardsContainer = &rewards;
  // A pattern for one reward. It hangs beside the rewards row and not in it, so the row does not
  // lay it out, and it stays inactive itself. No reference to "Icon" or "Amount" is stored, so
  // those children have to be looked up from the item.
  auto& item = Place(reveal, "RewardItem", {0.5f, 0}, {260, 190});
  Fill(item, pal::night, 40);
  Place(item, "Icon", {0.5f, 0}, {110, 110}, {0, 10}).Add<Image>().raycastTarget = false;
  Text(item, "Amount", 56, {0.5f, 1}, {240, 70}, {0, -6}, pal::white, false);
  item.SetActive(false);
  r.rewardItemTemplate = &item;
  r.claimButton = &Button(reveal, "SeasonalClaimButton", kit::Style::go, {0.5f, 1}, {560, 170}, {0, -40});
  // Starts hidden; the board holds the reference through which it can be shown.
  reveal.SetActive(false);
  board.grandPrizeReveal = &r;
}

// Builds the streak board: a header over two groups, one for the running event and one for the
// expired state, with the grand prize reveal on top.
void BuildBoard(Object& root) {
  auto& panel = Frame(root, {1000, 1720});
  auto& view = root.Add<SeasonalStreakBoardView>();
  auto& header = Header(panel, 250);
  view.titleLabel = &Text(header, "Title", 86, {0.5f, 0}, {680, 116}, {-50, 12});
  // Two lines under the title where a language's sentence needs them.
  view.subtitleLabel = &Text(header, "Subtitle", 46, {0.5f, 1}, {880, 106}, {0, -12});
  view.subtitleLabel->text = "";
  view.timeLeftLabel = &Text(panel, "TimeLeft", 46, {0.5f, 0}, {700, 70}, {0, 285}, pal::ink, false);
  // One parent for everything used while the event runs, so a single switch hides it all.
  auto& active = Place(panel, "ActiveGroup", {0.5f, 0}, {1000, 1300}, {0, 360});
  view.activeGroup = &active;
  view.instructionLabel = &Text(active, "Instruction", 46, {0.5f, 0}, {880, 110}, {0, 0}, pal::night);
  auto& scroll = Place(active, "Rows", {0.5f, 0}, {900, 840}, {0, 120});
  auto& sv = scroll.Add<engine::ui::ScrollView>();
  // Invisible, but its raycast flag is left alone, unlike that of the pictures, so it can catch a
  // drag that starts in a gap between rows.
  scroll.Add<Image>().color = {0, 0, 0, 0};
  auto& content = scroll.CreateChild("Content");
  auto& contentRect = content.Add<Rect>();
  // The height starts at 0 because the column, with fitContent set, sizes itself to its rows. Rows
  // 860 wide leave 20 on each side of the 900.
  contentRect.size = {900, 0};
  auto& column = content.Add<engine::ui::Column>();
  column.spacing = 18;
  column.fitContent = true;
  column.padding = {20, 0, 20, 0};
  sv.content = &contentRect;
  view.rowsScroll = &sv;
  view.rowsContainer = &content;
  // Repeats column.spacing, so change the two together; with rows 260 high, one row begins 278
  // below the last.
  view.rowSpacing = 18;
  view.rowTemplate = BuildRowTemplate(content).Get<StreakDayRowView>();
  // Placed by the view on the missed row's lower edge.
  auto& recover = Button(active, "SeasonalRecoverButton", kit::Style::video, {0.5f, 0}, {560, 120}, {0, 900},
                         "icons/video.svg");
  recover.object().Add<ThemedElement>(Role::RecoverButton);
  recover.object().Get<Rect>()->overlay = true;  // stands across the missed row's edge on purpose
  view.recoverButton = &recover;
  // The rows end at 120 + 840 = 960, where the chest begins; it ends at 1190, above the footer,
  // which starts at 1220.
  auto& chest = Button(active, "SeasonalChestButton", kit::Style::coin, {0.5f, 0}, {260, 230}, {0, 960});
  // Face, outline and edge are all removed so that only the chest picture is seen, while the
  // button beneath still takes the tap.
  chest.object().Get<Image>()->color = {0, 0, 0, 0};
  chest.object().Get<Image>()->outlineWidth = 0;
  chest.object().Get<Image>()->edgeDepth = 0;
  auto& chestPicture = Place(chest.object(), "Chest", {0.5f, 0.5f}, {240, 240});
  view.chestImage = &Picture(chestPicture, "seasonal/art/chest-closed-frost.svg", Role::ChestClosed);
  // The pulse sits on the picture and not on the button that receives the taps.
  chestPicture.Add<SeasonalPulse>();
  view.chestButton = &chest;
  view.chestOffsetBesideRecover = 350;
  // The same file the picture starts with; together with the open one it gives the view both
  // states to switch between.
  view.chestClosedSprite = "seasonal/art/chest-closed-frost.svg";
  view.chestOpenSprite = "seasonal/art/chest-open-frost.svg";
  view.footerLabel = &Text(active, "Footer", 44, {0.5f, 1}, {860, 80}, {0, 0}, pal::night);
  // Its texts start empty and only the group is handed to the view. "Title" and "Subtitle" are
  // also the names of the header's labels, so a search for them has to start at this group.
  auto& timeOut = Place(panel, "TimeOutGroup", {0.5f, 0.5f}, {880, 600});
  Fill(timeOut, pal::white, 40, 5);
  Text(timeOut, "Title", 80, {0.5f, 0}, {800, 180}, {0, 60}, pal::enemy);
  Text(timeOut, "Subtitle", 52, {0.5f, 0}, {800, 240}, {0, 280}, pal::night);
  timeOut.SetActive(false);
  view.timeOutGroup = &timeOut;
  // Added after both groups, so it lies over them when shown.
  BuildReveal(panel, view);
  view.closeButton = &CloseButton(panel, "SeasonalBoardCloseButton");
}

// Builds the widgets that SeasonalOfferPopupView fills. The view is added before its buttons
// exist, and its OnEnable subscribes only to buttons already assigned, so it has to be enabled
// after this function has finished.
void BuildOffer(Object& root) {
  auto& panel = Frame(root, {940, 1480});
  auto& view = root.Add<SeasonalOfferPopupView>();
  auto& header = Header(panel, 220);
  view.titleLabel = &Text(header, "Title", 90, {0.5f, 0.5f}, {680, 180}, {-50, 0});
  // Remains on screen when the theme supplies no title.
  view.titleLabel->text = "EVENT BUNDLE";
  auto& art = Place(panel, "BundleArt", {0.5f, 0}, {640, 520}, {0, 260});
  Picture(art, "seasonal/art/bundle-frost.svg", Role::BundleArt);
  view.bundleArtObject = &art;
  view.rewardLabel = &Text(panel, "Reward", 58, {0.5f, 0}, {820, 150}, {0, 800}, pal::night);
  view.tokensLabel = &Text(panel, "Tokens", 52, {0.5f, 0}, {820, 80}, {0, 960}, pal::go);
  // Label and strike-through share this object, so hiding it for an offer without a usual price
  // removes both.
  auto& old = Place(panel, "OldPrice", {0.5f, 0}, {360, 90}, {0, 1055});
  auto& oldLabel = old.Add<Label>("", 56);
  oldLabel.color = engine::ui::Darker(pal::paper, 0.55f);
  oldLabel.shrinkToFit = true;
  // The line has a fixed length of 300 in a box of 360 and does not follow the width of the price.
  Fill(Place(old, "Strike", {0.5f, 0.5f}, {300, 8}), pal::enemy, 4);
  view.oldPriceLabel = &oldLabel;
  auto& buy = Button(panel, "SeasonalBuyButton", kit::Style::go, {0.5f, 1}, {620, 180}, {0, -50});
  view.buyButton = &buy;
  // The price is written on the buy button itself, in the label the kit made for it.
  view.priceLabel = buy.object().GetInChildren<Label>(true);
  buy.object().Add<SeasonalPulse>().amplitude = 0.05f;
  view.closeButton = &CloseButton(panel, "SeasonalOfferCloseButton");
}

// The one store of templates, filled on first use. std::less<> lets it be searched with a
// string_view without building a string.
std::map<std::string, core::PopupTemplate, std::less<>>& Registry() {
  static std::map<std::string, core::PopupTemplate, std::less<>> registry;
  static bool filled = false;
  // The flag, not an empty map, decides about filling, so entries that were removed do not come
  // back on the next call.
  if (!std::exchange(filled, true)) {
    registry[SeasonalEventsFlow::IntroPath] = {SeasonalEventsFlow::IntroPath, BuildIntro};
    registry[SeasonalEventsFlow::BoardPath] = {SeasonalEventsFlow::BoardPath, BuildBoard};
    registry[SeasonalEventsFlow::OfferPath] = {SeasonalEventsFlow::OfferPath, BuildOffer};
  }
  return registry;
}

}  // namespace

// Returns a copy, which stays valid if the entry is later replaced or removed; an unknown path
// gives nullopt.
std::optional<core::PopupTemplate> SeasonalPopupTemplates::Load(std::string_view path) {
  auto& r = Registry();
  auto it = r.find(path);
  if (it == r.end()) return std::nullopt;
  return it->second;
}

// Replaces any template under the same path. Reading t.path here is fine because std::move is only
// a cast: t is emptied by the assignment, after the key has been looked up.
void SeasonalPopupTemplates::Register(core::PopupTemplate t) { Registry()[t.path] = std::move(t); }
// Does nothing for an unknown path. Erasing goes through the iterator because the map's erase by
// key would need a std::string.
void SeasonalPopupTemplates::Remove(std::string_view path) {
  auto& r = Registry();
  if (auto it = r.find(path); it != r.end()) r.erase(it);
}
// Puts the three built-in templates back, overwriting replacements; templates registered under
// other paths stay.
void SeasonalPopupTemplates::ResetForTests() {
  Remove(SeasonalEventsFlow::IntroPath);
  Registry()[SeasonalEventsFlow::IntroPath] = {SeasonalEventsFlow::IntroPath, BuildIntro};
  Registry()[SeasonalEventsFlow::BoardPath] = {SeasonalEventsFlow::BoardPath, BuildBoard};
  Registry()[SeasonalEventsFlow::OfferPath] = {SeasonalEventsFlow::OfferPath, BuildOffer};
}

}  // namespace seasonal::ui
