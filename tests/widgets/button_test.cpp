/*
 * Plays touches on buttons and on a menu item, then checks which touch events come back, in which
 * order, and which picture shows. Each test boots a fresh scene through the widgets::Screen
 * fixture, sends touches with `driver`, and runs a frame before it reads what was heard. A
 * button's listener appends one word per event to a string list, so a whole press is compared with
 * a list such as began, moved, ended.
 */
#include "engine/button.h"

#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/menu.h"
#include "harness.h"

namespace {

using eng::Button;
using eng::TouchType;

// The words used in the expected lists. The return after the switch keeps control from running off
// the end for a value outside the four.
const char* name(TouchType t) {
  switch (t) {
    case TouchType::Began:
      return "began";
    case TouchType::Moved:
      return "moved";
    case TouchType::Ended:
      return "ended";
    case TouchType::Canceled:
      return "canceled";
  }
  return "?";
}

class ButtonTest : public widgets::Screen {
 protected:
  // A 120 x 60 button centred at (384, 512): x 324..444, y 482..542.
  Button* addButton(eng::Node* parent, std::vector<std::string>* log, float x = 384, float y = 512) {
    Button* b = Button::create("img/w120h60.png", "img/w120h60_pressed.png", "img/w120h60_disabled.png");
    b->setPosition(x, y);
    // The listener holds the bare pointer, so `log` has to live as long as touches can reach this
    // button.
    b->addTouchEventListener([log](eng::Ref*, TouchType t) { log->push_back(name(t)); });
    parent->addChild(b);
    return b;
  }

  void bootOne() {
    // Some tests boot once per case in a loop; without the clear, the events of the case before
    // would still be in the list.
    heard.clear();
    boot([&](eng::Layer* l) { button = addButton(l, &heard); });
  }

  Button* button = nullptr;
  std::vector<std::string> heard;
};

struct Step {
  char kind;  // b(egan), m(oved), e(nded)
  float x, y;
};

struct Case {
  const char* what;
  std::vector<Step> steps;
  std::vector<std::string> heard;
};

TEST_F(ButtonTest, ReportsAPressByWhereItBeganAndWhereItEnded) {
  // The edge counts as inside: (444, 542) is the box's far corner. A touch that began outside is
  // not taken up, even when released on the button. One that began inside is followed off the box:
  // at y 700, above the top edge 542, it still reports moved, and the release there turns into
  // canceled.
  const Case cases[] = {
      {"tap inside", {{'b', 384, 512}, {'e', 384, 512}}, {"began", "ended"}},
      {"tap on the box edge", {{'b', 444, 542}, {'e', 444, 542}}, {"began", "ended"}},
      {"release outside", {{'b', 384, 512}, {'e', 600, 512}}, {"began", "canceled"}},
      {"press outside, release inside", {{'b', 600, 512}, {'e', 384, 512}}, {}},
      {"out and back in",
       {{'b', 384, 512}, {'m', 384, 700}, {'m', 390, 515}, {'e', 390, 515}},
       {"began", "moved", "moved", "ended"}},
      {"dragged off", {{'b', 384, 512}, {'m', 384, 700}, {'e', 384, 700}}, {"began", "moved", "canceled"}},
  };
  for (const Case& c : cases) {
    bootOne();
    for (const Step& s : c.steps) {
      if (s.kind == 'b') driver.touchBegan(s.x, s.y);
      if (s.kind == 'm') driver.touchMoved(s.x, s.y);
      if (s.kind == 'e') driver.touchEnded(s.x, s.y);
      driver.advanceFrames(1);
    }
    EXPECT_EQ(heard, c.heard) << c.what;
  }
}

// The picture depends on where the finger is, not just on the press: at y 800 the touch is still
// held but off the box, so the normal picture is back. The disabled picture is expected at once,
// with no frame in between.
TEST_F(ButtonTest, ShowsPressedPictureWhilePressedAndDisabledPictureWhenDisabled) {
  bootOne();
  EXPECT_EQ(button->pictureName(), "img/w120h60.png");
  driver.touchBegan(384, 512);
  driver.advanceFrames(1);
  EXPECT_EQ(button->pictureName(), "img/w120h60_pressed.png");
  driver.touchMoved(384, 800);
  driver.advanceFrames(1);
  EXPECT_EQ(button->pictureName(), "img/w120h60.png");
  driver.touchEnded(384, 800);
  driver.advanceFrames(1);
  button->setEnabled(false);
  EXPECT_EQ(button->pictureName(), "img/w120h60_disabled.png");
}

// "parent hidden" leaves the button's own flag alone, so the hit test has to look at its ancestors
// too. "scale 0" shrinks the box to the very point that is tapped, and that must not count as a
// hit.
TEST_F(ButtonTest, DisabledOrHiddenTakesNoTouch) {
  const char* ways[] = {"disabled", "hidden", "parent hidden", "scale 0"};
  for (const char* way : ways) {
    bootOne();
    std::string w = way;
    if (w == "disabled") button->setEnabled(false);
    if (w == "hidden") button->setVisible(false);
    if (w == "parent hidden") layer->setVisible(false);
    if (w == "scale 0") button->setScale(0);
    driver.tap(384, 512);
    driver.advanceFrames(1);
    EXPECT_TRUE(heard.empty()) << way;
  }
}

TEST_F(ButtonTest, SaysNothingMoreAfterBeingDisabledOrHiddenDuringItsTouch) {
  const char* ways[] = {"disabled", "hidden"};
  for (const char* way : ways) {
    bootOne();
    driver.touchBegan(384, 512);
    driver.advanceFrames(1);
    if (std::string(way) == "disabled")
      button->setEnabled(false);
    else
      button->setVisible(false);
    // Both points lie inside the box, so the silence comes from the button's state, not from the
    // place; not even a canceled is expected.
    driver.touchMoved(386, 512);
    driver.touchEnded(386, 512);
    driver.advanceFrames(1);
    // Back on: the old touch still stays unheard.
    button->setEnabled(true);
    button->setVisible(true);
    EXPECT_EQ(heard, std::vector<std::string>{"began"}) << way;
  }
}

TEST_F(ButtonTest, TouchWhoseEndWasLostDoesNotLockTheButton) {
  bootOne();
  driver.touchBegan(384, 512);
  driver.advanceFrames(1);
  // Input is off when the release comes, so the release never arrives.
  eng::Input::get().setEnabled(false);
  driver.touchEnded(384, 512);
  driver.advanceFrames(1);
  eng::Input::get().setEnabled(true);
  driver.tap(384, 512);
  driver.advanceFrames(1);
  // The first began belongs to the touch without an end; the tap then gets a full began and ended
  // of its own.
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "began", "ended"}));
}

