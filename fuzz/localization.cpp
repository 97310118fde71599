// The translation table from any text: parsed into entries, built into the English and the
// Chinese tables as the manager builds them, and every key looked up with placeholder values
// (some of which bring in later placeholders) and its plural brackets resolved.
#include <cstdlib>
#include <string>

#include "frontend/localization_data.h"
#include "frontend/localization_manager.h"
#include "frontend/plural_brackets.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace rampart;
  fuzz::Prepare();
  AllLocalizedData table;
  if (!ParseLocalizedData(fuzz::Text(data, size), table)) {
    if (!table.languages.empty()) std::abort();  // a refused file leaves the table empty
    return 0;
  }
  LocalizationManager manager(true);
  manager.alllocalizedData = std::move(table);
  const LocalizedArgs values = {"3", "{3}", "[0;1=one;many]", "-2147483648", std::nullopt};
  for (const Languages language : {Languages::English, Languages::Chinese}) {
    manager.setupLocalization(language);
    if (manager.localizedMessages.size() > manager.alllocalizedData.languages.size()) std::abort();
    for (const LocalizedData& entry : manager.alllocalizedData.languages) {
      if (!manager.localizedMessages.contains(entry.Key)) std::abort();
      const std::string text = manager.getLocalizedMessage(entry.Key, values[0], values[1],
                                                           values[2], values[3], values[4]);
      (void)plural_brackets::ResolveAll(text, values);
      (void)manager.ParsePluralization(text, values);
    }
  }
  return 0;
}
