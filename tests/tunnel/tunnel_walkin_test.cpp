// How the hero comes in: where a scene walks her itself (form B), the
// animations its skeleton is given at set-up, behind the hero's own idle;
// the snake's scare in place of the hmm; each scene's opening bubble, with
// or without the thinking animation, and when it closes; and, in the four
// scenes that lift it, the bubble drawn over what stands over the hero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/tunnel/tunnel_special.h"

namespace tunneltest {
namespace {

// Each step is written as the test rebuilds it from the record: the verb, the animation's name and
// the loop flag, in the order of the calls.
struct WalkInRow {
  const char* cls;
  std::vector<const char*> steps;  // after the hero's own "set Idle_EB loop"
};
void PrintTo(const WalkInRow& r, std::ostream* os) { *os << r.cls; }

// The lists are compared whole, so order and repeats count: scene 15 must queue Walk_2 twice, and
// since its list ends with Walk_3 once, a loop queued behind it by 0.1 s would fail the row.
const WalkInRow kWalkIns[] = {
    {"Jungle_Animals_15_View", {"set Walk_1 once", "add Walk_2 once", "add Walk_2 once", "add Walk_3 once"}},
    {"Key_Door_16_View", {"set Walk_1 once", "add Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
    {"TreeCut_17_View", {"set Walk_2 once", "add Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
    {"Mouse_18_View", {"set Walk_2 once", "add Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
    {"TreeSand_19_View", {"set Walk_2 once", "add Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
    {"MagicDoor_20_View", {"set Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
    {"Fire_21_View", {"set Walk_2 once", "add Walk_3 once", "add Angry once", "add Sad_EB loop"}},
    {"Earthquake_22_View", {"set Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
    {"Worm_Monster_23_View", {"set Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
    {"TreeRoot_24_View",
     {"set Walk_1 once", "add Walk_2 once", "add Walk_2 once", "add Walk_3 once", "add Idle_EB loop"}},
};

struct TunnelWalkIns : TunnelSpecial, ::testing::WithParamInterface<WalkInRow> {};

TEST_P(TunnelWalkIns, TheSkeletonIsGivenItsWalkAtSetUp) {
  const WalkInRow& r = GetParam();
  start(r.cls);
  until(0.1);
  ASSERT_NE(heroSkeleton(), nullptr);
  // The space closes the name, so a skeleton whose name merely begins with the hero's is not taken
  // for her.
  const std::string who = heroSkeleton()->recordName() + " ";
  std::vector<std::string> got;
  for (auto& e : drv.record().events()) {
    if (e.kind != eng::RecKind::Skeleton || e.detail.rfind(who, 0) != 0) continue;
    // "<who> set 0 Walk_1 once ..." as "set Walk_1 once".
    std::string d(e.detail.substr(who.size()));
    // Other records of the same skeleton are dropped here; what stays begins with a six-character
    // head such as "set 0 ", which the cuts below rely on.
    if (d.rfind("set 0 ", 0) != 0 && d.rfind("add 0 ", 0) != 0) continue;
    const std::string verb = d.substr(0, 3);
    d = d.substr(6);
    // For "Walk_1 once ..." the first space is at 6 and the second at 11, so the first 11
    // characters, "Walk_1 once", are kept. With nothing behind the flag the second search gives
    // npos and the whole rest is kept.
    const size_t name = d.find(' ');
    const size_t flag = d.find(' ', name + 1);
    got.push_back(verb + " " + d.substr(0, flag));
  }
  // The rows leave out the hero's own idle, so it is put in front here; a scene that gave her no
  // walk would yield this single entry and fail.
  std::vector<std::string> want{"set Idle_EB loop"};
  want.insert(want.end(), r.steps.begin(), r.steps.end());
  EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelWalkIns, ::testing::ValuesIn(kWalkIns),
                         [](const ::testing::TestParamInfo<WalkInRow>& i) {
                           // The class name becomes the test's name, which gtest wants unique
                           // within the suite, so a scene can have only one row here.
                           return std::string(i.param.cls);
                         });

struct LiftRow {
  const char* cls;
  double bubbleAt;                 // the bubble is full-grown from here
  std::vector<const char*> under;  // drawn over the hero, under the bubble
};
void PrintTo(const LiftRow& r, std::ostream* os) { *os << r.cls; }

// The times repeat the delays of the same scenes in kBubbles and have to change along with them.
const LiftRow kLifts[] = {
    {"Spider_14_View", 3.3, {"CM_BG_Top.png"}},
    {"TreeCut_17_View", 4.5, {"TreeCut_17", "Fire_21_Bg_Up.png"}},
    {"TreeSand_19_View", 4.5, {"TS_19_Sand_Back.png", "TS_19_Bg_Up.png"}},
    {"MagicDoor_20_View", 2.5, {"Fire_21_Bg_Up.png", "MD_20_Wall_1.png"}},
};

struct TunnelBubbleLifts : TunnelSpecial, ::testing::WithParamInterface<LiftRow> {};

TEST_P(TunnelBubbleLifts, TheBubbleAndItsTextAreDrawnOverWhatStandsOverTheHero) {
  const LiftRow& r = GetParam();
  start(r.cls);
  // One second on, the bubble has grown and is still far from closing: for the spider this is 4.3
  // s, while its bubble closes at 3.3 + 5.5 = 8.8 s.
  until(r.bubbleAt + 1);
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  // The text carries the same tag as the bubble but hangs under it, so each lookup has to start
  // from the right parent.
  eng::Node* text = bubble->getChildByTag(100);
  ASSERT_NE(text, nullptr);
  for (const char* what : r.under) {
    scenetest::Over hero{r.bubbleAt + 1, what, "hero"};
    // First the picture must really stand over the hero; otherwise a bubble above it would prove
    // nothing about the lift.
    expectOver(hero);
    eng::Node* n = find(what);
    ASSERT_NE(n, nullptr) << what;
    EXPECT_GT(drawIndex(bubble), drawIndex(n)) << what;
    // The text is compared on its own, so lifting the bubble without its text fails.
    EXPECT_GT(drawIndex(text), drawIndex(n)) << what;
  }
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelBubbleLifts, ::testing::ValuesIn(kLifts),
                         [](const ::testing::TestParamInfo<LiftRow>& i) { return std::string(i.param.cls); });

}  // namespace
}  // namespace tunneltest

namespace tunneltest {
namespace {

// The opening bubble of each scene: `Character_Thinking_Popup(d)` thinks at
// d and closes 5.5 s later; `Character_Thinking_Popup_WO_Anim(d, h)` only
// pops, and closes h + 0.3 s later.
struct BubbleRow {
  const char* cls;
  double delay;
  double hold;  // < 0: the thinking bubble
};
void PrintTo(const BubbleRow& r, std::ostream* os) { *os << r.cls; }

// Two rows pop without thinking: the snake's bubble closes at 2.3 + 3 + 0.3 = 5.6 s and the fire's
// at 2.5 + 2 + 0.3 = 4.8 s. A thinking one such as Kichad's closes at 2.5 + 5.5 = 8 s.
const BubbleRow kBubbles[] = {
    {"Snake_1_View", 2.3, 3},          {"Kichad_2_View", 2.5, -1},      {"PuzzleDoor_3_View", 2.3, -1},
    {"GasSmoke_4_View", 2.3, -1},      {"Bat_5_View", 2.3, -1},         {"TNTDynamic_6_View", 2.3, -1},
    {"Drop_oil_7_View", 2.3, -1},      {"Gost_8_View", 2.5, -1},        {"WaterDrop_9_View", 2.5, -1},
    {"UpLight_Lamp_10_View", 3.5, -1}, {"WoodDoor_11_View", 3.7, -1},   {"Lawa_12_View", 3.3, -1},
    {"Bigstone_13_View", 2.3, -1},     {"Spider_14_View", 3.3, -1},     {"Jungle_Animals_15_View", 2.6, -1},
    {"Key_Door_16_View", 3, -1},       {"TreeCut_17_View", 4.5, -1},    {"Mouse_18_View", 4.3, -1},
    {"TreeSand_19_View", 4.5, -1},     {"MagicDoor_20_View", 2.5, -1},  {"Fire_21_View", 2.5, 2},
    {"Earthquake_22_View", 2.5, -1},   {"Worm_Monster_23_View", 2, -1}, {"TreeRoot_24_View", 3.5, -1},
};

struct TunnelBubbles : TunnelSpecial, ::testing::WithParamInterface<BubbleRow> {};

TEST_P(TunnelBubbles, TheHeroThinksAsHerBubbleSaysAndItClosesInTime) {
  const BubbleRow& r = GetParam();
  start(r.cls);
  // Only the sign matters, so a hold of 0 would still mean a bubble that just pops, closing 0.3 s
  // after its delay.
  const bool thinking = r.hold < 0;
  const double closed = thinking ? r.delay + 5.5 : r.delay + r.hold + 0.3;
  // The bubble already hangs on the hero before its delay, scaled to nothing, so it is the scale
  // and not its presence that tells when it opens.
  until(r.delay - 0.05);
  eng::Node* bubble = heroSkeleton()->getChildByTag(100);
  ASSERT_NE(bubble, nullptr);
  EXPECT_FLOAT_EQ(bubble->scaleX(), 0);
  until(r.delay + 0.2);
  EXPECT_FLOAT_EQ(bubble->scaleX(), 2);
  // The search covers the record up to now, so a thinking animation set too early is found too and
  // fails the count or the time.
  const std::vector<double> think = skeletonAt(heroSkeleton()->recordName() + " set 0 Thinking_1 once");
  if (thinking) {
    ASSERT_EQ(think.size(), 1u);
    EXPECT_NEAR(think[0], r.delay, scenetest::kFrameSlack);
  } else {
    EXPECT_TRUE(think.empty()) << "a bubble without the thinking animation";
  }
  until(closed - 0.1);
  // Comparing the pointer shows that the bubble seen opening is still the one there, not a second
  // one put in its place.
  EXPECT_EQ(heroSkeleton()->getChildByTag(100), bubble);
  until(closed + 0.1);
  // Closing means that the node is taken off the hero, not merely shrunk or hidden.
  EXPECT_EQ(heroSkeleton()->getChildByTag(100), nullptr) << "the bubble is still there at " << closed;
}

INSTANTIATE_TEST_SUITE_P(Tunnel, TunnelBubbles, ::testing::ValuesIn(kBubbles),
                         [](const ::testing::TestParamInfo<BubbleRow>& i) {
                           return std::string(i.param.cls);
                         });

}  // namespace
}  // namespace tunneltest

namespace tunneltest {
namespace {

TEST_F(Snake_1_View, TheHeroIsScaredAndSadWhereOthersHmm) {
  start("Snake_1_View");
  // The snake's bubble opens at 2.3 s, so this stops just after the scare is due.
  until(2.4);
  const std::string who = heroSkeleton()->recordName();
  const std::vector<double> scared = skeletonAt(who + " set 0 scared once");
  // The sad loop is queued behind the scare in the same moment, so both records carry 2.3 s
  // although the loop plays only later.
  const std::vector<double> sad = skeletonAt(who + " add 0 Sad_EB loop");
  ASSERT_EQ(scared.size(), 1u);
  ASSERT_EQ(sad.size(), 1u);
  EXPECT_NEAR(scared[0], 2.3, scenetest::kFrameSlack);
  EXPECT_NEAR(sad[0], 2.3, scenetest::kFrameSlack);
  // Running on until the tools' time also catches a hmm that comes late, not just one at the
  // bubble's opening.
  until(scenetest::toolTimeOf("Snake_1_View"));
  EXPECT_TRUE(playsOf("Ch_hmm.mp3").empty());
}

}  // namespace
}  // namespace tunneltest
