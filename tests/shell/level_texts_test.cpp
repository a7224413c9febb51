/*
 * Holds the bubble texts and their font sizes to literal expected values, character for character.
 * Level_Text reads the texts by row and column: rows 1 to 50 are levels, with the position as
 * column, and row 200 holds the free texts. levelText and freeText must give the same words by
 * level and position, or by number. The tests complete each other: the first checks the words of
 * the listed cells and a later sweep counts the filled ones, so a text added without a row here
 * shows as a wrong count. The last test checks the font size, which depends on the kind of bubble,
 * the text's length and, for some cells, the place. The tests share no state and can run in any
 * order.
 */
#include "shell/level_texts.h"

#include <gtest/gtest.h>

#include <iterator>
#include <string>

namespace {

using vtr::BubbleText;

// One filled cell of the level part and the exact characters it must hold. Positions count from 1,
// and a level may have gaps: level 8 starts at position 2, and level 18 goes from 1 to 3.
struct TextCase {
  int level, position;
  const char* text;
};

// Every scene text, every blank, tab and line break as the bubble shows it.
TEST(LevelTexts, SceneTextsKeepEveryBlankTabAndBreak) {
  // One row per filled cell, so words that repeat are listed again: "Help!!!!" stands at both (4,
  // 1) and (4, 2). The odd blanks, and spellings such as "Its looks", are part of the expected
  // value; tidying them here makes the comparison fail.
  const TextCase cases[] = {
      {1, 1, "Ah! Scary  \n  \t  bull !"},
      {2, 1, " \t \t \t \t  Ah !\n  Its looks  \n \t hungry!"},
      {3, 1, "Ah! Scary  \n  \t  Pig ! "},
      {3, 2, " That is \n  the thief!"},
      {4, 1, "Help!!!!"},
      {4, 2, "Help!!!!"},
      {5, 1, " \t That is the \n Kidnapper!"},
      {5, 2, " \t Its looks \n so hungry!"},
      {6, 1, "oh grandma  \n \t \t seems  \n dehydrated."},
      {6, 2, "I want to  \n \t buy an apple."},
      {7, 1, " its terrific"},
      {7, 2, " \t Its looks \n so hungry!"},
      {7, 3, "?"},
      {8, 2, " I want this \n \t Magic lamp"},
      {8, 3, " I am so \n \t hungry"},
      {9, 2, "?"},
      {9, 3, "so messy  \n \t I have to \n \t \t clean"},
      {9, 4, "Oh No!\nThere's fire"},
      {10, 1, "  Oh!! \n the cat stuck \n \t \t on the tree"},
      {10, 2, "  \t \t \t shhhh,\nDangerous Dog \n \t \t is sleeping"},
      {10, 3, "Oh No!\nThere's fire"},
      {10, 4, "?"},
      {11, 1, "\t \t How can \n I cross the \n \t \t \t River?"},
      {12, 1, "\t \t  Oh no! \nFan is Closed."},
      {13, 1, "\t  Ahh! Scary \n \t \t \t Fishes."},
      {13, 2, "Oh no! It's \n Blocked Path."},
      {14, 1, "\n I'm stuck! \n What can I \n \t \t \t \t do?"},
      {14, 2, "How to Get \n  a ride from \n \t \t Eagle?"},
      {15, 1, "\n Ah!! Scary  \n \t \tCrocodile..."},
      {15, 2, "\t \t  I Need a \n \t \t \t Boat!"},
      {15, 3, "Feeling \n Hungry!"},
      {16, 1, "\n Where should \n \t \t  \t I go to \n \t \t \t  A or B?"},
      {16, 2, "\t \t \t Ahh! It's \n  \t \t Electric \n \t short-circuited"},
      {16, 3, "\nOh my god,\n It's Evil \n \t\t Plants."},
      {17, 1, "\t \t \t Oh no! \n It's Raining"},
      {17, 2, "\t \t Ah! Scary \n \t \t Snake.."},
      {17, 3, "I Look Dirty \n \t \t and Messy!"},
      {18, 1, " \n How can I \n \t Ride it?"},
      {18, 3, "\t How to \n \t cross this \n \t \tbridge?"},
      {18, 4, "\n What should \n \t \t \t I do?"},
      {19, 1, "Wow...Yummy  \n \t \t \t Honey."},
      {19, 2, "How to ride \n  with this \n \t \t spider?"},
      {19, 3, "\t How to \n clear my \n \t \t path?"},
      {19, 4, " Oh no! \n I'm Stuck \n in Cage."},
      {20, 1, "\t How to \n \t \t Unlock \n this Door?"},
      {20, 2, " Help me \n get over \n \t \t it!!!"},
      {20, 3, "\n What should \n I do next?"},
      {20, 4, "\t \t How to \n \t cross this?"},
      {21, 1, "\t \t Choose Right \n \t \t  \t  Object to  \n \t \t  \t Save me."},
      {22, 1, "\t How to \n \t \t Unlock \n this Door?"},
      {23, 1, " \t \t How to \n \t cross this?"},
      {23, 2, "\t Again! Evil \n \t Plant!, Help me \n \t get over it."},
      {24, 1, "\t Fix the path \n \t \t with the \n \t correct object."},
      {24, 2, "\t Think Smart \n \t Move to Cross."},
      {25, 1, "\t Should I Cut \n \t  it or Fix it?"},
      {25, 2, "\t Choose Right \n \t item to  \n \t open the door."},
      {26, 1, "\t Should I \n \t fight Soldier \n \t \t or not?"},
      {26, 2, "\t \t Ahh !! \n \t Too dark I \n \t can't see,\n \t help me."},
      {27, 1, "\t Find a way \n \t to cross \n \t \t this door."},
      {27, 2, "\t Oh no! Fire \n \t and Soldier, \n \t \t save me."},
      {27, 3, "\t \t Take smart \n \t \t steps."},
      {28, 1, "\t Please \n \t help me \n \t cross this \n \t wall."},
      {28, 2, "\t Make sure \n \t they don't \n \t see you."},
      {28, 3, "\t \t Take a smart \n \t step to \n \t overcome it."},
      {29, 1, "\t \t Again! \n \t Dark Place, \n \t I can't See,\n \t help me."},
      {29, 2, "\t \t Alert!!!, \n \t Take a smart \n \t Move"},
      {29, 3, "\t \t Should \n \t \t I Fix   \n \t \t it?"},
      {30, 1, "\t help me \n \t cross this \n \t path."},
      {30, 2, "\t \t  Oh God! \n \t Help me get \n \t rid of \n \t this dragon."},
      {30, 3, "\t \t   Take a \n \t smart move \n \t or you will \n \t die."},
      {30, 4, "\t \t Choose Right \n \t \t  \t  Object."},
      {31, 1, "\t \t Ahh!! \n \t Please \n \t Save Me."},
      {32, 1, "\t Choose the \n \t right object \n \t to cross \n \t the path."},
      {33, 1, "\t Smart \n \t Move to \n \t Open door."},
      {33, 2, "\t Warning!\n \t There is \n poison smoke"},
      {34, 1, "\t Help me \n \t brighten \n \t it up."},
      {34, 2, "\t Again! \n \t Dark Place, \n \t Be Careful."},
      {35, 1, "\t Be careful \n \t otherwise \n \t you lose it"},
      {35, 2, "\t Let's \n \t catch \n \t the ghost."},
      {36, 1, "\t Save \n the Water."},
      {36, 2, "\t \t Let's \n \t Bright \n \t this place."},
      {37, 1, "\t The door \n \t is locked \n \t Let's \n \t destroy it."},
      {37, 2, "\t Choose Right \n \t item to \n \t cross the path"},
      {37, 3, "\t \t   Ahh !! \n \t My path is \n \t blocked,help \n \t me pass it."},
      {38, 1, "\t  Help me \n \t get rid of \n \t this terrible \n \t spider."},
      {38, 2, "\t  Ahh! \n \t Scary wolf, \n \t please,\n \t save me."},
      {38, 3, "\t    Use the \n \t Right object \n \t to open \n \t the door."},
      {39, 1, "\t Clear the \n \t blocked path."},
      {39, 2, "\t How to \n \t get rid of \n \t this mouse."},
      {39, 3, "\t Help me \n \t clear the way"},
      {39, 4, "\t  Take a \n \t careful step \n \t to save \n \t your life."},
      {40, 1, "\t  Help me \n \t overcome \n \t this fire."},
      {40, 2, "\t  Alert! \n \t Be Careful \n \t to cross."},
      {40, 3, "\t  Save me \n \t from this \n \t Terrible \n \t creature."},
      {40, 4, "\t  Clear the \n \t Blocked Way."},
      {41, 1, "\t \t Should I \n \t Cut it \n \t or Fire it?"},
      {42, 1, "\t Be a \n Smart Guy."},
      {42, 2, "\t \t choose \n \t Wisely to \n \t Cross Path"},
      {43, 1, "\t \t \t Ahh!! \n \t Messed up,\n \t What should \n \t \t I do?"},
      {43, 2, "\t \t Oh no! \n \t Please \n \t Save me."},
      {43, 3, "\t \t Escape Me \n \t from this \n \t Cage."},
      {44, 1, "\t \t I have \n \t to kill \n \t this enemy."},
      {44, 2, "\t \t Help me \n \t to get those \n \t Coconut."},
      {44, 3, "\t \t Choose \n \t Smart, \n \t Save Life."},
      {45, 1, "\t \t Let's \n \t Bright \n \t this place."},
      {45, 2, "\t \t Get the \n \t rid from \n \t dog."},
      {45, 3, "\t Take Shelter \n \t to Survive."},
      {46, 1, "\t \t Alert! \n \t Be Careful \n \t to cross."},
      {46, 2, "\t \t How to \n \t get rid \n \t of these \n \t \t ants?"},
      {47, 1, "\t Next!! \n \t I have to \n Fly,\n \t Help Me."},
      {47, 2, "\t Need Help, \n \t Choose \n \t Smartly."},
      {47, 3, "\t help me \n \t cross this \n \t path."},
      {48, 1, "\t help me \n \t cross this \n \t path."},
      {48, 2, "\t Get rid \n \t of these \n \t girls."},
      {48, 3, "\t Need Help, \n \t Choose \n \t Smartly."},
      {49, 1, "\t help me \n \t to Break \n \t the wall."},
      {49, 2, " Choose \n \t Smartly or You \n \t will Die."},
      {49, 3, "\t  Oh no! \n \t Help me to \n \t Get out \n \t from this"},
      {49, 4, "\t  Ahhh! \n \t It's Raning, \n \t What should \n \t I do?"},
      {50, 1, "\t Take a \n \t Smart step \n \t to Cross."},
      {50, 2, " Get a \n \t ride from  \n \t This People."},
      {50, 3, "\t Choose \n \t  wisely for \n \t cross path."},
      {50, 4, "\t Be a \n \t Smart and \n \t Careful"},
  };
  // Ties this list to the sweep in OnlyTheTextCellsAreFilled, which finds 123 filled cells in
  // levels 1 to 50. As the rows here name 123 different cells with non-empty texts, the two counts
  // together show that no filled level cell is left out. A new text therefore needs a row above
  // and both numbers raised.
  ASSERT_EQ(std::size(cases), 123u);
  for (const auto& c : cases) {
    // The level and position go into the failure message because the text alone may not tell which
    // cell failed: "Take Right" style repeats aside, "\t help me \n \t cross this \n \t path."
    // stands at (30, 1), (47, 3) and (48, 1).
    EXPECT_EQ(vtr::levelText(c.level, c.position), c.text) << c.level << ", " << c.position;
    // The same cell through the row and column lookup, so the two ways of reading a level text
    // cannot drift apart.
    EXPECT_EQ(vtr::Level_Text(c.level, c.position), c.text);
  }
}

// A cell with no text must read as an empty string, whether it lies inside the table or beyond its
// edges, so a caller can ask for a pair of numbers without checking the range first.
TEST(LevelTexts, CellsWithoutTextReadEmpty) {
  // The cells are chosen at the edges of what is filled. Level 1 has one text, so (1, 2) is just
  // past its end; level 50 has four, so (50, 5) is just past that. Rows run from 0 to 200 and
  // columns from 0 to 199, which puts -1 and 201 outside as rows, and -1 and 200 outside as
  // columns.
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
  // The lookup by level and position must also give an empty text for a gap, here the missing
  // first position of level 8.
  EXPECT_EQ(vtr::levelText(8, 1), "");
}

// Sweeps the whole table for texts in places where none belong, which the tests of listed cells
// cannot see.
TEST(LevelTexts, OnlyTheTextCellsAreFilled) {
  // otherRows counts stray cells, not rows, and these may lie in a level's own row: a text at (1,
  // 5) or (1, 0) would be counted there.
  int levelCells = 0, otherRows = 0, freeCells = 0;
  // The limits differ: row 200 is included because it holds the free texts, while column 200 is
  // already outside the table. That makes 201 x 200 = 40200 cells.
  for (int row = 0; row <= 200; ++row)
    for (int column = 0; column < 200; ++column) {
      // Empty cells leave before the sorting below, so the three counters add up to the number of
      // filled cells.
      if (vtr::Level_Text(row, column).empty()) continue;
      // Levels count from 1 and have at most four positions, so row 0 and column 0 of a level are
      // strays. The free texts in row 200 do start at column 0.
      if (row >= 1 && row <= 50 && column >= 1 && column <= 4)
        ++levelCells;
      else if (row == 200 && column <= 8)
        ++freeCells;
      else
        ++otherRows;
    }
  EXPECT_EQ(levelCells, 123);
  // Numbers 0 to 8 make nine texts. A tenth at column 9 would be counted as a stray instead, and
  // would also break the empty row for 9 in the FreeTexts test.
  EXPECT_EQ(freeCells, 9);
  EXPECT_EQ(otherRows, 0);
}

TEST(LevelTexts, FreeTexts) {
  // The last two rows step over each end of the free texts: 9 follows the last one and -1 comes
  // before the first, and both must read empty.
  const std::pair<int, const char*> cases[] = {
      {0, " I have to \n sneak out!"},
      {1, " How Can \n \t I help \n \t \t her ?"},
      {2, " I feeling  \n \t \t low!"},
      {3, " Somebody \n help me."},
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
    // Free text n is the cell at row 200, column n. For -1 the column is outside the table, and
    // the two lookups must still agree on an empty text.
    EXPECT_EQ(vtr::Level_Text(200, c.first), c.second);
  }
  // Free text 6 repeats the words of level 16, scene 2 in a cell of its own.
  EXPECT_EQ(vtr::freeText(6), vtr::levelText(16, 2));
  // Each tab and line break counts as one character. The length matters for the font size: at 51
  // characters this text is past the limit of 25 for another character's bubble, so BubbleFontSize
  // expects 15 for the same words.
  EXPECT_EQ(vtr::freeText(8).size(), 51u);
}

// The size follows from the text's length, with a limit that depends on the kind of bubble. The
// Character_ kinds go from 25 to 20 at 20 characters, and OtherCharacter_Thinking_Text goes from
// 25 to 15 at 25. Some cells override this for one kind: the popup shows "?" at 100 in three
// cells, and OtherCharacter_Thinking_Text uses 19 at (23, 1) whatever the length.
TEST(LevelTexts, BubbleFontSize) {
  struct Case {
    BubbleText op;
    std::string text;
    // The cell is given apart from the text, and the text need not be the one stored there: the
    // row for (46, 3) passes the words of free text 8, while that cell itself is empty.
    int level, position;
    int size;
  };
  // Pairs on either side of each limit: 19 is the last length at the large size and 20 the first
  // at the smaller one, and likewise 24 and 25 for the other character's bubble. Changing a limit
  // by one makes a row fail.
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
  // The override at (23, 1) is pinned from both sides: a text of 25 characters and one of 9 both
  // give 19 for OtherCharacter_Thinking_Text, while the popup with 19 characters keeps its usual
  // 25 there.
  for (const auto& c : cases)
    EXPECT_EQ(vtr::bubbleFontSize(c.op, c.text, c.level, c.position), c.size)
        << static_cast<int>(c.op) << " '" << c.text << "' " << c.level << ", " << c.position;
}

}  // namespace
