// The hero of every level scene: one skeletal animation with the small set
// of moves, animations, slot switches and thought bubbles the scenes use.
// Its look ("Princess" or "New_Prince_R") follows `isWhichPrince`, which
// set-up reads and every look-dependent operation reads again when it runs.
#pragma once
#include <string>

#include "engine/node.h"
#include "engine/skeleton.h"

namespace vtr {

class Main_Character_Prince : public eng::Layer {
 public:
  ~Main_Character_Prince() override;
  // Builds the skeleton of the current look, hidden, idling at (-150, 305).
  bool init() override;

  // Hides the carried items, places the skeleton and shows it.
  void Character_Setposition(eng::Vec2 position);
  void Character_AllItemHide();

  // Wait, jump to `from`, then walk (or just glide) to `to` in `duration`.
  void Character_Walk(float delay, eng::Vec2 from, eng::Vec2 to, float duration);
  void Character_Move(float delay, eng::Vec2 from, eng::Vec2 to, float duration);
  void Character_WalkAnimationStart();
  void Character_WalkAnimationStop();

  // Plays `name`; a one-shot falls back to "Idle_EB" when it ends.
  void Character_Animation(const std::string& name, bool loop);
  // Track 0 only: neither schedules nor cancels the fall-back to idle.
  void Character_setAnimation(const std::string& name, bool loop);
  void Character_addAnimation(const std::string& name, bool loop);
  void Character_IdealEB();

  // count 1: the slot `name`; count n > 1: slots name1 .. name<n>.
  void Character_SlotShow(const std::string& name, int count);
  void Character_SlotHide(const std::string& name, int count);
  void Character_SetScale(float scaleX, float scaleY);
  void Character_AxeAnimation();
  void Character_BatAnimation();

  // Thought bubbles. Each sets `Delay_Duration` (when the scene shows its
  // tools) at once and builds its own bubble, which removes itself. The
  // bubble is tagged 100 and so is its text label inside it.
  void Character_Thinking_Popup(float delay);
  void Character_Thinking_Popup_WO_Anim(float delay, float hold);
  void Character_Thinking_Text(float delay, float hold, int index);
  void Character_Thinking_Emoji(float delay, float hold, int first, int second);
  void OtherCharacter_Thinking_Text(float delay, float hold, int index, eng::Node* parent, eng::Vec2 position,
                                    float scale);

  // The hero's skeleton, a child of the hero layer; scenes drive it directly.
  eng::SkeletonNode* Character_Skeleton = nullptr;

 private:
  void Character_ThinkingAnimation();
  void setSlotAlpha(const std::string& slot, float alpha);
  void setSlotsAlpha(const std::string& name, int count, float alpha);
};

}  // namespace vtr
