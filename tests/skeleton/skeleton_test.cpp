// Skeleton data from files and a skeleton node playing tracks, driven
// frame by frame as a device would. The fixture "hero" holds:
//   Idle 2.0 s, Walk_1 0.5 s, Walk_2 1.0 s, Walk_3 1.5 s, Bend 1.25 s, Pose 0 s;
//   slots "body", "Sword", "River_View_4/Wood".
#include "engine/skeleton.h"
#include "tests/common/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/assets.h"
#include "engine/director.h"
#include "tools/drivers/driver.h"
#include "tools/drivers/snapshot.h"

using namespace eng;

namespace {

// Loads skeleton data from a fixture folder, puts a node playing it in a running scene and steps a
// driver through frames to see what plays and when. SetUp and any later call to start() boot the
// scene again and point hero at a new node, so a test that restarts must read hero afresh. Timing
// is checked by counting frames of 1/60 s, so 0.5 s is 30 frames. What the engine did is also read
// back from the Record, whose skeleton entries hold the calls and whose log entries hold
// complaints about bad names or files.
class SkeletonTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override {
    resetLayer();
    setAssetRoot("");
  }
  // A fresh layer with the hero skeleton, named "hero", in the running scene.
  void start() {
    // The root is set before the boot, because the callback already loads "hero" through it.
    setAssetRoot(VTR_FIXTURES "/skel");
    d.boot([&] {
      Scene* s = Scene::create();
      hero = SkeletonNode::create(SkeletonData::load("hero", 1.0f));
      hero->setName("hero");
      s->addChild(hero);
      Director::get().runWithScene(s);
    });
  }
  // Frames until the track shows `name`; -1 if not within `limit`.
  int framesUntil(const std::string& name, int limit = 600) {
    // The name is checked before the step, so 0 means it already plays with no frame run. A result
    // of 30 means it was first seen after 30 frames, which is 0.5 s.
    for (int f = 0; f <= limit; ++f) {
      if (hero->currentAnimation(0) == name) return f;
      d.advanceFrames(1);
    }
    return -1;
  }
  std::vector<std::string> skeletonRecord() const { return Record::get().details(RecKind::Skeleton); }
  bool logged(const std::string& part) const {
    // Only log lines that begin with "skeleton " count, so another part of the engine naming the
    // same text can't satisfy a test.
    for (const auto& l : Record::get().details(RecKind::Log))
      if (l.rfind("skeleton ", 0) == 0 && l.find(part) != std::string::npos) return true;
    return false;
  }

  Driver d;
  // A plain pointer that owns nothing: the node is held by the scene it was added to, and start()
  // overwrites the pointer.
  SkeletonNode* hero = nullptr;
};

TEST_F(SkeletonTest, AnimationLengthIsTheLastKeyframeOverAllTimelines) {
  const SkeletonData& data = hero->data();
  struct Case {
    const char* anim;
    double seconds;
  } cases[] = {
      {"Idle", 2.0},     // one bone timeline
      {"Walk_1", 0.5},   // a first key without "time" counts as 0
      {"Walk_2", 1.0},   // the longer of two timelines
      {"Walk_3", 1.5},   // an event after the last slot key
      {"Bend", 1.25},    // deform keys beyond the draw-order key
      {"Pose", 0.0},     // no keys at all
      {"Missing", 0.0},  // not in the file
  };
  // The name is streamed into the message because the loop shares one assertion, and a bare number
  // would not tell which row failed.
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(data.duration(c.anim), c.seconds) << c.anim;
  // Animation names are expected in sorted order. The slot names below are not: "body" stands
  // before "Sword", though capitals sort first by byte value.
  EXPECT_EQ(data.animationNames(),
            (std::vector<std::string>{"Bend", "Idle", "Pose", "Walk_1", "Walk_2", "Walk_3"}));
  EXPECT_EQ(data.slotNames(), (std::vector<std::string>{"body", "Sword", "River_View_4/Wood"}));
  EXPECT_FALSE(data.empty());
}

