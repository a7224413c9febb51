/*
 * Holds what the river scenes share: a table with one row per scene class, actions that turn a
 * node in depth, and builders for water, clouds, rain and the raft ride. The constructor looks up
 * the row by class name and turns its variant and keys into the settings in frame_, which a
 * derived constructor may then change. Scenes call the builders from their own set-up, and their
 * tool timelines are put together from the small step functions at the end. The rafting loop is
 * the one sound whose id is kept in the object, so starting, stopping and leaving all go through
 * raftingId_.
 */
#include "worlds/river/RiverScene.h"

#include <cmath>

#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

namespace {

constexpr RiverVariant kInput = RiverVariant::InputLock;
constexpr RiverVariant kButton = RiverVariant::ButtonLock;
constexpr KeyVariant kLocks = KeyVariant::BackLocksInput;
constexpr KeyVariant kPanel = KeyVariant::BackToPanelOnly;

// The river table, in level order.
const RiverRow kRows[] = {
    {"River_1_1", kInput, kPanel, 2, 2, 0, 1, "River_1_1_Icon_%d.png"},
    {"River_1_2", kInput, kPanel, 2, 1, 0, 1, "River_1_2_Icon_%d.png"},
    {"River_2_1", kInput, kLocks, 2, 2, 0, 0, "River_2_1_Icon_%d.png"},
    {"River_2_2", kInput, kLocks, 3, 2, 0, 1, "River_2_2_Icon_%d.png"},
    {"River_3_1", kButton, kLocks, 3, 3, 0, 1, "River_31_Icon_%d.png"},
    {"River_3_2", kButton, kLocks, 3, 3, 0, 1, "River_32_Icon_%d.png"},
    {"River_4_1", kButton, kLocks, 3, 2, 3, 1, "River_41_Icon_%d.png"},
    {"River_4_2", kInput, kLocks, 2, 2, 0, 0, "River_4_2_Icon_%d.png"},
    {"River_4_3", kButton, kLocks, 2, 2, 0, 1, "River_43_Icon_%d.png"},
    {"River_5_1", kButton, kLocks, 2, 2, 0, 1, "River_51_Icon_%d.png"},
    {"River_5_2", kInput, kLocks, 2, 2, 0, 0, "River_5_2_Icon_%d.png"},
    {"River_5_3", kInput, kPanel, 2, 2, 0, 1, "River_5_3_Icon_%d.png"},
    {"River_6_1", kInput, kPanel, 2, 1, 0, 0, "River_6_1_Icon_%d.png"},
    {"River_6_3", kButton, kLocks, 3, 2, 0, 0, "River_63_Icon_%d.png"},
    {"River_6_4", kInput, kLocks, 3, 2, 0, 1, "River_6_4_Icon_%d.png"},
    {"River_7_3", kInput, kLocks, 3, 2, 0, 0, "River_7_3_Icon_%d.png"},
    {"River_8_1", kInput, kPanel, 3, 1, 0, 1, "River_8_1_Icon_%d.png"},
    {"River_8_2", kButton, kLocks, 2, 1, 0, 1, "River_82_Icon_%d.png"},
    {"River_8_3", kButton, kLocks, 2, 1, 0, 0, "River_83_Icon_%d.png"},
    {"River_8_4", kButton, kLocks, 2, 2, 0, 0, "River_84_Icon_%d.png"},
    {"River_9_1", kButton, kLocks, 2, 1, 0, 0, "River_91_Icon_%d.png"},
    {"River_9_2", kButton, kLocks, 2, 2, 0, 0, "River_92_Icon_%d.png"},
    {"River_9_3", kInput, kPanel, 2, 1, 0, 0, "River_9_3_Icon_%d.png"},
    {"River_10_1", kButton, kLocks, 2, 1, 0, 1, "River_10_1_Icon_%d.png"},
    {"River_10_2", kButton, kLocks, 2, 1, 0, 0, "River_10_2_Icon_%d.png"},
    {"River_10_3", kInput, kPanel, 2, 2, 0, 0, "River_10_3_Icon_%d.png"},
    {"River_10_4", kInput, kLocks, 2, 2, 0, 0, "River_10_4_Icon_%d.png"},
};

}  // namespace

