// Every change of screen of the game goes through here: it asks the layer
// first whether a change can happen now (none running, the caller in the
// running scene) and builds the next screen only then, so that a second
// tap, a racing timer or a late back key never starts a second change.
#pragma once
#include <string>

#include "app/level_table.h"
#include "app/screen_names.h"
#include "engine/director.h"

namespace vtr {

bool canChangeScene(eng::Node* from);
// False, and nothing built, when no change can happen now.
bool changeScene(eng::Node* from, SceneFactory build, eng::Transition t, double seconds);
// Through the level table; a class that is not built yet starts nothing and
// writes one log line.
bool changeSceneToClass(eng::Node* from, const std::string& className, eng::Transition t, double seconds);
bool isSceneBuilt(const std::string& className);
// To a screen registered by name (app/screen_names.h), or to a
// scene class: what a scene's end names, the level table decides.
bool changeSceneTo(eng::Node* from, const std::string& name, eng::Transition t, double seconds);

}  // namespace vtr

// A screen's or scene's createScene and its entry in the registry by name.
#define VTR_REGISTER_SCREEN(Class)                                                   \
  eng::Scene* Class::createScene() { return eng::Scene::createWith<Class>(#Class); } \
  namespace {                                                                        \
  vtr::ScreenRegistrar screenRegistrar_##Class(#Class, &Class::createScene);         \
  }
#define VTR_REGISTER_SCENE(Class)                                                    \
  eng::Scene* Class::createScene() { return eng::Scene::createWith<Class>(#Class); } \
  namespace {                                                                        \
  vtr::SceneRegistrar sceneRegistrar_##Class(#Class, &Class::createScene);           \
  }