TEST_F(SkeletonTest, DataIsSharedPerNameAndScaleForTheProcess) {
  SkeletonDataPtr a = SkeletonData::load("hero", 1.0f);
  SkeletonDataPtr b = SkeletonData::load("hero", 1.0f);
  SkeletonDataPtr half = SkeletonData::load("hero", 0.5f);
  EXPECT_EQ(a.get(), b.get());
  // data() returns a reference, so comparing addresses shows that the node uses the shared object
  // itself and not a copy of it.
  EXPECT_EQ(a.get(), &hero->data());
  // The scale is part of the key, so 0.5 gives a second object. It has no effect on time: Idle
  // still lasts 2.0 s.
  EXPECT_NE(a.get(), half.get());
  EXPECT_FLOAT_EQ(half->scale(), 0.5f);
  EXPECT_DOUBLE_EQ(half->duration("Idle"), 2.0);
}

TEST_F(SkeletonTest, MissingOrMalformedFilesGiveEmptyDataAndALogLine) {
  const char* names[] = {"nothing_here", "noatlas", "truncated", "empty",
                         "toplevel",     "badtime", "badslots",  "badanims"};
  for (const char* name : names) {
    // Emptied for each name, so the log line found below comes from this load and not from an
    // earlier one.
    Record::get().clear();
    SkeletonDataPtr data = SkeletonData::load(name, 1.0f);
    // A failed load still gives an object, not null. The assertion stops the test here because the
    // next lines dereference it.
    ASSERT_TRUE(data) << name;
    EXPECT_TRUE(data->empty()) << name;
    EXPECT_TRUE(data->animationNames().empty()) << name;
    EXPECT_TRUE(data->slotNames().empty()) << name;
    EXPECT_TRUE(logged(name)) << name;
  }
  // A file is read once for the process: asked again in the same launch it
  // is not said again; in a new launch it is, once.
  auto linesNaming = [](const std::string& name) {
    int n = 0;
    for (const auto& l : Record::get().details(RecKind::Log)) n += l.find(name) != std::string::npos;
    return n;
  };
  // The loop above has already read "nothing_here" in this launch, so the next load is a repeat
  // and must add no line.
  Record::get().clear();
  SkeletonData::load("nothing_here", 1.0f);
  EXPECT_EQ(linesNaming("nothing_here"), 0);
  // Ends the launch. Of the two loads that follow, the first logs the missing file again and the
  // second stays silent, which makes one line.
  resetLayer();
  SkeletonData::load("nothing_here", 1.0f);
  SkeletonData::load("nothing_here", 1.0f);
  EXPECT_EQ(linesNaming("nothing_here"), 1);
  // Boots again so that hero is a live node in a running scene before a child is added to it.
  start();
  // A node on empty data plays nothing and does not fail.
  SkeletonNode* blank = SkeletonNode::create(SkeletonData::load("truncated", 1.0f));
  hero->addChild(blank);
  // The empty data has no "Idle", so the track stays empty and the current name reads as "" even
  // after a second of frames.
  blank->setAnimation(0, "Idle", true);
  d.advance(1.0);
  EXPECT_EQ(blank->currentAnimation(0), "");
}

TEST_F(SkeletonTest, QueuedEntryStartsWhenTheOneBeforeEnds) {
  struct Case {
    const char* what;
    // A function taking the node, not a fixed list of calls, since hero is a different object
    // after each start().
    std::function<void(SkeletonNode*)> build;
    const char* waitFor;
    int frame;  // first frame at which it plays
  } cases[] = {
      {"behind a non-looping entry",
       [](SkeletonNode* h) {
         // Walk_1 lasts 0.5 s, so Walk_2 is due at 0.5 * 60 = frame 30.
         h->setAnimation(0, "Walk_1", false);
         h->addAnimation(0, "Walk_2", true);
       },
       "Walk_2", 30},
      {"with a delay after the end",
       [](SkeletonNode* h) {
         // The delay is added to the end of the entry before: (0.5 + 0.25) * 60 = frame 45.
         h->setAnimation(0, "Walk_1", false);
         h->addAnimation(0, "Walk_2", true, 0.25);
       },
       "Walk_2", 45},
      {"behind a queued loop: after its first cycle",
       [](SkeletonNode* h) {
         // A loop with something queued behind it gives way after one cycle: 0.5 s of Walk_1 and
         // 1.0 s of Walk_2 end at frame 90.
         h->setAnimation(0, "Walk_1", false);
         h->addAnimation(0, "Walk_2", true);
         h->addAnimation(0, "Walk_3", false);
       },
       "Walk_3", 90},
      {"behind a loop that just started: after the cycle",
       [](SkeletonNode* h) {
         // The loop has run for no time yet, so its whole 2.0 s cycle is still ahead, which is
         // frame 120.
         h->setAnimation(0, "Idle", true);
         h->addAnimation(0, "Walk_1", false);
       },
       "Walk_1", 120},
      {"on an empty track: at once",
       [](SkeletonNode* h) {
         // Clearing first leaves nothing to wait behind, so the added entry is current as soon as
         // the call returns, before any frame runs.
         h->clearTracks();
         h->addAnimation(0, "Walk_3", false);
       },
       "Walk_3", 0},
  };
  for (const auto& c : cases) {
    // A new boot for each row, so no track, queue or elapsed time from the row before shifts the
    // frame count.
    start();
    c.build(hero);
    EXPECT_EQ(framesUntil(c.waitFor), c.frame) << c.what;
  }
}

