/*
 * Plays a puzzle scene as a chain of timed sequences. init() builds the sprites and skeletons up
 * front, some hidden or off screen, and later methods reveal and move them. After 3 s init() hands
 * over to Character_Walk_Road(), which scrolls the ground and then calls ANT_Come(). A tool method
 * runs its main sequence on ground_, reports a verdict through Wrong_Right_Check() and ends in
 * Next_Palace() or failToGameOver(). Picture, motion and sound run on separate nodes and match
 * only because their delays add up to the same times, so a changed delay must be carried through
 * the others.
 */
#include "worlds/road/Road_6_3.h"

#include <cstdio>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Road_6_3 = nullptr;
Main_Character_Prince* Character_Road_6_3 = nullptr;

namespace {
// Where the ants end up, in design units. init() places each ant 1000 further right and ANT_Come()
// glides it here, so the first goes from x 1462 to 462. The length must match ants_ and the 13 in
// both loops.
const Vec2 kAntSpots[13] = {{462, 387}, {463, 340}, {484, 296}, {478, 243}, {542, 391},
                            {545, 331}, {562, 250}, {606, 366}, {644, 325}, {600, 288},
                            {721, 305}, {727, 270}, {671, 247}};
// Entry i belongs to smokes_[i], whose image number is i + 1.
const Vec2 kSmokeAt[4] = {{526, 362}, {701, 389}, {529, 423}, {275, 379}};
}  // namespace

VTR_LEVEL_SCENE(Road_6_3)

Road_6_3::Road_6_3() : RoadScene(gui_Road_6_3, Character_Road_6_3) { frame_.successFade = 1.0; }

bool Road_6_3::init() {
  beginSetUp();
  addSprite("Road_6_3_Sky.png", Vec2(384, 512));
  addCloudPair();
  sun_ = addSprite("Road_6_1_sun.png", Vec2(-200, 664));
  sun_->runAction(moveTo(2.0, designPoint(188, 879)));
  groundLayer_ = addWorldLayer();
  // The ground hangs under groundLayer_, so scrolling the layer carries it along. The ants are not
  // given that parent and need their own glide.
  ground_ = addSprite("Road_6_3_BG.png", Vec2(384, 512), 0, 1, groundLayer_);
  for (int i = 0; i < 13; ++i) {
    ants_[i] = addSkeleton("json_Ant", Vec2(kAntSpots[i].x + 1000, kAntSpots[i].y));
    ants_[i]->setAnimation(0, "Idle", true);
  }
  burnt_ = addSprite("Road_6_3_FireBlack.png", Vec2(565, 343));
  burnt_->setOpacity(0);
  // The walk-in's own footsteps, stopped by id before the umbrella is thrown.
  walkInSound(1.0, 3.0);

  addHero(Vec2(-300, 247));
  hero_->Character_setAnimation("Road6_2_Umbrella_2", false);
  hero_->Character_addAnimation("Road6_2_Umbrella_2", false);
  hero_->Character_addAnimation("Road6_2_Umbrella_2", false);
  // This move lasts 2.8 s, so the hero stands still just before the scheduled call at 3.0 s.
  hero_->Character_Move(0, designPoint(-300, 247), designPoint(100, 247), 2.8f);
  scheduleOnce([this] { Character_Walk_Road(); }, 3.0, "Character_Walk_Road");
  // The walk-in, the umbrella wait and the scroll take 3.0 + 3.0 + 3.0 = 9.0 s, so 9.3 falls just
  // after the ants are set off.
  hero_->Character_Thinking_Popup(9.3f);

  matchbox_ = addSkeleton("json_Matchbox", Vec2(239, 364));
  matchbox_->setAnimation(0, "Idle", true);
  matchbox_->setVisible(false);
  spray_ = addSprite("Road_6_3_KillerSpray_1.png", Vec2(217, 407));
  spray_->setScale(0);
  // A child of spray_: its position is relative to the spray, and it grows and shrinks with it.
  spraySmoke_ = addSprite("Road_6_3_Spray_Smoke_1.png", Vec2(156, 73), 0, 1, spray_);
  spraySmoke_->setVisible(false);
  for (int i = 0; i < 4; ++i) {
    char file[32];
    std::snprintf(file, sizeof file, "Road_6_3_Smoke_%d.png", i + 1);
    smokes_[i] = addSprite(file, kSmokeAt[i]);
    smokes_[i]->setOpacity(0);
  }
  // Smokes 1 and 2 pulse from the start while still transparent, so Wrong_Tool() only has to fade
  // them. Smokes 0 and 3 get frame animations there instead.
  smokes_[1]->runAction(repeatForever(seq({scaleTo(0.4, 0.9f), scaleTo(0.4, 1.0f)})));
  smokes_[2]->runAction(repeatForever(seq({scaleTo(0.4, 1.1f), scaleTo(0.4, 1.0f)})));
  glass_ = addSprite("Road_6_3_Glass_3.png", Vec2(432, 633));
  glass_->setScale(0);
  fire_ = addSprite("Road_6_3_Fire_5.png", Vec2(581, 379));
  fire_->setVisible(false);

  addToolButtons("Road_6_3_Icon_%d.png", {Vec2(224, 186), Vec2(391, 186), Vec2(553, 186)});
  endSetUp(Delay_Duration);
  return true;
}

