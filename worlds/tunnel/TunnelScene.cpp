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

using F = TunnelForm;
const Vec2 kA1(301, 185), kA2(467, 183);  // form A tools
const Vec2 kB1(264, 183), kB2(504, 183);  // form B tools
const Vec2 kNone;
constexpr float kPopup = -1;  // no hold: the bubble with the thinking step

// clang-format off
const std::vector<TunnelRow> kRows = {
  // cls, form, right, fade, success, failure, icons, minusH, tool 1, tool 2, hero start,
  //   walk from, walk to, walk time, skeleton animations, last loops, hmm wait,
  //   bubble delay, bubble hold, hmm at, bubble on top, entry sound
  {"Snake_1_View", F::A, 1, 0.5, 6, 1.5, "Snake_Icon_%d.png", true, kA1, kA2, {-150, 330},
   {-150, 330}, {83, 330}, 2, {}, false, 0, 2.3f, 3, -1, false, true},
  {"Kichad_2_View", F::A, 2, 0.5, 4, 1.7, "Kichad_Icon_%d.png", true, kA1, kA2, {-150, 330},
   {-150, 350}, {83, 350}, 2, {}, false, 0, 2.5f, kPopup, 2.0, false, true},
  {"PuzzleDoor_3_View", F::A, 1, 0.5, 5, 2, "PuzzleDoor_Icon_%d.png", true, kA1, kA2, {-150, 330},
   {-150, 350}, {83, 350}, 2, {}, false, 0, 2.3f, kPopup, 2.3, false, true},
  {"GasSmoke_4_View", F::A, 2, 0.5, 4, 1.2, "GasSmoke_Icon_%d.png", true, kA1, kA2, {-150, 330},
   {-150, 350}, {83, 350}, 2, {}, false, 0, 2.3f, kPopup, 2.3, false, true},
  {"Bat_5_View", F::A, 1, 0.5, 4, 1, "Bat_Icon_%d.png", false, kA1, kA2, {-150, 330},
   {-150, 350}, {83, 350}, 2, {}, false, 0, 2.3f, kPopup, 2.3, false, true},
  {"TNTDynamic_6_View", F::A, 1, 0.5, 4, 1, "TNTDynamic_Icon_%d.png", false, kA1, kA2, {-150, 330},
   {-150, 350}, {83, 350}, 2, {}, false, 0, 2.3f, kPopup, 2.3, false, true},
  {"Drop_oil_7_View", F::A, 2, 0.5, 4, 1, "DropOil_Icon_%d.png", false, kA1, kA2, {-150, 330},
   {-150, 330}, {83, 330}, 2, {}, false, 0, 2.3f, kPopup, 2.3, false, true},
  {"Gost_8_View", F::A, 1, 0.5, 6.5, 1, "Gost_Icon_%d.png", false, kA1, kA2, {-150, 350},
   {-150, 350}, {83, 350}, 2, {}, false, 0, 2.5f, kPopup, 2.3, false, true},
  {"WaterDrop_9_View", F::A, 1, 0.5, 4, 1, "WaterDrop_Icon_%d.png", false, kA1, kA2, {-150, 350},
   {-150, 350}, {83, 350}, 2, {}, false, 0, 2.5f, kPopup, 2.3, false, true},
  {"UpLight_Lamp_10_View", F::A, 1, 0.5, 4, 1, "UpLight_Lamp_Icon_%d.png", false, kA1, kA2, {-150, 350},
   {-150, 350}, {153, 350}, 3, {}, false, 0, 3.5f, kPopup, 3.3, false, true},
  {"WoodDoor_11_View", F::A, 1, 0.5, 4, 2, "WoodDoor_Icon_%d.png", false, kA1, kA2, {-150, 350},
   {-150, 350}, {400, 350}, 3.5, {}, false, 0, 3.7f, kPopup, 3.7, false, true},
  {"Lawa_12_View", F::A, 2, 0.5, 5, 1, "Lawa_Icon_%d.png", false, kA1, kA2, {-150, 350},
   {-150, 350}, {120, 350}, 3, {}, false, 0, 3.3f, kPopup, 3.3, false, true},
  {"Bigstone_13_View", F::A, 2, 0.5, 4, 1, "Bigstone_13Icon_%d.png", true, kA1, kA2, {-150, 352},
   {-150, 352}, {61, 352}, 2, {}, false, 0, 2.3f, kPopup, 2.3, false, true},
  {"Spider_14_View", F::A, 1, 1.0, 8, 1, "Spider_14Icon_%d.png", true, kA1, kA2, {-150, 352},
   {-150, 352}, {61, 352}, 3, {}, false, 0, 3.3f, kPopup, 3.3, true, true},
  // Form B: success is the wait of Prince_Go (the fox's is its own story).
  {"Jungle_Animals_15_View", F::B, 1, 0.5, 0, 0, "JA_15_Icon_%d.png", false, kB1, kB2, {-280, 350},
   kNone, {100, 350}, 2.3, {"Walk_1", "Walk_2", "Walk_2", "Walk_3"}, false, 0.3, 2.6f, kPopup, -1, false, false},
  {"Key_Door_16_View", F::B, 2, 0.5, 5, 0.5, "KD_16_Icon_%d.png", false, kB1, kB2, {-300, 350},
   kNone, {100, 350}, 2.4, {"Walk_1", "Walk_2", "Walk_3", "Idle_EB"}, true, 0.3, 3.0f, kPopup, -1, false, false},
  {"TreeCut_17_View", F::B, 1, 0.5, 5, 4, "TC_17_Icon_%d.png", false, kB1, kB2, {-300, 350},
   kNone, {80, 350}, 4, {"Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, true, 0.3, 4.5f, kPopup, -1, true, true},
  {"Mouse_18_View", F::B, 1, 0.5, kNoWait, 2, "Mouse_18_Icon_%d.png", false, kB1, kB2, {-300, 350},
   kNone, {120, 350}, 4, {"Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, true, 0, 4.3f, kPopup, -1, false, true},
  {"TreeSand_19_View", F::B, 1, 0.5, kNoWait, 2, "TS_19_Icon_%d.png", false, kB1, kB2, {-300, 350},
   kNone, {75, 350}, 4, {"Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, true, 0.3, 4.5f, kPopup, -1, true, true},
  {"MagicDoor_20_View", F::B, 1, 0.5, 0, 0.5, "MD_20_Icon_%d.png", false, kB1, kB2, {-300, 350},
   kNone, {85, 330}, 2, {"Walk_2", "Walk_3", "Idle_EB"}, true, 0.3, 2.5f, kPopup, -1, true, true},
  {"Fire_21_View", F::B, 1, 0.5, 0.5, 0.5, "Fire_21_Icon_%d.png", false, kB1, kB2, {-300, 350},
   kNone, {85, 330}, 2, {"Walk_2", "Walk_3", "Angry", "Sad_EB"}, true, 0.3, 2.5f, 2, -1, false, true},
  {"Earthquake_22_View", F::B, 2, 0.5, 0.5, 0.5, "Earthquake_22_Icon_%d.png", false, kB1, kB2, {-300, 350},
   kNone, {85, 330}, 2, {"Walk_2", "Walk_3", "Idle_EB"}, true, 0.3, 2.5f, kPopup, -1, false, true},
  {"Worm_Monster_23_View", F::B, 1, 0.5, 5, 2, "WM_23_Icon_%d.png", false, kB1, kB2, {-200, 297},
   kNone, {0, 297}, 1.5, {"Walk_2", "Walk_3", "Idle_EB"}, true, 0.5, 2.0f, kPopup, -1, false, true},
  {"TreeRoot_24_View", F::B, 1, 0.5, kNoWait, 2, "TR_24_Icon_%d.png", false, kB1, kB2, {-300, 330},
   kNone, {100, 330}, 3.2, {"Walk_1", "Walk_2", "Walk_2", "Walk_3", "Idle_EB"}, true, 0, 3.5f, kPopup, -1, false,
   true},
};
// clang-format on

// A class without a row still builds, as a form A scene with no tools of note.
// clang-format off
const TunnelRow kMissing{"", F::A, 1, 0.5, 0, 0, "", false, kA1, kA2, {-150, 330},
                         {-150, 330}, {83, 330}, 2, {}, false, 0, 2.3f, kPopup, -1, false, true};
// clang-format on

const TunnelRow& rowOf(const char* cls) {
  const TunnelRow* r = tunnelRow(cls);
  if (!r) log("vantrelle", std::string("no tunnel row for ") + cls);
  return r ? *r : kMissing;
}

}  // namespace

double arcU() { return eng::arc4random() / 4294967296.0; }
double arcV() { return eng::arc4random() / 4294967295.0; }

const std::vector<TunnelRow>& tunnelRows() { return kRows; }

const TunnelRow* tunnelRow(const std::string& cls) {
  for (const TunnelRow& r : kRows)
    if (cls == r.cls) return &r;
  return nullptr;
}

namespace {
bool hasTunnelRow(const std::string& cls) { return tunnelRow(cls) != nullptr; }
}  // namespace
VTR_WORLD_ROWS("tunnel", hasTunnelRow)

TunnelScene::TunnelScene(const char* cls, GUI_Panal*& gui, Main_Character_Prince*& hero)
    : LevelScene(cls, gui, hero), row_(rowOf(cls)) {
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
  frame_.toolsBornEnabled = !b;
  frame_.enable = b ? ToolEnable::AfterGrow : ToolEnable::Never;
  frame_.entrySound = row_.entrySound;
  frame_.verdictAtSetUp = b;
  frame_.verdictZ = b ? 1 : 0;
  frame_.tapSound = "button_press.mp3";
}

Sprite* TunnelScene::addSprite(std::string_view file, Vec2 at, float scale, int z) {
  return placeSprite(this, file, at, z, DesignScale::Axes, scale, scale);
}

Sprite* TunnelScene::addBackground(std::string_view file) {
  return addSprite(file.empty() ? className() + "BG.png" : file, Vec2(384, 512));
}

SkeletonNode* TunnelScene::addSkeleton(const std::string& name, Vec2 at, float sx, float sy, int z) {
  return placeSkeleton(this, name, at, sx, sy, z);
}

ParticleSystem* TunnelScene::addStoppedParticle(const std::string& plist, Vec2 at, float scale, int z) {
  ParticleSystem* p = placeParticle(nullptr, plist, at, 0, DesignScale::Plain, scale);
  p->stopSystem();
  addChild(p, z);
  return p;
}

Sprite* TunnelScene::addJug(Vec2 at) {
  Sprite* jug = addSprite("TC_17_Jug_Use.png", at);
  jug->setAnchorPoint(Vec2(0.5f, 0));
  ParticleSystem* water = ParticleSystem::create("TC_17_Jug_Particle.plist");
  water->setPosition(Vec2(15, 60));
  jug->addChild(water);
  water->resetSystem();
  water->setPositionType(ParticleSystem::PositionType::Grouped);
  return jug;
}

TunnelScene::RoofFall TunnelScene::addRoofFall(const std::function<Vec2(int)>& stone) {
  RoofFall r;
  r.holder = Sprite::createEmpty();
  r.holder->setPosition(designPoint(240, 772));
  addChild(r.holder);
  for (int k = 7; k >= 1; --k) {
    if (k <= 3) {
      char file[32];
      std::snprintf(file, sizeof file, "Fire_21_Wood_%d.png", k);
      r.logs[k - 1] = Sprite::create(file);
      r.holder->addChild(r.logs[k - 1]);
    }
    Vec2 xs = stone(k);
    r.stones[k - 1] = addSprite("Fire_21_Stone.png", Vec2(xs.x, 772), xs.y);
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

Main_Character_Prince* TunnelScene::addTunnelHero() {
  Main_Character_Prince* h = addHero(row_.heroStart);
  if (!h) return nullptr;
  if (row_.form == TunnelForm::A) {
    h->Character_Walk(0, designPoint(row_.walkFrom.x, row_.walkFrom.y),
                      designPoint(row_.walkTo.x, row_.walkTo.y), static_cast<float>(row_.walkTime));
    return h;
  }
  // Form B: the first animation set, the others queued behind it.
  SkeletonWalkIn w;
  w.to = row_.walkTo;
  w.duration = row_.walkTime;
  w.wait = row_.hmmWait;
  w.clearFirst = false;
  w.walk = row_.anims.at(0);
  w.walkCycles = 1;
  w.walkEnd = row_.anims.at(1);
  for (size_t i = 2; i < row_.anims.size(); ++i)
    w.pose.push_back({row_.anims[i], row_.lastLoops && i + 1 == row_.anims.size()});
  // The hmm step stops the walk sound itself.
  skeletonWalkIn(heroSkeleton(), w, nullptr, [this] { hmmStep(); });
  return h;
}

void TunnelScene::startWalkSounds() {
  if (row_.form == TunnelForm::B) {
    runAction(seq({delay(0.5), call([this] { walkSoundStep(); })}));
    return;
  }
  std::vector<ActionPtr> steps{delay(0.5), call([this] { walkSoundStep(); })};
  if (row_.hmmAt >= 0) {
    steps.push_back(delay(row_.hmmAt - 0.5));
    steps.push_back(call([this] { hmmStep(); }));
  }
  runAction(seq(steps));
}

void TunnelScene::walkSoundStep() {
  if (row_.form == TunnelForm::A) {
    playWalkLoop();
    return;
  }
  stopWalkSound();
  walkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3");
}

void TunnelScene::hmmStep() {
  stopWalkSound();
  playOnce("Ch_hmm.mp3");
}

void TunnelScene::think() {
  if (row_.bubbleHold >= 0)
    hero_->Character_Thinking_Popup_WO_Anim(row_.bubbleDelay, row_.bubbleHold);
  else
    hero_->Character_Thinking_Popup(row_.bubbleDelay);
  if (!row_.bubbleOnTop) return;
  // The newest bubble is the last child tagged 100.
  Node* bubble = nullptr;
  for (Node* c : heroSkeleton()->children())
    if (c->tag() == 100) bubble = c;
  if (!bubble) return;
  bubble->setGlobalZOrder(1);
  if (Node* text = bubble->getChildByTag(100)) text->setGlobalZOrder(1);
}

void TunnelScene::addTools() {
  const float h = row_.minusH ? static_cast<float>(i5HeightNew) : 0;
  addToolButtons(row_.icons, {Vec2(row_.tool1.x, row_.tool1.y - h), Vec2(row_.tool2.x, row_.tool2.y - h)});
}

void TunnelScene::closeSetUp() {
  endSetUp(Delay_Duration);
  if (verdict_) verdict_->setPosition(designPoint(312, 741));
}

void TunnelScene::Prince_Go(Node* on) {
  if (!on) on = this;
  if (row_.success >= 0)
    on->runAction(seq({delay(row_.success), call([this] { Next_Palace(); })}));
  else
    on->runAction(call([this] { Next_Palace(); }));
}

ActionPtr TunnelScene::verdict(bool right) {
  return call([this, right] { Wrong_Right_Check(right, right ? rightTag() : wrongTag()); });
}

ActionPtr TunnelScene::nextStep() {
  return call([this] { Next_Palace(); });
}

ActionPtr TunnelScene::gameOverStep() {
  return call([this] { failToGameOver(); });
}

ActionPtr TunnelScene::rightEnd() { return seq({verdict(true), delay(row_.success), nextStep()}); }

ActionPtr TunnelScene::wrongEnd() { return seq({verdict(false), delay(row_.failure), gameOverStep()}); }

void TunnelScene::playWalkLoop() { walkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true); }

void TunnelScene::stopWalkSound() {
  if (walkSoundId_) Audio::get().stopEffect(walkSoundId_);
}

}  // namespace vtr