TEST_F(SkeletonTest, QueuedBehindARunningLoopWaitsForTheCycleInProgress) {
  // Idle loops every 2 s; an entry queued during a cycle starts at its end.
  struct Case {
    int addAtFrame;
    int startsAtFrame;
  } cases[] = {{30, 120}, {119, 120}, {150, 240}, {239, 240}};
  for (const auto& c : cases) {
    start();
    hero->setAnimation(0, "Idle", true);
    d.advanceFrames(c.addAtFrame);
    hero->addAnimation(0, "Walk_1", false);
    // framesUntil counts from the moment of adding, so the frames already run are added back.
    // Added at 119, one more frame gives 120; added at 150, in the second cycle, 90 more give 240.
    EXPECT_EQ(framesUntil("Walk_1") + c.addAtFrame, c.startsAtFrame) << "added at frame " << c.addAtFrame;
    // An entry that starts leaves the queue, so nothing is left waiting behind it.
    EXPECT_TRUE(hero->queuedAnimations(0).empty());
  }
}

TEST_F(SkeletonTest, LeftoverTimeFlowsIntoTheNextEntry) {
  // Walk_1 (0.5) then Walk_3 (1.5): at 1.2 s Walk_3 has played 0.7 s.
  hero->setAnimation(0, "Walk_1", false);
  hero->addAnimation(0, "Walk_3", false);
  d.advance(1.2);
  EXPECT_EQ(hero->currentAnimation(0), "Walk_3");
  // The time is taken from where Walk_1 ended, 1.2 - 0.5 = 0.7.
  EXPECT_NEAR(hero->animationTime(0), 0.7, 1e-6);
}

TEST_F(SkeletonTest, LastNonLoopingEntryHoldsItsFinalPose) {
  int completed = 0;
  hero->setAnimation(0, "Walk_3", false, [&] { ++completed; });
  d.advance(1.0);
  // At 1.0 s of 1.5 s the entry is still running, so neither the flag nor the callback may have
  // fired.
  EXPECT_FALSE(hero->isComplete(0));
  EXPECT_EQ(completed, 0);
  d.advance(4.0);
  EXPECT_EQ(hero->currentAnimation(0), "Walk_3");
  EXPECT_TRUE(hero->isComplete(0));
  // After 5.0 s in all the time stands at the duration, 1.5, and does not run on.
  EXPECT_NEAR(hero->animationTime(0), 1.5, 1e-9);
  // Holding the last pose for another 3.5 s does not report completion again.
  EXPECT_EQ(completed, 1);
  // Something queued behind a finished entry plays on the next frame.
  hero->addAnimation(0, "Idle", true);
  d.advanceFrames(1);
  EXPECT_EQ(hero->currentAnimation(0), "Idle");
}

TEST_F(SkeletonTest, SetReplacesTheTrackAndItsQueue) {
  hero->setAnimation(0, "Walk_1", false);
  hero->addAnimation(0, "Walk_2", true);
  hero->addAnimation(0, "Walk_3", false);
  // Stops halfway through Walk_1, so the replacement happens while an entry plays and two more
  // wait.
  d.advance(0.25);
  hero->setAnimation(0, "Idle", true);
  EXPECT_EQ(hero->currentAnimation(0), "Idle");
  EXPECT_TRUE(hero->queuedAnimations(0).empty());
  // The old queue would have moved on at 0.5 s and 1.5 s, so 5 s is long enough for an entry that
  // survived the replacement to show itself.
  d.advance(5.0);
  EXPECT_EQ(hero->currentAnimation(0), "Idle");
  EXPECT_TRUE(hero->currentLoops(0));
}

