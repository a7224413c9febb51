// The twelve road scenes of levels 41 to 45, row by row: what set-up leaves
// (chain state, hero look, panel, tools, gate), when a tap first counts, and
// every tool path from the counted tap: its sounds, its verdict, its one
// change of screen, the lock after it and no loop left behind. Then the
// few things scenes have of their own, and the five levels played whole.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/button.h"
#include "engine/input.h"
#include "engine/sprite.h"
#include "screens/GameOver.h"
#include "shell/GUI_Panal.h"
#include "tests/common/level_harness.h"
#include "worlds/road/Road_4_3.h"
#include "worlds/road/Road_5_3.h"
#include "worlds/road/Road_View_3_1.h"

namespace {

using scenetest::kFrameSlack;
using scenetest::Sound;

// ---------------------------------------------------------------- the scenes

struct SceneRow {
  // Key of the row: the name handed to start() and the one sceneRow() looks up, so a path or a
  // level reaches its timings through it.
  const char* cls;
  // Decides whether the tools are enabled straight after set-up: they are disabled in family 'A'
  // and enabled in 'B' and 'C', though still at scale 0 in either case.
  char family;
  // Tags of the tools that solve the scene. Tags count from 1, and each row leaves at least one
  // tool out, which the early-tap test relies on.
  std::vector<int> right;
  // Tag of the tool that needs two taps, the first to unlock it and the second to count.
  int gated;  // 0: none
  // A printf pattern filled with the tag: tag 2 in "RV_1_Icon_%d.png" gives RV_1_Icon_2.png.
  const char* icons;
  // The tool with tag n stands at index n - 1, and the size of the list is the number of tools
  // expected.
  std::vector<eng::Vec2> at;
  double buttons;     // Button_Come (Road_5_3: after the fire-wood touch)
  // Later than the entry by 0.2 s in family 'A' (9.1 to 9.3 in Road_View_1) and by 0.1 s in the
  // others (6.9 to 7.0 in Road_View_4_1).
  double countsFrom;  // when a tap on a tool first counts, same clock
  int prince;
  int panelZ;
  // Null where nothing is gated. It is read only for the tag equal to gated, because building a
  // std::string from null is undefined.
  const char* lockedPicture;  // of the gated tool
};

// GoogleTest finds this by argument-dependent lookup and names the row by its class in messages,
// instead of dumping its bytes.
void PrintTo(const SceneRow& r, std::ostream* os) { *os << r.cls; }

const std::vector<eng::Vec2> kTwo{{264, 183}, {504, 183}};
const std::vector<eng::Vec2> kTwoHigh{{301, 185}, {467, 183}};
const std::vector<eng::Vec2> kThree{{224, 186}, {391, 186}, {553, 186}};

// Typed from the scenes' cards and timelines.
const SceneRow kScenes[] = {
    {"Road_View_1", 'A', {1}, 0, "RV_1_Icon_%d.png", kTwo, 9.1, 9.3, 0, 100, nullptr},
    {"Road_View_2_1", 'A', {2}, 0, "RV_2_1_Icon_%d.png", kTwo, 6.5, 6.7, 0, 100, nullptr},
    {"Road_View_2_2", 'A', {2}, 0, "RV_2_2_Icon_%d.png", kTwo, 11.7, 11.9, 0, 1000, nullptr},
    {"Road_View_3_1", 'A', {2}, 0, "RV_3_1_Icon_%d.png", kTwo, 7.7, 7.9, 0, 100, nullptr},
    {"Road_View_3_2",
     'A',
     {1, 3},
     3,
     "RV_3_2_Icon_%d.png",
     {{189, 183}, {378, 183}, {567, 183}},
     12.8,
     13.0,
     0,
     100,
     "Road_6_3_Icon_3.png"},
    {"Road_View_3_3",
     'B',
     {2, 3},
     3,
     "Road_3_3_Icon_%d.png",
     kThree,
     10.3,
     10.4,
     0,
     100,
     "Road_3_3_Icon_3.png"},
    {"Road_View_4_1", 'B', {1}, 0, "Road_4_1_Icon_%d.png", kTwoHigh, 6.9, 7.0, 0, 100, nullptr},
    {"Road_4_3", 'C', {2, 3}, 0, "Road_4_3_Icon_%d.png", kThree, 11.9, 12.0, 2, 100, nullptr},
    {"Road_5_1", 'C', {2}, 0, "Road_5_1_Icon_%d.png", kTwoHigh, 7.2, 7.3, 2, 100, nullptr},
    {"Road_5_2", 'C', {2}, 0, "Road_5_2_Icon_%d.png", kTwoHigh, 9.3, 9.4, 2, 100, nullptr},
    {"Road_5_3", 'C', {2, 3}, 0, "Road_5_3_Icon_%d.png", kThree, 3.3, 3.4, 2, 100, nullptr},
    {"Road_6_1", 'C', {1}, 0, "Road_6_1_Icon_%d.png", kTwoHigh, 6.3, 6.4, 2, 100, nullptr},
};

// Looks a row up by the text of its class name, since comparing with a std::string compares
// characters and not pointers.
const SceneRow& sceneRow(const std::string& cls) {
  for (const SceneRow& r : kScenes)
    if (cls == r.cls) return r;
  // An unknown name gets the first row, which keeps the returned reference valid. playChain()
  // compares the running scene's class with the row's, so a mismatch shows there.
  return kScenes[0];
}

// Shared by all the suites below. Row times pass through at(), which adds touchedAt, so the same
// code serves scenes timed from their start and the one timed from a touch.
struct RoadFixture : scenetest::SceneFixture {
  // Scene time of the fire-wood touch in `Road_5_3` (0 elsewhere): its tools
  // are timed from there.
  double touchedAt = 0;

