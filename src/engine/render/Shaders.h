#pragma once

namespace engine::render::shaders {

// GLSL ES 3.00 sources of the renderer's programs; compiled once per context.

// Instanced meshes. Per vertex: position 0, normal 1, colour 2. Per instance: model matrix 3-6, colour 7,
// emission and flash 8, cracks 9. uMode 0 lit, 1 unlit, 2 water.
extern const char* const kMeshVertex;
// Draws the cracks of damaged pieces only with CRACKS defined: they cost several sines a pixel, and the
// software GL runs a branch's code wherever any pixel of its block takes it.
extern const char* const kMeshFragment;

// The sky gradient on a full-screen triangle drawn behind everything.
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;

// Instanced soft discs lying flat: per instance centre and radius 0, strength 1.
extern const char* const kShadowVertex;
extern const char* const kShadowFragment;

// Camera-facing geometry built each frame: position 0, uv 1, colour 2. uMode 0 flat (lines),
// 1 textured (sprites), 2 soft disc (particles).
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// A texture stretched over the viewport by one full-screen triangle: a camera drawn at a lower
// resolution, shown at its own size.
extern const char* const kStretchVertex;
extern const char* const kStretchFragment;

}  // namespace engine::render::shaders
