// The in-level panel as a player meets it: bars across a level's chain,
// badges, coins, input timing and the back key to the level select.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/store.h"
#include "shell/GUI_Panal.h"
#include "shell/helpers.h"

using namespace eng;

namespace {

// Where the next test scene stands in its level.
struct Place {
  int level, length, position;
};
Place g_place = {1, 1, 1};

// A level scene reduced to what the panel needs: it writes the chain state,
// builds the panel, and offers a right tool and a failing one.
class HudScene : public vtr::GameLayer {
 public:
  static Scene* createScene() { return Scene::createWith<HudScene>("HudScene"); }
  bool init() override {
    if (g_place.position == 1) {
      vtr::isTotalSubLevel = g_place.length;
      vtr::_whichSubPalace = 1;
      vtr::_CurrentStoryLevel = g_place.level;
      vtr::_whichStoryPart = 1;
      vtr::isLevelTemp = 1;
    } else {
      vtr::_whichStoryPart = g_place.position;
    }
    gui = vtr::GUI_Panal::create();
    addChild(gui, 100);
    listenTouches();
    setScaleY(vtr::IPHONESCALE);
    return true;
  }
  bool onTouchBegan(Touch*) override {
    ++touches;
    return true;
  }
  void rightTool() { gui->Story_Complate(); }
  // The failure timeline: the outcome plays, then the game is over.
  void wrongTool(double outcome) {
    runAction(seq({delay(outcome), call([] { vtr::Game_Over(); })}));
  }

  vtr::GUI_Panal* gui = nullptr;
  int touches = 0;
};

struct PanelTest : ::testing::Test {
  Driver drv;

  void SetUp() override {
    vtr::bootGame(drv);
    drv.advance(0.1);
  }
  void TearDown() override { resetLayer(); }

  // Cross-fades (0.5 s) to a fresh test scene at `p`; returns right after
  // the fade has begun.
  HudScene* enter(Place p) {
    g_place = p;
    Scene* s = HudScene::createScene();
    EXPECT_TRUE(Director::get().replaceScene(s, Transition::CrossFade, 0.5));
    drv.advanceFrames(1);
    EXPECT_EQ(drv.scene(), s);
    return static_cast<HudScene*>(s->children().front());
  }
  // Lets the scene's input come on.
  HudScene* enterAndSettle(Place p) {
    HudScene* h = enter(p);
    drv.advance(1.2);
    return h;
  }

