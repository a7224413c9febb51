/*
 * Brings a raft up to a stone and lets three tools act on the scenery. The right one makes it
 * rain: Rain_Start darkens the sky, changes the stone and both banks, and calls Ship_Out when the
 * sky has cleared. The two wrong ones have methods of their own, one for the sun and one for the
 * hammer. Hero and fan are children of raft_, so moving the raft takes them along.
 */
#include "worlds/river/River_2_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_River_2_2 = nullptr;
Main_Character_Prince* Character_River_2_2 = nullptr;

VTR_RIVER_SCENE(River_2_2)

River_2_2::River_2_2() : RiverScene(gui_River_2_2, Character_River_2_2) {}

bool River_2_2::init() {
  beginSetUp();
  backdrop1_ = addSprite("River_2_2_BG_1.png", kRiverCentre);
  addCloudPair();
  addSprite("River_2_2_BG_2.png", kRiverCentre);
  addWideWaveStrip("River_2_2_BG_5.png", {3, 3, 3, 3, 5, true, true});
  addShimmer("River_1_1_WaterWave_Back_");
  backdrop3_ = addSprite("River_2_2_BG_3.png", kRiverCentre);
  addSkeleton("json_Tree_1", Vec2(199, 727))->setAnimation(0, "Loop", true);
  addSkeleton("json_Tree_2", Vec2(130, 740))->setAnimation(0, "Loop", true);
  addSkeleton("json_Tree_2", Vec2(768, 745), 0.8f, 0.8f)->setAnimation(0, "Loop", true);
  backdrop4_ = addSprite("River_2_2_BG_4.png", kRiverCentre);
  stone_ = addSprite("River_2_2_Stone_1.png", Vec2(656, 493));
  raft_ = addSprite("River_1_1_UseTool_2.png", Vec2(-500, 469));

  addHero(Vec2(0, 0), 0, raft_);
  hero_->setPosition(designPoint(213, 68));
  hero_->Character_Thinking_Popup(5);
  addFan(raft_, Vec2(110, 128));
  RainSky sky = addRainSky();
  darkSky_ = sky.dark;
  rain_ = sky.rain;
  steam_ = addSprite("River_2_2_Steam_1.png", kRiverCentre);
  steam_->setScale(0);
  // Runs from the start at scale 0, so Wrong_Tool1 has only to enlarge it.
  Frame_Animation(steam_, -1, 0, 0.1f, "River_2_2_Steam_", 4);
  addTools();
  endSetUp(Delay_Duration);
  // Needs raft_, so it can't come before the sprites are built.
  Ship_Come();
  return true;
}

void River_2_2::Ship_Come() {
  raft_->runAction(seq({moveTo(4.0, designPoint(300, 469)), soundStep("Ch_Scare.mp3")}));
}

void River_2_2::Right_Tool(int) { Rain_Start(); }

void River_2_2::Rain_Start() {
  // Fades in for 0.5 s, stays dark for 4 s and fades out for 0.5 s, so the raft leaves after 5 s.
  darkSky_->runAction(seq({fadeIn(0.5), delay(4.0), fadeOut(0.5), call([this] { Ship_Out(); })}));
  // Falls from 0.5 s to 4.5 s, exactly while the sky is fully dark. Stopping all effects ends the
  // rain's sound, and any other effect still playing. Keep these delays in line with darkSky_
  // above.
  rain_->runAction(seq({delay(0.5), call([this] { rain_->setScale(uniformScale()); }),
                        soundStep("snd_rain.mp3"), delay(4.0), call([this] {
                          Audio::get().stopAllEffects();
                          rain_->setScale(0);
                        })}));
  Frame_Animation(stone_, 1, 2, 0.1f, "River_2_2_Stone_", 6);
  // The banks change at 2 s, the same delay that the stone's frames are given above.
  backdrop4_->runAction(seq({delay(2.0), call([this] {
                               backdrop4_->setTexture("River_2_2_BG_4_1.png");
                               backdrop3_->setTexture("River_2_2_BG_3_1.png");
                             })}));
}

void River_2_2::Ship_Out() {
  hero_->Character_Animation("Happy_EB", true);
  // Ends beyond the right edge after 4 s; the hero needs no move, as he sits on the raft.
  raft_->runAction(moveTo(4.0, designPoint(1500, 469)));
  backdrop1_->runAction(rightEnd(1.0, 2, 4.0));
}

void River_2_2::Wrong_Tool1() {
  backdrop1_->setTexture("River_2_2_BG_1_1.png");
  playOnce("snd_Sun_Particle.mp3");
  // The sun's picture and sound come at once; steam and the hero's reaction follow after 0.5 s.
  steam_->runAction(seq({delay(0.5), call([this] {
                           steam_->setScale(uniformScale());
                           hero_->Character_Animation("Tap3Sad", false);
                         })}));
  backdrop1_->runAction(wrongEnd(4.0, 1, 1.0));
}

void River_2_2::Wrong_Tool2() {
  hero_->Character_Animation("River_View_2_2", false);
  // Five taps start after 4 s, one after another. The verdict waits 1 s after the last and the
  // game ends 2 s later.
  backdrop1_->runAction(seq({delay(4.0), repeat(SoundAction::create("snd_HammerTap.mp3", 1.0f), 5),
                             delay(1.0), verdictStep(false, 3), delay(2.0), gameOverStep()}));
}

}  // namespace vtr
