/*
 * These tests check the effects that follow an applied item: a particle burst, its sound and now
 * and then a spoken praise. The fixture opens the decoration screen and its panel and clears the
 * record, then each test applies free items and steps the clock around the delays. The layer under
 * test is reached through the global vtr::Decorate_hint, which is null again once the screen has
 * gone.
 */
#include "engine/particle.h"
#include "shell/Hand_Indication.h"
#include "story_harness.h"

namespace {

using story::StoryTest;

// The names must match the played files letter by letter, odd spellings included, or praises()
// would miss them.
const std::vector<std::string> kPraises = {"amzing.ogg",  "Excellent.ogg", "GOOD_JOB.ogg", "owsome.ogg",
                                           "perfect.ogg", "Vary_Good.ogg", "Well_Done.ogg"};

class EffectLayerTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    boot();
    open(&vtr::DecorationScreen::createScene);
    tapNode(picture("DecorationRoomBtn.png"));
    drv.advance(0.7);
    eng::Record::get().clear();
  }
  // Does not advance the clock, so a test can look on both sides of the burst's 0.2 s delay.
  void applyItem(int i) { tapNode(picture("DecorationScreen_ItemThumb1_" + std::to_string(i) + ".png")); }
  int praises() const {
    int n = 0;
    for (const auto& f : played()) n += std::count(kPraises.begin(), kPraises.end(), f) ? 1 : 0;
    return n;
  }
  std::vector<eng::ParticleSystem*> bursts() {
    std::vector<eng::ParticleSystem*> out;
    // The cast is unchecked and rests on the picture name being that of the particle file.
    for (eng::Node* n : drv.findAll([](eng::Node* n) { return n->pictureName() == "toolComplete.plist"; }))
      out.push_back(static_cast<eng::ParticleSystem*>(n));
    return out;
  }
};

TEST_F(EffectLayerTest, TheDecorationScreenKeepsItsEffectLayerInTheGlobal) {
  ASSERT_NE(vtr::Decorate_hint, nullptr);
  EXPECT_EQ(vtr::Decorate_hint->localZOrder(), 50);
  EXPECT_EQ(vtr::Decorate_hint->scene(), drv.scene());
  eng::Director::get().replaceScene(vtr::StoryLevelScreen::createScene(), eng::Transition::CrossFade, 0.5);
  // Longer than the 0.5 s fade, so the old screen has been destroyed by then.
  drv.advance(0.7);
  EXPECT_EQ(vtr::Decorate_hint, nullptr);
}

TEST_F(EffectLayerTest, TheBurstAndItsSoundStartAFifthOfASecondAfterTheItemIsApplied) {
  applyItem(1);
  // At 0.15 s the burst is already placed but idle; at 0.25 s it is running.
  drv.advance(0.15);
  ASSERT_EQ(bursts().size(), 1u);
  eng::ParticleSystem* burst = bursts().front();
  EXPECT_FALSE(burst->isActive());
  EXPECT_EQ(burst->position(), eng::Vec2(664, 578));  // the place of the first category
  EXPECT_EQ(burst->scale(), 0.5f);
  EXPECT_EQ(playCount("tool_particle.ogg"), 0);
  drv.advance(0.1);
  EXPECT_TRUE(burst->isActive());
  EXPECT_EQ(playCount("tool_particle.ogg"), 1);
  EXPECT_EQ(praises(), 1);
  EXPECT_EQ(logLinesWith("sound----3"), 1);
}

TEST_F(EffectLayerTest, OnePraiseInTwoSecondsHoweverManyBursts) {
  // Items are applied at about 0, 1.0 and 2.1 s. All three give a burst and a sound, but the
  // second falls within two seconds of the first praise and gets none.
  applyItem(1);
  drv.advance(1.0);
  applyItem(2);
  drv.advance(0.5);
  EXPECT_EQ(bursts().size(), 2u);
  EXPECT_EQ(playCount("tool_particle.ogg"), 2);
  EXPECT_EQ(praises(), 1);
  EXPECT_EQ(logLinesWith("sound----1"), 2);
  EXPECT_EQ(logLinesWith("sound----2"), 1);

  // 2.1 s after the first application its praise's guard has ended.
  drv.advance(0.6);
  applyItem(1);
  drv.advance(0.5);
  EXPECT_EQ(bursts().size(), 3u);
  EXPECT_EQ(playCount("tool_particle.ogg"), 3);
  EXPECT_EQ(praises(), 2);
  // Earlier bursts stay on the layer, stopped after their burst or not.
  EXPECT_EQ(bursts().front()->parent(), vtr::Decorate_hint);
}

TEST_F(EffectLayerTest, TheHandHintsPropsAreParkedOutOfView) {
  for (const char* file : {"Hand_img.png", "Round_indication.png", "arrow.png"}) {
    eng::Node* n = picture(file);
    ASSERT_NE(n, nullptr) << file;
    EXPECT_EQ(n->opacity(), 0) << file;
    // 100000000 has an exact float value, so comparing for equality is sound.
    EXPECT_EQ(n->position(), eng::Vec2(100000000.0f, 100000000.0f)) << file;
  }
}

}  // namespace
