// The title screen's own rules, driven as a device would: where its buttons
// and its cast end their entrances, what each button does and how long it
// stays busy, and the back key's three-second guard.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/director.h"
#include "engine/particle.h"
#include "engine/record.h"
#include "engine/skeleton.h"
#include "screens/More_Game.h"
#include "tools/drivers/boot.h"
#include "tests/common/node_checks.h"

using namespace eng;
using scenetest::expectAt;

namespace {

// Boots the game to its title screen and follows it along a clock that starts with the title,
// checking positions, sounds, animations and calls to the host at chosen moments. Tests name their
// moments as absolute times through until(), so small steps taken for a tap or a frame don't add
// up. Most clear the record at 1.2 s, once input is on, to leave out what the boot recorded. The
// busy-button rules are the same for two buttons and so run as one parameterised test.
struct VTR_MainScreen : ::testing::Test {
  Driver drv;

  void SetUp() override {
    vtr::bootGame(drv);
    // Read after the boot, so whatever time the boot itself took is not counted as title time.
    start_ = Director::get().time();
    ASSERT_EQ(drv.scene()->className(), "VTR_MainScreen");
  }
  void TearDown() override { resetLayer(); }

  // Seconds since the title started.
  double now() const { return Director::get().time() - start_; }
  void until(double t) {
    // A moment already passed is left alone, since the clock can't be turned back.
    if (t > now()) drv.advance(t - now());
  }
  Node* picture(const std::string& file) const { return drv.findByPicture(file); }
  SkeletonNode* skeleton(const std::string& data) const {
    auto v = drv.findAll([&](Node* n) {
      auto* s = dynamic_cast<SkeletonNode*>(n);
      // Matches the name of the data, not of the node, because the cast is told apart by the files
      // it is built from.
      return s && s->data().name() == data;
    });
    // Null both when nothing matches and when several do, so a test can't silently check the wrong
    // one of two.
    return v.size() == 1 ? static_cast<SkeletonNode*>(v.front()) : nullptr;
  }
  void tapPicture(const std::string& file) {
    Node* n = picture(file);
    ASSERT_NE(n, nullptr) << file;
    Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
  }
  int count(RecKind k, const std::string& detail) const {
    int n = 0;
    for (auto& d : drv.record().details(k)) n += d == detail;
    return n;
  }
  std::vector<std::string> played() const {
    std::vector<std::string> out;
    // Keeps the file name and drops what follows the first space: "button_press.mp3 #1" becomes
    // "button_press.mp3". With no space the whole text stays.
    for (const std::string& d : drv.record().details(RecKind::Play)) out.push_back(d.substr(0, d.find(' ')));
    return out;
  }
  // The animations set or queued on a skeleton, in order: "<name> once|loop".
  std::vector<std::string> poses(SkeletonNode* s) const {
    std::vector<std::string> out;
    // The space at the end keeps a name from matching a longer one that begins with it.
    const std::string who = s->recordName() + " ";
    for (const std::string& d : drv.record().details(RecKind::Skeleton)) {
      if (d.rfind(who, 0) != 0) continue;
      std::string rest = d.substr(who.size());
      // Only track 0 is of interest, and both prefixes are six characters long, so the same cut
      // below serves both.
      if (rest.rfind("set 0 ", 0) != 0 && rest.rfind("add 0 ", 0) != 0) continue;
      rest = rest.substr(6);
      const size_t mode = rest.find(' ', 0);
      // Finds the second space, after the mode: "Walk_2 loop 0" is cut to "Walk_2 loop", dropping
      // the delay. A "set" line has no second space, and then the whole rest is kept.
      const size_t end = rest.find(' ', mode + 1);
      out.push_back(rest.substr(0, end));
    }
    return out;
  }

