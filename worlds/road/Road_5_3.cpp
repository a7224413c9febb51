/*
 * Plays a scene in two parts: the player first builds a campfire by touching the stick and then
 * the fire wood, and then picks a tool against a dog. state_ guards the first part:
 * Character_Walk_Road opens it after the scroll, onTouchBegan sends a touch to stickStep or
 * fireStep, and fireStep closes it and schedules the tool buttons. Both right tools share
 * rightTool and differ in clips, timing and tag. The touchable scenery lives in world_ and moves
 * with the scroll, while the camp props are placed in screen positions.
 */
#include "worlds/road/Road_5_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/game_layer.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_5_3 = nullptr;
Main_Character_Prince* Character_Road_5_3 = nullptr;

VTR_LEVEL_SCENE(Road_5_3)

Road_5_3::Road_5_3() : RoadScene(gui_Road_5_3, Character_Road_5_3) {
  frame_.successFade = 1.0;
  // Input comes on when the scroll ends, not at 1.0 s.
  frame_.input = SetUpInput::Leave;
}

bool Road_5_3::init() {
  beginSetUp();
  state_ = 0;
  world_ = addWorldLayer();
  background_ = placeSprite(world_, "Road_5_3_BG.png", Vec2(768, 512));
  addCloudBand(kBandHigh, world_);
  // After the scroll by -768 the stick is at 1081 - 768 = 313 and the wood at 1285 - 768 = 517,
  // which is where the arrow points, at x 324 and later 512.
  stick_ = addSprite("Road_5_3_stick.png", Vec2(1081, 442), 0, 1, world_);
  woodToCollect_ = addSprite("Road_5_3_fire_wood.png", Vec2(1285, 478), 0, 1, world_);
  addHero(Vec2(-300, 262), 1);
  blast_ = addSprite("Road_5_3_Bomb_Blast_Ani_4.png", Vec2(113, 452), 3);
  blast_->setVisible(false);
  dog_ = addSkeleton("Json_Dog", Vec2(1200, 249));
  dog_->setAnimation(0, "Walk2", true);
  woodAtFire_ = addSprite("Road_5_3_fire_wood.png", Vec2(344, 315));
  woodAtFire_->setVisible(false);
  fire_ = addSprite("Road_5_3_fire_1.png", Vec2(342, 316));
  // The flames are animated from the start but stay at scale 0 until fireStep gives them their
  // size.
  fire_->setScale(0);
  Frame_Animation(fire_, -1, 0.0f, 0.1f, "Road_5_3_fire_", 3);
  spitStand_ = addSprite("Road_5_3_stick_stand.png", Vec2(341, 343));
  spitStand_->setVisible(false);
  chicken_ = addSprite("Road_5_3_chicken_1.png", Vec2(342, 410));
  chicken_->setVisible(false);
  puff_ = addSprite("Road_5_3_Blast_Ani_1.png", Vec2(334, 405));
  puff_->setVisible(false);
  darkness_ = addSprite("Road_5_2_Dark_BG.png", Vec2(384, 512), 2);
  darkness_->setOpacity(160);
  arrow_ = addSprite("Road_5_3_Arrow.png", Vec2(324, 481));
  arrow_->setScale(0);
  // Bobs on the spot without end; the arrow is shown and hidden through its scale, so this action
  // need not be stopped.
  arrow_->runAction(repeatForever(jumpBy(0.5, Vec2(0, 0), 10, 1)));
  addToolButtons("Road_5_3_Icon_%d.png", {Vec2(224, 186), Vec2(391, 186), Vec2(553, 186)});

  heroMoveWalkIn(Vec2(-300, 262), Vec2(112, 262), 3.0);
  walkInSound(1.0, 5.3);
  // The fire-wood touch schedules the tools.
  endSetUp(-1);
  // Keeps touches off during the walk-in and the scroll; Character_Walk_Road turns them on again.
  setAllInput(false);
  return true;
}

// The landscape scrolls to the camp; then the stick answers a touch.
void Road_5_3::Character_Walk_Road() {
  // state_ and the input change together at the end of the scroll, since the stick is not in its
  // final place before that.
  world_->runAction(seq({moveTo(3.0, designPoint(-768, 0)), call([this] {
                           state_ = 1;
                           hero_->Character_setAnimation("Idle", true);
                           Touch_Enable();
                         })}));
  arrow_->runAction(seq({delay(3.0), scaleTo(0.5, uniformScale())}));
}

// Full opacity is part of the test because the steps use up a sprite by setting its opacity to 0.
// The stick needs this: state_ stays 1 for 1.5 s after its touch, and a second tap in that time
// would otherwise run stickStep again.
bool Road_5_3::touched(Sprite* s, Vec2 inWorld) const {
  return s->opacity() == 255 && s->boundingBox().contains(inWorld);
}

// Gives the sprite the current state waits for, or null before the scroll ends and once the wood
// has been touched.
Node* Road_5_3::awaitedTouch() const {
  if (state_ == 1) return stick_;
  if (state_ == 2) return woodToCollect_;
  return nullptr;
}

