// What road scenes do with their scenery beyond the shared tables: the
// crossing's background carries the crow and the man, the tipped bin's
// rubbish stays on the road, the coconut landscape scrolls under still
// tools, and the campfire is built by touching the stick and the fire wood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/sprite.h"
#include "screens/GameOver.h"
#include "tests/common/level_harness.h"
#include "tests/road/road_frame_rows.h"
#include "worlds/road/Road_4_3.h"
#include "worlds/road/Road_5_3.h"

namespace {

using scenetest::kFrameSlack;

struct RoadScenery : scenetest::SceneFixture {
  void touchAt(eng::Node* n) {
    eng::Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
    drv.advanceFrames(1);
  }
  vtr::Road_5_3* camp() const { return dynamic_cast<vtr::Road_5_3*>(scene()); }
};

using Road_View_2_2 = RoadScenery;
using Road_View_3_1 = RoadScenery;
using Road_4_3 = RoadScenery;
using Road_5_3 = RoadScenery;

TEST_F(Road_View_2_2, SlidesTheCrowAndTheManWithItsBackground) {
  start("Road_View_2_2");
  std::vector<eng::SkeletonNode*> crow = skeletons("Crow2"), man = skeletons("Man2");
  ASSERT_EQ(crow.size(), 1u);
  ASSERT_EQ(man.size(), 1u);
  eng::Node* background = drv.findByPicture("RV_2_2_Bg.png");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(crow[0]->parent(), background);
  EXPECT_EQ(man[0]->parent(), background);
  until(6.05);
  EXPECT_NEAR(background->position().x, 0, 0.01);
}

// The rubbish jumps out of the tipped bin by (-x, y) in the bin front's own
// space, x drawn from 680..720 and y from -150..400, and is then laid on the
// road where it landed. The front lies tipped by 90 degrees about its
// bottom centre at (639, 950), so a point (px, py) of the front is seen at
// (639 - py, 950 + px - w / 2) on the layer.
TEST_F(Road_View_3_1, LaysTheRubbishOnTheRoadWhereItLandsOutOfTheTippedBin) {
  start("Road_View_3_1");
  until(scenetest::toolTimeOf("Road_View_3_1") + 0.3);
  tapTool(1);
  until(now() + 5.1);
  std::vector<eng::Node*> rubbish =
      drv.findAll([](eng::Node* n) { return n->pictureName() == "RV_3_1_Trash_1.png"; });
  ASSERT_EQ(rubbish.size(), 6u);
  eng::Node* front = drv.findByPicture("RV_3_1_Dustbin_Front.png");
  ASSERT_NE(front, nullptr);
  const float halfWidth = front->contentSize().width / 2;
  const float startX[6] = {125, 130, 123, 125, 130, 123}, startY[6] = {196, 193, 198, 196, 193, 198};
  for (int i = 0; i < 6; ++i) {
    eng::Node* r = rubbish[i];
    EXPECT_EQ(r->parent(), scene()) << "rubbish " << i + 1;
    EXPECT_EQ(r->localZOrder(), 5);
    EXPECT_FLOAT_EQ(r->rotation(), 0);
    EXPECT_FLOAT_EQ(r->scaleX(), 1);
    const eng::Vec2 p = r->position();
    EXPECT_GE(p.x, 639 - (startY[i] + 400) - 0.01) << "rubbish " << i + 1;
    EXPECT_LE(p.x, 639 - (startY[i] - 150) + 0.01) << "rubbish " << i + 1;
    EXPECT_GE(p.y, 950 + (startX[i] - 720) - halfWidth - 0.01) << "rubbish " << i + 1;
    EXPECT_LE(p.y, 950 + (startX[i] - 680) - halfWidth + 0.01) << "rubbish " << i + 1;
  }
}

TEST_F(Road_4_3, ScrollsItsLandscapeUnderTheStillTools) {
  start("Road_4_3");
  auto* s = dynamic_cast<vtr::Road_4_3*>(scene());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(hero()->parent(), s->world());
  EXPECT_EQ(s->cloud(1)->parent(), s->world());
  until(6.05);
  EXPECT_EQ(s->world()->position(), eng::Vec2(-768, 0));
  // On the screen the hero has come from 200 to 152 while walking.
  EXPECT_NEAR(heroSkeleton()->position().x + s->world()->position().x, 152, 0.01);
  EXPECT_EQ(tool(2)->position(), eng::Vec2(391, 186));
  EXPECT_EQ(tool(2)->parent(), s);
}

TEST_F(Road_5_3, AnswersOnlyItsNextPropWhereItNowLies) {
  start("Road_5_3");
  vtr::Road_5_3* s = camp();
  ASSERT_NE(s, nullptr);
  // Before the scroll has ended the stick counts for nothing.
  until(5.8);
  touchAt(s->stick());
  EXPECT_TRUE(playsOf("snd_magicSound.mp3").empty());
  until(6.05);
  // The stick is seen where the landscape took it, not at its place in it.
  EXPECT_NEAR(drv.screenCentre(s->stick()).x, 313, 0.5);
  // The fire wood does not count yet.
  touchAt(s->fireWood());
  EXPECT_TRUE(playsOf("snd_magicSound.mp3").empty());
  EXPECT_EQ(s->fireWood()->opacity(), 255);
  touchAt(s->stick());
  const double stickAt = now();
  EXPECT_EQ(playsOf("snd_magicSound.mp3").size(), 1u);
  EXPECT_EQ(s->stick()->opacity(), 0);
  // Gone from sight: a second touch does nothing.
  touchAt(s->stick());
  EXPECT_EQ(playsOf("snd_magicSound.mp3").size(), 1u);
  until(stickAt + 1.45);
  touchAt(s->fireWood());
  EXPECT_EQ(playsOf("snd_magicSound.mp3").size(), 1u);
  EXPECT_EQ(s->fireWood()->opacity(), 255);
  // Then the arrow points at the fire wood.
  until(stickAt + 1.55);
  eng::Node* arrow = drv.findByPicture("Road_5_3_Arrow.png");
  ASSERT_NE(arrow, nullptr);
  EXPECT_FLOAT_EQ(arrow->position().x, 512);
  EXPECT_FLOAT_EQ(arrow->scaleX(), 1);
  // However late the fire wood comes, the tools come 3.3 s after it.
  until(20.0);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  touchAt(s->fireWood());
  const double woodAt = now();
  EXPECT_EQ(playsOf("snd_magicSound.mp3").size(), 2u);
  EXPECT_EQ(s->fireWood()->opacity(), 0);
  until(woodAt + 0.5);
  EXPECT_TRUE(playingFile("Fire_SFX.mp3"));
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  until(woodAt + 3.25);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  until(woodAt + 3.55);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 1);
  ASSERT_EQ(playsOf("Button_Scale.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Button_Scale.mp3")[0] - woodAt, 3.3, kFrameSlack);
}

TEST_F(Road_5_3, BuildsItsCampAgainFromItsOpeningAfterACoinResume) {
  // Its scenery touched as it counts: the tools have come by then.
  failAndResumeForCoins("Road_5_3", scenetest::toolTimeOf("Road_5_3") + 0.5, 1,
                        4.0);
  until(0.5);
  ASSERT_NE(camp(), nullptr);
  // The stick lies there again and no fire burns.
  EXPECT_EQ(camp()->stick()->opacity(), 255);
  EXPECT_EQ(camp()->fireWood()->opacity(), 255);
  EXPECT_FALSE(playingFile("Fire_SFX.mp3"));
  EXPECT_EQ(vtr::_whichStoryPart, 2);
  EXPECT_FLOAT_EQ(bars().at(0), 100);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  playUntil(now() + 11.0);
  const double again = tapTool(3);
  until(again + 5.1);
  EXPECT_EQ(screens().back().first, "Road_6_1 crossfade 1.000");
}

}  // namespace
