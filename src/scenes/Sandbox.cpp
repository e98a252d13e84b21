/*
 * Builds a demo scene from generated meshes: two carts facing each other on a grass strip, with
 * water, islands, rocks and clouds around them, an ink line and a spark burst. RegisterSandbox
 * gives Build to the engine under the name Sandbox, and Build calls the other builders in turn.
 * Most objects go through AddMesh, with their meshes fetched by name through Mesh::Shared.
 */
#include "scenes/Sandbox.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "battle/effects/Bob.h"
#include "battle/effects/Burster.h"
#include "battle/effects/Spin.h"
#include "engine/render/Camera.h"
#include "engine/render/Color.h"
#include "engine/render/Environment.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Engine.h"

namespace scenes {

namespace {

using namespace engine::render;
using battle::effects::Bob;
using battle::effects::Burster;
using battle::effects::Spin;
using engine::scene::Object;
using engine::scene::Scene;

constexpr glm::vec4 kInk = Rgb(0x1E88F7);
constexpr glm::vec4 kEnemy = Rgb(0xF0483E);
constexpr glm::vec4 kGo = Rgb(0x4CC93F);
constexpr glm::vec4 kCoin = Rgb(0xFFC425);

Material Lit(glm::vec4 color) { return Material{.color = color}; }

// Creates an object with one mesh and returns its renderer, so callers can go on to set shadows or
// material values. The euler angles are in degrees, and at is relative to the parent, or to the
// world when parent is null.
MeshRenderer& AddMesh(Scene& scene, Object* parent, const char* name, MeshPtr mesh, const Material& material,
                      glm::vec3 at, glm::vec3 euler = glm::vec3(0), glm::vec3 scale = glm::vec3(1)) {
  Object& o = scene.Create(name, parent);
  o.transform.localPosition = at;
  o.transform.localRotation = glm::quat(glm::radians(euler));
  o.transform.localScale = scale;
  return o.Add<MeshRenderer>(std::move(mesh), material);
}

// The camera looks along +z, tilted 12 degrees down. From height 6.5 and 24 units back, its centre
// line has dropped about 5.1 at z 0, so it passes the carts at a height of about 1.4.
void BuildLook(Scene& scene) {
  Object& cam = scene.Create("Main Camera");
  cam.tag = "MainCamera";
  cam.transform.localPosition = {0, 6.5f, -24};
  cam.transform.localRotation = glm::quat(glm::radians(glm::vec3(12, 0, 0)));
  cam.Add<Camera>().fieldOfView = 50;

  Environment& env = Environment::Of(scene);
  env.skyTop = glm::vec3(Rgb(0x3D8EF0));
  env.skyHorizon = glm::vec3(Rgb(0xCFEFFF));
  env.skyBottom = glm::vec3(Rgb(0xE8F8FF));
  // Fog takes the horizon's colour, so far islands fade into the sky instead of standing out
  // against it.
  env.fogColor = env.skyHorizon;
  env.fogStart = 22;
  env.fogEnd = 110;
}

void BuildWorld(Scene& scene) {
  auto water = Mesh::Shared("sandbox water", [] { return MeshBuilder::PlaneGrid({260, 160}, {80, 48}); });
  AddMesh(scene, nullptr, "Water", water, Material{.shading = Shading::water, .color = Rgb(0x1F8FD6)},
          {0, -2.2f, 50});

  auto earth = Mesh::Shared("sandbox earth", [] { return MeshBuilder::RoundedBox({22, 2.4f, 7}, 0.5f); });
  // The grass is 0.4 wider and deeper than the earth, an overhang of 0.2 on each side. Its
  // underside at -0.65 lies below the earth's top at -0.3, so no gap shows between them.
  auto grass = Mesh::Shared("sandbox grass", [] {
    return MeshBuilder::RoundedBox({22.4f, 0.6f, 7.4f}, 0.28f);
  });
  AddMesh(scene, nullptr, "Ground", earth, Lit(Rgb(0xD99A62)), {0, -1.5f, 0});
  AddMesh(scene, nullptr, "Grass", grass, Lit(Rgb(0x7BD86A)), {0, -0.35f, 0}).receivesShadows = true;

  // Scenery islands behind the arena.
  auto island = Mesh::Shared("sandbox island", [] {
    Mesh m = MeshBuilder::Sphere(1, 10, 6);
    m.Facet();
    return m;
  });
  for (int i = 0; i < 5; ++i) {
    // The remainders break up the even spacing: island 0 stands at (-36, 38), island 1 at (-14,
    // 47) and island 2 at (0, 56).
    const float x = -36 + 18.0f * i + (i % 2) * 4, z = 38 + (i % 3) * 9;
    AddMesh(scene, nullptr, "Island", island, Lit(Rgb(0x8EDB6E)), {x, -2.4f, z}, {0, 30.0f * i, 0},
            {7 + i % 2 * 3, 2.2f, 5})
        .receivesShadows = true;
    for (int t = 0; t < 3; ++t) {
      // Gives the trees the seeds 1 to 15, one each. The seed is also part of the mesh name, as
      // trees under one name would share one shape.
      const uint64_t seed = static_cast<uint64_t>(i) * 3 + static_cast<uint64_t>(t) + 1;
      auto tree = Mesh::Shared("sandbox tree " + std::to_string(seed),
                               [seed] { return MeshBuilder::Tree(seed, 4.5f); });
      // The island's crown is at -2.4 + 2.2 = -0.2, so a tree set at -0.6 starts inside the ground
      // even off the centre.
      AddMesh(scene, nullptr, "Tree", tree, Lit(glm::vec4(1)), {x - 3 + 2.8f * t, -0.6f, z - 1 + t % 2},
              {0, 40.0f * t, 0});
    }
  }
  for (int i = 0; i < 6; ++i) {
    const uint64_t seed = 100 + static_cast<uint64_t>(i);
    auto rock =
        Mesh::Shared("sandbox rock " + std::to_string(seed), [seed] { return MeshBuilder::Rock(seed, 1); });
    // Even rocks go left and odd ones right. The first is at 12.5, past the grass edge at 11.2,
    // and each next one stands further out and further back.
    const float side = i % 2 ? 1.0f : -1.0f;
    AddMesh(scene, nullptr, "Rock", rock, Lit(i % 3 ? Rgb(0xB8B4C9) : Rgb(0x9C98B8)),
            {side * (12.5f + i * 1.3f), -1.9f + 0.2f * (i % 3), 2.5f + i * 1.5f}, {0, 50.0f * i, 0},
            glm::vec3(1.2f + 0.3f * (i % 3)));
  }
  auto cloud = Mesh::Shared("sandbox cloud", [] {
    Mesh m = MeshBuilder::Sphere(1, 9, 6);
    m.Facet();
    return m;
  });
  for (int i = 0; i < 4; ++i)
    AddMesh(scene, nullptr, "Cloud", cloud, Material{.shading = Shading::unlit, .color = glm::vec4(1)},
            {-30 + 20.0f * i, 16 + 3.0f * (i % 2), 70}, glm::vec3(0), {6 + 2 * (i % 2), 2, 3});
}

// Parts are placed for a cart that faces right. The mirrored one gets a scale of -1 in x on the
// root, which turns every child with it, so the offsets below serve both carts.
Object& BuildCart(Scene& scene, const char* name, glm::vec4 color, float x, bool mirrored) {
  Object& cart = scene.Create(name);
  cart.transform.localPosition = {x, 0.9f, 0};
  cart.transform.localScale = {mirrored ? -1.0f : 1.0f, 1, 1};
  // A different phase keeps the two carts from bobbing in step.
  cart.Add<Bob>().phase = mirrored ? 1.3f : 0;

  auto body = Mesh::Shared("sandbox cart body", [] {
    return MeshBuilder::Extrude(
        {{-1.6f, -0.3f}, {1.4f, -0.3f}, {1.7f, 0.3f}, {0.2f, 0.35f}, {-0.4f, 0.9f}, {-1.5f, 0.5f}}, 1.1f);
  });
  MeshRenderer& hull = AddMesh(scene, &cart, "Body", body, Lit(color), {0, 0, 0});
  hull.blobShadow = true;
  hull.shadowRadius = 2.0f;
  if (mirrored) hull.material.SetFloat("_Cracks", 0.6f);  // the enemy has taken a few hits

  // Tyre and hub are one mesh, coloured by vertex, so the material is plain white to leave those
  // colours unchanged. The hub is 0.07 longer than the tyre and stands out 0.035 at each end.
  auto wheel = Mesh::Shared("sandbox wheel", [] {
    Mesh m = MeshBuilder::Cylinder(0.55f, 0.35f, 14);
    m.SetColor(Rgb(0x2B2F3A));
    Mesh hub = MeshBuilder::Cylinder(0.22f, 0.42f, 8);
    hub.SetColor(Rgb(0xF2F2F2));
    m.Append(hub);
    return m;
  });
  // Only the side facing the camera gets wheels. The turn of 90 degrees about x lays the
  // cylinder's axis along z, and the bottom comes to 0.9 - 0.45 - 0.55 = -0.1, just under the
  // grass top at -0.05.
  for (float wx : {-1.0f, 1.1f}) {
    MeshRenderer& w =
        AddMesh(scene, &cart, "Wheel", wheel, Lit(glm::vec4(1)), {wx, -0.45f, -0.62f}, {90, 0, 0});
    w.object().Add<Spin>();
  }

  auto torso = Mesh::Shared("sandbox torso", [] { return MeshBuilder::Capsule(0.32f, 1.1f, 12); });
  auto head = Mesh::Shared("sandbox head", [] { return MeshBuilder::Sphere(0.38f, 16, 10); });
  auto hat = Mesh::Shared("sandbox hat", [] { return MeshBuilder::Cone(0.42f, 0.6f, 12); });
  AddMesh(scene, &cart, "Rider", torso, Lit(color * glm::vec4(0.8f, 0.8f, 0.8f, 1)), {-0.6f, 0.95f, 0},
          {0, 0, -10});
  AddMesh(scene, &cart, "Head", head, Lit(Rgb(0xFFD2A8)), {-0.68f, 1.75f, 0});
  AddMesh(scene, &cart, "Hat", hat, Lit(mirrored ? kCoin : kGo), {-0.7f, 2.25f, 0}, {0, 0, 12});
  return cart;
}

void BuildEffects(Scene& scene) {
  Object& ink = scene.Create("Ink");
  LineRenderer& line = ink.Add<LineRenderer>();
  line.width = 0.32f;
  line.color = kInk;
  // 25 points draw one full sine wave above the player's cart, x from -4.8 to -1.2. At i = 6, t is
  // 0.25 and the point is (-3.9, 5.2), the crest.
  for (int i = 0; i <= 24; ++i) {
    const float t = i / 24.0f;
    line.AddPosition({-4.8f + 3.6f * t, 4.6f + 0.6f * std::sin(t * 6.2831853f), -1});
  }

  Object& sparks = scene.Create("Sparks");
  sparks.transform.localPosition = {0, 1.2f, -0.5f};
  ParticleSystem& ps = sparks.Add<ParticleSystem>();
  ps.settings.burst = 40;
  ps.settings.speed = {3, 7};
  ps.settings.size = {0.25f, 0.45f};
  ps.settings.startColor = kCoin;
  // Alpha ends at 0, so sparks fade out while turning from gold to red.
  ps.settings.endColor = glm::vec4(glm::vec3(kEnemy), 0);
  ps.settings.spread = 70;
  ps.settings.loop = false;
  ps.settings.drag = 0.8f;
  sparks.Add<Burster>();
}

void Build(Scene& scene) {
  ShaderGlobals::SetGlobalInt("_cracksON", 1);
  BuildLook(scene);
  BuildWorld(scene);
  BuildCart(scene, "Player", kInk, -3.4f, false);
  BuildCart(scene, "Enemy", kEnemy, 3.4f, true);
  BuildEffects(scene);
}

}  // namespace

void RegisterSandbox() { engine::scene::Engine::Get().RegisterScene("Sandbox", Build); }

}  // namespace scenes
