/*
 * Gives the palace scenes their shared behaviour from one table row per class. The constructor
 * finds the row by class name and fills frame_ from it; a scene's init() then calls the set-up
 * steps, which read places, delays and bubble settings from that row. openBubble has to come
 * before endSetUp, since it stores the time endSetUp passes on for the buttons. The tool timelines
 * end in rightEnd or wrongEnd, or spell out the same steps themselves.
 */
#include "worlds/palace/PalaceScene.h"


#include "app/globals.h"
#include "app/scaling.h"
#include "engine/audio.h"

namespace vtr {

using namespace eng;

namespace {

constexpr float kPopup = -1;  // bubble hold of `Character_Thinking_Popup`
// Tag 2 sits two units lower in the rows up to Palace_7_1 (183) than in Palace_7_2 to Palace_10_3
// (185). Palace_10_4 uses neither and has its own pair.
const Vec2 kTool1(301, 185), kTool2Low(467, 183), kTool2(467, 185);

// The palace's two tables, one row per class.
const PalaceRow kRows[] = {
    {"S1_Palace_1", 2, 7, 1, "S1_P1_Icon_1_%d.png", {kTool1, kTool2Low}, true, 0.5f, 3, {436, 269}, false, {}, {}, 0},
    {"S1_Palace_2", 1, 3, 1.6, "S1_P2_Icon_1_%d.png", {kTool1, kTool2Low}, false, 4, kPopup, {-150, 305}, true,
     {-150, 305}, {350, 305}, 3.5f},
    {"S1_Palace_3", 2, 6, 1.2, "S1_P3_Icon_1_%d.png", {kTool1, kTool2Low}, true, 2.5f, kPopup, {-200, 295}, true,
     {-200, 295}, {150, 295}, 2},
    {"S1_Palace_3_2", 1, 4, 1, "S1_Palace_3_2_Icon_%d.png", {kTool1, kTool2Low}, false, 2.5f, 2, {-150, 285}, true,
     {-150, 285}, {120, 285}, 2},
    {"Palace_4_1", 1, 4, 1, "Palace_4_1_Icon_%d.png", {kTool1, kTool2Low}, true, 2.5f, kPopup, {-150, 285}, true,
     {-120, 285}, {110, 285}, 2},
    {"Palace_4_2", 1, 3.5, 1, "Palace_4_2_Icon_%d.png", {kTool1, kTool2Low}, true, 2.5f, kPopup, {-150, 285}, true,
     {-120, 285}, {110, 285}, 2},
    {"Palace_5_1", 2, 5, 2, "Palace_5_1_Icon_%d.png", {kTool1, kTool2Low}, true, 2.5f, kPopup, {-120, 325}, true,
     {-120, 325}, {23, 325}, 2},
    {"Palace_5_2", 2, 3, 1, "Palace_5_2_Icon_%d.png", {kTool1, kTool2Low}, true, 3.2f, kPopup, {-150, 314}, true,
     {-120, 314}, {269, 314}, 3},
    {"Palace_6_1", 2, 7, 3, "Palace_6_1_Icon_%d.png", {kTool1, kTool2Low}, true, 3.5f, kPopup, {-150, 285}, true,
     {-120, 285}, {110, 285}, 3},
    {"Palace_6_2", 2, 3, 2, "Palace_6_2_Icon_%d.png", {kTool1, kTool2Low}, true, 2.5f, kPopup, {-150, 285}, true,
     {-120, 285}, {110, 285}, 2},
    // The first pass's values; the second pass is the scene's own.
    {"Palace_7_1", 2, 4, 1, "Palace_7_1_Icon_%d.png", {kTool1, kTool2Low}, true, 2, kPopup, {-150, 320}, true,
     {-150, 288}, {62, 287}, 1.5f},
    {"Palace_7_2", 2, 7, 1, "Palace_7_2_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 282}, true,
     {-150, 282}, {38, 282}, 1.5f},
    {"Palace_7_3", 1, 8, 1, "Palace_7_3_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 306}, true,
     {-150, 306}, {16, 306}, 1.5f},
    {"Palace_8_1", 1, 3, 1, "Palace_8_1_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 316}, true,
     {-150, 316}, {16, 316}, 1.5f},
    {"Palace_8_2", 1, 2, 2.5, "Palace_8_2_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 287}, true,
     {-150, 287}, {44, 287}, 1.5f},
    {"Palace_8_3", 1, 2.1, 1.5, "Palace_8_3_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 287}, true,
     {-150, 315}, {0, 315}, 1.5f},
    {"Palace_9_1", 2, 5, 3, "Palace_9_1_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 330}, true,
     {-150, 330}, {12, 330}, 1.5f},
    {"Palace_9_2", 2, 5, 1, "Palace_9_2_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 310}, true,
     {-150, 310}, {0, 310}, 1.5f},
    {"Palace_9_3", 1, 2.5, 2, "Palace_9_3_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 306}, true,
     {-150, 306}, {16, 306}, 1.5f},
    {"Palace_10_1", 1, 1.5, 2, "Palace_10_1_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 291}, true,
     {-150, 291}, {17, 291}, 1.5f},
    {"Palace_10_2", 2, 4.3, 2.1, "Palace_10_2_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 291}, true,
     {-150, 291}, {17, 291}, 1.5f},
    {"Palace_10_3", 1, 1.5, 3, "Palace_10_3_Icon_%d.png", {kTool1, kTool2}, true, 2, kPopup, {-150, 291}, true,
     {-150, 291}, {17, 291}, 1.5f},
    {"Palace_10_4", 2, 2, 2, "Palace_10_4_Icon_%d.png", {{139, 185}, {634, 185}}, true, 2, kPopup, {-150, 291},
     true, {-150, 291}, {17, 291}, 1.5f},
};

}  // namespace

// Compares the text of the names one row after another. The result points into the static table,
// so it stays valid for the whole run and must not be freed.
const PalaceRow* palaceRow(const std::string& cls) {
  for (const PalaceRow& r : kRows)
    if (cls == r.cls) return &r;
  return nullptr;
}

namespace {
bool hasPalaceRow(const std::string& cls) { return palaceRow(cls) != nullptr; }
}  // namespace
VTR_WORLD_ROWS("palace", hasPalaceRow)

Vec2 palaceSpot(float x, float y) { return Vec2(x, y - static_cast<float>(i5HeightNew)); }

// row_ is the address of the reference requireRow returns, which is why the other methods use it
// without a null test. The settings below are defaults: a scene's own constructor runs afterwards
// and can still replace them through the two variant methods.
PalaceScene::PalaceScene(GUI_Panal*& gui, Main_Character_Prince*& hero)
    : LevelScene(gui, hero), row_(&requireRow(palaceRow(className()), "palace", className())) {
  frame_.rightTags = {row_->right};
  frame_.successFade = 0.5;
  // Levels 27 on put their panel lower; it is still drawn over every other node.
  frame_.panelZ = level() >= 27 ? 20 : 100;
  frame_.isWhichPrince = 1;
  frame_.princeWithChain = false;
  frame_.lock = ToolLock::InputAndKeys;
  frame_.keys = KeyVariant::BackLocksInput;
  frame_.keyEnableAt = 2.0;
  frame_.input = SetUpInput::OffThenEnable;
  frame_.toolsBornEnabled = row_->bornEnabled;
  // Buttons born enabled have nothing left to switch on. Only S1_Palace_2 and S1_Palace_3_2 are
  // born disabled and take AtGrowStart.
  frame_.enable = row_->bornEnabled ? ToolEnable::Never : ToolEnable::AtGrowStart;
  frame_.entrySound = true;
  frame_.tapSound = "button_press.mp3";
}

// The frame's own lock is turned off because beforeLock does the locking once the flag is set.
// Calling keyBackOnVariant afterwards would set the frame's lock again while the flag stays on.
void PalaceScene::lockAllInputFirst() {
  inputFirst_ = true;
  frame_.lock = ToolLock::None;
}

void PalaceScene::keyBackOnVariant() {
  frame_.keys = KeyVariant::BackToPanelOnly;
  frame_.input = SetUpInput::Leave;
  frame_.lock = ToolLock::InputOnly;
}

// Returns false whether or not it locked anything, and ignores the tag.
bool PalaceScene::beforeLock(int) {
  if (inputFirst_) {
    setAllInput(false);
    setKeyboardEnabled(false);
  }
  return false;
}

// The row keeps the placing and the start of the walk apart, and they can differ: Palace_4_1 is
// placed at x -150 but walks from -120. S1_Palace_1 is the one row that does not walk in. The
// result may be null.
Main_Character_Prince* PalaceScene::addHero() {
  Main_Character_Prince* h = addHero(row_->placedAt);
  if (h && row_->walksIn) walkIn();
  return h;
}

void PalaceScene::walkIn() {
  if (!hero_) return;
  hero_->Character_Walk(0, designPoint(row_->walkFrom.x, row_->walkFrom.y),
                        designPoint(row_->walkTo.x, row_->walkTo.y), row_->walkDuration);
}

// A negative hold picks the popup; S1_Palace_1 (3) and S1_Palace_3_2 (2) take the held bubble
// instead. Without a hero it returns null and buttonsAt_ stays as it was, 0 by default.
Node* PalaceScene::openBubble() {
  if (!hero_) return nullptr;
  if (row_->bubbleHold < 0)
    hero_->Character_Thinking_Popup(row_->bubbleDelay);
  else
    hero_->Character_Thinking_Popup_WO_Anim(row_->bubbleDelay, row_->bubbleHold);
  buttonsAt_ = Delay_Duration;
  // The newest bubble is the last child with its tag.
  Node* bubble = nullptr;
  // No break here: an earlier bubble may carry the same tag, and the last match has to win.
  for (Node* c : heroSkeleton()->children())
    if (c->tag() == 100) bubble = c;
  return bubble;
}

// Tag 100 is used on two levels, for the bubble among the hero's children and for the text inside
// the bubble. Accepts the null that openBubble can return.
void PalaceScene::raiseBubble(Node* bubble) {
  if (!bubble) return;
  bubble->setGlobalZOrder(1);
  if (Node* text = bubble->getChildByTag(100)) text->setGlobalZOrder(1);
}

// stopAt should be at least 0.5, as the wait is the difference: 2.0 gives 1.5 s of walking sound.
// A null reaction plays nothing. The pointer is kept until the stop, so pass a string literal or
// other text that lives that long.
void PalaceScene::walkInSounds(double stopAt, const char* reaction, std::function<void()> atStop) {
  runAction(seq({delay(0.5), call([this] { playWalkSound(); }), delay(stopAt - 0.5),
                 call([this, reaction, atStop = std::move(atStop)] {
                   if (atStop) atStop();
                   stopWalkSound();
                   if (reaction) Audio::get().playEffect(reaction);
                 })}));
}

void PalaceScene::addTools() {
  addToolButtons(row_->icons,
                 {palaceSpot(row_->tool[0].x, row_->tool[0].y), palaceSpot(row_->tool[1].x, row_->tool[1].y)});
}

// Passes on the time stored by openBubble; called without it, the buttons' time would be 0.
void PalaceScene::endSetUp() { LevelScene::endSetUp(buttonsAt_); }

// Only builds the action, so the caller has to run it, alone or as the last step of a longer
// sequence. For Palace_10_1 it marks tag 1 and goes on after 1.5 s.
ActionPtr PalaceScene::rightEnd() {
  return seq({call([this] { Wrong_Right_Check(true, row_->right); }), delay(row_->rightToNext),
              call([this] { Next_Palace(); })});
}

// The marked tag is the one the row does not name as right: 3 - 1 = 2 for Palace_10_1, 3 - 2 = 1
// for Palace_10_2. An empty atMark is skipped.
ActionPtr PalaceScene::wrongEnd(std::function<void()> atMark) {
  return seq({call([this, atMark = std::move(atMark)] {
                Wrong_Right_Check(false, wrongTag());
                if (atMark) atMark();
              }),
              delay(row_->wrongToOver), call([this] { failToGameOver(); })});
}

Sprite* PalaceScene::addToolInUse(std::string_view file, Vec2 at) {
  Sprite* s = addSprite(file, at, 0, 0);
  // Hidden twice over, so a timeline needs both show() and a scaleTo before the tool can be seen.
  s->setVisible(false);
  return s;
}

ProgressTimer* PalaceScene::addRisingBar(std::string_view file, Vec2 at, float percent, float midpointX) {
  ProgressTimer* bar = ProgressTimer::create(Sprite::create(file));
  bar->setType(ProgressTimer::Type::Bar);
  // Midpoint y 0 pins the bar to its lower edge, and the change rate of 0 in x and 1 in y lets
  // only the height follow the percentage: 50 shows the lower half at full width.
  bar->setMidpoint(Vec2(midpointX, 0));
  bar->setBarChangeRate(Vec2(0, 1));
  bar->setPercentage(percent);
  bar->setPosition(designPoint(at.x, at.y));
  addChild(bar);
  return bar;
}

}  // namespace vtr
