#pragma once
#include <string>

namespace core::services {

// The rectangle ad, placed by the game.
class MrecAd {
 public:
  bool IsLoaded() const;
  // x and y in screen pixels, y from the top.
  void Show(float x, float y, const std::string& placement);
  void Hide();
};

class AdsManager {
 public:
  static inline bool IsMrecAdEnabled = true;
  static MrecAd& Mrec();
};

}  // namespace core::services
