/*
 * Stages a plant that blocks the way and changes its look with the tool used. init() stacks three
 * plant pictures almost on one spot and shows the first; a tool handler swaps it for the second
 * (right) or the third (wrong). Each handler runs two timelines from the same moment, one on the
 * tool in use and one on background_, which stays still and only carries the timing of the swap
 * and the ending.
 */
#include "worlds/palace/S1_Palace_3_2.h"

#include <cstdio>

#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/particle.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_S1P32 = nullptr;
Main_Character_Prince* Character_S1P32 = nullptr;

VTR_LEVEL_SCENE(S1_Palace_3_2)

namespace {
// A jet under a tool in use, in the tool's own space, emitting the other way.
void addJet(Node* tool, const char* plist, Vec2 at) {
  ParticleSystem* p = ParticleSystem::create(plist);
  p->setPosition(at);
  p->setScale(-1, 1);
  tool->addChild(p);
}
}  // namespace

S1_Palace_3_2::S1_Palace_3_2() : PalaceScene(gui_S1P32, Character_S1P32) {}

bool S1_Palace_3_2::init() {
  beginSetUp();
  background_ = addSprite("S1_Palace_3_2_BG.png", Vec2(384, 512));
  const Vec2 at[3] = {Vec2(545, 305), Vec2(545, 306), Vec2(558, 292)};
  for (int i = 0; i < 3; ++i) {
    char file[48];
    // Pictures count from 1 and the array from 0, so plant_[0] holds "S1_Palace_3_2_Plant_1.png".
    std::snprintf(file, sizeof file, "S1_Palace_3_2_Plant_%d.png", i + 1);
    plant_[i] = addSprite(file, at[i]);
    plant_[i]->setVisible(false);
    plant_[i]->setAnchorPoint(Vec2(0.5f, 0));
    // Anchored at the bottom, it squashes and stretches on the ground, shown or not.
    plant_[i]->runAction(repeatForever(seq({scaleTo(0.5, 1, 0.9f), scaleTo(0.5, 1, 1)})));
  }
  plant_[0]->setVisible(true);
  addHero();
  openBubble();
  walkInSounds(2.5, "Ch_Scare.mp3", [this] {
    SkeletonNode* s = heroSkeleton();
    // Whatever animation is still on the tracks is dropped first; the scare then plays once and
    // the sad loop waits behind it.
    s->clearTracks();
    s->setAnimation(0, "scared", false);
    s->addAnimation(0, "Sad_EB", true, 0);
  });
  shower_ = addToolInUse("S1_Palace_3_2_UseTool_1.png", palaceSpot(379, 506));
  spray_ = addToolInUse("S1_Palace_3_2_UseTool_2.png", palaceSpot(382, 439));
  addJet(shower_, "WaterBucket.plist", Vec2(171, 54));
  addJet(spray_, "sprayParticles.plist", Vec2(80, 116));
  addTools();
  endSetUp();
  return true;
}

void S1_Palace_3_2::Right_Tool() {
  shower_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)),
                          call([] { Audio::get().playEffect("snd_Shower.mp3", true); }), delay(2),
                          call([] { Audio::get().stopAllEffects(); }), hide()}));
  // The swap comes at 2 s, while the shower is still on screen: it hides only after 0.2 s of
  // growing and 2 s of use, at 2.2 s.
  background_->runAction(seq({delay(2), call([this] {
                                plant_[0]->setVisible(false);
                                plant_[1]->setVisible(true);
                              }),
                              rightEnd()}));
  startWalkSound(4);
  hero_->Character_Walk(4, designPoint(120, 285), designPoint(750, 285), 3);
}

void S1_Palace_3_2::Wrong_Tool() {
  spray_->runAction(seq({show(), easeBackOut(scaleTo(0.2, 1)),
                         call([] { Audio::get().playEffect("snd_spray.mp3", true); }), delay(2),
                         call([] { Audio::get().stopAllEffects(); }), hide()}));
  // Same timing as in Right_Tool, but the third plant replaces the first and the hero's reaction
  // starts in the same step as the swap.
  background_->runAction(seq({delay(2), call([this] {
                                plant_[0]->setVisible(false);
                                plant_[2]->setVisible(true);
                                hero_->Character_Animation("Tap8Cry", false);
                                Audio::get().playEffect("Ch_Scare.mp3");
                              }),
                              wrongEnd()}));
}

}  // namespace vtr
