/*
 * Puts together three parts of the drawing scene: the pen with its stroke, cursor and ink drops,
 * the paper behind them, and the physics stepper. Each builder creates its own root object in the
 * given scene and connects the pieces by reference. Only the meshes are shared, by name.
 */
#include "scenes/Drawing.h"

#include "battle/arena/DrawingPaper.h"
#include "battle/carts/Cart.h"
#include "battle/carts/CartLook.h"
#include "battle/drawing/Draw.h"
#include "battle/effects/FightEffects.h"
#include "battle/physics/Physics2DSimulationManager.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace scenes {

using namespace engine::render;

battle::drawing::Draw& BuildDrawing(engine::scene::Scene& scene, battle::carts::Cart& cart) {
  auto& root = scene.Create("DrawSystem");
  auto& draw = root.Add<battle::drawing::Draw>();
  auto& lineObject = root.CreateChild("Line");
  auto& line = lineObject.Add<LineRenderer>();
  line.width = 0.55f;
  line.color = battle::carts::CartLook::kInk;
  auto& cursor = root.CreateChild("Cursor");
  auto dot = Mesh::Shared("draw cursor", [] { return MeshBuilder::Sphere(0.22f, 10, 6); });
  cursor.Add<MeshRenderer>(dot, Material{.shading = Shading::unlit, .color = battle::carts::CartLook::kInk});
  // The cursor starts hidden, and the ink drops, being its child, stay inactive with it until it
  // is shown.
  cursor.SetActive(false);
  // Drops of ink flicked from the pen's tip while a stroke is drawn.
  auto& drops = cursor.CreateChild("InkDrops").Add<ParticleSystem>();
  drops.settings = battle::effects::FightEffectLooks::Preset("inkDrops");
  draw.inkDrawPS = drops;
  draw.line = line;
  draw.cursor = cursor;
  draw.cart = cart;
  return draw;
}

void BuildDrawingBackground(engine::scene::Scene& scene, glm::vec3 centre) {
  using battle::arena::DrawingBackgroundTest;
  auto& root = scene.Create("DrawingBackground");
  auto& paper = root.CreateChild("Paper");
  paper.transform.localPosition = centre;
  // The mesh is shared under its name, so nothing that differs between calls may go into it. The
  // centre goes on the transform instead, and since the root is left unmoved, that local position
  // is also the world point.
  auto mesh = Mesh::Shared("drawing paper", [] { return DrawingBackgroundTest::Paper({}); });
  auto& renderer = paper.Add<MeshRenderer>(mesh, Material{.shading = Shading::unlit});
  // The renderer sits on the child, so the component on the root needs this reference.
  root.Add<DrawingBackgroundTest>().meshRenderer = renderer;
}

void BuildPhysicsStepper(engine::scene::Scene& scene) {
  scene.Create("Physics2DSimulationManager").Add<battle::physics::Physics2DSimulationManager>();
}

}  // namespace scenes
