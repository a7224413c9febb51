/*
 * Holds the fixed table of levels and answers every lookup from it: a level and position give a
 * class name, and a reverse index gives the place of a class name. Two separate maps tie names to
 * factories, one for scenes in the table and one for screens outside it, and each registration
 * checks the name against the table first. Lookups hand back names or factories and start nothing;
 * a miss gives an empty string, 0 or null.
 */
#include "app/level_table.h"

#include <map>
#include <unordered_map>

#include "app/screen_names.h"

namespace vtr {

namespace {

// The scenes stand from the front without gaps, because the chain's length is found by counting up
// to the first null.
struct LevelRow {
  const char* world;
  const char* scenes[kMaxChainLength];  // unused tail entries are null
};

// Row 0 is level 1. The rows are plain constants, so they are ready before any static initialiser
// runs and registrars in other files can already check names against them. An extra row does not
// compile, but a missing one does and leaves a null world, which levelWorld cannot turn into a
// string.
const LevelRow kLevels[kLevelCount] = {
    {"market", {"MarketView_1_Bull"}},                                                        // 1
    {"market", {"MarketView_2_Han"}},                                                         // 2
    {"market", {"MarketView_3_Pig", "MarketView_4_drunkman"}},                                // 3
    {"market", {"MarketView_5_castle_window", "MarketView_6_soldier_security"}},              // 4
    {"market", {"MarketView_7_theif", "MarketView_8_Goat"}},                                  // 5
    {"market", {"MarketView_9_GrandMother", "MarketView_10_Fruit_Shop"}},                     // 6
    {"market", {"MarketView_11_Rain", "MarketView_12_Homeless", "MarketView_13_Tornedo"}},    // 7
    {"market", {"MarketView_14_Donkey", "MarketView_15_Chirag", "MarketView_16_Food_Shop"}},  // 8
    {"market",
     {"MarketView_17_Rabbit", "MarketView_18_Sculptor", "MarketView_19_Garbage", "MarketView_20_Fire"}},  // 9
    {"market",
     {"MarketView_21_Cat", "MarketView_22_Sleeping_Dog", "MarketView_23_FireCraker",
      "MarketView_24_Witch"}},                                                                       // 10
    {"river", {"River_1_1"}},                                                                        // 11
    {"river", {"River_1_2"}},                                                                        // 12
    {"river", {"River_2_1", "River_2_2"}},                                                           // 13
    {"river", {"River_3_1", "River_3_2"}},                                                           // 14
    {"river", {"River_4_1", "River_4_2", "River_4_3"}},                                              // 15
    {"river", {"River_5_1", "River_5_2", "River_5_3"}},                                              // 16
    {"river", {"River_6_1", "River_6_3", "River_6_4"}},                                              // 17
    {"river", {"River_7_3", "River_8_1", "River_8_2", "River_8_3"}},                                 // 18
    {"river", {"River_8_4", "River_9_1", "River_9_2", "River_9_3"}},                                 // 19
    {"river", {"River_10_1", "River_10_2", "River_10_3", "River_10_4"}},                             // 20
    {"palace", {"S1_Palace_1"}},                                                                     // 21
    {"palace", {"S1_Palace_2"}},                                                                     // 22
    {"palace", {"S1_Palace_3", "S1_Palace_3_2"}},                                                    // 23
    {"palace", {"Palace_4_1", "Palace_4_2"}},                                                        // 24
    {"palace", {"Palace_5_1", "Palace_5_2"}},                                                        // 25
    {"palace", {"Palace_6_1", "Palace_6_2"}},                                                        // 26
    {"palace", {"Palace_7_1", "Palace_7_2", "Palace_7_3"}},                                          // 27
    {"palace", {"Palace_8_1", "Palace_8_2", "Palace_8_3"}},                                          // 28
    {"palace", {"Palace_9_1", "Palace_9_2", "Palace_9_3"}},                                          // 29
    {"palace", {"Palace_10_1", "Palace_10_2", "Palace_10_3", "Palace_10_4"}},                        // 30
    {"tunnel", {"Snake_1_View"}},                                                                    // 31
    {"tunnel", {"Kichad_2_View"}},                                                                   // 32
    {"tunnel", {"PuzzleDoor_3_View", "GasSmoke_4_View"}},                                            // 33
    {"tunnel", {"Bat_5_View", "TNTDynamic_6_View"}},                                                 // 34
    {"tunnel", {"Drop_oil_7_View", "Gost_8_View"}},                                                  // 35
    {"tunnel", {"WaterDrop_9_View", "UpLight_Lamp_10_View"}},                                        // 36
    {"tunnel", {"WoodDoor_11_View", "Lawa_12_View", "Bigstone_13_View"}},                            // 37
    {"tunnel", {"Spider_14_View", "Jungle_Animals_15_View", "Key_Door_16_View"}},                    // 38
    {"tunnel", {"TreeCut_17_View", "Mouse_18_View", "TreeSand_19_View", "MagicDoor_20_View"}},       // 39
    {"tunnel", {"Fire_21_View", "Earthquake_22_View", "Worm_Monster_23_View", "TreeRoot_24_View"}},  // 40
    {"road", {"Road_View_1"}},                                                                       // 41
    {"road", {"Road_View_2_1", "Road_View_2_2"}},                                                    // 42
    {"road", {"Road_View_3_1", "Road_View_3_2", "Road_View_3_3"}},                                   // 43
    {"road", {"Road_View_4_1", "Road_4_3", "Road_5_1"}},                                             // 44
    {"road", {"Road_5_2", "Road_5_3", "Road_6_1"}},                                                  // 45
    {"road", {"Road_6_2", "Road_6_3", "Road_View_7_1"}},                                             // 46
    {"road", {"Road_View_7_2", "Road_View_7_3", "Road_View_8_1"}},                                   // 47
    {"road", {"Road_View_8_2", "Road_View_8_3", "Road_View_8_4"}},                                   // 48
    {"road", {"Road_9_1", "Road_9_2", "Road_9_3", "Road_9_4"}},                                      // 49
    {"road", {"Road_10_1", "Road_10_2", "Road_10_3", "Road_10_4"}},                                  // 50
};

// The one place that checks a level and turns it from 1-based to 0-based: level 50 gives index 49,
// while 0 and 51 give null.
const LevelRow* row(int level) {
  if (level < 1 || level > kLevelCount) return nullptr;
  return &kLevels[level - 1];
}

// Function-local so scene files can register from their own static
// initialisers regardless of translation-unit order.
std::map<std::string, SceneFactory>& registry() {
  // Built on the first call, so it exists by the time the earliest registrar inserts into it.
  static std::map<std::string, SceneFactory> r;
  return r;
}

// Kept apart from the scene map, so findScene never returns a screen and findScreen never returns
// a scene.
std::map<std::string, SceneFactory>& screens() {
  static std::map<std::string, SceneFactory> r;
  return r;
}

}  // namespace

std::string levelWorld(int level) {
  const LevelRow* r = row(level);
  return r ? r->world : "";
}

int chainLength(int level) {
  const LevelRow* r = row(level);
  if (!r) return 0;
  // The bound is tested before the entry, since a full row of four has no null to stop at and the
  // next read would be past the array.
  int n = 0;
  while (n < kMaxChainLength && r->scenes[n]) ++n;
  return n;
}

std::string sceneAt(int level, int position) {
  // A level outside the table has length 0, so every position fails here and row() below cannot be
  // null. For level 3, position 2 gives "MarketView_4_drunkman" and position 3 gives an empty
  // string.
  if (position < 1 || position > chainLength(level)) return "";
  return row(level)->scenes[position - 1];
}

// Level 20 is the last "river" level and the only one that skips the level complete screen.
std::string chainEndScreen(int level) {
  if (!row(level)) return "";
  return level == 20 ? kLevelSelectScreen : kLevelCompleteScreen;
}

ScenePlace scenePlace(const std::string& className) {
  // Every scene's set-up asks: an index made once, on first use.
  static const std::unordered_map<std::string, ScenePlace> index = [] {
    std::unordered_map<std::string, ScenePlace> m;
    // Walks the table in play order; emplace keeps the first entry, so a class listed twice would
    // report its earlier place.
    for (int level = 1; level <= kLevelCount; ++level)
      for (int pos = 1; pos <= chainLength(level); ++pos)
        m.emplace(row(level)->scenes[pos - 1], ScenePlace{level, pos});
    return m;
  }();
  auto it = index.find(className);
  return it == index.end() ? ScenePlace{} : it->second;
}

// "River_7_3" is position 1 of the 4 in level 18, so it leads to "River_8_1"; "River_10_4" is the
// last of level 20 and leads to the level select.
std::string sceneAfter(const std::string& className) {
  ScenePlace at = scenePlace(className);
  if (at.level == 0) return "";
  if (at.position < chainLength(at.level)) return sceneAt(at.level, at.position + 1);
  return chainEndScreen(at.level);
}

std::vector<std::string> allSceneClasses() {
  std::vector<std::string> out;
  for (int level = 1; level <= kLevelCount; ++level)
    for (int pos = 1; pos <= chainLength(level); ++pos) out.push_back(row(level)->scenes[pos - 1]);
  return out;
}

std::string firstSceneOfLevel(int level) { return sceneAt(level, 1); }

std::string nextLevelFirstScene(int currentLevel) {
  // The range is tested before adding 1, which keeps a huge value from overflowing. Level 0 is
  // allowed and gives the first scene of level 1; 49 gives "Road_10_1".
  if (currentLevel < 0 || currentLevel > kLevelCount - 1) return "";
  return firstSceneOfLevel(currentLevel + 1);
}

std::string restartScene(int level, int position) { return sceneAt(level, position); }

bool registerScene(const char* className, SceneFactory f) {
  if (!className || !f) return false;
  if (scenePlace(className).level == 0) return false;
  auto& r = registry();
  auto it = r.find(className);
  // A repeat leaves the map as it is, and the result only tells whether the factory is the same
  // one.
  if (it != r.end()) return it->second == f;
  r.emplace(className, f);
  return true;
}

SceneFactory findScene(const std::string& className) {
  const auto& r = registry();
  auto it = r.find(className);
  return it == r.end() ? nullptr : it->second;
}

// Unlike registerScene it overwrites. Passing the returned factory back in restores the earlier
// state, also when it was null, as null erases the entry. A null result can mean an unknown class
// or one that had no factory.
SceneFactory swapScene(const std::string& className, SceneFactory f) {
  if (scenePlace(className).level == 0) return nullptr;
  auto& r = registry();
  // Read before the map changes, or the replaced factory would be lost.
  SceneFactory old = findScene(className);
  if (f)
    r[className] = f;
  else
    r.erase(className);
  return old;
}

// Does its work by being constructed as a static object. The result of registerScene is dropped,
// so a refused name shows only later, through findScene.
SceneRegistrar::SceneRegistrar(const char* className, SceneFactory f) { registerScene(className, f); }

bool registerScreen(const char* name, SceneFactory f) {
  if (!name || !f) return false;
  // The reverse of the test in registerScene: a name in the level table is refused here, so no
  // name can be in both maps.
  if (scenePlace(name).level != 0) return false;
  auto& r = screens();
  auto it = r.find(name);
  if (it != r.end()) return it->second == f;
  r.emplace(name, f);
  return true;
}

SceneFactory findScreen(const std::string& name) {
  const auto& r = screens();
  auto it = r.find(name);
  return it == r.end() ? nullptr : it->second;
}

// Drops the result as SceneRegistrar does; a refused second factory leaves the first in place.
ScreenRegistrar::ScreenRegistrar(const char* name, SceneFactory f) { registerScreen(name, f); }

}  // namespace vtr
