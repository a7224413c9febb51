/*
 * Plays a muddy pool scene with two endings: the hero changes footwear and crosses, or water is
 * poured and the pool grows. init() leaves the water at scale 0 and the pouring particles stopped
 * until Wrong_Tool() needs them. The handlers start sequences on several nodes at once, and these
 * stay in step only through their matching delays.
 */
#include "worlds/tunnel/Kichad_2_View.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_KichadView2 = nullptr;
Main_Character_Prince* Character_Kichad2 = nullptr;

VTR_LEVEL_SCENE(Kichad_2_View)

Kichad_2_View::Kichad_2_View() : TunnelScene(gui_KichadView2, Character_Kichad2) {}

bool Kichad_2_View::init() {
  beginSetUp();
  background_ = addBackground();
  mud_ = addSprite("Kichad_2_Kichad.png", Vec2(467, 368));
  water_ = addSprite("Kichad_Water.png", Vec2(467, 373), 0, 0);
  vessel_ = addUseTool("Kichad_UseTool_1.png", Vec2(604, 481 - i5HeightNew));
  pour_ = addParticle("Water_Particle.plist", Vec2(547, 460));
  // Nothing pours until the water is chosen.
  pour_->stopSystem();
  startWalkSounds();
  addHero();
  think();
  addTools();
  endSetUp();
  return true;
}

void Kichad_2_View::Right_Tool() {
  // The shoes become boots at the tap, two seconds before she walks.
  hero_->Character_SlotHide("Shoes1_", 4);
  hero_->Character_SlotShow("Shoes2_", 4);
  // The walk, the footsteps and rightEnd() are each timed from the tap with their own 2 s, so
  // these delays must be changed together.
  hero_->Character_Walk(2, designPoint(83, 350), designPoint(750, 350), 3);
  runAction(
      seq({delay(1.5), call([] { playOnce("Ch_Yay.mp3"); }), delay(0.5), call([this] { playWalkSound(); })}));
  toolButtons()[1]->runAction(seq({delay(2), rightEnd()}));
}

void Kichad_2_View::Wrong_Tool() {
  // The water spreads from 0.7 s to 1.7 s, independently of the vessel's sequence.
  water_->runAction(seq({delay(0.7), scaleTo(1, 0.5f * uniformScale())}));
  vessel_->runAction(seq({
      popIn(uniformScale()),
      rotateTo(0.5, -50),
      call([this] {
        pour_->resetSystem();
        playOnce("snd_waterpourlite_snd.mp3");
      }),
      delay(2),
      verdict(false),
      call([this] {
        pour_->stopSystem();
        hero_->Character_Animation("Sad_EB", false);
        // All effects stop before the cry is played; in the other order the cry would be cut off
        // too.
        Audio::get().stopAllEffects();
        playOnce("Ch_Scare.mp3");
      }),
      rotateTo(0.5, 0),
      easeBackIn(scaleTo(0.2, 0)),
      hide(),
      delay(1),
      gameOverStep(),
  }));
}

}  // namespace vtr
