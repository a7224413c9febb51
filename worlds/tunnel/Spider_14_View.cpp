/*
 * Plays a spider level whose endings each spread over several nodes at once. For the right tool
 * the fly buzzes for 4 s, then the spider changes its animation and the hero cheers and walks off.
 * For the wrong one a can sprays for 2 s while a separate sequence on the background handles the
 * crying and the game over. Looping sounds are ended by hand, the buzz by stopping all effects and
 * the spray through its kept id.
 */
#include "worlds/tunnel/Spider_14_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/particle.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Spider14 = nullptr;
Main_Character_Prince* Character_Spider14 = nullptr;

VTR_LEVEL_SCENE(Spider_14_View)

Spider_14_View::Spider_14_View() : TunnelScene(gui_Spider14, Character_Spider14) {}

bool Spider_14_View::init() {
  beginSetUp();
  background_ = addBackground();
  addSprite("Spider_14Web.png", Vec2(714, 656));
  // Both skeletons are laid out in full-screen coordinates.
  fly_ = addSkeleton("Spider_14_Fly", Vec2(384, 512));
  fly_->setAnimation(0, "End", true);
  fly_->setVisible(false);
  spider_ = addSkeleton("spider14_Spider", Vec2(384, 512));
  spider_->setAnimation(0, "Idle", true);
  heroComesIn();
  // Added after the hero, so it would cover his thinking bubble too; the level's row sets
  // bubbleOnTop to lift the bubble above it.
  addSprite("CM_BG_Top.png", Vec2(384, 512));
  can_ = addUseTool("Spider_14_UseTool_2.png", Vec2(400, 587));
  ParticleSystem* spray = ParticleSystem::create("sprayParticles.plist");
  spray->setPosition(Vec2(23, 80));
  spray->setScale(-1, 1);
  // As a child of the can, the spray shares its hidden state and zero scale until popIn shows and
  // grows it.
  can_->addChild(spray);
  addTools();
  endSetUp();
  return true;
}

void Spider_14_View::Right_Tool() {
  fly_->setAnimation(0, "Start", false);
  fly_->addAnimation(0, "End", true);
  fly_->setVisible(true);
  Audio::get().playEffect("snd_Mosquito.mp3", true);
  // Started before the layer's cheer, so its stop of all effects at T = 4
  // comes first and the cheer is heard.
  background_->runAction(seq({delay(4), call([] { Audio::get().stopAllEffects(); }), call([this] {
                                spider_->setAnimation(0, "Tap1_step1", false);
                                spider_->addAnimation(0, "Tap1_step2", true);
                              }),
                              rightEnd()}));
  hero_->Character_Walk(6, designPoint(61, 352), designPoint(750, 352), 3);
  // The cheer falls at 4 s and the walk sound at 6 s, when the hero's 3 s walk starts. He is done
  // at 9 s, before rightEnd moves on at 4 + 8 = 12 s.
  runAction(seq({delay(4), call([this] {
                   heroSkeleton()->clearTracks();
                   heroSkeleton()->setAnimation(0, "Happy_EB", false);
                   playOnce("Ch_Yay.mp3");
                 }),
                 delay(2), call([this] { playWalkSound(); })}));
}

void Spider_14_View::Wrong_Tool() {
  can_->runAction(
      seq({popIn(1), call([this] { spraySoundId_ = Audio::get().playEffect("snd_spray.mp3", true); }),
           delay(2), call([this] {
             spider_->setAnimation(0, "Tap2_step1", false);
             spider_->addAnimation(0, "Tap2_step2", true);
             Audio::get().stopEffect(spraySoundId_);
           }),
           hide()}));
  // The game over comes at 2 + 1 = 3 s, after the can has finished at 2.2 s and its looping sound
  // has been stopped.
  background_->runAction(seq({delay(2), call([this] {
                                hero_->Character_Animation("Tap7Cry", true);
                                playOnce("ch_Cry.mp3");
                              }),
                              wrongEnd()}));
}

}  // namespace vtr
