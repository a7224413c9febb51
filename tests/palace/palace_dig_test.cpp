// The dig under the door in its two passes: the first pass hands over to a
// new scene of the same class, in which the heroine rises and is judged; a
// tap there starts nothing; leaving it or failing the first pass opens the
// first pass again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/input.h"
#include "tests/palace/palace_special.h"
#include "worlds/palace/Palace_7_1.h"

namespace {

using scenetest::kFrameSlack;

// The fixture has the same name as the scene class, so inside it the game's class must be written
// with vtr:: in front.
struct Palace_7_1 : palacetest::PalaceSpecial {
  // Null when the running scene is of another class, which lets the tests check the class with a
  // plain null check.
  vtr::Palace_7_1* dig() const { return dynamic_cast<vtr::Palace_7_1*>(scene()); }
  // Plays the dig's right road and moves scene time 0 to the start of the
  // rising pass.
  void intoTheRisingPass() {
    start("Palace_7_1");
    until(scenetest::toolTimeOf("Palace_7_1") + 0.3);
    const double tap = tapTool(2);
    // The handover comes 8.6 s after the tap; the extra 0.05 s makes sure it has been recorded
    // before followTo looks for it.
    until(tap + 8.6 + 0.05);
    followTo("Palace_7_1 crossfade 0.500");
  }
};

// Follows the right road through both scenes. The flag isPalace7_CharCome carries the state
// across: it is set during the dig, read as the sign of the second pass, and cleared again by the
// time the rising pass has handed over.
TEST_F(Palace_7_1, TheDigHandsOverToANewInstanceInWhichSheRisesAndIsJudged) {
  start("Palace_7_1");
  // The class name is the same in both passes, so the scene's id is kept to tell the new instance
  // from the first.
  const uint64_t first = eng::Director::get().runningScene()->id();
  until(scenetest::toolTimeOf("Palace_7_1") + 0.3);
  const double tap = tapTool(2);
  // The two checks bracket the moment the flag turns true, between 5.05 s and 5.2 s, together with
  // a walk sound that plays once instead of looping.
  until(tap + 5.05);
  EXPECT_FALSE(vtr::isPalace7_CharCome);
  until(tap + 5.2);
  EXPECT_TRUE(vtr::isPalace7_CharCome);
  EXPECT_EQ(eng::Audio::get().playing().back().file, "Ch_Walk.mp3");
  EXPECT_FALSE(eng::Audio::get().playing().back().loop);
  until(tap + 8.6 + 0.05);
  // No mark and no bar in the digging pass.
  EXPECT_EQ(drv.findByPicture("CM_Right.png", eng::Director::get().outgoingScene()), nullptr);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Palace_7_1 crossfade 0.500");
  EXPECT_NEAR(changes[0].second - tap, 8.6, kFrameSlack);
  followTo("Palace_7_1 crossfade 0.500");

  // The rising pass: a new scene of the same class.
  EXPECT_NE(eng::Director::get().runningScene()->id(), first);
  // From here on times count from the start of the new scene, no longer from the tap.
  ASSERT_NE(dig(), nullptr);
  EXPECT_EQ(vtr::_whichSubPalace, 1);
  // The tools stand at full size from the start. They do not grow in, which is also why no
  // Button_Scale sound is expected further down.
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 1);
  EXPECT_FLOAT_EQ(tool(2)->scaleX(), 1);
  EXPECT_EQ(drv.findByPicture("Common_Thinking_Popup.png"), nullptr);
  eng::Node* hole = drv.findByPicture("Palace_7_1_Hole_6.png");
  ASSERT_NE(hole, nullptr);
  EXPECT_EQ(hole->opacity(), 255);
  EXPECT_TRUE(drv.findByPicture("Palace_7_1_BG_2.png") != nullptr);
  until(1.95);
  EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  until(2.05);
  eng::Node* mark = drv.findByPicture("CM_Right.png");
  ASSERT_NE(mark, nullptr);
  // The mark sits on tool 2 although nothing was tapped in this scene: the verdict belongs to the
  // tap made in the first pass.
  EXPECT_EQ(mark->position(), tool(2)->position());
  until(2.6);
  EXPECT_FLOAT_EQ(bars().at(0), 100);
  until(6.3);
  EXPECT_TRUE(playsBetween("Button_Scale.mp3", 0).empty());
  EXPECT_TRUE(playsBetween("Ch_hmm.mp3", 0).empty());
  std::vector<double> yay = playsBetween("Ch_Yay.mp3", 0), walk = playsBetween("Ch_Walk.mp3", 0, 6.0);
  ASSERT_EQ(yay.size(), 1u);
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_NEAR(yay[0], 3.0, kFrameSlack);
  EXPECT_NEAR(walk[0], 3.0, kFrameSlack);
  changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Palace_7_2 crossfade 0.500");
  EXPECT_NEAR(changes[0].second, 6.0, kFrameSlack);
  // Cleared by now, so that a later visit to the scene opens with the dig.
  EXPECT_FALSE(vtr::isPalace7_CharCome);
}

