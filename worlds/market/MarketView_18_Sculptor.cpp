/*
 * Builds a market scene around a sculptor at his stones and plays one of two outcomes for the
 * chosen tool. init() places the whole and the broken blocks together and hides what is not yet
 * due, so the outcomes only crossfade sprites that already exist. Each outcome splits its work:
 * background_ carries the blow sounds, hammerEffect_ the picture loop, and sculptor_ the main
 * timeline. That timeline calls stopWork() first and only then starts the closing animation, the
 * verdict and the exit.
 */
#include "worlds/market/MarketView_18_Sculptor.h"

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_Market18 = nullptr;
Main_Character_Prince* Character_Market18 = nullptr;

VTR_LEVEL_SCENE(MarketView_18_Sculptor)

MarketView_18_Sculptor::MarketView_18_Sculptor() : MarketScene(gui_Market18, Character_Market18) {}

bool MarketView_18_Sculptor::init() {
  beginSetUp();
  addBackground();
  startWalkSound(1.5);
  addHero(Vec2(-150, 362));
  walkIn({Vec2(127, 362), {}, "Ch_hmm.mp3", 0.8});
  hero_->Character_Thinking_Popup(5.0f);
  addTools();
  stones_[0] = addSprite("MV_Stone_1.png", Vec2(372, 572.39f));
  brokenStones_[0] = addSprite("MV_Stone_Broke_1.png", Vec2(345.6f, 465.13f));
  stones_[1] = addSprite("MV_Stone_2.png", Vec2(355.2f, 667.94f));
  brokenStones_[1] = addSprite("MV_Stone_Broke_2.png", Vec2(338.4f, 461.52f));
  stones_[2] = addSprite("MV_Stone_3.png", Vec2(357.6f, 666.14f));
  brokenStones_[2] = addSprite("MV_Stone_Broke_3.png", Vec2(342, 462.42f));
  // The third block starts transparent; the success ending fades it in while the second one fades
  // out.
  stones_[2]->setOpacity(0);
  for (Sprite* s : brokenStones_) s->setOpacity(0);
  sculptor_ = addSkeleton("Sculptor", Vec2(510, 399), 1, 1);
  sculptor_->addAnimation(0, "Idle", true);
  hammerEffect_ = addSprite("New_HammerEffect6.png", Vec2(358.8f, 619.27f));
  hammerEffect_->setVisible(false);
  endSetUp(Delay_Duration);
  return true;
}

void MarketView_18_Sculptor::Frame_Animation() {
  Animation blows = Animation::fromPrefix("New_HammerEffect", 9, 0.1);
  hammerEffect_->runAction(seq({show(), repeat(animate(blows), kRepeatForever)}));
}

// Called from inside a sequence running on sculptor_, so it stops actions on the other two nodes
// only; stopping sculptor_'s own actions here would cut off the verdict and the exit that follow.
void MarketView_18_Sculptor::stopWork() {
  background_->stopAllActions();
  hammerEffect_->stopAllActions();
  // Has to come after stopAllActions(), which would otherwise remove this fade together with the
  // picture loop.
  hammerEffect_->runAction(fadeOut(0.2));
  sculptor_->clearTracks();
}

void MarketView_18_Sculptor::Right_Tool() {
  sculptor_->clearTracks();
  sculptor_->addAnimation(0, "Tool2_1", false);
  sculptor_->addAnimation(0, "Tool2_2_Loop", true);
  scheduleOnce([this] { Frame_Animation(); }, 1.6, "Frame_Animation");
  // A lambda, so each use in the cycle gets an action of its own. One cycle lasts 2 x (0.4 + 0.2)
  // + 0.76 + 0.74 = 2.7 s.
  auto tap = [] { return seq({SoundAction::create("HammerTap.mp3", 0.4f), delay(0.2)}); };
  auto cycle = seq({tap(), tap(), call([] { playOnce("Shovel.mp3"); }), delay(0.76),
                    call([] { playOnce("Shovel.mp3"); }), delay(0.74)});
  // Cycles start at 0.8, 3.5 and 6.2 s. The stop at 7.0 s cuts the third one after its second tap
  // at 6.8 s, before its shovel sounds.
  background_->runAction(seq({delay(0.8), repeat(cycle, kRepeatForever)}));
  sculptor_->runAction(seq({
      delay(7.0),
      call([this] {
        stopWork();
        sculptor_->setAnimation(0, "Tool2_3", false);
        sculptor_->addAnimation(0, "Tool2_4_Happy_Idle", true);
        sculptor_->setPosition(designPoint(530, 399));
        stones_[2]->runAction(fadeIn(1.0));
        stones_[1]->runAction(fadeOut(1.0));
        hero_->Character_Thinking_Emoji(2.0f, 1.0f, 12, 0);
        runAction(seq({delay(2.0), call([] { playOnce("Ch_AHHAN.mp3"); })}));
      }),
      call([this] { Wrong_Right_Check(true, 1); }),
      delay(5.0),
      call([this] { Next_Palace(); }),
  }));
}

void MarketView_18_Sculptor::Wrong_Tool() {
  sculptor_->clearTracks();
  sculptor_->addAnimation(0, "Tool1_1", false);
  sculptor_->addAnimation(0, "Tool1_2_Loop", true);
  scheduleOnce([this] { Frame_Animation(); }, 1.1, "Frame_Animation");
  // Started with the sculptor's timeline, so the seventh blow (4.78 s)
  // sounds a frame before the stop at 4.8 s.
  background_->runAction(
      seq({delay(1.0), repeat(seq({SoundAction::create("Axe.mp3", 0.13f), delay(0.5)}), 7)}));
  // The blocks break in three waves.
  const double waves[3] = {4.3, 2.0, 3.0};
  // Index 1 changes at 2.0 s, index 2 at 3.0 s and index 0 at 4.3 s. The last crossfade runs to
  // 5.3 s, past stopWork() at 4.8 s, which leaves the stones' actions alone.
  for (int i = 0; i < 3; ++i) {
    stones_[i]->runAction(seq({delay(waves[i]), fadeOut(1.0)}));
    brokenStones_[i]->runAction(seq({delay(waves[i]), fadeIn(1.0)}));
  }
  sculptor_->runAction(seq({
      delay(4.8),
      call([this] {
        stopWork();
        sculptor_->addAnimation(0, "Tool1_3", false);
        sculptor_->addAnimation(0, "Tool1_4_Sad_Idle", true);
        sculptor_->setPosition(designPoint(530, 399));
        hero_->Character_Thinking_Emoji(1.0f, 1.0f, 14, 0);
        SkeletonNode* h = heroSkeleton();
        h->clearTracks();
        h->setAnimation(0, "Side_Sad", true);
        playOnce("Ch_Upset_Boy_Sfx.mp3");
      }),
      call([this] { Wrong_Right_Check(false, 2); }),
      delay(3.0),
      call([this] { failToGameOver(); }),
  }));
}

}  // namespace vtr
