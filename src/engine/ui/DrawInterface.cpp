#include "engine/ui/DrawInterface.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <glm/common.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Traverse.h"
#include "engine/ui/render/GlyphAtlas.h"
#include "engine/ui/render/TextureCache.h"
#include "engine/ui/render/UiBatch.h"

namespace engine::ui {

namespace {
using render::Fill;

struct Painter {
  render::UiBatch batch;
  render::GlyphAtlas glyphs;
  render::TextureCache textures;
  int droppedGlyphs = 0;  // in the frame being drawn
};

Painter& ThePainter() {
  static Painter painter;
  return painter;
}

Color Faded(Color c, float alpha) { return {c.r, c.g, c.b, c.a * alpha}; }

void DrawShape(Painter& p, const Image& image, const Box& box, float scale, float alpha) {
  const float radius = image.cornerRadius * scale;
  const float outline = image.outlineWidth * scale;
  Box px = box;
  px.max.y -= image.sunk * scale;
  const float edge = std::clamp((image.edgeDepth - image.sunk) * scale, 0.0f, px.Size().y * 0.5f);
  if (edge > 0) {
    const Color e = image.edgeColor;
    const Color under{glm::mix(glm::vec3(image.color), glm::vec3(e), e.a), image.color.a};
    p.batch.Add(
        {px, {}, Fill::shape, Faded(under, alpha), Faded(image.outlineColor, alpha), radius, outline});
  }
  Box face = px;
  face.max.y -= edge;
  p.batch.Add(
      {face, {}, Fill::shape, Faded(image.color, alpha), Faded(image.outlineColor, alpha), radius, outline});
}

// "#RRGGBB" for a swatch, "" for one left unset.
std::string SwatchHex(Color c) {
  if (c.a <= 0) return "";
  const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return text;
}

void DrawTexture(Painter& p, const Image& image, Box px, float alpha) {
  const auto& tex = p.textures.Get(image.texture, glm::ivec2(glm::ceil(px.Size())),
                                   {SwatchHex(image.swatches[0]), SwatchHex(image.swatches[1])});
  if (!tex.id) return;
  if (image.preserveAspect && tex.size.x > 0 && tex.size.y > 0) {
    const glm::vec2 fit = glm::vec2(tex.size) * std::min(px.Size().x / tex.size.x, px.Size().y / tex.size.y);
    const glm::vec2 c = px.Center();
    px = {c - fit * 0.5f, c + fit * 0.5f};
  }
  p.batch.SetTexture(tex.id);
  render::Quad quad{px, {{0, 0}, {1, 1}}, Fill::texture, Faded(image.color, alpha)};
  quad.angle = glm::radians(image.rotation);
  p.batch.Add(quad);
}

float AlignedStart(Align a, float room) {
  return a == Align::start ? 0 : a == Align::center ? room / 2 : room;
}

constexpr float kCjkOutline = 1.4f;  // times the outline's width

// Offsets (pixels) at which copies of a glyph make its outline: more of them as it gets thicker, and an
// inner ring for thick ones, so that corners stay round and no gap shows.
std::vector<glm::vec2> OutlineRing(float width) {
  std::vector<glm::vec2> out;
  const int n = width > 2.5f ? 16 : 8;
  for (float r : {width, width * 0.5f}) {
    for (int k = 0; k < n; ++k) {
      const float a = 6.2831853f * static_cast<float>(k) / static_cast<float>(n);
      out.emplace_back(std::cos(a) * r, std::sin(a) * r);
    }
    if (width <= 3) break;
  }
  return out;
}

// Adds a glyph's quad turned by `angle` (radians clockwise) about `pivot`: its centre moves round the
// pivot, and the quad turns about that centre.
struct TurnedText {
  glm::vec2 pivot{0};
  float angle = 0;
  void Add(render::UiBatch& batch, render::Quad q) const {
    if (angle != 0) {
      const glm::vec2 d = q.box.Center() - pivot;
      const float s = std::sin(angle), k = std::cos(angle);
      const glm::vec2 shift = pivot + glm::vec2(d.x * k - d.y * s, d.x * s + d.y * k) - q.box.Center();
      q.box = {q.box.min + shift, q.box.max + shift};
      q.angle = angle;
    }
    batch.Add(q);
  }
};

// An outlined glyph's outline as one grown glyph; without one (atlas full, outline too wide), as a ring
// of copies.
void DrawGlyphOutline(Painter& p, const TurnedText& turn, char32_t c, const render::GlyphAtlas::Glyph& g,
                      glm::vec2 pen, float k, float outline, Color color) {
  const auto& grown = p.glyphs.Outline(c, outline / (g.unit * k));
  if (grown.drawn) {
    const glm::vec2 at = pen + glm::vec2(grown.left, grown.top) * k;
    p.batch.SetGlyphs(p.glyphs.texture(grown.page));
    turn.Add(p.batch, {{at, at + grown.size * k}, grown.uv, Fill::glyph, color});
    return;
  }
  const glm::vec2 at = pen + glm::vec2(0, g.top * k);
  p.batch.SetGlyphs(p.glyphs.texture(g.page));
  for (glm::vec2 d : OutlineRing(outline))
    turn.Add(p.batch, {{at + d, at + g.size * k + d}, g.uv, Fill::glyph, color});
}

// The glyph quads of a label at pixel scale: every outline first, then the glyphs over them.
void DrawText(Painter& p, const Label& label, const Box& px, float scale, float alpha) {
  const TextBlock& b = label.block();
  if (b.lines.empty()) return;
  Fonts& fonts = Fonts::Get();
  const float sizePx = b.size * scale;
  const float k = sizePx / Fonts::kRasterSize;
  // A label shrunk to fit thins its outline with it, or the outline fills the gaps between letters.
  const float shrunk = label.fontSize > 0 ? std::min(1.0f, b.size / label.fontSize) : 1.0f;
  const float outline = label.outlineWidth * scale * shrunk;
  float top = px.min.y + AlignedStart(label.vertical, px.Size().y - b.extent.y * scale);
  const int passes = outline > 0 ? 2 : 1;
  // The CJK face's strokes are lighter than the Latin face's and its glyphs fill their em, so the same
  // outline reads thinner on them: they take a wider one, and titles look alike in every script.
  const float cjkOutline = outline * kCjkOutline;
  const TurnedText turn{px.Center(), glm::radians(label.rotation)};
  for (int pass = 0; pass < passes; ++pass) {
    const bool ringPass = passes == 2 && pass == 0;
    float lineTop = top;
    for (const TextLine& line : b.lines) {
      float x = px.min.x + AlignedStart(label.horizontal, px.Size().x - line.width * scale);
      for (char32_t c : line.text) {
        const auto& g = p.glyphs.Get(c);
        const float advance = fonts.Advance(c, sizePx);
        if (g.dropped && !ringPass) ++p.droppedGlyphs;
        if (g.drawn && !(ringPass && g.colour)) {
          const glm::vec2 pen{x, lineTop};
          if (ringPass) {
            DrawGlyphOutline(p, turn, c, g, pen, k, fonts.FaceOf(c) == Fonts::cjk ? cjkOutline : outline,
                             Faded(label.outlineColor, alpha));
          } else {
            const glm::vec2 at = pen + glm::vec2(0, g.top * k);
            p.batch.SetGlyphs(p.glyphs.texture(g.page));
            turn.Add(p.batch, {{at, at + g.size * k},
                               g.uv,
                               g.colour ? Fill::colourGlyph : Fill::glyph,
                               Faded(label.color, alpha)});
          }
        }
        x += advance;
      }
      lineTop += b.lineHeight * scale;
    }
  }
}

void DrawObject(Painter& p, scene::Object& object, const Inherited& state) {
  const Rect* rect = object.Get<Rect>();
  if (!rect || state.alpha <= 0) return;
  p.batch.SetClip(state.clip.Scaled(rect->scale()));
  const float scale = rect->contentScale();  // text, outlines and corners grow with a zoom
  const Box px = rect->PixelBox();
  for (const auto& component : object.components()) {
    if (!component->enabled() || component->IsDestroyed()) continue;
    if (auto* image = dynamic_cast<const Image*>(component.get())) {
      if (image->texture.empty()) {
        DrawShape(p, *image, px, scale, state.alpha);
      } else {
        DrawTexture(p, *image, px, state.alpha);
      }
    } else if (auto* label = dynamic_cast<const Label*>(component.get())) {
      DrawText(p, *label, px, scale, state.alpha);
    }
  }
}
}  // namespace

void DrawInterface(const std::vector<scene::Scene*>& scenes, glm::ivec2 sizePx) {
  Layout(scenes, glm::vec2(sizePx));
  Painter& p = ThePainter();
  p.batch.Begin(sizePx);
  p.droppedGlyphs = 0;
  p.batch.SetGlyphs(p.glyphs.texture());
  WalkInterface(scenes, [&](scene::Object& object, const Inherited& state) { DrawObject(p, object, state); });
  p.batch.End();
}

int InterfaceDrawCalls() { return ThePainter().batch.DrawCalls(); }

int InterfaceGlyphsDropped() { return ThePainter().droppedGlyphs; }

void ReleaseInterfaceGraphics() {
  Painter& p = ThePainter();
  p.batch.Release();
  p.glyphs.Release();
  p.textures.Release();
}

}  // namespace engine::ui
