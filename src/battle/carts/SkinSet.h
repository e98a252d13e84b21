#pragma once
#include <array>
#include <vector>

#include "battle/carts/CartTemplate.h"
#include "core/save/SaveGame.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::carts {

// Alternative looks of one part: either child objects of which only the current one is shown, or, with
// `renderer` set, one renderer whose mesh becomes the current look of SkinLook (cheap for many pieces).
class SkinSet : public engine::scene::Comp<SkinSet> {
 public:
  SkinType type = SkinType::none;
  std::vector<engine::scene::Ref<engine::scene::Object>> skins;  // may be fewer than count: a look
  int count = 1;                                                 // without a visible variant
  int currIndex = 0;
  engine::scene::Ref<engine::render::MeshRenderer> renderer;
  bool enemy = false;  // the side's colours of a renderer's look
  // Follows the record's choice of its kind while no fight runs (the player's cart in the menus).
  bool updatable = false;

  void Start() override;
  void FixedUpdate(float dt) override;

  // An index outside 0 … count − 1 is clamped into it.
  void SetSkin(int index);

  // The record's current index of a kind; null for none.
  static int* SavedIndex(core::save::SaveGame& record, SkinType type);
  // The loaded record's current index of a kind, -1 for none or without a record.
  static int GetLoadedIndex(SkinType type);
  // A look tried on in the shop, worn by following sets instead of the record's; -1 ends it.
  static void Preview(SkinType type, int index);
  static void EndPreviews();
  // The look a following set wears: the preview, else the record's choice.
  static int WantedIndex(SkinType type);

 private:
  static inline std::array<int, 6> previews_{-1, -1, -1, -1, -1, -1};
};

}  // namespace battle::carts