  // Aims at where the node is seen now, so a prop that has scrolled with its landscape is still
  // hit. The extra frame means that now() read afterwards lies just past the touch.
  void touchAt(eng::Node* n) {
    eng::Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
    drv.advanceFrames(1);
  }
  // Null when the running scene is of another class, so buildCamp() may be called only while
  // Road_5_3 is showing.
  vtr::Road_5_3* camp() const { return dynamic_cast<vtr::Road_5_3*>(scene()); }
  // `Road_5_3` builds its campfire from touches: the stick once the view
  // has scrolled, the fire wood once the stick has turned into the spit.
  void buildCamp(double stickAt = 6.2, double woodAt = 7.8) {
    // The stick answers once the scroll has ended, which the camp test sees done by 6.05; 6.2
    // leaves a margin.
    until(stickAt);
    touchAt(camp()->stick());
    // The wood answers about 1.5 s after the stick. With the stick touched at 6.2 plus one frame,
    // 1.55 s later is about 7.77, just before 7.8.
    until(woodAt);
    touchAt(camp()->fireWood());
    // Taken after the touch's own frame, so it is about 7.82 with the default times, and tools due
    // at 3.3 come near 11.1 in scene time.
    touchedAt = now();
  }
  // Starts the row's scene and plays its opening; then its own clock.
  void open(const SceneRow& r) {
    // The scene must be running before buildCamp() can find its props. Clearing touchedAt makes
    // at() the identity for every scene but Road_5_3.
    start(r.cls);
    touchedAt = 0;
    if (std::string(r.cls) == "Road_5_3") buildCamp();
  }
  // Turns a row's time into scene time: 6.3 stays 6.3 in Road_6_1, while in Road_5_3 the moment of
  // the fire-wood touch is added.
  double at(double t) const { return touchedAt + t; }
  // A tool as a player takes it: twice while it is a locked gated tool,
  // the second time once it has unlocked. Returns the counted tap's time.
  double useTool(int tag) {
    // The scene itself is asked, so a tool that is not gated, or no longer needs two taps, gets a
    // single tap. The two frames let the unlocking take effect before the tap that counts.
    if (scene()->tapsFor(tag) == 2) {
      tapTool(tag);
      drv.advanceFrames(2);
    }
    return tapTool(tag);
  }
  // Once the fade is over, every looped sound playing belongs to the screen showing.
  void expectNoLoopLeftBehind() {
    // Longer than the slowest change of screen in the tables, 1.000 s, so the running scene is the
    // new one and the old one has had time to go.
    drv.advance(1.2);
    uint64_t showing = eng::Director::get().runningScene()->id();
    for (auto& e : eng::Audio::get().playing())
      if (e.loop) {
        // Sounds that play once may outlast their scene. Only loops are held to the owner check,
        // since they would go on without end.
        EXPECT_EQ(e.ownerScene, showing) << e.file << " left playing";
      }
  }
};

struct RoadScenes : RoadFixture, ::testing::WithParamInterface<SceneRow> {};

// Checks the state right after the opening. For Road_5_3 that means after the campfire is built
// but still 3.3 s before its tools, so the zero scale holds there too.
TEST_P(RoadScenes, SetUpWritesItsPlaceAndHidesItsTools) {
  const SceneRow& r = GetParam();
  open(r);
  // The place derived from the class name is the reference for the globals: level, position in the
  // chain, and the chain's length.
  vtr::ScenePlace place = vtr::scenePlace(r.cls);
  EXPECT_EQ(vtr::_CurrentStoryLevel, place.level);
  EXPECT_EQ(vtr::_whichStoryPart, place.position);
  EXPECT_EQ(vtr::isTotalSubLevel, vtr::chainLength(place.level));
  EXPECT_EQ(vtr::isWhichPrince, r.prince);
  // Counts direct children only. Exactly one panel must exist, so a set-up that adds a second one
  // fails even if both have the right order.
  int panels = 0;
  for (eng::Node* c : scene()->children())
    if (dynamic_cast<vtr::GUI_Panal*>(c)) {
      ++panels;
      EXPECT_EQ(c->localZOrder(), r.panelZ);
    }
  EXPECT_EQ(panels, 1);
  ASSERT_EQ(scene()->toolButtons().size(), r.at.size());
  for (int tag = 1; tag <= static_cast<int>(r.at.size()); ++tag) {
    eng::Button* b = tool(tag);
    char picture[40];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    EXPECT_EQ(b->pictureName(), tag == r.gated ? std::string(r.lockedPicture) : std::string(picture));
    EXPECT_EQ(b->tag(), tag);
    EXPECT_EQ(b->position(), r.at[tag - 1]);
    EXPECT_FLOAT_EQ(b->scaleX(), 0);
    EXPECT_EQ(b->isEnabled(), r.family != 'A') << "tool " << tag;
    EXPECT_EQ(scene()->isRightTag(tag), std::find(r.right.begin(), r.right.end(), tag) != r.right.end());
    // The number of taps a tool still needs, which useTool() reads to decide whether to unlock
    // first.
    EXPECT_EQ(scene()->tapsFor(tag), tag == r.gated ? 2 : 1);
  }
  if (r.gated) {
    EXPECT_EQ(tool(r.gated)->name(), "VIDEOADSHOW");
  }
}

TEST_P(RoadScenes, ATapBeforeTheToolsCountsForNothing) {
  const SceneRow& r = GetParam();
  open(r);
  // A tenth of a second early; with the 0.05 s advance below, the check still falls before the
  // tools' entry.
  until(at(r.buttons) - 0.1);
  // Taps the spots where the tools will stand. The tapped y is the tool's y drawn towards 512 by a
  // factor of 0.8: 183 gives 512 - 329 * 0.8 = 248.8.
  for (const eng::Vec2& p : r.at) drv.tap(p.x, 512 + (p.y - 512) * 0.8f);
  drv.advance(0.05);
  EXPECT_TRUE(playsOf("button_press.mp3").empty());
  // The tools come at their time, with the entry sound, and a tap counts from then.
  until(at(r.buttons) + 0.05);
  std::vector<double> entry = playsOf("Button_Scale.mp3");
  ASSERT_EQ(entry.size(), 1u);
  EXPECT_NEAR(entry[0], at(r.buttons), kFrameSlack);
  // One frame past the limit, so that rounding of the frame times cannot put the tap before it.
  until(at(r.countsFrom) + 1.0 / 60);
  // Finds the lowest wrong tag: with {1, 3} right it is 2. Gated tools are all among the right
  // ones, so a wrong tool needs one tap and gives exactly one press sound.
  int wrong = 0;
  for (int tag = 1; tag <= static_cast<int>(r.at.size()) && !wrong; ++tag)
    if (!scene()->isRightTag(tag)) wrong = tag;
  tapTool(wrong);
  EXPECT_EQ(playsOf("button_press.mp3").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadScenes, ::testing::ValuesIn(kScenes),
                         [](const ::testing::TestParamInfo<SceneRow>& i) {
                           // GoogleTest needs a distinct name for each parameter of a suite, so a
                           // class may have only one row in kScenes.
                           return std::string(i.param.cls);
                         });

// ---------------------------------------------------------------- the paths

struct PathRow {
  const char* name;
  // Must have a row in kScenes, which supplies the opening, the tool positions and the time of the
  // first tap.
  const char* cls;
  int tag;
  // Each listed file must play exactly at these times and no more often. Files that are not listed
  // are not checked, so an empty list checks no sound.
  std::vector<Sound> sounds;  // from the counted tap
  // Seconds from the counted tap until the mark shows. At 0 it comes with the tap, and there is no
  // earlier moment to test.
  double verdict;
  // Also states whether the tool is right: the test requires isRightTag() to agree with this
  // picture.
  const char* mark;
  // Seconds from the counted tap to the start of the change of screen, not to the end of its fade.
  double end;
  // The change as screens() records it: the class that follows, the transition and its length in
  // seconds.
  const char* screen;
};

void PrintTo(const PathRow& r, std::ostream* os) { *os << r.name; }

const char* const kOver = "GameOver crossfade 0.500";
const char* const kDone = "Level_Complete_View crossfade 1.000";

// Typed from the scenes' timelines.
const PathRow kPaths[] = {
    {"TreeAxe",
     "Road_View_1",
     1,
     {{"Axe.mp3", {0.15, 0.65, 1.15, 1.65, 2.15, 2.65, 3.15}}, {"Ch_Yay.mp3", {4.0}}, {"Ch_Walk.mp3", {4.0}}},
     4.0,
     "CM_Right.png",
     9.0,
     kDone},
    {"TreeFire",
     "Road_View_1",
     2,
     {{"Fire_On_wood.mp3", {0}}, {"Ch_Upset_Boy_Sfx.mp3", {0.3}}},
     2.3,
     "CM_Wrong.png",
     4.3,
     kOver},
    {"CowsWater",
     "Road_View_2_1",
     2,
     {{"Throw_Object.mp3", {0}},
      {"Water_Bottle_Water.mp3", {0.5}},
      {"Cow_Sfx.mp3", {2.2}},
      {"Ch_AHHAN.mp3", {5.2}},
      {"Ch_Walk.mp3", {5.2}}},
     5.2,
     "CM_Right.png",
     9.2,
     "Road_View_2_2 crossfade 0.500"},
    {"CowsStick",
     "Road_View_2_1",
     1,
     {{"Throw_Object.mp3", {0, 2.0}}, {"Cow_angry_1.mp3", {3.0}}, {"Ch_Stuck_1.mp3", {4.2}}},
     3.0,
     "CM_Wrong.png",
     6.0,
     kOver},
    {"CrossingStone",
     "Road_View_2_2",
     2,
     {{"Net_Trash_Sfx.mp3", {0}}, {"Ch_Yay.mp3", {0.5}}, {"Ch_Walk.mp3", {0.5}}},
     0,
     "CM_Right.png",
     10.0,
     kDone},
    {"CrossingCement",
     "Road_View_2_2",
     1,
     {{"Panel_Entry.mp3", {0}},
      {"Cement_Mixture.mp3", {0.7}},
      {"Ch_Walk.mp3", {6.0}},
      {"FALL_INTO_Cement.mp3", {7.5}},
      {"Ch_Stuck_1.mp3", {8.2}},
      {"Ch_Stuck_2.mp3", {8.2}}},
     12.5,
     "CM_Wrong.png",
     12.7,
     kOver},
    {"TrashFire",
     "Road_View_3_1",
     2,
     {{"Fire_Lamp.mp3", {0}}, {"Ch_Yay.mp3", {5.1}}, {"Ch_Walk.mp3", {5.1}}},
     5.1,
     "CM_Right.png",
     15.1,
     "Road_View_3_2 crossfade 0.500"},
    {"TrashDustbin",
     "Road_View_3_1",
     1,
     {{"Tool_Exit.mp3", {0}},
      {"Dustbin_Open.mp3", {1.0}},
      {"Dustbin_Object_Dump.mp3", {3.0}},
      {"Ch_Scare.mp3", {3.0}}},
     6.0,
     "CM_Wrong.png",
     6.0,
     kOver},
    {"EaglesWire",
     "Road_View_3_2",
     1,
     {{"ShortCircuit_Tool.mp3", {0, 1.7}}, {"Ch_Walk.mp3", {1.7}}, {"Ch_Yay.mp3", {2.0}}},
     0,
     "CM_Right.png",
     10.0,
     "Road_View_3_3 crossfade 0.500"},
    {"EaglesBread",
     "Road_View_3_2",
     3,
     {{"Eagle_Sfx.mp3", {1.05}},
      {"Ch_Yay.mp3", {2.0}},
      {"Ch_Yahoo_Sfx.mp3", {2.05}},
      {"Ch_Walk.mp3", {4.05}}},
     0,
     "CM_Right.png",
     10.0,
     "Road_View_3_3 crossfade 0.500"},
    {"EaglesRope",
     "Road_View_3_2",
     2,
     {{"Rope_Swoosh.mp3", {0}},
      {"Eagle_Sfx.mp3", {0.4667}},
      {"Ch_Stuck_1.mp3", {0.4667}},
      {"Ch_Stuck_2.mp3", {1.4667}}},
     2.4667,
     "CM_Wrong.png",
     2.6667,
     kOver},
    {"CageFist",
     "Road_View_3_3",
     2,
     {{"Punch_To_Door.mp3", {0.6}},
      {"Metal_Door_Fall.mp3", {1.15}},
      {"Ch_Yay.mp3", {1.3}},
      {"Ch_Walk.mp3", {1.3}}},
     5.1,
     "CM_Right.png",
     15.1,
     kDone},
    {"CageKey",
     "Road_View_3_3",
     3,
     {{"Key_Unlock_Door.mp3", {0}},
      {"Metal_Door_Sfx.mp3", {3.36}},
      {"Ch_Yay.mp3", {3.8}},
      {"Ch_Walk.mp3", {3.8}}},
     5.1,
     "CM_Right.png",
     15.1,
     kDone},
    {"CageCurrent",
     "Road_View_3_3",
     1,
     {{"ShortCircuit_Tool.mp3", {0.35}}, {"Ch_Fear_Sfx.mp3", {0.35}}},
     1.35,
     "CM_Wrong.png",
     2.65,
     kOver},
    {"KnightKnife",
     "Road_View_4_1",
     1,
     {{"Throw_Object.mp3", {0.5}}, {"Ch_Stuck_1.mp3", {0.75}}, {"Ch_Yay.mp3", {0.75}}},
     0.75,
     "CM_Right.png",
     2.75,
     "Road_4_3 crossfade 0.500"},
    {"KnightArrow",
     "Road_View_4_1",
     2,
     {{"Gun_Sfx.mp3", {0.5}}, {"Arrow_Sfx.mp3", {3.9}}, {"Ch_Stuck_1.mp3", {3.9}}},
     4.9,
     "CM_Wrong.png",
     5.9,
     kOver},
    {"CoconutGun",
     "Road_4_3",
     2,
     {{"Gun_Sfx.mp3", {1.0}},
      {"Stone_Fall.mp3", {1.6}},
      {"snd_drink_syrup.mp3", {4.6}},
      {"Ch_Yay.mp3", {7.6}},
      {"Ch_Walk.mp3", {9.6}}},
     4.6,
     "CM_Right.png",
     15.6,
     "Road_5_1 crossfade 0.500"},
    {"CoconutKnock",
     "Road_4_3",
     3,
     {{"snd_HammerTap.mp3", {0.4, 0.8, 1.2, 1.6}},
      {"snd_PanelEntry.mp3", {2.1}},
      {"snd_drink_syrup.mp3", {3.1}},
      {"Ch_Yay.mp3", {6.1}},
      {"Ch_Walk.mp3", {8.1}}},
     3.1,
     "CM_Right.png",
     14.1,
     "Road_5_1 crossfade 0.500"},
    {"CoconutAxe",
     "Road_4_3",
     1,
     {{"Tree_Falling.mp3", {0}}, {"snd_HammerTap.mp3", {0.4, 0.8, 1.2, 1.6, 2.4}}, {"Ch_Stuck_1.mp3", {3.2}}},
     2.5,
     "CM_Wrong.png",
     5.2,
     kOver},
    {"FoxDart",
     "Road_5_1",
     2,
     {{"snd_throwknife.mp3", {0.5}},
      {"snd_MagicalCartoonSpell.mp3", {1.5}},
      {"Ch_Yay.mp3", {3.0}},
      {"Ch_Walk.mp3", {4.0}}},
     3.0,
     "CM_Right.png",
     10.0,
     kDone},
    {"FoxMeat",
     "Road_5_1",
     1,
     {{"snd_eatting.mp3", {2.0}}, {"snd_fox_fight.mp3", {2.5}}, {"Ch_Stuck_2.mp3", {6.8}}},
     5.0,
     "CM_Wrong.png",
     8.8,
     kOver},
    {"NightFireStones",
     "Road_5_2",
     2,
     {{"Stone_mortar.mp3", {0.2, 1.09, 1.98}},
      {"snd_Fire.mp3", {2.67}},
      {"Ch_Yay.mp3", {5.2}},
      {"Ch_Walk.mp3", {7.2}}},
     4.0,
     "CM_Right.png",
     8.0,
     "Road_5_3 crossfade 0.500"},
    {"NightLamp",
     "Road_5_2",
     1,
     {{"snd_Lighter.mp3", {0}}, {"snd_wind.mp3", {1.0}}, {"Ch_sad.mp3", {3.5}}},
     2.0,
     "CM_Wrong.png",
     5.0,
     kOver},
    {"DogRoar",
     "Road_5_3",
     2,
     {{"snd_roar_1.mp3", {0}}, {"Ch_Yay.mp3", {3.9333}}},
     2.0,
     "CM_Right.png",
     5.0,
     "Road_6_1 crossfade 1.000"},
    {"DogLion",
     "Road_5_3",
     3,
     {{"snd_roar_1.mp3", {0}}, {"Ch_Yay.mp3", {2.333}}},
     2.0,
     "CM_Right.png",
     5.0,
     "Road_6_1 crossfade 1.000"},
    {"DogBomb",
     "Road_5_3",
     1,
     {{"snd_Bomb_Blast.mp3", {0}}, {"Ch_Ouch_Boy_Sfx.mp3", {2.0}}},
     2.0,
     "CM_Wrong.png",
     4.0,
     kOver},
    {"TornadoCarriage", "Road_6_1", 1, {{"Ch_Yay.mp3", {7.0}}}, 6.0, "CM_Right.png", 10.0, kDone},
    {"TornadoTent", "Road_6_1", 2, {}, 4.1, "CM_Wrong.png", 6.1, kOver},
};

struct RoadPaths : RoadFixture, ::testing::WithParamInterface<PathRow> {};

// Plays one tool from its tap to the next screen. The order matters: marks are looked for while
// the scene still exists, and sounds and changes are read from the record afterwards.
TEST_P(RoadPaths, PlaysItsSoundsShowsItsVerdictAndLeavesOnce) {
  const PathRow& r = GetParam();
  const SceneRow& s = sceneRow(r.cls);
  open(s);
  until(at(s.countsFrom) + 0.1);
  // Press sounds are counted from this base, so only the taps of this path enter the comparisons.
  const size_t tapsBefore = playsOf("button_press.mp3").size();
  // Read before the tap, because the mark must appear at the spot where the tool stood at rest,
  // whatever happens to the tool afterwards.
  const eng::Vec2 toolAt = tool(r.tag)->position();
  const double tap = useTool(r.tag);
  EXPECT_EQ(playsOf("button_press.mp3").size() - tapsBefore, static_cast<size_t>(r.tag == s.gated ? 2 : 1));
  EXPECT_EQ(scene()->isRightTag(r.tag), std::string(r.mark) == "CM_Right.png");

  // Nothing answers after the lock: another tool, or the same again.
  for (int tag = 1; tag <= static_cast<int>(s.at.size()); ++tag) tapTool(tag);
  EXPECT_EQ(playsOf("button_press.mp3").size() - tapsBefore, static_cast<size_t>(r.tag == s.gated ? 2 : 1));

  // Skipped for verdicts that come with the tap, as in CrossingStone, where a look 0.05 s earlier
  // would fall before the tap.
  if (r.verdict > 0.1) {
    until(tap + r.verdict - 0.05);
    EXPECT_EQ(drv.findByPicture(r.mark), nullptr) << "verdict too early";
  }
  until(tap + r.verdict + 0.05);
  // A verdict at the end is seen on the scene as it fades out.
  eng::Node* root = r.verdict < r.end ? nullptr : eng::Director::get().outgoingScene();
  // In TrashDustbin verdict and end are both 6.0, so at 6.05 the change has begun and the mark is
  // searched for in the outgoing scene. Elsewhere the null root leaves the search at its default.
  eng::Node* mark = drv.findByPicture(r.mark, root);
  ASSERT_NE(mark, nullptr) << "no verdict by " << r.verdict;
  EXPECT_EQ(mark->position(), toolAt);
  // The opposite mark must be absent too, so a scene that shows both verdicts fails.
  EXPECT_EQ(drv.findByPicture(std::string(r.mark) == "CM_Right.png" ? "CM_Wrong.png" : "CM_Right.png", root),
            nullptr);

  // Runs a second past the change, so that a second change of screen in that time would be
  // recorded and break the count below.
  until(tap + r.end + 1.0);
  for (const Sound& snd : r.sounds) {
    // The next screen's own sounds are not the path's.
    std::vector<double> got = playsBetween(snd.file, tap, tap + r.end + 0.02);
    // Must stop the test on a mismatch, since the loop below uses the index of one list in the
    // other.
    ASSERT_EQ(got.size(), snd.at.size()) << snd.file;
    for (size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], snd.at[i], kFrameSlack) << snd.file << " #" << i;
  }
  auto changes = screens();
  ASSERT_EQ(changes.size(), 1u);
  EXPECT_EQ(changes[0].first, r.screen);
  // Changes are recorded in scene time, so the tap's time is taken off: a tap at 9.4 in
  // Road_View_1 with end 9.0 expects the change near 18.4.
  EXPECT_NEAR(changes[0].second - tap, r.end, kFrameSlack);
  expectNoLoopLeftBehind();
}

INSTANTIATE_TEST_SUITE_P(Road, RoadPaths, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathRow>& i) {
                           return std::string(i.param.name);
                         });

