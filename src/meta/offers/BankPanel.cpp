/*
 * Formats the bank's amounts and countdowns as text.
 */
#include "meta/offers/BankPanel.h"

namespace meta::offers {

std::string Amounts(const meta::offers::StarterPeriod& p) {
  return Tr("bank.starterAmounts",
            {{"skipits", std::to_string(p.skipits)}, {"coins", std::to_string(p.coins)}});
}

std::string Clock(double seconds) {
  // Negative times become 0:00:00 and fractions are cut: 3725.9 gives 1:02:05.
  const int s = std::max(0, static_cast<int>(seconds));
  char text[16];
  std::snprintf(text, sizeof text, "%d:%02d:%02d", s / 3600, s / 60 % 60, s % 60);
  return text;
}

}  // namespace meta::offers
