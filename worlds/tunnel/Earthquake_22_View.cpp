/*
 * Drops loose stones from a tunnel roof on the hero, who walks through under a helmet or is
 * buried. After set-up, scheduleRoofFall is handed Enter_Effect, which brings down the logs; the
 * seven stones stay up in roof_ for the tool handlers to drop. Both handlers spread the stones out
 * by a delay that grows with the stone number and run the hero's sequence alongside.
 */
#include "worlds/tunnel/Earthquake_22_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Earthquake_22 = nullptr;
Main_Character_Prince* Character_Earthquake_22 = nullptr;

VTR_LEVEL_SCENE(Earthquake_22_View)

Earthquake_22_View::Earthquake_22_View() : TunnelScene(gui_Earthquake_22, Character_Earthquake_22) {}

bool Earthquake_22_View::init() {
  beginSetUp();
  background_ = addBackground("Fire_21_Bg.png");
  // The stones hang in a row under the roof, each at a scale of its own.
  roof_ = addRoofFall(
      [](int k) { return Vec2(100.0f * static_cast<float>(k), static_cast<float>(1 + 1.5 * arcV())); });
  smoke_ = addParticle("Fire_21_Smoke_Blast.plist", Vec2(399, 759));
  // Stopped at once, so no smoke shows until Enter_Effect resets it.
  smoke_->stopSystem();
  addSprite("Fire_21_Bg_Up.png", Vec2(384, 512));
  heroComesIn();
  addTools();
  endSetUp();
  scheduleRoofFall([this] { Enter_Effect(); });
  return true;
}

void Earthquake_22_View::Enter_Effect() {
  smoke_->resetSystem();
  roof_.holder->runAction(spawn({easeBounceOut(moveBy(0.5, designPoint(125, -400))), delay(0.3)}));
}

// The tag is not looked at, so the sound is the same whichever tool was picked.
bool Earthquake_22_View::beforeLock(int) {
  playOnce("Helment_Wear.mp3");
  return false;
}

void Earthquake_22_View::Right_Tool() {
  // Stone k starts at 0.7 * k: the first at 0.7 s, the seventh at 4.9 s, down by 5.9 s. The hero
  // walks from 1 to 7.2 s, so the stones come down around him on his way.
  for (int k = 1; k <= 7; ++k) {
    Sprite* stone = roof_.stones[k - 1];
    stone->runAction(
        seq({delay(0.7 * k), spawn({easeBounceOut(moveBy(0.5, designPoint(0, -50))), call([stone] {
                                      playOnce("Single_Stone_Fall.mp3");
                                      // Raised as it comes loose, to be drawn in front of nodes
                                      // with a lower order.
                                      stone->setLocalZOrder(5);
                                    })}),
             jumpBy(0.5, designPoint(0, -380), 50, 1)}));
  }
  hero_->Character_SlotShow("Helmet", 1);
  heroSkeleton()->runAction(seq({delay(1), call([this] {
                                   heroSkeleton()->setAnimation(0, "Walk_2", true);
                                   playWalkSound(false);
                                   playOnce("Ch_Yay.mp3");
                                 }),
                                 moveBy(6.2, designPoint(800, 0)), call([this] { Prince_Go(tools_[0]); }),
                                 delay(0.2), verdict(true)}));
}

void Earthquake_22_View::Wrong_Tool() {
  stoneSoundId_ = Audio::get().playEffect("Stone_Fall.mp3", true);
  // Draws in this order: the cluster's seven places, stone 1's landing, then
  // the landings of stones 2 to 7.
  for (int k = 1; k <= 7; ++k)
    roof_.stones[k - 1]->setPosition(designPoint(static_cast<float>(290 + 40 * arcU()), 772));
  Sprite* first = roof_.stones[0];
  first->setScale(3);
  // Worked out here and not inside a callback, which would change the order of the random draws.
  const Vec2 firstTo = designPoint(static_cast<float>(290 + 40 * arcU()), 680);
  // Loosens at 3 s, then falls 320 units in 0.2 s and hits at 3.7 s. The walk sound begun at 1.5 s
  // is cut there.
  first->runAction(
      seq({delay(3),
           spawn({easeBounceOut(moveTo(0.5, firstTo)), call([] { playOnce("Single_Stone_Fall.mp3"); }),
                  seq({delay(0.1), call([first] { first->setLocalZOrder(5); })})}),
           jumpBy(0.2, designPoint(0, -320), 100, 1), call([this] {
             stopWalkSound();
             playOnce("Ch_Ouch_Boy_Sfx.mp3");
           })}));
  for (int k = 2; k <= 7; ++k) {
    // A draw of 0.5 gives x 650 * 0.5 - 50 = 275.
    const Vec2 to = designPoint(static_cast<float>(650 * arcU() - 50), 370);
    roof_.stones[k - 1]->runAction(
        seq({delay(5 + 0.2 * k),
             spawn({easeBounceOut(moveTo(0.5, to)), seq({delay(0.1), call([this, k] { stuckStep(k); })})})}));
  }
  heroSkeleton()->setAnimation(0, "Turnal_22_Earthquake", false);
  // wrongEnd comes at 9.5 s, after the last stone has landed at 6.9 s.
  heroSkeleton()->runAction(seq({delay(1.5), call([this] { playWalkSound(); }), delay(8), wrongEnd()}));
}

// Called for stones 2 to 7, at 5.5 to 6.5 s. Number 7 ends the looping rumble from Wrong_Tool, so
// with fewer stones the sound would need another place to stop.
void Earthquake_22_View::stuckStep(int k) {
  roof_.stones[k - 1]->setLocalZOrder(5);
  if (k == 2) playOnce("Ch_Stuck_1.mp3");
  if (k == 5) playOnce("Ch_Stuck_2.mp3");
  if (k == 7) Audio::get().stopEffect(stoneSoundId_);
}

}  // namespace vtr