// ---------------------------------------------------------------- what each scene has of its own

using RoadOwn = RoadFixture;

TEST_F(RoadOwn, TheCrossingSlidesTheCrowAndTheManWithItsBackground) {
  start("Road_View_2_2");
  std::vector<eng::SkeletonNode*> crow = skeletons("Crow2"), man = skeletons("Man2");
  ASSERT_EQ(crow.size(), 1u);
  ASSERT_EQ(man.size(), 1u);
  eng::Node* background = drv.findByPicture("RV_2_2_Bg.png");
  ASSERT_NE(background, nullptr);
  // Being children of the background is what makes both figures slide with it; their own positions
  // need not change.
  EXPECT_EQ(crow[0]->parent(), background);
  EXPECT_EQ(man[0]->parent(), background);
  until(6.05);
  EXPECT_NEAR(background->position().x, 0, 0.01);
}

TEST_F(RoadOwn, TheTrashLandsOnTheRoadOutOfTheTippedBin) {
  start("Road_View_3_1");
  until(8.0);
  tapTool(1);
  // Late enough for the rubbish to have landed, and before the path's end at 6.0, so the scene is
  // still the running one for the cast below.
  until(now() + 5.1);
  auto* s = dynamic_cast<vtr::Road_View_3_1*>(scene());
  ASSERT_NE(s, nullptr);
  std::vector<eng::Node*> rubbish =
      drv.findAll([](eng::Node* n) { return n->pictureName() == "RV_3_1_Trash_1.png"; });
  ASSERT_EQ(rubbish.size(), 6u);
  for (int i = 1; i <= 6; ++i) {
    eng::Node* r = rubbish[i - 1];
    // The pieces must belong to the scene itself, upright and at full size. Under a tipped parent
    // they would take on its turn, and their positions could not be compared with the landing
    // points.
    EXPECT_EQ(r->parent(), s) << "rubbish " << i;
    EXPECT_EQ(r->localZOrder(), 5);
    EXPECT_FLOAT_EQ(r->rotation(), 0);
    EXPECT_FLOAT_EQ(r->scaleX(), 1);
    EXPECT_EQ(r->position(), s->rubbishLanding(i));
  }
}

