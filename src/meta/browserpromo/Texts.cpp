/*
 * Collects the promotion's built-in texts from the translation table; Texts::Apply calls this on
 * every run and takes a field from it wherever the given text is empty.
 */
#include "meta/browserpromo/Texts.h"

namespace meta::browserpromo {

using namespace core::ui::parts;

GoogleChromePromotionLocalisation DefaultTexts() {
  GoogleChromePromotionLocalisation t;
  // Read afresh at each call, so nothing here outlives a language change.
  t.language = GoogleChromePromotionLocalisation::LanguageName(engine::ui::Localization::Get().language());
  t.title1 = Tr("promo.title");
  t.title2 = Tr("promo.pitch");
  t.install = Tr("promo.install");
  t.title3 = Tr("promo.installThenReturn");
  t.downloadChrome = Tr("promo.download");
  t.claimReward = Tr("promo.claimReward");
  t.setChromeDefaultBrowser = Tr("promo.setDefault");
  t.chromeNotDefaultBrowser = Tr("promo.openInNewBrowser");
  t.congratulations = Tr("promo.congratulations");
  t.close = Tr("common.close");
  return t;
}

}  // namespace meta::browserpromo
