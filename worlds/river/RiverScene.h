// The river's own on the shell's frame: the two ways a river scene is built
// (input lock or button lock), its row of the river table (tools, right tags,
// hero look, key variant, button pictures), the tool positions by variant and
// tool count, the wave strips, the cloud pair, the river's `Cloud_Band`, the
// river and rafting loops and the short steps the tool timelines share. A
// scene's own file calls the set-up steps in its own order and holds its
// props, characters, opening and tool timelines.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/action.h"
#include "engine/grid.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"
#include "shell/placement.h"

namespace vtr {

// The centre of the design space, where most river pictures sit.
inline const eng::Vec2 kRiverCentre(384, 512);

enum class RiverVariant {
  InputLock,   // all input off at the tap; tools usable as they grow; a new mark per verdict
  ButtonLock,  // tools disabled after the tap; usable once grown; one mark made at set-up
};

// A river class's row: what the level table does not know.
struct RiverRow {
  const char* cls;
  RiverVariant variant;
  KeyVariant keys;
  int tools;
  int right;
  int right2;  // a second right tag, 0: none
  int isWhichPrince;
  const char* buttons;  // button picture pattern, one %d for the tag
};
// The row of `cls`; null for a class the river table does not hold.
const RiverRow* riverRow(const std::string& cls);
// Tool button positions in design units, in tag order.
std::vector<eng::Vec2> riverToolPositions(RiverVariant v, int tools);

// The engine's wave effect run on a strip, forever.
struct RiverWave {
  double duration;
  int columns, rows, waves;
  float amplitude;
  bool horizontal, vertical;
};

// How the clouds of `Cloud_Band` wait: once before their first crossing, or
// before every crossing.
enum class CloudWait { Once, EveryCycle };

// Turns about the three axes, for the props that flip in depth (a coin that
// spins in a lock, a key that turns, a rat that tumbles). The z turn is the
// node's own rotation; a node made as a `Turnable` keeps the x and y turns.
struct Turn3D {
  float x = 0, y = 0, z = 0;
};
class Turnable {
 public:
  virtual ~Turnable() = default;
  Turn3D turn3D;
};
template <class Base>
class TurnableNode : public Base, public Turnable {};
// A sprite of `file` that keeps its turns.
eng::Sprite* makeTurnableSprite(std::string_view file);
// A skeleton of "<name>.json" / "<name>.atlas" (read at scale 1) that keeps its turns.
eng::SkeletonNode* makeTurnableSkeleton(const std::string& name);
// The turn of a node (its rotation alone on z for a node that is not turnable).
Turn3D turnOf(const eng::Node* n);
// To the angles the short way round on each axis, or by the angles.
eng::ActionPtr turnTo3D(double d, Turn3D to);
eng::ActionPtr turnBy3D(double d, Turn3D by);

class RiverScene : public LevelScene {
 public:
  RiverVariant variant() const { return row_->variant; }
  const RiverRow& row() const { return *row_; }

  // The steps several river scenes name; each scene fills in its own.
  virtual void Ship_Come() {}
  virtual void Ship_Out() {}
  virtual void Prince_Go() {}

  // The three-tool input-lock scenes: the lower wrong tag is the first
  // wrong tool, the higher the second.
  void Wrong_Tool(int tag) override;
  virtual void Wrong_Tool1() {}
  virtual void Wrong_Tool2() {}

  // Leaving stops the rafting loop by its id first where the scene asks.
  void Next_Palace() override;

 protected:
  RiverScene(GUI_Panal*& gui, Main_Character_Prince*& hero);

