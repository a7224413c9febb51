/*
 * Scrolls a wide landscape to a coconut tree and plays one of three tool timelines there. Scenery,
 * tree and hero hang under world_, so moving that layer moves them all. Both right tools end in
 * CocoNut_Drink, which schedules Character_Walk and through it Next_Palace. Wrong_Tool schedules
 * TreeFall, which leads to game over. The tool methods take no tag, so each timeline passes its
 * own number to Wrong_Right_Check.
 */
#include "worlds/road/Road_4_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_4_3 = nullptr;
Main_Character_Prince* Character_Road_4_3 = nullptr;

VTR_LEVEL_SCENE(Road_4_3)

Road_4_3::Road_4_3() : RoadScene(gui_Road_4_3, Character_Road_4_3) {}

bool Road_4_3::init() {
  beginSetUp();
  world_ = addWorldLayer();
  placeSprite(world_, "Road_4_3_Sky.png", Vec2(768, 512), 0, DesignScale::Plain);
  addCloudBand(kBandHigh, world_);
  background_ = placeSprite(world_, "Road_4_3_Bg.png", Vec2(768, 512), 0, DesignScale::Plain);
  // The sound ends at 1.0 + 5.3 = 6.3 s, when the voice and the thinking popup are due, shortly
  // after the scroll stops at 6.0 s.
  walkInSound(1.0, 5.3, "Ch_hmm.mp3");
  tree_ = addSprite("Road_4_3_Tree.png", Vec2(1276, 735), 0, 1, world_);
  addHero(Vec2(-300, 347), 0, world_);
  heroMoveWalkIn(Vec2(-300, 347), Vec2(200, 347), 3.0);
  hero_->Character_Thinking_Popup(6.3f);
  liftBubble(3);
  treeAnim_ = addSkeleton("Road_4_3Tree", Vec2(1364, 336), 1, 1, 0, world_);
  treeAnim_->setAnimation(0, "Idle", true);
  addToolButtons("Road_4_3_Icon_%d.png", {Vec2(224, 186), Vec2(391, 186), Vec2(553, 186)});
  endSetUp(Delay_Duration);
  return true;
}

// The landscape scrolls one screen while the hero walks on the spot.
void Road_4_3::Character_Walk_Road() {
  world_->runAction(moveTo(3.0, designPoint(-768, 0)));
  // The hero is a child of the moving layer, so it must advance within it to stay in view: 920 -
  // 768 = 152 on screen, close to the 200 where its glide ended.
  heroSkeleton()->runAction(moveTo(3.0, designPoint(920, 347)));
}

// The gun shoots the coconut off the tree.
void Road_4_3::Right_Tool1() {
  hero_->setLocalZOrder(5);
  hero_->Character_Animation("Road4_3_Gun", false);
  // The shot sounds at 1.0 s, the coconut drops at 1.6 s, and the drink and verdict come at 4.6 s.
  background_->runAction(
      seq({delay(1.0), call([] { playOnce("Gun_Sfx.mp3"); }), delay(0.6), call([this] {
             treeAnim_->setAnimation(0, "Tool_Fall_Gun", false);
             treeAnim_->addAnimation(0, "Tool2_Fall_Idle", false);
             playOnce("Stone_Fall.mp3");
           }),
           delay(3.0), call([this] { CocoNut_Drink(); }), call([this] { Wrong_Right_Check(true, 2); })}));
}

// The third tool knocks at the tree until the coconut falls.
void Road_4_3::Right_Tool2() {
  treeAnim_->setAnimation(0, "Tool2_Loop", false);
  treeAnim_->addAnimation(0, "Tool2_Loop", false);
  treeAnim_->addAnimation(0, "Tool2_Loop", false);
  treeAnim_->addAnimation(0, "Tool2_Fall", false);
  treeAnim_->addAnimation(0, "Tool2_Fall_Idle", true);
  // Four knocks at 0.4, 0.8, 1.2 and 1.6 s, the landing sound at 2.1 s, then the drink and verdict
  // at 3.1 s. Keep these in step with the three loop clips queued above.
  background_->runAction(
      seq({repeat(seq({delay(0.4), call([] { playOnce("snd_HammerTap.mp3"); })}), 4), delay(0.5),
           call([] { playOnce("snd_PanelEntry.mp3"); }), delay(1.0), call([this] { CocoNut_Drink(); }),
           call([this] { Wrong_Right_Check(true, 3); })}));
}

void Road_4_3::CocoNut_Drink() {
  playOnce("snd_drink_syrup.mp3");
  // Setting rather than adding replaces whatever the tree is playing, including the endless idle
  // that Right_Tool2 leaves, behind which a queued clip would wait.
  treeAnim_->setAnimation(0, "Tool2_Fall_Idle2", true);
  hero_->Character_setAnimation("Road4_3_Drink1", false);
  hero_->Character_addAnimation("Road4_3_Drink2", false);
  hero_->Character_addAnimation("Road4_3_Drink3", false);
  hero_->Character_addAnimation("Happy", false);
  scheduleOnce([this] { Character_Walk(); }, 3.0, "Character_Walk");
}

void Road_4_3::Character_Walk() {
  playOnce("Ch_Yay.mp3");
  hero_->setLocalZOrder(5);
  // The walk starts 2.0 s in and lasts 5.0 s; the scene changes at 8.0 s, one second after the
  // hero stops.
  background_->runAction(seq({delay(2.0), call([this] {
                                playOnce("Ch_Walk.mp3");
                                hero_->Character_setAnimation("Walk1", false);
                                hero_->Character_addAnimation("Walk2", true);
                                heroSkeleton()->runAction(moveBy(5.0, designPoint(900, -150)));
                              }),
                              delay(6.0), call([this] { Next_Palace(); })}));
}

// The axe fells the tree onto the hero.
void Road_4_3::Wrong_Tool() {
  // The id is kept so that TreeFall can stop this sound 2.0 s later.
  treeSoundId_ = Audio::get().playEffect("Tree_Falling.mp3");
  treeAnim_->setAnimation(0, "Axe1", false);
  for (int i = 0; i < 3; ++i) treeAnim_->addAnimation(0, "Axe1", false);
  auto tap = [] { playOnce("snd_HammerTap.mp3"); };
  // The taps come at 0.4 to 1.6 s and once more at 2.4 s, after TreeFall has begun at 2.0 s.
  background_->runAction(seq({repeat(seq({delay(0.4), call(tap)}), 4), delay(0.8), call(tap)}));
  scheduleOnce([this] { TreeFall(); }, 2.0, "TreeFall");
}

void Road_4_3::TreeFall() {
  Audio::get().stopEffect(treeSoundId_);
  // Added, not set, so the fall waits for the queued axe strokes to finish instead of cutting them
  // short.
  treeAnim_->addAnimation(0, "Axe2", false);
  treeAnim_->addAnimation(0, "Axe3_Idle", true);
  background_->runAction(
      seq({delay(0.5), call([this] {
             hero_->Character_setAnimation("Road4_3_TreeFall1", false);
             hero_->Character_addAnimation("Road4_3_TreeFall2", true);
           }),
           call([this] { Wrong_Right_Check(false, 1); }), delay(0.7),
           call([] { playOnce("Ch_Stuck_1.mp3"); }), delay(2.0), call([this] { failToGameOver(); })}));
}

}  // namespace vtr
