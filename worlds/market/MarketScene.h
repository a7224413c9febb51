// The frame every market scene shares: the set-up steps in their usual
// order, the hero's walk-in, the two tool buttons, the key switches and the
// two ends. A scene's own file calls the steps in its own order and holds its
// props, characters, entrance and the two tool timelines.
#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "app/level_table.h"
#include "engine/skeleton.h"
#include "engine/sprite.h"
#include "shell/GUI_Panal.h"
#include "shell/Main_Character_Prince.h"
#include "shell/level_scene.h"

namespace vtr {

// A market class's row of the frame's table.
struct MarketRow {
  int n;            // class number 1..24
  const char* cls;  // class name
  int level;
  int position;      // place in the level's chain
  const char* next;  // the scene the success end builds, or "Level_Complete_View"
  double fade;       // of the success end
  int right;         // the right tag; the other of 1 and 2 is wrong
  float y2;          // height of tool button 2
};

// The hero's standard walk-in, from where addHero put him (off the left
// edge) to the stop point.
struct WalkIn {
  eng::Vec2 to;
  std::vector<std::pair<const char*, bool>> pose;  // waiting pose queued after the walk (name, loop)
  const char* reaction = nullptr;                  // played at the arrival step
  double wait = 0.5;                               // from the stop to the arrival step
  double duration = 4.0;
  int walkCycles = 3;  // "Walk2_2" entries before the closing "Walk2_3"
};

class MarketScene : public LevelScene {
 public:
  ~MarketScene() override;

  // The frame's timers and handlers.
  virtual void Button_Come();
  virtual void EnabledKeyBack();
  void onKeyReleased(eng::KeyCode key) override;
  bool onTouchBegan(eng::Touch*) override { return true; }
  // End pattern A: stop all sound effects and cross-fade to the next scene.
  virtual void Next_Palace();
  // End pattern B, a step with the same body; `keptIds` are looped effects
  // the step stops by their ids first.
  void leaveScene(std::initializer_list<uint32_t> keptIds = {});

  // The frame dispatches on the tag; market tools take no tag.
  void Right_Tool(int) final { Right_Tool(); }
  void Wrong_Tool(int) final { Wrong_Tool(); }
  virtual void Right_Tool() = 0;
  virtual void Wrong_Tool() = 0;

  const MarketRow& row() const { return row_; }

 protected:
  MarketScene(const MarketRow& row, GUI_Panal*& gui, Main_Character_Prince*& hero);

  // Set-up steps 2 and 3: chain state, `isWhichPrince` = 2, the HUD panel.
  void beginSetUp();
  // Step 4: "MV_bg_<n>.png" at the centre.
  eng::Sprite* addBackground(bool onlyYScale = false);
  // Step 5: after `at` s, "Ch_Walk.mp3" looped into the walk sound id.
  void startWalkSound(double at = 1.5);
  // Step 6: the hero, placed at `at`.
  Main_Character_Prince* addHero(eng::Vec2 at, int z = 0);
  // Step 6: the standard walk-in of the hero skeleton.
  void walkIn(const WalkIn& w);
  // Step 7: a skeleton from "<name>.json" / "<name>.atlas".
  eng::SkeletonNode* addSkeleton(const char* name, eng::Vec2 at, float scaleX, float scaleY, int z = 0);
  eng::Sprite* addSprite(const char* file, eng::Vec2 at, int z = 0);
  // Step 8: tool buttons 1 and 2, "MV_Thumb_<n>_<tag>.png"; `afterEach`
  // adds what a scene puts right after each button (so it draws above it).
  void addToolButtons(const std::function<void(int tag)>& afterEach = {});
  // Steps 9 to 13: layer scale, `Button_Come` at `buttonsAt`, the touch
  // listener, all input off, `Touch_Enable` at 1.0 s, `EnabledKeyBack` at
  // 1.5 s and the scene's entrance at its time.
  void endSetUp(double buttonsAt, std::function<void()> entrance = {}, double entranceAt = 0);

  void playTapSound() override;

  // The flame of the garbage and fire scenes: "MV_Fire_Anim_1.png" ..
  // "MV_Fire_Anim_6.png", each shown for one time drawn from [0.1, 0.3) s at
  // the call, repeated without end in practice.
  void Fire_Animation(eng::Node* node);

  eng::SkeletonNode* heroSkeleton() const { return hero_->Character_Skeleton; }

  MarketRow row_;
  GUI_Panal*& gui_;
  Main_Character_Prince*& heroGlobal_;
  Main_Character_Prince* hero_ = nullptr;
  eng::Sprite* background_ = nullptr;
  eng::Vec2 toolPositions_[2];
  uint32_t walkSoundId_ = 0;
};

// A scene class's createScene and its entry in the level table.
#define VTR_MARKET_SCENE(Class)                                                      \
  eng::Scene* Class::createScene() { return eng::Scene::createWith<Class>(#Class); } \
  namespace {                                                                        \
  vtr::SceneRegistrar registrar_##Class(#Class, &Class::createScene);                \
  }

}  // namespace vtr
