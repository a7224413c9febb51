/*
 * Brings the hero and a wizard towards each other, then lets the chosen tool decide which of them
 * is enchanted. The constructor sets the tap lock before init builds the scene. Right_Tool sends
 * the wizard back off to the right and the hero after it through Prince_Go. Wrong_Tool swaps the
 * hero for a cat skeleton that init has kept hidden, then goes on to game over.
 */
#include "worlds/road/Road_10_4.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_10_4 = nullptr;
Main_Character_Prince* Character_Road_10_4 = nullptr;

VTR_LEVEL_SCENE(Road_10_4)

Road_10_4::Road_10_4() : RoadScene(gui_Road_10_4, Character_Road_10_4) {
  // The one scene of its family that keeps input on and disables the tools.
  frame_.lock = ToolLock::DisableButtons;
}

bool Road_10_4::init() {
  beginSetUp();
  addSprite("Road_10_4_Sky.png", Vec2(384, 512));
  addCloudPair();
  bg_ = addSprite("Road_10_4_BG.png", Vec2(384, 512));
  startWalkSound(1.3);

  addHero(Vec2(-300, 270));
  skeletonWalkIn({{"Walk1", false}, {"Walk2", false}, {"Walk2", false}, {"Walk2", false}, {"Walk3", false}},
                 Vec2(188, 270), 3.2,
                 {call([this] { stopWalkSound(); }), delay(0.5), call([] { playOnce("Ch_hmm.mp3"); })});
  hero_->Character_Thinking_Popup(3.5f);

  // The cat stands exactly where the hero's walk-in ends, (188, 270), so the later swap happens on
  // the spot. Change both positions together.
  cat_ = addSkeleton("MagicCat", Vec2(188, 270));
  cat_->setVisible(false);
  wizard_ = addSkeleton("MagicWizard", Vec2(1100, 250));
  wizard_->setAnimation(0, "Walk1", false);
  wizard_->addAnimation(0, "Walk2", false);
  wizard_->addAnimation(0, "Walk2", false);
  wizard_->addAnimation(0, "Walk3", false);
  wizard_->addAnimation(0, "Idle", true);
  // The wizard goes from 1100 to 600 in 3.6 s, stopping to the right of the hero at 188.
  wizard_->runAction(moveBy(3.6, designPoint(-500, 0)));

  addToolButtons("Road_10_4_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_10_4::Right_Tool(int tag) {
  playOnce("item_move.mp3");
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road10_4_Hypnotize1", false);
  s->addAnimation(0, "Smile", false);
  playOnce("snd_MagicalCartoonSpell.mp3");
  wizard_->clearTracks();
  wizard_->setAnimation(0, "Hypnotize1", false);
  wizard_->addAnimation(0, "Hypnotize2", false);
  wizard_->addAnimation(0, "Hypnotize3_Walk1", false);
  wizard_->addAnimation(0, "Hypnotize3_Walk2", true);
  // At 4.0 s the wizard is mirrored and moves from 600 to 1600. No clip is set here: the walk
  // looped last in the queue above carries it. The hero's exit starts at 5.5 s, 1.5 s behind.
  tools_.at(tag - 1)->runAction(seq({delay(4.0), call([this] {
                                       wizard_->setScaleX(-1 * designScaleX());
                                       wizard_->runAction(moveBy(5.0, designPoint(1000, 0)));
                                     }),
                                     delay(1.5), call([this] { Prince_Go(); }), delay(0),
                                     call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

void Road_10_4::Prince_Go() {
  walkOffExit(1000);
}

void Road_10_4::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road10_3_Magicwand1", false);
  s->addAnimation(0, "Road10_3_Magicwand2", false);
  s->addAnimation(0, "Side_Sad", true);
  wizard_->clearTracks();
  wizard_->setAnimation(0, "Wand1_Take", false);
  wizard_->addAnimation(0, "Wand2_Use", false);
  wizard_->addAnimation(0, "Idle_Wand", true);
  // The wand sounds play at 0.3, 2.18 and 3.03 s and the change comes at 3.53 s. The verdict
  // follows at 7.53 s and game over at 9.53 s.
  bg_->runAction(seq({delay(0.3), call([] { playOnce("Magic_Stick_1.mp3"); }), delay(1.88),
                      call([] { playOnce("Magic_Stick_2.mp3"); }), delay(0.85),
                      call([] { playOnce("Magic_Stick_1.mp3"); }), delay(0.5), call([this, s] {
                        // The hero becomes the cat.
                        playOnce("Ch_Ouch_Boy_Sfx.mp3");
                        cat_->clearTracks();
                        cat_->setAnimation(0, "Magic", false);
                        cat_->addAnimation(0, "Idle_Cat", true);
                        // Shown only after its animation is set, so the cat does not appear
                        // without one.
                        cat_->setVisible(true);
                        // The hero stays visible for 1.0 s under the change, then is hidden. This
                        // runs on the skeleton as its own sequence, so the 4.0 s wait to the
                        // verdict is not lengthened.
                        s->runAction(seq({delay(1.0), hide(), call([] { playOnce("Cat_SFX.mp3"); })}));
                      }),
                      delay(4.0), call([this, tag] { Wrong_Right_Check(false, tag); }), delay(2.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
