/*
 * Reads vectors and colours from content files on top of Reader. An absent key yields the caller's
 * fallback, while a key that is present but malformed fails, so a typing error in a value does not
 * pass as the default.
 */
#include "battle/arena/AssetValues.h"

#include <string>

#include "engine/render/Color.h"

namespace battle::arena {

namespace {

template <int N>
glm::vec<N, float> ReadVec(const engine::assets::Reader& r, std::string_view key,
                           glm::vec<N, float> fallback) {
  if (!r.Has(key)) return fallback;
  const engine::assets::Reader list = r.Child(key);
  // The length must match exactly; this check also keeps the indexing below in range.
  if (!list.value().IsArray() || list.Size() != N)
    r.Fail(key, "expected a list of " + std::to_string(N) + " numbers");
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) {
    const auto& v = list.value().AsArray()[static_cast<size_t>(i)];
    if (!v.IsNumber()) r.Fail(key, "expected a list of " + std::to_string(N) + " numbers");
    out[i] = static_cast<float>(v.AsDouble());
  }
  return out;
}

}  // namespace

glm::vec2 ReadVec2(const engine::assets::Reader& r, std::string_view key, glm::vec2 fallback) {
  return ReadVec<2>(r, key, fallback);
}

glm::vec3 ReadVec3(const engine::assets::Reader& r, std::string_view key, glm::vec3 fallback) {
  return ReadVec<3>(r, key, fallback);
}

glm::vec4 ReadColor(const engine::assets::Reader& r, std::string_view key, glm::vec4 fallback) {
  if (!r.Has(key)) return fallback;
  const auto color = engine::render::ParseHexColor(r.String(key));
  // Fail has to throw here, because the next line dereferences the optional without another test.
  if (!color) r.Fail(key, "expected a colour as \"#RRGGBB\"");
  return *color;
}

}  // namespace battle::arena
