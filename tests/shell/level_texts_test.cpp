#include "shell/level_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vtr::BubbleText;

struct TextCase {
  int level, position;
  const char* text;
};

TEST(LevelTexts, SceneTextsKeepEveryBlankTabAndBreak) {
  const TextCase cases[] = {
      {1, 1, "Ah! Scary  \n  \t  bull !"},
      {2, 1, " \t \t \t \t  Ah !\n  Its looks  \n \t hungry!"},
      {3, 1, "Ah! Scary  \n  \t  Pig ! "},
      {3, 2, " That is \n  the thief!"},
      {4, 1, "Help!!!!"},
      {4, 2, "Help!!!!"},
      {6, 1, "oh grandma  \n \t \t seems  \n dehydrated."},
      {7, 1, " its terrific"},
      {7, 3, "?"},
      {9, 2, "?"},
      {10, 4, "?"},
      {14, 1, "\n I'm stuck! \n What can I \n \t \t \t \t do?"},
      {15, 1, "\n Ah!! Scary  \n \t \tCrocodile..."},
      {16, 3, "\nOh my god,\n It's Evil \n \t\t Plants."},
      {18, 1, " \n How can I \n \t Ride it?"},
      {20, 4, "\t \t How to \n \t cross this?"},
      {21, 1, "\t \t Choose Right \n \t \t  \t  Object to  \n \t \t  \t Save me."},
      {29, 3, "\t \t Should \n \t \t I Fix   \n \t \t it?"},
      {30, 3, "\t \t   Take a \n \t smart move \n \t or you will \n \t die."},
      {38, 3, "\t    Use the \n \t Right object \n \t to open \n \t the door."},
      {47, 1, "\t Next!! \n \t I have to \n Fly,\n \t Help Me."},
      {49, 2, " Choose \n \t Smartly or You \n \t will Die."},
      {50, 2, " Get a \n \t ride from  \n \t This People."},
      {50, 4, "\t Be a \n \t Smart and \n \t Careful"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vtr::levelText(c.level, c.position), c.text) << c.level << ", " << c.position;
    EXPECT_EQ(vtr::Level_Text(c.level, c.position), c.text);
  }
}

TEST(LevelTexts, CellsWithoutTextReadEmpty) {
  const std::pair<int, int> cells[] = {// scenes that use a free text, an emoji or no bubble
                                       {8, 1},
                                       {9, 1},
                                       {18, 2},
                                       {46, 3},
                                       // past a chain's end, column 0, and outside the levels
                                       {1, 2},
                                       {50, 5},
                                       {1, 0},
                                       {0, 0},
                                       {0, 1},
                                       {51, 1},
                                       {199, 0},
                                       // outside the table's bounds
                                       {-1, 1},
                                       {201, 0},
                                       {1, 200},
                                       {1, -1}};
  for (const auto& c : cells)
    EXPECT_EQ(vtr::Level_Text(c.first, c.second), "") << c.first << ", " << c.second;
  EXPECT_EQ(vtr::levelText(8, 1), "");
}

TEST(LevelTexts, OnlyTheTextCellsAreFilled) {
  int levelCells = 0, otherRows = 0, freeCells = 0;
  for (int row = 0; row <= 200; ++row)
    for (int column = 0; column < 200; ++column) {
      if (vtr::Level_Text(row, column).empty()) continue;
      if (row >= 1 && row <= 50 && column >= 1 && column <= 4)
        ++levelCells;
      else if (row == 200 && column <= 8)
        ++freeCells;
      else
        ++otherRows;
    }
  EXPECT_EQ(levelCells, 123);
  EXPECT_EQ(freeCells, 9);
  EXPECT_EQ(otherRows, 0);
}

TEST(LevelTexts, FreeTexts) {
  const std::pair<int, const char*> cases[] = {
      {0, " I have to \n sneak out!"},
      {1, " How Can \n \t I help \n \t \t her ?"},
      {2, " I feeling  \n \t \t low!"},
      {4, " \t I have to \n  \t \t help."},
      {5, "\nOhhh No "},
      {6, "\t \t \t Ahh! It's \n  \t \t Electric \n \t short-circuited"},
      {7, "\t \t Oh God! \n \t \t \t Giant \n Hippopotamus!"},
      {8, "\t \t oh no! \n \t I'm Stuck,\n \t Please Get \n \t me out."},
      {9, ""},
      {-1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(vtr::freeText(c.first), c.second) << c.first;
    EXPECT_EQ(vtr::Level_Text(200, c.first), c.second);
  }
  // Free text 6 repeats the words of level 16, scene 2 in a cell of its own.
  EXPECT_EQ(vtr::freeText(6), vtr::levelText(16, 2));
  EXPECT_EQ(vtr::freeText(8).size(), 51u);
}

TEST(LevelTexts, BubbleFontSize) {
  struct Case {
    BubbleText op;
    std::string text;
    int level, position;
    int size;
  };
  const std::string s19(19, 'a'), s20(20, 'a'), s24(24, 'a'), s25(25, 'a');
  const Case cases[] = {
      {BubbleText::Character_Thinking_Popup, s19, 1, 1, 25},
      {BubbleText::Character_Thinking_Popup, s20, 1, 1, 20},
      {BubbleText::Character_Thinking_Popup_WO_Anim, s19, 1, 1, 25},
      {BubbleText::Character_Thinking_Popup_WO_Anim, s20, 1, 1, 20},
      {BubbleText::Character_Thinking_Text, s19, 1, 1, 25},
      {BubbleText::Character_Thinking_Text, s20, 1, 1, 20},
      // "Ah! Scary  \n  \t  bull !" has 23 characters; "Help!!!!" 8
      {BubbleText::Character_Thinking_Popup_WO_Anim, "Ah! Scary  \n  \t  bull !", 1, 1, 20},
      {BubbleText::Character_Thinking_Popup_WO_Anim, "Help!!!!", 4, 1, 25},
      // the "?" cells are large only for the animated popup
      {BubbleText::Character_Thinking_Popup, "?", 7, 3, 100},
      {BubbleText::Character_Thinking_Popup, "?", 9, 2, 100},
      {BubbleText::Character_Thinking_Popup, "?", 10, 4, 100},
      {BubbleText::Character_Thinking_Popup_WO_Anim, "?", 7, 3, 25},
      {BubbleText::Character_Thinking_Text, "?", 9, 2, 25},
      {BubbleText::OtherCharacter_Thinking_Text, "?", 10, 4, 25},
      {BubbleText::OtherCharacter_Thinking_Text, s24, 1, 1, 25},
      {BubbleText::OtherCharacter_Thinking_Text, s25, 1, 1, 15},
      {BubbleText::OtherCharacter_Thinking_Text,
       "\t \t oh no! \n \t I'm Stuck,\n \t Please Get \n \t me out.", 46, 3, 15},
      {BubbleText::OtherCharacter_Thinking_Text, s25, 23, 1, 19},
      {BubbleText::OtherCharacter_Thinking_Text, "\nOhhh No ", 23, 1, 19},
      {BubbleText::Character_Thinking_Popup, s19, 23, 1, 25},
  };
  for (const auto& c : cases)
    EXPECT_EQ(vtr::bubbleFontSize(c.op, c.text, c.level, c.position), c.size)
        << static_cast<int>(c.op) << " '" << c.text << "' " << c.level << ", " << c.position;
}

}  // namespace
