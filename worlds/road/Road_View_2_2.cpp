/*
 * Plays a road scene in which a gap must be crossed, either on a stone that rises into place or
 * through cement that swallows the hero. init adds the props for both outcomes up front and hides
 * them or parks them off to the side, so the tool methods only show and move them. Right_Tool
 * walks the hero off itself and uses Prince_Go just for the timed exit. Wrong_Tool hands over to
 * Cement_Machine_Action and later to Cement_Splash_Animation by scheduled calls, whose delays are
 * fitted to the hero's own sequence.
 */
#include "worlds/road/Road_View_2_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_RV_2_2 = nullptr;
Main_Character_Prince* Character_RV_2_2 = nullptr;

VTR_LEVEL_SCENE(Road_View_2_2)

Road_View_2_2::Road_View_2_2() : RoadScene(gui_RV_2_2, Character_RV_2_2) {
  frame_.panelZ = 1000;
  // One above front_, which init adds at 4, so the verdict is not covered by it.
  frame_.verdictZ = 5;
}

bool Road_View_2_2::init() {
  beginSetUp();
  addSprite("RV_2_1_Sky.png", Vec2(384, 760));
  addSkyParticle();
  addCloudBand(kBandQuick);
  background_ = addSprite("RV_2_2_Bg.png", Vec2(730, 512));
  // The crow and the man stand on the background and slide with it.
  crow_ = addSkeleton("Crow2", Vec2(481, 1012), 1, 1, 0, background_);
  crow_->setAnimation(0, "Idle", false);
  crow_->addAnimation(0, "Random_Sound", false);
  crow_->addAnimation(0, "Idle", false);
  crow_->addAnimation(0, "Random_Tail", true);
  man_ = addSkeleton("Man2", Vec2(732, 550), 0.7f, 0.7f, 0, background_);
  man_->setAnimation(0, "Idle1", false);
  man_->addAnimation(0, "Idle1_To_Idle2", false);
  man_->addAnimation(0, "Idle2", false);
  man_->addAnimation(0, "Idle1_Random1", true);
  stone_ = addSprite("RV_2_2_Stone.png", Vec2(404, 71));
  stone_->setVisible(false);
  cementFront_ = addSprite("RV_2_2_Cement_Up.png", Vec2(399, 175));
  cementFront_->setVisible(false);
  cementBack_ = addSprite("RV_2_2_Cement_Back.png", Vec2(401, 203));
  cementBack_->setVisible(false);
  machine_ = addSprite("RV_2_2_Cement_Machine_1.png", Vec2(1080, 454));
  cement_ = addParticle("RV_2_2_Cement_Particle.plist", Vec2(570, 500));
  // The emitter is kept silent until Cement_Machine_Action restarts it with resetSystem.
  cement_->stopSystem();
  front_ = addSprite("RV_2_2_Bg_Up.png", Vec2(478, 77), 4);
  front_->setVisible(false);
  startWalkSound(1.0);
  addHero(Vec2(-200, 300), 1);
  AnimPlan walk{{"Walk1", false}};
  // Six middle strides keep the legs moving while the background slides, after the hero himself
  // has reached his place.
  for (int i = 0; i < 6; ++i) walk.push_back({"Walk2", false});
  walk.push_back({"Walk3", false});
  walk.push_back({"Smile", true});
  skeletonWalkIn(walk, Vec2(70, 300), 2.5,
                 {delay(3.5), call([this] {
                    stopWalkSound();
                    playOnce("Ch_hmm.mp3");
                  }),
                  delay(0.25)});
  hero_->Character_Thinking_Popup(6.1f);
  // The slide begins at 2.5 s, the same figure as the walk-in, and lasts 3.5 s, the same as the
  // delay before the walk sound stops. The view therefore comes to rest at 6.0 s, just before the
  // thinking popup at 6.1. Change these numbers together.
  background_->runAction(seq({delay(2.5), moveBy(3.5, designPoint(-730, 0))}));
  addToolButtons("RV_2_2_Icon_%d.png", {Vec2(264, 183), Vec2(504, 183)}, 4);
  endSetUp(Delay_Duration);
  return true;
}

