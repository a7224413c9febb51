// Plays the game as a person would, on the virtual clock: from the title or
// a result screen to the level select, a level's button, then one tool in
// every scene of the level's chain, by tapping at screen coordinates and
// pressing back. Shared by the headless player, the benchmarks, the soak and
// the store crash test.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/drivers/driver.h"

namespace vtr {

// How a game over is left: not at all, for coins, or after a rewarded video.
enum class Resume { None, Coins, Video };

struct LevelOutcome {
  std::string line;    // what the player prints for the level
  bool asked = false;    // the level ended as the options asked
  std::string why = {};  // when it did not, and the game says why
};

class Autoplay {
 public:
  explicit Autoplay(eng::Driver& drv) : drv_(drv) {}

  // The scene (1-based place in the chain) that gets a wrong tool once;
  // 0: every tool is right.
  int fail = 0;
  Resume resume = Resume::None;
  // Run before and after every frame the autoplay advances.
  std::function<void()> beforeFrame;
  std::function<void()> afterFrame;
  // Stops all further frames; waits then fail at once.
  void halt() { halted_ = true; }
  bool halted() const { return halted_; }

  // Advances one frame at a time.
  void step(double seconds);
  // Waits (in frames) until `ready` holds; false after `limit` seconds.
  bool waitFor(const std::function<bool()>& ready, double limit);

  std::string sceneClass() const;
  bool settledOn(const std::string& cls) const;
  void tapNode(eng::Node* n);
  eng::Node* findButton(int tag);

  // From the title or a result screen to a settled level select.
  bool toLevelSelect();
  void turnToPage(int page);
  // Plays one level from wherever the game is.
  LevelOutcome playLevel(int level);
  bool resumeFromGameOver();

 private:
  uint64_t runningSceneId() const;
  // The tag of the first tool that is right (or wrong, when asked); 0: none.
  int pickTool(bool wrong) const;
  // Taps tool `tag` as many times as the scene says it takes.
  bool useTool(int tag);

  eng::Driver& drv_;
  bool halted_ = false;
};

// Every scene of the level's chain is built.
bool isLevelBuilt(int level);
std::vector<int> builtLevels();

}  // namespace vtr