TEST_F(ButtonTest, HitsFollowTheCurrentScaleWhileGrowing) {
  boot([&](eng::Layer* l) {
    button = addButton(l, &heard);
    button->setScale(0);
    button->runAction(eng::scaleTo(1.0, 1.0f));
  });
  driver.tap(384, 512);
  driver.advanceFrames(1);
  EXPECT_TRUE(heard.empty()) << "still at (nearly) scale 0";

  driver.advance(0.5);  // half grown: x 354..414, y 497..527
  // Inside the full box, which reaches to x 444, but 46 from the centre: the scale would have to
  // be about 0.77 to get there.
  driver.tap(430, 512);
  driver.advanceFrames(1);
  EXPECT_TRUE(heard.empty()) << "outside the half-grown box";
  driver.tap(400, 520);
  driver.advanceFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ButtonTest, FrontButtonSwallowsTheTouchOfAnOverlap) {
  std::vector<std::string> back, front;
  boot([&](eng::Layer* l) {
    addButton(l, &back, 384, 512);   // x 324..444
    addButton(l, &front, 484, 512);  // x 424..544, drawn later
  });
  // Both boxes cover x 424..444. The later tap at 340 lies in the back button alone and shows that
  // it does listen.
  driver.tap(434, 512);
  driver.advanceFrames(1);
  EXPECT_EQ(front, (std::vector<std::string>{"began", "ended"}));
  EXPECT_TRUE(back.empty());

  driver.tap(340, 512);
  driver.advanceFrames(1);
  EXPECT_EQ(back, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(ButtonTest, LayerListenerBelowDoesNotHearASwallowedTouch) {
  int layerTouches = 0;
  boot([&](eng::Layer* l) {
    button = addButton(l, &heard);
    eng::TouchListener* t = eng::Input::get().addTouchListener(l);
    t->onBegan = [&](eng::Touch*) { return ++layerTouches > 0; };
  });
  driver.tap(384, 512);
  driver.advanceFrames(1);
  EXPECT_EQ(layerTouches, 0);
  // Off the button the layer hears the tap, so the zero before was not just a listener that stays
  // silent.
  driver.tap(100, 100);
  driver.advanceFrames(1);
  EXPECT_EQ(layerTouches, 1);
}

TEST_F(ButtonTest, MenuItemActivatesOnReleaseOnIt) {
  int calls = 0;
  eng::MenuItemImage* item = nullptr;
  boot([&](eng::Layer* l) {
    item =
        eng::MenuItemImage::create("img/w120h60.png", "img/w120h60_pressed.png", [&](eng::Ref*) { ++calls; });
    item->setPosition(384, 512);
    eng::Menu* m = eng::Menu::create({item});
    m->setPosition(0, 0);
    l->addChild(m);
  });
  driver.touchBegan(384, 512);
  driver.advanceFrames(1);
  EXPECT_EQ(item->pictureName(), "img/w120h60_pressed.png");
  EXPECT_EQ(calls, 0) << "not on touch-down";
  driver.touchEnded(384, 512);
  driver.advanceFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(item->pictureName(), "img/w120h60.png");

  driver.touchBegan(384, 512);
  driver.touchEnded(700, 900);
  driver.advanceFrames(1);
  EXPECT_EQ(calls, 1) << "released elsewhere";
}

}  // namespace