TEST_F(RoadOwn, TheCoconutLandscapeScrollsUnderTheStillTools) {
  start("Road_4_3");
  auto* s = dynamic_cast<vtr::Road_4_3*>(scene());
  ASSERT_NE(s, nullptr);
  // The hero and the cloud hang in the moving world, while the tools are children of the scene and
  // so stay put.
  EXPECT_EQ(hero()->parent(), s->world());
  EXPECT_EQ(s->cloud(1)->parent(), s->world());
  until(6.05);
  // With the world at -768, the hero's 152 on the screen corresponds to 920 inside the world.
  EXPECT_EQ(s->world()->position(), eng::Vec2(-768, 0));
  // On the screen the hero has come from 200 to 152 while walking.
  EXPECT_NEAR(heroSkeleton()->position().x + s->world()->position().x, 152, 0.01);
  EXPECT_EQ(tool(2)->position(), eng::Vec2(391, 186));
  EXPECT_EQ(tool(2)->parent(), s);
}

TEST_F(RoadOwn, TheCampAnswersOnlyItsNextPropWhereItNowLies) {
  start("Road_5_3");
  vtr::Road_5_3* s = camp();
  ASSERT_NE(s, nullptr);
  // Before the scroll has ended the stick counts for nothing.
  until(5.8);
  touchAt(s->stick());
  // The states run in order: 0 while the view scrolls, 1 when the stick can be touched, 2 when the
  // fire wood can, 3 once the camp is built. A touch out of turn leaves the state as it is.
  EXPECT_EQ(s->openingState(), 0);
  EXPECT_TRUE(playsOf("snd_magicSound.mp3").empty());
  until(6.05);
  EXPECT_EQ(s->openingState(), 1);
  // The stick is seen where the landscape took it, not at its place in it.
  EXPECT_NEAR(drv.screenCentre(s->stick()).x, 313, 0.5);
  // The fire wood does not count yet.
  touchAt(s->fireWood());
  EXPECT_EQ(s->openingState(), 1);
  touchAt(s->stick());
  const double stickAt = now();
  EXPECT_EQ(playsOf("snd_magicSound.mp3").size(), 1u);
  // Gone from sight: a second touch does nothing.
  touchAt(s->stick());
  EXPECT_EQ(playsOf("snd_magicSound.mp3").size(), 1u);
  until(stickAt + 1.45);
  touchAt(s->fireWood());
  // The looks at 1.45 and 1.55 s after the stick bracket the moment when the wood begins to
  // answer; a touch before it must not be remembered.
  EXPECT_EQ(s->openingState(), 1);
  until(stickAt + 1.55);
  EXPECT_EQ(s->openingState(), 2);
  // However late the fire wood comes, the tools come 3.3 s after it.
  until(20.0);
  // By 20 s tools timed from the scene's start would long have come. Their zero scale shows that
  // the wait hangs on the touch.
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  touchAt(s->fireWood());
  const double woodAt = now();
  EXPECT_EQ(s->openingState(), 3);
  until(woodAt + 0.5);
  EXPECT_TRUE(playingFile("Fire_SFX.mp3"));
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
  until(woodAt + 3.25);
  // Just before 3.3 s the tools are still unseen, and a quarter of a second after it they have
  // reached full size.
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  until(woodAt + 3.55);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 1);
  ASSERT_EQ(playsOf("Button_Scale.mp3").size(), 1u);
  EXPECT_NEAR(playsOf("Button_Scale.mp3")[0] - woodAt, 3.3, kFrameSlack);
}