namespace {

// Starts at the node's turn and moves by `delta` over the run.
class Turn3DAction : public ActionImpl<Turn3DAction, IntervalAction> {
 public:
  // With `by` set, `angles` is the amount to turn; otherwise it is the turn to end at.
  Turn3DAction(double d, Turn3D angles, bool by) : ActionImpl(d), angles_(angles), by_(by) {}
  // The start is read when the action begins, not when it is built, so a turn placed late in a
  // sequence or repeated carries on from where the node then stands.
  void startWithTarget(Node* t) override {
    IntervalAction::startWithTarget(t);
    from_ = turnOf(t);
    if (by_) {
      delta_ = angles_;
      return;
    }
    delta_.x = shortWay(from_.x, angles_.x);
    delta_.y = shortWay(from_.y, angles_.y);
    delta_.z = shortWay(from_.z, angles_.z);
  }
  void update(double t) override {
    Turn3D now{static_cast<float>(from_.x + delta_.x * t), static_cast<float>(from_.y + delta_.y * t),
               static_cast<float>(from_.z + delta_.z * t)};
    // The x and y turns have a place to be kept only on a Turnable; on a plain node just the z
    // turn below has an effect.
    if (auto* turnable = dynamic_cast<Turnable*>(target_)) turnable->turn3D = now;
    target_->setRotation(now.z);
  }

 private:
  // The start is brought within one turn, then the difference within half a turn.
  static float shortWay(float& from, float to) {
    // From 350 to 10 the difference is -340, which becomes 20, so the node turns on to 370 instead
    // of back through 340 degrees. `from` is changed in place because update() adds the difference
    // to it. One correction is enough while `to` lies within -180..180, since the difference then
    // stays under 540.
    from = std::fmod(from, 360.0f);
    float d = to - from;
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
  }
  Turn3D angles_, from_, delta_;
  bool by_;
};

}  // namespace

Sprite* makeTurnableSprite(std::string_view file) {
  auto* s = makeAuto<TurnableNode<Sprite>>();
  s->setTexture(file);
  return s;
}

SkeletonNode* makeTurnableSkeleton(const std::string& name) {
  auto* s = makeAuto<TurnableNode<SkeletonNode>>();
  s->initWithData(SkeletonData::load(name, 1.0f));
  return s;
}

Turn3D turnOf(const Node* n) {
  if (auto* turnable = dynamic_cast<const Turnable*>(n)) {
    Turn3D t = turnable->turn3D;
    // z is taken from the node because other actions, such as a plain rotateBy, change its
    // rotation without touching turn3D.
    t.z = n->rotation();
    return t;
  }
  return Turn3D{0, 0, n->rotation()};
}

ActionPtr turnTo3D(double d, Turn3D to) { return makeAction<Turn3DAction>(d, to, false); }
ActionPtr turnBy3D(double d, Turn3D by) { return makeAction<Turn3DAction>(d, by, true); }

const RiverRow* riverRow(const std::string& cls) {
  // The comparison is by text, and the pointer returned leads into the static table, so it stays
  // valid for the whole run.
  for (const RiverRow& r : kRows)
    if (cls == r.cls) return &r;
  return nullptr;
}

namespace {
bool hasRiverRow(const std::string& cls) { return riverRow(cls) != nullptr; }
}  // namespace
VTR_WORLD_ROWS("river", hasRiverRow)

std::vector<Vec2> riverToolPositions(RiverVariant v, int tools) {
  // A count other than 3 gets the two-tool layout; the rows hold only 2 or 3.
  if (v == kInput)
    return tools == 3 ? std::vector<Vec2>{{224, 186}, {391, 186}, {553, 186}}
                      : std::vector<Vec2>{{301, 185}, {467, 183}};
  return tools == 3 ? std::vector<Vec2>{{189, 183}, {378, 183}, {567, 183}}
                    : std::vector<Vec2>{{264, 183}, {504, 183}};
}