  std::vector<Node*> backs(HudScene* h) {
    return drv.findAll([](Node* n) { return n->pictureName() == "GUI_Progressbar_Back.png"; }, h->gui);
  }
  std::vector<float> fills(HudScene* h) {
    std::vector<float> out;
    for (Node* b : backs(h))
      for (Node* c : b->children())
        if (auto* t = dynamic_cast<ProgressTimer*>(c)) out.push_back(t->percentage());
    return out;
  }
  std::vector<Node*> badges(HudScene* h) {
    return drv.findAll([](Node* n) { return n->pictureName() == "GUI_Number_Of_Level.png"; }, h->gui);
  }
  std::vector<std::string> badgeTexts(HudScene* h) {
    std::vector<std::string> out;
    for (Node* b : badges(h)) out.push_back(b->children().front()->displayText());
    return out;
  }
  int count(RecKind k) { return int(drv.record().details(k).size()); }
};

TEST_F(PanelTest, OneBarPerSceneOfTheLevelWithTheBadgesBesideThem) {
  const struct {
    Place place;
    std::vector<float> barX;
    float leftBadge, rightBadge;
    std::vector<std::string> texts;
  } cases[] = {
      {{1, 1, 1}, {380}, 330, 430, {"1", "2"}},
      {{3, 2, 1}, {320, 420}, 270, 470, {"3", "4"}},
      {{7, 3, 1}, {260, 360, 460}, 210, 510, {"7", "8"}},
      {{9, 4, 1}, {210, 310, 410, 510}, 160, 560, {"9", "10"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place.length);
    HudScene* h = enterAndSettle(c.place);
    std::vector<Node*> b = backs(h);
    ASSERT_EQ(b.size(), c.barX.size());
    for (size_t i = 0; i < b.size(); ++i) {
      EXPECT_FLOAT_EQ(b[i]->position().x, c.barX[i]);
      EXPECT_FLOAT_EQ(b[i]->position().y, 975);
    }
    EXPECT_EQ(fills(h), std::vector<float>(c.barX.size(), 0.0f));
    std::vector<Node*> g = badges(h);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_FLOAT_EQ(g[0]->position().x, c.leftBadge);
    EXPECT_FLOAT_EQ(g[1]->position().x, c.rightBadge);
    EXPECT_FLOAT_EQ(g[0]->position().y, 975);
    EXPECT_EQ(badgeTexts(h), c.texts);
  }
}

TEST_F(PanelTest, TheRightToolFillsTheBarInHalfASecond) {
  HudScene* h = enterAndSettle({1, 1, 1});
  h->rightTool();
  EXPECT_EQ(vtr::_whichSubPalace, 2);  // at once, before the fill
  drv.advance(0.25);
  ASSERT_EQ(fills(h).size(), 1u);
  EXPECT_NEAR(fills(h)[0], 50, 1);
  drv.advance(0.25);
  EXPECT_EQ(fills(h), std::vector<float>({100}));
}

TEST_F(PanelTest, BarsOfPassedScenesStayFullAcrossTheChainAndAfterAResume) {
  HudScene* h = enterAndSettle({9, 4, 1});
  h->rightTool();
  drv.advance(1.0);
  h = enterAndSettle({9, 4, 2});
  EXPECT_EQ(fills(h), std::vector<float>({100, 0, 0, 0}));
  h->rightTool();
  drv.advance(1.0);
  h = enterAndSettle({9, 4, 3});
  EXPECT_EQ(fills(h), std::vector<float>({100, 100, 0, 0}));

  // Scene 3 fails, and the game-over screen rebuilds it.
  h->wrongTool(0.5);
  drv.advance(1.5);
  ASSERT_EQ(drv.scene()->className(), "GameOver");
  h = enterAndSettle({9, 4, 3});
  EXPECT_EQ(fills(h), std::vector<float>({100, 100, 0, 0}));
  h->rightTool();
  drv.advance(0.6);
  EXPECT_EQ(fills(h), std::vector<float>({100, 100, 100, 0}));
  EXPECT_EQ(vtr::_whichSubPalace, 4);
}

TEST_F(PanelTest, AStaleChainStateFillsNoBarThatWasNotMade) {
  const struct {
    const char* what;
    int total, sub;
    std::vector<float> before, after;
  } cases[] = {
      {"past the last bar", 2, 3, {100, 100}, {100, 100}},
      {"far past it", 2, 40, {100, 100}, {100, 100}},
      {"before the first", 2, 0, {0, 0}, {0, 0}},
      {"below zero", 3, -5, {0, 0, 0}, {0, 0, 0}},
      {"no bars", 0, 1, {}, {}},
      {"more than the panel holds", 12, 10, std::vector<float>(9, 100), std::vector<float>(9, 100)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A later scene keeps what it finds.
    vtr::isTotalSubLevel = c.total;
    vtr::_whichSubPalace = c.sub;
    HudScene* h = enterAndSettle({5, 2, 2});
    EXPECT_EQ(fills(h), c.before);
    h->rightTool();
    drv.advance(1.0);
    EXPECT_EQ(fills(h), c.after);
    EXPECT_EQ(vtr::_whichSubPalace, c.sub + 1);
  }
}

TEST_F(PanelTest, BadgesShowTheLevelAndTheNextUntilFifteenStoriesAreDone) {
  const struct {
    int storiesDone, level;
    std::vector<std::string> texts;
  } cases[] = {
      {14, 7, {"7", "8"}},
      {15, 7, {"-", "-"}},
      {40, 20, {"-", "-"}},
      {1, 50, {"50", "51"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.storiesDone);
    Store::get().setInt("StoryModeLevelDone", c.storiesDone);
    HudScene* h = enter({c.level, 1, 1});
    EXPECT_EQ(badgeTexts(h), c.texts);
    drv.advance(1.0);
  }
}

TEST_F(PanelTest, CoinCounterReadsTheStoreAsItIsBuilt) {
  HudScene* h = enter({1, 1, 1});
  Node* plate = drv.findByPicture("GO_Coin.png", h->gui);
  ASSERT_NE(plate, nullptr);
  EXPECT_FLOAT_EQ(plate->position().x, 665);
  EXPECT_FLOAT_EQ(plate->position().y, 985);
  ASSERT_EQ(plate->children().size(), 1u);
  EXPECT_EQ(plate->children()[0]->displayText(), "500");  // the first-run coins
  Node* plus = drv.findByPicture("GO_Coin_Bar_Plus.png", h->gui);
  ASSERT_NE(plus, nullptr);
  EXPECT_FLOAT_EQ(plus->position().x, 735);
  EXPECT_FLOAT_EQ(plus->position().y, 982);

  drv.advance(1.0);
  Store::get().setInt("Coin", 1234);
  h = enter({1, 1, 1});
  EXPECT_EQ(drv.findByPicture("GO_Coin.png", h->gui)->children()[0]->displayText(), "1234");
  // Read once: a later change shows in the next panel only.
  Store::get().setInt("Coin", 7);
  drv.advance(1.0);
  EXPECT_EQ(drv.findByPicture("GO_Coin.png", h->gui)->children()[0]->displayText(), "1234");
}

TEST_F(PanelTest, BuildingThePanelSilencesTheLevelAndHoldsInputForASecond) {
  uint32_t loop = Audio::get().playEffect("rain_loop.mp3", true);
  vtr::Video_Show = false;
  HudScene* h = enter({1, 1, 1});
  EXPECT_FALSE(Audio::get().isPlaying(loop));
  EXPECT_TRUE(vtr::Video_Show);

  drv.advance(0.2);
  drv.tap(384, 300);
  drv.advance(0.1);
  EXPECT_EQ(h->touches, 0);

  drv.advance(0.9);
  // The panel covers the screen but lets every touch through to the scene.
  drv.tap(384, 300);
  drv.advance(0.1);
  EXPECT_EQ(h->touches, 1);
}

TEST_F(PanelTest, BackKeyLeavesForTheLevelSelectOnceInputIsOn) {
  enter({3, 2, 1});
  // Within the first second: all input off during the fade, then the
  // panel's keys still off.
  drv.advance(0.2);
  drv.backKey();
  drv.advance(0.6);
  drv.backKey();
  drv.advance(0.1);
  EXPECT_EQ(count(RecKind::Scene), 2);  // the title, then the test scene
  drv.advance(0.3);

  uint32_t loop = Audio::get().playEffect("river_loop.mp3", true);
  drv.record().clear();
  // Two presses within one frame: the second is ignored.
  drv.backKey();
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_FALSE(Audio::get().isPlaying(loop));
  EXPECT_EQ(count(RecKind::StopAll), 1);
  EXPECT_EQ(drv.record().details(RecKind::Scene), std::vector<std::string>({"Level_Screen crossfade 1.000"}));
  drv.advance(1.0);
  EXPECT_EQ(drv.scene()->className(), "Level_Screen");
}

TEST_F(PanelTest, BackKeyIsIgnoredWhileThePanelRunsAnAction) {
  HudScene* h = enterAndSettle({3, 2, 1});
  h->gui->runAction(delay(2.0));
  drv.backKey();
  drv.advance(1.0);
  EXPECT_EQ(drv.scene(), h->scene());
  drv.advance(1.1);
  drv.backKey();
  drv.advance(1.1);
  EXPECT_EQ(drv.scene()->className(), "Level_Screen");
}

TEST_F(PanelTest, ABarStillFillingDoesNotHoldTheBackKey) {
  HudScene* h = enterAndSettle({3, 2, 1});
  h->rightTool();
  drv.advanceFrames(2);
  drv.backKey();
  drv.advance(1.1);
  EXPECT_EQ(drv.scene()->className(), "Level_Screen");
}

TEST_F(PanelTest, BackKeyAndAToolsOutcomeMakeOneChangeOfScreen) {
  // The outcome ends on the game-over screen 0.5 s after the wrong tool.
  const struct {
    const char* what;
    int backAfterFrames;  // frames after the wrong tool when the key is pressed
    const char* screen;
  } cases[] = {
      {"back key during the outcome", 12, "Level_Screen"},
      {"back key in the frame the outcome ends", 29, "Level_Screen"},
      {"back key just after the outcome ended", 30, "GameOver"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HudScene* h = enterAndSettle({7, 3, 2});
    drv.record().clear();
    h->wrongTool(0.5);
    drv.advanceFrames(c.backAfterFrames);
    drv.backKey();
    drv.advance(2.0);
    std::vector<std::string> changes = drv.record().details(RecKind::Scene);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].substr(0, changes[0].find(' ')), c.screen);
    EXPECT_EQ(drv.scene()->className(), c.screen);
    drv.advance(1.0);
  }
}

}  // namespace
