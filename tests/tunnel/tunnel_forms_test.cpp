// The tunnel frame's two forms side by side where the frame rows do not
// reach: their walk sounds and where a mark made at set-up waits; a form B
// scene left by the back key while its outcome plays; its bar and its wrong
// end. Form A is played on a real scene; form B on small stand-ins for two
// classes of that form, built on the same frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/common/level_harness.h"
#include "tests/tunnel/tunnel_frame_rows.h"
#include "worlds/tunnel/TunnelScene.h"

namespace {

using scenetest::kFrameSlack;

vtr::GUI_Panal* gui_StandIn = nullptr;
vtr::Main_Character_Prince* Character_StandIn = nullptr;

// A form B scene of the frame's own steps only. Right: after 1 s a loop
// whose id is not kept, at 1.2 s the verdict and Prince_Go. Wrong: the
// verdict after 1 s, then the row's wait to the game over.
template <int N>
class StandInB : public vtr::TunnelScene {
 public:
  static const char* cls() { return N == 18 ? "Mouse_18_View" : "TreeSand_19_View"; }
  static eng::Scene* createScene() { return eng::Scene::createWith<StandInB>(cls()); }
  StandInB() : TunnelScene(cls(), gui_StandIn, Character_StandIn) {}
  bool init() override {
    beginSetUp();
    addBackground("StandIn_Bg.png");
    addHero();
    startWalkSounds();
    think();
    addTools();
    endSetUp();
    return true;
  }
  void Right_Tool() override {
    using namespace eng;
    toolButtons()[0]->runAction(
        seq({delay(1), call([] { Audio::get().playEffect("StandIn_Loop.mp3", true); }), delay(0.2),
             verdict(true), call([this] { Prince_Go(toolButtons()[1]); })}));
  }
  void Wrong_Tool() override { toolButtons()[1]->runAction(eng::seq({eng::delay(1), wrongEnd()})); }
};

struct Variant {
  const char* name;
  const char* cls;
  bool markAtSetUp;
  double hmmAt;
  bool walkLoops;
};
void PrintTo(const Variant& v, std::ostream* os) { *os << v.name; }

// Typed from the frame's two forms (Kichad_2_View and Mouse_18_View rows).
const Variant kVariants[] = {
    {"FormA", "Kichad_2_View", false, 2.0, true},
    {"FormB", "Mouse_18_View", true, 4.0, false},
};

// The two form B stand-ins in place of their classes for the test.
struct StandIns : scenetest::SceneFixture {
  vtr::SceneFactory old[2] = {};
  void SetUp() override {
    old[0] = vtr::swapScene("Mouse_18_View", &StandInB<18>::createScene);
    old[1] = vtr::swapScene("TreeSand_19_View", &StandInB<19>::createScene);
  }
  void TearDown() override {
    vtr::swapScene("Mouse_18_View", old[0]);
    vtr::swapScene("TreeSand_19_View", old[1]);
    SceneFixture::TearDown();
  }
};

struct FrameForms : StandIns, ::testing::WithParamInterface<Variant> {
  const Variant& v() const { return GetParam(); }
};

TEST_P(FrameForms, WalkSoundsHmmAndTheMark) {
  start(v().cls);
  int marks = 0;
  for (eng::Node* c : scene()->children())
    if (c->position() == eng::Vec2(312, 741) && c->scaleX() == 0 && c->pictureName().empty()) {
      ++marks;
      EXPECT_EQ(c->localZOrder(), 1);
    }
  EXPECT_EQ(marks, v().markAtSetUp ? 1 : 0);
  until(v().hmmAt + 0.1);
  std::vector<double> walk = playsOf("Ch_Walk.mp3");
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_NEAR(walk[0], 0.5, kFrameSlack);
  std::vector<double> hmm = playsOf("Ch_hmm.mp3");
  ASSERT_EQ(hmm.size(), 1u);
  EXPECT_NEAR(hmm[0], v().hmmAt, kFrameSlack);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  bool looped = false;
  for (auto& e : drv.record().events())
    if (e.kind == eng::RecKind::Play && e.detail.rfind("Ch_Walk.mp3 ", 0) == 0)
      looped = e.detail.find(" loop") != std::string::npos;
  EXPECT_EQ(looped, v().walkLoops);
}

INSTANTIATE_TEST_SUITE_P(Tunnel, FrameForms, ::testing::ValuesIn(kVariants),
                         [](const ::testing::TestParamInfo<Variant>& i) {
                           return std::string(i.param.name);
                         });

using FrameFormB = StandIns;

// The back key leaves at once; a loop the leaving scene starts during the
// panel's fade goes with it.
TEST_F(FrameFormB, ALoopStartedAfterTheBackKeyEndsWithTheScene) {
  start("Mouse_18_View");
  until(scenetest::toolTimeOf("Mouse_18_View") + 0.3);
  const double tap = tapTool(1);
  until(tap + 0.5);
  drv.backKey();
  until(tap + 4);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
  EXPECT_EQ(playsSince("StandIn_Loop.mp3", tap).size(), 1u);
  EXPECT_FALSE(playingFile("StandIn_Loop.mp3"));
  drv.advance(1.2);  // past the level list's fade
  expectNoLoopLeftBehind();
}

// The verdict fills this scene's bar and moves `_whichSubPalace` on at once,
// so a Prince_Go without a wait builds the next panel with the next bar.
TEST_F(FrameFormB, ANextSceneRightAfterTheVerdictShowsItsOwnBarNext) {
  start("Mouse_18_View");
  until(scenetest::toolTimeOf("Mouse_18_View") + 0.3);
  const double tap = tapTool(1);
  until(tap + 1.3);
  EXPECT_EQ(vtr::_whichSubPalace, 3);
  followTo("TreeSand_19_View crossfade 0.500");
  until(0.6);
  EXPECT_EQ(bars(), (std::vector<float>{100, 100, 0, 0}));
}

TEST_F(FrameFormB, TheWrongToolEndsOnTheGameOverAfterTheRowsWait) {
  start("Mouse_18_View");
  until(scenetest::toolTimeOf("Mouse_18_View") + 0.3);
  const double tap = tapTool(2);
  until(tap + 4);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, "GameOver crossfade 0.500");
  EXPECT_NEAR(changes[0].second - tap, 3.0, kFrameSlack);
}

}  // namespace
