#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "meta/widgets/RewardFlights.h"

namespace meta::liveops {

// Development hook: the key A plays a burst of coins from the middle of the burst's box. It pays nothing.
class UICollectableController : public engine::scene::Comp<UICollectableController> {
 public:
  static constexpr int kBurstCoins = 20;

  engine::scene::Ref<widgets::CoinAnimScript> coinAnim;

  // Found in the active scene on first use; from then on its object survives scene loads.
  static UICollectableController* Instance();

  void Update(float dt) override;
  void Play() {}  // a hook with no effect

 private:
  static inline engine::scene::Ref<UICollectableController> instance_;
};

}  // namespace meta::liveops
