/*
 * Spreads looping flames over a scene with a soldier, who is set alight by oil and runs off, or
 * with a fan that turns the fire on the heroine. All flames come from addFire and burn from set-up
 * on; the tool methods only scale them up. Each tool method starts its sequences together, and the
 * delays tie the flames to the tool's action.
 */
#include "worlds/palace/Palace_7_2.h"

#include <string>

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_P72 = nullptr;
Main_Character_Prince* Character_P72 = nullptr;

VTR_LEVEL_SCENE(Palace_7_2)

namespace {
const char* const kDoorFire = "Palace_7_2_Door_Fire_";
}

Palace_7_2::Palace_7_2() : PalaceScene(gui_P72, Character_P72) {}

// The prefix must run right up to the frame number: the first picture is the prefix plus "1.png",
// and the same prefix drives the endless animation. At 0.1 s a frame, 21 frames make a cycle of
// 2.1 s. The position is relative to the parent, which is why the soldier's fire takes a small
// local offset.
Sprite* Palace_7_2::addFire(Node* parent, const char* prefix, int frames, Vec2 at, float scale) {
  Sprite* f = Sprite::create(std::string(prefix) + "1.png");
  f->setPosition(at);
  f->setScale(scale);
  parent->addChild(f);
  Frame_Animation(f, -1, 0, 0.1f, prefix, frames);
  return f;
}

bool Palace_7_2::init() {
  beginSetUp();
  background_ = addSprite("Palace_7_2_BG.png", Vec2(384, 512));
  door_ = addSprite("Palace_7_2_BGDoor.png", Vec2(384, 636));
  // The door sprite stays transparent until either tool fades it in.
  door_->setOpacity(0);
  doorFire_ = addFire(this, kDoorFire, 21, designPoint(378, 513), 1);
  ribbonFire_ = addFire(this, "Palace_7_2_Ribbbin_Fire_", 8, designPoint(384, 725), 0);
  addHero();
  openBubble();
  walkInSounds(2.0);
  // The fires made at scale 0 burn unseen until a tool grows them.
  rightFire_ = addFire(this, kDoorFire, 21, designPoint(667, 498), 0);
  leftFire_ = addFire(this, kDoorFire, 21, designPoint(115, 448), 0);
  soldier_ = addSkeleton("json_Shipai", Vec2(475, 283));
  soldier_->setAnimation(0, "Idle", true);
  // His fire is part of him: it runs off with him and turns with him.
  soldierFire_ = addFire(soldier_, "Palace_7_2_Shipai_Fire_", 21, Vec2(6, 194), 0);
  pouring_ = addParticle("waterPouring4.plist", Vec2(475, 676));
  // Stopped at set-up so that nothing pours before Right_Tool restarts it.
  pouring_->stopSystem();
  fan_ = addToolInUse("Palace_7_2_UseTool_1.png", palaceSpot(199, 754));
  oil_ = addToolInUse("Palace_7_2_UseTool_2.png", palaceSpot(410, 760));
  addTools();
  endSetUp();
  return true;
}

void Palace_7_2::Right_Tool() {
  soldier_->setAnimation(0, "Fire_Oil", false);
  soldier_->addAnimation(0, "Fire_Walk_1", false, 0);
  soldier_->addAnimation(0, "Fire_Walk_2", false, 0);
  // He burns in place until 4 s, then flips to face right and is off at 7 s, just when the heroine
  // starts to walk.
  soldier_->runAction(seq({delay(4), scaleTo(0, -1, 1), call([] { Audio::get().playEffect("Ch_Walk.mp3"); }),
                           moveTo(3, designPoint(1000, 283))}));
  oil_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), call([this] {
                         pouring_->resetSystem();
                         Audio::get().playEffect("snd_oil_idle.mp3");
                       }),
                       delay(1.2), hide(), call([this] {
                         pouring_->stopSystem();
                         // All effects are cut at 1.4 s, before his running sound at 4 s and her
                         // steps at 7 s.
                         Audio::get().stopAllEffects();
                       })}));
  // Ribbon, soldier and door all wait 1.4 s, the moment the oil stops (0.2 + 1.2).
  ribbonFire_->runAction(seq({delay(1.4), easeBackOut(scaleTo(0.2, 1))}));
  soldierFire_->runAction(seq({delay(1.4), easeBackOut(scaleTo(0.2, 1))}));
  door_->runAction(seq({delay(1.4), fadeIn(1)}));
  background_->runAction(seq({delay(4), rightEnd()}));
  hero_->Character_Walk(7, designPoint(38, 282), designPoint(900, 352), 4);
  startWalkSound(7);
}

void Palace_7_2::Wrong_Tool() {
  fanSoundId_ = Audio::get().playEffect("fan_start_sfx.mp3");
  fan_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)), delay(1.2), call([this] {
                         // Stopped by its id, so that the scream, which falls at the same 1.4 s,
                         // is not cut off with it.
                         Audio::get().stopEffect(fanSoundId_);
                         Audio::get().playEffect("Small_Fire.mp3");
                       }),
                       hide()}));
  Frame_Animation(fan_, -1, 0.1f, 0.1f, "Palace_7_2_UseTool_1_", 2);
  // The flames start to grow at 1.2 s while the fan still runs, and she reacts once the left one
  // is full size at 1.4 s.
  leftFire_->runAction(seq({delay(1.2), easeBackOut(scaleTo(0.2, 1)), call([this] {
                              hero_->Character_Animation("Phase_7_2", false);
                              Audio::get().playEffect("Ch_Scare.mp3");
                            })}));
  rightFire_->runAction(seq({delay(1.2), easeBackOut(scaleTo(0.2, 1))}));
  door_->runAction(seq({delay(1.2), fadeIn(1)}));
  background_->runAction(seq({delay(5), wrongEnd()}));
}

}  // namespace vtr
