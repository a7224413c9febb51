/*
 * Builds the sleeping king's room in init(), then plays one of two timed endings, started by
 * Right_Tool() or Wrong_Tool(). Each ending is a set of action sequences started together on
 * different nodes, so they keep step only through their delays. Both use sprites and particles
 * that init() must have created first.
 */
#include "worlds/palace/Palace_7_3.h"

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P73 = nullptr;
Main_Character_Prince* Character_P73 = nullptr;

VTR_LEVEL_SCENE(Palace_7_3)

Palace_7_3::Palace_7_3() : PalaceScene(gui_P73, Character_P73) {}

bool Palace_7_3::init() {
  beginSetUp();
  background_ = addSprite("Palace_7_3_BG.png", Vec2(384, 512));
  sleeping_ = addParticle("sleeping_node.plist", Vec2(396, 613));
  king_ = addSprite("Palace_7_3_KIng_1.png", Vec2(379, 573));
  blanket_ = addSprite("Palace_7_3_Blancket.png", Vec2(385, 519));
  addHero();
  openBubble();
  walkInSounds(2.0);
  addTools();
  endSetUp();
  return true;
}

// The first step plays once and the second loops behind it, so the animation lasts however long
// the glide takes.
void Palace_7_3::Right_Tool() {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, "Pillow_Step1_walk", false);
  s->addAnimation(0, "Pillow_Step2_walk", true, 0);
  // The pillows carry her: a glide, no walk of her own.
  hero_->Character_Move(0, designPoint(16, 306), designPoint(900, 306), 4);
  startWalkSound(0);
  background_->runAction(seq({delay(2), rightEnd()}));
}

// The sound id lives in a member because the stop comes 3.8 seconds later, when this method has
// long returned. The king changes picture at 4.0, 0.2 seconds after wrongEnd() has started.
void Palace_7_3::Wrong_Tool() {
  hero_->Character_Animation("Horn", true);
  hornSoundId_ = Audio::get().playEffect("snd_airHone.mp3");
  background_->runAction(seq({delay(3.8), call([this] {
                                Audio::get().stopEffect(hornSoundId_);
                                hero_->Character_Animation("scared", false);
                                Audio::get().playEffect("Ch_Scare.mp3");
                              }),
                              wrongEnd()}));
  king_->runAction(seq({delay(4), call([this] {
                          king_->setTexture("Palace_7_3_KIng_2.png");
                          sleeping_->stopSystem();
                        })}));
}

}  // namespace vtr