void Road_6_3::Button_Come() {
  // The sound comes a second before the buttons grow.
  ButtonEntry_Sound();
  for (Button* b : tools_) b->runAction(seq({delay(1.0), easeOut(scaleTo(0.2, uniformScale()), 0.15)}));
}

// Counts each finished touch, whatever it hit. The base class runs first, so its handling sees
// TempCNT without the current touch.
void Road_6_3::onTouchEnded(Touch* t) {
  RoadScene::onTouchEnded(t);
  ++TempCNT;
}

// The sequence waits 3 s for the umbrella animations, then slides the ground 768 to the left while
// the hero walks in place. The ants are called only once the ground has stopped.
void Road_6_3::Character_Walk_Road() {
  hero_->Character_setAnimation("Road6_2_Umbrella_3", false);
  hero_->Character_addAnimation("Road6_3_Throw_Umbrella", false);
  hero_->Character_addAnimation("Idle", true);
  groundLayer_->runAction(seq({delay(3.0), call([this] {
                                 SkeletonNode* h = heroSkeleton();
                                 // Drops the looping Idle and anything still queued, so Walk1
                                 // starts from an empty track.
                                 h->clearTracks();
                                 h->setAnimation(0, "Walk1", false);
                                 h->addAnimation(0, "Walk2", true);
                                 playWalkSound();
                               }),
                               moveTo(3.0, designPoint(-768, 0)), call([this] {
                                 stopWalkSound();
                                 playOnce("Ch_hmm.mp3");
                                 ANT_Come();
                               })}));
}

// Each ant plays Walk2 five times (one set, four queued), then Walk3 once, then loops Idle. The
// glide is a separate action of 1.5 to 2.5 s, drawn per ant, so they arrive spread out and the
// animation does not wait for the arrival.
void Road_6_3::ANT_Come() {
  for (int i = 0; i < 13; ++i) {
    SkeletonNode* a = ants_[i];
    a->setAnimation(0, "Walk2", false);
    for (int k = 0; k < 4; ++k) a->addAnimation(0, "Walk2", false);
    a->addAnimation(0, "Walk3", false);
    a->addAnimation(0, "Idle", true);
    a->runAction(moveTo(1.5 + randomReal(0, 1), designPoint(kAntSpots[i].x, kAntSpots[i].y)));
  }
}

// Timeline from the tap: verdict and fall at 3.4 s, sounds cut and spray shrunk at 3.6 s, game
// over at 5.4 s. The hero's step towards the ants is given the same 3.4.
void Road_6_3::Wrong_Tool() {
  spray_->runAction(easeBackOut(scaleTo(0.2, 1.0f)));
  Frame_Animation(spraySmoke_, -1, 0.2f, 0.1f, "Road_6_3_Spray_Smoke_", 3);
  Frame_Animation(smokes_[0], -1, 0.3f, 0.1f, "Road_6_3_Smoke_1_", 2);
  Frame_Animation(smokes_[3], -1, 0.3f, 0.1f, "Road_6_3_Smoke_4_", 2);
  // This effect loops, so it lasts until the stopAllEffects() call at 3.6 s.
  spray_->runAction(seq({delay(0.2), call([] { Audio::get().playEffect("snd_spray.mp3", true); })}));
  smokes_[0]->runAction(seq({delay(1.0), fadeIn(0.2), delay(2.2), fadeOut(0.2)}));
  // Has no fade-out: it drifts past the left edge instead, arriving at 1.0 + 0.2 + 2.0 = 3.2 s.
  smokes_[3]->runAction(seq({delay(1.0), fadeIn(0.2), moveTo(2.0, designPoint(-100, 572))}));
  for (int i : {1, 2}) smokes_[i]->runAction(seq({delay(1.3), fadeIn(0.2), delay(2.0), fadeOut(0.2)}));
  hero_->Character_Move(3.4f, designPoint(100, 247), designPoint(300, 247), 0.7f);
  ground_->runAction(seq({delay(3.4), call([this] {
                            Wrong_Right_Check(false, 1);
                            SkeletonNode* h = heroSkeleton();
                            h->setAnimation(0, "Road6_3_Fall1", false);
                            h->addAnimation(0, "Road6_3_Fall2", true);
                          }),
                          delay(0.2), call([this] {
                            Audio::get().stopAllEffects();
                            playOnce("Ch_Ouch_Boy_Sfx.mp3");
                            spray_->runAction(scaleTo(0.2, 0.0f));
                          }),
                          delay(1.8), call([this] { failToGameOver(); })}));
}

