/*
 * Plays a scene in which a fox stands in the hero's way and one of two tools decides the outcome.
 * init builds the picture and starts the arrival. Right_Tool and Wrong_Tool then start several
 * timed sequences that run side by side on different nodes and are kept in step by their delays
 * alone, so a changed delay has to be checked against the others. The dart path ends in
 * Next_Palace; the meat path goes on through Fox_Goto_Character and ends in failToGameOver.
 */
#include "worlds/road/Road_5_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_5_1 = nullptr;
Main_Character_Prince* Character_Road_5_1 = nullptr;

VTR_LEVEL_SCENE(Road_5_1)

Road_5_1::Road_5_1() : RoadScene(gui_Road_5_1, Character_Road_5_1) {}

bool Road_5_1::init() {
  beginSetUp();
  background_ = placeSprite(this, "Road_5_1_BG.png", Vec2(384, 512), 0, DesignScale::Plain);
  addCloudBand(kBandHigh);
  // Both hidden foxes wait at the point where the first fox stops, so they later come out from
  // beside it.
  fox_[2] = addSkeleton("Road_5_1_Fox", Vec2(586, 259));
  fox_[1] = addSkeleton("Road_5_1_Fox", Vec2(586, 259));
  for (int i : {2, 1}) {
    fox_[i]->setAnimation(0, "Walk2", true);
    fox_[i]->setVisible(false);
  }
  fox_[0] = addSkeleton("Road_5_1_Fox", Vec2(1200, 259));
  fox_[0]->setAnimation(0, "Walk2", true);
  // Actions take designPoint coordinates, while addSkeleton and addHero are given the plain design
  // Vec2.
  fox_[0]->runAction(seq({call([] { playOnce("snd_fox_comesound.mp3"); }), moveTo(3.0, designPoint(586, 259)),
                          call([this] { fox_[0]->setAnimation(0, "Dart_Hit", true); })}));
  walkInSound(1.0, 4.2, "Ch_Scare.mp3");
  addHero(Vec2(-300, 247));
  // The last clip is the one flagged true, so the hero stays in the sweating pose until a tool
  // replaces it.
  skeletonWalkIn({{"Walk2_2", false},
                  {"Walk2_2", false},
                  {"Walk2_2", false},
                  {"Walk2_3", false},
                  {"Scared1_2_Sweat", false},
                  {"Scared2_2_Sweat", true}},
                 Vec2(150, 247), 4.0, std::vector<ActionPtr>{});
  hero_->Character_Thinking_Popup_WO_Anim(4.2f, 2.0f);
  dust_ = addSprite("Road_5_1_EarDust_1.png", Vec2(374, 334));
  dust_->setVisible(false);
  heroDust_ = addSprite("Road_5_1_PrinceDust_1.png", Vec2(251, 423), 5);
  heroDust_->setVisible(false);
  addToolButtons("Road_5_1_Icon_%d.png", {Vec2(301, 185), Vec2(467, 183)});
  endSetUp(Delay_Duration);
  return true;
}

// The dart: the fox shrinks under a spell and trots away.
void Road_5_1::Right_Tool() {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Road5_1_Dart", false);
  SkeletonNode* fox = fox_[0];
  // Hit at 0.5 s, spell at 1.5 s, shrunk by 2.0 s, turned at 3.0 s, at x 1200 by 6.0 s. The
  // negative x scale mirrors the fox at once; 0.6 is repeated there or its size would jump.
  fox->runAction(seq({delay(0.5), call([fox] {
                        fox->setAnimation(0, "Dart_Hit", false);
                        fox->addAnimation(0, "Idle", true);
                        playOnce("snd_throwknife.mp3");
                      }),
                      delay(1.0), call([] { playOnce("snd_MagicalCartoonSpell.mp3"); }), scaleTo(0.5, 0.6f),
                      delay(1.0), scaleTo(0, -0.6f, 0.6f), call([this, fox] {
                        heroSkeleton()->setAnimation(0, "Happy", false);
                        heroSkeleton()->addAnimation(0, "Walk1", false);
                        playOnce("Ch_Yay.mp3");
                        fox->setAnimation(0, "Walk2", true);
                      }),
                      moveTo(3.0, designPoint(1200, 239))}));
  // The verdict at 3.0 s coincides with the fox turning away. Next_Palace follows at 10.0 s, the
  // sum of the 4.0 and 6.0 given to the hero's walk below.
  background_->runAction(seq({delay(3.0), call([this] { Wrong_Right_Check(true, 2); }), delay(7.0),
                              call([this] { Next_Palace(); })}));
  hero_->Character_Walk(4.0f, designPoint(150, 247), designPoint(950, 247), 6.0f);
  runAction(seq({delay(4.0), call([this] { playWalkSound(); })}));
}

