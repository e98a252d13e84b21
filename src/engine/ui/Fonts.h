#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {

// The interface's type, chosen glyph by glyph from the system's fonts: Roboto Black, then Noto Sans CJK,
// then Noto Color Emoji, taking the first that has the glyph. Metrics scale linearly from one raster
// size, so layout is the same with or without a window. With no font installed the metrics fall back
// to fixed proportions (a warning is logged once) and nothing is drawn.
class Fonts {
 public:
  static constexpr float kRasterSize = 64;  // pixels a glyph bitmap is made at
  enum Face { primary, cjk, emoji, faceCount };

  static Fonts& Get();
  ~Fonts();

  bool Available() const;
  // The face that draws this code point, or -1 when none has it.
  int FaceOf(char32_t codePoint);
  // Horizontal pen advance at a font size (both in the same units).
  float Advance(char32_t codePoint, float size);
  float LineHeight(float size) const;
  float Ascent(float size) const;

  // A white (or, for emoji, coloured) glyph on transparent, as wide as the advance and a line high;
  // its top is the line's top. Sizes are at kRasterSize times `scale` of the face. False when no face
  // has the glyph.
  struct Bitmap {
    int width = 0;
    int height = 0;
    float scale = 1;  // multiply the bitmap's size by this and size / kRasterSize to get the drawn size
    float top = 0;    // from the line's top to the bitmap's top, at kRasterSize
    bool colour = false;
    std::vector<uint8_t> rgba;  // straight alpha
  };
  bool Rasterise(char32_t codePoint, Bitmap& out);

  // A country flag is a pair of regional indicator letters that only the emoji face joins into one
  // picture. Each pair of `text` is replaced by one private code point that stands for the flag.
  static void JoinFlags(std::u32string& text);
  static constexpr char32_t kFlagBase = 0xF0000;  // + first letter × 26 + second letter

 private:
  Fonts();
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::ui
