/*
 * Shows ruled paper during drawing and suspends the scene's fog while it is visible. Start sets
 * the visibility and subscribes Hide to the fight's start; LateUpdate saves the fog setting and
 * turns it off, and Hide puts it back. Paper builds the mesh separately and touches no scene
 * state.
 */
#include "battle/arena/DrawingPaper.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "core/config/FeatureManager.h"
#include "core/controller/GameController.h"
#include "engine/render/Color.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace battle::arena {

using engine::render::Environment;
using engine::render::Mesh;
using engine::render::MeshBuilder;

void DrawingBackgroundTest::Start() {
  const auto* config = core::config::FeatureManager::Config();
  // Without a config the paper is shown.
  const bool on = !config || static_cast<bool>(config->drawingBackground);
  if (auto* r = meshRenderer.Get()) r->object().SetActive(on);
  if (auto* gc = core::controller::GameController::Inst()) Listen(gc->OnFightStart, [this] { Hide(); });
}

bool DrawingBackgroundTest::Shown() const {
  const auto* r = meshRenderer.Get();
  return r && r->object().ActiveInHierarchy();
}

// Late, so that a look applied at start has set its fog before it is held off.
void DrawingBackgroundTest::LateUpdate(float) {
  // The fog is saved once per hold; saving it again on the next frame would store the false
  // written below and lose the look's setting.
  if (holdingFog_ || !Shown()) return;
  auto& env = Environment::Of(scene());
  fogWas_ = env.fog;
  env.fog = false;
  holdingFog_ = true;
}

void DrawingBackgroundTest::Hide() {
  if (auto* r = meshRenderer.Get()) r->object().SetActive(false);
  // If the fog was not held, fogWas_ carries no saved value and must not be written back.
  if (!holdingFog_) return;
  Environment::Of(scene()).fog = fogWas_;
  holdingFog_ = false;
}

Mesh DrawingBackgroundTest::Paper(const PaperDef& def) {
  constexpr float kThin = 0.01f;  // depth of the sheet and its lines
  Mesh paper = MeshBuilder::Box({def.width, def.height, kThin});
  paper.SetColor(engine::render::Rgb(0xF7F4EC));
  Mesh rule = MeshBuilder::Box({1, 1, kThin});
  rule.SetColor(engine::render::Rgb(0xE2DDCF));
  const float lift = -kThin;  // lines sit on the camera's side of the sheet
  auto add = [&](glm::vec3 at, glm::vec3 scale) {
    paper.Append(rule, glm::scale(glm::translate(glm::mat4(1), at), scale));
  };
  // Lines stop inside the sheet's edges.
  const auto count = [&](float size) {
    // Counts the lines on one side of the middle. With the defaults the width gives floor(29.965 /
    // 2 / 0.75) = 19, so 39 lines run across the sheet, including the centre one.
    return static_cast<int>(std::floor((size - def.line) / 2 / def.cell));
  };
  const int across = count(def.width);
  for (int i = -across; i <= across; ++i) add({i * def.cell, 0, lift}, {def.line, def.height, 1});
  const int down = count(def.height);
  for (int i = -down; i <= down; ++i) add({0, i * def.cell, lift}, {def.width, def.line, 1});
  return paper;
}

}  // namespace battle::arena
