// A purchase in the shop is one save: the coins paid and what they bought are written in one
// batch of the settings store, so a crash or a full disk cannot keep one without the other.
#include <gtest/gtest.h>

#include <memory>

#include "defence/shop_character_upgrade.h"
#include "defence/shop_item_upgrade.h"
#include "platform/store/memory_settings_store.h"
#include "platform/ui/button.h"
#include "shop_fixture.h"

namespace rampart {
namespace {

// A memory store that notes whether each write fell inside a batch, and each batch's commit.
class WatchedStore : public MemorySettingsStore {
 public:
  void SetInt(std::string_view key, int value) override {
    Note();
    MemorySettingsStore::SetInt(key, value);
  }
  void SetFloat(std::string_view key, float value) override {
    Note();
    MemorySettingsStore::SetFloat(key, value);
  }
  void SetString(std::string_view key, std::string_view value) override {
    Note();
    MemorySettingsStore::SetString(key, value);
  }
  void Forget() { inBatch = outside = commits = 0; }

  int inBatch = 0;
  int outside = 0;
  int commits = 0;

 protected:
  void EndBatch() override { ++commits; }

 private:
  void Note() { ++(BatchDepth() > 0 ? inBatch : outside); }
};

class PurchaseBatchTest : public ShopTest {
 protected:
  PurchaseBatchTest() {
    auto owned = std::make_unique<WatchedStore>();
    watched = owned.get();
    Services::SetStore(std::move(owned));
  }
  WatchedStore* watched = nullptr;
};

TEST_F(PurchaseBatchTest, EachPurchaseIsWrittenInOneBatch) {
  GlobalValue::SavedCoins(5000);
  Open();
  const struct Case {
    const char* name;
    Button* button;
  } cases[] = {
      {"the wall", ui.wall->upgradeButton.Get()},
      {"the archer's step",
       ui.characters.front()->Node().FindDescendant("BuyButton")->GetScript<Button>()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int coins = GlobalValue::SavedCoins();
    watched->Forget();
    ASSERT_TRUE(c.button->Click());
    EXPECT_LT(GlobalValue::SavedCoins(), coins) << "bought";
    EXPECT_GE(watched->inBatch, 2) << "the coins and what they bought";
    EXPECT_EQ(watched->outside, 0);
    EXPECT_EQ(watched->commits, 1);
  }
}

}  // namespace
}  // namespace rampart
