#pragma once
#include <utility>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Component.h"

namespace engine::render {

// Draws a shared mesh at its object's transform with its own material values. Renderers with the same
// mesh and shading are drawn together in one instanced call.
class MeshRenderer : public scene::Comp<MeshRenderer> {
 public:
  MeshRenderer() = default;
  MeshRenderer(MeshPtr m, Material mat) : mesh(std::move(m)), material(std::move(mat)) {}

  MeshPtr mesh;
  Material material;
  // A soft dark disc on the highest shadow receiver below the object's centre.
  bool blobShadow = false;
  float shadowRadius = 0;  // world units; 0 takes the mesh's footprint
  bool receivesShadows = false;
};

}  // namespace engine::render
