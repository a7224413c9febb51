/*
 * Drags and taps scroll views and page views and checks where their children end up on screen and
 * which buttons hear the touch. Both fixtures build their view in SetUp and fill it with buttons
 * that log how a press ended, so a test reads `heard` for hits and driver.screenCentre for
 * movement. The two interact: a drag that scrolls takes the press away from the button it began
 * on.
 */
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/pageview.h"
#include "engine/scrollview.h"
#include "harness.h"

namespace {

using eng::Button;
using eng::TouchType;

// Logs just how a press ended, not its began and moved. `who` is kept as a pointer, so it must
// outlive the button; the callers pass string literals.
Button* listeningButton(std::vector<std::string>* log, const char* who) {
  Button* b = Button::create("img/w120h60.png");
  b->addTouchEventListener([log, who](eng::Ref*, TouchType t) {
    if (t == TouchType::Ended) log->push_back(std::string(who) + " ended");
    if (t == TouchType::Canceled) log->push_back(std::string(who) + " canceled");
  });
  return b;
}

// A vertical view of 300 x 200 at (100, 400): on screen x 100..400, y 400..600.
// Its inner container is 300 x 600 and starts top-aligned, at y -400, so the
// container's y 400..600 shows.
class ScrollTest : public widgets::Screen {
 protected:
  void SetUp() override {
    // The base sets the asset root, which has to be in place before the buttons name their
    // pictures.
    widgets::Screen::SetUp();
    boot([&](eng::Layer* l) {
      view = eng::ScrollView::create();
      view->setDirection(eng::ScrollView::Direction::Vertical);
      view->setContentSize(eng::Size(300, 200));
      view->setInnerContainerSize(eng::Size(300, 600));
      view->setPosition(100, 400);
      top = listeningButton(&heard, "top");
      top->setPosition(150, 500);  // on screen at (250, 500)
      view->addChild(top);
      low = listeningButton(&heard, "low");
      low->setPosition(150, 300);  // at (250, 300): below the view
      view->addChild(low);
      l->addChild(view);
    });
  }

  void tap(float x, float y) {
    driver.tap(x, y);
    driver.advanceFrames(1);
  }
  // The first point is the touch-down, each later one a move, and the last is used again for the
  // release. Needs at least one point. The whole gesture is sent before the one frame runs.
  void drag(std::initializer_list<eng::Vec2> points) {
    auto it = points.begin();
    driver.touchBegan(it->x, it->y);
    for (++it; it != points.end(); ++it) driver.touchMoved(it->x, it->y);
    driver.touchEnded((points.end() - 1)->x, (points.end() - 1)->y);
    driver.advanceFrames(1);
  }

