// The flat table of names behind pictures and held names: every name found
// again with its own value, whatever the table grew through, and names that
// share their first bytes kept apart.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "engine/assets.h"
#include "engine/name_table.h"

using eng::NameTable;

namespace {

TEST(NameTableTest, EachNameKeepsItsOwnValueThroughGrowth) {
  std::deque<std::string> names;
  NameTable<int> t;
  const std::string common(40, 'p');  // longer than what an entry holds of a name
  for (int i = 0; i < 1000; ++i) {
    // Short names, long ones that differ only at their end, and the empty name.
    names.push_back(i == 0 ? std::string() : i % 2 ? "n" + std::to_string(i) : common + std::to_string(i));
    ASSERT_EQ(t.find(names.back()).value, nullptr) << names.back();
    t.add(&names.back(), i);
  }
  EXPECT_EQ(t.size(), 1000u);
  for (int i = 0; i < 1000; ++i) {
    const std::string asked = names[i];  // another copy of the same text
    NameTable<int>::Entry e = t.find(asked);
    ASSERT_NE(e.value, nullptr) << asked;
    EXPECT_EQ(*e.value, i) << asked;
    EXPECT_EQ(e.name, &names[i]) << asked;
  }
  EXPECT_EQ(t.find(common).value, nullptr);
  EXPECT_EQ(t.find(common + "1000").value, nullptr);
  t.clear();
  EXPECT_EQ(t.find("n1").value, nullptr);
}

TEST(NameTableTest, EveryByteOfANameCounts) {
  // Names of every length up to past an entry's head, each differing from
  // the others of its length in one byte only.
  std::deque<std::string> names;
  NameTable<int> t;
  for (size_t len = 1; len <= 40; ++len)
    for (size_t at = 0; at < len; ++at) {
      std::string name(len, 'a');
      name[at] = 'b';
      names.push_back(name);
      ASSERT_EQ(t.find(name).value, nullptr) << name;
      t.add(&names.back(), static_cast<int>(names.size()));
    }
  for (size_t i = 0; i < names.size(); ++i) {
    NameTable<int>::Entry e = t.find(std::string(names[i]));
    ASSERT_NE(e.value, nullptr) << names[i];
    EXPECT_EQ(*e.value, static_cast<int>(i + 1)) << names[i];
  }
  for (size_t len = 1; len <= 40; ++len) EXPECT_EQ(t.find(std::string(len, 'a')).value, nullptr) << len;
}

TEST(NameTableTest, AHeldNameIsTheSameCopyEveryTime) {
  const std::string longName = "a_picture_name_well_past_the_first_bytes.png";
  const std::string* first = eng::heldName(longName);
  EXPECT_EQ(*first, longName);
  EXPECT_EQ(eng::heldName(std::string(longName)), first);
  EXPECT_NE(eng::heldName(longName + "x"), first);
  EXPECT_EQ(*eng::heldName(""), "");
}

}  // namespace
