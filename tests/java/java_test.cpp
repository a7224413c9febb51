// The Java bridge without a JVM: calls go to the record, and a method marked
// missing is recorded as such.
#include "engine/java.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/director.h"
#include "tools/drivers/driver.h"

using namespace eng;

namespace {

// Without a JVM, a static Java call leaves a line in the driver's record, and these tests compare
// those lines. The fixture boots a driver on an empty scene, so record times start at zero. Marks
// for missing methods are global, so they are cleared before and after each test.
class JavaBridgeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    d.boot([] { Director::get().runWithScene(Scene::create()); });
    java::clearMissing();
  }
  void TearDown() override {
    java::clearMissing();
    resetLayer();
  }
  Driver d;
};

}  // namespace

TEST_F(JavaBridgeTest, WithoutAJvmEveryCallIsRecorded) {
  EXPECT_FALSE(java::hasJvm());
  java::callStaticVoid("com/sdk/pellora/Pellora", "bannerAdBottom", "()V");
  // Moves the clock between the calls, so the second line is stamped 1.500 and the first 0.000.
  d.advance(1.5);
  java::callStaticVoid("org/vantrelle/host/AppActivity", "popup1", "()V");
  std::vector<std::string> lines;
  // Keeps the Java lines only, as the record also holds other kinds of event.
  for (const auto& e : d.record().events())
    if (e.kind == RecKind::Java) lines.push_back(e.line());
  EXPECT_EQ(lines, (std::vector<std::string>{"0.000 java com/sdk/pellora/Pellora.bannerAdBottom",
                                             "1.500 java org/vantrelle/host/AppActivity.popup1"}));
}

TEST_F(JavaBridgeTest, AMethodMarkedMissingIsRecordedAsMissing) {
  // A mark applies to the pair of class and method, which the cases check by changing one at a
  // time.
  java::markMissing("com/sdk/pellora/Pellora", "RewardVideoAD");
  struct Case {
    const char* cls;
    const char* method;
    const char* recorded;
  } cases[] = {
      {"com/sdk/pellora/Pellora", "RewardVideoAD", "com/sdk/pellora/Pellora.RewardVideoAD missing"},
      {"com/sdk/pellora/Pellora", "moreApps", "com/sdk/pellora/Pellora.moreApps"},
      // Same method name on another class is not affected.
      {"com/sdk/pellora/Other", "RewardVideoAD", "com/sdk/pellora/Other.RewardVideoAD"},
  };
  for (const auto& c : cases) {
    // Leaves just this case's line to compare.
    d.record().clear();
    java::callStaticVoid(c.cls, c.method, "()V");
    EXPECT_EQ(d.record().details(RecKind::Java), std::vector<std::string>{c.recorded}) << c.method;
  }
  // Once the marks are cleared, the same call is recorded without the missing suffix.
  java::clearMissing();
  d.record().clear();
  java::callStaticVoid("com/sdk/pellora/Pellora", "RewardVideoAD", "()V");
  EXPECT_EQ(d.record().details(RecKind::Java),
            std::vector<std::string>{"com/sdk/pellora/Pellora.RewardVideoAD"});
}
