// The palace's other characters: the second skeleton that takes the hair
// pin, the guard who takes over the walk sound, the soldier whose fire runs
// off with him, the mice with paces of their own that stay mirrored around
// the cheese.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio.h"
#include "engine/input.h"
#include "engine/platform.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

using Palace_5_1 = palacetest::PalaceSpecial;
using Palace_6_1 = palacetest::PalaceSpecial;
using Palace_7_2 = palacetest::PalaceSpecial;

struct Palace_8_3 : palacetest::PalaceSpecial {
  // The seed has to be set before the start, since the paces are drawn while the scene is built.
  // They are copied out as plain floats before the layer is reset, so the result does not depend
  // on the mice still existing.
  std::vector<float> pacesFromSeed(uint32_t seed) {
    eng::seedRandom(seed);
    start("Palace_8_3");
    std::vector<float> out;
    for (eng::SkeletonNode* m : skeletons("json_Mouse")) out.push_back(m->timeScale());
    eng::resetLayer();
    return out;
  }
};

TEST_F(Palace_5_1, TheSecondSkeletonIdlesThenTakesTheHairPinAndRestsInItsPose) {
  start("Palace_5_1");
  auto figures = skeletons("prince_Phase_5");
  ASSERT_EQ(figures.size(), 1u);
  EXPECT_EQ(figures[0]->position(), eng::Vec2(173, 235));
  EXPECT_FALSE(skeletonLines("set 0 Idle loop").empty());
  until(scenetest::toolTimeOf("Palace_5_1") + 0.3);
  // The lines are checked with no wait after the tap, so the tap itself must both play the taking
  // pose and queue the looping rest pose behind it.
  tapTool(2);
  EXPECT_FALSE(skeletonLines("set 0 Hair_pin once").empty());
  EXPECT_FALSE(skeletonLines("add 0 Hair_pin_Idle loop").empty());
  EXPECT_TRUE(skeletonLines("Kecchi").empty());
}

TEST_F(Palace_6_1, TheGuardTakesTheWalkSoundsIdAndHandsItOnToHerSteps) {
  start("Palace_6_1");
  until(scenetest::toolTimeOf("Palace_6_1") + 0.3);
  const double tap = tapTool(2);
  eng::SkeletonNode* soldier = skeletons("json_Shipai").at(0);
  until(tap + 1.6);
  EXPECT_FLOAT_EQ(soldier->scaleX(), -1);
  ASSERT_EQ(eng::Audio::get().playing().size(), 1u);
  // Kept as a copy, because the list of playing sounds is different by the time his id is compared
  // with hers.
  const eng::Audio::Effect his = eng::Audio::get().playing()[0];
  EXPECT_EQ(his.file, "Ch_Walk.mp3");
  EXPECT_TRUE(his.loop);
  until(tap + 4.1);
  // His steps stopped by their id as hers start: one walk loop at a time.
  ASSERT_EQ(eng::Audio::get().playing().size(), 1u);
  const eng::Audio::Effect hers = eng::Audio::get().playing()[0];
  EXPECT_EQ(hers.file, "Ch_Walk.mp3");
  EXPECT_NE(hers.id, his.id);
  // Comparing the whole list proves that his loop is the single sound stopped since the tap.
  // Stopping hers as well, or stopping his twice, would fail here.
  EXPECT_EQ(details(eng::RecKind::Stop, tap), std::vector<std::string>{"#" + std::to_string(his.id)});
  until(tap + 4.55);
  EXPECT_NEAR(soldier->position().x, 1000, 0.01);
  EXPECT_NEAR(soldier->position().y, 293, 0.01);
}

TEST_F(Palace_7_2, TheSoldiersFireIsPartOfHimAndRunsOffWithHim) {
  start("Palace_7_2");
  until(7.9);
  eng::SkeletonNode* soldier = skeletons("json_Shipai").at(0);
  eng::Node* fire = nullptr;
  // The fire is found by the start of its picture name, so the search does not depend on which
  // numbered picture it shows at 7.9 s.
  for (eng::Node* c : soldier->children())
    if (c->pictureName().rfind("Palace_7_2_Shipai_Fire_", 0) == 0) fire = c;
  ASSERT_NE(fire, nullptr);
  EXPECT_EQ(fire->position(), eng::Vec2(6, 194));
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
  const double tap = tapTool(2);
  until(tap + 1.35);
  EXPECT_FLOAT_EQ(fire->scaleX(), 0);
  until(tap + 1.65);
  EXPECT_FLOAT_EQ(fire->scaleX(), 1);
  // This is the fire's sideways distance from the soldier before he runs. When he is turned, a
  // child's distance changes sign; a fire that merely followed him would keep the old sign and
  // fail.
  const float before = fire->convertToWorldSpace(eng::Vec2()).x - soldier->position().x;
  until(tap + 7.05);
  // At the far right with him, and turned with him.
  EXPECT_NEAR(soldier->position().x, 1000, 0.01);
  EXPECT_NEAR(fire->convertToWorldSpace(eng::Vec2()).x - soldier->position().x, -before, 0.01);
  EXPECT_NE(before, 0);
}

// Equal seeds must give exactly equal paces and another seed different ones, so the paces come
// from the seeded generator alone. The last check rules out one draw shared by the whole group.
TEST_F(Palace_8_3, EachMouseKeepsAPaceOfItsOwnFromTheSharedGenerator) {
  const std::vector<float> a = pacesFromSeed(7), b = pacesFromSeed(7), c = pacesFromSeed(8);
  ASSERT_EQ(a.size(), 8u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  for (float p : a) {
    EXPECT_GE(p, 0.8f);
    EXPECT_LT(p, 1.3f);
  }
  EXPECT_NE(a[0], a[1]);
}

TEST_F(Palace_8_3, TheMirroredMiceStayMirroredAroundTheCheese) {
  start("Palace_8_3");
  until(scenetest::toolTimeOf("Palace_8_3") + 0.3);
  const double tap = tapTool(1);
  std::vector<eng::SkeletonNode*> mice = skeletons("json_Mouse");
  ASSERT_EQ(mice.size(), 8u);
  until(tap + 1.05);
  for (eng::SkeletonNode* m : mice) EXPECT_EQ(m->opacity(), 0);
  until(tap + 1.35);
  // Listed in the order the skeletons are found, counting from 0, while the messages count from 1:
  // mirrored[1] is mouse 2, which faces the unmirrored way and is the one whose place is checked
  // below.
  const bool mirrored[8] = {true, false, true, true, true, false, false, true};
  for (int k = 0; k < 8; ++k) {
    EXPECT_EQ(mice[k]->scaleX() < 0, mirrored[k]) << "mouse " << k + 1;
    EXPECT_EQ(mice[k]->opacity(), 255) << "mouse " << k + 1;
  }
  EXPECT_EQ(mice[1]->position(), eng::Vec2(211, 343));
}

}  // namespace
