// The hero as the level scenes use it: booted headless on its own skeleton
// fixtures, built by a small scene, watched on the running screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/hero_skeletons.h"
#include "tools/drivers/boot.h"
#include "app/globals.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "shell/Main_Character_Prince.h"
#include "shell/game_layer.h"

namespace {

using vtr::Main_Character_Prince;
using Script = std::function<void(class HeroScene&)>;

// Bubbles are told apart from a parent's other children by this picture name, for text and emoji
// bubbles alike.
const char* const kBubble = "Common_Thinking_Popup.png";

// Where a world scene would stand: a backdrop, the hero, a prop in front of
// the hero and a panel on top; `setUp` plays the scene's own hero steps.
class HeroScene : public vtr::GameLayer {
 public:
  // init() takes no arguments, so the script reaches it through this static. start() therefore
  // fills it before it creates the scene.
  static Script setUp;
  static eng::Scene* createScene() { return eng::Scene::createWith<HeroScene>("HeroScene"); }

  // Order matters here. Children added with the default order draw in the order they were added,
  // so the prop covers the hero. The script runs last and may use `hero`, `front` and `panel`.
  bool init() override {
    addChild(eng::Sprite::create("Test_Backdrop.png"));
    hero = eng::createNode<Main_Character_Prince>();
    addChild(hero);
    front = eng::Sprite::create("Test_Front.png");
    front->setPosition(384, 512);
    addChild(front);
    panel = eng::Sprite::create("Test_Panel.png");
    panel->setPosition(384, 960);
    // Order 100 keeps the panel above the prop and the hero with its bubbles, which
    // LiftedBubbleDrawsOverEverything relies on for its unlifted case.
    addChild(panel, 100);
    // Calling an empty std::function throws, and a test may pass nullptr when it wants the hero
    // just as it is built.
    if (setUp) setUp(*this);
    return true;
  }

  // Position, scale, animation, slots and bubbles are read from this node, a child of the hero,
  // and not from the hero node itself.
  eng::SkeletonNode* skeleton() const { return hero->Character_Skeleton; }

  Main_Character_Prince* hero = nullptr;
  eng::Sprite* front = nullptr;
  eng::Sprite* panel = nullptr;
};
Script HeroScene::setUp;

// Placing does more than move: it also makes the skeleton, built hidden, visible and hides the
// look's carried items. Scripts that need the hero on screen start with it.
void placeHero(HeroScene& s) { s.hero->Character_Setposition(eng::Vec2(-300, 330)); }

class Hero : public ::testing::Test {
 protected:
  // The static outlives the fixture. Clearing it keeps a script, whose captures may refer to
  // locals of a finished test, from reaching a later scene.
  void TearDown() override { HeroScene::setUp = nullptr; }

  // Boots to the title, then starts the test scene on the given look and
  // level cell; times below count from the scene's first frame.
  void start(int look, int level, int position, Script script) {
    vtr::BootOptions opts;
    opts.assets = VTR_FIXTURES "/hero";
    vtr::bootGame(drv, opts);
    drv.advance(0.5);
    // The look and the level cell have to be in place before the scene is built, because the hero
    // picks its skeleton by look and the script's bubble calls pick text and place by cell.
    vtr::isWhichPrince = look;
    vtr::_CurrentStoryLevel = level;
    vtr::_whichStoryPart = position;
    HeroScene::setUp = std::move(script);
    // With no transition, a single frame is enough to make the new scene the running one. The
    // ASSERT macros leave the function with a plain return, so start() and at() have to stay void.
    ASSERT_TRUE(eng::Director::get().replaceScene(HeroScene::createScene(), eng::Transition::None, 0));
    drv.advanceFrames(1);
    scene = dynamic_cast<HeroScene*>(eng::Director::get().runningScene()->children().at(0));
    ASSERT_NE(scene, nullptr);
    // Taken after the first frame has run, so at(0) is the state right after that frame. Each
    // start() sets it anew, which lets one test run several scenes with times counted from zero.
    startFrame = eng::Director::get().frames();
  }

  void at(double seconds) {
    // The target is an absolute frame at 60 frames a second, so rounding errors don't add up over
    // several calls: at(0.45) is frame 27 and at(0.55) is frame 33, which advances 6. Rounding
    // instead of truncating keeps a product just below a whole number from losing a frame.
    const uint64_t target = startFrame + static_cast<uint64_t>(std::llround(seconds * 60));
    const uint64_t now = eng::Director::get().frames();
    // Both counts are unsigned, so a target in the past would wrap round to a huge number of
    // frames. A target equal to the current frame passes and advances nothing.
    ASSERT_GE(target, now) << "time runs forward only";
    drv.advanceFrames(target - now);
  }

  std::string playing() const { return scene->skeleton()->currentAnimation(0); }
  // What waits behind the current animation, without the current one: while "Bat_1" plays, this
  // gives "Bat_2" and "Bat_3".
  std::vector<std::string> queued() const { return scene->skeleton()->queuedAnimations(0); }
  // Slots are shown and hidden through their alpha, 1 for shown and 0 for hidden, so tests read
  // visibility here.
  float alpha(const std::string& slot) const { return scene->skeleton()->slotColor(slot).a; }

