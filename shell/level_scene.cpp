/*
 * Runs the common course of a level scene: set-up, the tool buttons' entrance, the click with its
 * verdict, and the change to the next scene or to game over. The switches in frame_ choose the
 * variant at each step. beginSetUp comes before addHero, endSetUp schedules the entrance, and
 * MainButtonClick then hands a click to Right_Tool or Wrong_Tool. tools_ holds each button at its
 * tag minus one. Live scenes also stand in a process-wide list that runningLevelScene searches,
 * while a map of row lookups per world serves the table check.
 */
#include "shell/level_scene.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "app/globals.h"
#include "app/level_table.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/helpers.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

namespace {
// The level scenes alive now: the running one, an outgoing one, one being
// built. The drivers ask for the running one every frame; a look at these
// few costs less than a type test of the running scene's children.
std::vector<LevelScene*>& liveLevelScenes() {
  static auto* v = new std::vector<LevelScene*>();  // never destroyed
  return *v;
}
}  // namespace

namespace {
// The class a scene is being built as, by its registration.
const char* builtClass() {
  eng::Scene* s = eng::sceneBeingBuilt();
  return s ? s->className().c_str() : "";
}
}  // namespace

LevelScene::LevelScene(GUI_Panal*& gui, Main_Character_Prince*& hero) : LevelScene(builtClass(), gui, hero) {}

LevelScene::LevelScene(const char* cls, GUI_Panal*& gui, Main_Character_Prince*& hero)
    : class_(cls), next_(sceneAfter(cls)), gui_(gui), heroGlobal_(hero) {
  ScenePlace at = scenePlace(cls);
  level_ = at.level;
  position_ = at.position;
  liveLevelScenes().push_back(this);
}

LevelScene::~LevelScene() {
  auto& live = liveLevelScenes();
  live.erase(std::remove(live.begin(), live.end(), this), live.end());
  // The class's pair of globals must not outlive the scene they point into.
  if (gui_ == panel_) gui_ = nullptr;
  // The comparison matters when a second scene of the same class has already stored its own hero
  // here: that pointer is left alone.
  if (heroGlobal_ == hero_) heroGlobal_ = nullptr;
}

bool LevelScene::isRightTag(int tag) const {
  return std::find(frame_.rightTags.begin(), frame_.rightTags.end(), tag) != frame_.rightTags.end();
}

// True only when each slot holds a button that is enabled, visible, at rest and grown. A gap
// counts as not ready: with tags 1 and 3 alone, slot 2 is null and the answer stays false.
bool LevelScene::toolsReady() const {
  if (tools_.empty()) return false;
  for (Button* b : tools_)
    if (!b || !b->isEnabled() || !b->isVisibleInTree() || b->isRunningActions() || b->scaleX() <= 0)
      return false;
  return true;
}

Sprite* LevelScene::addSprite(std::string_view file, Vec2 at, int z, float scale, Node* parent) {
  return placeSprite(parent ? parent : this, file, at, z, frame_.pictureScale, scale, scale);
}

SkeletonNode* LevelScene::addSkeleton(const std::string& name, Vec2 at, float sx, float sy, int z, Node* parent) {
  return placeSkeleton(parent ? parent : this, name, at, sx, sy, z);
}

ParticleSystem* LevelScene::addParticle(const std::string& plist, Vec2 at, int z, float scale, Node* parent) {
  return placeParticle(parent ? parent : this, plist, at, z, DesignScale::Plain, scale);
}

void LevelScene::playWalkSound(bool loop) {
  // Only one sound id is remembered, so the previous walk sound has to stop before its id is
  // overwritten, or a looping one could no longer be stopped by stopWalkSound.
  stopWalkSound();
  walkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", loop);
}

void LevelScene::startWalkSound(double after, bool loop) {
  // The wait is an action on the scene. stopWalkSound does not cancel it, since it stops only a
  // sound that has already started.
  runAction(seq({delay(after), call([this, loop] { playWalkSound(loop); })}));
}

void LevelScene::stopWalkSound() {
  if (walkSoundId_) Audio::get().stopEffect(walkSoundId_);
}

SkeletonNode* LevelScene::heroSkeleton() const { return hero_ ? hero_->Character_Skeleton : nullptr; }

GUI_Panal* LevelScene::beginSetUp() {
  // A level's first scene writes the whole chain state, a later one only its
  // position.
  if (position_ == 1) {
    isTotalSubLevel = chainLength(level_);
    _whichSubPalace = 1;
    _CurrentStoryLevel = level_;
    isLevelTemp = 1;
  }
  _whichStoryPart = position_;
  if (frame_.princeWithChain) isWhichPrince = frame_.isWhichPrince;
  panel_ = GUI_Panal::create();
  // gui_ refers to the scene class's global, while panel_ remains this scene's own pointer, which
  // the destructor compares against it.
  gui_ = panel_;
  if (panel_) addChild(panel_, frame_.panelZ);
  return panel_;
}

