// The 50 levels of the game: each level's world and the chain of scene
// classes played in order, the scene-class registry that maps those class
// names to their createScene functions, and the lookups the shell screens use
// to pick a scene by level and position. Pure data: starting a scene (and the
// cross-fade that goes with it) is the caller's job.
#pragma once

#include <string>
#include <vector>

namespace eng {
class Scene;
}

namespace vtr {

constexpr int kLevelCount = 50;
constexpr int kMaxChainLength = 4;
constexpr int kSceneClassCount = 127;

// World of a level: "market", "river", "palace", "tunnel" or "road";
// empty for a level outside 1..50.
std::string levelWorld(int level);

// Number of scenes (1 to 4) in a level's chain; 0 for a level outside 1..50.
int chainLength(int level);

// Class name at position 1..chainLength(level) of a level's chain; empty for
// any pair the table does not hold.
std::string sceneAt(int level, int position);

// The screen a level's last scene leads to: the level select for level 20,
// the level complete screen for every other level; empty outside 1..50.
std::string chainEndScreen(int level);

// Level and position of a scene class; {0, 0} for a name not in the table.
struct ScenePlace {
  int level = 0;
  int position = 0;
};
ScenePlace scenePlace(const std::string& className);

// Where a scene's success leads: the next class of its chain, or the
// chain's end screen after its last scene; empty for a name not in the table.
std::string sceneAfter(const std::string& className);

// All 127 scene classes, level by level in chain order.
std::vector<std::string> allSceneClasses();

// The three scene lookups of the shell screens; each returns a class name,
// or empty when the lookup names no scene (the caller then does nothing).
//
// Level select and level-complete replay: first scene of `level`.
std::string firstSceneOfLevel(int level);
// Level-complete "next level": first scene of `currentLevel` + 1, only for
// `currentLevel` 0 to 49 (so nothing after level 50).
std::string nextLevelFirstScene(int currentLevel);
// Game-over restart: the scene at `position` of `level`'s chain.
std::string restartScene(int level, int position);

// Scene-class registry. Each scene's source file registers its createScene
// under its class name at static-init time:
//   static vtr::SceneRegistrar reg("MarketView_1_Bull", &MarketView_1_Bull::createScene);
//
// registerScene refuses (returns false, registry unchanged):
//  - a null name or null factory;
//  - a name that is not one of the 127 scene classes of the level table, so a
//    misspelt class name shows up as a missing scene rather than as an entry
//    no lookup can ever reach;
//  - a name already registered with a different factory: the first one stays,
//    since two files claiming one class is a build mistake.
// Registering the same name with the same factory again is accepted (true).
using SceneFactory = eng::Scene* (*)();

bool registerScene(const char* className, SceneFactory f);

// Factory registered under className; nullptr when none (also for "").
SceneFactory findScene(const std::string& className);

// Puts `f` (null: nothing) in place of a class's factory and returns the one
// it replaces: lets a test stand a small scene in for a world's class.
SceneFactory swapScene(const std::string& className, SceneFactory f);

struct SceneRegistrar {
  SceneRegistrar(const char* className, SceneFactory f);
};

// The screens outside the level chains (title, level select, results, story
// and decoration) register by name the same way, so that the shell and the
// scenes reach them without naming their classes. registerScreen refuses a
// null name or factory, a scene class of the table, and a second factory for
// a name already taken.
bool registerScreen(const char* name, SceneFactory f);
// Factory registered under a screen's name; nullptr when none.
SceneFactory findScreen(const std::string& name);

struct ScreenRegistrar {
  ScreenRegistrar(const char* name, SceneFactory f);
};

}  // namespace vtr