// The meat: the fox eats, the others rush out and run the hero down.
void Road_5_1::Wrong_Tool() {
  hero_->Character_Animation("Road5_1_Meat1", false);
  // Captures nothing and is copied into the lambdas below, because those run after Wrong_Tool has
  // returned.
  auto eat = [](SkeletonNode* fox) {
    fox->setAnimation(0, "Eat1", false);
    fox->addAnimation(0, "Eat2", false);
    fox->addAnimation(0, "Eat3", false);
    fox->addAnimation(0, "Idle", true);
  };
  // The short hop ends at 2.0 s, the moment the hidden foxes start the same clips.
  fox_[0]->runAction(seq({delay(1.9), moveTo(0.1, designPoint(556, 259)), call([this, eat] {
                            eat(fox_[0]);
                            playOnce("snd_eatting.mp3");
                          })}));
  fox_[1]->runAction(seq({delay(2.0), call([this, eat] { eat(fox_[1]); })}));
  Frame_Animation(dust_, 2, 2.0f, 0.2f, "Road_5_1_EarDust_", 5);
  fox_[2]->runAction(seq({delay(2.0), call([this, eat] { eat(fox_[2]); })}));
  // A second sequence on the same fox, parallel to the one above: it is already eating when it is
  // shown at 2.5 s.
  fox_[1]->runAction(seq(
      {delay(2.5), call([] { playOnce("snd_fox_fight.mp3"); }), show(), moveTo(0.5, designPoint(700, 296))}));
  // Carries the story on: 2.5 + 0.5 + 2.0 puts the attack at 5.0 s. Just one fox may make this
  // call, or the attack would start more than once.
  fox_[2]->runAction(seq({delay(2.5), show(), moveTo(0.5, designPoint(505, 321)), delay(2.0),
                          call([this] { Fox_Goto_Character(); })}));
}

void Road_5_1::Fox_Goto_Character() {
  Wrong_Right_Check(false, 1);
  // Entry i of both tables belongs to fox_[i]. The negative x values in away take the foxes out
  // past the left edge.
  const Vec2 reach[3] = {Vec2(306, 300), Vec2(420, 337), Vec2(225, 362)};
  const Vec2 away[3] = {Vec2(-300, 259), Vec2(-186, 296), Vec2(-300, 321)};
  for (int i = 0; i < 3; ++i) {
    SkeletonNode* fox = fox_[i];
    fox->setLocalZOrder(2);
    fox->setAnimation(0, "Walk2", true);
    fox->runAction(seq({moveTo(2.0, designPoint(reach[i].x, reach[i].y)),
                        call([fox] { fox->setAnimation(0, "Eat2", true); }), delay(1.0),
                        call([fox] { fox->setAnimation(0, "Walk3", true); }),
                        moveTo(2.0, designPoint(away[i].x, away[i].y))}));
  }
  Frame_Animation(heroDust_, 2, 2.0f, 0.1f, "Road_5_1_PrinceDust_", 5);
  // The hero falls at 1.8 s, just before the foxes reach him at 2.0 s. The game over is called at
  // 3.8 s, while they are still running off (3.0 to 5.0 s).
  background_->runAction(seq({delay(1.8), call([this] {
                                hero_->Character_setAnimation("Road5_1_Meat3_Fall", true);
                                hero_->Character_addAnimation("Road5_1_Meat3_Fall_Idle", true);
                                playOnce("Ch_Stuck_2.mp3");
                              }),
                              delay(2.0), call([this] { failToGameOver(); })}));
  hero_->Character_Move(2.7f, designPoint(150, 247), designPoint(250, 247), 0.2f);
}

}  // namespace vtr
