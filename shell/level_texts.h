// The hero's thought-bubble texts: one per scene of most level chains, at
// (level, position in the chain), plus nine free texts in row 200. Every
// blank, tab and line break is part of a text and shapes the bubble layout.
// One shared read-only table serves every hero.
#pragma once

#include <string>

namespace vtr {

constexpr int kFreeTextRow = 200;
constexpr int kFreeTextCount = 9;

// Cell (row, column) of the table (rows 0..200, columns 0..199). Cells never
// filled, and any address outside those bounds, read as the empty string.
std::string Level_Text(int row, int column);

// Text of the scene at `position` of `level`'s chain (row level, column
// position): what Character_Thinking_Popup and
// Character_Thinking_Popup_WO_Anim show.
std::string levelText(int level, int position);

// Free text `index` (row 200): what Character_Thinking_Text and
// OtherCharacter_Thinking_Text show.
std::string freeText(int index);

// The bubble operations whose label font size depends on the text.
enum class BubbleText {
  Character_Thinking_Popup,
  Character_Thinking_Popup_WO_Anim,
  Character_Thinking_Text,
  OtherCharacter_Thinking_Text,
};

// Font size of a bubble label showing `text`, for a bubble popped while the
// running scene is (level, position) = (_CurrentStoryLevel, _whichStoryPart).
// Popup, WO_Anim and Text: 20 when the text has more than 19 characters,
// else 25; Popup alone uses 100 in the cells (7, 3), (9, 2) and (10, 4).
// OtherCharacter: 15 when the text has more than 24 characters, else 25;
// 19 in cell (23, 1).
int bubbleFontSize(BubbleText op, const std::string& text, int level, int position);

}  // namespace vtr
