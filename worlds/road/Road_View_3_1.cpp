/*
 * Plays a road scene in which a pile of trash is either burnt away or made worse by a dustbin that
 * tips over. init stacks the burnt picture under the pile, parks the bin in three parts off to the
 * right and hangs six pieces of rubbish inside it. Right_Tool cross-fades the two pictures under a
 * flame animation, then calls Prince_Go. Wrong_Tool moves the bin parts with matching timings and,
 * when a piece lands, hands it from the bin to the scene and records the place in landing_.
 */
#include "worlds/road/Road_View_3_1.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "engine/platform.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_RV_3_1 = nullptr;
Main_Character_Prince* Character_RV_3_1 = nullptr;

VTR_LEVEL_SCENE(Road_View_3_1)

Road_View_3_1::Road_View_3_1() : RoadScene(gui_RV_3_1, Character_RV_3_1) { frame_.verdictZ = 6; }

bool Road_View_3_1::init() {
  beginSetUp();
  addSprite("RV_1_Sky.png", Vec2(384, 530));
  addSkyParticle();
  addCloudBand(kBandHigh);
  background_ = addSprite("RV_3_1_Bg.png", Vec2(384, 512));
  burnt_ = addSprite("RV_3_1_Trash_4.png", Vec2(393, 360));
  // Starts fully transparent, not hidden, so that the fadeIn in Right_Tool can bring it up.
  burnt_->setOpacity(0);
  trash_ = addSprite("RV_3_1_Trash_3.png", Vec2(426, 405));
  // The dustbin waits out of sight on the right.
  binBack_ = addSprite("RV_3_1_Dustbin_Back.png", Vec2(1139, 700), 1);
  // The anchor is also the turning point. Both bin halves tip about the middle of their base,
  // while the lid swings about its lower right corner.
  binBack_->setAnchorPoint(Vec2(0.5f, 0));
  binFront_ = addSprite("RV_3_1_Dustbin_Front.png", Vec2(1139, 700), 3);
  binFront_->setAnchorPoint(Vec2(0.5f, 0));
  lid_ = addSprite("RV_3_1_Dustbin_Cap.png", Vec2(1252, 948), 4);
  lid_->setAnchorPoint(Vec2(1, 0));
  const Vec2 inBin[6] = {Vec2(125, 196), Vec2(130, 193), Vec2(123, 198),
                         Vec2(125, 196), Vec2(130, 193), Vec2(123, 198)};
  for (int i = 0; i < 6; ++i) {
    // As children of the front half at -1, the pieces are drawn behind it and travel and turn with
    // it without actions of their own.
    rubbish_[i] = addSprite("RV_3_1_Trash_1.png", inBin[i], -1, 0.5f, binFront_);
    rubbish_[i]->setAnchorPoint(Vec2(0.5f, 0));
  }
  startWalkSound(1.0);
  addHero(Vec2(-200, 260));
  AnimPlan walk{{"Walk1", false}};
  for (int i = 0; i < 4; ++i) walk.push_back({"Walk2", false});
  walk.push_back({"Walk3", false});
  walk.push_back({"Rain_Scared_After_Fire_Tree1", false});
  walk.push_back({"Rain_Scared_After_Fire_Tree2_Loop", true});
  skeletonWalkIn(walk, Vec2(100, 260), 4.0, 0.3, "Ch_Scare.mp3", 0.5);
  hero_->Character_Thinking_Popup_WO_Anim(4.7f, 2.0f);
  addToolButtons("RV_3_1_Icon_%d.png", {Vec2(264, 183), Vec2(504, 183)}, 5);
  endSetUp(Delay_Duration);
  return true;
}

// Fire: the pile burns down and the hero smiles.
void Road_View_3_1::Right_Tool(int) {
  SkeletonNode* h = heroSkeleton();
  h->clearTracks();
  h->setAnimation(0, "Smile", true);
  Fire_Frame_Animation();
  // The pile is gone after 1.0 + 1.0 + 0.3 = 2.3 s, while the burnt picture takes 3.0 s to appear
  // beneath it, so the road is never bare between them.
  trash_->runAction(seq({tintTo(1.0, 100, 100, 100), delay(1.0), fadeOut(0.3)}));
  burnt_->runAction(fadeIn(3.0));
  // The flames run for 23 frames of 0.15 s, or 3.45 s, so the walk-off at 5.1 s starts after they
  // have gone.
  toolButtons()[1]->runAction(seq({delay(5.1), call([this] {
                                     Prince_Go();
                                     Wrong_Right_Check(true, 2);
                                   })}));
}

