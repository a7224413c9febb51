// The frame every level scene of every world stands on.
//
// A scene is built from its class name: the level table gives its level, its
// place in the chain and where its success leads, so none of these is typed
// in a scene. What the worlds vary is one plain `FrameSettings` value: each
// world's frame fills in its defaults and a scene overrides a field where it
// differs. The frame then does the common work:
//  - set-up: the chain state (and `isWhichPrince` with it, or just before the
//    hero), the HUD panel, the hero in the scene's globals under any parent,
//    the tool buttons at scale 0, the closing timers (`Button_Come`, the key
//    enable, `Touch_Enable`), the layer's height and the touch listener;
//  - the tap road: touch end only, the log line, the tap sound, tag modulo
//    10, a scene's own look at the tap before the lock (`beforeLock`), the
//    lock before or after the dispatch, the right or wrong tool;
//  - the verdict mark (made per verdict or once at set-up) and the two ends.
// Steps scheduled by the frame run on the layer; a scene's tool timelines run
// on its own nodes, so nothing of them happens once the scene has been left.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/button.h"
#include "engine/sprite.h"
#include "engine/skeleton.h"
#include "engine/particle.h"
#include "shell/game_layer.h"
#include "shell/placement.h"
#include "shell/scene_change.h"

namespace vtr {

class GUI_Panal;
class Main_Character_Prince;

// How a scene locks further choices once a tool is tapped.
enum class ToolLock {
  InputAndKeys,    // all input off and the scene's key listener off, before the tool runs
  InputOnly,       // all input off, before the tool runs
  DisableButtons,  // every tool button disabled once the tool has started
  None,
};

// What the scene's own back-key handler does, and what its key-enable and
// `Touch_Enable` steps switch.
enum class KeyVariant {
  BackLocksInput,   // the back key switches all input and the scene's keys off; Touch_Enable turns both on
  BackToPanelOnly,  // the scene's handler does nothing (the panel leaves); Touch_Enable turns input on only
};

// What set-up does with all input.
enum class SetUpInput {
  OffThenEnable,  // all input off, `Touch_Enable` after 1.0 s
  EnableOnly,     // `Touch_Enable` after 1.0 s, input left as the panel set it
  Leave,          // neither: the panel alone switches input on
};

// When `Button_Come` enables the tool buttons.
enum class ToolEnable {
  AtGrowStart,  // as each growth starts
  AfterGrow,    // by a step after each growth, so taps count from 0.2 s
  Never,        // not at all (born enabled, or enabled by the scene)
};

struct FrameSettings {
  std::vector<int> rightTags;  // every other tag of the scene is a wrong tool
  double successFade = 0.5;    // `Next_Palace`'s cross-fade
  int panelZ = 100;
  int isWhichPrince = 2;           // 1: the princess; any other value the prince
  bool princeWithChain = false;    // written with the chain state, before the panel
  ToolLock lock = ToolLock::InputAndKeys;
  KeyVariant keys = KeyVariant::BackLocksInput;
  double keyEnableAt = 2.0;
  SetUpInput input = SetUpInput::OffThenEnable;
  bool toolsBornEnabled = false;
  ToolEnable enable = ToolEnable::AtGrowStart;
  bool entrySound = true;     // `ButtonEntry_Sound` as the tools come
  bool verdictAtSetUp = false;  // one mark made at set-up and moved onto each verdict
  int verdictZ = 0;
  const char* tapSound = "button_press.mp3";
  DesignScale pictureScale = DesignScale::Axes;  // how `addSprite` takes its scale
};

// Where a mark made at set-up waits, hidden, until a verdict moves it.
constexpr float kSetUpMarkX = 312, kSetUpMarkY = 741;

class LevelScene : public GameLayer {
 public:
  ~LevelScene() override;

  const std::vector<eng::Button*>& toolButtons() const { return tools_; }
  bool isRightTag(int tag) const;
  // Every tool button is shown, full grown and takes a tap.
  bool toolsReady() const;
  // How many taps tool `tag` takes before it is used (a gated tool: two).
  virtual int tapsFor(int) const { return 1; }
  // The node whose touch the scene waits for now before its tools can come
  // (scenery the player plays with); null when it waits for none.
  virtual eng::Node* awaitedTouch() const { return nullptr; }
  const FrameSettings& frame() const { return frame_; }
  const std::string& className() const { return class_; }

  // The road of one tap, bound to every tool button.
  void MainButtonClick(eng::Ref* sender, eng::TouchType type);
  virtual void Right_Tool(int tag) = 0;
  virtual void Wrong_Tool(int tag) = 0;
  // Greys the tapped button and pops the verdict mark over it; a right
  // verdict fills this scene's bar of the HUD.
  virtual void Wrong_Right_Check(bool right, int tag);

  // The frame's timers.
  virtual void Button_Come();
  virtual void KeyBackOn() { KeyBackON(); }
  void Touch_Enable();
  void Touch_Disable();
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch* t) override;
  void onTouchMoved(eng::Touch* t) override;
  void onTouchEnded(eng::Touch* t) override;

  // The success end: stops all sound effects (the looped `kept` ones by
  // their ids first) and cross-fades to where the level table says.
  virtual void Next_Palace();
  void leaveScene(std::initializer_list<uint32_t> kept = {});
  // The failure end: `Game_Over`.
  void failToGameOver();

