// Behaviour every settings store shares, run on both backends from one table of cases.
#include "platform/store/settings_store.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

#include "platform/store/memory_settings_store.h"
#include "platform/store/sqlite_settings_store.h"

namespace rampart {
namespace {
namespace fs = std::filesystem;

using Value = std::variant<int, float, std::string>;

// One row of the backend table the whole suite runs over; `name` becomes part of the test names
// and is also compared in a test whose expected value depends on the backend.
struct Backend {
  const char* name;
  // Must open what `dir` already holds rather than clear it: one test calls this twice with the
  // same folder and expects the file backend to find its earlier value.
  std::function<std::unique_ptr<SettingsStore>(const fs::path& dir)> make;
};

// A new backend added here runs every contract test. Its name has to be unique and made of
// letters, digits or underscores, as GoogleTest requires of parameter names.
const Backend kBackends[] = {
    {"Memory", [](const fs::path&) { return std::make_unique<MemorySettingsStore>(); }},
    {"Sqlite",
     [](const fs::path& dir) {
       return std::make_unique<SqliteSettingsStore>((dir / "settings.db").string());
     }},
};

// GoogleTest finds this overload by argument lookup when it prints a parameter; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Backend& backend, std::ostream* out) {
  *out << backend.name;
}

// Gives each test a new store of the current backend in a folder of its own, and lets table-driven
// tests write and read through a `Value` whose held type picks the setter or getter.
class SettingsStoreContract : public ::testing::TestWithParam<Backend> {
 protected:
  void SetUp() override {
    // The process id separates test processes running side by side, and the counter separates
    // tests within one process, as in `rampart_store_4711_0` and then `rampart_store_4711_1`.
    dir_ = fs::temp_directory_path() /
           ("rampart_store_" + std::to_string(getpid()) + "_" + std::to_string(counter_++));
    // A process id can come round again, so a folder left by a run that died before `TearDown` is
    // emptied first.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    store_ = GetParam().make(dir_);
  }
  void TearDown() override {
    // The store is closed before its folder goes, so a file backend does not finish its work on
    // files already deleted.
    store_.reset();
    fs::remove_all(dir_);
  }

  void Set(const std::string& key, const Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
      store_->SetInt(key, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
      store_->SetFloat(key, *f);
    } else {
      // The int and float alternatives are ruled out by now, so this `std::get` cannot throw.
      store_->SetString(key, std::get<std::string>(value));
    }
  }
  // Reads `key` as the type of `defaultValue`.
  Value Get(const std::string& key, const Value& defaultValue) {
    if (const int* i = std::get_if<int>(&defaultValue)) return store_->GetInt(key, *i);
    if (const float* f = std::get_if<float>(&defaultValue)) return store_->GetFloat(key, *f);
    return store_->GetString(key, std::get<std::string>(defaultValue));
  }

