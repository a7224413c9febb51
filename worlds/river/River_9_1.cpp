/*
 * Plays a raft stop in front of a spider and its net. init sets the net, spider, raft and waiting
 * butterfly, and wraps the tool buttons so that a release also stops the looping walk sound.
 * Right_Tool removes net and spider, then rows on while Prince_Go times the scene change.
 * Wrong_Tool sends the butterfly across first and lets the spider attack when it arrives. The
 * effects run side by side on their own nodes, so their durations have to agree.
 */
#include "worlds/river/River_9_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_91 = nullptr;
Main_Character_Prince* Character_91 = nullptr;

VTR_RIVER_SCENE(River_9_1)

River_9_1::River_9_1() : RiverScene(gui_91, Character_91) {
  frame_.princeWithChain = true;
  raftingStopsOnLeave_ = true;
}

bool River_9_1::init() {
  beginSetUp();
  sky_ = addSprite("River_91_Up_Bg.png", kRiverCentre);
  NodeGrid* rear = addWaveStrip(
      {15, 50, 50, 7, 10, true, false}, 0, nullptr,
      Rect(-100, -100, 1000, 2000));
  addSprite("River_43_Bg_Water.png", Vec2(384, 300), 0, 1, rear);
  // The net ripples with the water it hangs over.
  net_ = addSprite("River_91_Spider_Net_1.png", Vec2(334, 661), 0, 1, rear);
  // The left-edge anchor keeps that side in place when Spider_Net shrinks the net to nothing.
  net_->setAnchorPoint(Vec2(0, 0.35f));
  spider_ = addSkeleton("Spider", Vec2(220, 400), 0.5f, 0.5f, 5);
  playAnimations(spider_, {{"Idle_To_Net", false}, {"Idle_Net", true}});
  // The loop's id is kept so that the button listeners can stop it.
  spiderWalkId_ = Audio::get().playEffect("Spider_Walk.mp3", true, 0.3f, 0.0f, 0.3f);
  NodeGrid* front = addWaveStrip(
      {6, 5, 5, 4, 20, true, false}, 0, nullptr,
      Rect(-100, -100, 1000, 1000));
  placeSprite(front, "River_43_Bg_Water_Up.png", Vec2(384, 300), 0, DesignScale::Axes);
  startRaftingAt(1);

  addHero(Vec2(-200, 350));
  hero_->Character_SetScale(0.55f, 0.45f);
  SkeletonNode* s = heroSkeleton();
  playAnimations(s, {{"Paddle_Water2", false}, {"Paddle_Water2", false}, {"Paddle_Water3", false}});
  hero_->Character_SlotShow("Wood3", 1);
  hero_->Character_SlotShow("Spider/1", 1);
  // The bobbing is passed as a callback, to be started by the ride and not together with it.
  rideRaftIn(3, Vec2(125, 370), "Ch_hmm.mp3", [this] { heroSkeleton()->runAction(bobbing(Vec2(0, 10), 1)); });
  hero_->Character_Thinking_Popup(3.3f);

  butterfly_ = addSprite("River_91_Butterfly_1.png", Vec2(-150, 500));
  addTools();
  // A release on a tool silences the spider's walk before anything else.
  for (Button* b : tools_)
    b->addTouchEventListener([this](Ref* sender, TouchType type) {
      // Other touch events leave the sound playing. MainButtonClick still gets the event in either
      // case, so the button works as usual.
      if (type == TouchType::Ended) Audio::get().stopEffect(spiderWalkId_);
      MainButtonClick(sender, type);
    });
  endSetUp(Delay_Duration);
  return true;
}

void River_9_1::Spider_Net() {
  // With six frames of 0.3 s the net is gone after 0.15 + 1.8 + 0.5 = 2.45 s, while the spider is
  // still moving away.
  net_->runAction(
      seq({delay(0.15), animate(Animation::fromPrefix("River_91_Spider_Net_", 6, 0.3)), scaleTo(0.5, 0)}));
}

void River_9_1::Butter_Fly_Animation() {
  butterflyId_ = Audio::get().playEffect("ButterFly_Sfx.mp3", true);
  Animation flap;
  flap.setDelayPerFrame(0.1);
  // The wings open and close in five frames of 0.1 s. Ten rounds take 5 s, the same as the flight
  // in Wrong_Tool, so the flapping and its looping sound end on arrival and the fourth picture
  // takes over.
  for (int k : {1, 2, 3, 2, 1}) flap.addFrame("River_91_Butterfly_" + std::to_string(k) + ".png");
  butterfly_->runAction(seq({repeat(animate(flap), 10), call([this] {
                               Audio::get().stopEffect(butterflyId_);
                               butterfly_->setTexture("River_91_Butterfly_4.png");
                             })}));
}

void River_9_1::Right_Tool(int tag) {
  Spider_Net();
  playOnce("Vaccume_Sfx.mp3");
  spider_->setAnimation(0, "Vaccume", false);
  heroSkeleton()->setAnimation(0, "Spider_Machine", false);
  // The verdict comes first in the sequence, and only then does Prince_Go start its 10 s on the
  // same button.
  tools_[0]->runAction(seq({verdictStep(true, tag), call([this] { Prince_Go(); })}));
  spider_->runAction(seq({delay(1), moveBy(3, designPoint(-240, -200))}));
  // The hero waits 5 s, by when the spider has finished its move at 4 s. Rowing takes another 5 s,
  // so the raft's exit fills the 10 s that Prince_Go allows.
  heroSkeleton()->runAction(
      seq({delay(5), call([this] {
             startRafting();
             playAnimations(heroSkeleton(), {{"Paddle_Water2", false}, {"Paddle_Water2", true}});
           }),
           moveBy(5, designPoint(1000, 0))}));
}

void River_9_1::Prince_Go() { tools_[0]->runAction(seq({delay(10), nextStep()})); }

void River_9_1::Wrong_Tool(int tag) {
  Butter_Fly_Animation();
  // Runs beside the flapping on the same sprite: 5 s of flight, 2 s at rest, then hidden.
  butterfly_->runAction(seq({moveTo(5, designPoint(726, 748)), delay(2), hide()}));
  // The attack waits the 5 s of the butterfly's flight. Clearing the hero's tracks drops whatever
  // was playing or queued, so the attack clips start at once. The later steps fall at 8 s and 9.65
  // s, the last with a short lunge to the left.
  spider_->runAction(seq({delay(5), call([this] {
                            playOnce("Spider_sfx.mp3");
                            SkeletonNode* h = heroSkeleton();
                            h->clearTracks();
                            playAnimations(h, {{"Spider_Attack", false},
                                               {"Spider_Attack_Idle", false},
                                               {"Spider_Attack_Idle_Traped", true}});
                            playAnimations(spider_, {{"Eat_And_Attack1", false},
                                                     {"Eat_And_Attack2", false},
                                                     {"Eat_And_Attack2", false},
                                                     {"Eat_And_Attack2", false},
                                                     {"Eat_And_Attack3", false},
                                                     {"End_Idle", true}});
                          }),
                          delay(3), soundStep("Spider_sfx.mp3"), delay(1.65), soundStep("Ch_Huh_Sfx.mp3"),
                          moveBy(0.15, designPoint(-60, 0))}));
  sky_->runAction(wrongEnd(5, tag, 9));
}

}  // namespace vtr
