// The probes of what a row shows, on a stand-in scene that runs a frame loop
// of two rounds and one for ever, anchors a flame at its foot, turns, fades
// and darkens a log, and has the hero think in a picture and in a text: each
// kind passes the row that says what the scene does, and reports, once, each
// row that says otherwise.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/level_table.h"
#include "engine/action.h"
#include "engine/grid.h"
#include "engine/sprite.h"
#include "shell/helpers.h"
#include "shell/level_scene.h"
#include "tests/common/level_harness.h"

namespace {

using scenetest::Anchor;
using scenetest::Bubble;
using scenetest::FrameLoop;
using scenetest::kAny;
using scenetest::kForEver;
using scenetest::Shows;
using scenetest::Spot;

// In place of level 1's scene: from 0.5 s "ShowsLoop_1.png" .. "_4.png",
// 0.1 s each, two rounds; from 0.2 s "ShowsSpin_1.png" .. "_3.png", 0.15 s
// each, for ever; a flame at (300, 200) standing on its foot (anchor
// (0.5, 0)); a log at (600, 200) that from 0.5 s turns to 20 degrees,
// fades to 150 and darkens to (100, 100, 100), each in 0.5 s; a sea that
// waves for ever (3 s runs, 3 x 3, 3 waves of 5, both ways) and a pond that
// waves one run (2 s, 5 x 5, 4 waves of 20, across); the hero's bubble of "Emoji_7.png" from 1.0 s to 3.3 s (a hold
// of 2) and of free text 3 from 4.0 s to 5.3 s (a hold of 1); tools at 6 s.
vtr::GUI_Panal* gui_Shows = nullptr;
vtr::Main_Character_Prince* Character_Shows = nullptr;
constexpr const char* kStandIn = "MarketView_1_Bull";

class ShowsStandIn : public vtr::LevelScene {
 public:
  static eng::Scene* createScene() { return eng::Scene::createWith<ShowsStandIn>(kStandIn); }
  ShowsStandIn() : LevelScene(kStandIn, gui_Shows, Character_Shows) {}
  bool init() override {
    beginSetUp();
    vtr::Main_Character_Prince* h = addHero({100, 330});
    eng::Sprite* loop = eng::Sprite::create("ShowsLoop_1.png");
    loop->setPosition({200, 300});
    addChild(loop);
    vtr::Frame_Animation(loop, 2, 0.5f, 0.1f, "ShowsLoop_", 4);
    eng::Sprite* spin = eng::Sprite::create("ShowsSpin_1.png");
    spin->setPosition({500, 300});
    addChild(spin);
    vtr::Frame_Animation(spin, -1, 0.2f, 0.15f, "ShowsSpin_", 3);
    eng::Sprite* flame = eng::Sprite::create("ShowsFlame.png");
    flame->setAnchorPoint({0.5f, 0});
    flame->setPosition({300, 200});
    addChild(flame);
    eng::Sprite* log = eng::Sprite::create("ShowsLog.png");
    log->setPosition({600, 200});
    addChild(log);
    log->runAction(eng::seq({eng::delay(0.5), eng::spawn({eng::rotateTo(0.5, 20), eng::fadeTo(0.5, 150),
                                                           eng::tintTo(0.5, 100, 100, 100)})}));
    eng::NodeGrid* sea = eng::NodeGrid::create();
    addChild(sea);
    sea->addChild(eng::Sprite::create("ShowsSea.png"));
    sea->runAction(eng::repeatForever(eng::waves(3.0, 3, 3, 3, 5, true, true)));
    eng::NodeGrid* pond = eng::NodeGrid::create();
    addChild(pond);
    pond->addChild(eng::Sprite::create("ShowsPond.png"));
    pond->runAction(eng::waves(2.0, 5, 5, 4, 20, true, false));
    h->Character_Thinking_Emoji(1.0f, 2.0f, 7, 0);
    h->Character_Thinking_Text(4.0f, 1.0f, 3);
    addToolButton(1, "StandIn_Icon_1.png", {301, 185});
    addToolButton(2, "StandIn_Icon_2.png", {467, 183});
    endSetUp(6.0);
    return true;
  }
  void Right_Tool(int) override {}
  void Wrong_Tool(int) override {}
};

// A row of one probe kind, and what the probe says of it: nothing (null) or
// one failure holding these words.
struct ProbeCase {
  const char* name;
  Shows shows;
  const char* caught;
  double origin = 0;  // the scene time the row's times count from (a path's tap)
};
void PrintTo(const ProbeCase& c, std::ostream* os) { *os << c.name; }

struct ProbeSuite : scenetest::SceneFixture, ::testing::WithParamInterface<ProbeCase> {
  vtr::SceneFactory old = nullptr;
  void SetUp() override { old = vtr::swapScene(kStandIn, &ShowsStandIn::createScene); }
  void TearDown() override {
    vtr::swapScene(kStandIn, old);
    SceneFixture::TearDown();
  }
  // Runs the row's probes on the stand-in and checks what they reported.
  void judge() {
    const ProbeCase& c = GetParam();
    start(kStandIn);
    ASSERT_FALSE(HasFatalFailure());
    ::testing::TestPartResultArray failures;
    {
      ::testing::ScopedFakeTestPartResultReporter catcher(
          ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
      until(c.origin);
      runProbes(showProbes(c.shows, c.origin, 0.01));
    }
    std::string told;
    for (int i = 0; i < failures.size(); ++i) told += std::string(failures.GetTestPartResult(i).message()) + "\n";
    if (!c.caught) {
      EXPECT_EQ(failures.size(), 0) << told;
      return;
    }
    ASSERT_EQ(failures.size(), 1) << told;
    EXPECT_NE(told.find(c.caught), std::string::npos) << told;
  }
};

std::string caseName(const ::testing::TestParamInfo<ProbeCase>& i) { return i.param.name; }

Shows loops(std::vector<FrameLoop> l) { return {{}, {}, {}, std::move(l), {}}; }

// ---- frame loops

const ProbeCase kLoops[] = {
    {"TwoRoundsThenItsLastPicture", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 4, 0.1, 2}}), nullptr},
    {"ItsPicturesInTurn", loops({{0.5, "ShowsLoop_1.png", 1.8, nullptr, 0, 0, 0.1, 2, {1, 2, 3, 4}}}), nullptr},
    {"ForEver", loops({{0.2, "ShowsSpin_*", 3.0, nullptr, 0, 3, 0.15, kForEver}}), nullptr},
    {"ForEverTwoRoundsWithoutAnEnd", loops({{0.2, "ShowsSpin_*", 0, nullptr, 0, 3, 0.15, kForEver}}), nullptr},
    {"TheLastPictureAsTodaysRowsSayIt", loops({{0.5, "ShowsLoop_*", 1.8, "ShowsLoop_4.png"}}), nullptr},
    {"StillTurningAsTodaysRowsSayIt", loops({{0.2, "ShowsSpin_*", 1.0, nullptr}}), nullptr},
    {"OneRound", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 4, 0.1, 1}}), "shows another picture"},
    {"ThreeRounds", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 4, 0.1, 3}}), "shows another picture"},
    {"HalfItsPictures", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 2, 0.1, 2}}), "shows another picture"},
    {"AWayBack", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 0, 0.1, 2, {1, 2, 3, 2}}}), "shows another picture"},
    {"AnotherPace", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 4, 0.15, 2}}), "shows another picture"},
    // Five per cent off: a picture's middle stays in its slot for the two rounds, its ends do not.
    {"APaceALittleFaster", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 4, 0.095, 2}}), "shows another picture"},
    {"APaceALittleSlower", loops({{0.5, "ShowsLoop_*", 1.8, nullptr, 0, 4, 0.105, 2}}), "shows another picture"},
    {"ForEverAtAnotherPace", loops({{0.2, "ShowsSpin_*", 3.0, nullptr, 0, 3, 0.2, kForEver}}),
     "shows another picture"},
    {"AnEndWhereItTurnsOn", loops({{0.2, "ShowsSpin_*", 3.0, nullptr, 0, 3, 0.15, 4}}), "after its rounds"},
    {"AnotherLastPicture", loops({{0.5, "ShowsLoop_*", 1.8, "ShowsLoop_3.png", 0, 4, 0.1, 2}}), "after its rounds"},
    // On a path tapped at 1.0 s, a loop begun at 0.2 s, in scene times.
    {"BegunBeforeTheTap", loops({FrameLoop{0.2, "ShowsSpin_*", 3.0, nullptr, 0, 3, 0.15, kForEver}.inSceneTime()}),
     nullptr, 1.0},
    {"BegunBeforeTheTapAtAnotherPace",
     loops({FrameLoop{0.2, "ShowsSpin_*", 3.0, nullptr, 0, 3, 0.16, kForEver}.inSceneTime()}),
     "shows another picture", 1.0},
    {"BegunBeforeTheTapTakenAsFromTheTap", loops({{0.2, "ShowsSpin_*", 3.0, nullptr, 0, 3, 0.15, kForEver}}),
     "shows another picture", 1.0},
    // Looked at no later than the end of its rounds: its last picture is still seen.
    {"ItsLastPictureAtTheEndOfItsRounds", loops({{0.5, "ShowsLoop_*", 1.3, "ShowsLoop_4.png", 0, 4, 0.1, 2}}),
     nullptr},
    {"AnotherLastPictureAtTheEndOfItsRounds", loops({{0.5, "ShowsLoop_*", 1.3, "ShowsLoop_3.png", 0, 4, 0.1, 2}}),
     "after its rounds"},
};