RiverScene::RiverScene(GUI_Panal*& gui, Main_Character_Prince*& hero) : LevelScene(gui, hero) {
  // row_ points into the static table and is never reassigned, so variant(), row() and addTools()
  // can use it without a check.
  row_ = &requireRow(riverRow(className()), "river", className());
  frame_.rightTags = {row_->right};
  // A zero second tag must stay out of the list, as tags start at 1. Only River_4_1 has one, which
  // makes its right tags 2 and 3.
  if (row_->right2) frame_.rightTags.push_back(row_->right2);
  frame_.isWhichPrince = row_->isWhichPrince;
  frame_.keys = row_->keys;
  frame_.keyEnableAt = 2.0;
  frame_.tapSound = "button_press.mp3";
  // River pictures take the uniform design scale unless a call says otherwise.
  frame_.pictureScale = DesignScale::Uniform;
  // The variant decides nearly everything here, but the keys also matter: River_1_1 (kInput,
  // kPanel) gets InputOnly and Leave, River_2_1 (kInput, kLocks) gets InputAndKeys and
  // OffThenEnable. Button-lock rows get DisableButtons whatever their keys are.
  if (row_->variant == kInput) {
    frame_.lock = row_->keys == kLocks ? ToolLock::InputAndKeys : ToolLock::InputOnly;
    frame_.enable = ToolEnable::AtGrowStart;
    frame_.entrySound = true;
    frame_.verdictAtSetUp = false;
    frame_.verdictZ = 0;
  } else {
    frame_.lock = ToolLock::DisableButtons;
    frame_.enable = ToolEnable::AfterGrow;
    frame_.entrySound = false;
    frame_.verdictAtSetUp = true;
    frame_.verdictZ = 1;
  }
  // The `KeyBackOn` scenes leave input to the panel unless they say otherwise.
  frame_.input = row_->keys == kLocks ? SetUpInput::OffThenEnable : SetUpInput::Leave;
}

Sprite* RiverScene::addStepSprite(int z) {
  Sprite* s = Sprite::createEmpty();
  s->setPosition(designPoint(384, 512));
  s->setScale(designScaleX(), designScaleY());
  addChild(s, z);
  return s;
}

NodeGrid* RiverScene::addWaveStrip(const RiverWave& w, int z, Node* parent, Rect grid) {
  // The width alone decides: above zero, the rectangle is scaled from design units axis by axis;
  // otherwise the grid is made without one.
  NodeGrid* g = grid.size.width > 0 ? NodeGrid::create(Rect(grid.origin.x * designScaleX(), grid.origin.y * designScaleY(),
                                                             grid.size.width * designScaleX(),
                                                             grid.size.height * designScaleY()))
                                     : NodeGrid::create();
  (parent ? parent : this)->addChild(g, z);
  g->runAction(
      repeatForever(waves(w.duration, w.columns, w.rows, w.waves, w.amplitude, w.horizontal, w.vertical)));
  return g;
}

NodeGrid* RiverScene::addWideWaveStrip(const std::string& picture, const RiverWave& w, int z) {
  NodeGrid* g = addWaveStrip(w, z);
  g->setContentSize(Size(2000, 1300));
  g->setPosition(designPoint(0, 0));
  // The picture hangs on the strip, not on the layer, because the waves bend only what is below
  // the grid node.
  addSprite(picture, kRiverCentre, 0, 1, g);
  return g;
}

CloudPair RiverScene::addCloudPair(int z) { return cloudPair(this, "River_1_1_Cloud_%d.png", z); }

