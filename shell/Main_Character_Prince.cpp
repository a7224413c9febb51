/*
 * Drives one skeleton that is either of two looks, with helpers for moving it, animating it,
 * showing its item slots and giving it thought bubbles. Actions on the skeleton change its
 * position while track 0 plays its animations; a walk joins the two through callbacks in one
 * sequence. A bubble is a child node that pops in, holds and removes itself, and the call that
 * makes it also stores a time in Delay_Duration. init leaves the skeleton hidden, and
 * Character_Setposition shows it.
 */
#include "shell/Main_Character_Prince.h"

#include <cstdio>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/scaling.h"
#include "engine/action.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "shell/hero_skeletons.h"
#include "shell/level_texts.h"

namespace vtr {

namespace {

const char* const kIdle = "Idle_EB";
// Names the pending return to idle, so that any method starting another animation can cancel it by
// this key.
const char* const kIdleKey = "Character_IdealEB";
constexpr int kBubbleTag = 100;
// Both tags can be 100 because they sit on different parents: the bubble on the character, the
// text on the bubble.
constexpr int kBubbleTextTag = 100;
constexpr int kTrack = 0;

// The look is read from the global at every call and not stored. A change after init would send
// one look's animation and slot names to the other look's skeleton.
bool isPrincess() { return isWhichPrince == 1; }

// Where the look's bubble stands on its skeleton.
eng::Vec2 heroBubblePoint() { return isPrincess() ? designPoint(200, 870) : designPoint(75, 890); }

bool inCell(int level, int position) { return _CurrentStoryLevel == level && _whichStoryPart == position; }

// The bubble picture at scale 0, added to `parent` at `position`. A few
// scenes have props where the bubble would stand, so their cells move it;
// in (21, 1) it also points the other way (only where `mirrorCell` holds).
eng::Sprite* makeBubble(eng::Node* parent, eng::Vec2 position, bool mirrorCell) {
  eng::Sprite* bubble = eng::Sprite::create("Common_Thinking_Popup.png");
  // The bubble stays invisible at scale 0 until its pop-in. With the anchor at the middle of the
  // left edge, it then grows to the right from its position.
  bubble->setScale(0);
  bubble->setAnchorPoint(eng::Vec2(0, 0.5f));
  bubble->setPosition(position);
  parent->addChild(bubble, 0, kBubbleTag);
  // These cells replace the position the caller passed, even when the parent is another character.
  if (inCell(20, 4)) {
    bubble->setPosition(designPoint(350, 390));
  } else if (inCell(49, 3)) {
    bubble->setPosition(designPoint(600, 420));
  } else if (mirrorCell && inCell(21, 1)) {
    bubble->setPosition(designPoint(-280, 600));
    // Only the picture turns; the text inside keeps reading normally.
    bubble->setFlippedX(true);
  }
  return bubble;
}

void addBubbleText(eng::Sprite* bubble, const std::string& text, int fontSize) {
  eng::Label* label = eng::Label::createWithBMFont("font.fnt", text);
  label->setAlignment(eng::TextHAlignment::Left);
  label->setColor(eng::Color3(0, 0, 0));
  label->setBMFontSize(static_cast<float>(fontSize));
  label->setPosition(designPoint(115, 115));
  // The text is a child of the bubble, so it grows, shrinks and disappears with it.
  bubble->addChild(label, 0, kBubbleTextTag);
}

// Wait, pop in to `scale`, stay `hold`, pop out, go.
eng::ActionPtr bubbleLife(float delay, float scale, double hold, eng::ActionPtr atPopIn = nullptr) {
  // With a delay of 1 s and a hold of 2 s, the bubble pops in from 1.0 to 1.15, starts to close at
  // 3.15 and is gone at 3.3.
  std::vector<eng::ActionPtr> steps;
  steps.reserve(6);
  steps.push_back(eng::delay(delay));
  // The callback sits between the wait and the pop-in, so a pose starts together with its bubble
  // and not at the time of the call.
  if (atPopIn) steps.push_back(atPopIn);
  steps.push_back(eng::easeBackOut(eng::scaleTo(0.15, scale)));
  steps.push_back(eng::delay(hold));
  steps.push_back(eng::easeBackIn(eng::scaleTo(0.15, 0)));
  steps.push_back(eng::removeSelf());
  return eng::seq(steps);
}

// The text, emoji and other-character bubbles: delay + hold in float, then
// 0.3 added in double.
float afterHold(float delay, float hold) {
  // The 0.3 covers the two pops of 0.15 s, so the result is the time at which the bubble goes: 3.3
  // for a delay of 1 and a hold of 2.
  return static_cast<float>(static_cast<double>(delay + hold) + 0.3);
}

}  // namespace

Main_Character_Prince::~Main_Character_Prince() = default;

bool Main_Character_Prince::init() {
  eng::SkeletonDataPtr data;
  auto& cache = isPrincess() ? Charactr1 : Charactr2;
  // find is used instead of operator[] so that a miss adds no empty entry to the shared map. The
  // data pointer then stays null and is passed on like that.
  auto it = cache.find(isPrincess() ? "Princess" : "New_Prince_R");
  if (it != cache.end()) data = it->second;

  Character_Skeleton = eng::SkeletonNode::create(data);
  Character_Skeleton->setScale(0.55f * designScaleX(), 0.45f * designScaleY());
  Character_Skeleton->setPosition(designPoint(-150, 305));
  Character_Skeleton->setAnimation(kTrack, kIdle, true);
  addChild(Character_Skeleton);
  Character_Skeleton->setVisible(false);
  return true;
}

void Main_Character_Prince::Character_Setposition(eng::Vec2 position) {
  // The items are hidden before the skeleton is shown, so none of them appears for a moment. A
  // scene that wants one shows it after this call.
  Character_AllItemHide();
  Character_Skeleton->setPosition(position);
  Character_Skeleton->setVisible(true);
}

void Main_Character_Prince::Character_AllItemHide() {
  // Named once: every set-up of a hero hides them all.
  static const std::vector<std::string> prince{"Wood", "Wood3", "Wood2", "Wood4", "Spider/1"};
  static const std::vector<std::string> princess = [] {
    std::vector<std::string> v{"Sword",  "Sword_2",           "Helmet",
                               "Towal",  "River_View_1_2",    "River_View_4/Wood",
                               "Turnal_3_puzzle_Glass"};
    // The loop adds eight numbered names to the seven above, which makes 15 slots for this look.
    for (int k = 1; k <= 4; ++k) {
      v.push_back("Shoes2_" + std::to_string(k));
      v.push_back("River_View_6/E_1_" + std::to_string(k));
    }
    return v;
  }();
  for (const std::string& slot : isPrincess() ? princess : prince) setSlotAlpha(slot, 0);
}

void Main_Character_Prince::Character_Walk(float delay, eng::Vec2 from, eng::Vec2 to, float duration) {
  // The jump to the start happens after the delay, not at the call. With a delay of 1 s and a
  // duration of 2 s, the walk animation starts at 1 s and its closing step at 3 s.
  Character_Skeleton->runAction(
      eng::seq({eng::delay(delay), eng::place(from), eng::call([this] { Character_WalkAnimationStart(); }),
                eng::moveTo(duration, to), eng::call([this] { Character_WalkAnimationStop(); })}));
}

void Main_Character_Prince::Character_Move(float delay, eng::Vec2 from, eng::Vec2 to, float duration) {
  // The same path as a walk, but the animation is left alone, so whatever is playing goes on
  // during the move.
  Character_Skeleton->runAction(eng::seq({eng::delay(delay), eng::place(from), eng::moveTo(duration, to)}));
}

void Main_Character_Prince::Character_WalkAnimationStart() {
  // A one-shot started earlier may still have its return to idle pending, and that timer would
  // break into the walk.
  unschedule(kIdleKey);
  Character_Skeleton->clearTracks();
  Character_Skeleton->setAnimation(kTrack, isPrincess() ? "Walk_1" : "Walk2_1", false);
  Character_Skeleton->addAnimation(kTrack, isPrincess() ? "Walk_2" : "Walk2_2", true);
}

void Main_Character_Prince::Character_WalkAnimationStop() {
  // The closing step plays once and idle is queued behind it, so no timer is needed here.
  Character_Skeleton->setAnimation(kTrack, isPrincess() ? "Walk_3" : "Walk2_3", false);
  Character_Skeleton->addAnimation(kTrack, kIdle, true);
}

void Main_Character_Prince::Character_Animation(const std::string& name, bool loop) {
  // Cancels the return left by an earlier one-shot, which could otherwise cut this animation
  // short. A new return is set only for a one-shot, after that animation's own length; a loop runs
  // until another call replaces it.
  unschedule(kIdleKey);
  Character_Skeleton->setAnimation(kTrack, name, loop);
  if (!loop)
    scheduleOnce([this] { Character_IdealEB(); }, Character_Skeleton->data().duration(name), kIdleKey);
}

void Main_Character_Prince::Character_setAnimation(const std::string& name, bool loop) {
  // Unlike Character_Animation, this neither cancels nor sets a return to idle: the caller decides
  // what follows, and a return already pending still fires.
  Character_Skeleton->setAnimation(kTrack, name, loop);
}

void Main_Character_Prince::Character_addAnimation(const std::string& name, bool loop) {
  Character_Skeleton->addAnimation(kTrack, name, loop);
}

void Main_Character_Prince::Character_IdealEB() {
  // A direct call may come before the timer is due, and without this idle would start over when it
  // fires.
  unschedule(kIdleKey);
  Character_Skeleton->setAnimation(kTrack, kIdle, true);
}

void Main_Character_Prince::setSlotAlpha(const std::string& slot, float alpha) {
  // The colour is read first so that only its alpha changes and any tint is kept.
  eng::SlotColor c = Character_Skeleton->slotColor(slot);
  c.a = alpha;
  Character_Skeleton->setSlotColor(slot, c);
}

void Main_Character_Prince::setSlotsAlpha(const std::string& name, int count, float alpha) {
  // A count of 1 means the name is complete: "Wood" stays "Wood". A larger count makes it a
  // prefix, so "Shoes2_" with 4 covers Shoes2_1 to Shoes2_4. A count of 0 changes nothing.
  if (count == 1) {
    setSlotAlpha(name, alpha);
    return;
  }
  for (int i = 1; i <= count; ++i) setSlotAlpha(name + std::to_string(i), alpha);
}

void Main_Character_Prince::Character_SlotShow(const std::string& name, int count) {
  setSlotsAlpha(name, count, 1);
}

void Main_Character_Prince::Character_SlotHide(const std::string& name, int count) {
  setSlotsAlpha(name, count, 0);
}

void Main_Character_Prince::Character_SetScale(float sx, float sy) {
  // The factors come on top of the design scale and replace the current scale. Passing 0.55 and
  // 0.45 restores the size set in init.
  Character_Skeleton->setScale(sx * designScaleX(), sy * designScaleY());
}

void Main_Character_Prince::Character_AxeAnimation() {
  Character_Skeleton->setAnimation(kTrack, "Axe_1", false);
  // The second part loops with no idle queued behind it, so the pose lasts until the caller starts
  // something else.
  Character_Skeleton->addAnimation(kTrack, "Axe_2", true);
}

void Main_Character_Prince::Character_BatAnimation() {
  Character_Skeleton->setAnimation(kTrack, "Bat_1", false);
  Character_Skeleton->addAnimation(kTrack, "Bat_2", false);
  // As with the axe, the last part loops until another animation is set.
  Character_Skeleton->addAnimation(kTrack, "Bat_3", true);
}

void Main_Character_Prince::Character_ThinkingAnimation() {
  const bool princess = isPrincess();
  Character_Skeleton->clearTracks();
  Character_Skeleton->setAnimation(kTrack, princess ? "Thinking_1" : "Popup_Idle1", false);
  Character_Skeleton->addAnimation(kTrack, princess ? "Thinking_2" : "Popup_Idle2", false);
  Character_Skeleton->addAnimation(kTrack, princess ? "Thinking_3" : "Popup_Idle3", false);
  // Idle comes from the queue and not from the timer, so it follows the three parts whatever their
  // lengths are.
  Character_Skeleton->addAnimation(kTrack, kIdle, true);
}

void Main_Character_Prince::Character_Thinking_Popup(float delay) {
  // The bubble is gone 5.5 s after the delay (0.15 + 5.2 + 0.15), so this time lies 0.1 s later:
  // for a delay of 1 s, 6.6 against 6.5.
  Delay_Duration = static_cast<float>(static_cast<double>(delay) + 5.6);
  eng::Sprite* bubble = makeBubble(Character_Skeleton, heroBubblePoint(), true);
  // The text is chosen now, not when the bubble appears, so the level globals must already be
  // right at the call, even with a long delay.
  const std::string text = levelText(_CurrentStoryLevel, _whichStoryPart);
  addBubbleText(
      bubble, text,
      bubbleFontSize(BubbleText::Character_Thinking_Popup, text, _CurrentStoryLevel, _whichStoryPart));
  // The factor 2.0 is multiplied by the skeleton's own scale. With the 0.55 and 0.45 from init and
  // a design scale of 1, the bubble shows at 1.1 by 0.9.
  bubble->runAction(bubbleLife(delay, 2.0f, 5.2, eng::call([this] { Character_ThinkingAnimation(); })));
}

void Main_Character_Prince::Character_Thinking_Popup_WO_Anim(float delay, float hold) {
  // This time does not depend on the hold. It equals the bubble's end for a hold of 2.7 s.
  Delay_Duration = delay + 3.0f;
  eng::Sprite* bubble = makeBubble(Character_Skeleton, heroBubblePoint(), true);
  const std::string text = levelText(_CurrentStoryLevel, _whichStoryPart);
  addBubbleText(bubble, text,
                bubbleFontSize(BubbleText::Character_Thinking_Popup_WO_Anim, text, _CurrentStoryLevel,
                               _whichStoryPart));
  bubble->runAction(bubbleLife(delay, 2.0f, hold));
}

void Main_Character_Prince::Character_Thinking_Text(float delay, float hold, int index) {
  Delay_Duration = afterHold(delay, hold);
  eng::Sprite* bubble = makeBubble(Character_Skeleton, heroBubblePoint(), true);
  // The words come from the index alone, but the level and part still take part in choosing the
  // font size.
  const std::string text = freeText(index);
  addBubbleText(
      bubble, text,
      bubbleFontSize(BubbleText::Character_Thinking_Text, text, _CurrentStoryLevel, _whichStoryPart));
  bubble->runAction(bubbleLife(delay, 2.0f, hold));
}

void Main_Character_Prince::Character_Thinking_Emoji(float delay, float hold, int first, int second) {
  Delay_Duration = afterHold(delay, hold);
  // Passing false means that in cell (21, 1) an emoji bubble keeps its usual place and direction.
  eng::Sprite* bubble = makeBubble(Character_Skeleton, heroBubblePoint(), false);
  const eng::Size size = bubble->contentSize();
  const eng::Vec2 centre(size.width / 2, size.height / 2);
  // The longest int has 11 characters, so a name needs at most 22 bytes with its terminator and
  // fits.
  char file[32];
  std::snprintf(file, sizeof file, "Emoji_%d.png", first);
  eng::Sprite* one = eng::Sprite::create(file);
  one->setScale(0.5f);
  one->setPosition(centre + eng::Vec2(0, 15));
  bubble->addChild(one);
  eng::Sprite* two = eng::Sprite::createEmpty();
  two->setScale(0.5f);
  two->setPosition(centre + eng::Vec2(25, 15));
  bubble->addChild(two);
  // A second number of 0 means one emoji: the first stays in the middle and the other sprite stays
  // empty. Otherwise the two stand 40 to the left and right of the centre.
  if (second != 0) {
    one->setPosition(centre + eng::Vec2(-40, 15));
    std::snprintf(file, sizeof file, "Emoji_%d.png", second);
    two->setTexture(file);
    two->setPosition(centre + eng::Vec2(40, 15));
  }
  bubble->runAction(bubbleLife(delay, 2.0f, hold));
}

void Main_Character_Prince::OtherCharacter_Thinking_Text(float delay, float hold, int index,
                                                         eng::Node* parent, eng::Vec2 position, float scale) {
  Delay_Duration = afterHold(delay, hold);
  eng::Sprite* bubble = makeBubble(parent, position, true);
  const std::string text = freeText(index);
  addBubbleText(
      bubble, text,
      bubbleFontSize(BubbleText::OtherCharacter_Thinking_Text, text, _CurrentStoryLevel, _whichStoryPart));
  // The scale comes from the caller because the bubble takes on its parent's scale, which differs
  // from one character to another.
  bubble->runAction(bubbleLife(delay, scale, hold));
}

}  // namespace vtr
