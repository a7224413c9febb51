#include "worlds/market/MarketScene.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

MarketScene::MarketScene(const MarketRow& row, GUI_Panal*& gui, Main_Character_Prince*& hero)
    : row_(row), gui_(gui), heroGlobal_(hero) {
  rightTags_ = {row.right};
  lock_ = ToolLock::InputAndKeys;
}

MarketScene::~MarketScene() {
  // The class's pair of globals must not outlive the scene they point into.
  if (gui_ == panel_) gui_ = nullptr;
  if (heroGlobal_ == hero_) heroGlobal_ = nullptr;
}

void MarketScene::beginSetUp() {
  writeChainState(row_.level, row_.position);
  isWhichPrince = 2;
  gui_ = addPanel();
}

Sprite* MarketScene::addBackground(bool onlyYScale) {
  char file[32];
  std::snprintf(file, sizeof file, "MV_bg_%d.png", row_.n);
  background_ = Sprite::create(file);
  background_->setPosition(designPoint(384, 512));
  if (!onlyYScale) background_->setScaleX(designScaleX());
  background_->setScaleY(designScaleY());
  addChild(background_, 0);
  return background_;
}

void MarketScene::startWalkSound(double at) {
  runAction(seq({delay(at), call([this] { walkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true); })}));
}

Main_Character_Prince* MarketScene::addHero(Vec2 at, int z) {
  hero_ = createNode<Main_Character_Prince>();
  heroGlobal_ = hero_;
  addChild(hero_, z);
  hero_->Character_Setposition(designPoint(at.x, at.y));
  return hero_;
}

void MarketScene::walkIn(const WalkIn& w) {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Walk2_2", false);
  for (int i = 1; i < w.walkCycles; ++i) s->addAnimation(0, "Walk2_2", false);
  s->addAnimation(0, "Walk2_3", false);
  for (auto& [name, loop] : w.pose) s->addAnimation(0, name, loop);
  const char* reaction = w.reaction;
  s->runAction(seq({moveTo(w.duration, designPoint(w.to.x, w.to.y)), delay(w.wait), call([this, reaction] {
                      Audio::get().stopEffect(walkSoundId_);
                      if (reaction) walkSoundId_ = Audio::get().playEffect(reaction);
                    })}));
}

SkeletonNode* MarketScene::addSkeleton(const char* name, Vec2 at, float sx, float sy, int z) {
  SkeletonNode* s = SkeletonNode::create(SkeletonData::load(name, 1.0f));
  s->setScale(sx * designScaleX(), sy * designScaleY());
  s->setPosition(designPoint(at.x, at.y));
  addChild(s, z);
  return s;
}

Sprite* MarketScene::addSprite(const char* file, Vec2 at, int z) {
  Sprite* s = Sprite::create(file);
  s->setPosition(designPoint(at.x, at.y));
  s->setScale(designScaleX(), designScaleY());
  addChild(s, z);
  return s;
}

void MarketScene::addToolButtons(const std::function<void(int tag)>& afterEach) {
  toolPositions_[0] = designPoint(301, 185);
  toolPositions_[1] = designPoint(467, row_.y2);
  for (int tag = 1; tag <= 2; ++tag) {
    char file[32];
    std::snprintf(file, sizeof file, "MV_Thumb_%d_%d.png", row_.n, tag);
    addToolButton(tag, file, toolPositions_[tag - 1]);
    if (afterEach) afterEach(tag);
  }
}

void MarketScene::endSetUp(double buttonsAt, std::function<void()> entrance, double entranceAt) {
  setScaleY(IPHONESCALE);
  scheduleOnce([this] { Button_Come(); }, buttonsAt, "Button_Come");
  listenTouches();
  setAllInput(false);
  scheduleOnce([this] { Touch_Enable(); }, 1.0, "Touch_Enable");
  scheduleOnce([this] { EnabledKeyBack(); }, 1.5, "EnabledKeyBack");
  if (entrance) scheduleOnce(std::move(entrance), entranceAt, "entrance");
}

void MarketScene::Button_Come() { growToolButtons(true); }

void MarketScene::EnabledKeyBack() { KeyBackON(); }

void MarketScene::onKeyReleased(KeyCode key) {
  // The panel's listener hears the same key and leaves the level.
  if (key != KeyCode::Back) return;
  setAllInput(false);
  setKeyboardEnabled(false);
}

void MarketScene::playTapSound() { Audio::get().playEffect("tap_button.mp3"); }

void MarketScene::Next_Palace() { leaveTo(row_.next, row_.fade); }

void MarketScene::leaveScene(std::initializer_list<uint32_t> keptIds) {
  for (uint32_t id : keptIds) Audio::get().stopEffect(id);
  leaveTo(row_.next, row_.fade);
}

void MarketScene::Fire_Animation(Node* node) {
  Animation flame = Animation::fromPrefix("MV_Fire_Anim_", 6, randomReal(0.1, 0.3));
  node->runAction(repeat(animate(flame), 4294967295u));
}

}  // namespace vtr