struct FrameLoopProbe : ProbeSuite {};
TEST_P(FrameLoopProbe, SeesWhichPictureShowsAtEachTimeInsideTheLoop) { judge(); }
INSTANTIATE_TEST_SUITE_P(Shows, FrameLoopProbe, ::testing::ValuesIn(kLoops), caseName);

// ---- a spot's anchor

Shows spots(std::vector<Spot> s) { return {std::move(s), {}, {}, {}, {}}; }

const ProbeCase kAnchors[] = {
    {"ItsFoot", spots({{1.0, "ShowsFlame.png", 300, 200, 1, 1, true, 0, false, {0.5f, 0}}}), nullptr},
    {"NotLookedAt", spots({{1.0, "ShowsFlame.png", 300, 200, 1, 1}}), nullptr},
    {"OnlyAcross", spots({{1.0, "ShowsFlame.png", 300, 200, kAny, kAny, true, 0, false, {0.5f, kAny}}}), nullptr},
    {"ItsMiddle", spots({{1.0, "ShowsFlame.png", 300, 200, 1, 1, true, 0, false, {0.5f, 0.5f}}}), "anchor"},
    {"ItsLeftFoot", spots({{1.0, "ShowsFlame.png", 300, 200, 1, 1, true, 0, false, {0, 0}}}), "anchor"},
};