// The stone comes up into place; the tick shows at the tap.
void Road_View_2_2::Right_Tool(int) {
  toolButtons()[1]->runAction(
      seq({call([this] { Prince_Go(); }), delay(0), call([this] { Wrong_Right_Check(true, 2); })}));
  background_->runAction(call([this] {
    playOnce("Net_Trash_Sfx.mp3");
    front_->setVisible(true);
    stone_->setVisible(true);
    stone_->runAction(moveBy(0.3, designPoint(0, 130)));
    // The walk starts at 0.5 s, after the stone has finished its 0.3 s rise from y 71 to 201, so
    // the hero does not step onto a moving stone.
    heroSkeleton()->runAction(seq({delay(0.5), call([this] {
                                     playOnce("Ch_Yay.mp3");
                                     playWalkSound(false);
                                     heroSkeleton()->setAnimation(0, "Walk1", false);
                                     heroSkeleton()->addAnimation(0, "Walk2", true);
                                   }),
                                   moveBy(5.0, designPoint(1000, 0))}));
  }));
}

// Sets the exit going and moves nobody. The walk in Right_Tool takes 0.5 + 5.0 = 5.5 s, which fits
// inside the 10.
void Road_View_2_2::Prince_Go() { timedExit(10.0); }

// The cement machine pours; the hero walks into the cement and sinks.
void Road_View_2_2::Wrong_Tool(int) {
  playOnce("Panel_Entry.mp3");
  background_->runAction(call([this] {
    front_->setVisible(true);
    cementFront_->setVisible(true);
    cementBack_->setVisible(true);
    machine_->runAction(moveBy(0.5, designPoint(-500, 0)));
    // The machine needs 0.5 s to slide from x 1080 to 580, close to the emitter at 570, so pouring
    // waits until 0.7 s.
    scheduleOnce([this] { Cement_Machine_Action(); }, 0.7, "Cement_Machine_Action");
  }));
  // The cement has stopped rising at 0.7 + 0.15 + 2.0 = 2.85 s, well before the hero sets off at
  // 6.0 s. The verdict waits for the whole walk and sinking, 6.0 + 1.5 + 5.0 = 12.5 s.
  heroSkeleton()->runAction(seq({
      delay(6.0),
      call([this] {
        playWalkSound(false);
        SkeletonNode* h = heroSkeleton();
        h->setAnimation(0, "Walk1", false);
        h->addAnimation(0, "Walk2", false);
        h->addAnimation(0, "Walk3", false);
        h->addAnimation(0, "Road2_2_Walk3", false);
        h->addAnimation(0, "Road2_2_Stuck_Idle", true);
        // The delay equals the 1.5 s walk that follows, so the splash appears as he reaches the
        // cement. Keep the two equal.
        scheduleOnce([this] { Cement_Splash_Animation(); }, 1.5, "Cement_Splash_Animation");
        // The hero was added at 1. Raising the front layer to 2 makes him sink behind it, while
        // the back layer stays behind him.
        cementFront_->setLocalZOrder(2);
      }),
      moveBy(1.5, designPoint(315, 0)),
      call([this] {
        stopWalkSound();
        playOnce("FALL_INTO_Cement.mp3");
      }),
      moveBy(5.0, designPoint(50, -1000)),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(0.2),
      call([this] { failToGameOver(); }),
  }));
}

void Road_View_2_2::Cement_Machine_Action() {
  playInto(machineSoundId_, "Cement_Mixture.mp3");
  machine_->setTexture("RV_2_2_Cement_Machine_2.png");
  // Front and back rise by the same amount in the same time, so the surface stays in one piece.
  // The front sequence also ends the machine sound, at 2.15 s.
  cementFront_->runAction(seq({delay(0.15), moveBy(2.0, designPoint(0, 130)),
                               call([this] { Audio::get().stopEffect(machineSoundId_); })}));
  cementBack_->runAction(seq({delay(0.15), moveBy(2.0, designPoint(0, 130))}));
  cement_->resetSystem();
}

void Road_View_2_2::Cement_Splash_Animation() {
  Animation splash = Animation::fromPrefix("RV_2_2_Cement_Anim_", 8, 0.2);
  const struct {
    Vec2 at;
    // The hero is at 1 and the front cement at 2 by now, so one drop falls behind both and the
    // other in front of both.
    int z;
  } drops[2] = {{Vec2(350, 360), 0}, {Vec2(370, 320), 3}};
  for (const auto& d : drops) {
    Sprite* s = Sprite::createEmpty();
    s->setScaleX(1.2f);
    s->setPosition(designPoint(d.at.x, d.at.y));
    addChild(s, d.z);
    // The sprites are kept in no field and take themselves out of the scene when their frames are
    // done.
    s->runAction(seq({animate(splash), removeSelf()}));
  }
  runAction(seq({delay(0.7), call([] {
                   playOnce("Ch_Stuck_1.mp3");
                   playOnce("Ch_Stuck_2.mp3");
                 })}));
}

}  // namespace vtr
