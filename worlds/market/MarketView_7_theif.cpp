/*
 * Sends a thief to meet the hero and answers the chosen tool with a spell or a fight. The spell is
 * spread over four nodes, each with its own sequence: the particles, the thief, the hall picture
 * and the hero, whose sequence leads. They are lined up by delays from a common start, so their
 * times have to be changed together. In the fight the thief's sequence leads instead.
 */
#include "worlds/market/MarketView_7_theif.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market7 = nullptr;
Main_Character_Prince* Character_Market7 = nullptr;

VTR_LEVEL_SCENE(MarketView_7_theif)

MarketView_7_theif::MarketView_7_theif() : MarketScene(gui_Market7, Character_Market7) {}

bool MarketView_7_theif::init() {
  beginSetUp();
  addBackground();
  hall_ = addSprite("MV_Hall_7.png", Vec2(601, 380));
  // Sets the picture's scale anew, stretched to 2.15 times in height; it stays invisible until
  // Right_Tool() fades it in.
  hall_->setScale(designScaleX(), 2.15f * designScaleY());
  hall_->setOpacity(0);
  thief_ = addSkeleton("Thief", Vec2(1300, 381), 0.45f, 0.45f);
  thief_->addAnimation(0, "Walk2", true);
  foreground_ = addSprite("MV_bg_up_7.png", Vec2(384, 512));
  startWalkSound(1.5);
  addHero(Vec2(-150, 360));
  walkIn({Vec2(129, 360), {{"Scared2_1", false}, {"Scared2_2", true}}, "Ch_Scare.mp3"});
  hero_->Character_Thinking_Popup_WO_Anim(4.7f, 1.0f);
  hero_->Character_Thinking_Text(6.2f, 1.0f, 0);
  // A child of the hero skeleton, so it moves and scales with him; each
  // restart emits for one second.
  magic_ = ParticleSystem::create("MD_20_Particle_1.plist");
  heroSkeleton()->addChild(magic_, 2);
  magic_->stopSystem();
  magic_->setPosition(Vec2(720, 200));
  magic_->setRotation(25);
  magic_->setDuration(1.0);
  addTools();
  endSetUp(
      Delay_Duration, [this] { Enter_Theif(); }, 1.6);
  return true;
}

void MarketView_7_theif::Enter_Theif() {
  thief_->runAction(seq({moveTo(3.0, designPoint(612, 381)), call([this] {
                           // The steps start at 1.5 s and stop on arrival at 3.0 s. The start has
                           // to come first, or the id used here would not yet be that of the loop.
                           Audio::get().stopEffect(thiefWalkSoundId_);
                           thief_->clearTracks();
                           thief_->addAnimation(0, "Idle", true);
                         })}));
  runAction(
      seq({delay(1.5), call([this] { thiefWalkSoundId_ = Audio::get().playEffect("Ch_Walk.mp3", true); })}));
}

void MarketView_7_theif::Right_Tool() {
  magic_->runAction(seq({delay(2.8), call([this] {
                           magic_->resetSystem();
                           Audio::get().playEffect("snd_magicSound.mp3");
                         })}));
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  // The spell plays at half speed until the cheering.
  h->setTimeScale(0.5f);
  h->setAnimation(0, "Thief_Magic", false);
  thief_->runAction(seq({delay(4.0), SoundAction::create("snd_fall.mp3", 0.26f)}));
  // The hall fades in from 4.0 to 5.0 s. The hero's callback below starts the fade-out, which
  // begins at 9.0 s, just as he cheers.
  hall_->runAction(seq({delay(4.0), fadeIn(1.0)}));
  h->runAction(seq({
      delay(4.0),
      call([this] {
        // Added without a clear, so the fall queues behind the thief's looping idle.
        thief_->addAnimation(0, "Fall_Down", false);
        hall_->runAction(seq({delay(5.0), fadeOut(0.3)}));
      }),
      delay(5.0),
      call([this, h] {
        hero_->Character_Thinking_Emoji(0.2f, 1.0f, 3, 0);
        Audio::get().playEffect("Ch_Yahoo_Sfx.mp3");
        h->clearTracks();
        // Clearing the tracks does not undo the half speed set for the spell; without this line
        // the walk would play slowly too.
        h->setTimeScale(1.0f);
        h->addAnimation(0, "Thief_Magic_Walk2", true);
        playWalkSound();
      }),
      call([this] { Wrong_Right_Check(true, 1); }),
      moveTo(4.0, designPoint(1000, 360)),
      delay(1.0),
      call([this] { leaveScene(); }),
  }));
}

void MarketView_7_theif::Wrong_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->addAnimation(0, "Thief_Gun_Attack", false);
  h->addAnimation(0, "Thief_Gun_Attack_Hurt_Idle", true);
  // The gun sounds at 1.2 s, shortly after the thief's knife sound starts at 1.0 s in his own
  // sequence below.
  h->runAction(seq({delay(1.2), SoundAction::create("snd_gun.mp3", 0.98f)}));
  thief_->clearTracks();
  thief_->addAnimation(0, "Attack_Prince", false);
  thief_->runAction(seq({
      delay(1.0),
      SoundAction::create("snd_throwknife.mp3", 0.82f),
      delay(1.0),
      call([] { Audio::get().playEffect("Ch_Stuck_1.mp3"); }),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(1.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