TEST_F(SkeletonTest, ClearTrackLeavesTheOthersClearTracksEmptiesAll) {
  hero->setAnimation(0, "Idle", true);
  hero->setAnimation(1, "Walk_2", true);
  hero->clearTrack(1);
  EXPECT_EQ(hero->currentAnimation(0), "Idle");
  EXPECT_EQ(hero->currentAnimation(1), "");
  // Track 1 is filled again, so that clearTracks() has two busy tracks to empty.
  hero->setAnimation(1, "Walk_2", true);
  hero->clearTracks();
  EXPECT_EQ(hero->currentAnimation(0), "");
  EXPECT_EQ(hero->currentAnimation(1), "");
}

TEST_F(SkeletonTest, TimeScaleChangesOnlyTheSkeletonNotItsActions) {
  // moveBy is relative, so starting from 0 lets the later checks read the distance moved directly
  // as x.
  hero->setPosition(0, 0);
  hero->setTimeScale(2.0f);
  hero->setAnimation(0, "Walk_2", false);  // 1 s of skeleton time
  hero->addAnimation(0, "Idle", true);
  // The action runs on the node's own clock: at double skeleton speed it still takes 1 s, while
  // the 1 s Walk_2 is over in 0.5 s.
  hero->runAction(moveBy(1.0, Vec2(100, 0)));
  // At 0.5 s the skeleton has played its whole second, the move is halfway.
  d.advance(0.5);
  EXPECT_EQ(hero->currentAnimation(0), "Idle");
  EXPECT_NEAR(hero->position().x, 50, 1e-3);
  EXPECT_TRUE(hero->isRunningActions());
  d.advance(0.5);
  EXPECT_NEAR(hero->position().x, 100, 1e-3);
  EXPECT_FALSE(hero->isRunningActions());

  // Half speed: Walk_1 (0.5 s) lasts a whole second.
  hero->setTimeScale(0.5f);
  hero->setAnimation(0, "Walk_1", false);
  hero->addAnimation(0, "Walk_3", false);
  // 0.5 s of animation at half speed is 1 s of frames, hence 60. Setting a new scale works on a
  // node that has already been playing.
  EXPECT_EQ(framesUntil("Walk_3"), 60);
}

TEST_F(SkeletonTest, CompletionAtEveryCycleAndAtTheEnd) {
  std::vector<std::string> heard;
  int walkCycles = 0;
  hero->setCompleteListener(
      [&](int track, const std::string& name) { heard.push_back(std::to_string(track) + " " + name); });
  // This callback belongs to the one entry, while the listener above hears both tracks. A cycle of
  // Walk_2 therefore shows up in both counts.
  hero->setAnimation(0, "Walk_2", true, [&] { ++walkCycles; });
  hero->setAnimation(1, "Walk_1", false);
  d.advance(3.0);
  EXPECT_EQ(walkCycles, 3);
  // Walk_1 ends at 0.5 s, before the first cycle of Walk_2 at 1.0 s, so track 1 is heard first.
  // The cycle ending exactly at 3.0 s is counted.
  EXPECT_EQ(heard, (std::vector<std::string>{"1 Walk_1", "0 Walk_2", "0 Walk_2", "0 Walk_2"}));
}

TEST_F(SkeletonTest, ACompletionCallbackMaySetTheNextAnimation) {
  // The callback replaces the very entry whose completion is being reported, so the node must cope
  // with its track changing in the middle of an update.
  hero->setAnimation(0, "Walk_1", false, [&] { hero->setAnimation(0, "Walk_3", true); });
  d.advance(0.5);
  EXPECT_EQ(hero->currentAnimation(0), "Walk_3");
  d.advance(2.0);
  EXPECT_EQ(hero->currentAnimation(0), "Walk_3");
}

