/*
 * These tests tap through the decoration screen on a headless driver and read the outcome from the
 * node tree, the store and the record of sounds, scene changes and store events. A test first
 * calls openRoom, which boots, sets the coins and only then builds the screen; tests that touch
 * items go on to openPanel. Both helpers end by clearing the record, so later checks see only what
 * the test's own taps caused. Nodes are found by picture name, with a category and an item number
 * built into it.
 */
#include "shell/scene_change.h"
#include "engine/platform.h"
#include "standins.h"
#include "story_harness.h"

namespace {

using scenetest::expectAt;
using story::StoryTest;

// The thumbnail in the panel, the node that gets tapped: category 1, item 3 gives
// DecorationScreen_ItemThumb1_3.png.
std::string itemFile(int c, int i) {
  return "DecorationScreen_ItemThumb" + std::to_string(c) + "_" + std::to_string(i) + ".png";
}
// The same numbers name the picture placed in the room, so a test can compare what was tapped with
// what roomShows finds.
std::string roomFile(int c, int i) {
  return "DecorationScreen_UItem" + std::to_string(c) + "_" + std::to_string(i) + ".png";
}

class DecorationTest : public StoryTest {
 protected:
  // The coins go into the store after boot and before the screen is built, so the screen starts
  // with them. The write and flush made here are gone from the record by the time open returns.
  void openRoom(int coins) {
    boot();
    eng::Store::get().setInt("Coin", coins);
    eng::Store::get().flush();
    open(&vtr::DecorationScreen::createScene);
  }
  // The wait lets the panel finish sliding in before an item is tapped. Clearing the record drops
  // the sound of the room button, which lets tests expect no sound at all afterwards.
  void openPanel() {
    tapNode(picture("DecorationRoomBtn.png"));
    drv.advance(0.7);
    eng::Record::get().clear();
  }
  eng::Node* item(int c, int i) { return picture(itemFile(c, i)); }
  // Looks only at the direct children of the thumbnail and gives null if no price panel is among
  // them. The thumbnail itself must exist, since it is used unchecked.
  eng::Node* priceTag(int c, int i) {
    for (eng::Node* n : item(c, i)->children())
      if (n->pictureName() == "DecorationScreen_CoinPanel.png") return n;
    return nullptr;
  }
  // Relies on the label being the first child of the coin panel.
  std::string coinLabel() { return picture("MainCoinPanel.png")->children().front()->displayText(); }
  // The picture shown at category c's place in the room.
  std::string roomShows(int c) {
    // The rfind call with position 0 is a prefix test. The underscore after the number keeps
    // category 1 from matching a category such as 10. No match or several matches give "?", so two
    // pictures left in one place fail the comparison too.
    auto v = drv.findAll([c](eng::Node* n) {
      return n->pictureName().rfind("DecorationScreen_UItem" + std::to_string(c) + "_", 0) == 0;
    });
    return v.size() == 1 ? v.front()->pictureName() : "?";
  }
  // A tenth of a second is enough for the purchase and the room picture to be checked, while a
  // wobble that has just begun is still running.
  void tapItem(int c, int i) {
    tapNode(item(c, i));
    drv.advance(0.1);
  }
  std::vector<std::string> storeWrites() const { return eng::Record::get().details(eng::RecKind::Store); }
  // Store writes and flushes, in order ("flush" for a flush).
  std::vector<std::string> storeTraffic() const {
    // Walks all events once instead of asking for each kind apart, because only that keeps writes
    // and flushes in their order relative to each other.
    std::vector<std::string> out;
    for (const auto& e : eng::Record::get().events()) {
      if (e.kind == eng::RecKind::Store) out.emplace_back(e.detail);
      if (e.kind == eng::RecKind::Flush) out.push_back("flush");
    }
    return out;
  }
};

TEST_F(DecorationTest, BuyingAnItemChargesItsPriceOnlyWhenTheCoinsSuffice) {
  struct Case {
    const char* what;
    int coins, item;
    bool bought;
    int balance;
  };
  // The second case has exactly the price and must buy, leaving 0; the third is one coin short and
  // must leave everything as it was.
  const Case cases[] = {
      {"item 3 for 200 of 500", 500, 3, true, 300},
      {"item 4 for 400 of 400", 400, 4, true, 0},
      {"item 3 for 200 of 199", 199, 3, false, 199},
      {"item 5 for 600 of 500", 500, 5, false, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty store and cleared memory: item 3 is bought in the first case and
    // would already be owned in the third.
    freshInstall();
    openRoom(c.coins);
    EXPECT_EQ(coinLabel(), std::to_string(c.coins));
    openPanel();
    // The drag starts on item 4, which costs 400. With 500 coins, a drag mistaken for a tap would
    // buy it and show as a balance of 100 instead of 500.
    if (c.item == 5) {
      // Item 5 lies beyond the view: drag the row left.
      eng::Vec2 from = drv.screenCentre(item(1, 4));
      drv.touchBegan(from.x, from.y);
      drv.advanceFrames(1);
      // Five moves of 100, each followed by a frame, so the row sees a steady drag and not one
      // jump.
      for (int dx = 100; dx <= 500; dx += 100) {
        drv.touchMoved(from.x - dx, from.y);
        drv.advanceFrames(1);
      }
      drv.touchEnded(from.x - 500, from.y);
      drv.advance(0.5);
      eng::Record::get().clear();
    }
    tapItem(1, c.item);
    // The spelling is that of the stored key and has to stay as it is, or the getBool below would
    // look up another entry.
    const std::string key = "isPurchsedItem1_" + std::to_string(c.item);
    EXPECT_EQ(coinLabel(), std::to_string(c.balance));
    EXPECT_EQ(eng::Store::get().getInt("Coin"), c.balance);
    EXPECT_EQ(eng::Store::get().getBool(key), c.bought);
    EXPECT_EQ(priceTag(1, c.item)->isVisible(), !c.bought);
    // A refused purchase leaves item 2 in the room, the picture category 1 starts with.
    EXPECT_EQ(roomShows(1), roomFile(1, c.bought ? c.item : 2));
    EXPECT_EQ(item(1, c.item)->isRunningActions(), c.bought);  // the applied item wobbles
    // The order matters as well as the content. For the first case the list is "isPurchsedItem1_3
    // true", "Coin 300", "flush": both writes come before the one flush. A refused tap must not
    // touch the store.
    if (c.bought)
      EXPECT_EQ(storeTraffic(),
                (std::vector<std::string>{key + " true", "Coin " + std::to_string(c.balance), "flush"}));
    else
      EXPECT_TRUE(storeTraffic().empty());
  }
}

TEST_F(DecorationTest, FreeItemsNeverShowAPriceAndCostNothing) {
  openRoom(500);
  // Items 1 and 2 of each category are free, and 3 to 6 carry a price until bought.
  for (int c = 1; c <= 6; ++c)
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(priceTag(c, i)->isVisible(), i >= 3) << c << "/" << i;
  openPanel();
  tapItem(1, 1);
  EXPECT_EQ(roomShows(1), roomFile(1, 1));
  tapItem(1, 2);
  EXPECT_EQ(roomShows(1), roomFile(1, 2));
  EXPECT_EQ(coinLabel(), "500");
  // Applying a free item writes nothing, not even an unchanged balance.
  EXPECT_TRUE(storeTraffic().empty());
  // Only the last applied item wobbles.
  EXPECT_FALSE(item(1, 1)->isRunningActions());
  // Stopping the action alone could leave the thumbnail tilted at its last angle, so the rotation
  // is checked apart from it.
  EXPECT_EQ(item(1, 1)->rotation(), 0.0f);
  EXPECT_TRUE(item(1, 2)->isRunningActions());
}

TEST_F(DecorationTest, ATapThatCannotBuyOnlyStopsTheWobbles) {
  openRoom(300);
  openPanel();
  tapItem(1, 1);
  // Half a second brings the wobble to a visible angle. The assertion after it makes sure that the
  // later check for 0 proves a reset and not a wobble that never turned.
  drv.advance(0.5);
  ASSERT_NE(item(1, 1)->rotation(), 0.0f);
  tapItem(1, 4);  // 400 of 300
  EXPECT_FALSE(item(1, 1)->isRunningActions());
  EXPECT_EQ(item(1, 1)->rotation(), 0.0f);
  EXPECT_FALSE(item(1, 4)->isRunningActions());
  EXPECT_EQ(roomShows(1), roomFile(1, 1));
  EXPECT_EQ(coinLabel(), "300");
}

TEST_F(DecorationTest, APurchaseOutlivesARelaunchAndIsThenAppliedFree) {
  openRoom(500);
  openPanel();
  tapItem(1, 3);
  ASSERT_EQ(coinLabel(), "300");

  // The old scene goes first, then newProcess wipes the purchase flags held in memory, so the
  // hidden price tag below can only come from the store file. Calling freshInstall here would
  // delete that file.
  eng::resetLayer();
  newProcess();
  boot();
  // 100 is less than item 3's price of 200, so the tap below can apply the item only if it counts
  // as owned.
  eng::Store::get().setInt("Coin", 100);  // spent elsewhere since
  open(&vtr::DecorationScreen::createScene);
  EXPECT_FALSE(priceTag(1, 3)->isVisible());
  EXPECT_TRUE(priceTag(1, 4)->isVisible());
  EXPECT_EQ(roomShows(1), roomFile(1, 2));  // applied items are not remembered
  openPanel();
  tapItem(1, 3);
  EXPECT_EQ(roomShows(1), roomFile(1, 3));
  EXPECT_EQ(coinLabel(), "100");
  EXPECT_TRUE(storeTraffic().empty());
}

TEST_F(DecorationTest, ACategoryButtonShowsItsItemsAndBuysThere) {
  openRoom(500);
  openPanel();
  tapNode(picture("DecorationScreen_MainThumb2.png"));
  drv.advance(0.1);
  // Unlike the room, close, skin and story buttons, a category button plays no sound.
  EXPECT_TRUE(played().empty());
  EXPECT_TRUE(item(2, 3)->isVisibleInTree());
  // Items of the category left behind stay in the tree and can still be found; they are only
  // hidden.
  EXPECT_FALSE(item(1, 3)->isVisibleInTree());
  tapItem(2, 3);
  EXPECT_EQ(roomShows(2), roomFile(2, 3));
  EXPECT_EQ(roomShows(1), roomFile(1, 2));
  // Item 3 exists in both categories, so the pair of checks shows that the category is part of the
  // purchase key.
  EXPECT_TRUE(eng::Store::get().getBool("isPurchsedItem2_3"));
  EXPECT_FALSE(eng::Store::get().getBool("isPurchsedItem1_3"));
}

// A button marks itself busy with opacity 254 instead of 255, a change too small to see. Opening
// the panel marks the room button and frees the close button, and closing does the reverse.
TEST_F(DecorationTest, TheRoomAndCloseButtonsMarkThemselvesBusy) {
  openRoom(500);
  eng::Node* room = picture("DecorationRoomBtn.png");
  eng::Node* close = picture("DecorationScreen_ClosePanel.png");
  eng::Node* storyButton = picture("StoryLevelBtn_select.png");
  eng::Node* panel = close->parent();
  eng::Label* start = labelWithText("TAP TO START");
  EXPECT_EQ(room->opacity(), 255);
  EXPECT_EQ(close->opacity(), 255);
  EXPECT_EQ(storyButton->opacity(), 255);

  tapNode(room);
  drv.advance(0.7);
  EXPECT_EQ(played(), std::vector<std::string>{"tap_button.mp3"});
  EXPECT_EQ(room->opacity(), 254);
  EXPECT_EQ(close->opacity(), 255);
  // Opening lifts the panel from y -500 to -88, shrinks the start label to nothing and moves the
  // story button 500 to the right, from x 638 to 1138.
  expectAt(panel, 0, -88);
  EXPECT_EQ(start->scale(), 0.0f);
  expectAt(storyButton, 1138, 482);

  // The label at scale 0 takes no tap.
  tapNode(start);
  drv.advance(3.5);
  EXPECT_EQ(logLinesWith("scene not built"), 0);
  EXPECT_TRUE(scenes().empty());

  tapNode(close);
  drv.advance(0.5);
  // The record was not cleared in between, so the two plays are one from each button.
  EXPECT_EQ(playCount("tap_button.mp3"), 2);
  EXPECT_EQ(room->opacity(), 255);
  EXPECT_EQ(close->opacity(), 254);
  expectAt(panel, 0, -500);
  expectAt(storyButton, 638, 482);
  EXPECT_TRUE(start->isRunningActions());  // pulsing again

  // Open again: the room button is ready once more.
  tapNode(room);
  drv.advance(0.7);
  EXPECT_EQ(room->opacity(), 254);
  EXPECT_EQ(close->opacity(), 255);
}

TEST_F(DecorationTest, TheSkinButtonOnlyPulses) {
  openRoom(500);
  eng::Node* skin = picture("DecorationSkinBtn.png");
  tapNode(skin);
  drv.advance(0.1);
  EXPECT_EQ(played(), std::vector<std::string>{"tap_button.mp3"});
  // The shrink is caught in the middle of the pulse. Opacity stays at 255, so this button never
  // takes the busy mark, and the panel stays at its closed place.
  EXPECT_LT(skin->scale(), 1.0f);
  EXPECT_EQ(skin->opacity(), 255);
  drv.advance(1.0);
  EXPECT_TRUE(scenes().empty());
  EXPECT_EQ(picture("DecorationScreen_ClosePanel.png")->parent()->position(), eng::Vec2(0, -500));
}

TEST_F(DecorationTest, TheStoryButtonMarksItselfBusyAndFadesToTheStoryList) {
  openRoom(500);
  eng::Node* storyButton = picture("StoryLevelBtn_select.png");
  tapNode(storyButton);
  // The scene change is already recorded after 0.05 s, so the fade starts with no delay after the
  // tap.
  drv.advance(0.05);
  EXPECT_EQ(played(), std::vector<std::string>{"tap_button.mp3"});
  EXPECT_EQ(storyButton->opacity(), 254);
  EXPECT_EQ(scenes(), std::vector<std::string>{"StoryLevelScreen crossfade 0.500"});
}

TEST_F(DecorationTest, TheBackKeyIsIgnored) {
  openRoom(500);
  drv.backKey();
  drv.advance(1.0);
  EXPECT_TRUE(scenes().empty());
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(runningClass(), "DecorationScreen");
}

// The start label starts the scene of the story progress.
TEST_F(DecorationTest, TheStartLabelStartsTheSceneOfTheStoryProgress) {
  struct Case {
    int done;
    const char* scene;
  };
  // Story 7 starts at River_7_3 and not at a first part, and 12 and 14 share one palace scene.
  const Case cases[] = {{1, "River_1_1"},    {7, "River_7_3"},    {10, "River_10_1"},
                        {12, "S1_Palace_1"}, {14, "S1_Palace_1"}, {8, "River_8_1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.done);
    // Each case boots again on the same store file; that is enough because the one key that
    // matters is overwritten.
    boot();
    eng::Store::get().setInt("StoryModeLevelDone", c.done);
    open(&vtr::DecorationScreen::createScene);
    tapNode(labelWithText("TAP TO START"));
    drv.advance(0.7);
    EXPECT_EQ(scenes(), std::vector<std::string>{std::string(c.scene) + " crossfade 0.500"});
    EXPECT_EQ(runningClass(), c.scene);
  }
}

TEST_F(DecorationTest, StoryEightFromTheRoomGetsLevelEighteensChainState) {
  boot();
  eng::Store::get().setInt("StoryModeLevelDone", 8);
  open(&vtr::DecorationScreen::createScene);
  // These values differ from the ones expected below, so 18, 4 and 2 can only be there if the
  // start wrote them.
  vtr::_CurrentStoryLevel = 7;
  vtr::isTotalSubLevel = 3;
  vtr::_whichSubPalace = 4;
  tapNode(labelWithText("TAP TO START"));
  drv.advance(0.7);
  EXPECT_EQ(runningClass(), "River_8_1");
  EXPECT_EQ(vtr::_CurrentStoryLevel, 18);
  EXPECT_EQ(vtr::isTotalSubLevel, 4);
  EXPECT_EQ(vtr::_whichStoryPart, 2);
  EXPECT_EQ(vtr::_whichSubPalace, 2);
}

// Stories 1 to 10 start the river's first scenes, 11 to 14 the palace's.
TEST_F(DecorationTest, AProgressOfFifteenOrMoreStartsARandomStoryOfOneToFourteen) {
  // Eleven names cover fourteen stories, since 11 to 14 all start S1_Palace_1.
  const std::vector<std::string> stories = {"River_1_1", "River_2_1",  "River_3_1",  "River_4_1",
                                            "River_5_1", "River_6_1",  "River_7_3",  "River_8_1",
                                            "River_9_1", "River_10_1", "S1_Palace_1"};
  std::map<std::string, int> started;
  for (uint32_t seed = 1; seed <= 200; ++seed) {
    boot();
    // Seeding comes after boot and just before the screen is built, so each round draws from a
    // known state.
    eng::seedRandom(seed);
    eng::Store::get().setInt("StoryModeLevelDone", 20);
    open(&vtr::DecorationScreen::createScene);
    tapNode(labelWithText("TAP TO START"));
    drv.advance(0.7);
    ASSERT_EQ(scenes().size(), 1u) << "seed " << seed;
    const std::string named = runningClass();
    EXPECT_NE(std::find(stories.begin(), stories.end(), named), stories.end()) << named;
    // A scene with one chance in fourteen is missed by 200 draws about four times in ten million,
    // and the seeds are fixed, so the check below does not depend on luck.
    ++started[named];
  }
  // Each of the fourteen stories is as likely: over 200 draws every scene comes.
  for (const std::string& s : stories) EXPECT_GT(started[s], 0) << s << " never started";
}

TEST_F(DecorationTest, TheStartLabelIgnoresTapsForThreeSeconds) {
  // With the scene not built the screen stays up, and each accepted tap leaves one log line to
  // count. Taps come at about 0, 1 and 3.2 s: the second is ignored, the third counts.
  story::NotBuilt river11("River_1_1");
  boot();
  eng::Store::get().setInt("StoryModeLevelDone", 1);
  open(&vtr::DecorationScreen::createScene);
  eng::Label* start = labelWithText("TAP TO START");
  tapNode(start);
  drv.advance(1.0);
  tapNode(start);
  drv.advance(1.0);
  EXPECT_EQ(logLinesWith("scene not built: River_1_1"), 1);
  drv.advance(1.2);
  tapNode(start);
  drv.advance(0.1);
  EXPECT_EQ(logLinesWith("scene not built: River_1_1"), 2);
}

}  // namespace