Main_Character_Prince* LevelScene::addHero(Vec2 at, int z, Node* parent) {
  // The look must be written before createNode, because the hero reads isWhichPrince during its
  // set-up. With princeWithChain, beginSetUp has written it already.
  if (!frame_.princeWithChain) isWhichPrince = frame_.isWhichPrince;
  hero_ = createNode<Main_Character_Prince>();
  heroGlobal_ = hero_;
  if (!hero_) return nullptr;
  (parent ? parent : this)->addChild(hero_, z);
  hero_->Character_Setposition(designPoint(at.x, at.y));
  return hero_;
}

Button* LevelScene::addToolButton(int tag, std::string_view picture, Vec2 position, int z, Node* parent) {
  Button* b = Button::create(picture);
  b->setEnabled(frame_.toolsBornEnabled);
  b->setTag(tag);
  b->setScale(0);
  b->setPosition(position);
  b->addTouchEventListener([this](Ref* sender, TouchType type) { MainButtonClick(sender, type); });
  (parent ? parent : this)->addChild(b, z);
  // Tags start at 1. If tag 3 is added first, the list grows to three slots with the first two
  // null, which is why loops over tools_ test for null.
  if (static_cast<int>(tools_.size()) < tag) tools_.resize(tag, nullptr);
  tools_[tag - 1] = b;
  return b;
}

void LevelScene::addToolButtons(const char* pattern, const std::vector<Vec2>& positions, int z) {
  for (size_t i = 0; i < positions.size(); ++i) {
    char file[96];
    // The pattern must take exactly one int. A name longer than 95 characters is cut to fit the
    // buffer.
    std::snprintf(file, sizeof file, pattern, static_cast<int>(i + 1));
    addToolButton(static_cast<int>(i + 1), file, designPoint(positions[i].x, positions[i].y), z);
  }
}

void LevelScene::scheduleButtonCome(double at) {
  scheduleOnce([this] { Button_Come(); }, at, "Button_Come");
}

void LevelScene::endSetUp(double buttonsAt) {
  if (frame_.verdictAtSetUp) {
    verdict_ = Sprite::createEmpty();
    verdict_->setScale(0);
    verdict_->setPosition(designPoint(kSetUpMarkX, kSetUpMarkY));
    addChild(verdict_, frame_.verdictZ);
  }
  // A negative time schedules no entrance; the buttons then stay at scale 0 until something else
  // calls for it.
  if (buttonsAt >= 0) scheduleButtonCome(buttonsAt);
  scheduleOnce([this] { KeyBackOn(); }, frame_.keyEnableAt, "KeyBackON");
  setScaleY(IPHONESCALE);
  listenTouches();
  // The switch is engine-wide, so OffThenEnable blocks input everywhere until the Touch_Enable
  // scheduled for one second later opens it again.
  if (frame_.input == SetUpInput::OffThenEnable) setAllInput(false);
  if (frame_.input != SetUpInput::Leave) scheduleOnce([this] { Touch_Enable(); }, 1.0, "Touch_Enable");
}

void LevelScene::growToolButtons() {
  if (frame_.entrySound) ButtonEntry_Sound();
  for (Button* b : tools_) {
    if (!b) continue;
    ActionPtr grow = easeOut(scaleTo(0.2, uniformScale()), 0.15);
    // AfterGrow accepts clicks once the 0.2 s growth ends, AtGrowStart at once; another setting
    // leaves the state addToolButton gave the button.
    if (frame_.enable == ToolEnable::AfterGrow)
      b->runAction(seq({grow, call([b] { b->setEnabled(true); })}));
    else
      b->runAction(grow);
    if (frame_.enable == ToolEnable::AtGrowStart) b->setEnabled(true);
  }
}

void LevelScene::Button_Come() { growToolButtons(); }

void LevelScene::Touch_Enable() {
  if (frame_.keys == KeyVariant::BackLocksInput) setKeyboardEnabled(true);
  setAllInput(true);
}

void LevelScene::Touch_Disable() {
  if (frame_.keys == KeyVariant::BackLocksInput) setKeyboardEnabled(false);
  setAllInput(false);
}

void LevelScene::onKeyReleased(KeyCode key) {
  // The panel's listener hears the same key and leaves the level.
  if (frame_.keys != KeyVariant::BackLocksInput || key != KeyCode::Back) return;
  // From here on no tool can be clicked while the level is being left.
  setAllInput(false);
  setKeyboardEnabled(false);
}

bool LevelScene::onTouchBegan(Touch* t) {
  lastTouch_ = touchPoint(t);
  return true;
}
void LevelScene::onTouchMoved(Touch* t) { lastTouch_ = touchPoint(t); }
void LevelScene::onTouchEnded(Touch* t) { lastTouch_ = touchPoint(t); }

void LevelScene::disableTools() {
  for (Button* b : tools_)
    if (b) b->setEnabled(false);
}