TEST_F(SkeletonTest, AdvancesOnlyWhileActive) {
  hero->setAnimation(0, "Walk_3", false);
  hero->pause();
  d.advance(1.0);
  // Exactly zero, not nearly: a paused node must not take even one frame. After resume() the time
  // counts from there, and the paused second is not caught up.
  EXPECT_DOUBLE_EQ(hero->animationTime(0), 0.0);
  hero->resume();
  d.advance(0.5);
  EXPECT_NEAR(hero->animationTime(0), 0.5, 1e-9);

  SkeletonNode* loose = SkeletonNode::create(SkeletonData::load("hero", 1.0f));
  // No parent holds this node, so the reference keeps it alive until the test ends.
  RefPtr<SkeletonNode> keep(loose);  // outside the tree
  loose->setAnimation(0, "Walk_3", false);
  d.advance(1.0);
  EXPECT_DOUBLE_EQ(loose->animationTime(0), 0.0);
}

TEST_F(SkeletonTest, SlotColourByNameAndMissingNamesAreNoOps) {
  hero->setSlotColor("Sword", {1, 1, 1, 0});
  hero->setSlotColor("River_View_4/Wood", {0.5f, 1, 1, 1});
  EXPECT_FLOAT_EQ(hero->slotColor("Sword").a, 0.0f);
  EXPECT_FLOAT_EQ(hero->slotColor("River_View_4/Wood").r, 0.5f);
  // Setting two slots leaves the third at its full alpha of 1.
  EXPECT_FLOAT_EQ(hero->slotColor("body").a, 1.0f);

  hero->setAnimation(0, "Idle", true);
  hero->setSlotColor("Shield", {1, 1, 1, 0});
  hero->setAnimation(0, "Fly", false);
  hero->addAnimation(0, "Fly", false);
  // Reading a slot the data lacks gives alpha 1, and not the 0 that was just set for that name.
  EXPECT_FLOAT_EQ(hero->slotColor("Shield").a, 1.0f);
  // An unknown animation name neither stops what plays nor enters the queue.
  EXPECT_EQ(hero->currentAnimation(0), "Idle");
  EXPECT_TRUE(hero->queuedAnimations(0).empty());
  EXPECT_TRUE(logged("Shield"));
  EXPECT_TRUE(logged("Fly"));

  // Said once per launch for each file and name; the record has every call.
  auto saying = [] {
    int n = 0;
    for (const auto& l : Record::get().details(RecKind::Log)) n += l.find("no slot Shield") != std::string::npos;
    return n;
  };
  // A second call with another colour is still the same file and name, so the log stays at one
  // line.
  hero->setSlotColor("Shield", {1, 1, 1, 1});
  EXPECT_EQ(saying(), 1);
  // After a new launch the name is logged once more. The three calls give one log line but three
  // record entries, and the calls made before start() are in neither count.
  start();
  for (int i = 0; i < 3; ++i) hero->setSlotColor("Shield", {1, 1, 1, 0});
  EXPECT_EQ(saying(), 1);
  int recorded = 0;
  for (const auto& l : skeletonRecord()) recorded += l.find("slot Shield") != std::string::npos;
  EXPECT_EQ(recorded, 3);
}

TEST_F(SkeletonTest, EveryCallIsInTheRecord) {
  hero->setAnimation(0, "Walk_1", false);
  hero->addAnimation(0, "Walk_2", true);
  hero->addAnimation(0, "Idle", false, 0.5);
  hero->setTimeScale(1.5f);
  hero->setSlotColor("Sword", {1, 1, 1, 0});
  hero->setAnimation(0, "Fly", true);
  hero->clearTrack(0);
  hero->clearTracks();
  // A delay left out is written as 0. A call with an unknown name is recorded too, marked
  // "missing", although it changed nothing on the track.
  EXPECT_EQ(skeletonRecord(), (std::vector<std::string>{
                                  "hero set 0 Walk_1 once",
                                  "hero add 0 Walk_2 loop 0",
                                  "hero add 0 Idle once 0.5",
                                  "hero timescale 1.5",
                                  "hero slot Sword 1 1 1 0",
                                  "hero set 0 Fly loop missing",
                                  "hero clear 0",
                                  "hero clear",
                              }));
  // Numbers read as "%g" writes them, whole ones too.
  Record::get().clear();
  // "%g" keeps six significant digits: 999999 fits as it is, while 1000000 needs seven and becomes
  // 1e+06, and 1234567 rounds to 1.23457e+06. Negative zero keeps its sign.
  const float values[][4] = {{0.5f, -0.0f, 999999, 1e6f}, {-3, 0.125f, 1.0f / 3, 1234567}};
  for (const auto& v : values) hero->setSlotColor("Sword", {v[0], v[1], v[2], v[3]});
  EXPECT_EQ(skeletonRecord(), (std::vector<std::string>{
                                  "hero slot Sword 0.5 -0 999999 1e+06",
                                  "hero slot Sword -3 0.125 0.333333 1.23457e+06",
                              }));
  // A node without a name is recorded under a short id.
  SkeletonNode* other = SkeletonNode::create(SkeletonData::load("hero", 1.0f));
  hero->addChild(other);
  other->clearTracks();
  const std::string last = skeletonRecord().back();
  // rfind with position 0 tests the start of the string alone. The rest of the id is left open,
  // and the line must end in the six characters of " clear".
  EXPECT_EQ(last.rfind("skel", 0), 0u) << last;
  EXPECT_EQ(last.substr(last.size() - 6), " clear") << last;
}

}  // namespace