std::vector<Sprite*> RiverScene::addCloudBand(CloudWait wait, int z) {
  std::vector<Sprite*> out;
  for (int k = 1; k <= 7; ++k) {
    Sprite* c = Sprite::create("River_31_Cloud.png");
    // Height is drawn before crossing time. Both come from a shared generator, so swapping or
    // adding draws changes every later random value.
    const int height = randomInt(830, 1024);
    const int crossing = randomInt(10, 20);
    const Vec2 from = designPoint(-100, static_cast<float>(height));
    c->setPosition(from);
    c->setScale(1);
    addChild(c, z);
    ActionPtr cross = moveBy(crossing, designPoint(1500, 0));
    ActionPtr back = place(from);
    // Cloud k waits 5 * k s, from 5 s for the first to 35 s for the seventh, which spreads them
    // out. With Once the wait stands outside the repeat, so later crossings follow directly; with
    // EveryCycle it is inside and comes back before each crossing. A crossing runs from x -100 to
    // 1400, beyond the right edge, before place() puts the cloud back.
    if (wait == CloudWait::Once)
      c->runAction(seq({delay(5.0 * k), repeat(seq({cross, back}), kRepeatForever)}));
    else
      c->runAction(repeatForever(seq({delay(5.0 * k), cross, back})));
    out.push_back(c);
  }
  return out;
}

RiverScene::Fan RiverScene::addFan(Node* parent, Vec2 at, float scale) {
  Sprite* fan = placeSprite(parent, "River_1_1_Fan_1.png", at, 0, DesignScale::Plain, scale, scale);
  Frame_Animation(fan, -1, 0, 0.1f, "River_1_1_Fan_", 2);
  // The air is a child of the fan, so it moves and scales with it, and its position is in the
  // fan's own space.
  Sprite* air = placeSprite(fan, "River_1_1_FanAnimation_8.png", Vec2(-40, 128), 0, DesignScale::Plain);
  Frame_Animation(air, -1, 0, 0.1f, "River_1_1_FanAnimation_", 11);
  return {fan, air};
}

RiverScene::RainSky RiverScene::addRainSky() {
  Sprite* dark = addSprite("River_2_2_RainDark.png", kRiverCentre);
  dark->setOpacity(0);
  Sprite* rain = addSprite("River_2_2_Rain_1.png", kRiverCentre);
  // The frames already run at scale 0, so a scene only has to scale the rain up and fade the dark
  // sky in.
  rain->setScale(0);
  Frame_Animation(rain, -1, 0, 0.1f, "River_2_2_Rain_", 3);
  return {dark, rain};
}

Sprite* RiverScene::addShimmer(const std::string& prefix, Vec2 at, int z) {
  Sprite* s = addSprite(prefix + "1.png", at, z);
  Frame_Animation(s, -1, 0, 0.3f, prefix, 4);
  return s;
}

void RiverScene::addForestRiver() {
  // The calls are in drawing order for nodes of equal z: water, its top, clouds, then trees, so
  // the clouds pass over the water but behind the trees.
  NodeGrid* water = addWaveStrip({10, 10, 10, 5, 10, true, false}, 0, nullptr, Rect(0, -100, 1600, 1000));
  addSprite("River_84_Water.png", Vec2(384, 520), 0, 1, water);
  NodeGrid* top = addWaveStrip({7, 10, 10, 5, 15, true, true});
  addSprite("River_43_Bg_Water_Up.png", Vec2(384, 270), 0, 1, top);
  addCloudBand(CloudWait::EveryCycle);
  addSprite("River_84_Tree_Back.png", kRiverCentre);
  addSprite("River_84_Tree.png", kRiverCentre);
}

void RiverScene::addTools(int z) {
  addToolButtons(row_->buttons, riverToolPositions(row_->variant, row_->tools), z);
}

void RiverScene::startRiverLoop(float pitch, float gain) {
  Audio::get().playEffect("Common_River_SFX.mp3", true, pitch, 0.0f, gain);
}

void RiverScene::startRafting(float gain) {
  // Without this stop a second call would overwrite the id of a loop still playing, and
  // stopRafting() could no longer reach it.
  Audio::get().stopEffect(raftingId_);
  raftingId_ = Audio::get().playEffect("Common_Rafting.mp3", true, 1.0f, 0.0f, gain);
}

