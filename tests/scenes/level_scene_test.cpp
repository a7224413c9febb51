// The shell's scene frame: every scene class's frame facts through the one
// frame body, and the frame's variants on small stand-ins.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/level_table.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "shell/level_scene.h"
#include "tests/common/frame_suite.h"
#include "tests/market/market_frame_rows.h"
#include "tests/palace/palace_frame_rows.h"
#include "tests/river/river_frame_rows.h"
#include "tests/road/road_frame_rows.h"
#include "tests/tunnel/tunnel_frame_rows.h"

// Runs the frame rows of five areas through the shared suite, then tests single frame settings on
// a small scene swapped in under an existing scene name. A test fills a settings object and passes
// it to the fixture, which stores it in globals before starting the scene; the scene's constructor
// and set-up read them from there. The test then plays the clock to chosen moments, taps tools or
// presses the back key, and judges the outcome from recorded press sounds, screen changes and the
// scene's nodes. The globals outlive a scene, so the fixture resets them after each test.
VTR_FRAME_ROWS(Market, markettest::kFrameRows);
VTR_FRAME_ROWS(River, rivertest::kFrameRows);
VTR_FRAME_ROWS(Palace, palacetest::kFrameRows);
VTR_FRAME_ROWS(Tunnel, tunneltest::kFrameRows);
VTR_FRAME_ROWS(Road, roadtest::kFrameRows);

namespace {

// ---------------------------------------------------------------- stand-ins

// A scene of the frame's own steps only, in place of level 1's scene: a
// hero, two tools at (301, 185) and (467, 183) that come at 2.0 s; tool 1
// is right. Either verdict comes 1 s after the tap and its end 1 s later.
vtr::FrameSettings gSettings;
// When false, set-up skips `beginSetUp`, so a test can watch the scene's own answer to the back
// key with no panel to act on it.
bool gPanel = true;
double gInputOffAt = -1;  // a step of the scene's own that switches all input off
vtr::GUI_Panal* gui_StandIn = nullptr;
vtr::Main_Character_Prince* Character_StandIn = nullptr;
// This name does double duty: it is the entry whose factory the fixture replaces, and the name by
// which the tests start the scene.
constexpr const char* kStandIn = "MarketView_1_Bull";
constexpr double kTools = 2.0;

class FrameStandIn : public vtr::LevelScene {
 public:
  static eng::Scene* createScene() { return eng::Scene::createWith<FrameStandIn>(kStandIn); }
  // The settings are copied while the scene is being constructed, so `gSettings` must be filled in
  // before the scene is started; later changes to it do not reach this scene.
  FrameStandIn() : LevelScene(kStandIn, gui_StandIn, Character_StandIn) { frame_ = gSettings; }
  bool init() override {
    if (gPanel) beginSetUp();
    addHero({100, 330});
    addToolButton(1, "StandIn_Icon_1.png", vtr::designPoint(301, 185));
    addToolButton(2, "StandIn_Icon_2.png", vtr::designPoint(467, 183));
    endSetUp(kTools);
    // A negative time schedules nothing, and that is the value every test begins with.
    if (gInputOffAt >= 0) scheduleOnce([] { vtr::setAllInput(false); }, gInputOffAt, "InputOff");
    return true;
  }
  void Right_Tool(int tag) override { ends(true, tag); }
  void Wrong_Tool(int tag) override { ends(false, tag); }

