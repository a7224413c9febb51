/*
 * These tests cover the overlay that the title screen builds and publishes as vtr::MoreApp_Call.
 * It is built once and then moved: its container waits below the screen, sits at y 0 while open
 * and drops below again on closing. Tests open it with MoreAppOpen, tap or press the back key, and
 * compare vtr::isPromotionOpen, the container's place and the recorded Java calls and addresses.
 */
#include "screens/More_Game.h"

#include "screens/VTR_MainScreen.h"
#include "story_harness.h"

namespace {

using scenetest::expectAt;
using story::StoryTest;

class MoreGameTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    boot();
    drv.advance(1.1);  // the title's input is live
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // unchecked.
    ASSERT_NE(vtr::MoreApp_Call, nullptr);
    eng::Record::get().clear();
  }
  eng::Node* closeButton() { return picture("NT_MA_close.png"); }
  // The layer that holds everything the overlay shows.
  eng::Node* container() { return closeButton()->parent(); }
  // The play buttons share one picture, so the tag tells them apart. Null unless exactly one
  // matches.
  eng::Node* playButton(int k) {
    auto v = drv.findAll([k](eng::Node* n) { return n->pictureName() == "NT_MA_play.png" && n->tag() == k; });
    return v.size() == 1 ? v.front() : nullptr;
  }
  std::vector<std::string> java() const { return eng::Record::get().details(eng::RecKind::Java); }
  std::vector<std::string> urls() const { return eng::Record::get().details(eng::RecKind::Url); }
};

TEST_F(MoreGameTest, TheTitleBuildsTheOverlayWithItsPanelBelowTheScreen) {
  EXPECT_EQ(vtr::MoreApp_Call->parent(), drv.scene()->children().front());
  EXPECT_EQ(vtr::MoreApp_Call->localZOrder(), 1000);
  EXPECT_FALSE(vtr::isPromotionOpen);
  expectAt(container(), 0, -1800);
  // The container's offset alone would not prove that the overlay is out of sight; a centre below
  // 0 does for this button.
  EXPECT_LT(drv.screenCentre(closeButton()).y, 0.0f);
  for (int k = 1; k <= 6; ++k) EXPECT_NE(picture("NT_MA_Icon_" + std::to_string(k) + ".png"), nullptr) << k;
  // Nothing opens it: a while on the title leaves it closed.
  drv.advance(10.0);
  EXPECT_FALSE(vtr::isPromotionOpen);
  expectAt(container(), 0, -1800);
}

TEST_F(MoreGameTest, OpenHidesTheBannerAndTheCloseButtonShutsIt) {
  vtr::MoreApp_Call->MoreAppOpen();
  EXPECT_TRUE(vtr::isPromotionOpen);
  expectAt(container(), 0, 0);
  EXPECT_EQ(java(), std::vector<std::string>{"com/sdk/pellora/Pellora.hideBanner"});

  tapNode(closeButton());
  drv.advance(0.1);
  EXPECT_FALSE(vtr::isPromotionOpen);
  // Closing parks the container at -1300, not at the -1800 it was built with, so a closed overlay
  // can have either place.
  expectAt(container(), 0, -1300);
  EXPECT_EQ(played(), std::vector<std::string>{"button_press.mp3"});
  EXPECT_EQ(logLinesWith("Button clicked ENDED"), 1);
  // Hiding and showing the banner come as a pair: one call on opening, one on closing.
  EXPECT_EQ(java(), (std::vector<std::string>{"com/sdk/pellora/Pellora.hideBanner",
                                              "com/sdk/pellora/Pellora.bannerAdBottom"}));
}

TEST_F(MoreGameTest, APlayButtonOpensItsAppsPageAndPausesInputForASecond) {
  vtr::MoreApp_Call->MoreAppOpen();
  tapNode(playButton(1));
  drv.advance(0.1);
  EXPECT_EQ(urls(), std::vector<std::string>{"market://details?id=org.vantrelle.tilegarden"});
  EXPECT_EQ(played(), std::vector<std::string>{"button_press.mp3"});
  // This tap comes 0.1 s after the first and is swallowed. The one after it comes at about 1.1 s,
  // when the pause is over, and opens the second page.
  tapNode(playButton(2));
  drv.advance(0.5);
  EXPECT_EQ(urls().size(), 1u);
  drv.advance(0.5);
  tapNode(playButton(2));
  drv.advance(0.1);
  EXPECT_EQ(urls(), (std::vector<std::string>{"market://details?id=org.vantrelle.tilegarden",
                                              "market://details?id=org.vantrelle.skyferry"}));
  EXPECT_TRUE(vtr::isPromotionOpen);
}

TEST_F(MoreGameTest, TheTitlesBackKeyClosesTheOpenOverlayInsteadOfAskingToExit) {
  vtr::MoreApp_Call->MoreAppOpen();
  // Drops the banner call made by opening, so the list below holds only what the back key caused.
  eng::Record::get().clear();
  drv.backKey();
  drv.advance(0.1);
  EXPECT_FALSE(vtr::isPromotionOpen);
  expectAt(container(), 0, -1300);
  EXPECT_EQ(java(), std::vector<std::string>{"com/sdk/pellora/Pellora.bannerAdBottom"});
  // Closed, the key asks the host for its exit pop-up again.
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(java().back(), "org/vantrelle/host/AppActivity.popup1");
}

TEST_F(MoreGameTest, TheOverlayLetsGoOfTheGlobalWhenTheTitleGoes) {
  eng::Director::get().replaceScene(vtr::StoryLevelScreen::createScene(), eng::Transition::CrossFade, 0.5);
  // Outlasts the 0.5 s fade, so the title and its overlay are gone before the global is checked.
  drv.advance(0.7);
  EXPECT_EQ(vtr::MoreApp_Call, nullptr);
}

}  // namespace