  // A sprite without a picture at the centre, scaled (sx, sy): it carries
  // timed steps of the tools.
  eng::Sprite* addStepSprite(int z = 0);
  // A grid node running `w` forever, added to `parent` (null: the layer);
  // `grid` is the rectangle it covers in design units (empty: the whole screen).
  eng::NodeGrid* addWaveStrip(const RiverWave& w, int z = 0, eng::Node* parent = nullptr,
                              eng::Rect grid = eng::Rect());
  // The input-lock scenes' strip: content size 2000 x 1300, holding
  // `picture` at the centre at the uniform scale.
  eng::NodeGrid* addWideWaveStrip(const std::string& picture, const RiverWave& w, int z = 0);
  // The two clouds "River_1_1_Cloud_1/2.png" drifting at y 955.
  CloudPair addCloudPair(int z = 0);
  // The fan boats' fan, "River_1_1_Fan_" turning (2 pictures, 0.1 s each)
  // at `at` on `parent` at the plain `scale`, and its air
  // "River_1_1_FanAnimation_" (11 pictures) blowing at (-40, 128) on it.
  struct Fan {
    eng::Sprite* fan;
    eng::Sprite* air;
  };
  Fan addFan(eng::Node* parent, eng::Vec2 at, float scale = 1);
  // The rain's sky at the centre: the dark sky, clear until it fades in, and
  // the rain "River_2_2_Rain_" (3 pictures, 0.1 s each), at scale 0 until it falls.
  struct RainSky {
    eng::Sprite* dark;
    eng::Sprite* rain;
  };
  RainSky addRainSky();
  // Seven "River_31_Cloud.png" at x -100; per cloud a height (830..1024) then
  // a crossing time (10..20 s) from the shared generator.
  std::vector<eng::Sprite*> addCloudBand(CloudWait wait, int z = 0);
  // A water shimmer: the pictures "<prefix>1.png" to "<prefix>4.png", 0.3 s
  // each, without end, at the design point `at`.
  eng::Sprite* addShimmer(const std::string& prefix, eng::Vec2 at = kRiverCentre, int z = 0);
  // The forest's river under its sky: the water on a slow strip, the
  // water's top on a quicker one, the `Cloud_Band` waiting every cycle, and
  // the trees behind and in front of it.
  void addForestRiver();
  // The tool buttons of the row's pattern at the variant's positions.
  void addTools(int z = 0);
  // Tool button `tag` (1-based).
  eng::Button* tool(int tag) const { return tools_.at(tag - 1); }
  // "Common_River_SFX.mp3" looped; its id is not kept.
  void startRiverLoop(float pitch = 1.0f, float gain = 1.0f);
  // The rafting loop: the kept id stopped, "Common_Rafting.mp3" looped at
  // `gain` into the kept id.
  void startRafting(float gain = 0.7f);
  void stopRafting();

  // Short steps for the tools' sequences.
  eng::ActionPtr verdictStep(bool right, int tag);
  eng::ActionPtr nextStep();
  eng::ActionPtr gameOverStep();
  eng::ActionPtr soundStep(const std::string& file);
  // The two ends of a tool: after `before` s the verdict on button `tag`,
  // after `after` s more `Next_Palace` (right) or `Game_Over` (wrong).
  eng::ActionPtr rightEnd(double before, int tag, double after);
  eng::ActionPtr wrongEnd(double before, int tag, double after);

  // After `at` s of the opening, the rafting loop of the ride in.
  void startRaftingAt(double at);
  // The raft's ride in: the hero's skeleton moves to the design point `to`
  // in `duration` s and waits `pause` s; then it rows at its own pace again,
  // the rafting loop stops, `sound` plays and `arrived` runs.
  void rideRaftIn(double duration, eng::Vec2 to, const char* sound, std::function<void()> arrived = {},
                  double pause = 0);
  // The archer's row on track 0: `strokes` arrow strokes, the bow put away,
  // then the idle with the bow.
  static void queueArrowStrokes(eng::SkeletonNode* s, int strokes, bool idleLoops = false);
  // Track 0 set to the first (name, loop) and the rest queued behind it.
  static void playAnimations(eng::SkeletonNode* s, const std::vector<std::pair<std::string, bool>>& anims);
  // Bobbing on the water without end: by `first` in `each` s, then back.
  static eng::ActionPtr bobbing(eng::Vec2 first, double each);

  uint32_t raftingId_ = 0;
  // Set by the scenes whose rafting may still be heard as they leave.
  bool raftingStopsOnLeave_ = false;

 private:
  const RiverRow* row_;
};

// A river class's createScene and its entry in the level table.
#define VTR_RIVER_SCENE(Class) VTR_LEVEL_SCENE(Class)

}  // namespace vtr
