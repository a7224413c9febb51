/*
 * Shows twenty story buttons on one page, unlocked from the saved StoryModeLevelDone value, and
 * turns a tap into a scene change. The button's tag goes through storySceneClass to
 * startStoryScene, which fills in the shared chain globals where needed and then cross-fades. The
 * home sprite is no button: onTouchBegan tests it by its bounding box. Input is off for the first
 * second and again once a way out has been taken.
 */
#include "screens/StoryLevelScreen.h"

#include "app/globals.h"
#include "app/level_table.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/platform.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "shell/helpers.h"
#include "shell/placement.h"
#include "shell/scene_change.h"

namespace vtr {

using namespace eng;

VTR_REGISTER_SCREEN(StoryLevelScreen)

std::string storySceneClass(int story) {
  static const char* const kScenes[10] = {"River_1_1", "River_2_1", "River_3_1", "River_4_1", "River_5_1",
                                          "River_6_1", "River_7_3", "River_8_1", "River_9_1", "River_10_1"};
  // The range is tested before the table is read, so 0 or 11 gives an empty name instead of an
  // index outside the array. Story 7 is the one entry that does not end in _1.
  return story >= 1 && story <= 10 ? kScenes[story - 1] : "";
}

bool startStoryScene(Node* from, const std::string& className) {
  // Both tests come before the writes, because the globals are shared and a refused change must
  // leave them as they were.
  if (isSceneBuilt(className) && canChangeScene(from)) {
    ScenePlace at = scenePlace(className);
    if (at.position > 1) {
      _CurrentStoryLevel = at.level;
      isTotalSubLevel = chainLength(at.level);
      _whichStoryPart = at.position;
      // The level panel draws the bars below this index full. At position 3, bars 1 and 2 start
      // full and bar 3 empty.
      _whichSubPalace = at.position;
    }
  }
  return changeSceneToClass(from, className, Transition::CrossFade, 0.5);
}

bool StoryLevelScreen::init() {
  const float sx = vtr::designScaleX(), sy = vtr::designScaleY();

  background_ = placeSprite(this, "StoryLevelScreenBG.png", {384, 512});

  auto stars = [&](const char* file, Vec2 at) {
    ParticleSystem* p = placeParticle(this, file, at, 0, DesignScale::Axes);
    p->resetSystem();
    return p;
  };
  skyStars_ = stars("SkyStarParticles.plist", {384, 512});
  blinkStars_ = stars("BlinkStarParticle.plist", {384, 512});
  shootingStar_ = stars("MoveStarParticle.plist", {768, 1124});
  shootingStar_->setPositionType(ParticleSystem::PositionType::Grouped);
  // One round takes 7 s: a 2 s wait, an instant jump back to the start and a 5 s flight. Without
  // the jump, the second round would begin where the first one ended, off to the left.
  shootingStar_->runAction(
      repeatForever(seq({delay(2.0), place(designPoint(768, 1024)), moveTo(5.0, designPoint(-400, 200))})));

  pageView_ = PageView::create();
  pageView_->setContentSize(Size(768, 900));
  pageView_->setBounceEnabled(true);
  pageView_->setTouchEnabled(true);
  pageView_->setPosition(0, 0);
  pageView_->setIndicatorEnabled(true);
  pageView_->setIndicatorPosition(designPoint(384, 0));
  pageView_->setIndicatorSelectedIndexColor(Color3(255, 255, 255));
  pageView_->setIndicatorIndexNodesScale(0.5f);
  page_ = Node::create();
  page_->setContentSize(Size(768, 1024));

  for (int k = 1; k <= kButtonCount; ++k) {
    // Buttons fill the grid row by row. Button 7 gets column 2 and row 1, which is design point
    // (465, 686).
    const int column = (k - 1) % 4, row = (k - 1) / 4;
    Button* b = Button::create("StoryLevelBtn_Back.png");
    b->setScale(sx, sy);
    b->addTouchEventListener([this](Ref* s, TouchType t) { OnButtonClick(s, t); });
    b->setTag(k);
    b->setPosition(designPoint(columnX_[column], rowY_[row]));
    // Every button starts disabled, and the unlock loop below opens those the progress allows.
    b->setEnabled(false);
    page_->addChild(b);
    const Vec2 centre(b->contentSize().width / 2, b->contentSize().height / 2);

    Label* number = Label::createWithTTF(std::to_string(k), "RifficFree-Bold.ttf", 45);
    number->enableOutline(Color4(0, 41, 205, 255), 2);
    number->setPosition(centre);
    b->addChild(number);

    // The unlock loop stops at 14, so buttons from 15 up keep this picture and stay disabled.
    Sprite* lock = Sprite::create(k >= 15 ? "StoryLevelComingSoon.png" : "StoryLevelBtn_Lock.png");
    lock->setPosition(centre);
    b->addChild(lock);
    buttons_[k - 1] = b;
    locks_[k - 1] = lock;
  }

  const int done = Store::get().getInt("StoryModeLevelDone");
  for (int k = 1; k <= 14; ++k) {
    // With 3 stored, buttons 1 to 3 open and 4 stays locked. The test for k == 1 keeps the first
    // story open when 0 is stored.
    if (done >= k || k == 1) {
      buttons_[k - 1]->setEnabled(true);
      locks_[k - 1]->setVisible(false);
    }
  }

  pageView_->addPage(page_);
  addChild(pageView_);

  home_ = placeSprite(this, "btn_Home.png", {80, 980}, 0, DesignScale::Plain);

  if (isIphon5) {
    background_->setScaleY(1.3f);
    background_->setPositionY(background_->position().y + 30);
    setScaleY(0.8f);
  }
  setScaleY(IPHONESCALE);

  scheduleOnce([this] { KeyBackON(); }, 2.0, "KeyBackON");
  listenTouches();
  // Taps are held back for the first second, while the screen may still be fading in.
  setAllInput(false);
  scheduleOnce([this] { Touch_Enable(); }, 1.0, "Touch_Enable");
  return true;
}

void StoryLevelScreen::OnButtonClick(Ref* sender, TouchType type) {
  if (type != TouchType::Ended) return;
  log("vantrelle", "Button clicked ENDED");
  const int k = static_cast<Node*>(sender)->tag();
  Tap_Sound();
  const std::string scene = storySceneClass(k);
  // Buttons 11 to 14 can be unlocked but have no scene name, so a tap on them ends here after its
  // sound.
  if (scene.empty()) return;
  // Input goes off only for a change that starts, so a story whose scene is
  // not built leaves the list usable.
  if (startStoryScene(this, scene)) {
    setKeyboardEnabled(false);
    setAllInput(false);
  }
}

void StoryLevelScreen::HomeRedirect(float wait) {
  // The wait lets the home sprite's pulse show before the fade. The caller has already switched
  // input off, so nothing else can start meanwhile.
  runAction(seq({delay(wait), call([this] {
                   changeScene(this, &DecorationScreen::createScene, Transition::CrossFade, 1.0);
                 })}));
}

bool StoryLevelScreen::onTouchBegan(Touch* t) {
  touchPoint_ = touchPoint(t);
  // The pulse started below counts as a running action, so a second tap during it cannot queue
  // another redirect.
  if (home_->boundingBox().contains(touchPoint_) && !home_->isRunningActions()) {
    Tap_Sound();
    Scale_In_out(home_, 0, 1);
    setKeyboardEnabled(false);
    setAllInput(false);
    HomeRedirect(0.5f);
  }
  return true;
}

void StoryLevelScreen::onTouchMoved(Touch* t) { touchPoint_ = touchPoint(t); }
void StoryLevelScreen::onTouchEnded(Touch* t) { touchPoint_ = touchPoint(t); }

void StoryLevelScreen::onKeyReleased(KeyCode) {}

}  // namespace vtr
