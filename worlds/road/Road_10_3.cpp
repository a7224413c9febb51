/*
 * Brings the hero to an obstacle and swaps prepared pictures in and out to show what the chosen
 * tool does. init creates the overlays and the blast skeleton hidden, so the tool methods only
 * have to reveal them. Right_Tool changes the backdrop, calls Character_Walk_Road to jump the view
 * ahead and then Prince_Go to walk off. Wrong_Tool shows the blast and leads to game over.
 */
#include "worlds/road/Road_10_3.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_10_3 = nullptr;
Main_Character_Prince* Character_Road_10_3 = nullptr;

VTR_LEVEL_SCENE(Road_10_3)

Road_10_3::Road_10_3() : RoadScene(gui_Road_10_3, Character_Road_10_3) {}

bool Road_10_3::init() {
  beginSetUp();
  sky_ = addSprite("Road_10_3_Sky.png", Vec2(768, 512));
  addCloudPair(-150);
  bg_ = addSprite("Road_10_3_BG.png", Vec2(768, 512));
  overlay4_ = addSprite("Road_10_3_BG_4.png", Vec2(365, 521), 1);
  overlay2_ = addSprite("Road_10_3_BG_2.png", Vec2(768, 512), 1);
  overlay3_ = addSprite("Road_10_3_BG_3.png", Vec2(768, 512));
  for (Sprite* o : {overlay4_, overlay2_, overlay3_}) o->setVisible(false);
  startWalkSound(1.3);

  addHero(Vec2(-300, 247));
  // No clip loops here, and the sound steps run once the 3.2 s move is done: the walk sound stops
  // at 3.2 s and the voice plays at 3.7 s.
  skeletonWalkIn({{"Walk1", false}, {"Walk2", false}, {"Walk2", false}, {"Walk2", false}, {"Walk3", false}},
                 Vec2(100, 270), 3.2,
                 {call([this] { stopWalkSound(); }), delay(0.5), call([] { playOnce("Ch_hmm.mp3"); })});
  hero_->Character_Thinking_Popup(3.5f);

  blast_ = addSkeleton("Blast", Vec2(368, 193));
  blast_->setAnimation(0, "Idle", true);
  blast_->setVisible(false);

  addToolButtons("Road_10_3_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_10_3::Right_Tool(int tag) {
  playOnce("Magic_Stick_1.mp3");
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road10_3_Magicwand1", false);
  s->addAnimation(0, "Road10_3_In", false);
  s->addAnimation(0, "Road10_3_Out", false);
  bg_->runAction(seq({delay(0.7), call([this] {
                        bg_->setTexture("Road_10_3_BG_1.png");
                        overlay2_->setVisible(true);
                        overlay4_->setVisible(true);
                      })}));
  // Measured from the tap, the second wand sound plays at 1.88 s, the view jumps at 1.88 + 2.12 =
  // 4.0 s, and the walk-off and verdict come at 6.0 s, so the jump must have placed the hero
  // before it leaves.
  tools_.at(tag - 1)->runAction(
      seq({delay(1.88), call([] { playOnce("Magic_Stick_2.mp3"); }), delay(2.12),
           call([this] { Character_Walk_Road(); }), delay(2.0), call([this] { Prince_Go(); }), delay(0),
           call([this, tag] { Wrong_Right_Check(true, tag); })}));
}

// Called from Right_Tool, since the skeleton walk-in does not use it. The sky, backdrop and
// overlay2_ share one centre and must shift together by 768 to stay aligned; overlay4_ keeps its
// set-up position and is only mirrored.
void Road_10_3::Character_Walk_Road() {
  heroSkeleton()->setPosition(designPoint(450, 270));
  for (Sprite* n : {sky_, bg_, overlay2_}) n->runAction(moveTo(0, designPoint(0, 512)));
  overlay4_->setPosition(designPoint(365, 521));
  overlay4_->setScaleX(-1 * uniformScale());
}

void Road_10_3::Prince_Go() {
  walkOffExit(1000);
}

void Road_10_3::Wrong_Tool(int tag) {
  blast_->setVisible(true);
  blast_->clearTracks();
  blast_->setAnimation(0, "Blast", false);
  blast_->addAnimation(0, "Blast_Idle", true);
  SkeletonNode* s = heroSkeleton();
  s->clearTracks();
  s->setAnimation(0, "Road10_3_Blast", false);
  s->addAnimation(0, "Road10_3_Blast2", true);
  playOnce("Puzzle Put.mp3");
  // overlay3_ appears at 0.3 s, the voice at 0.8 s, the verdict at 3.8 s and game over at 5.8 s.
  bg_->runAction(seq({delay(0.3), call([this] {
                        overlay3_->setVisible(true);
                        playOnce("Small_Blast.mp3");
                      }),
                      delay(0.5), call([] { playOnce("Ch_Stuck_2.mp3"); }), delay(3.0),
                      call([this, tag] { Wrong_Right_Check(false, tag); }), delay(2.0),
                      call([this] { failToGameOver(); })}));
}

}  // namespace vtr
