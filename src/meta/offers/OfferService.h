#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Watch.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "meta/offers/CooldownElement.h"
#include "meta/offers/OfferGrant.h"
#include "meta/offers/StarterPack.h"

namespace core::controller {
class GameController;
}

namespace meta::offers {

// The scene's offers over the player's record: the bank's offer buttons, the starter pack, the guns
// bundle and the bank's coin gift. Store products go through the sandbox store; what a delivery grants
// is credited and saved at once, so a purchase never stands in the record without its goods.
class OfferService : public engine::scene::Comp<OfferService>, public OfferTargets {
 public:
  static constexpr const char* kOffersFile = "offers/bank.json";
  static constexpr float kGiftSoundDelay = 1;  // seconds from the gift's splash to its sound

  OfferService() = default;
  OfferService(const OfferService&) = delete;
  static inline engine::scene::Ref<OfferService> inst;

  engine::scene::Ref<core::controller::GameController> gc;
  std::vector<OfferDef> offers;  // the bank's buttons, from kOffersFile; the three below stand apart
  std::optional<StarterPack> starter;
  OfferDef starterOffer, gunsOffer;
  OfferDef upgradeOffer;  // the garage's ten levels on ink, armour and attack; empty id when not packaged
  // Hides the bank's gift once it was taken, from the bank or from the not-enough-coins dialog.
  engine::scene::Ref<CooldownElement> giftCooldown;

  // Reads the bank's offers; throws engine::assets::AssetError naming the file and key.
  static std::vector<OfferDef> LoadOffers(std::string_view path = kOffersFile);

  void Awake() override;
  void OnDestroy() override;
  // Joins the controller: the starter pack starts when its start-up is over.
  void Connect(core::controller::GameController& controller);

  // A click on an offer button: a free offer grants at once, a product opens the store.
  void Buy(const OfferDef& offer);
  const OfferDef* Find(const std::string& id) const;
  bool purchaseOpen() const { return purchasing_; }

  // The bank's gift: the current win reward times 3 to 5, drawn once per scene.
  int CoinsRV();
  // Pays the gift after its reward button (the bank's or the not-enough-coins dialog's) was paid: the
  // gift cools down, the dialog closes, and the coins are saved.
  void ExtraCoinRV();
  // The guns bundle's contents as configured.
  std::vector<std::string> Guns() const;
  // Checked when the record is loaded and when the bank opens.
  void ShowPromoIfNeeded();
  // Puts the starter pack back to its first period and saves. A tool for testers: no screen reaches it.
  void ResetStarter();

  // OfferTargets
  void GiveCoins(int amount) override;
  void GiveSkipits(int amount) override;
  void GiveHammers(int amount) override;
  void StarterPurchase() override;
  void UpgradeXLevels(int levels) override;
  void GunsBundlePurchase() override;
  void Save() override;

  engine::scene::Event<> OnChanged;       // a grant, a cancelled purchase or a showing
  engine::scene::Event<> OnStarterShown;  // the start-up showing of the starter pack
  engine::scene::Event<> OnGunsPromo;     // the bundle's promotion is due
  engine::scene::Event<> OnGunsBought;
  engine::scene::Event<const OfferDef&> OnConfirm;  // after every grant

 private:
  void InitStarter();
  void Deliver(const OfferDef& offer);
  void RegisterWatches();
  int coinsRV_ = 0;
  bool purchasing_ = false;
  std::vector<engine::base::Watch::Handle> watches_;
};

}  // namespace meta::offers
