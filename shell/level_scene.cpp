#include "shell/level_scene.h"

#include <algorithm>

#include "app/globals.h"
#include "app/level_table.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "screens/Level_Complete_View.h"
#include "screens/Level_Screen.h"
#include "shell/GUI_Panal.h"
#include "shell/helpers.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

bool LevelScene::isRightTag(int tag) const {
  return std::find(rightTags_.begin(), rightTags_.end(), tag) != rightTags_.end();
}

bool LevelScene::toolsReady() const {
  if (tools_.empty()) return false;
  for (Button* b : tools_)
    if (!b || !b->isEnabled() || !b->isVisibleInTree() || b->isRunningActions() || b->scaleX() <= 0)
      return false;
  return true;
}

void LevelScene::writeChainState(int level, int position) {
  if (position == 1) {
    isTotalSubLevel = chainLength(level);
    _whichSubPalace = 1;
    _CurrentStoryLevel = level;
    isLevelTemp = 1;
  }
  _whichStoryPart = position;
}

GUI_Panal* LevelScene::addPanel() {
  panel_ = GUI_Panal::create();
  addChild(panel_, 100);
  return panel_;
}

Button* LevelScene::addToolButton(int tag, const std::string& picture, Vec2 position, int z) {
  Button* b = Button::create(picture);
  b->setEnabled(false);
  b->setTag(tag);
  b->setScale(0);
  b->setPosition(position);
  b->addTouchEventListener([this](Ref* sender, TouchType type) { MainButtonClick(sender, type); });
  addChild(b, z);
  if (static_cast<int>(tools_.size()) < tag) tools_.resize(tag, nullptr);
  tools_[tag - 1] = b;
  return b;
}

void LevelScene::growToolButtons(bool entrySound) {
  if (entrySound) ButtonEntry_Sound();
  for (Button* b : tools_) {
    if (!b) continue;
    b->runAction(easeOut(scaleTo(0.2, uniformScale()), 0.15));
    b->setEnabled(true);
  }
}

void LevelScene::playTapSound() { Tap_Sound(); }

void LevelScene::lockTools() {
  switch (lock_) {
    case ToolLock::InputAndKeys:
      setAllInput(false);
      setKeyboardEnabled(false);
      break;
    case ToolLock::InputOnly:
      setAllInput(false);
      break;
    case ToolLock::DisableButtons:
      for (Button* b : tools_)
        if (b) b->setEnabled(false);
      break;
    case ToolLock::None:
      break;
  }
}

void LevelScene::MainButtonClick(Ref* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  log("vantrelle", "Button clicked ENDED");
  int tag = static_cast<Node*>(sender)->tag() % 10;
  playTapSound();
  const bool after = lock_ == ToolLock::DisableButtons;
  if (!after) lockTools();
  if (isRightTag(tag))
    Right_Tool(tag);
  else if (tag >= 1 && tag <= static_cast<int>(tools_.size()))
    Wrong_Tool(tag);
  if (after) lockTools();
}

void LevelScene::Wrong_Right_Check(bool right, int tag) {
  verdict_ = Sprite::createEmpty();
  verdict_->setScale(0);
  addChild(verdict_);
  if (right) {
    verdict_->setTexture("CM_Right.png");
    if (panel_) panel_->Story_Complate();
  } else {
    verdict_->setTexture("CM_Wrong.png");
  }
  if (tag < 1 || tag > static_cast<int>(tools_.size()) || !tools_[tag - 1]) return;
  Button* b = tools_[tag - 1];
  b->runAction(tintTo(0.1, 100, 100, 100));
  verdict_->setPosition(b->position());
  verdict_->runAction(easeBackOut(scaleTo(0.2, uniformScale())));
}

bool LevelScene::leaveTo(const std::string& next, double fade) {
  if (!canChangeScene(this)) return false;
  Audio::get().stopAllEffects();
  if (next == "Level_Complete_View")
    return changeScene(this, &Level_Complete_View::createScene, Transition::CrossFade, fade);
  if (next == "Level_Screen")
    return changeScene(this, &Level_Screen::createScene, Transition::CrossFade, fade);
  return changeSceneToClass(this, next, Transition::CrossFade, fade);
}

void LevelScene::failToGameOver() { Game_Over(this); }

LevelScene* runningLevelScene() {
  Scene* s = Director::get().runningScene();
  if (!s) return nullptr;
  for (Node* c : s->children())
    if (auto* l = dynamic_cast<LevelScene*>(c)) return l;
  return nullptr;
}

}  // namespace vtr