// Loses with the bomb, resumes with coins and then wins, to show that a resumed scene starts its
// opening afresh and can still be completed.
TEST_F(RoadOwn, ACoinResumeBuildsTheCampAgainFromItsOpening) {
  start("Road_5_3");
  buildCamp();
  until(at(3.5));
  const double tap = tapTool(1);
  // The bomb's path ends 4.0 s after the tap, so the change to GameOver has just been recorded
  // when it is followed.
  until(tap + 4.05);
  followTo("GameOver crossfade 0.500");
  until(1.5);
  eng::Node* resume = drv.findByTag(vtr::GameOver::kCoinResumeTag);
  ASSERT_NE(resume, nullptr);
  drv.tap(drv.screenCentre(resume));
  drv.advance(1.5);
  followTo("Road_5_3 crossfade 0.500");
  until(0.5);
  ASSERT_NE(camp(), nullptr);
  EXPECT_EQ(camp()->openingState(), 0);
  // Road_5_3 is the second scene of level 45. The resume keeps that place, and the first bar stays
  // full, although the camp itself is undone.
  EXPECT_EQ(vtr::_whichStoryPart, 2);
  EXPECT_FLOAT_EQ(bars().at(0), 100);
  EXPECT_FLOAT_EQ(tool(1)->scaleX(), 0);
  // Sets touchedAt again on the new scene's clock; with the old value the tools' times would be
  // counted from a touch in the scene that was left.
  buildCamp();
  until(at(3.5));
  const double again = tapTool(3);
  until(again + 5.1);
  EXPECT_EQ(screens().back().first, "Road_6_1 crossfade 1.000");
}

