#pragma once
#include <glm/vec2.hpp>
#include <vector>

namespace engine::scene {
class Scene;
}

namespace engine::ui {

// Lays out and draws the canvases of these scenes, in order, over the current framebuffer of the current
// GLES3 context (depth test off, blending on; the previous state is not restored). Call after the 3D
// passes. GL objects, textures and glyphs are made on first use and kept for the run.
void DrawInterface(const std::vector<scene::Scene*>& scenes, glm::ivec2 sizePx);
// The GL draw calls of the last DrawInterface.
int InterfaceDrawCalls();
// Glyphs of the last drawn frame that were left out because the glyph textures were full.
int InterfaceGlyphsDropped();
// Frees the interface's GL objects; call while the context is still current, before it is destroyed.
void ReleaseInterfaceGraphics();

}  // namespace engine::ui
