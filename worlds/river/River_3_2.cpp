/*
 * Drops the hero through drifting clouds on a parachute and lets the tapped tool pick one of two
 * endings. init() lays the pictures down from back to front, parks the birds and the eagle off
 * screen and starts the descent. Right_Tool() flies both in and then hands over to Prince_Go() for
 * the exit, while Wrong_Tool() ends in an eagle attack and a fall. Each ending is a set of action
 * chains on separate nodes, kept in step only by their delays, so a time changed in one chain must
 * be matched in the others.
 */
#include "worlds/river/River_3_2.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "engine/particle.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_32 = nullptr;
Main_Character_Prince* Character_32 = nullptr;

namespace {
// A uniform share of [0, 1) from the platform's second source.
double arcShare() { return static_cast<double>(eng::arc4random()) / 4294967296.0; }
}  // namespace

VTR_RIVER_SCENE(River_3_2)

River_3_2::River_3_2() : RiverScene(gui_32, Character_32) {
  frame_.princeWithChain = true;
  frame_.verdictZ = 1;
}

bool River_3_2::init() {
  beginSetUp();
  addSprite("River_32_Sky.png", kRiverCentre);
  ParticleSystem* sky = addParticle("River_32_Sky_Particle.plist", Vec2(384, 512));
  sky->resetSystem();
  addSky();
  cloudCover_ = addSprite("River_32_Cloudy.png", Vec2(384, 368 - I5Height));

  // He starts left of and above the 768 by 1024 picture, so he enters from the corner and takes 10
  // seconds to reach (300, 300).
  addHero(Vec2(-100, 1500));
  hero_->Character_SetScale(0.55f, 0.45f);
  hero_->Character_Animation("River_View_3_2_Perashoot", true);
  heroSkeleton()->runAction(seq({moveTo(10.0, designPoint(300, 300)), soundStep("Ch_hmm.mp3")}));
  hero_->Character_Thinking_Popup_WO_Anim(11, 3);
  birds_ = addSkeleton("River_View_3_2_Birds", Vec2(1000, 200));
  birds_->setAnimation(0, "Flay", true);
  eagle_ = addSkeleton("River_View_3_2_Eagle", Vec2(1000, 1000));
  eagle_->setAnimation(0, "Flay", true);
  addTools();
  endSetUp(Delay_Duration);
  return true;
}

void River_3_2::addSky() {
  // Both sources are drawn in this order, cloud by cloud.
  for (int i = 0; i < 25; ++i) {
    Sprite* c = Sprite::create("River_31_Cloud.png");
    addChild(c);
    c->setOpacity(randomInt(200, 255));
    c->setScale(static_cast<float>(1 + 2 * arcShare()));
    // A share of 0.5 gives x = -58, so clouds start anywhere from left of the screen to its
    // middle.
    const float x = static_cast<float>(-500 + 884 * arcShare());
    const int y = randomInt(100, 1000);
    c->setPosition(designPoint(x, static_cast<float>(y)));
    const int crossing = randomInt(10, 30);
    const int dy = randomInt(-700, 700);
    const float backX = static_cast<float>(-500 + 300 * arcShare());
    const int backY = randomInt(100, 1000);
    // The first lap starts at (x, y), later laps at (backX, backY), which is drawn once per cloud.
    // place() sets a fixed point, so dy does not add up from lap to lap. Even from backX = -500
    // the step of 1500 ends at 1000, beyond the right edge.
    c->runAction(repeat(seq({moveBy(crossing, designPoint(1500, static_cast<float>(dy))),
                             place(designPoint(backX, static_cast<float>(backY)))}),
                        kRepeatForever));
  }
}

void River_3_2::Right_Tool(int) {
  birdId_ = Audio::get().playEffect("ButterFly_Sfx.mp3", true, 1.0f, 0.0f, 1.0f);
  eagleId_ = Audio::get().playEffect("Eagle_Sfx.mp3", true, 1.0f, 0.0f, 1.0f);
  eagle_->runAction(seq({moveTo(2.0, designPoint(250, 425)), call([this] {
                           Audio::get().stopEffect(birdId_);
                           // The old sound is stopped first because birdId_ holds one id at a
                           // time; the stop at 4 seconds then ends the scream.
                           birdId_ = Audio::get().playEffect("Dove_Scream.mp3", true, 1.0f, 0.0f, 1.0f);
                           eagle_->clearTracks();
                           eagle_->setAnimation(0, "Flay_Attack", false);
                           eagle_->addAnimation(0, "Flay_EC", false);
                           eagle_->addAnimation(0, "Flay", true);
                         }),
                         delay(2.0), call([this] { Audio::get().stopEffect(birdId_); }),
                         moveTo(1.0, designPoint(-200, 425)), call([this] {
                           Audio::get().stopEffect(eagleId_);
                           playOnce("Ch_Yahoo_Sfx.mp3");
                         })}));
  birds_->runAction(
      seq({moveTo(2.0, designPoint(200, 350)), delay(2.0), moveTo(1.0, designPoint(-200, 350))}));
  // The hero leaves at 5 seconds, just as the eagle and the birds are gone, and the verdict comes
  // at 6.
  tool(3)->runAction(seq({delay(5.0), call([this] { Prince_Go(); }), delay(1.0), verdictStep(true, 3)}));
}

void River_3_2::Prince_Go() {
  heroSkeleton()->runAction(moveBy(5.0, designPoint(0, -1000)));
  hero_->Character_Animation("River_View_3_2_Perashoot", true);
  cloudCover_->runAction(seq({delay(5.0), nextStep()}));
}

void River_3_2::Wrong_Tool(int tag) {
  SkeletonNode* s = heroSkeleton();
  s->setAnimation(0, tag == 1 ? "River_View_3_2_Stick" : "River_View_3_2_Eat", false);
  s->addAnimation(0, "River_View_3_2_Perashoot", false);
  s->addAnimation(0, "River_View_3_2_Perashoot", false);
  s->addAnimation(0, "River_View_3_2_Perashoot_Attack", false);
  // 5 + 2 + 2 puts the sound stop at 9 seconds. The tool's chain below sets eagleId_ at 1 second,
  // well before that callback reads it.
  eagle_->runAction(seq({moveTo(5.0, designPoint(480, 800)), call([this] {
                           eagle_->clearTracks();
                           eagle_->setAnimation(0, "Flay_Attack", false);
                           eagle_->addAnimation(0, "Flay_Attack", false);
                           eagle_->addAnimation(0, "Flay", true);
                         }),
                         delay(2.0), moveTo(2.0, designPoint(-200, 700)),
                         call([this] { Audio::get().stopEffect(eagleId_); })}));
  // The fall starts at 8 seconds, together with the verdict on the tool's chain (1 + 7). Both
  // actions are started from the callback, so the drop and the rocking run side by side.
  s->runAction(seq({delay(8.0), call([s] {
                      playOnce("Ch_Scare.mp3");
                      s->runAction(moveBy(2.0, designPoint(0, -700)));
                      // Rocks until the scene is replaced.
                      s->runAction(repeat(seq({rotateTo(0.5, 2), rotateTo(0.5, -2)}), kRepeatForever));
                    })}));
  tool(tag)->runAction(seq({delay(1.0), call([this] {
                              playOnce("Throw_Object.mp3");
                              eagleId_ = Audio::get().playEffect("Eagle_Sfx.mp3", true, 1.0f, 0.0f, 1.0f);
                            }),
                            delay(7.0), verdictStep(false, tag), delay(1.0), gameOverStep()}));
}

}  // namespace vtr