// ---------------------------------------------------------------- the levels

struct LevelRow {
  int level;
  // Entry i goes to position i + 1 of the chain, as sceneAt() counts from 1. Each is a right tool,
  // since a wrong one would lead to GameOver.
  std::vector<int> tags;  // the tool each scene of the chain gets
};

void PrintTo(const LevelRow& r, std::ostream* os) { *os << "level " << r.level; }

// The tags for 43 include both gated tools, tag 3 in Road_View_3_2 and in Road_View_3_3, so the
// unlocking tap is played within a chain as well.
const LevelRow kLevels[] = {{41, {1}}, {42, {2, 2}}, {43, {2, 3, 3}}, {44, {1, 3, 2}}, {45, {2, 3, 1}}};

struct RoadLevels : RoadFixture, ::testing::WithParamInterface<LevelRow> {
  // Plays the chain from its first scene; each scene's counted tap comes at
  // its row's time. Returns the scene time of the last change of screen.
  void playChain(const LevelRow& r) {
    start(vtr::sceneAt(r.level, 1));
    for (size_t i = 0; i < r.tags.size(); ++i) {
      const SceneRow& s = sceneRow(vtr::sceneAt(r.level, static_cast<int>(i) + 1));
      ASSERT_EQ(scene()->className(), s.cls);
      // Needed for level 45: the offset of about 7.8 from the camp would otherwise delay the tap
      // in Road_6_1, which is timed from its own start.
      touchedAt = 0;
      if (std::string(s.cls) == "Road_5_3") buildCamp();
      until(at(s.countsFrom) + 0.1);
      const double tap = useTool(r.tags[i]);
      double end = -1;
      // Steps by single frames so that it stops right at the change. The limit of 30 s is well
      // above the longest path, 15.6 s, and ends the wait if the scene never leaves.
      for (double t = 0; t < 30 && end < 0; t += eng::kFrame) {
        drv.advanceFrames(1);
        for (auto& [screen, when] : screens())
          if (when > tap) end = when;
      }
      // A failed ASSERT returns from playChain() only, which is why the calling test looks at
      // HasFailure() before going on.
      ASSERT_GE(end, 0) << s.cls << " never left";
      followTo(screens().back().first);
      until(0.6);
    }
  }
};

TEST_P(RoadLevels, PlaysThroughWithItsBarsFillingInOrder) {
  const LevelRow& r = GetParam();
  playChain(r);
  if (HasFailure()) return;
  EXPECT_EQ(eng::Director::get().runningScene()->className(), "Level_Complete_View");
  // One more than the number of scenes played: after the three of level 43 it is 4.
  EXPECT_EQ(vtr::_whichSubPalace, static_cast<int>(r.tags.size()) + 1);
}

INSTANTIATE_TEST_SUITE_P(Road, RoadLevels, ::testing::ValuesIn(kLevels),
                         [](const ::testing::TestParamInfo<LevelRow>& i) {
                           return "Level" + std::to_string(i.param.level);
                         });

}  // namespace