// What the player sees of the dig: the shovel, the hole that opens, the
// heroine who sinks behind the front layer; then, in the new scene, the
// heroine who rises from behind it and walks off.
TEST_F(Palace_7_1, TheFirstPassDigsAndSinksHerBehindTheFrontLayerAndTheSecondRaisesHer) {
  using scenetest::Held;
  using scenetest::Over;
  using scenetest::Pose;
  using scenetest::Spot;
  start("Palace_7_1");
  until(scenetest::toolTimeOf("Palace_7_1") + 0.3);
  const double tap = tapTool(2);
  // Rows for one picture come in pairs around a change. The hole has the same place and size at
  // 4.9 s and 5.4 s with just the last flag different, so it must appear between them; the front
  // layer does so between 5.0 s and 5.2 s.
  const scenetest::Shows digging{{{4.9, "Palace_7_1_Hole_6.png", 384, 301, 1, 1, false},
                                  {5.4, "Palace_7_1_Hole_6.png", 384, 301, 1, 1},
                                  {5.0, "Palace_7_1_BG_Up.png", 384, 512, 1, 1, false},
                                  {5.2, "Palace_7_1_BG_Up.png", 384, 512, 1, 1},
                                  {5.0, "hero", 62, 287},
                                  {6.3, "hero", 292, 287},
                                  {8.65, "hero", 292, -500}},
                                 {{0.1, "hero", "Dig", false}, {6.6, "hero", "FallDown", false}},
                                 {{7.0, "Palace_7_1_BG_Up.png", "hero"}},
                                 {},
                                 {}};
  runProbes(showProbes(digging, tap, 3));
  until(tap + 8.6 + 0.05);
  std::vector<double> shovel = playsBetween("snd_shovel.mp3", tap), jump = playsBetween("Ch_Jump.mp3", tap),
                      walk = playsBetween("Ch_Walk.mp3", tap);
  // Seven strokes, 0.7 s apart: the first at 0.3 s and the last at 0.3 + 6 * 0.7 = 4.5 s.
  const double shovelAt[] = {0.3, 1.0, 1.7, 2.4, 3.1, 3.8, 4.5};
  ASSERT_EQ(shovel.size(), 7u);
  for (size_t i = 0; i < shovel.size(); ++i) EXPECT_NEAR(shovel[i], shovelAt[i], kFrameSlack) << "#" << i;
  ASSERT_EQ(jump.size(), 1u);
  EXPECT_NEAR(jump[0], 6.6, kFrameSlack);
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_NEAR(walk[0], 5.1, kFrameSlack);

  followTo("Palace_7_1 crossfade 0.500");
  const scenetest::Shows rising{{{0.1, "Palace_7_1_BG_2.png", 384, 512, 1, 1},
                                 {0.1, "Palace_7_1_Hole_6.png", 384, 301, 1, 1},
                                 {0.1, "Palace_7_1_BG_Up.png", 384, 512, 1, 1},
                                 {0.9, "hero", 292, -500},
                                 {3.0, "hero", 292, 287}},
                                {{3.5, "hero", "Walk_2", true}},
                                {{1.5, "Palace_7_1_BG_Up.png", "hero"}},
                                {},
                                {{"Ch_Walk.mp3", 3.0, 6.0, 6.4}}};
  // The offset is 0 here, where the digging probes used the tap, because followTo has already
  // moved time 0 to the new scene.
  runProbes(showProbes(rising, 0, 3));
}

TEST_F(Palace_7_1, ATapInTheRisingPassLocksAndStartsNothing) {
  intoTheRisingPass();
  until(1.2);
  // Without this the test could pass for the wrong reason: a tap while input is off would also
  // start nothing.
  ASSERT_TRUE(eng::Input::get().isEnabled());
  tapTool(1);
  EXPECT_TRUE(playsBetween("button_press.mp3", 0).empty());
  int clicks = 0;
  for (const std::string& d : details(eng::RecKind::Log, 0))
    if (d.find("Button clicked ENDED") != std::string::npos) ++clicks;
  // The tap does reach the handler, as its log line shows, but no tap sound follows, so it stops
  // before any tool is used.
  EXPECT_EQ(clicks, 1);
  // Locked: the back key does nothing either.
  drv.backKey();
  until(6.3);
  EXPECT_EQ(drv.findByPicture("CM_Wrong.png", eng::Director::get().outgoingScene()), nullptr);
  // The pass runs on to its own end. One change, to Palace_7_2, shows that neither the tap nor the
  // back key added another.
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Palace_7_2 crossfade 0.500");
}

TEST_F(Palace_7_1, LeavingTheRisingPassByTheBackKeyClearsTheFlagAndTheLevelStartsWithTheDig) {
  intoTheRisingPass();
  until(1.5);
  ASSERT_TRUE(vtr::isPalace7_CharCome);
  drv.backKey();
  // Long enough for the 1 s crossfade to the level screen to finish, so that the running scene is
  // the new one.
  drv.advance(1.2);
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Screen");
  EXPECT_FALSE(vtr::isPalace7_CharCome);
  start("Palace_7_1");
  ASSERT_NE(dig(), nullptr);
  EXPECT_NE(drv.findByPicture("Common_Thinking_Popup.png"), nullptr);
  EXPECT_NE(drv.findByPicture("Palace_7_1_BG_1.png"), nullptr);
  until(scenetest::toolTimeOf("Palace_7_1") + 0.1);
  // The entry sound is heard again because the tools grow in, which happens in the digging pass
  // and not in the rising one.
  EXPECT_EQ(playsOf("Button_Scale.mp3").size(), 1u);
}

TEST_F(Palace_7_1, AResumeAfterTheDoorToolStartsWithTheDigAgain) {
  // Tool 1 is the wrong tool in this scene, so the level fails in the first pass, before the flag
  // could lead to the rising one.
  failAndResumeForCoins("Palace_7_1", scenetest::toolTimeOf("Palace_7_1") + 0.5, 1, 3.0);
  ASSERT_NE(dig(), nullptr);
  EXPECT_FALSE(vtr::isPalace7_CharCome);
  EXPECT_NE(drv.findByPicture("Common_Thinking_Popup.png"), nullptr);
}

}  // namespace