 protected:
  // `gui` and `hero` are the scene's own pair of globals, cleared again when
  // the scene goes. The class name is the one its registration builds it
  // under: the level table knows it.
  LevelScene(GUI_Panal*& gui, Main_Character_Prince*& hero);
  // The same, naming the class: for a scene built outside the registry.
  LevelScene(const char* cls, GUI_Panal*& gui, Main_Character_Prince*& hero);

  // Where the scene's success leads ("" for a class the table lacks).
  const std::string& nextName() const { return next_; }
  int level() const { return level_; }
  int position() const { return position_; }

  // Set-up: the chain state (with `isWhichPrince` when so set) and the HUD
  // panel in the scene's global; null when the panel's set-up failed.
  GUI_Panal* beginSetUp();
  // Set-up: `isWhichPrince` (unless written with the chain state), then the
  // hero in the scene's global, added to `parent` (null: the layer) and
  // placed at the design point `at`; null when its set-up failed.
  Main_Character_Prince* addHero(eng::Vec2 at, int z = 0, eng::Node* parent = nullptr);
  // A tool button of the scene's picture, at scale 0, bound to the tap road,
  // added to `parent` (null: the layer); element tag - 1 of the tools.
  eng::Button* addToolButton(int tag, std::string_view picture, eng::Vec2 position, int z = 0,
                             eng::Node* parent = nullptr);
  // Buttons 1..n from a picture pattern with one %d for the tag.
  void addToolButtons(const char* pattern, const std::vector<eng::Vec2>& designPositions, int z = 0);
  // Set-up close: the verdict mark (when made at set-up), `Button_Come` at
  // `buttonsAt` (negative: the scene schedules it itself), the key enable,
  // the layer's height, the touch listener and the input switches.
  void endSetUp(double buttonsAt);
  void scheduleButtonCome(double at);

  // Grows every tool button to the uniform scale in 0.2 s (ease-out, rate
  // 0.15), with the entry sound and the enabling the settings ask for.
  void growToolButtons();
  void disableTools();
  // A look at the tap before the lock: true when it used the tap up (a gated
  // tool's first tap, a badge that locks nothing).
  virtual bool beforeLock(int) { return false; }

  // Placing the scene's own: at the design point `at`, drawn at `z`, under
  // `parent` (null: the layer). A picture's `scale` is taken on the design
  // factors as the frame's `pictureScale` says; a skeleton's on both axes.
  eng::Sprite* addSprite(std::string_view file, eng::Vec2 at, int z = 0, float scale = 1, eng::Node* parent = nullptr);
  eng::SkeletonNode* addSkeleton(const std::string& name, eng::Vec2 at, float sx = 1, float sy = 1, int z = 0,
                                 eng::Node* parent = nullptr);
  eng::ParticleSystem* addParticle(const std::string& plist, eng::Vec2 at, int z = 0, float scale = 1,
                                   eng::Node* parent = nullptr);

  // The hero's walk sound, "Ch_Walk.mp3": one at a time, its id in
  // `walkSoundId_`. Playing it stops the one before.
  void playWalkSound(bool loop = true);
  // Plays it after `after` s, on the layer.
  void startWalkSound(double after, bool loop = true);
  void stopWalkSound();

  GUI_Panal* panel() const { return panel_; }
  Main_Character_Prince* hero() const { return hero_; }
  eng::SkeletonNode* heroSkeleton() const;

  FrameSettings frame_;
  std::vector<eng::Button*> tools_;
  eng::Sprite* verdict_ = nullptr;
  eng::Vec2 lastTouch_;
  uint32_t walkSoundId_ = 0;
  Main_Character_Prince* hero_ = nullptr;

 private:
  void lockTools();

  std::string class_, next_;
  int level_ = 0, position_ = 0;
  GUI_Panal*& gui_;
  Main_Character_Prince*& heroGlobal_;
  GUI_Panal* panel_ = nullptr;
};

// The level scene running now, if the running screen is one.
LevelScene* runningLevelScene();

// A world's frame says which classes its table of rows holds, so that a
// class the table lacks is found at start-up rather than built with no row.
using WorldRows = bool (*)(const std::string& cls);
// Puts `rows` (null: none) in place of a world's and returns the one before.
WorldRows swapWorldRows(const std::string& world, WorldRows rows);
// "<class>: no row in the <world> table" for every registered scene class
// whose world's table lacks it; empty when every one has its row.
std::vector<std::string> sceneRowGaps();
// A world frame's row for `cls`. A registered class its table lacks never
// launches, so a missing row here is a scene built outside the registry:
// said, and the process stops rather than run on made-up values.
[[noreturn]] void missingRow(const std::string& world, const std::string& cls);
template <class Row>
const Row& requireRow(const Row* row, const std::string& world, const std::string& cls) {
  if (!row) missingRow(world, cls);
  return *row;
}

}  // namespace vtr

// A scene class's createScene and its entry in the level table.
#define VTR_LEVEL_SCENE(Class) VTR_REGISTER_SCENE(Class)

// A world frame's table, named to the start-up check.
#define VTR_WORLD_ROWS(world, hasRow)                                          \
  namespace {                                                                 \
  const bool worldRows_##hasRow = (vtr::swapWorldRows(world, &hasRow), true); \
  }