  // Looks at direct children and keeps their order. Use it instead of bubbleOn() where several
  // bubbles can be up together.
  static std::vector<eng::Sprite*> bubblesOn(eng::Node* parent) {
    std::vector<eng::Sprite*> out;
    for (eng::Node* n : parent->children())
      if (n->pictureName() == kBubble) out.push_back(dynamic_cast<eng::Sprite*>(n));
    return out;
  }
  // Gives null when there is no bubble, which is how tests check that one has been removed.
  static eng::Sprite* bubbleOn(eng::Node* parent) {
    auto all = bubblesOn(parent);
    return all.empty() ? nullptr : all.front();
  }

  // What the screen draws, back to front, once the global draw order lifts
  // nodes out of the tree's order.
  std::vector<eng::Node*> screenOrder() const { return eng::Director::get().runningScene()->drawList(); }
  bool onScreen(eng::Node* n) const {
    // Both halves are needed: the node has to be in the draw list of the running scene, and
    // neither it nor a parent may be hidden.
    auto order = screenOrder();
    return std::find(order.begin(), order.end(), n) != order.end() && n->isVisibleInTree();
  }

  // One driver serves the whole test. Each start() boots the game on it again, so node pointers
  // from before a second start() must be fetched again through `scene`.
  eng::Driver drv;
  HeroScene* scene = nullptr;
  uint64_t startFrame = 0;
};

// ---------------------------------------------------------------- looks

TEST_F(Hero, LookPicksTheCachedSkeleton) {
  struct Case {
    int look;
    const char* skeleton;
  };
  // Look 1 is the princess; looks 0 and 2 both end up on the same prince skeleton.
  for (const Case& c : {Case{1, "Princess"}, Case{0, "New_Prince_R"}, Case{2, "New_Prince_R"}}) {
    start(c.look, 1, 1, nullptr);
    eng::SkeletonNode* skel = scene->skeleton();
    EXPECT_EQ(skel->data().name(), c.skeleton) << c.look;
    // The cache's own data, shared rather than copied.
    const auto& cached = c.look == 1 ? vtr::Charactr1.at("Princess") : vtr::Charactr2.at("New_Prince_R");
    // Compares addresses, not contents, so an equal copy of the data would fail.
    EXPECT_EQ(&skel->data(), cached.get()) << c.look;
    EXPECT_EQ(skel->parent(), scene->hero);

    // Built hidden, idling, at its start place and size.
    EXPECT_FALSE(skel->isVisibleInTree());
    EXPECT_EQ(playing(), "Idle_EB");
    EXPECT_TRUE(skel->currentLoops(0));
    // Width and height scales differ, here and in the Character_SetScale call below, so swapped
    // arguments would show.
    EXPECT_FLOAT_EQ(skel->scaleX(), 0.55f);
    EXPECT_FLOAT_EQ(skel->scaleY(), 0.45f);
    EXPECT_EQ(skel->position(), eng::Vec2(-150, 305));

    // One call both moves and reveals: the skeleton was hidden at (-150, 305) and is on screen at
    // (40, 330) afterwards.
    scene->hero->Character_Setposition(eng::Vec2(40, 330));
    at(0.1);
    EXPECT_TRUE(onScreen(skel)) << c.look;
    EXPECT_EQ(skel->position(), eng::Vec2(40, 330));

    scene->hero->Character_SetScale(0.5f, 0.4f);
    EXPECT_FLOAT_EQ(skel->scaleX(), 0.5f);
    EXPECT_FLOAT_EQ(skel->scaleY(), 0.4f);
  }
}

// ---------------------------------------------------------------- walk and move

TEST_F(Hero, WalkPlaysTheLooksWalkCycleAndEndsInIdle) {
  struct Case {
    int look;
    const char *start, *loop, *end;
    // Counted from the scene's start: the walk begins at 0.5 s, so the loop follows at 0.5 + 0.5 =
    // 1.0 s for look 1 and at 0.5 + 0.3 = 0.8 s for look 2.
    double loopFrom;  // walk start is 0.5 / 0.3 s long
    // The walk arrives at 0.5 + 2.0 = 2.5 s and its end clip plays from there, so idle comes at
    // 2.9 s for look 1 and 3.1 s for look 2.
    double idleFrom;  // walk end is 0.4 / 0.6 s long
  };
  const Case cases[] = {{1, "Walk_1", "Walk_2", "Walk_3", 1.0, 2.9},
                        {2, "Walk2_1", "Walk2_2", "Walk2_3", 0.8, 3.1}};
  for (const Case& c : cases) {
    start(c.look, 1, 1, [](HeroScene& s) {
      placeHero(s);
      // The arguments are delay, start point, end point and travel time. The start point differs
      // from where placeHero() puts the hero, so the test can tell when the walk takes over.
      s.hero->Character_Walk(0.5f, eng::Vec2(-150, 330), eng::Vec2(150, 330), 2.0f);
    });
    at(0.45);
    EXPECT_EQ(scene->skeleton()->position(), eng::Vec2(-300, 330)) << "untouched until the delay";
    EXPECT_EQ(playing(), "Idle_EB");

    at(0.55);
    EXPECT_EQ(playing(), c.start) << c.look;
    EXPECT_EQ(queued(), std::vector<std::string>{c.loop});
    // After 0.05 s of the 2 s walk the hero has covered 300 * 0.05 / 2 = 7.5 units, so x is about
    // -142.5.
    EXPECT_LT(scene->skeleton()->position().x, -140);

    at(c.loopFrom + 0.05);
    EXPECT_EQ(playing(), c.loop);
    EXPECT_TRUE(scene->skeleton()->currentLoops(0));

    at(1.5);  // half way, linear
    // One frame of this walk covers 2.5 units, so a tolerance of 0.5 would catch a walk that is a
    // single frame early or late.
    EXPECT_NEAR(scene->skeleton()->position().x, 0, 0.5);
    EXPECT_EQ(playing(), c.loop);

    at(2.55);
    EXPECT_NEAR(scene->skeleton()->position().x, 150, 0.01);
    EXPECT_NEAR(scene->skeleton()->position().y, 330, 0.01);
    EXPECT_EQ(playing(), c.end) << c.look;
    // The end clip starts on arrival with idle queued behind it, so the hero comes back to idle
    // without a further call.
    EXPECT_EQ(queued(), std::vector<std::string>{"Idle_EB"});

    at(c.idleFrom + 0.05);
    EXPECT_EQ(playing(), "Idle_EB") << c.look;
    EXPECT_TRUE(scene->skeleton()->currentLoops(0));
  }
}

TEST_F(Hero, MoveGlidesWithoutTouchingTheAnimation) {
  start(1, 1, 1, [](HeroScene& s) {
    placeHero(s);
    // A looping animation other than idle, so that any animation started by the move would be
    // noticed.
    s.hero->Character_Animation("Wave", true);
    s.hero->Character_Move(1.0f, eng::Vec2(100, -500), eng::Vec2(100, 330), 2.0f);
  });
  at(0.95);
  EXPECT_EQ(scene->skeleton()->position(), eng::Vec2(-300, 330));
  at(2.0);
  // Half of the 2 s glide has passed: -500 + 830 / 2 = -85.
  EXPECT_NEAR(scene->skeleton()->position().y, -85, 0.5);
  EXPECT_EQ(playing(), "Wave");
  at(3.05);
  EXPECT_NEAR(scene->skeleton()->position().x, 100, 0.01);
  EXPECT_NEAR(scene->skeleton()->position().y, 330, 0.01);
  EXPECT_EQ(playing(), "Wave");
}

// ---------------------------------------------------------------- animations

TEST_F(Hero, OneShotAnimationFallsBackToIdleAfterItsOwnLength) {
  struct Case {
    const char* what;
    int look;
    std::function<void(Main_Character_Prince&)> steps;
    // Most cases look just before and just after the moment a one-shot "Jump" would give way to
    // idle: 1.25 s lies between 1.2 and 1.3, and 0.8 s between 0.75 and 0.85.
    double t1;
    const char* at1;
    double t2;
    const char* at2;
  };
  // "Jump" lasts 1.25 s in the princess file and 0.8 s in the prince file.
  const Case cases[] = {
      {"once", 1, [](Main_Character_Prince& h) { h.Character_Animation("Jump", false); }, 1.2, "Jump", 1.3,
       "Idle_EB"},
      {"once, prince length", 2, [](Main_Character_Prince& h) { h.Character_Animation("Jump", false); }, 0.75,
       "Jump", 0.85, "Idle_EB"},
      {"looping", 1, [](Main_Character_Prince& h) { h.Character_Animation("Jump", true); }, 1.3, "Jump", 6.0,
       "Jump"},
      {"set does not cancel", 1,
       [](Main_Character_Prince& h) {
         h.Character_Animation("Jump", false);
         // Setting an animation directly swaps what plays but leaves the pending return to idle
         // alone, so even this looping "Wave" is cut off at 1.25 s.
         h.Character_setAnimation("Wave", true);
       },
       1.2, "Wave", 1.3, "Idle_EB"},
      {"queue does not cancel", 1,
       [](Main_Character_Prince& h) {
         h.Character_Animation("Jump", false);
         // The queued "Wave" never gets its turn: the return to idle comes due as "Jump" ends and
         // replaces the queue.
         h.Character_addAnimation("Wave", true);
       },
       1.2, "Jump", 1.3, "Idle_EB"},
      {"another animation cancels", 1,
       [](Main_Character_Prince& h) {
         h.Character_Animation("Jump", false);
         // A new Character_Animation() call drops the return still pending from the one before,
         // and a looping one sets up none of its own, so "Wave" is still playing at 4 s.
         h.Character_Animation("Wave", true);
       },
       1.3, "Wave", 4.0, "Wave"},
      {"walk start cancels", 1,
       [](Main_Character_Prince& h) {
         h.Character_Animation("Jump", false);
         // The walk's start clip lasts 0.5 s, so "Walk_1" is still on at 0.45 s. At 1.3 s, past
         // the end of the dropped "Jump", the loop goes on undisturbed.
         h.Character_WalkAnimationStart();
       },
       0.45, "Walk_1", 1.3, "Walk_2"},
      {"idle cancels its own call", 1,
       [](Main_Character_Prince& h) {
         h.Character_Animation("Jump", false);
         h.Character_IdealEB();
         // Idle after idle would look the same whether or not the pending return was dropped.
         // "Wave" on top makes the difference visible: a leftover return would end it at 1.25 s.
         h.Character_setAnimation("Wave", true);
       },
       0.1, "Wave", 1.3, "Wave"},
  };
  for (const Case& c : cases) {
    // The case is captured by reference, which holds because the script runs while start() is
    // building the scene, well within this loop step.
    start(c.look, 1, 1, [&c](HeroScene& s) {
      placeHero(s);
      c.steps(*s.hero);
    });
    at(c.t1);
    EXPECT_EQ(playing(), c.at1) << c.what;
    at(c.t2);
    EXPECT_EQ(playing(), c.at2) << c.what;
  }
}

TEST_F(Hero, RestartedOneShotCountsItsLengthAgain) {
  start(1, 1, 1, [](HeroScene& s) {
    placeHero(s);
    s.hero->Character_Animation("Jump", false);
    // The second "Jump" starts at 1.0 s, so idle is due at 1.0 + 1.25 = 2.25 s and not at 1.25 s.
    // The checks at 1.3 s and 2.3 s lie on either side of that. The inner lambda refers to the
    // scene itself, which is still there when the action fires.
    s.runAction(eng::seq({eng::delay(1.0), eng::call([&s] { s.hero->Character_Animation("Jump", false); })}));
  });
  at(1.3);
  EXPECT_EQ(playing(), "Jump");
  at(2.3);
  EXPECT_EQ(playing(), "Idle_EB");
}

TEST_F(Hero, AxeAndBatChains) {
  start(1, 1, 1, [](HeroScene& s) {
    placeHero(s);
    s.hero->Character_AxeAnimation();
  });
  EXPECT_EQ(playing(), "Axe_1");
  at(0.55);
  EXPECT_EQ(playing(), "Axe_2");
  at(3.0);
  // The chain ends in a clip that stays on; unlike a one-shot, there is no fall back to idle.
  EXPECT_EQ(playing(), "Axe_2");

  // A fresh scene counts time from zero again, so at(0.35) below is valid even though the first
  // half ran to 3 s.
  start(1, 1, 1, [](HeroScene& s) {
    placeHero(s);
    s.hero->Character_BatAnimation();
  });
  EXPECT_EQ(playing(), "Bat_1");
  // The whole chain is queued at the call, so each clip hands over to the next by its own length.
  EXPECT_EQ(queued(), (std::vector<std::string>{"Bat_2", "Bat_3"}));
  at(0.35);
  EXPECT_EQ(playing(), "Bat_2");
  at(0.75);
  EXPECT_EQ(playing(), "Bat_3");
  at(4.0);
  EXPECT_EQ(playing(), "Bat_3");
}

// ---------------------------------------------------------------- slots

TEST_F(Hero, PlacingTheHeroHidesTheLooksCarriedItems) {
  // Slot names are used whole, with the slash as part of the name.
  const std::vector<std::string> princessItems = {"Sword",
                                                  "Sword_2",
                                                  "Helmet",
                                                  "Towal",
                                                  "River_View_1_2",
                                                  "River_View_4/Wood",
                                                  "Turnal_3_puzzle_Glass",
                                                  "Shoes2_1",
                                                  "Shoes2_2",
                                                  "Shoes2_3",
                                                  "Shoes2_4",
                                                  "River_View_6/E_1_1",
                                                  "River_View_6/E_1_2",
                                                  "River_View_6/E_1_3",
                                                  "River_View_6/E_1_4"};
  start(1, 1, 1, placeHero);
  for (const auto& slot : princessItems) EXPECT_EQ(alpha(slot), 0) << slot;
  // Slots outside the list keep their full alpha, so placing must not blank the skeleton as a
  // whole.
  EXPECT_EQ(alpha("Shield"), 1);
  EXPECT_EQ(alpha("body"), 1);

  // The prince has a list of his own. "Sword" is in the princess list and stays shown here, so the
  // list has to be chosen by look.
  start(2, 1, 1, placeHero);
  for (const char* slot : {"Wood", "Wood2", "Wood3", "Wood4", "Spider/1"}) EXPECT_EQ(alpha(slot), 0) << slot;
  EXPECT_EQ(alpha("Sword"), 1) << "a princess item is no item of the prince";
}

TEST_F(Hero, SlotShowAndHideByCount) {
  struct Case {
    const char* what;
    std::function<void(Main_Character_Prince&)> steps;
    // Slots to check and their expected alpha; slots left out of the map are not checked.
    std::map<std::string, float> alphas;
  };
  // A count of 1 means the slot with the bare name, while a larger count means the numbered slots
  // from 1 up to it without the bare one. Two calls are therefore needed to hide "Shield" together
  // with "Shield1" to "Shield4".
  auto hideAll = [](Main_Character_Prince& h) {
    h.Character_SlotHide("Shield", 1);
    h.Character_SlotHide("Shield", 4);
  };
  const Case cases[] = {
      {"hide 4",
       [](Main_Character_Prince& h) { h.Character_SlotHide("Shield", 4); },
       {{"Shield", 1}, {"Shield1", 0}, {"Shield2", 0}, {"Shield3", 0}, {"Shield4", 0}}},
      {"hide 1",
       [](Main_Character_Prince& h) { h.Character_SlotHide("Shield", 1); },
       {{"Shield", 0}, {"Shield1", 1}, {"Shield4", 1}}},
      {"show 3",
       [&](Main_Character_Prince& h) {
         hideAll(h);
         h.Character_SlotShow("Shield", 3);
       },
       {{"Shield", 0}, {"Shield1", 1}, {"Shield2", 1}, {"Shield3", 1}, {"Shield4", 0}}},
      {"show 1",
       [&](Main_Character_Prince& h) {
         hideAll(h);
         h.Character_SlotShow("Shield", 1);
       },
       {{"Shield", 1}, {"Shield1", 0}}},
      {"show 0 and -1",
       [&](Main_Character_Prince& h) {
         hideAll(h);
         // Zero and negative counts change nothing, so what hideAll() hid stays hidden.
         h.Character_SlotShow("Shield", 0);
         h.Character_SlotShow("Shield", -1);
       },
       {{"Shield", 0}, {"Shield1", 0}, {"Shield2", 0}}},
      {"hide 0",
       [](Main_Character_Prince& h) { h.Character_SlotHide("Shield", 0); },
       {{"Shield", 1}, {"Shield1", 1}}},
      {"a carried item after placing",
       [](Main_Character_Prince& h) { h.Character_SlotShow("River_View_4/Wood", 1); },
       {{"River_View_4/Wood", 1}, {"Sword", 0}}},
  };
  for (const Case& c : cases) {
    start(1, 1, 1, [&c](HeroScene& s) {
      placeHero(s);
      c.steps(*s.hero);
    });
    for (const auto& kv : c.alphas) EXPECT_EQ(alpha(kv.first), kv.second) << c.what << ": " << kv.first;
  }
}

// ---------------------------------------------------------------- bubbles

TEST_F(Hero, BubbleOperationsSetDelayDurationAndLiveTheirTime) {
  struct Case {
    const char* what;
    int look;
    std::function<void(HeroScene&)> call;
    bool onFront;  // the bubble goes to the front prop instead of the skeleton
    // What vtr::Delay_Duration must hold after the call. It isn't the same as `gone`: the animated
    // popup sets delay + 5.6 but is gone at delay + 5.5, and the popup without animation sets
    // delay + 3 whatever its hold is. For the text and emoji calls the two agree.
    float delayDuration;
    double popIn;
    float scale;
    // When the bubble is removed. Apart from the animated popup it is delay + hold + 0.3: a text
    // with delay 0.5 and hold 2 is gone at 2.8 s.
    double gone;
  };
  const Case cases[] = {
      {"popup", 1, [](HeroScene& s) { s.hero->Character_Thinking_Popup(1.0f); }, false, 6.6f, 1.0, 2.0f, 6.5},
      {"popup, prince", 2, [](HeroScene& s) { s.hero->Character_Thinking_Popup(3.2f); }, false, 8.8f, 3.2,
       2.0f, 8.7},
      {"no anim, hold 3", 1, [](HeroScene& s) { s.hero->Character_Thinking_Popup_WO_Anim(2.0f, 3.0f); },
       false, 5.0f, 2.0, 2.0f, 5.3},
      {"no anim, hold 2", 2, [](HeroScene& s) { s.hero->Character_Thinking_Popup_WO_Anim(2.0f, 2.0f); },
       false, 5.0f, 2.0, 2.0f, 4.3},
      {"text", 1, [](HeroScene& s) { s.hero->Character_Thinking_Text(0.5f, 2.0f, 1); }, false, 2.8f, 0.5,
       2.0f, 2.8},
      {"emoji", 2, [](HeroScene& s) { s.hero->Character_Thinking_Emoji(1.0f, 2.0f, 3, 0); }, false, 3.3f, 1.0,
       2.0f, 3.3},
      {"other, on the skeleton", 2,
       [](HeroScene& s) {
         s.hero->OtherCharacter_Thinking_Text(4.5f, 2.0f, 8, s.skeleton(), eng::Vec2(600, 600), 2.0f);
       },
       false, 6.8f, 4.5, 2.0f, 6.8},
      {"other, elsewhere", 1,
       [](HeroScene& s) {
         s.hero->OtherCharacter_Thinking_Text(6.0f, 2.0f, 7, s.front, eng::Vec2(140, 920), 2.2f);
       },
       true, 8.3f, 6.0, 2.2f, 8.3},
  };
  for (const Case& c : cases) {
    start(c.look, 12, 1, [&c](HeroScene& s) {
      placeHero(s);
      c.call(s);
    });
    // Read before the bubble has popped in, as the value has to be there for the caller at once.
    EXPECT_FLOAT_EQ(vtr::Delay_Duration, c.delayDuration) << c.what << ": set by the call itself";
    // The two branches have unrelated pointer types, so one has to be cast to the common base for
    // the conditional to compile.
    eng::Node* parent = c.onFront ? static_cast<eng::Node*>(scene->front) : scene->skeleton();
    // The bubble hangs on its parent from the call on, at scale 0, and merely grows at its delay.
    // A scene can therefore fetch and change it right after the call.
    eng::Sprite* bubble = bubbleOn(parent);
    ASSERT_NE(bubble, nullptr) << c.what;
    EXPECT_EQ(bubble->tag(), 100);
    EXPECT_EQ(bubble->scale(), 0) << c.what;

    at(c.popIn - 0.05);
    EXPECT_EQ(bubble->scale(), 0) << c.what;
    at(c.popIn + 0.2);
    EXPECT_FLOAT_EQ(bubble->scaleX(), c.scale) << c.what;
    EXPECT_TRUE(onScreen(bubble)) << c.what;
    // Full size at 0.17 s before the end and smaller at 0.05 s before it, so the shrinking falls
    // into that last short stretch.
    at(c.gone - 0.17);
    EXPECT_FLOAT_EQ(bubble->scaleX(), c.scale) << c.what << ": still held";
    at(c.gone - 0.05);
    // Looks the bubble up again before the old pointer is read. Once it is gone, the pointer is no
    // longer used.
    ASSERT_EQ(bubbleOn(parent), bubble) << c.what << ": shrinking";
    EXPECT_LT(bubble->scaleX(), c.scale);
    at(c.gone + 0.05);
    EXPECT_EQ(bubbleOn(parent), nullptr) << c.what << ": gone";
  }
}

TEST_F(Hero, PopupPlaysTheLooksThinkingAnimationAtItsDelay) {
  struct Case {
    int look;
    std::vector<std::string> thinking;
    // The delay plus the lengths of the three thinking clips: 3.1 s for look 1 and 2.2 s for look
    // 2.
    double idleFrom;
  };
  const Case cases[] = {{1, {"Thinking_1", "Thinking_2", "Thinking_3"}, 1.0 + 0.6 + 0.7 + 0.8},
                        {2, {"Popup_Idle1", "Popup_Idle2", "Popup_Idle3"}, 1.0 + 0.5 + 0.4 + 0.3}};
  for (const Case& c : cases) {
    start(c.look, 12, 1, [](HeroScene& s) {
      placeHero(s);
      // Keeps a looping animation on, so the check at 0.95 s shows that the thinking clips wait
      // for the popup's delay.
      s.hero->Character_setAnimation("Wave", true);
      s.hero->Character_Thinking_Popup(1.0f);
    });
    at(0.95);
    EXPECT_EQ(playing(), "Wave");
    at(1.05);
    EXPECT_EQ(playing(), c.thinking[0]) << c.look;
    EXPECT_EQ(queued(), (std::vector<std::string>{c.thinking[1], c.thinking[2], "Idle_EB"}));
    at(c.idleFrom + 0.05);
    EXPECT_EQ(playing(), "Idle_EB");
    EXPECT_TRUE(scene->skeleton()->currentLoops(0));
  }

  // Without the animation the hero keeps what it plays.
  start(1, 12, 1, [](HeroScene& s) {
    placeHero(s);
    s.hero->Character_setAnimation("Wave", true);
    // Three bubble calls at the same delay; if one of them touched the animation, "Wave" would be
    // gone at 2 s.
    s.hero->Character_Thinking_Popup_WO_Anim(1.0f, 2.0f);
    s.hero->Character_Thinking_Text(1.0f, 2.0f, 0);
    s.hero->Character_Thinking_Emoji(1.0f, 2.0f, 1, 0);
  });
  at(2.0);
  EXPECT_EQ(playing(), "Wave");
}

TEST_F(Hero, BubbleShowsItsCellAsALabelWithTheFontSizeRule) {
  enum Op { Popup, WoAnim, Text, Other };
  struct Case {
    Op op;
    // `index` picks the text for Text and Other; the two popups take theirs from level and
    // position and ignore it here.
    int look, level, position, index;
    const char* text;
    std::vector<std::string> lines;  // empty: not checked
    float fontSize;
  };
  // The length counts line breaks: "Oh No!\nThere's fire" is 6 + 1 + 12 = 19 characters and gets
  // 25, while " Somebody \n help me." has 20 and gets 20 as a free text. Other follows sizes of
  // its own: that same text is 25 in one case and 19 in another, so its size can't be worked out
  // from the text alone.
  const Case cases[] = {
      // more than 19 characters: 20
      {Popup,
       1,
       2,
       1,
       0,
       " \t \t \t \t  Ah !\n  Its looks  \n \t hungry!",
       {" \t \t \t \t  Ah !", "  Its looks  ", " \t hungry!"},
       20},
      {Popup,
       2,
       41,
       1,
       0,
       "\t \t Should I \n \t Cut it \n \t or Fire it?",
       {"\t \t Should I ", " \t Cut it ", " \t or Fire it?"},
       20},
      // 19 characters: 25
      {Popup, 1, 9, 4, 0, "Oh No!\nThere's fire", {"Oh No!", "There's fire"}, 25},
      {WoAnim, 2, 49, 1, 0, "\t help me \n \t to Break \n \t the wall.", {}, 20},
      // the "?" cells are large in the animated popup only
      {Popup, 2, 7, 3, 0, "?", {"?"}, 100},
      {Popup, 2, 10, 4, 0, "?", {"?"}, 100},
      {WoAnim, 2, 7, 3, 0, "?", {"?"}, 25},
      // a scene without a text of its own
      {Popup, 2, 8, 1, 0, "", {}, 25},
      // free texts
      {Text, 2, 4, 1, 0, " I have to \n sneak out!", {" I have to ", " sneak out!"}, 20},
      {Text, 2, 10, 2, 5, "\nOhhh No ", {"", "Ohhh No "}, 25},
      {Text, 2, 6, 1, 3, " Somebody \n help me.", {}, 20},
      {Other, 2, 6, 1, 3, " Somebody \n help me.", {" Somebody ", " help me."}, 25},
      {Other, 2, 6, 1, 4, " \t I have to \n  \t \t help.", {}, 15},
      {Other, 1, 23, 1, 3, " Somebody \n help me.", {}, 19},
      {Other,
       1,
       16,
       2,
       6,
       "\t \t \t Ahh! It's \n  \t \t Electric \n \t short-circuited",
       {"\t \t \t Ahh! It's ", "  \t \t Electric ", " \t short-circuited"},
       15},
  };
  for (const Case& c : cases) {
    start(c.look, c.level, c.position, [&c](HeroScene& s) {
      placeHero(s);
      switch (c.op) {
        case Popup:
          s.hero->Character_Thinking_Popup(0.5f);
          break;
        case WoAnim:
          s.hero->Character_Thinking_Popup_WO_Anim(0.5f, 2.0f);
          break;
        case Text:
          s.hero->Character_Thinking_Text(0.5f, 2.0f, c.index);
          break;
        case Other:
          // Put on the hero's own skeleton so that the one lookup below finds the bubble for each
          // operation.
          s.hero->OtherCharacter_Thinking_Text(0.5f, 2.0f, c.index, s.skeleton(), eng::Vec2(140, 920), 2.2f);
      }
    });
    at(1.0);
    const std::string where = std::to_string(c.level) + ", " + std::to_string(c.position);
    eng::Sprite* bubble = bubbleOn(scene->skeleton());
    ASSERT_NE(bubble, nullptr) << where;
    // Tag 100 is used on two levels: the bubble carries it under its parent, and the label carries
    // it inside the bubble.
    auto* label = dynamic_cast<eng::Label*>(bubble->getChildByTag(100));
    ASSERT_NE(label, nullptr) << where;
    // Holds for the cell without a text too: the label is still there, with an empty string.
    EXPECT_EQ(label->displayText(), c.text) << where;
    EXPECT_TRUE(onScreen(label)) << where;
    if (!c.lines.empty()) {
      EXPECT_EQ(label->lines(), c.lines) << where;
    }
    EXPECT_EQ(label->fontSize(), c.fontSize) << where << " op " << c.op;
    EXPECT_TRUE(label->isBitmapFont());
    EXPECT_EQ(label->fontFile(), "font.fnt");
    EXPECT_EQ(label->color(), eng::Color3(0, 0, 0));
    EXPECT_EQ(label->horizontalAlignment(), eng::TextHAlignment::Left);
    EXPECT_EQ(label->position(), eng::Vec2(115, 115));
  }
}

TEST_F(Hero, BubblePlaceByLookAndCell) {
  enum Op { Popup, WoAnim, Text, Emoji, Other };
  struct Case {
    Op op;
    int look, level, position;
    // Where the bubble sits on the skeleton.
    eng::Vec2 at;
    bool flipped;
  };
  // Without a place of its own for the cell, the look decides: (200, 870) for look 1 and (75, 890)
  // for looks 0 and 2. Cells 20, 4 and 49, 3 override that for both looks. Cell 21, 1 moves and
  // mirrors the text bubbles, while the emoji bubble stays at the look's place, unmirrored.
  const Case cases[] = {
      {Popup, 1, 12, 1, {200, 870}, false},  {Popup, 0, 41, 1, {75, 890}, false},
      {Text, 2, 4, 1, {75, 890}, false},     {Emoji, 1, 1, 1, {200, 870}, false},
      {Popup, 1, 20, 4, {350, 390}, false},  {WoAnim, 2, 49, 3, {600, 420}, false},
      {Emoji, 2, 20, 4, {350, 390}, false},  {Other, 2, 49, 3, {600, 420}, false},
      {Other, 2, 5, 2, {140, 920}, false},   {Popup, 1, 21, 1, {-280, 600}, true},
      {WoAnim, 1, 21, 1, {-280, 600}, true}, {Other, 1, 21, 1, {-280, 600}, true},
      {Emoji, 1, 21, 1, {200, 870}, false},
  };
  for (const Case& c : cases) {
    start(c.look, c.level, c.position, [&c](HeroScene& s) {
      placeHero(s);
      switch (c.op) {
        case Popup:
          s.hero->Character_Thinking_Popup(0.5f);
          break;
        case WoAnim:
          s.hero->Character_Thinking_Popup_WO_Anim(0.5f, 2.0f);
          break;
        case Text:
          s.hero->Character_Thinking_Text(0.5f, 2.0f, 0);
          break;
        case Emoji:
          s.hero->Character_Thinking_Emoji(0.5f, 2.0f, 2, 0);
          break;
        case Other:
          // The position passed in is used as it stands for cell 5, 2, but cells with a special
          // place override it: at 49, 3 the bubble lands on (600, 420).
          s.hero->OtherCharacter_Thinking_Text(0.5f, 2.0f, 2, s.skeleton(), eng::Vec2(140, 920), 2.0f);
      }
    });
    const std::string where =
        std::to_string(c.level) + ", " + std::to_string(c.position) + " op " + std::to_string(c.op);
    eng::Sprite* bubble = bubbleOn(scene->skeleton());
    ASSERT_NE(bubble, nullptr) << where;
    // Place and mirroring are settled at the call, so they can be checked while the bubble is
    // still at scale 0.
    EXPECT_EQ(bubble->position(), c.at) << where;
    EXPECT_EQ(bubble->anchorPoint(), eng::Vec2(0, 0.5f));
    EXPECT_EQ(bubble->isFlippedX(), c.flipped) << where;
    if (auto* label = bubble->getChildByTag(100)) {
      // The text reads left to right even in a mirrored bubble.
      at(1.0);
      // `a` is the horizontal scale on screen and would be negative for mirrored text. The wait
      // until 1 s is needed because it is 0 before the bubble has grown.
      EXPECT_GT(label->nodeToWorldTransform().a, 0) << where;
    }
  }
}

TEST_F(Hero, EmojiBubbleShowsOneOrTwoPictures) {
  // The bubble picture of the fixtures is 300 x 200: its centre is (150, 100).
  struct Pic {
    std::string file;
    eng::Vec2 at;
  };
  struct Case {
    // A `second` of 0 asks for a single picture.
    int first, second;
    std::vector<Pic> pictures;  // in the bubble, in order
  };
  // Pictures sit 15 above the bubble's centre. One alone is centred at x = 150; two stand 40 to
  // either side, at 110 and 190. With a single emoji a second child still exists, without a
  // picture, at x = 175, so code that counts children finds two in both cases.
  const Case cases[] = {
      {3, 0, {{"Emoji_3.png", {150, 115}}, {"", {175, 115}}}},
      {3, 5, {{"Emoji_3.png", {110, 115}}, {"Emoji_5.png", {190, 115}}}},
  };
  for (const Case& c : cases) {
    start(2, 1, 1, [&c](HeroScene& s) {
      placeHero(s);
      s.hero->Character_Thinking_Emoji(1.0f, 2.0f, c.first, c.second);
    });
    at(1.5);
    eng::Sprite* bubble = bubbleOn(scene->skeleton());
    ASSERT_NE(bubble, nullptr);
    // Has to stop the test on a mismatch, as the loop below indexes both lists with the same
    // counter.
    ASSERT_EQ(bubble->children().size(), c.pictures.size());
    for (size_t i = 0; i < c.pictures.size(); ++i) {
      eng::Node* pic = bubble->children()[i];
      EXPECT_EQ(pic->pictureName(), c.pictures[i].file) << c.second << " #" << i;
      EXPECT_EQ(pic->position(), c.pictures[i].at) << c.second << " #" << i;
      EXPECT_EQ(pic->scale(), 0.5f);
      EXPECT_EQ(dynamic_cast<eng::Label*>(pic), nullptr) << "no text in an emoji bubble";
    }
    EXPECT_TRUE(onScreen(drv.findByPicture("Emoji_3.png")));
  }
}

TEST_F(Hero, BubblesAreIndependent) {
  start(1, 12, 1, [](HeroScene& s) {
    placeHero(s);
    s.hero->Character_Thinking_Popup(0.5f);
    // This text is gone at 1.0 + 1.0 + 0.3 = 2.3 s, while the popup from 0.5 s stays until 6.0 s.
    // Delay_Duration is one shared global, so the later call replaces the popup's 6.1 with 2.3
    // even though the popup outlasts it.
    s.hero->Character_Thinking_Text(1.0f, 1.0f, 0);
  });
  EXPECT_FLOAT_EQ(vtr::Delay_Duration, 2.3f) << "the last call's time";
  at(1.5);
  ASSERT_EQ(bubblesOn(scene->skeleton()).size(), 2u);
  at(2.4);
  auto left = bubblesOn(scene->skeleton());
  ASSERT_EQ(left.size(), 1u);
  // The survivor is the popup, recognised by the text of its cell.
  EXPECT_EQ(left[0]->getChildByTag(100)->displayText(), "\t \t  Oh no! \nFan is Closed.");
  at(6.05);
  EXPECT_TRUE(bubblesOn(scene->skeleton()).empty());
}

TEST_F(Hero, LiftedBubbleDrawsOverEverything) {
  for (bool lift : {false, true}) {
    start(1, 12, 1, [lift](HeroScene& s) {
      placeHero(s);
      s.hero->Character_Thinking_Popup(0.5f);
      if (lift) {
        // What the scenes that hide the hero behind a prop do right after the call.
        eng::Node* bubble = s.skeleton()->getChildByTag(100);
        bubble->setGlobalZOrder(1);
        // Bubble and label are separate entries in the draw list, so both are lifted. With the
        // same global order the label still draws after its bubble.
        bubble->getChildByTag(100)->setGlobalZOrder(1);
      }
    });
    at(1.0);
    eng::Node* bubble = bubbleOn(scene->skeleton());
    ASSERT_NE(bubble, nullptr);
    eng::Node* label = bubble->getChildByTag(100);
    auto order = screenOrder();
    // A node missing from the list gets order.size(), a place behind each drawn one. Once the
    // panel is known to be in the list, being in front of it in this order also proves that a node
    // is drawn.
    auto pos = [&](eng::Node* n) { return std::find(order.begin(), order.end(), n) - order.begin(); };
    ASSERT_LT(pos(scene->panel), static_cast<long>(order.size()));
    EXPECT_LT(pos(bubble), pos(label));
    if (lift) {
      EXPECT_EQ(order[order.size() - 2], bubble);
      EXPECT_EQ(order.back(), label);
    } else {
      // Without the lift the bubble draws with the hero, which was added before the prop.
      EXPECT_LT(pos(bubble), pos(scene->front)) << "the prop hides the bubble";
      EXPECT_LT(pos(label), pos(scene->panel));
    }
  }
}

}  // namespace
