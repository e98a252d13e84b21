/*
 * Places a solid, unlit arrow without a blob shadow at each arrow laid by a path drawer. It does
 * so once, at start, as children of its own object.
 */
#pragma once
#include "battle/prototypes/PathDrawer.h"
#include "battle/prototypes/PrototypeMeshes.h"
#include "engine/render/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace battle::prototypes {

using namespace engine::render;
using engine::scene::Object;
using engine::scene::Ref;

// The path's arrows as the editor shows them: a solid arrow at each laid arrow's place.
struct ArrowLooks : engine::scene::Comp<ArrowLooks> {
  Ref<battle::prototypes::PathDrawer> path;
  void Start() override {
    if (!path) return;
    // The arrows have to be laid before the list is read.
    path->LayArrows();
    for (const auto& arrow : path->GetDirectionalArrows()) {
      // Entries that are empty or not directly under the path's holder get no look.
      if (!arrow || arrow->parent() != path->arrowHolder.Get()) continue;
      Object& look = object().CreateChild("ArrowLook");
      look.transform.SetPosition(arrow->transform.Position());
      look.transform.SetRotation(arrow->transform.Rotation());
      Solid(look, Arrow, Rgb(0xFFC425), Shading::unlit).blobShadow = false;
    }
  }
};

}  // namespace battle::prototypes