  eng::ScrollView* view = nullptr;
  Button* top = nullptr;
  Button* low = nullptr;
  std::vector<std::string> heard;
};

TEST_F(ScrollTest, InnerSizeFollowsTheViewUntilSet) {
  eng::ScrollView* v = eng::ScrollView::create();
  v->setContentSize(eng::Size(768, 150));
  EXPECT_EQ(v->innerContainerSize(), eng::Size(768, 150));
  // The height asked for, 100, is below the view's 150 and is raised to it; the width of 2000 is
  // kept.
  v->setInnerContainerSize(eng::Size(2000, 100));
  EXPECT_EQ(v->innerContainerSize(), eng::Size(2000, 150)) << "never smaller than the view";
}

TEST_F(ScrollTest, ChildOutsideTheViewCannotBeHit) {
  // The low button is at this very place, but the view ends at y 400.
  tap(250, 300);
  EXPECT_TRUE(heard.empty());
  tap(250, 500);
  EXPECT_EQ(heard, std::vector<std::string>{"top ended"});
}

TEST_F(ScrollTest, DragScrollsTheContentIntoView) {
  // Drag from an empty spot of the view, 200 up.
  drag({{150, 420}, {150, 470}, {150, 620}});
  // 300 + 200: the full way from the touch-down counts, and the button is now where the top one
  // was.
  EXPECT_FLOAT_EQ(driver.screenCentre(low).y, 500);
  tap(250, 500);
  tap(250, 700);  // the top button, now above the view
  EXPECT_EQ(heard, std::vector<std::string>{"low ended"});
}

TEST_F(ScrollTest, DragStopsAtTheEdgesWithoutBounce) {
  drag({{150, 420}, {150, 580}, {150, 1000}});
  // The drag asks for 580, but the container can rise by 600 - 200 = 400 at most, from y -400 to
  // 0, so the button stops at 300 + 400.
  EXPECT_FLOAT_EQ(driver.screenCentre(low).y, 700) << "the container's top edge can not pass the view's top";
}

TEST_F(ScrollTest, DragWhoseEndWasLostDoesNotLockTheView) {
  driver.touchBegan(150, 420);
  driver.touchMoved(150, 470);
  driver.advanceFrames(1);
  eng::Input::get().setEnabled(false);
  driver.touchEnded(150, 470);
  driver.advanceFrames(1);
  eng::Input::get().setEnabled(true);
  drag({{150, 420}, {150, 470}, {150, 620}});
  // 50 from the drag without an end, then 200 from the new one: 300 + 250.
  EXPECT_FLOAT_EQ(driver.screenCentre(low).y, 550);
}

TEST_F(ScrollTest, DragThatBeganOnAButtonCancelsItsPress) {
  // The release at y 530 is still on the edge of the button's first place, so it is the scroll
  // that cancels the press, not the point of release.
  drag({{250, 500}, {250, 530}});
  EXPECT_EQ(heard, std::vector<std::string>{"top canceled"});
  EXPECT_FLOAT_EQ(driver.screenCentre(top).y, 530) << "the content moved with the finger";
}

TEST_F(ScrollTest, SmallMoveKeepsThePress) {
  // A move of 6 is too short to count as a drag, so nothing scrolls.
  drag({{250, 500}, {250, 506}});
  EXPECT_EQ(heard, std::vector<std::string>{"top ended"});
  EXPECT_FLOAT_EQ(driver.screenCentre(top).y, 500);
}

TEST_F(ScrollTest, TouchOffViewDoesNotScroll) {
  view->setTouchEnabled(false);
  // With no scroll to cancel it, the press ends by the button's own rule: 560 is above its top
  // edge at 530.
  drag({{250, 500}, {250, 560}});
  EXPECT_EQ(heard, std::vector<std::string>{"top canceled"}) << "released outside the button";
  EXPECT_FLOAT_EQ(driver.screenCentre(top).y, 500);
}

TEST_F(ScrollTest, BounceLetsTheContentOvershootAndSpringBack) {
  view->setBounceEnabled(true);
  driver.touchBegan(150, 420);
  driver.touchMoved(150, 300);  // 120 down: past the top edge
  driver.advanceFrames(1);
  EXPECT_FLOAT_EQ(driver.screenCentre(top).y, 380);
  driver.touchEnded(150, 300);
  driver.advance(eng::kBounceBackTime + 0.05);
  EXPECT_FLOAT_EQ(driver.screenCentre(top).y, 500);
}

// A page view of 400 x 400 at (184, 300): on screen x 184..584. Each page
// holds a button at (20, 200) of the page; page 1's button therefore sits
// at (604, 500), on screen but outside the view.
class PageTest : public widgets::Screen {
 protected:
  void SetUp() override {
    widgets::Screen::SetUp();
    boot([&](eng::Layer* l) {
      pages = eng::PageView::create();
      pages->setContentSize(eng::Size(400, 400));
      pages->setPosition(184, 300);
      pages->setIndicatorEnabled(true);
      pages->setIndicatorIndexNodesTexture("img/w40h20.png");
      pages->setIndicatorSelectedIndexColor(eng::Color3(255, 255, 255));
      pages->setIndicatorIndexNodesScale(0.5f);
      pages->setIndicatorPosition(eng::Vec2(200, 10));
      const char* names[] = {"page0", "page1", "page2"};
      for (const char* n : names) {
        eng::Node* page = eng::Node::create();
        page->setContentSize(eng::Size(400, 300));
        Button* b = listeningButton(&heard, n);
        // Page i starts at x 184 + 400 * i, so this button is at x 204 on the page in view and at
        // 604 on the next.
        b->setPosition(20, 200);
        page->addChild(b);
        buttons.push_back(b);
        pages->addPage(page);
      }
      l->addChild(pages);
    });
  }
  void tap(float x, float y) {
    driver.tap(x, y);
    driver.advanceFrames(1);
  }