struct SpotProbe : ProbeSuite {};
TEST_P(SpotProbe, SeesTheAnchorARowGives) { judge(); }
INSTANTIATE_TEST_SUITE_P(Shows, SpotProbe, ::testing::ValuesIn(kAnchors), caseName);

// ---- a spot's turn, opacity and tint

const Spot kLog = {1.05, "ShowsLog.png", 600, 200};

const ProbeCase kTurns[] = {
    {"ItsTurnOpacityAndTint", spots({kLog.turned(20).faded(150).tinted(100, 100, 100)}), nullptr},
    {"AnotherTurn", spots({kLog.turned(25)}), "turn"},
    {"NoTurn", spots({kLog.turned(0)}), "turn"},
    {"HalfWayThroughItsTurn", spots({Spot{0.75, "ShowsLog.png", 600, 200}.turned(20)}), "turn"},
    {"AnotherOpacity", spots({kLog.faded(255)}), "opacity"},
    {"AnotherTint", spots({kLog.tinted(255, 255, 255)}), "tint"},
    // On a path tapped at 0.4 s, the log before its turn, in scene times.
    {"BeforeItsTurnInSceneTime", spots({Spot{0.45, "ShowsLog.png", 600, 200}.turned(0).inSceneTime()}), nullptr,
     0.4},
    {"BeforeItsTurnTakenAsFromTheTap", spots({Spot{0.45, "ShowsLog.png", 600, 200}.turned(0)}), "turn", 0.4},
};