void LevelScene::lockTools() {
  switch (frame_.lock) {
    case ToolLock::InputAndKeys:
      setKeyboardEnabled(false);
      setAllInput(false);
      break;
    case ToolLock::InputOnly:
      setAllInput(false);
      break;
    case ToolLock::DisableButtons:
      disableTools();
      break;
    case ToolLock::None:
      break;
  }
}

void LevelScene::MainButtonClick(Ref* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  log("vantrelle", "Button clicked ENDED");
  // Only the last digit picks the tool: 3 and 13 both mean tool 3, and 10 gives 0, which the range
  // check below drops unless 0 is listed as a right tag.
  int tag = static_cast<Node*>(sender)->tag() % 10;
  playOnce(frame_.tapSound);
  // A true result ends the click here, with no lock and no tool handler, though the tap sound has
  // already played.
  if (beforeLock(tag)) return;
  // The input locks close before the tool handler runs. DisableButtons comes after it, so buttons
  // the handler enables directly are disabled again.
  const bool after = frame_.lock == ToolLock::DisableButtons;
  if (!after) lockTools();
  if (isRightTag(tag))
    Right_Tool(tag);
  else if (tag >= 1 && tag <= static_cast<int>(tools_.size()))
    Wrong_Tool(tag);
  if (after) lockTools();
}

void LevelScene::Wrong_Right_Check(bool right, int tag) {
  // With verdictAtSetUp the sprite from endSetUp is reused; otherwise each call adds a new mark
  // and earlier ones stay in the scene.
  if (!frame_.verdictAtSetUp || !verdict_) {
    verdict_ = Sprite::createEmpty();
    verdict_->setScale(0);
    addChild(verdict_, frame_.verdictZ);
  }
  if (right) {
    verdict_->setTexture("CM_Right.png");
    if (panel_) panel_->Story_Complate();
  } else {
    verdict_->setTexture("CM_Wrong.png");
  }
  // With no such button, a new mark stays at scale 0 and is not seen, but for a right answer the
  // panel has already been told.
  if (tag < 1 || tag > static_cast<int>(tools_.size()) || !tools_[tag - 1]) return;
  Button* b = tools_[tag - 1];
  b->runAction(tintTo(0.1, 100, 100, 100));
  verdict_->setPosition(b->position());
  verdict_->runAction(easeBackOut(scaleTo(0.2, uniformScale())));
}

void LevelScene::Next_Palace() { leaveScene({}); }

void LevelScene::leaveScene(std::initializer_list<uint32_t> kept) {
  // These ids are stopped even when no change of screen can start; all other effects are cut only
  // after that check passes.
  for (uint32_t id : kept) Audio::get().stopEffect(id);
  if (!canChangeScene(this)) return;
  Audio::get().stopAllEffects();
  changeSceneTo(this, next_, Transition::CrossFade, frame_.successFade);
}

void LevelScene::failToGameOver() { Game_Over(this); }

namespace {
std::map<std::string, WorldRows>& worldRows() {
  static auto* m = new std::map<std::string, WorldRows>();  // never destroyed
  return *m;
}
}  // namespace

WorldRows swapWorldRows(const std::string& world, WorldRows rows) {
  // An unknown world yields a null entry here. Passing the returned value back restores the
  // earlier state, and sceneRowGaps skips null entries.
  WorldRows before = worldRows()[world];
  worldRows()[world] = rows;
  return before;
}

namespace {
std::string rowGap(const std::string& world, const std::string& cls) {
  return cls + ": no row in the " + world + " table";
}
}  // namespace

void missingRow(const std::string& world, const std::string& cls) {
  const std::string gap = rowGap(world, cls);
  log("vantrelle", "scene table: " + gap);
  std::fprintf(stderr, "vantrelle: scene table: %s\n", gap.c_str());
  std::abort();
}

std::vector<std::string> sceneRowGaps() {
  std::vector<std::string> out;
  for (const std::string& cls : allSceneClasses()) {
    const std::string world = levelWorld(scenePlace(cls).level);
    auto it = worldRows().find(world);
    // A class is checked only if it is registered and its world has a lookup installed, so a world
    // without one reports no gaps.
    if (!findScene(cls) || it == worldRows().end() || !it->second) continue;
    if (!it->second(cls)) out.push_back(rowGap(world, cls));
  }
  return out;
}

// Filters by direct parent, which leaves out scenes still being built or attached elsewhere. The
// live list is in order of construction, not of children, so several matches need the walk over
// the children to find the first.
LevelScene* runningLevelScene() {
  Scene* s = Director::get().runningScene();
  if (!s) return nullptr;
  LevelScene* found = nullptr;
  int count = 0;
  for (LevelScene* l : liveLevelScenes())
    if (l->parent() == s) found = l, ++count;
  if (count <= 1) return found;
  // Several on one scene: the first in the scene's order, as ever.
  for (Node* c : s->children())
    if (auto* l = dynamic_cast<LevelScene*>(c)) return l;
  return nullptr;
}

}  // namespace vtr