  eng::PageView* pages = nullptr;
  std::vector<Button*> buttons;
  std::vector<std::string> heard;
};

TEST_F(PageTest, PagesSitSideBySideAndAreClippedToTheView) {
  EXPECT_FLOAT_EQ(driver.screenCentre(buttons[1]).x, 604);
  tap(604, 500);
  EXPECT_TRUE(heard.empty());
  tap(204, 500);
  EXPECT_EQ(heard, std::vector<std::string>{"page0 ended"});
}

TEST_F(PageTest, CurrentPageIsTheTargetOfTheLatestScroll) {
  EXPECT_EQ(pages->currentPageIndex(), 0);
  pages->scrollToPage(2, 3.0);
  EXPECT_EQ(pages->currentPageIndex(), 2) << "at once, before the scroll ends";
  driver.advance(1.0);
  // Interrupts the first scroll after 1 of its 3 seconds. Page 1 must be in place 1.1 seconds
  // later, and the old scroll must not carry on to page 2.
  pages->scrollToPage(1, 1.0);
  EXPECT_EQ(pages->currentPageIndex(), 1);
  driver.advance(1.1);
  EXPECT_FLOAT_EQ(driver.screenCentre(buttons[1]).x, 204);
  tap(204, 500);
  EXPECT_EQ(heard, std::vector<std::string>{"page1 ended"});

  pages->scrollToPage(9, 0);
  EXPECT_EQ(pages->currentPageIndex(), 2) << "kept to the pages";
}

TEST_F(PageTest, DragTurnsThePageOnlyPastAQuarterOfItsWidth) {
  struct Case {
    float dx;
    int page;
  } cases[] = {{-80, 0}, {-120, 1}, {120, 0}};
  // The cases build on each other, so their order matters. A quarter of 400 is 100: 80 springs
  // back, 120 to the left goes to page 1, and 120 to the right returns from there to page 0.
  for (const Case& c : cases) {
    driver.touchBegan(400, 400);
    driver.touchMoved(400 + c.dx / 2, 400);
    driver.touchMoved(400 + c.dx, 400);
    driver.touchEnded(400 + c.dx, 400);
    driver.advance(eng::kPageSnapTime + 0.1);
    EXPECT_EQ(pages->currentPageIndex(), c.page) << c.dx;
    EXPECT_FLOAT_EQ(driver.screenCentre(buttons[c.page]).x, 204) << c.dx;
  }
}

TEST_F(PageTest, IndicatorHasOneNodePerPageAndMarksTheCurrentOne) {
  const auto& nodes = pages->indicatorNodes();
  ASSERT_EQ(nodes.size(), 3u);
  pages->scrollToPage(1, 0.5);
  const eng::Color3 white(255, 255, 255);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(nodes[i]->pictureName(), "img/w40h20.png");
    EXPECT_FLOAT_EQ(nodes[i]->scale(), 0.5f);
    // One comparison for both directions: node 1 must be white and the others must not.
    EXPECT_EQ(nodes[i]->color() == white, i == 1) << i;
  }
  // The row is centred on the indicator's place, (384, 310) on screen.
  EXPECT_FLOAT_EQ(driver.screenCentre(nodes[1]).x, 384);
  EXPECT_FLOAT_EQ(driver.screenCentre(nodes[1]).y, 310);
}

}  // namespace