// Timeline: fire sound at 1.0 s, verdict for tool 2 and scorched ground at 1.5 s, Happy at 2.5 s,
// cheer at 3.0 s, Next_Palace() at 5.0 s. Each stopAllEffects() comes before the next playOnce(),
// or it would silence the new sound too.
void Road_6_3::Right_Tool1() {
  glass_->runAction(scaleTo(0.2, 1.0f));
  Frame_Animation(glass_, 1, 0.4f, 0.5f, "Road_6_3_Glass_", 4);
  // The 1.0 matches the waits 0.4 + 0.6 before snd_Fire below; change them together.
  Frame_Animation(fire_, 1, 1.0f, 0.2f, "Road_6_3_Fire_", 7);
  hero_->Character_Walk(4.0f, designPoint(100, 247), designPoint(950, 247), 3.0f);
  ground_->runAction(seq({delay(0.4), call([] { playOnce("snd_Sun_Particle.mp3"); }), delay(0.6), call([] {
                            Audio::get().stopAllEffects();
                            playOnce("snd_Fire.mp3");
                          }),
                          delay(0.5), call([this] {
                            burnt_->runAction(fadeIn(0.2));
                            Wrong_Right_Check(true, 2);
                          }),
                          delay(1.0), call([this] {
                            heroSkeleton()->clearTracks();
                            heroSkeleton()->setAnimation(0, "Happy", false);
                          }),
                          delay(0.5), call([] {
                            Audio::get().stopAllEffects();
                            playOnce("Ch_Yay.mp3");
                          }),
                          delay(2.0), call([this] { Next_Palace(); })}));
}

// Same outcome as Right_Tool1() but slower, because the match has to burn first; the verdict names
// tool 3.
void Road_6_3::Right_Tool2() {
  matchbox_->setVisible(true);
  matchbox_->setAnimation(0, "Fire", false);
  matchbox_->addAnimation(0, "Fire_End_Idle", true);
  // 3.83 is the sum of the first two waits below, 1.5 + 2.33, which ties the flames to snd_Fire
  // and the verdict.
  Frame_Animation(fire_, 1, 3.83f, 0.2f, "Road_6_3_Fire_", 7);
  // The waits up to playWalkSound() add up to 7.0 s and the sound then runs for 3.0 s, the same
  // two numbers as in this call.
  hero_->Character_Walk(7.0f, designPoint(100, 247), designPoint(1100, 247), 3.0f);
  ground_->runAction(seq({delay(1.5), call([] { playOnce("snd_Lighter.mp3"); }), delay(2.33), call([this] {
                            playOnce("snd_Fire.mp3");
                            Wrong_Right_Check(true, 3);
                          }),
                          delay(0.17), call([this] {
                            // At 4.0 s the matchbox vanishes as the scorched patch begins to fade
                            // in over the ground.
                            matchbox_->setVisible(false);
                            burnt_->runAction(fadeIn(0.2));
                          }),
                          delay(1.0), call([this] {
                            heroSkeleton()->clearTracks();
                            heroSkeleton()->setAnimation(0, "Happy", false);
                          }),
                          delay(0.23), call([] {
                            Audio::get().stopAllEffects();
                            playOnce("Ch_Yay.mp3");
                          }),
                          delay(1.77), call([this] { playWalkSound(); }), delay(3.0),
                          call([this] { stopWalkSound(); }), delay(1.83), call([this] { Next_Palace(); })}));
}

}  // namespace vtr