struct SpotTurnProbe : ProbeSuite {};
TEST_P(SpotTurnProbe, SeesTheTurnOpacityAndTintARowGives) { judge(); }
INSTANTIATE_TEST_SUITE_P(Shows, SpotTurnProbe, ::testing::ValuesIn(kTurns), caseName);

// ---- wave strips

Shows waves(std::vector<scenetest::Waves> w) {
  Shows s;
  s.waves = std::move(w);
  return s;
}

const ProbeCase kWaves[] = {
    {"ItsEffectForEver", waves({{0.5, "ShowsSea.png", 3.0, 3, 3, 3, 5, true, true}}), nullptr},
    {"OneRunWhereItRuns", waves({{0.1, "ShowsPond.png", 2.0, 5, 5, 4, 20, true, false}}), "stop after one run"},
    {"NoWavesAfterItsRun", waves({{2.5, "ShowsPond.png", 2.0, 5, 5, 4, 20, true, false}}), "does not wave"},
    {"AnotherRunTime", waves({{0.5, "ShowsSea.png", 7.0, 3, 3, 3, 5, true, true}}), "a run's time"},
    {"AnotherGrid", waves({{0.5, "ShowsSea.png", 3.0, 10, 3, 3, 5, true, true}}), "grid"},
    {"OtherWaves", waves({{0.5, "ShowsSea.png", 3.0, 3, 3, 5, 5, true, true}}), "waves"},
    {"AnotherAmplitude", waves({{0.5, "ShowsSea.png", 3.0, 3, 3, 3, 13, true, true}}), "amplitude"},
    {"AcrossOnly", waves({{0.5, "ShowsSea.png", 3.0, 3, 3, 3, 5, true, false}}), "up and down"},
    {"APictureInNoGrid", waves({{0.5, "ShowsFlame.png", 3.0, 3, 3, 3, 5, true, true}}), "in no grid"},
};

struct WavesProbe : ProbeSuite {};
TEST_P(WavesProbe, SeesTheStripWaveAsItsRowSaysAndKeepOnWaving) { judge(); }
INSTANTIATE_TEST_SUITE_P(Shows, WavesProbe, ::testing::ValuesIn(kWaves), caseName);

// ---- thought bubbles

Shows bubbles(std::vector<Bubble> b) {
  Shows s;
  s.bubbles = std::move(b);
  return s;
}

const char* const kText = " Somebody \n help me.";  // free text 3

const ProbeCase kBubbles[] = {
    {"ItsEmojiFromItsPopInToItsRemoval", bubbles({{1.0, 3.3, "Emoji_7.png"}}), nullptr},
    {"ItsText", bubbles({{4.0, 5.3, nullptr, kText}}), nullptr},
    {"BothInOneRow", bubbles({{4.0, 5.3, nullptr, kText}, {1.0, 3.3, "Emoji_7.png"}}), nullptr},
    {"AnotherEmoji", bubbles({{1.0, 3.3, "Emoji_13.png"}}), "frames wrong"},
    {"ASecondEmoji", bubbles({{1.0, 3.3, "Emoji_7.png", nullptr, "Emoji_8.png"}}), "frames wrong"},
    {"AnotherText", bubbles({{4.0, 5.3, nullptr, " I have to \n sneak out!"}}), "frames wrong"},
    {"ATextWhereItShowsAPicture", bubbles({{1.0, 3.3, nullptr}}), "frames wrong"},
    {"ABubbleThatStays", bubbles({{1.0, 3.6, "Emoji_7.png"}}), "frames wrong"},
    {"ABubbleThatComesLater", bubbles({{1.3, 3.3, "Emoji_7.png"}}), "shown at 1.0"},
    {"ABubbleThatGoesSooner", bubbles({{1.0, 3.0, "Emoji_7.png"}}), "shown at 3.0"},
    {"AnotherSize", bubbles({{1.0, 3.3, "Emoji_7.png", nullptr, nullptr, 1}}), "not at its full size"},
};

struct BubbleProbe : ProbeSuite {};
TEST_P(BubbleProbe, SeesTheBubbleFromItsTimeToItsTimeWithWhatItShows) { judge(); }
INSTANTIATE_TEST_SUITE_P(Shows, BubbleProbe, ::testing::ValuesIn(kBubbles), caseName);

}  // namespace
