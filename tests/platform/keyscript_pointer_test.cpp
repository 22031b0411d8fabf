// The mouse items of key scripts: {click X Y} and {wheel N}.
#include <gtest/gtest.h>

#include <string>

#include "platform/keyscript.h"

namespace {

using Kind = keyscript::Item::Kind;

TEST(KeyScriptPointer, ClicksAndWheelTurnsAreItemsBetweenTheKeys) {
  // A name may have capitals and spaces around it, as { Wheel -3 } shows. The wheel takes a
  // negative number, which a click refuses.
  const keyscript::ParseResult r = keyscript::Parse("2{click 29 63}{ Wheel -3 }{wheel 2}x");
  ASSERT_EQ(r.error, "");
  ASSERT_EQ(r.items.size(), 5u);
  EXPECT_EQ(r.items[0].kind, Kind::Key);
  EXPECT_EQ(r.items[1].kind, Kind::Click);
  EXPECT_EQ(r.items[1].x, 29);
  EXPECT_EQ(r.items[1].y, 63);
  // Mouse items type no key bytes.
  EXPECT_EQ(r.items[1].byteCount, 0);
  EXPECT_EQ(r.items[2].kind, Kind::Wheel);
  EXPECT_EQ(r.items[2].steps, -3);
  EXPECT_EQ(r.items[3].steps, 2);
  EXPECT_EQ(r.items[4].kind, Kind::Key);
}

TEST(KeyScriptPointer, MalformedItemsAreErrors) {
  for (const char* script : {"{click}", "{click 5}", "{click 1 2 3}", "{click -1 4}", "{click a b}",
                             "{wheel}", "{wheel 1 2}", "{wheel 2000}"}) {
    const keyscript::ParseResult r = keyscript::Parse(script);
    // Only the wording common to these errors is checked. The wheel's 2000 is refused for its
    // size, since a lone 2 is accepted.
    EXPECT_NE(r.error.find("needs whole numbers"), std::string::npos) << script << ": " << r.error;
  }
}

}  // namespace
