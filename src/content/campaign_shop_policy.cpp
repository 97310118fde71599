#include "content/campaign_shop_policy.h"

#include <algorithm>
#include <array>

namespace rampart {
namespace {

bool Buyable(const UpgradeOffer& offer) {
  return offer.open && offer.steps > 0 && offer.bought < offer.steps && offer.price >= 0;
}

// A side's standing: the share of its open steps bought and its cheapest buyable offer.
struct SideStanding {
  int bought = 0;
  int steps = 0;
  std::optional<size_t> cheapest;
};

std::array<SideStanding, 3> Standings(const std::vector<UpgradeOffer>& offers) {
  std::array<SideStanding, 3> sides{};
  for (size_t i = 0; i < offers.size(); ++i) {
    const UpgradeOffer& offer = offers[i];
    if (!offer.open || offer.steps <= 0) continue;
    SideStanding& side = sides[static_cast<size_t>(offer.side)];
    side.steps += offer.steps;
    side.bought += std::clamp(offer.bought, 0, offer.steps);
    if (Buyable(offer) && (!side.cheapest || offer.price < offers[*side.cheapest].price))
      side.cheapest = i;
  }
  return sides;
}

// True when side `a` is weaker than side `b` (both have something to buy). Shares are compared
// as cross products, so no rounding decides a tie.
bool Weaker(const SideStanding& a, const SideStanding& b, const std::vector<UpgradeOffer>& offers) {
  const long long left = static_cast<long long>(a.bought) * b.steps;
  const long long right = static_cast<long long>(b.bought) * a.steps;
  if (left != right) return left < right;
  return offers[*a.cheapest].price < offers[*b.cheapest].price;
}

}  // namespace

std::optional<size_t> ChooseUpgrade(int coins, const std::vector<UpgradeOffer>& offers) {
  const std::array<SideStanding, 3> sides = Standings(offers);
  const SideStanding* weakest = nullptr;
  for (const SideStanding& side : sides) {
    if (!side.cheapest) continue;
    if (!weakest || Weaker(side, *weakest, offers)) weakest = &side;
  }
  if (!weakest || offers[*weakest->cheapest].price > coins) return std::nullopt;
  return weakest->cheapest;
}

}  // namespace rampart