bool Road_5_3::onTouchBegan(Touch* t) {
  // The base class sees the touch first, whatever the opening does with it; its result is not
  // used.
  RoadScene::onTouchBegan(t);
  // Tested where the scenery is now, in the scrolled landscape.
  const Vec2 inWorld = world_->convertToNodeSpace(t->location);
  if (state_ == 1 && touched(stick_, inWorld))
    stickStep();
  else if (state_ == 2 && touched(woodToCollect_, inWorld))
    fireStep();
  return true;
}

// The stick turns into the spit stand at the fire place.
void Road_5_3::stickStep() {
  arrow_->setScale(0);
  arrow_->setPosition(designPoint(512, 539));
  stick_->setOpacity(0);
  puff_->setVisible(true);
  Frame_Animation(puff_, 1, 0.0f, 0.2f, "Road_5_3_Blast_Ani_", 4);
  playOnce("snd_magicSound.mp3");
  // Silences the magic sound at 0.4 s, together with whatever other effect is playing, and then
  // shows the stand.
  spitStand_->runAction(seq({delay(0.4), call([] { Audio::get().stopAllEffects(); }), show()}));
  arrow_->runAction(seq({delay(1.0), scaleTo(0.5, uniformScale())}));
  // 1.5 s is the arrow's 1.0 s wait plus its 0.5 s growth, so the wood starts to count when the
  // arrow is at full size.
  scheduleOnce([this] { state_ = 2; }, 1.5, "fire wood");
}

// The fire wood makes the fire; then the dog comes and the tools follow.
void Road_5_3::fireStep() {
  // Set at once, unlike in stickStep, so a second tap on the wood does nothing.
  state_ = 3;
  arrow_->setScale(0);
  woodToCollect_->setOpacity(0);
  puff_->setPosition(designPoint(324, 320));
  playOnce("snd_magicSound.mp3");
  Frame_Animation(puff_, 1, 0.0f, 0.2f, "Road_5_3_Blast_Ani_", 4);
  dog_->runAction(
      seq({moveTo(3.0, designPoint(596, 249)), call([this] { dog_->setAnimation(0, "Idle2", true); })}));
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Scared1_2_Sweat", false);
  h->addAnimation(0, "Scared2_2_Sweat", true);
  hero_->Character_Thinking_Popup_WO_Anim(0.3f, 2.0f);
  // Makes up for the -1 given to endSetUp: the tools are scheduled from here.
  scheduleButtonCome(Delay_Duration);
  // At 0.4 s the camp appears in one go. The effects are stopped before the looping fire sound and
  // the dog are started, or those would be cut off too.
  runAction(seq({delay(0.3), call([] { playOnce("Ch_Scare.mp3"); }), delay(0.1), call([this] {
                   chicken_->setVisible(true);
                   woodAtFire_->setVisible(true);
                   Audio::get().stopAllEffects();
                   Audio::get().playEffect("Fire_SFX.mp3", true);
                   playOnce("snd_Dog.mp3");
                   fire_->setScale(uniformScale());
                 })}));
}

// Both right tools drive the dog away; the chicken leaves the spit.
void Road_5_3::rightTool(const char* const anims[3], double chickenGoes, int tag) {
  hero_->Character_setAnimation(anims[0], false);
  hero_->Character_addAnimation(anims[1], false);
  hero_->Character_addAnimation(anims[2], false);
  hero_->Character_addAnimation("Road5_3_Idle_With_Meat", true);
  dog_->runAction(seq({delay(2.0), scaleTo(0, -1, 1), call([this] {
                         dog_->setAnimation(0, "Walk2", true);
                         Audio::get().stopEffect(roarSoundId_);
                       }),
                       call([this, tag] { Wrong_Right_Check(true, tag); }),
                       moveTo(3.0, designPoint(1200, 249)), call([this] { Next_Palace(); })}));
  chicken_->runAction(seq({delay(chickenGoes), hide(), call([] { playOnce("Ch_Yay.mp3"); })}));
}

void Road_5_3::Right_Tool1() {
  static const char* const roar[3] = {"Road5_3_Roar1", "Road5_3_Roar2", "Road5_3_Roar3"};
  // Has to come before rightTool, whose sequence uses roarSoundId_ to stop this sound 2.0 s later.
  playInto(roarSoundId_, "snd_roar_1.mp3");
  rightTool(roar, 3.9333, 2);
}

void Road_5_3::Right_Tool2() {
  static const char* const lion[3] = {"Road5_3_Lion1", "Road5_3_Lion2", "Road5_3_Lion3"};
  playInto(roarSoundId_, "snd_roar_1.mp3");
  rightTool(lion, 2.333, 3);
}

// The bomb blows up next to the hero.
void Road_5_3::Wrong_Tool() {
  hero_->Character_setAnimation("Road5_3_Bomb1", false);
  hero_->Character_addAnimation("Road5_3_Bomb2", true);
  playOnce("snd_Bomb_Blast.mp3");
  Frame_Animation(blast_, 1, 0.5f, 0.1f, "Road_5_3_Bomb_Blast_Ani_", 9);
  // The verdict comes with the cry at 2.0 s, and the game over follows at 4.0 s.
  background_->runAction(seq({delay(2.0), call([this] {
                                playOnce("Ch_Ouch_Boy_Sfx.mp3");
                                Wrong_Right_Check(false, 1);
                              }),
                              delay(2.0), call([this] { failToGameOver(); })}));
}

}  // namespace vtr
