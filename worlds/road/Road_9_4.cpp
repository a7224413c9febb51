/*
 * Walks the hero into the rain and plays the chosen tool. init() creates rain, lightning and
 * metalCloth_ invisible but already animating, so later steps only have to reveal them.
 * Right_Tool() walks the hero off and calls Prince_Go(); Wrong_Tool() hides him, moves metalCloth_
 * in his place and ends the game.
 */
#include "worlds/road/Road_9_4.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_9_4 = nullptr;
Main_Character_Prince* Character_Road_9_4 = nullptr;

VTR_LEVEL_SCENE(Road_9_4)

Road_9_4::Road_9_4() : RoadScene(gui_Road_9_4, Character_Road_9_4) {}

bool Road_9_4::init() {
  beginSetUp();
  sky_ = addSprite("Road_9_1_Sky.png", Vec2(768, 512));
  addCloudPair();
  bg_ = addSprite("Road_9_4_BG.png", Vec2(758, 512));
  startWalkSound(1.3);

  addHero(Vec2(-300, 260));
  heroMoveWalkIn(Vec2(-300, 260), Vec2(108, 260), 3.0);
  hero_->Character_Thinking_Popup_WO_Anim(6.2f, 2.0f);

  // Shares x 108 with the end of the hero's walk-in, so it can take his place there.
  metalCloth_ = addSkeleton("Metal_Cloth", Vec2(108, 240));
  metalCloth_->setAnimation(0, "Walk2", true);
  metalCloth_->setVisible(false);
  lightning_ = addSprite("River_6_1_Thunder_1.png", Vec2(500, 500));
  // The negative x scale mirrors the image.
  lightning_->setScale(-1 * uniformScale(), uniformScale());
  lightning_->setOpacity(0);
  vtr::Frame_Animation(lightning_, -1, 0, 0.15f, "River_6_1_Thunder_", 2);
  rain_ = addSprite("River_2_2_Rain_1.png", Vec2(384, 512));
  // Hidden by scale, not by opacity: Rain_Start() restores the size in zero time.
  rain_->setScale(0);
  vtr::Frame_Animation(rain_, -1, 0, 0.1f, "River_2_2_Rain_", 3);

  addToolButtons("Road_9_4_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  // With the 0.5 s wait inside Rain_Start(), the rain appears about 1.5 s after the start.
  scheduleOnce([this] { Rain_Start(); }, 1.0, "Rain_Start");
  endSetUp(Delay_Duration);
  return true;
}

void Road_9_4::Rain_Start() {
  // Its sound runs until all effects stop.
  rain_->runAction(seq(
      {delay(0.5), scaleTo(0, uniformScale()), call([] { Audio::get().playEffect("snd_rain.mp3", true); })}));
}

void Road_9_4::Character_Walk_Road() {
  // The sky moves 758 and the road 748, since bg_ starts 10 further left and both stop at x 10.
  sky_->runAction(moveTo(3.0, designPoint(10, 512)));
  bg_->runAction(seq({moveTo(3.0, designPoint(10, 512)), call([this] {
                        heroSkeleton()->clearTracks();
                        heroSkeleton()->setAnimation(0, "Side_Sad", true);
                        playOnce("Ch_Scare.mp3");
                        stopWalkSound();
                      })}));
}

// The hero covers 1000 in 6 s; the waits 2.0 + 4.0 bring Prince_Go() at the moment he stops.
void Road_9_4::Right_Tool(int tag) {
  playWalkSound();
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road9_4_Walk1_Hat", false);
  s->addAnimation(0, "Road9_4_Walk2_Hat", true);
  s->runAction(moveBy(6.0, designPoint(1000, 0)));
  tools_.at(tag - 1)->runAction(
      seq({delay(2.0), call([] { playOnce("Ch_Yay.mp3"); }), delay(4.0), call([this] { Prince_Go(); }),
           delay(0), call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

// A zero wait: the fade starts on the verdict's frame or the next, after it.
void Road_9_4::Prince_Go() { timedExit(0); }

// The cloth walks from x 108 to 558 in 5 s. The verdict is already given at 4.0 s, lightning and
// thunder follow at 4.8 s, the Current animation starts at 5.0 s, and the game ends at 7.0 s.
void Road_9_4::Wrong_Tool(int tag) {
  playWalkSound();
  metalCloth_->setVisible(true);
  heroSkeleton()->setVisible(false);
  metalCloth_->runAction(seq({moveBy(5.0, designPoint(450, 0)), call([this] {
                                stopWalkSound();
                                metalCloth_->clearTracks();
                                metalCloth_->setAnimation(0, "Current", true);
                              })}));
  // The zero-length fade makes the flash appear at full strength at once.
  lightning_->runAction(seq({delay(4.8), call([] {
                               playOnce("snd_Thunder_Sound.mp3");
                               playOnce("Ch_Scare.mp3");
                             }),
                             fadeIn(0)}));
  bg_->runAction(seq({delay(4.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(3.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