 private:
  double start_ = 0;
};

TEST_F(VTR_MainScreen, ButtonsAndCastEndTheirEntrancesWhereTheyStop) {
  // No frame has been advanced since the boot, so these are the starting places. The screen is 768
  // wide and 1024 high, which puts 1500, -500 and 1200 outside it.
  expectAt(picture("VTR_MS_Play.png"), 1500, 320, "play");
  expectAt(picture("VTR_MS_More_Games.png"), -500, 210, "more games");
  expectAt(picture("VTR_MS_RateUs.png"), 1500, 100, "rate");
  expectAt(picture("VTR_MS_Title.png"), 376, 1200, "title");
  expectAt(skeleton("Cat_Main_Screen"), 816, 284, "cat");
  expectAt(skeleton("Princess_Main_Screen"), -181, 258, "princess");
  expectAt(skeleton("Princess_Main_Screen_Character"), 635, 315, "character");
  expectAt(skeleton("Main_Screen_Tree"), 505, 321, "tree");
  expectAt(picture("VTR_MS_Cloude.png"), 1100, 955, "cloud");
  EXPECT_FLOAT_EQ(skeleton("Cat_Main_Screen")->scaleX(), 0.4f);
  EXPECT_FLOAT_EQ(skeleton("Princess_Main_Screen")->scaleX(), 0.6f);
  auto* sparkle = dynamic_cast<ParticleSystem*>(picture("Tool_Complete.plist"));
  ASSERT_NE(sparkle, nullptr);
  // The sparkle already waits on the play button's final place but emits nothing until a tap.
  EXPECT_FALSE(sparkle->isActive());
  expectAt(sparkle, 389, 320, "sparkle");

  // The three buttons finish just before input comes on, so that they are in place and free when
  // the first tap can arrive.
  until(1.05);
  expectAt(picture("VTR_MS_Play.png"), 389, 320, "play");
  expectAt(picture("VTR_MS_More_Games.png"), 389, 210, "more games");
  expectAt(picture("VTR_MS_RateUs.png"), 389, 100, "rate");
  for (const char* b : {"VTR_MS_Play.png", "VTR_MS_More_Games.png", "VTR_MS_RateUs.png"})
    EXPECT_FALSE(picture(b)->isRunningActions()) << b << " still busy";
  // The layer stands 0.8 high about the middle of the screen.
  EXPECT_NEAR(drv.screenCentre(picture("VTR_MS_Play.png")).x, 389, 0.01);
  // 192 units below the middle shrink to 153.6, so the button is seen at 358.4 and not at 320. The
  // x above stays 389, as the width is not scaled.
  EXPECT_NEAR(drv.screenCentre(picture("VTR_MS_Play.png")).y, 512 + (320 - 512) * 0.8, 0.01);
  until(1.65);
  expectAt(skeleton("Cat_Main_Screen"), 666, 284, "cat");
  until(2.05);
  expectAt(skeleton("Princess_Main_Screen"), 19, 258, "princess");
  // The title has dropped and hops on its new place: a whole hop later it
  // is back on it.
  until(3.0);
  // A hop takes 1 s, so the title is on its place at 3.0 s and at its highest at 3.5 s. The cloud
  // by then has moved 320 units, to 780.
  expectAt(picture("VTR_MS_Title.png"), 376, 842, "title");
  // The cloud drifts left at 1600 units in 15 s.
  EXPECT_NEAR(picture("VTR_MS_Cloude.png")->position().x, 1100 - 1600.0 * 3 / 15, 3);
  // Half a hop up, 10 units over its place.
  until(3.5);
  EXPECT_NEAR(picture("VTR_MS_Title.png")->position().y, 852, 0.5);
  // The cloud starts over from the right after each crossing.
  until(15.5);
  // Half a second into the second crossing it has moved about 53 units from 1100 again.
  EXPECT_NEAR(picture("VTR_MS_Cloude.png")->position().x, 1100 - 1600.0 * 0.5 / 15, 3);

  // The record holds calls in order, so these lists show the whole sequence as it was set and
  // queued, whatever is playing by now.
  EXPECT_EQ(poses(skeleton("Main_Screen_Tree")), std::vector<std::string>{"Animation loop"});
  EXPECT_EQ(poses(skeleton("Princess_Main_Screen_Character")),
            (std::vector<std::string>{"Land once", "Tap once", "Idal loop"}));
  EXPECT_EQ(poses(skeleton("Cat_Main_Screen")),
            (std::vector<std::string>{"Walk_2 once", "Walk_3 once", "Attack once", "Idal loop"}));
  EXPECT_EQ(poses(skeleton("Princess_Main_Screen")),
            (std::vector<std::string>{"Walk_2 once", "Walk_3 once", "Angry once", "Idle loop"}));
}

TEST_F(VTR_MainScreen, PlaySoundsSparklesAndPulses) {
  until(1.2);
  drv.record().clear();
  tapPicture("VTR_MS_Play.png");
  drv.advanceFrames(1);
  // One frame after the tap both sounds have been asked for, in this order.
  EXPECT_EQ(played(), (std::vector<std::string>{"button_press.mp3", "selection_sparkle.mp3"}));
  auto* sparkle = dynamic_cast<ParticleSystem*>(picture("Tool_Complete.plist"));
  ASSERT_NE(sparkle, nullptr);
  EXPECT_TRUE(sparkle->isActive());
  Node* play = picture("VTR_MS_Play.png");
  // Taken one frame after the tap, so the two moments below are slightly later, counted from the
  // tap itself.
  const double tap = now();
  until(tap + 0.09);
  // The button shrinks to about 0.9 at this moment and is back at exactly 1 by 0.2 s.
  EXPECT_NEAR(play->scaleX(), 0.9f, 0.02);
  until(tap + 0.2);
  EXPECT_FLOAT_EQ(play->scaleX(), 1.0f);
  EXPECT_TRUE(drv.record().details(RecKind::Scene).empty());
}

// More games and rate each take a tap, then stay busy for 3.18 s.
struct Busy {
  // Becomes the ending of the test's name, so it has to be unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* button;
  RecKind kind;
  const char* line;  // null: one line of the kind, whatever it holds
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Busy. Without it a
// failing case is printed as raw bytes.
void PrintTo(const Busy& b, std::ostream* os) { *os << b.name; }

struct VTR_MainScreenBusy : VTR_MainScreen, ::testing::WithParamInterface<Busy> {
  int calls() const {
    const Busy& b = GetParam();
    // With a line given, exact matches are counted. With null, every entry of the kind counts,
    // whatever its text.
    if (b.line) return count(b.kind, b.line);
    return static_cast<int>(drv.record().details(b.kind).size());
  }
};

TEST_P(VTR_MainScreenBusy, TakesOneTapUntilItsWaitEnds) {
  const Busy& b = GetParam();
  until(1.2);
  // Removes the launch's own entries, such as its banner requests, so that the counts begin at
  // zero.
  drv.record().clear();
  tapPicture(b.button);
  until(1.2 + 0.25);
  EXPECT_EQ(calls(), 1);
  EXPECT_EQ(played(), std::vector<std::string>{"button_press.mp3"});
  // The wait runs from 1.2 s to about 4.38 s. This tap at 4.2 s falls inside it and the one at 4.5
  // s after it.
  until(1.2 + 3.0);
  tapPicture(b.button);
  until(1.2 + 3.1);
  EXPECT_EQ(calls(), 1) << "a tap while busy";
  // A refused tap makes no sound either, so the button gives no sign of having been pressed.
  EXPECT_EQ(played().size(), 1u);
  until(1.2 + 3.3);
  tapPicture(b.button);
  until(1.2 + 3.6);
  // The refused tap did not prolong the wait, or this one would have been lost as well.
  EXPECT_EQ(calls(), 2);
  EXPECT_TRUE(drv.record().details(RecKind::Scene).empty());
}

// The store page's address is the implementer's: any one page opens.
INSTANTIATE_TEST_SUITE_P(VTR_MainScreen, VTR_MainScreenBusy,
                         ::testing::Values(Busy{"MoreGames", "VTR_MS_More_Games.png", RecKind::Java,
                                                "com/sdk/pellora/Pellora.moreApps"},
                                           Busy{"Rate", "VTR_MS_RateUs.png", RecKind::Url, nullptr}),
                         [](const ::testing::TestParamInfo<Busy>& i) { return std::string(i.param.name); });

TEST_F(VTR_MainScreen, BackKeyAsksForTheExitPopUpOnceEveryThreeSeconds) {
  const char* popup = "org/vantrelle/host/AppActivity.popup1";
  until(1.2);
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_EQ(count(RecKind::Java, popup), 1);
  // 4.1 s is 2.9 s after the first press. The third press at 4.3 s is answered, so the refused one
  // in between did not renew the guard.
  until(1.2 + 2.9);
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_EQ(count(RecKind::Java, popup), 1) << "the guard lasts 3 s";
  until(1.2 + 3.1);
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_EQ(count(RecKind::Java, popup), 2);
  EXPECT_EQ(drv.scene()->className(), "VTR_MainScreen");
}

TEST_F(VTR_MainScreen, ComingBackFromTheLevelSelectBuildsItAllAgain) {
  ASSERT_NE(vtr::MoreApp_Call, nullptr);
  until(1.2);
  tapPicture("VTR_MS_Play.png");
  // The fade-up starts 1.18 s after the tap and lasts 1 s. The 1.1 s leaves a little over for it
  // to finish.
  until(1.2 + 1.18 + 1.1);
  ASSERT_EQ(drv.scene()->className(), "Level_Screen");
  drv.advance(1.6);  // its back key answers from 1.5 s
  // Cleared just before the key, so the scene list below holds the return to the title and nothing
  // earlier.
  drv.record().clear();
  drv.backKey();
  drv.advanceFrames(1);
  EXPECT_EQ(drv.record().details(RecKind::Scene), std::vector<std::string>{"VTR_MainScreen crossfade 0.500"});
  // The global must point at an overlay again, now one whose parent is the first child of the new
  // scene. Left over from the old title, it would have another parent.
  ASSERT_NE(vtr::MoreApp_Call, nullptr);
  EXPECT_EQ(vtr::MoreApp_Call->parent(), drv.scene()->children().front()) << "a new overlay on the new title";
  expectAt(picture("VTR_MS_Play.png"), 1500, 320, "play");
  expectAt(picture("VTR_MS_Title.png"), 376, 1200, "title");
  // Longer than the 1.05 s by which the buttons reached their places on the first visit, so the
  // second entrance must run in full too.
  drv.advance(1.1);
  expectAt(picture("VTR_MS_Play.png"), 389, 320, "play");
  expectAt(picture("VTR_MS_RateUs.png"), 389, 100, "rate");
}

}  // namespace
