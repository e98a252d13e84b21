#pragma once
#include <cmath>
#include <glm/trigonometric.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

using namespace engine::render;
using engine::scene::Object;
using engine::scene::Ref;

// A renderer on `o` of one of the prototypes' shared meshes below, in one colour.
MeshRenderer& Solid(Object& o, MeshPtr (*make)(), glm::vec4 color, Shading shading = Shading::lit);
MeshPtr Box1();
MeshPtr Ball();
MeshPtr Disc();
MeshPtr Arrow();

}  // namespace battle::prototypes
