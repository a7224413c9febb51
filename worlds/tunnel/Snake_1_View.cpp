/*
 * Plays a snake pit in which three small snakes leave during set-up and a big one stays until it
 * is caught. Snake_ComeOut is a toggle: the call in init sends the small snakes off, and the call
 * in Wrong_Tool brings them back. init does by hand what heroComesIn does elsewhere, because a
 * scare takes the place of the usual thinking sound. Right_Tool catches the big snake with three
 * bowl pieces whose moves are timed against each other.
 */
#include "worlds/tunnel/Snake_1_View.h"

#include "app/scaling.h"
#include "engine/audio.h"
#include "shell/helpers.h"

namespace vtr {

using namespace eng;

GUI_Panal* gui_SnakeView = nullptr;
Main_Character_Prince* Character_Snake1 = nullptr;

VTR_LEVEL_SCENE(Snake_1_View)

Snake_1_View::Snake_1_View() : TunnelScene(gui_SnakeView, Character_Snake1) {
  // Its one mark is made at set-up, at the default draw order.
  frame_.verdictAtSetUp = true;
  // The base constructor has already filled frame_ from the table row, so these settings hold only
  // because they come after it.
  frame_.verdictZ = 0;
}

bool Snake_1_View::init() {
  beginSetUp();
  background_ = addBackground();
  const Vec2 places[3] = {{371, 369}, {636, 393}, {709, 323}};
  for (int i = 0; i < 3; ++i) {
    small_[i] = addSprite("Snake_Smallsnake.png", places[i]);
    small_[i]->setAnchorPoint(Vec2(0.5f, 0));
    small_[i]->runAction(repeatForever(seq({scaleTo(1, 0.9f, 1), scaleTo(1, 1, 1)})));
    small_[i]->setTag(1);
  }
  // Played while the scene is built, so it is heard during the fade in.
  Snake_ComeOut();
  bowlBack_ = addSprite("Snake_Bowl_Back.png", Vec2(492, 374));
  bowlBack_->setVisible(false);
  bigSnake_ = addSprite("Snake_Big_snake.png", Vec2(470, 331), 0, 0.8f);
  bigSnake_->setAnchorPoint(Vec2(0.5f, 0));
  bigSnake_->runAction(repeatForever(seq({scaleTo(1, 1, 0.9f), scaleTo(1, 1, 1)})));
  bowlFront_ = addSprite("Snake_Bowl_Front.png", Vec2(492, 374));
  bowlFront_->setVisible(false);
  bowlLid_ = addSprite("Snake_Bowl_Top.png", Vec2(492, 414));
  bowlLid_->setVisible(false);
  startWalkSounds();
  // The row has no hmmAt, so startWalkSounds never stops the looping walk; the scare at 2.3 s
  // does, shortly after the 2 s walk-in ends.
  addHero();
  // The scare in place of the hmm step.
  hero_->runAction(seq({delay(2.3), call([this] {
                          stopWalkSound();
                          playOnce("Ch_Scare.mp3");
                          SkeletonNode* s = heroSkeleton();
                          s->clearTracks();
                          s->setAnimation(0, "scared", false);
                          s->addAnimation(0, "Sad_EB", true, 0);
                        })}));
  think();
  addTools();
  endSetUp();
  return true;
}

void Snake_1_View::Snake_ComeOut() {
  playOnce("Snake_Attack.mp3");
  // The tag of the first snake stands for all three and is read before it is flipped. On tag 1
  // they jump 800 to the right at once, so x = 371 becomes 1171; on tag 2 they slide back over 2
  // s.
  const bool inPit = small_[0]->tag() == 1;
  small_[0]->setTag(inPit ? 2 : 1);
  for (Sprite* s : small_) {
    if (inPit)
      s->runAction(moveBy(0, designPoint(800, 0)));
    else
      s->runAction(moveBy(2, designPoint(-800, 0)));
  }
}

void Snake_1_View::Right_Tool() {
  // Without this the breathing would keep changing the scale under the new picture.
  bigSnake_->stopAllActions();
  bigSnake_->setTexture("Snake_Big_Face.png");
  bowlBack_->setVisible(true);
  bowlFront_->setVisible(true);
  bowlLid_->setVisible(true);
  bigSnake_->runAction(seq({delay(1.1), hide(), verdict(true), delay(3), call([] { playOnce("Ch_Yay.mp3"); }),
                            delay(3), nextStep()}));
  // The lid drops 40 from y = 414 to 374, level with the bowl, by 1.2 s. From 1.5 s the three
  // pieces rise 60 together to 434, and the snake has been hidden since 1.1 s.
  bowlLid_->runAction(seq({delay(1), call([] { playOnce("snd_PanelEntry.mp3"); }),
                           easeIn(moveBy(0.2, designPoint(0, -40)), 0.15)}));
  for (Sprite* s : {bowlBack_, bowlFront_, bowlLid_})
    s->runAction(seq({delay(1.5), moveBy(0.2, designPoint(0, 60))}));
  hero_->Character_Walk(2, designPoint(83, 330), designPoint(750, 330), 3);
  startWalkSound(2);
}

void Snake_1_View::Wrong_Tool() {
  Snake_ComeOut();
  hero_->Character_Animation("Bin", false);
  small_[0]->runAction(
      seq({delay(0.5), call([this] { fluteSoundId_ = Audio::get().playEffect("Snake_Flute.mp3"); }), delay(2),
           call([this] {
             Audio::get().stopEffect(fluteSoundId_);
             playOnce("Ch_Scare.mp3");
           }),
           delay(0.2), call([this] {
             hero_->Character_Animation("Tap7Cry", false);
             playOnce("ch_Cry.mp3");
           }),
           wrongEnd()}));
}

}  // namespace vtr
