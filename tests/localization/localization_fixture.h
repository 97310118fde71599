// A data folder of its own for each test, holding the translation file the test writes, with
// the memory and recording services installed and the system language pinned.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "frontend/localization_manager.h"
#include "platform/base/log.h"
#include "platform/base/system_language.h"
#include "platform/core/scene.h"
#include "platform/core/scene_node.h"
#include "platform/engine/services.h"
#include "platform/resources/resources.h"

namespace rampart::testing_l10n {

/// One entry with a greeting in every column of the table.
inline constexpr std::string_view kGreeting =
    R"("Key": "Hello", "text_en": "Hello", "text_ru": "Привет", "text_de": "Hallo",
       "text_fr": "Bonjour", "text_es": "Hola", "text_it": "Ciao", "text_pt": "Olá",
       "text_ja": "こんにちは", "text_zh": "你好", "text_ko": "안녕하세요",
       "text_ar": "مرحبا", "text_hi": "नमस्ते")";

class LocalizationTest : public ::testing::Test {
 protected:
  LocalizationTest() {
    static int counter = 0;
    root_ = std::filesystem::temp_directory_path() /
            ("rampart_l10n_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(root_ / "Localization");
    resources_.SetRoot(root_.string());
    Services::SetData(&resources_);
    SystemLanguage::SetOverride("English");
  }
  ~LocalizationTest() override {
    SystemLanguage::ClearOverride();
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
  }

  /// Writes the translation file's text exactly as given.
  void WriteTable(std::string_view text) {
    std::ofstream out(root_ / "Localization" / "Localization.json", std::ios::binary);
    out << text;
  }
  /// A table of entries written as JSON object members, e.g. R"("Key": "a", "text_en": "b")".
  void WriteEntries(std::initializer_list<std::string_view> entries) {
    std::string text = R"({"languages": [)";
    bool first = true;
    for (std::string_view entry : entries) {
      if (!first) text += ",";
      text += "{" + std::string(entry) + "}";
      first = false;
    }
    WriteTable(text + "]}");
  }

  /// A manager created the way a scene creates it: it loads the table at once.
  LocalizationManager& AddManager(bool enableLocalization = false) {
    SceneNode& node = scene_.CreateNode("Localization");
    return *node.AddScript<LocalizationManager>(enableLocalization);
  }

  ScopedTestServices services_;
  std::filesystem::path root_;
  Resources resources_;
  Scene scene_{"Test", 0};
};

}  // namespace rampart::testing_l10n