namespace {

// Files made for one test in a folder of their own.
struct TempFiles {
  testtmp::TempDir dir{"vtr-skel"};
  std::string write(const std::string& name, const std::string& text) const {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // path is handed back for loading.
    std::ofstream(dir.file(name)) << text;
    return dir.file(name);
  }
};

TEST_F(SkeletonTest, DeeplyNestedFileLoadsWithoutExhaustingTheStack) {
  TempFiles f;
  const int depth = 100000;
  // As many closing as opening brackets, so the text is well-formed and only its depth is unusual.
  // A parser that calls itself per level would need 100000 frames here.
  std::string deep = "{\"animations\":{\"a\":{\"t\":" + std::string(depth, '[') + std::string(depth, ']') + "}}}";
  auto d = SkeletonData::loadFiles("deep", f.write("deep.json", deep), f.write("deep.atlas", "x"), 1.0f);
  ASSERT_NE(d, nullptr);
  // The nested arrays hold no key with a time, so the animation is known but has no length.
  EXPECT_EQ(d->duration("a"), 0);
}

TEST_F(SkeletonTest, ALoopOfANanosecondCompletesOnceAFrame) {
  TempFiles f;
  const std::string json =
      "{\"animations\":{\"blink\":{\"bones\":{\"b\":{\"rotate\":[{\"time\":0},{\"time\":1e-9}]}}}}}";
  auto d = SkeletonData::loadFiles("tiny", f.write("tiny.json", json), f.write("tiny.atlas", "x"), 1.0f);
  ASSERT_NEAR(d->duration("blink"), 1e-9, 1e-15);
  SkeletonNode* s = SkeletonNode::create(d);
  // A node outside the tree is not advanced, so it has to join the running scene before frames can
  // move it.
  Director::get().runningScene()->addChild(s);
  int completions = 0;
  // One frame of 1/60 s spans over 16 million cycles of 1e-9 s. Reporting each of them would stall
  // the frame, so completions are limited to one per frame.
  s->setAnimation(0, "blink", true, [&] { ++completions; });
  // The local d is the skeleton data and hides the fixture's driver of the same name, hence
  // this->.
  this->d.advanceFrames(30);
  EXPECT_LE(completions, 30);
  // 29 leaves room for one frame of the 30 without a completion.
  EXPECT_GE(completions, 29);
}

}  // namespace

namespace {

TEST_F(SkeletonTest, ASnapshotShowsWhereACharacterIsAndWhatItPlays) {
  hero->setPosition(200, 300);
  hero->setAnimation(0, "Walk_2", true);
  d.advanceFrames(1);
  const std::string svg = snapshotSvg();
  // Later searches start from this group's position, so text that stands before it in the picture
  // can't match.
  const size_t at = svg.find("<g data-skeleton=\"hero\"");
  ASSERT_NE(at, std::string::npos);
  // Its box stands on its place, 1024 - 300 = 724 down from the top.
  EXPECT_NE(svg.find("<rect x=\"160\" y=\"574\" width=\"80\" height=\"150\"", at), std::string::npos);
  // The box above fits the place set at the start: 160 + 80 / 2 is x 200, and 574 + 150 is its
  // foot at 724. The label joins the node's name and its current animation.
  EXPECT_NE(svg.find(">hero: Walk_2<", at), std::string::npos);
}

}  // namespace