 private:
  // Plays out a used tool: for a tap at 2.3 s the verdict comes at 3.3 s and the level's end at
  // 4.3 s. Tags count from 1 and `tools_` from 0, hence the subtraction.
  void ends(bool right, int tag) {
    using namespace eng;
    tools_[tag - 1]->runAction(seq({delay(1), call([=] { Wrong_Right_Check(right, tag); }), delay(1),
                                    call([=] { right ? Next_Palace() : failToGameOver(); })}));
  }
};

// The base the tests start from: frame defaults with tool 1 as the only right one. Each test then
// changes just the fields it is about.
vtr::FrameSettings settings() {
  vtr::FrameSettings f;
  f.rightTags = {1};
  return f;
}

struct StandIn : scenetest::SceneFixture {
  vtr::SceneFactory old = nullptr;
  void SetUp() override { old = vtr::swapScene(kStandIn, &FrameStandIn::createScene); }
  void TearDown() override {
    vtr::swapScene(kStandIn, old);
    gSettings = settings();
    gPanel = true;
    gInputOffAt = -1;
    SceneFixture::TearDown();
  }
  // Writes the globals first and starts the scene last, because the scene reads them as it is
  // built. `gInputOffAt` is not a parameter here; a test that needs it sets it before this call.
  void startWith(const vtr::FrameSettings& f, bool panel = true) {
    gSettings = f;
    gPanel = panel;
    start(kStandIn);
  }
  // Counts accepted taps by their press sound, so a tap that is ignored leaves the number
  // unchanged.
  size_t taps() const { return playsOf("button_press.mp3").size(); }
};

// ---- the lock

struct LockCase {
  const char* name;
  vtr::ToolLock lock;
  // What the lock still lets through after tool 1 is used: a press sound from tool 2, and the back
  // key leaving for the level screen.
  bool secondTapCounts, backKeyLeaves;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

const LockCase kLocks[] = {
    {"InputAndKeys", vtr::ToolLock::InputAndKeys, false, false},
    {"InputOnly", vtr::ToolLock::InputOnly, false, false},
    {"DisableButtons", vtr::ToolLock::DisableButtons, false, true},
    {"None", vtr::ToolLock::None, true, true},
};

struct LevelSceneLock : StandIn, ::testing::WithParamInterface<LockCase> {};

// The second tap comes 0.1 s after the first and the back key by 0.5 s, both ahead of the verdict
// at 1 s. A back key that works therefore leaves before the right mark is shown; one that is
// locked lets the level finish 2 s after the tap. Playing on to 4 s shows that just one screen
// change happens either way.
TEST_P(LevelSceneLock, ASecondToolAndTheBackKeyAfterTheTapAnswerAsTheLockSays) {
  vtr::FrameSettings f = settings();
  f.lock = GetParam().lock;
  startWith(f);
  until(kTools + 0.3);
  const double tap = tapTool(1);
  drv.advance(0.1);
  tapTool(2);
  EXPECT_EQ(taps(), GetParam().secondTapCounts ? 2u : 1u);
  until(tap + 0.5);
  drv.backKey();
  until(tap + 4);
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  if (GetParam().backKeyLeaves) {
    EXPECT_EQ(changes[0].first, "Level_Screen crossfade 1.000");
    EXPECT_EQ(drv.findByPicture("CM_Right.png"), nullptr);
  } else {
    EXPECT_EQ(changes[0].first, "Level_Complete_View crossfade 0.500");
    EXPECT_NEAR(changes[0].second - tap, 2, scenetest::kFrameSlack);
  }
}

INSTANTIATE_TEST_SUITE_P(Frame, LevelSceneLock, ::testing::ValuesIn(kLocks),
                         [](const ::testing::TestParamInfo<LockCase>& i) { return std::string(i.param.name); });

// ---- the scene's own back-key handler, seen without a panel to leave the level

TEST_F(StandIn, LevelSceneBackONSwitchesAllInputOffOnTheBackKey) {
  // With no panel the back key cannot change the screen, so its effect shows only in the later
  // tap: no press sound means the handler switched input off.
  vtr::FrameSettings f = settings();
  f.keys = vtr::KeyVariant::BackLocksInput;
  startWith(f, false);
  until(kTools + 0.3);
  drv.backKey();
  drv.advanceFrames(1);
  tapTool(1);
  EXPECT_EQ(taps(), 0u) << "input stayed on";
  EXPECT_TRUE(screens().empty());
}

TEST_F(StandIn, LevelSceneBackOnLeavesTheBackKeyToThePanel) {
  vtr::FrameSettings f = settings();
  f.keys = vtr::KeyVariant::BackToPanelOnly;
  f.input = vtr::SetUpInput::Leave;
  startWith(f, false);
  until(kTools + 0.3);
  drv.backKey();
  drv.advanceFrames(1);
  tapTool(1);
  EXPECT_EQ(taps(), 1u);
}

// The scene's keys come on with `Touch_Enable` at 1.0 s (a back key that locks input).
TEST_F(StandIn, LevelSceneBackONHearsTheBackKeyFromOneSecond) {
  vtr::FrameSettings f = settings();
  // Tools that take taps from birth need no enabling step, so the tap at the end does not depend
  // on one.
  f.toolsBornEnabled = true;
  f.enable = vtr::ToolEnable::Never;
  startWith(f, false);
  until(0.95);
  drv.backKey();
  drv.advanceFrames(1);
  until(kTools + 0.3);
  tapTool(1);
  EXPECT_EQ(taps(), 1u) << "the back key before 1 s answered";
}

// ---- `Touch_Enable`: input a scene step switched off comes on again at 1.0 s, or
// never. (The end of the incoming fade switches input on after set-up, so
// set-up's own switching off shows nowhere.)

struct InputCase {
  const char* name;
  vtr::SetUpInput input;
  bool onAtOneSecond;
};
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

const InputCase kInputs[] = {
    {"OffThenEnable", vtr::SetUpInput::OffThenEnable, true},
    {"EnableOnly", vtr::SetUpInput::EnableOnly, true},
    {"Leave", vtr::SetUpInput::Leave, false},
};

struct LevelSceneInput : StandIn, ::testing::WithParamInterface<InputCase> {};

TEST_P(LevelSceneInput, TouchEnableAtOneSecondTurnsInputOn) {
  vtr::FrameSettings f = settings();
  f.input = GetParam().input;
  f.keys = vtr::KeyVariant::BackToPanelOnly;
  gInputOffAt = 0.7;
  startWith(f, false);
  // The end of the incoming fade switches input on whatever set-up did.
  until(0.6);
  EXPECT_TRUE(eng::Input::get().isEnabled());
  until(0.95);
  EXPECT_FALSE(eng::Input::get().isEnabled());
  until(1.05);
  EXPECT_EQ(eng::Input::get().isEnabled(), GetParam().onAtOneSecond);
  until(kTools + 0.3);
  tapTool(1);
  EXPECT_EQ(taps(), GetParam().onAtOneSecond ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Frame, LevelSceneInput, ::testing::ValuesIn(kInputs),
                         [](const ::testing::TestParamInfo<InputCase>& i) { return std::string(i.param.name); });

// ---- when the tools take taps

struct EnableCase {
  const char* name;
  bool born;
  vtr::ToolEnable enable;
  // Whether a tap counts halfway through the growth, and whether it counts at full size.
  bool whileGrowing, onceGrown;
};
void PrintTo(const EnableCase& c, std::ostream* os) { *os << c.name; }

const EnableCase kEnables[] = {
    {"AtGrowStart", false, vtr::ToolEnable::AtGrowStart, true, true},
    {"AfterGrow", false, vtr::ToolEnable::AfterGrow, false, true},
    {"BornEnabled", true, vtr::ToolEnable::Never, true, true},
    {"NeverEnabled", false, vtr::ToolEnable::Never, false, false},
};

struct LevelSceneEnable : StandIn, ::testing::WithParamInterface<EnableCase> {};

TEST_P(LevelSceneEnable, ATapWhileTheToolsGrowAndOnceGrown) {
  const EnableCase& c = GetParam();
  vtr::FrameSettings f = settings();
  f.toolsBornEnabled = c.born;
  f.enable = c.enable;
  startWith(f);
  until(kTools - 0.3);
  tapTool(1);
  EXPECT_EQ(taps(), 0u) << "a tool at scale 0 took a tap";
  // The growth starts at 2.0 s and is over by 2.3 s, so 2.15 s falls inside it; the two scale
  // checks make sure of that before the tap is judged.
  until(kTools + 0.15);
  ASSERT_GT(tool(1)->scaleX(), 0);
  ASSERT_LT(tool(1)->scaleX(), 1);
  tapTool(2);
  EXPECT_EQ(taps(), c.whileGrowing ? 1u : 0u);
  until(kTools + 0.3);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 1);
  // Rows whose tap has already counted stop here, since a further tap would come after a used tool
  // and test the lock instead. Their `onceGrown` is not read.
  if (c.whileGrowing) return;
  tapTool(1);
  EXPECT_EQ(taps(), c.onceGrown ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Frame, LevelSceneEnable, ::testing::ValuesIn(kEnables),
                         [](const ::testing::TestParamInfo<EnableCase>& i) { return std::string(i.param.name); });

// ---- the verdict mark

struct MarkCase {
  const char* name;
  // Whether the mark's node exists from set-up on, hidden, or is made when the verdict comes.
  bool atSetUp;
  int z;
  int tag;
};
void PrintTo(const MarkCase& c, std::ostream* os) { *os << c.name; }

const MarkCase kMarks[] = {
    {"PerVerdictRight", false, 0, 1},
    {"PerVerdictWrong", false, 6, 2},
    {"AtSetUpRight", true, 1, 1},
    {"AtSetUpWrong", true, 3, 2},
};

struct LevelSceneMark : StandIn, ::testing::WithParamInterface<MarkCase> {};

TEST_P(LevelSceneMark, TheMarkIsMadeAtSetUpOrAtTheVerdictAndPopsOverTheTappedTool) {
  const MarkCase& c = GetParam();
  vtr::FrameSettings f = settings();
  f.verdictAtSetUp = c.atSetUp;
  f.verdictZ = c.z;
  startWith(f);
  std::vector<eng::Node*> hidden;
  // Looks for a mark made in advance: a sprite with no picture yet, at scale 0. This runs right
  // after the start, when the tools are at scale 0 too, and buttons are left out.
  for (eng::Node* n : scene()->children())
    if (dynamic_cast<eng::Sprite*>(n) && !dynamic_cast<eng::Button*>(n) && n->pictureName().empty() &&
        n->scaleX() == 0)
      hidden.push_back(n);
  ASSERT_EQ(hidden.size(), c.atSetUp ? 1u : 0u);
  if (c.atSetUp) {
    EXPECT_EQ(hidden[0]->localZOrder(), c.z);
  }
  until(kTools + 0.3);
  const double tap = tapTool(c.tag);
  const char* picture = c.tag == 1 ? "CM_Right.png" : "CM_Wrong.png";
  until(tap + 0.95);
  EXPECT_EQ(drv.findByPicture(picture), nullptr) << "verdict too early";
  until(tap + 1.05);
  eng::Node* mark = drv.findByPicture(picture);
  ASSERT_NE(mark, nullptr);
  EXPECT_EQ(mark->position(), tool(c.tag)->position());
  EXPECT_EQ(mark->localZOrder(), c.z);
  // A mark made at set-up must be the very node that later shows the verdict, not a second one. In
  // the other rows `hidden` is empty, so both sides are false.
  EXPECT_EQ(!hidden.empty() && hidden[0] == mark, c.atSetUp);
  EXPECT_GT(mark->scaleX(), 0);
  until(tap + 1.3);
  EXPECT_FLOAT_EQ(mark->scaleX(), 1);
  EXPECT_EQ(tool(c.tag)->color(), eng::Color3(100, 100, 100));
  // Subtracting from 3 gives the other of the two tags: 2 for tool 1, 1 for tool 2. The used tool
  // is darkened while the other keeps its full colour.
  EXPECT_EQ(tool(3 - c.tag)->color(), eng::Color3(255, 255, 255));
}

INSTANTIATE_TEST_SUITE_P(Frame, LevelSceneMark, ::testing::ValuesIn(kMarks),
                         [](const ::testing::TestParamInfo<MarkCase>& i) { return std::string(i.param.name); });

// ---- the hero and the panel

struct HeroCase {
  const char* name;
  int isWhichPrince;
  bool withChain;
  int panelZ;
  const char* skeleton;
};
void PrintTo(const HeroCase& c, std::ostream* os) { *os << c.name; }

// The number picks the skeleton: 1 gives the princess, with or without the chain, while 0 and 2
// both give New_Prince_R.
const HeroCase kHeroes[] = {
    {"Princess", 1, false, 100, "Princess"},
    {"PrincessWithTheChain", 1, true, 20, "Princess"},
    {"Prince2", 2, true, 100, "New_Prince_R"},
    {"Prince0", 0, false, 0, "New_Prince_R"},
};

struct LevelSceneHero : StandIn, ::testing::WithParamInterface<HeroCase> {};

TEST_P(LevelSceneHero, SetUpBuildsItsHeroAndPutsThePanelAtItsDrawOrder) {
  const HeroCase& c = GetParam();
  vtr::FrameSettings f = settings();
  f.isWhichPrince = c.isWhichPrince;
  f.princeWithChain = c.withChain;
  f.panelZ = c.panelZ;
  // No row uses 7, so the global can match the row afterwards only if the scene's start wrote it.
  vtr::isWhichPrince = 7;
  startWith(f);
  EXPECT_EQ(vtr::isWhichPrince, c.isWhichPrince);
  EXPECT_EQ(vtr::_CurrentStoryLevel, 1);
  EXPECT_EQ(vtr::_whichStoryPart, 1);
  EXPECT_EQ(vtr::isTotalSubLevel, 1);
  ASSERT_NE(heroSkeleton(), nullptr);
  EXPECT_EQ(heroSkeleton()->data().name(), c.skeleton);
  int panels = 0;
  for (eng::Node* n : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(n)) {
      ++panels;
      EXPECT_EQ(n->localZOrder(), c.panelZ);
    }
  // The draw order is checked only on panels that are found, so without this count a scene lacking
  // a panel would pass.
  EXPECT_EQ(panels, 1);
}

INSTANTIATE_TEST_SUITE_P(Frame, LevelSceneHero, ::testing::ValuesIn(kHeroes),
                         [](const ::testing::TestParamInfo<HeroCase>& i) { return std::string(i.param.name); });

}  // namespace
