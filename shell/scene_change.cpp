/*
 * Resolves a name to a factory, screens first and then scene classes, and passes it to
 * `changeScene`, which has the final say. False means that no change was started.
 */
#include "shell/scene_change.h"

#include "engine/platform.h"

namespace vtr {

bool canChangeScene(eng::Node* from) { return eng::Director::get().canReplaceScene(from); }

bool changeScene(eng::Node* from, SceneFactory build, eng::Transition t, double seconds) {
  // Must come before `build()`, or a refused change would leave a new scene that nobody runs.
  if (!build || !canChangeScene(from)) return false;
  eng::Scene* next = build();
  return eng::Director::get().replaceScene(next, t, seconds, from);
}

bool isSceneBuilt(const std::string& className) { return findScene(className) != nullptr; }

bool changeSceneTo(eng::Node* from, const std::string& name, eng::Transition t, double seconds) {
  // A name registered as both opens the screen.
  if (SceneFactory f = findScreen(name)) return changeScene(from, f, t, seconds);
  return changeSceneToClass(from, name, t, seconds);
}

bool changeSceneToClass(eng::Node* from, const std::string& className, eng::Transition t, double seconds) {
  SceneFactory f = findScene(className);
  if (!f) {
    // An empty name ends here too, logged as "(none)".
    eng::log("vantrelle", "scene not built: " + (className.empty() ? std::string("(none)") : className));
    return false;
  }
  return changeScene(from, f, t, seconds);
}

}  // namespace vtr
