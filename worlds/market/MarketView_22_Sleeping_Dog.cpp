/*
 * Lets the hero either run past a sleeping dog to music or wake it with a loudspeaker. init()
 * creates both devices hidden and already pulsing, so a tool only has to make one visible and
 * start its sound. The right outcome is timed on the hero's skeleton and leaves the dog alone; the
 * wrong one is timed on dog_. The sounds that need ending are tracked by id, and each outcome
 * deals with the ids it has started plus the snoring from init().
 */
#include "worlds/market/MarketView_22_Sleeping_Dog.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market22 = nullptr;
Main_Character_Prince* Character_Market22 = nullptr;

VTR_LEVEL_SCENE(MarketView_22_Sleeping_Dog)

MarketView_22_Sleeping_Dog::MarketView_22_Sleeping_Dog() : MarketScene(gui_Market22, Character_Market22) {}

bool MarketView_22_Sleeping_Dog::init() {
  beginSetUp();
  addBackground();
  addTools();

  // Both tools pulse from the start, hidden or not; plain scales.
  speaker_ = addSprite("MV_22_Speaker.png", Vec2(331.2f, 463.32f));
  // An off-centre anchor makes the pulse stretch the picture about that point and not about its
  // middle. One pulse takes 0.4 s and changes the height only.
  speaker_->setAnchorPoint(Vec2(0.72f, 0.3f));
  speaker_->setVisible(false);
  speaker_->runAction(repeatForever(seq({scaleTo(0.2, 1.0f, 1.1f), scaleTo(0.2, 1.0f)})));

  musicNotes_ = addParticle("MV_Music.plist", Vec2(333, 529));
  musicNotes_->stopSystem();

  gramophone_ = addSprite("MV_22_Gramophone.png", Vec2(286.8f, 503.89f));
  gramophone_->setAnchorPoint(Vec2(0.2f, 0.3f));
  gramophone_->setVisible(false);
  gramophone_->runAction(repeatForever(seq({scaleTo(0.2, 1.02f), scaleTo(0.2, 1.0f)})));

  dog_ = addSkeleton("Dog", Vec2(532, 427), 1, 1);
  dog_->addAnimation(0, "Sleep", true);

  startWalkSound(1.5);
  addHero(Vec2(-150, 360));
  walkIn({Vec2(123, 360), {}, "Ch_Scare.mp3"});
  hero_->Character_Thinking_Popup(4.7f);
  hero_->Character_Thinking_Text(10.3f, 1.0f, 0);
  endSetUp(Delay_Duration);
  // Played while the scene is built, so the snoring is heard during the
  // incoming fade.
  sleepSoundId_ = Audio::get().playEffect("snd_dog_sleep.mp3", true);
  return true;
}

void MarketView_22_Sleeping_Dog::Right_Tool() {
  gramophone_->setVisible(true);
  deviceSoundId_ = Audio::get().playEffect("snd_Gramaphone.mp3");
  SkeletonNode* h = heroSkeleton();
  h->runAction(seq({
      delay(2.0),
      call([this, h] {
        playWalkSound();
        h->clearTracks();
        // Looped, so the run lasts for the whole 2.0 s move, whatever the length of one cycle.
        h->addAnimation(0, "Run", true);
        playOnce("Ch_Yahoo_Sfx.mp3");
      }),
      moveTo(2.0, designPoint(1000, 360)),
      call([this] { Wrong_Right_Check(true, 2); }),
      delay(1.0),
      call([this] {
        // Hands over both ids, because the snoring is still looping: nothing in this outcome stops
        // it earlier.
        leaveScene({deviceSoundId_, sleepSoundId_});
      }),
  }));
}

void MarketView_22_Sleeping_Dog::Wrong_Tool() {
  speaker_->setVisible(true);
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Idle", false);
  h->addAnimation(0, "Scared1_1", false);
  h->addAnimation(0, "Scared1_2", true);
  musicNotes_->resetSystem();
  deviceSoundId_ = Audio::get().playEffect("snd_speaker.mp3");
  dog_->runAction(seq({
      delay(2.0),
      call([this] {
        hero_->Character_Thinking_Text(1.0f, 1.0f, 5);
        Audio::get().stopEffect(sleepSoundId_);
        // Queued without clearTracks(), so the looping sleep finishes its current cycle before the
        // dog wakes.
        dog_->addAnimation(0, "Wake_Up", false);
        dog_->addAnimation(0, "Bark", true);
        background_->runAction(seq({
            delay(0.8),
            call([this] { scareSoundId_ = Audio::get().playEffect("Ch_Scare.mp3", true); }),
            repeat(seq({SoundAction::create("snd_dog_bark.mp3", 0.7f), delay(0.1)}), 7),
        }));
      }),
      delay(6.0),
      call([this] { Wrong_Right_Check(false, 1); }),
      delay(1.0),
      call([this] {
        Audio::get().stopEffect(deviceSoundId_);
        // The fright is a loop started at 2.8 s, so its id is set long before this stop at 9.0 s.
        Audio::get().stopEffect(scareSoundId_);
        failToGameOver();
      }),
  }));
}

}  // namespace vtr
