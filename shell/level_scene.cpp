#include "shell/level_scene.h"

#include "engine/director.h"

namespace vtr {

bool LevelScene::toolsReady() const {
  auto buttons = toolButtons();
  if (buttons.empty()) return false;
  for (eng::Button* b : buttons) {
    if (!b || !b->isEnabled() || !b->isVisibleInTree() || b->isRunningActions() || b->scaleX() <= 0) return false;
  }
  return true;
}

LevelScene* runningLevelScene() {
  eng::Scene* s = eng::Director::get().runningScene();
  if (!s) return nullptr;
  for (eng::Node* c : s->children())
    if (auto* l = dynamic_cast<LevelScene*>(c)) return l;
  return nullptr;
}

}  // namespace vtr
