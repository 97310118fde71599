// Upper and lower case for the labels' text transformation, in the cased scripts of the game's
// languages; scripts without case and broken bytes pass through.
#include "frontend/text_transformation.h"

#include <gtest/gtest.h>

namespace rampart {
namespace {

TEST(TextTransformationTest, ChangesCaseInLatinGreekAndCyrillic) {
  struct Case {
    const char* text;
    const char* upper;
    const char* lower;
  };
  const Case cases[] = {
      {"Level 5", "LEVEL 5", "level 5"},
      {"Réinitialiser à zéro", "RÉINITIALISER À ZÉRO", "réinitialiser à zéro"},
      {"Müde Straße", "MÜDE STRAßE", "müde straße"},  // ß has no single capital
      {"Ação rápida", "AÇÃO RÁPIDA", "ação rápida"},
      {"Ölçü İstanbul", "ÖLÇÜ İSTANBUL", "ölçü istanbul"},
      {"Łódź", "ŁÓDŹ", "łódź"},
      {"Уровень ёжика", "УРОВЕНЬ ЁЖИКА", "уровень ёжика"},
      {"Ελλάς", "ΕΛΛΆΣ", "ελλάς"},
      {"关卡 レベル 레벨 المستوى स्तर", "关卡 レベル 레벨 المستوى स्तर",
       "关卡 レベル 레벨 المستوى स्तर"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ApplyTextTransformation(c.text, TextTransformation::ToUpper), c.upper) << c.text;
    EXPECT_EQ(ApplyTextTransformation(c.text, TextTransformation::ToLower), c.lower) << c.text;
    EXPECT_EQ(ApplyTextTransformation(c.text, TextTransformation::AsIs), c.text);
  }
}

TEST(TextTransformationTest, BytesThatAreNotUtf8PassThrough) {
  const std::string broken = std::string("a\xC3") + "\xFF" + "b\x80";
  EXPECT_EQ(ApplyTextTransformation(broken, TextTransformation::ToUpper),
            std::string("A\xC3") + "\xFF" + "B\x80");
}

}  // namespace
}  // namespace rampart