void Road_View_3_1::Fire_Frame_Animation() {
  playOnce("Fire_Lamp.mp3");
  // Up through the twelve flames and down again.
  Animation fire;
  fire.setDelayPerFrame(0.15);
  char file[32];
  for (int k = 1; k <= 12; ++k) {
    std::snprintf(file, sizeof file, "RV_3_1_Fire_%d.png", k);
    fire.addFrame(file);
  }
  // Counting down from 11 keeps the tallest frame, 12, from showing twice in a row.
  for (int k = 11; k >= 1; --k) {
    std::snprintf(file, sizeof file, "RV_3_1_Fire_%d.png", k);
    fire.addFrame(file);
  }
  Sprite* flame = Sprite::createEmpty();
  flame->setScale(uniformScale());
  flame->setPosition(designPoint(430, 480));
  addChild(flame, 0);
  flame->runAction(seq({animate(fire), removeSelf()}));
}

// The walk sound plays once here, and the fade comes from tool button 1.
void Road_View_3_1::Prince_Go() {
  SkeletonNode* h = heroSkeleton();
  // Ends the looping smile; the walk then starts on an empty track.
  h->clearTracks();
  h->addAnimation(0, "Walk1", false);
  h->addAnimation(0, "Walk2", true);
  playWalkSound(false);
  playOnce("Ch_Yay.mp3");
  h->runAction(moveBy(3.0, designPoint(1000, 0)));
  timedExit(10.0);
}

// The dustbin slides in, tips over and throws its rubbish across the road.
void Road_View_3_1::Wrong_Tool(int) {
  playOnce("Tool_Exit.mp3");
  lid_->runAction(
      seq({easeBackOut(moveBy(1.0, designPoint(-500, 0))), call([] { playOnce("Dustbin_Open.mp3"); }),
           spawn({rotateBy(1.0, 220), jumpBy(1.0, designPoint(-320, -400), 100, 1)}), call([this] {
             heroSkeleton()->setAnimation(0, "Road3_1_Smell1", false);
             heroSkeleton()->addAnimation(0, "Road3_1_Smell2_Loop", true);
           })}));
  // Builds a new sequence for each half, since a running action belongs to one node. The steps
  // must stay the same for both or the halves drift apart. A null last step is left out. The bin
  // arrives at 1.0 s, while the lid flies off it waits, and it tips from 2.0 to 3.0 s.
  auto tip = [](ActionPtr last) {
    std::vector<ActionPtr> steps{easeBackOut(moveBy(1.0, designPoint(-500, 0))), delay(1.0),
                                 spawn({rotateBy(1.0, -90), moveBy(1.0, designPoint(0, 250))})};
    if (last) steps.push_back(last);
    return seq(std::move(steps));
  };
  binBack_->runAction(tip(call([this] { playInto(dumpSoundId_, "Dustbin_Object_Dump.mp3"); })));
  binFront_->runAction(tip(nullptr));
  for (int i = 1; i <= 6; ++i) {
    const int x = randomInt(680, 720);
    const int y = randomInt(-150, 400);
    // The throw is measured in the axes of the bin, which has turned a quarter by then. The -x
    // part of 680 to 720 is therefore the drop down the screen, and y is the spread across the
    // road.
    const Vec2 by = designPoint(static_cast<float>(-x), static_cast<float>(y));
    Sprite* r = rubbish_[i - 1];
    r->runAction(
        seq({delay(2.8 + 0.2 * i), spawn({rotateBy(1.0, 90), jumpBy(1.0, by, 70, 1), scaleTo(1.0, 1.0f)}),
             call([this, r, i] {
               // It stays lying on the road, not in the tipped bin.
               const Vec2 at = convertToNodeSpace(r->parent()->convertToWorldSpace(r->position()));
               // Holds a reference while the sprite has no parent, as removal could otherwise
               // destroy it before addChild. The position above had to be read first, because it
               // needs the old parent.
               RefPtr<Node> keep(r);
               r->removeFromParent();
               // Order 5 lies above the lid at 4 and below the verdict at 6.
               addChild(r, 5);
               r->setPosition(at);
               r->setRotation(0);
               r->setScale(1);
               landing_[i - 1] = at;
             })}));
  }
  background_->runAction(seq({delay(3.0), call([] { playOnce("Ch_Scare.mp3"); }), delay(3.0), call([this] {
                                Audio::get().stopEffect(dumpSoundId_);
                                Wrong_Right_Check(false, 1);
                                failToGameOver();
                              })}));
}

}  // namespace vtr