void RiverScene::stopRafting() { Audio::get().stopEffect(raftingId_); }

void RiverScene::startRaftingAt(double at) {
  runAction(seq({delay(at), call([this] { startRafting(); })}));
}

void RiverScene::rideRaftIn(double duration, Vec2 to, const char* sound, std::function<void()> arrived,
                            double pause) {
  SkeletonNode* s = heroSkeleton();
  std::vector<ActionPtr> steps{moveTo(duration, designPoint(to.x, to.y))};
  if (pause > 0) steps.push_back(delay(pause));
  // `sound` is captured as a bare pointer and read only when the ride ends, so pass a string
  // literal or text that lives as long. The hero must have been added before the call, and an
  // empty `arrived` is allowed.
  steps.push_back(call([this, s, sound, arrived] {
    s->setTimeScale(1);
    stopRafting();
    playOnce(sound);
    if (arrived) arrived();
  }));
  s->runAction(seq(steps));
}

void RiverScene::queueArrowStrokes(SkeletonNode* s, int strokes, bool idleLoops) {
  // The first stroke replaces what is on the track and the loop queues the others: 6 strokes are
  // one set and five added. A count below 1 still plays one.
  s->setAnimation(0, "River_View_5_1_Arrow", false);
  for (int i = 1; i < strokes; ++i) s->addAnimation(0, "River_View_5_1_Arrow", false);
  s->addAnimation(0, "River_View_5_1_Arrow_Hide", false);
  s->addAnimation(0, "River_View_5_1_Arrow_Idal", idleLoops);
}

void RiverScene::Wrong_Tool(int tag) {
  // With right tag 2, tag 1 goes to Wrong_Tool1 and tag 3 to Wrong_Tool2; with right tag 1, they
  // are tags 2 and 3. The second right tag is not looked at here.
  const int firstWrong = row_->right == 1 ? 2 : 1;
  if (tag == firstWrong)
    Wrong_Tool1();
  else
    Wrong_Tool2();
}

void RiverScene::Next_Palace() {
  if (raftingStopsOnLeave_)
    leaveScene({raftingId_});
  else
    LevelScene::Next_Palace();
}

void RiverScene::playAnimations(SkeletonNode* s, const std::vector<std::pair<std::string, bool>>& anims) {
  // Only the first entry cuts off the current animation; an empty list leaves the track as it was.
  for (size_t i = 0; i < anims.size(); ++i) {
    if (i == 0)
      s->setAnimation(0, anims[i].first, anims[i].second);
    else
      s->addAnimation(0, anims[i].first, anims[i].second);
  }
}

ActionPtr RiverScene::bobbing(Vec2 first, double each) {
  const Vec2 by = designPoint(first.x, first.y);
  // The way back is the exact negative of the way out, so the node does not drift however long it
  // bobs; a full cycle takes twice `each`.
  return repeatForever(seq({moveBy(each, by), moveBy(each, Vec2(-by.x, -by.y))}));
}

ActionPtr RiverScene::verdictStep(bool right, int tag) {
  return call([this, right, tag] { Wrong_Right_Check(right, tag); });
}
ActionPtr RiverScene::nextStep() {
  // The call is virtual, so a scene's own Next_Palace() is the one that runs.
  return call([this] { Next_Palace(); });
}
ActionPtr RiverScene::gameOverStep() {
  return call([this] { failToGameOver(); });
}
ActionPtr RiverScene::rightEnd(double before, int tag, double after) {
  // With `before` 2 and `after` 3, the verdict falls at 2 s and Next_Palace() at 5 s.
  return seq({delay(before), verdictStep(true, tag), delay(after), nextStep()});
}
ActionPtr RiverScene::wrongEnd(double before, int tag, double after) {
  return seq({delay(before), verdictStep(false, tag), delay(after), gameOverStep()});
}
ActionPtr RiverScene::soundStep(const std::string& file) {
  // The name is captured as a copy, so a temporary string may be passed in.
  return call([file] { playOnce(file); });
}

}  // namespace vtr
