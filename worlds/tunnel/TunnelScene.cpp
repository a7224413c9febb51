/*
 * Gives the tunnel levels their common behaviour from a table with one row per class. The
 * constructor looks up the row and setFrame turns it into frame_. A level's init then calls
 * beginSetUp, adds its pictures, and usually goes on with heroComesIn, addTools and endSetUp; the
 * order of adding decides what covers what. Form A times the hero's arrival by fixed delays, while
 * form B hands a list of animations to skeletonWalkIn. Levels build their endings from the small
 * actions at the bottom, which read their waits from the row.
 */
#include "worlds/tunnel/TunnelScene.h"

#include <cstdio>
#include <utility>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

namespace {

// These must stay above kRows: objects in one file are initialised in order, and the table copies
// them.
const Vec2 kA1(301, 185), kA2(467, 183);  // form A tools
const Vec2 kB1(264, 183), kB2(504, 183);  // form B tools

// A row written field by field, by the tables' names.
struct Row {
  TunnelRow r;
  Row(const char* cls, TunnelForm form) {
    r.cls = cls;
    r.form = form;
    const bool a = form == TunnelForm::A;
    r.tag1At = a ? kA1 : kB1;
    r.tag2At = a ? kA2 : kB2;
  }
  // Each setter assigns first and then, through the comma operator, returns the row for the next
  // call. The closing .r in the table copies the plain TunnelRow out before the temporary Row is
  // gone.
  Row& right(int tag) { return r.right = tag, *this; }
  Row& fade(double s) { return r.fade = s, *this; }
  Row& success(double s) { return r.success = s, *this; }
  Row& princeGoWait(double s) { return r.princeGoWait = s, *this; }
  Row& failure(double s) { return r.failure = s, *this; }
  Row& iconPattern(const char* p) { return r.iconPattern = p, *this; }
  Row& minusH() { return r.minusH = true, *this; }
  Row& heroStart(float x, float y) { return r.heroStart = Vec2(x, y), *this; }
  Row& walkIn(Vec2 from, Vec2 to, double duration) { return r.walkIn = {from, to, duration}, *this; }
  Row& hmmAt(double s) { return r.hmmAt = s, *this; }
  Row& popup(float delay) { return r.bubble = {delay, std::nullopt}, *this; }
  // A hold time is what makes think() choose the bubble without animation; popup leaves it empty.
  Row& woAnim(float delay, float hold) { return r.bubble = {delay, hold}, *this; }
  Row& bubbleOnTop() { return r.bubbleOnTop = true, *this; }
  Row& noEntrySound() { return r.entrySound = false, *this; }
  // At least two names are needed, since addHero reads the first two with at(), which throws when
  // one is missing. lastLoops affects the last name only, and only from the third on.
  Row& animations(std::vector<const char*> names, bool lastLoops) {
    r.animations = std::move(names);
    r.lastLoops = lastLoops;
    return *this;
  }
  Row& endPoint(float x, float y) { return r.endPoint = Vec2(x, y), *this; }
  Row& time(double s) { return r.time = s, *this; }
  Row& w(double s) { return r.w = s, *this; }
};
Row A(const char* cls) { return Row(cls, TunnelForm::A); }
Row B(const char* cls) { return Row(cls, TunnelForm::B); }
constexpr bool kLoops = true, kOnce = false;

// clang-format off
const std::vector<TunnelRow> kRows = {
  // Form A: Snake_1_View has its scare in place of the hmm step.
  A("Snake_1_View").right(1).success(6).failure(1.5).iconPattern("Snake_Icon_%d.png").minusH()
      .heroStart(-150, 330).walkIn({-150, 330}, {83, 330}, 2).woAnim(2.3f, 3).r,
  A("Kichad_2_View").right(2).success(4).failure(1.7).iconPattern("Kichad_Icon_%d.png").minusH()
      .heroStart(-150, 330).walkIn({-150, 350}, {83, 350}, 2).popup(2.5f).hmmAt(2.0).r,
  A("PuzzleDoor_3_View").right(1).success(5).failure(2).iconPattern("PuzzleDoor_Icon_%d.png").minusH()
      .heroStart(-150, 330).walkIn({-150, 350}, {83, 350}, 2).popup(2.3f).hmmAt(2.3).r,
  A("GasSmoke_4_View").right(2).success(4).failure(1.2).iconPattern("GasSmoke_Icon_%d.png").minusH()
      .heroStart(-150, 330).walkIn({-150, 350}, {83, 350}, 2).popup(2.3f).hmmAt(2.3).r,
  A("Bat_5_View").right(1).success(4).failure(1).iconPattern("Bat_Icon_%d.png")
      .heroStart(-150, 330).walkIn({-150, 350}, {83, 350}, 2).popup(2.3f).hmmAt(2.3).r,
  A("TNTDynamic_6_View").right(1).success(4).failure(1).iconPattern("TNTDynamic_Icon_%d.png")
      .heroStart(-150, 330).walkIn({-150, 350}, {83, 350}, 2).popup(2.3f).hmmAt(2.3).r,
  A("Drop_oil_7_View").right(2).success(4).failure(1).iconPattern("DropOil_Icon_%d.png")
      .heroStart(-150, 330).walkIn({-150, 330}, {83, 330}, 2).popup(2.3f).hmmAt(2.3).r,
  A("Gost_8_View").right(1).success(6.5).failure(1).iconPattern("Gost_Icon_%d.png")
      .heroStart(-150, 350).walkIn({-150, 350}, {83, 350}, 2).popup(2.5f).hmmAt(2.3).r,
  A("WaterDrop_9_View").right(1).success(4).failure(1).iconPattern("WaterDrop_Icon_%d.png")
      .heroStart(-150, 350).walkIn({-150, 350}, {83, 350}, 2).popup(2.5f).hmmAt(2.3).r,
  A("UpLight_Lamp_10_View").right(1).success(4).failure(1).iconPattern("UpLight_Lamp_Icon_%d.png")
      .heroStart(-150, 350).walkIn({-150, 350}, {153, 350}, 3).popup(3.5f).hmmAt(3.3).r,
  A("WoodDoor_11_View").right(1).success(4).failure(2).iconPattern("WoodDoor_Icon_%d.png")
      .heroStart(-150, 350).walkIn({-150, 350}, {400, 350}, 3.5).popup(3.7f).hmmAt(3.7).r,
  A("Lawa_12_View").right(2).success(5).failure(1).iconPattern("Lawa_Icon_%d.png")
      .heroStart(-150, 350).walkIn({-150, 350}, {120, 350}, 3).popup(3.3f).hmmAt(3.3).r,
  A("Bigstone_13_View").right(2).success(4).failure(1).iconPattern("Bigstone_13Icon_%d.png").minusH()
      .heroStart(-150, 352).walkIn({-150, 352}, {61, 352}, 2).popup(2.3f).hmmAt(2.3).r,
  A("Spider_14_View").right(1).fade(1.0).success(8).failure(1).iconPattern("Spider_14Icon_%d.png").minusH()
      .heroStart(-150, 352).walkIn({-150, 352}, {61, 352}, 3).popup(3.3f).hmmAt(3.3).bubbleOnTop().r,
  // Form B: the fox's success is its own story, so it has no wait of Prince_Go.
  B("Jungle_Animals_15_View").right(1).failure(0).iconPattern("JA_15_Icon_%d.png").heroStart(-280, 350)
      .animations({"Walk_1", "Walk_2", "Walk_2", "Walk_3"}, kOnce).endPoint(100, 350).time(2.3).w(0.3)
      .popup(2.6f).noEntrySound().r,
  B("Key_Door_16_View").right(2).princeGoWait(5).failure(0.5).iconPattern("KD_16_Icon_%d.png").heroStart(-300, 350)
      .animations({"Walk_1", "Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(100, 350).time(2.4).w(0.3)
      .popup(3.0f).noEntrySound().r,
  B("TreeCut_17_View").right(1).princeGoWait(5).failure(4).iconPattern("TC_17_Icon_%d.png").heroStart(-300, 350)
      .animations({"Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(80, 350).time(4).w(0.3)
      .popup(4.5f).bubbleOnTop().r,
  B("Mouse_18_View").right(1).failure(2).iconPattern("Mouse_18_Icon_%d.png").heroStart(-300, 350)
      .animations({"Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(120, 350).time(4)
      .popup(4.3f).r,
  B("TreeSand_19_View").right(1).failure(2).iconPattern("TS_19_Icon_%d.png").heroStart(-300, 350)
      .animations({"Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(75, 350).time(4).w(0.3)
      .popup(4.5f).bubbleOnTop().r,
  B("MagicDoor_20_View").right(1).princeGoWait(0).failure(0.5).iconPattern("MD_20_Icon_%d.png").heroStart(-300, 350)
      .animations({"Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(85, 330).time(2).w(0.3)
      .popup(2.5f).bubbleOnTop().r,
  B("Fire_21_View").right(1).princeGoWait(0.5).failure(0.5).iconPattern("Fire_21_Icon_%d.png").heroStart(-300, 350)
      .animations({"Walk_2", "Walk_3", "Angry", "Sad_EB"}, kLoops).endPoint(85, 330).time(2).w(0.3)
      .woAnim(2.5f, 2).r,
  B("Earthquake_22_View").right(2).princeGoWait(0.5).failure(0.5).iconPattern("Earthquake_22_Icon_%d.png")
      .heroStart(-300, 350).animations({"Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(85, 330).time(2).w(0.3)
      .popup(2.5f).r,
  B("Worm_Monster_23_View").right(1).princeGoWait(5).failure(2).iconPattern("WM_23_Icon_%d.png").heroStart(-200, 297)
      .animations({"Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(0, 297).time(1.5).w(0.5)
      .popup(2.0f).r,
  B("TreeRoot_24_View").right(1).failure(2).iconPattern("TR_24_Icon_%d.png").heroStart(-300, 330)
      .animations({"Walk_1", "Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, kLoops).endPoint(100, 330).time(3.2)
      .popup(3.5f).r,
};
// clang-format on

const TunnelRow& rowOf(const std::string& cls) { return requireRow(tunnelRow(cls), "tunnel", cls); }

}  // namespace

// Dividing a 32-bit draw by 2^32 keeps the result below 1, while arcV divides by 2^32 - 1 and can
// return exactly 1. Code that turns the result into an index must use arcU.
double arcU() { return eng::arc4random() / 4294967296.0; }
double arcV() { return eng::arc4random() / 4294967295.0; }

const std::vector<TunnelRow>& tunnelRows() { return kRows; }

// Returns null for an unknown class. The pointer leads into the constant table, so it stays valid
// while the program runs, and the first row with the name wins.
const TunnelRow* tunnelRow(const std::string& cls) {
  for (const TunnelRow& r : kRows)
    if (cls == r.cls) return &r;
  return nullptr;
}

namespace {
bool hasTunnelRow(const std::string& cls) { return tunnelRow(cls) != nullptr; }
}  // namespace
VTR_WORLD_ROWS("tunnel", hasTunnelRow)

TunnelScene::TunnelScene(GUI_Panal*& gui, Main_Character_Prince*& hero)
    : LevelScene(gui, hero), row_(rowOf(className())) {
  // LevelScene is built before row_, which needs className(), and setFrame reads row_, so the call
  // belongs here in the body.
  setFrame();
}

TunnelScene::TunnelScene(const char* cls, GUI_Panal*& gui, Main_Character_Prince*& hero)
    : LevelScene(cls, gui, hero), row_(rowOf(cls)) {
  setFrame();
}

// Runs before the body of a subclass's constructor, so a level can still change single settings
// afterwards, as Snake_1_View does.
void TunnelScene::setFrame() {
  const bool b = row_.form == TunnelForm::B;
  frame_.rightTags = {row_.right};
  frame_.successFade = row_.fade;
  frame_.panelZ = 100;
  frame_.isWhichPrince = 1;
  frame_.princeWithChain = b;
  frame_.lock = b ? ToolLock::DisableButtons : ToolLock::InputAndKeys;
  frame_.keys = KeyVariant::BackLocksInput;
  frame_.keyEnableAt = 2.0;
  frame_.input = SetUpInput::OffThenEnable;
  // This and the next setting go together. Form A tools start enabled and need no later step; form
  // B tools start disabled and wait for AfterGrow, so changing one without the other upsets the
  // pair.
  frame_.toolsBornEnabled = !b;
  frame_.enable = b ? ToolEnable::AfterGrow : ToolEnable::Never;
  frame_.entrySound = row_.entrySound;
  frame_.verdictAtSetUp = b;
  frame_.verdictZ = b ? 1 : 0;
  frame_.tapSound = "button_press.mp3";
}

Sprite* TunnelScene::addBackground(std::string_view file) {
  // With no name given, Snake_1_View gets "Snake_1_ViewBG.png". The joined string is a temporary
  // that lives only until this call ends.
  return addSprite(file.empty() ? className() + "BG.png" : file, Vec2(384, 512));
}

Sprite* TunnelScene::addUseTool(std::string_view file, Vec2 at) {
  // Scale 0 and hidden is the state popIn expects: it shows the sprite first and then grows it.
  Sprite* s = addSprite(file, at, 0, 0);
  s->setVisible(false);
  return s;
}

// The back easing swings a little past the target scale before settling on it at 0.2 s.
ActionPtr TunnelScene::popIn(float scale) { return seq({show(), easeBackOut(scaleTo(0.2, scale))}); }

Sprite* TunnelScene::addJug(Vec2 at) {
  Sprite* jug = addSprite("TC_17_Jug_Use.png", at);
  jug->setAnchorPoint(Vec2(0.5f, 0));
  ParticleSystem* water = ParticleSystem::create("TC_17_Jug_Particle.plist");
  water->setPosition(Vec2(15, 60));
  jug->addChild(water);
  water->resetSystem();
  // Grouped makes the drops already in the air move along with the jug as it swings.
  water->setPositionType(ParticleSystem::PositionType::Grouped);
  return jug;
}

TunnelScene::RoofFall TunnelScene::addRoofFall(const std::function<Vec2(int)>& stone) {
  RoofFall r;
  r.holder = Sprite::createEmpty();
  r.holder->setPosition(designPoint(240, 772));
  addChild(r.holder);
  // Counting down adds number 1 last, so it lies over the others. Only 1 to 3 have a log as well
  // as a stone.
  for (int k = 7; k >= 1; --k) {
    if (k <= 3) {
      char file[32];
      std::snprintf(file, sizeof file, "Fire_21_Wood_%d.png", k);
      r.logs[k - 1] = Sprite::create(file);
      r.holder->addChild(r.logs[k - 1]);
    }
    // The callback's Vec2 is not a point: x is the stone's place and y its scale. A result of
    // (300, 0.5) puts a half-size stone at (300, 772).
    Vec2 xs = stone(k);
    r.stones[k - 1] = addSprite("Fire_21_Stone.png", Vec2(xs.x, 772), 0, xs.y);
  }
  r.logs[0]->setPosition(Vec2(68, 8));
  r.logs[1]->setPosition(Vec2(120, 0));
  r.logs[2]->setPosition(Vec2(220, -5));
  return r;
}

void TunnelScene::scheduleRoofFall(std::function<void()> enter) {
  playOnce("Wood_Fall.mp3");
  scheduleOnce(std::move(enter), 1.3, "Enter_Effect");
}

Main_Character_Prince* TunnelScene::addHero() {
  Main_Character_Prince* h = addHero(row_.heroStart);
  if (!h) return nullptr;
  if (row_.form == TunnelForm::A) {
    const TunnelRow::WalkIn& w = row_.walkIn;
    h->Character_Walk(0, designPoint(w.from.x, w.from.y), designPoint(w.to.x, w.to.y),
                      static_cast<float>(w.duration));
    return h;
  }
  // Form B: the first animation set, the others queued behind it.
  SkeletonWalkIn w;
  // TreeCut_17_View lists Walk_2, Walk_2, Walk_3 and Idle_EB: the first becomes walk, the second
  // walkEnd, and the rest go to pose, with Idle_EB looping as the last.
  const std::vector<const char*>& anims = row_.animations;
  w.to = row_.endPoint;
  w.duration = row_.time;
  w.wait = row_.w;
  w.clearFirst = false;
  w.walk = anims.at(0);
  w.walkCycles = 1;
  w.walkEnd = anims.at(1);
  for (size_t i = 2; i < anims.size(); ++i)
    w.pose.push_back({anims[i], row_.lastLoops && i + 1 == anims.size()});
  // The hmm step stops the walk sound itself.
  skeletonWalkIn(heroSkeleton(), w, nullptr, [this] { hmmStep(); });
  return h;
}

void TunnelScene::startWalkSounds() {
  // Form B gets no hmm step here, because addHero has already passed it to skeletonWalkIn.
  if (row_.form == TunnelForm::B) {
    runAction(seq({delay(0.5), call([this] { walkSoundStep(); })}));
    return;
  }
  std::vector<ActionPtr> steps{delay(0.5), call([this] { walkSoundStep(); })};
  if (row_.hmmAt) {
    // Delays in a sequence add up, so the 0.5 s already spent is taken off: an hmmAt of 2.3 leaves
    // 1.8. A row without hmmAt must stop the looping walk sound itself.
    steps.push_back(delay(*row_.hmmAt - 0.5));
    steps.push_back(call([this] { hmmStep(); }));
  }
  runAction(seq(steps));
}

// Form A loops the walk until the hmm step; form B plays it once.
void TunnelScene::walkSoundStep() { playWalkSound(row_.form == TunnelForm::A); }

void TunnelScene::hmmStep() {
  stopWalkSound();
  playOnce("Ch_hmm.mp3");
}

void TunnelScene::cheerThenWalk(const char* cheer, bool clearFirst) {
  SkeletonNode* s = heroSkeleton();
  if (clearFirst) s->clearTracks();
  // Replaces what plays on track 0; the two walks queue behind it, and only the last loops. The
  // hero does not move by this, so the caller adds the move.
  s->setAnimation(0, cheer, false);
  s->addAnimation(0, "Walk_1", false);
  s->addAnimation(0, "Walk_2", true);
}

void TunnelScene::heroComesIn() {
  // The hero must exist before think(), which uses hero_ and searches his skeleton's children for
  // the bubble.
  addHero();
  startWalkSounds();
  think();
}

void TunnelScene::think() {
  if (row_.bubble.hold)
    hero_->Character_Thinking_Popup_WO_Anim(row_.bubble.delay, *row_.bubble.hold);
  else
    hero_->Character_Thinking_Popup(row_.bubble.delay);
  if (!row_.bubbleOnTop) return;
  // The newest bubble is the last child tagged 100.
  Node* bubble = nullptr;
  for (Node* c : heroSkeleton()->children())
    if (c->tag() == 100) bubble = c;
  if (!bubble) return;
  // Global order 1 lifts the bubble over pictures added after the hero, such as the front one in
  // Spider_14_View. Its text is a node of its own and is raised separately.
  bubble->setGlobalZOrder(1);
  if (Node* text = bubble->getChildByTag(100)) text->setGlobalZOrder(1);
}

void TunnelScene::addTools() {
  // Rows marked minusH have both tools moved down by the same i5HeightNew, so they stay level with
  // each other.
  const float h = row_.minusH ? static_cast<float>(i5HeightNew) : 0;
  addToolButtons(row_.iconPattern,
                 {Vec2(row_.tag1At.x, row_.tag1At.y - h), Vec2(row_.tag2At.x, row_.tag2At.y - h)});
}

void TunnelScene::endSetUp() { endSetUp(Delay_Duration); }

void TunnelScene::Prince_Go(Node* on) {
  // The wait is an action of the given node, or of the scene when it is null, so stopping that
  // node's actions would also cancel the change of scene. Without a princeGoWait, Next_Palace is
  // called with no delay.
  if (!on) on = this;
  if (row_.princeGoWait)
    on->runAction(seq({delay(*row_.princeGoWait), call([this] { Next_Palace(); })}));
  else
    on->runAction(call([this] { Next_Palace(); }));
}

ActionPtr TunnelScene::verdict(bool right) {
  // The tags are looked up when the action runs, not when the sequence is built.
  return call([this, right] { Wrong_Right_Check(right, right ? rightTag() : wrongTag()); });
}

ActionPtr TunnelScene::nextStep() {
  return call([this] { Next_Palace(); });
}

ActionPtr TunnelScene::gameOverStep() {
  return call([this] { failToGameOver(); });
}

// Goes last in a sequence, since it ends by changing the scene. PuzzleDoor_3_View shows the mark
// and moves on 5 s later.
ActionPtr TunnelScene::rightEnd() { return seq({verdict(true), delay(row_.success), nextStep()}); }

// The wait leaves time to see the mark before the game over: 1.5 s for Snake_1_View, 4 s for
// TreeCut_17_View.
ActionPtr TunnelScene::wrongEnd() { return seq({verdict(false), delay(row_.failure), gameOverStep()}); }

}  // namespace vtr
