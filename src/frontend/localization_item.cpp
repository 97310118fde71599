/*
 * Finds an item's translation by language name with a linear search, comparing lower-cased copies
 * of both names and answering with the manager's fixed missing text when nothing matches.
 */
#include "frontend/localization_item.h"

#include "frontend/localization_manager.h"
#include "frontend/text_transformation.h"

namespace rampart {

std::string LocalizationItem::operator[](std::string_view language) const {
  const std::string wanted = ApplyTextTransformation(language, TextTransformation::ToLower);
  for (const LanguageValue& translation : translations) {
    if (ApplyTextTransformation(translation.language, TextTransformation::ToLower) == wanted) {
      return translation.value;
    }
  }
  return std::string(LocalizationManager::MISSING_TEXT_STRING);
}

}  // namespace rampart
