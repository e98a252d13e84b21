#include <glm/gtc/quaternion.hpp>

#include "battle/arena/PreviewStart.h"
#include "battle/cameras/MultipleTargetCamera.h"
#include "battle/cameras/PerspectiveSwitcher.h"
#include "battle/effects/Debris.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "scenes/FightWorld.h"

namespace scenes {

namespace {
using battle::arena::PreviewStart;

using engine::render::Material;
using engine::render::Mesh;
using engine::render::MeshBuilder;
using engine::render::MeshRenderer;
using engine::scene::Object;
using engine::scene::Scene;

// A plain cart of the side's colour: a hull, two wheels and a rider with a head and a hat.
Object& StandInCart(Scene& scene, const char* name, glm::vec4 color, glm::vec3 at, bool mirrored) {
  Object& cart = scene.Create(name);
  cart.transform.localPosition = at;
  // A negative x scale turns the enemy's cart round, so one set of part offsets serves both sides.
  cart.transform.localScale = {mirrored ? -1.5f : 1.5f, 1.5f, 1.5f};
  // Shared by name: the second cart asks for the same meshes, and the side's colour therefore sits
  // in the material.
  auto hull = Mesh::Shared("preview hull", [] {
    return MeshBuilder::Extrude({{-1.8f, -0.3f}, {1.6f, -0.3f}, {1.9f, 0.4f}, {-1.6f, 0.6f}}, 1.2f);
  });
  auto wheel = Mesh::Shared("preview wheel", [] {
    Mesh m = MeshBuilder::Cylinder(0.6f, 0.4f, 14);
    m.SetColor(engine::render::Rgb(0x2B2F3A));
    return m;
  });
  auto body = Mesh::Shared("preview rider", [] { return MeshBuilder::Capsule(0.35f, 1.2f, 12); });
  auto head = Mesh::Shared("preview head", [] { return MeshBuilder::Sphere(0.4f, 16, 10); });
  auto add = [&](const char* part, engine::render::MeshPtr mesh, glm::vec4 c, glm::vec3 p, glm::vec3 euler) {
    Object& o = scene.Create(part, &cart);
    o.transform.localPosition = p;
    o.transform.localRotation = glm::quat(glm::radians(euler));
    return &o.Add<MeshRenderer>(std::move(mesh), Material{.color = c});
  };
  add("Hull", hull, color, {0, 0.3f, 0}, {})->blobShadow = true;
  // White material, since the wheel's dark colour is already in its mesh.
  for (float x : {-1.1f, 1.1f}) add("Wheel", wheel, glm::vec4(1), {x, -0.2f, -0.7f}, {90, 0, 0});
  add("Rider", body, color * glm::vec4(0.8f, 0.8f, 0.8f, 1), {-0.5f, 1.4f, 0}, {0, 0, -8});
  add("Head", head, engine::render::Rgb(0xFFD2A8), {-0.55f, 2.3f, 0}, {});
  return cart;
}

void Build(Scene& scene) {
  const auto arenas = battle::arena::ArenaShape::List();
  const auto& choice = arenaPreviewChoice;
  // The index wraps round: choice 7 of 5 arenas shows number 2. The list must hold at least one
  // arena, and the looks below at least one preset.
  const auto objects = BuildArena(scene, arenas.at(static_cast<size_t>(choice.arena) % arenas.size()));
  auto& looks = BuildLooks(scene);
  const size_t look = static_cast<size_t>(choice.look) % looks.otherPresets.size();
  looks.debugPreset = looks.otherPresets[look];

  Object& camera = scene.Create("Main Camera");
  camera.tag = "MainCamera";
  camera.transform.localPosition = {7.5f, 14, -50};
  BuildFightCameras(camera);

  const auto& ground = battle::effects::GroundProfile::Of(scene).heightAt;
  const auto spawn = [&ground](Object* point) {
    const glm::vec3 p = point->transform.Position();
    // Only x and z come from the spawn point. The height is the ground's at that x plus 1.25, so
    // ground at 2 puts the cart at 3.25.
    return glm::vec3(p.x, ground(p.x) + 1.25f, p.z);
  };
  Object& player =
      StandInCart(scene, "Player", engine::render::Rgb(0x1E88F7), spawn(objects.playerSpawnPoint), false);
  Object& enemy =
      StandInCart(scene, "Enemy", engine::render::Rgb(0xF0483E), spawn(objects.enemySpawnPoint), true);
  auto& start = scene.Create("PreviewStart").Add<PreviewStart>();
  // PreviewStart gets addresses, so the looks and both carts have to be built before it is filled
  // in.
  start.looks = &looks;
  start.player = &player;
  start.enemy = &enemy;
}

}  // namespace

void RegisterArenaPreview() { engine::scene::Engine::Get().RegisterScene("ArenaPreview", Build); }

}  // namespace scenes