  // Static because GoogleTest builds a new fixture object for each test; a plain member would
  // restart at 0 every time.
  static inline int counter_ = 0;
  fs::path dir_;
  std::unique_ptr<SettingsStore> store_;
};

// Stricter than `==` on zeros and looser on NaN, so that a float round trip is judged by what was
// stored.
bool SameValue(const Value& a, const Value& b) {
  // Types must match too: int 3 and float 3.0 are different results here.
  if (a.index() != b.index()) return false;
  if (const float* fa = std::get_if<float>(&a)) {
    const float fb = std::get<float>(b);
    // NaN never equals itself, so two NaNs count as the same and a NaN against a number does not.
    if (std::isnan(*fa) || std::isnan(fb)) return std::isnan(*fa) && std::isnan(fb);
    // 0.0f == -0.0f holds, so the sign is compared separately to notice a lost minus.
    return std::signbit(*fa) == std::signbit(fb) && *fa == fb;
  }
  return a == b;
}

std::string Show(const Value& v) {
  if (const int* i = std::get_if<int>(&v)) return "int " + std::to_string(*i);
  // `std::to_string` prints six decimals, so 0.2f shows as 0.200000 and the smallest subnormal as
  // 0.000000; two floats reported as different can look alike in the message.
  if (const float* f = std::get_if<float>(&v)) return "float " + std::to_string(*f);
  return "string \"" + std::get<std::string>(v) + "\"";
}

// One write followed by one read. When the stored type and the read type differ, `expected` equals
// the default, since stores do not convert between types.
struct ReadCase {
  const char* what;
  std::string key;
  std::optional<Value> stored;  // nothing: the key was never written
  Value readWithDefault;        // the type read, with the default passed
  Value expected;
};

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

std::vector<ReadCase> ReadCases() {
  using namespace std::string_literals;
  // Defaults differ from the stored values, so a returned default can be told from a real read:
  // 200 read as a float must give 1.5, not 200.0. The `s` suffix matters for the embedded NUL,
  // where it keeps all three characters; a plain literal would end at the NUL.
  return {
      {"int round trip", "Coins", Value{200}, Value{7}, Value{200}},
      {"int read as float", "Coins", Value{200}, Value{1.5f}, Value{1.5f}},
      {"int read as string", "Coins", Value{200}, Value{"d"s}, Value{"d"s}},
      {"float round trip", "StrongWallExtra", Value{0.2f}, Value{0.0f}, Value{0.2f}},
      {"float read as int", "StrongWallExtra", Value{0.2f}, Value{3}, Value{3}},
      {"float read as string", "StrongWallExtra", Value{0.2f}, Value{""s}, Value{""s}},
      {"string round trip", "name", Value{"Archer"s}, Value{"x"s}, Value{"Archer"s}},
      {"numeric string read as int", "n", Value{"12"s}, Value{-1}, Value{-1}},
      {"string read as float", "n", Value{"0.5"s}, Value{2.0f}, Value{2.0f}},
      {"missing int", "LevelReached", std::nullopt, Value{0}, Value{0}},
      {"missing float", "x", std::nullopt, Value{-4.5f}, Value{-4.5f}},
      {"missing string", "x", std::nullopt, Value{"fallback"s}, Value{"fallback"s}},
      {"int minimum", "k", Value{INT_MIN}, Value{0}, Value{INT_MIN}},
      {"int maximum", "k", Value{INT_MAX}, Value{0}, Value{INT_MAX}},
      {"largest float", "k", Value{std::numeric_limits<float>::max()}, Value{0.0f},
       Value{std::numeric_limits<float>::max()}},
      {"smallest subnormal", "k", Value{std::numeric_limits<float>::denorm_min()}, Value{0.0f},
       Value{std::numeric_limits<float>::denorm_min()}},
      {"negative infinity", "k", Value{-kInf}, Value{0.0f}, Value{-kInf}},
      {"NaN", "k", Value{kNaN}, Value{0.0f}, Value{kNaN}},
      {"empty string", "k", Value{""s}, Value{"d"s}, Value{""s}},
      {"unicode string", "k", Value{"Привет, 世界 🏰"s}, Value{""s}, Value{"Привет, 世界 🏰"s}},
      {"embedded NUL", "k", Value{"a\0b"s}, Value{""s}, Value{"a\0b"s}},
      {"quote in key", "it's \"LevelStars\"", Value{3}, Value{0}, Value{3}},
      {"SQL in key", "x'); DROP TABLE settings; --", Value{1}, Value{0}, Value{1}},
      {"SQL in value", "k", Value{"'); DELETE FROM settings; --"s}, Value{""s},
       Value{"'); DELETE FROM settings; --"s}},
      {"empty key", "", Value{9}, Value{0}, Value{9}},
      {"LevelStars12 is its own key", "LevelStars12", std::nullopt, Value{0}, Value{0}},
  };
}

TEST_P(SettingsStoreContract, ReadsFollowTheStoredType) {
  store_->SetInt("LevelStars1", 3);  // a neighbour that must not leak into other keys
  for (const ReadCase& c : ReadCases()) {
    // Rows share keys such as "k" and "n", so the previous row's value is removed first; it also
    // makes the key absent for rows that store nothing.
    store_->DeleteKey(c.key);
    if (c.stored) Set(c.key, *c.stored);
    const Value got = Get(c.key, c.readWithDefault);
    EXPECT_TRUE(SameValue(got, c.expected))
        << c.what << ": got " << Show(got) << ", expected " << Show(c.expected);
  }
  // The neighbour has to survive every delete above as well as the keys and values that contain
  // SQL.
  EXPECT_EQ(store_->GetInt("LevelStars1"), 3);
}

TEST_P(SettingsStoreContract, WritingAnotherTypeReplacesTheValue) {
  store_->SetInt("k", 5);
  store_->SetString("k", "five");
  // The default -1 shows that the old 5 is gone, not merely hidden behind the new string.
  EXPECT_EQ(store_->GetInt("k", -1), -1);
  EXPECT_EQ(store_->GetString("k"), "five");
  store_->SetFloat("k", 5.5f);
  EXPECT_EQ(store_->GetString("k", "none"), "none");
  EXPECT_EQ(store_->GetFloat("k"), 5.5f);
  store_->SetInt("k", 1);  // a smaller number overwrites too
  store_->SetInt("k", 0);
  EXPECT_EQ(store_->GetInt("k", 9), 0);
}

TEST_P(SettingsStoreContract, HasDeleteAndDeleteAll) {
  EXPECT_FALSE(store_->HasKey("Coins"));
  store_->SetInt("Coins", 0);  // a stored zero is still a key
  store_->SetFloat("f", 0.0f);
  store_->SetString("s", "");
  EXPECT_TRUE(store_->HasKey("Coins"));
  EXPECT_TRUE(store_->HasKey("f"));
  EXPECT_TRUE(store_->HasKey("s"));
  EXPECT_FALSE(store_->HasKey("coins"));  // keys are case-sensitive

  store_->DeleteKey("Coins");
  // Deleting an absent key is allowed and must leave the other keys alone.
  store_->DeleteKey("never there");
  EXPECT_FALSE(store_->HasKey("Coins"));
  EXPECT_EQ(store_->GetInt("Coins", 200), 200);
  EXPECT_TRUE(store_->HasKey("f"));

  store_->DeleteAll();
  EXPECT_FALSE(store_->HasKey("f"));
  EXPECT_FALSE(store_->HasKey("s"));
  EXPECT_EQ(store_->GetString("s", "gone"), "gone");
  store_->SetInt("after", 1);  // the store keeps working after a wipe
  EXPECT_EQ(store_->GetInt("after"), 1);
}

// Inside a batch every read sees the batch's own writes, removals and wipes at once, and the
// values stand as they were left once it ends; an inner batch ending changes nothing.
TEST_P(SettingsStoreContract, BatchedWritesReadBackAtOnceAndStandAfterIt) {
  store_->SetInt("Coins", 100);
  store_->SetInt("LevelStars1", 2);
  store_->SetString("gone", "soon");
  {
    // Never committed by hand: leaving the scope ends this batch, and the reads after the brace
    // check the result.
    SettingsStore::Batch battle(*store_);
    store_->SetInt("Coins", 150);
    EXPECT_EQ(store_->GetInt("Coins"), 150);
    store_->DeleteKey("gone");
    EXPECT_FALSE(store_->HasKey("gone"));
    EXPECT_EQ(store_->GetString("gone", "default"), "default");
    {
      SettingsStore::Batch inner(*store_);
      store_->SetInt("LevelReached", 3);
      inner.Commit();
      inner.Commit();  // a second end does nothing
    }
    EXPECT_EQ(store_->GetInt("LevelReached"), 3);
    EXPECT_EQ(store_->GetInt("LevelStars1"), 2) << "a key the batch never wrote reads through";
    store_->SetFloat("Coins", 1.5f);  // another type replaces the batch's own value
    EXPECT_EQ(store_->GetInt("Coins", -1), -1);
    EXPECT_EQ(store_->GetFloat("Coins"), 1.5f);
  }
  EXPECT_EQ(store_->GetFloat("Coins"), 1.5f);
  EXPECT_EQ(store_->GetInt("LevelReached"), 3);
  EXPECT_FALSE(store_->HasKey("gone"));

  {
    SettingsStore::Batch wipe(*store_);
    // Order counts within a batch: the wipe removes what came before it, while "after", written
    // later, must outlast the commit.
    store_->DeleteAll();
    EXPECT_FALSE(store_->HasKey("LevelStars1"));
    store_->SetInt("after", 1);
    EXPECT_TRUE(store_->HasKey("after"));
  }
  EXPECT_FALSE(store_->HasKey("LevelReached"));
  EXPECT_FALSE(store_->HasKey("LevelStars1"));
  EXPECT_EQ(store_->GetInt("after"), 1);
}

// A batch kept past the life of its store (a battle that ends after the store was replaced)
// ends without touching anything.
TEST_P(SettingsStoreContract, BatchOutlivingItsStoreEndsQuietly) {
  // Held by pointer so that the test can choose when it is destroyed, which here is after the
  // store.
  auto batch = std::make_unique<SettingsStore::Batch>(*store_);
  store_->SetInt("Coins", 5);
  store_.reset();
  // Both ways of ending a batch, the explicit call and the destructor below, are tried with the
  // store already gone.
  batch->Commit();
  batch.reset();
  // Same folder as before: the file backend reopens its file, while the memory backend starts
  // empty.
  store_ = GetParam().make(dir_);
  // Wrapping "Memory" in `std::string` compares the text rather than two pointers. The memory
  // store then gives the default 0, the file store the 5 written inside the open batch.
  EXPECT_EQ(store_->GetInt("Coins"), GetParam().name == std::string("Memory") ? 0 : 5)
      << "a file store closed with a batch open keeps the batch's writes";
}

// Names each instance after its backend instead of an index, giving for example
// `Backends/SettingsStoreContract.HasDeleteAndDeleteAll/Sqlite`.
INSTANTIATE_TEST_SUITE_P(Backends, SettingsStoreContract, ::testing::ValuesIn(kBackends),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace rampart
