/*
 * Provides the shared behaviour of the road scenes. A table keyed by class name gives a scene its
 * family and right tags; the constructor turns these into frame settings, and Right_Tool uses them
 * to pick the method to run. The rest are building blocks for scenes: clouds and smoke, walk-ins,
 * sounds and exits. One tool may also be gated: its first tap starts a per-frame check that waits
 * for Video_Show, and a later tap uses the tool. That state is kept in the button's name and the
 * gate fields.
 */
#include "worlds/road/RoadScene.h"


#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

namespace {

// One row per road class, in level order: its family and its right tags
// (every other tag is wrong).
struct RoadRow {
  const char* cls;
  RoadFamily family;
  // Order matters where a family has a method for each right tool: the first tag goes to
  // Right_Tool1 and the other to Right_Tool2.
  std::vector<int> right;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
const std::vector<RoadRow>& roadRows() {
  // clang-format off
  static const std::vector<RoadRow> rows = {
      {"Road_View_1", RoadFamily::A, {1}},
      {"Road_View_2_1", RoadFamily::A, {2}},
      {"Road_View_2_2", RoadFamily::A, {2}},
      {"Road_View_3_1", RoadFamily::A, {2}},
      {"Road_View_3_2", RoadFamily::A, {1, 3}},
      {"Road_View_3_3", RoadFamily::B, {2, 3}},
      {"Road_View_4_1", RoadFamily::B, {1}},
      {"Road_4_3", RoadFamily::C, {2, 3}},
      {"Road_5_1", RoadFamily::C, {2}},
      {"Road_5_2", RoadFamily::C, {2}},
      {"Road_5_3", RoadFamily::C, {2, 3}},
      {"Road_6_1", RoadFamily::C, {1}},
      {"Road_6_2", RoadFamily::D, {2}},
      {"Road_6_3", RoadFamily::D, {2, 3}},
      {"Road_View_7_1", RoadFamily::E, {2}},
      {"Road_View_7_2", RoadFamily::E, {1}},
      {"Road_View_7_3", RoadFamily::E, {1, 3}},
      {"Road_View_8_1", RoadFamily::E, {1}},
      {"Road_View_8_2", RoadFamily::E, {2}},
      {"Road_View_8_3", RoadFamily::E, {1}},
      {"Road_View_8_4", RoadFamily::E, {1, 3}},
      {"Road_9_1", RoadFamily::F, {2}},
      {"Road_9_2", RoadFamily::F, {1}},
      {"Road_9_3", RoadFamily::F, {1}},
      {"Road_9_4", RoadFamily::F, {2}},
      {"Road_10_1", RoadFamily::F, {2}},
      {"Road_10_2", RoadFamily::F, {1, 2}},
      {"Road_10_3", RoadFamily::F, {1}},
      {"Road_10_4", RoadFamily::F, {2}},
  };
  // clang-format on
  return rows;
}

// Compares by content and returns null for an unknown class. The pointer stays valid because the
// table is static and never changed.
const RoadRow* roadRow(const std::string& cls) {
  for (const RoadRow& r : roadRows())
    if (cls == r.cls) return &r;
  return nullptr;
}

bool hasRoadRow(const std::string& cls) { return roadRow(cls) != nullptr; }

VTR_WORLD_ROWS("road", hasRoadRow)

const RoadRow& rowOf(const std::string& cls) { return requireRow(roadRow(cls), "road", cls); }

}  // namespace

// Family A is the one whose tools are born disabled, and so the one that asks for AfterGrow; those
// two settings must change together. The other families start enabled and use Never. The lock is
// not among the shared choices, so a new family has to pick its own.
FrameSettings roadFrameSettings(RoadFamily family) {
  // What most families choose; each family then sets where it differs.
  FrameSettings f;
  f.tapSound = "button_press.mp3";
  f.keyEnableAt = 2.0;
  f.verdictZ = 0;
  f.isWhichPrince = 2;
  f.keys = KeyVariant::BackLocksInput;
  f.input = SetUpInput::OffThenEnable;
  f.toolsBornEnabled = true;
  f.enable = ToolEnable::Never;
  switch (family) {
    case RoadFamily::A:
      f.isWhichPrince = 0;
      f.princeWithChain = true;
      f.lock = ToolLock::DisableButtons;
      f.toolsBornEnabled = false;
      f.enable = ToolEnable::AfterGrow;
      f.verdictAtSetUp = true;
      f.verdictZ = 3;
      break;
    case RoadFamily::B:
    case RoadFamily::E:
      f.isWhichPrince = 0;
      f.princeWithChain = true;
      f.lock = ToolLock::DisableButtons;
      break;
    case RoadFamily::C:
    case RoadFamily::D:
      f.lock = ToolLock::InputAndKeys;
      break;
    case RoadFamily::F:
      f.lock = ToolLock::InputOnly;
      f.keys = KeyVariant::BackToPanelOnly;
      // Set-up leaves input as it finds it here, in place of the shared off-then-enable.
      f.input = SetUpInput::Leave;
      break;
  }
  return f;
}

RoadTools roadToolMethods(RoadFamily family) {
  return family == RoadFamily::C || family == RoadFamily::D ? RoadTools::Plain : RoadTools::Tagged;
}

// The assignment from roadFrameSettings replaces the whole of frame_, so the tags, picture scale
// and fade must be set after it. A derived constructor runs later still and can change single
// values.
RoadScene::RoadScene(GUI_Panal*& gui, Main_Character_Prince*& hero) : LevelScene(gui, hero) {
  const RoadRow& row = rowOf(className());
  family_ = row.family;
  methods_ = roadToolMethods(family_);
  frame_ = roadFrameSettings(family_);
  frame_.rightTags = row.right;
  // The road's pictures take the mean of the two design factors.
  frame_.pictureScale = DesignScale::Uniform;
  // Every road level's last scene fades to the level-complete screen in 1.0 s.
  frame_.successFade = nextName() == kLevelCompleteScreen ? 1.0 : 0.5;
}

// ---------------------------------------------------------------- tap road

void RoadScene::Right_Tool(int tag) {
  // Two right tools of a family without tags have a method each.
  if (methods_ != RoadTools::Tagged && frame_.rightTags.size() > 1) {
    // With right tags {2, 3}, tag 2 runs Right_Tool1 and tag 3 runs Right_Tool2.
    if (tag == frame_.rightTags[0])
      Right_Tool1();
    else
      Right_Tool2();
    return;
  }
  Right_Tool();
}

void RoadScene::Wrong_Tool(int) { Wrong_Tool(); }

// ---------------------------------------------------------------- backdrop

ParticleSystem* RoadScene::addSkyParticle() {
  ParticleSystem* p = addParticle("River_32_Sky_Particle.plist", Vec2(384, 300));
  p->resetSystem();
  return p;
}

// Seven clouds start off the left edge, and a null parent means the scene itself. Cloud k waits k
// × step, so with a step of 4 the first leaves at 4 s and the last at 28 s.
void RoadScene::addCloudBand(const CloudBandParams& p, Node* parent) {
  Node* into = parent ? parent : this;
  for (int k = 1; k <= 7; ++k) {
    Sprite* c = Sprite::create("River_31_Cloud.png");
    clouds_[k - 1] = c;
    into->addChild(c, 0);
    // Drawn in this order, cloud by cloud: scale, opacity, height, drift time.
    const double u = randomReal(0, 1);
    // The range is 0.8 to 1.5; a draw of 0.5 gives 1.15.
    c->setScale(static_cast<float>(0.8 + 0.7 * u));
    c->setOpacity(randomInt(220, 255));
    const int y = randomInt(p.yLow, p.yHigh);
    c->setPosition(designPoint(-200, static_cast<float>(y)));
    const int d = randomInt(p.driftLow, p.driftHigh);
    // The cloud drifts 1500 to the right and jumps back in no time, so the next round starts from
    // the same point. A larger d makes it slower: at 30 s it covers 50 units a second.
    c->runAction(
        seq({delay(k * p.step),
             repeat(seq({moveBy(d, designPoint(1500, 0)), moveBy(0, designPoint(-1500, 0))}), kRepeatForever)}));
  }
}

CloudPair RoadScene::addCloudPair(float cloud2From) {
  return cloudPair(this, "Road_9_1_Cloud_%d.png", 0, cloud2From);
}

Layer* RoadScene::addWorldLayer() {
  Layer* world = Layer::create();
  addChild(world, 0);
  return world;
}

// ---------------------------------------------------------------- walk-ins

void RoadScene::skeletonWalkIn(const AnimPlan& anims, Vec2 to, double time, double stopAfter,
                               const char* reaction, double reactionAfter, bool clearFirst) {
  SkeletonNode* s = heroSkeleton();
  // A missing skeleton or an empty plan does nothing, so anims[0] can be read below.
  if (!s || anims.empty()) return;
  // The shell's walk-in sets `walk`, queues `walkEnd` and then the pose; the
  // road writes its plan flat.
  SkeletonWalkIn w;
  w.to = to;
  w.duration = time;
  w.wait = stopAfter;
  w.clearFirst = clearFirst;
  // A plan of A, B, C, D becomes walk A, walkEnd B and pose C, D. With a single entry walkEnd and
  // pose keep their defaults.
  w.walk = anims[0].first;
  w.walkCycles = 1;
  if (anims.size() > 1) {
    w.walkEnd = anims[1].first;
    w.pose.assign(anims.begin() + 2, anims.end());
  }
  // The callback holds reaction as a bare pointer until the delayed sound plays, so the text must
  // live that long, as a literal does. Null means no sound.
  vtr::skeletonWalkIn(s, w, &walkSoundId_, [s, reaction, reactionAfter] {
    if (reaction)
      s->runAction(seq({delay(reactionAfter), call([reaction] { Audio::get().playEffect(reaction); })}));
  });
  // The shell's walk-in plays its first two entries once; a plan that loops
  // one of them (or has only one) is set again as written.
  if (anims.size() == 1 || anims[0].second || anims[1].second) {
    // Setting track 0 replaces what the walk-in put there, and the rest of the plan is queued
    // again behind it. The movement and the callback are not touched.
    s->setAnimation(0, anims[0].first, anims[0].second);
    for (size_t i = 1; i < anims.size(); ++i) s->addAnimation(0, anims[i].first, anims[i].second);
  }
}

// This form plays the plan as written and runs the steps in after once the move has ended. An
// empty list leaves just the move.
void RoadScene::skeletonWalkIn(const AnimPlan& anims, Vec2 to, double time, std::vector<ActionPtr> after,
                               bool clearFirst) {
  SkeletonNode* s = heroSkeleton();
  if (!s || anims.empty()) return;
  if (clearFirst) s->clearTracks();
  s->setAnimation(0, anims[0].first, anims[0].second);
  for (size_t i = 1; i < anims.size(); ++i) s->addAnimation(0, anims[i].first, anims[i].second);
  std::vector<ActionPtr> steps{moveTo(time, designPoint(to.x, to.y))};
  for (ActionPtr& a : after) steps.push_back(std::move(a));
  s->runAction(seq(std::move(steps)));
}

void RoadScene::heroMoveWalkIn(Vec2 from, Vec2 to, double time) {
  hero_->Character_setAnimation("Walk2", true);
  hero_->Character_Move(0, designPoint(from.x, from.y), designPoint(to.x, to.y), static_cast<float>(time));
  // The call comes 3.0 s after the start whatever time says, so a longer walk is still moving when
  // Character_Walk_Road runs.
  scheduleOnce([this] { Character_Walk_Road(); }, 3.0, "Character_Walk_Road");
}

void RoadScene::heroWalkIn(Vec2 from, Vec2 to, double time) {
  hero_->Character_Walk(0, designPoint(from.x, from.y), designPoint(to.x, to.y), static_cast<float>(time));
}

// ---------------------------------------------------------------- sounds

void RoadScene::playInto(uint32_t& id, const char* file, bool loop) {
  // The old sound is stopped first, because overwriting its id would leave a loop that can no
  // longer be reached through it.
  Audio::get().stopEffect(id);
  id = Audio::get().playEffect(file, loop);
}

// The second delay counts from the start of the sound: at 1 and lasts 3 give silence, and the
// voice if there is one, at 4 s.
void RoadScene::walkInSound(double at, double lasts, const char* voice) {
  runAction(seq({delay(at), call([this] { playWalkSound(); }), delay(lasts), call([this, voice] {
                   stopWalkSound();
                   if (voice) playOnce(voice);
                 })}));
}

void RoadScene::scaredArrival(double at, double lasts) {
  runAction(seq({delay(at), call([this] { playWalkSound(); }), delay(lasts), call([this] {
                   stopWalkSound();
                   playOnce("Ch_Scare.mp3");
                   SkeletonNode* h = heroSkeleton();
                   // Drops the walk clips still queued, so that the scare starts as the steps fall
                   // silent.
                   h->clearTracks();
                   h->setAnimation(0, "Scared1_2_Sweat", false);
                   h->addAnimation(0, "Scared2_2_Sweat", true);
                 })}));
}

// ---------------------------------------------------------------- gated tool

void RoadScene::gateTool(int tag, const char* lockedPicture, const char* unlockedPicture) {
  // Tags count from 1 and the buttons from 0. at() throws for a tag without a button, so the tools
  // have to exist before this call.
  Button* b = tools_.at(tag - 1);
  if (lockedPicture) b->loadTextures(lockedPicture, lockedPicture, "");
  b->setName(kGateLocked);
  gateTag_ = tag;
  gateUnlocked_ = unlockedPicture;
}

// A locked gate needs two taps, one to start the check and one to use the tool. Other tools, and
// the gate once opened, need one.
int RoadScene::tapsFor(int tag) const {
  if (tag != gateTag_ || gateTag_ < 1) return 1;
  return tools_[gateTag_ - 1]->name() == kGateLocked ? 2 : 1;
}

// True means the tap was used up here; false lets the tool run. For a gate on tag 2, the first tap
// returns true and starts the check, and a tap after the gate has opened marks it used and returns
// false.
bool RoadScene::beforeLock(int tag) {
  if (gateTag_ < 1) return false;
  if (tag != gateTag_) {
    // Another tool runs and locks: the gate never opens now.
    stopGateStep();
    return false;
  }
  Button* b = tools_[gateTag_ - 1];
  if (b->name() == kGateLocked) {
    // The first tap only starts the check; it locks nothing.
    if (!gateRunning_) {
      gateRunning_ = true;
      // Remembers the frame of the tap so that update can skip it. Further taps while the check
      // runs do not move this mark.
      gateArmedFrame_ = Director::get().frames();
      scheduleUpdate();
    }
    return true;
  }
  stopGateStep();
  if (b->name() == kGateOpen) {
    b->setName(kGateUsed);
    return false;
  }
  // Already used: nothing to run again.
  disableTools();
  return true;
}

void RoadScene::stopGateStep() {
  gateRunning_ = false;
  unscheduleUpdate();
}

void RoadScene::update(float) {
  if (!gateRunning_ || gateTag_ < 1) return;
  // The check starts on the frame after the tap.
  if (Director::get().frames() == gateArmedFrame_) return;
  // The flag is global, so it is cleared as soon as it is seen and cannot open a later gate. Until
  // it is set, the check simply goes on with the next frame.
  if (!Video_Show) return;
  Video_Show = false;
  Button* b = tools_[gateTag_ - 1];
  b->loadTextures(gateUnlocked_, gateUnlocked_, "");
  // The new name is what tapsFor and beforeLock read, so from here a single tap uses the tool.
  b->setName(kGateOpen);
  stopGateStep();
}

// ---------------------------------------------------------------- exits

void RoadScene::walkOffExit(float byX, double duration, double endAfter, const char* cheer) {
  WalkOff w;
  w.cheer = cheer;
  w.anims = {{"Walk1", false}, {"Walk2", true}};
  w.by = Vec2(byX, 0);
  w.duration = duration;
  w.endAfter = endAfter;
  // Any earlier walk sound ends before walkOff starts, since walkSoundId_ may take the new id
  // below.
  stopWalkSound();
  uint32_t id = walkOff(heroSkeleton(), w, [this] { Next_Palace(); });
  if (w.walkSound) walkSoundId_ = id;
}

// The timer hangs on the given node, or on the first tool when none is given; at() throws if there
// are no tools. The cheer plays at once, not at the end.
void RoadScene::timedExit(double d, Node* on, const char* cheer) {
  if (cheer) Audio::get().playEffect(cheer);
  (on ? on : tools_.at(0))->runAction(seq({delay(d), call([this] { Next_Palace(); })}));
}

// Bubble and text both carry tag 100, one under the skeleton and one under the bubble. Without a
// hero or a bubble nothing happens.
void RoadScene::liftBubble(float globalZ) {
  SkeletonNode* s = heroSkeleton();
  Node* bubble = s ? s->getChildByTag(100) : nullptr;
  if (!bubble) return;
  bubble->setGlobalZOrder(globalZ);
  if (Node* text = bubble->getChildByTag(100)) text->setGlobalZOrder(globalZ);
}

// ---------------------------------------------------------------- shared steps

void RoadScene::addSmokePuffs(float lift) {
  static const Vec2 kAt[6] = {{83, 418}, {268, 415}, {368, 339}, {229, 325}, {128, 284}, {319, 259}};
  // Five frames of 0.15 s make a loop of 0.75 s, shared by the six puffs.
  Animation puff = Animation::fromPrefix("RV_2_1_Smoke_", 5, 0.15);
  for (int i = 0; i < 6; ++i) {
    Sprite* s = Sprite::createEmpty();
    s->setScale(uniformScale());
    // The sprite starts without a picture and gets it from the animation. Tags 51 to 56 let a
    // scene find single puffs again.
    addChild(s, 3, 51 + i);
    s->runAction(repeatForever(animate(puff)));
    // lift raises the whole group: with 20 the first puff stands at (83, 438).
    s->setPosition(designPoint(kAt[i].x, kAt[i].y + lift));
  }
}

}  // namespace vtr
