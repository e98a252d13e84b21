/*
 * Measures a curve once into a table of points with running distances, then answers lookups by
 * searching that table. The constructor fills the samples through OnSpan, and At only reads them,
 * interpolating between neighbours.
 */
#include "engine/tween/Path.h"

#include <algorithm>

#include <glm/geometric.hpp>

namespace engine::tween {

CatmullRomPath::CatmullRomPath(std::vector<glm::vec2> points, int resolution) : points_(std::move(points)) {
  if (points_.empty()) return;
  const int steps = std::max(resolution, 1);
  samples_.push_back({points_.front(), 0});
  // Steps begin at k = 1 because a span's start is already the previous sample; four points at
  // resolution 10 give 31 samples.
  for (size_t span = 0; span + 1 < points_.size(); ++span)
    for (int k = 1; k <= steps; ++k) {
      const glm::vec2 p = OnSpan(span, static_cast<float>(k) / static_cast<float>(steps));
      samples_.push_back({p, samples_.back().distance + glm::distance(samples_.back().point, p)});
    }
}

glm::vec2 CatmullRomPath::OnSpan(size_t span, float u) const {
  const size_t last = points_.size() - 1;
  const glm::vec2 p0 = points_[span == 0 ? 0 : span - 1];
  const glm::vec2 p1 = points_[span];
  const glm::vec2 p2 = points_[std::min(span + 1, last)];
  const glm::vec2 p3 = points_[std::min(span + 2, last)];
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

glm::vec2 CatmullRomPath::At(float t) const {
  if (samples_.empty()) return glm::vec2(0);
  const float length = Length();
  if (length <= 0) return samples_.front().point;
  const float want = std::clamp(t, 0.0f, 1.0f) * length;
  // Finds the first sample at or beyond the wanted distance: with distances 0, 2 and 6 and t =
  // 0.5, want is 3, so the result lies a quarter of the way from the second sample to the third.
  const auto after = std::lower_bound(samples_.begin(), samples_.end(), want,
                                      [](const Sample& s, float d) { return s.distance < d; });
  if (after == samples_.begin()) return after->point;
  if (after == samples_.end()) return samples_.back().point;
  const Sample& before = *(after - 1);
  const float gap = after->distance - before.distance;
  return gap > 0 ? glm::mix(before.point, after->point, (want - before.distance) / gap) : after->point;
}

}  // namespace engine::tween
