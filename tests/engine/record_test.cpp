// The record's window: bounded memory over any session, every event heard
// by the sink.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform.h"
#include "engine/record.h"
#include "tools/drivers/driver.h"

using namespace eng;

namespace {

// Record::get() hands every test the same record, so a sink or window set in one test would carry
// into the next unless TearDown put it back.
struct RecordTest : ::testing::Test {
  void SetUp() override { resetLayer(); }
  void TearDown() override {
    // The sink set in a test captures that test's local vector by reference, so it must not
    // outlive the test.
    Record::get().setSink({});
    Record::get().setWindow(Record::kDefaultWindow);
    resetLayer();
  }
};

TEST_F(RecordTest, AFullWindowDropsItsOldestHalfAndCountsThem) {
  Record& r = Record::get();
  std::vector<std::string> heard;
  r.setSink([&](const RecEvent& e) { heard.emplace_back(e.detail); });
  r.setWindow(8);
  // Drops are measured as a difference, so the count need not start at zero.
  const uint64_t before = r.dropped();
  for (int i = 1; i <= 20; ++i) r.add(RecKind::Message, "e" + std::to_string(i));
  // The 9th, 13th and 17th adds each find 8 events held and drop 4, so 12 go and e13 to e20 stay.
  EXPECT_EQ(r.details(RecKind::Message),
            (std::vector<std::string>{"e13", "e14", "e15", "e16", "e17", "e18", "e19", "e20"}));
  EXPECT_EQ(r.dropped() - before, 12u);
  ASSERT_EQ(heard.size(), 20u);
  EXPECT_EQ(heard.front(), "e1");
  EXPECT_EQ(heard.back(), "e20");
}

TEST_F(RecordTest, ANarrowerWindowKeepsTheNewest) {
  Record& r = Record::get();
  for (int i = 1; i <= 6; ++i) r.add(RecKind::Message, "e" + std::to_string(i));
  const uint64_t before = r.dropped();
  r.setWindow(2);  // below the least window of 4
  EXPECT_EQ(r.window(), 4u);
  EXPECT_EQ(r.details(RecKind::Message), (std::vector<std::string>{"e3", "e4", "e5", "e6"}));
  EXPECT_EQ(r.dropped() - before, 2u);
}

TEST_F(RecordTest, KeptEventsReadTheSameWhateverComesAfterADrop) {
  Record& r = Record::get();
  r.setWindow(8);
  for (int i = 1; i <= 6; ++i) r.add(RecKind::Message, "e" + std::to_string(i));
  r.setWindow(4);
  const std::string longer(40, 'x');
  r.add(RecKind::Message, longer);
  r.add(RecKind::Message, "");
  // Narrowing to 4 leaves e3 to e6; adding the long text then drops e3 and e4, and the empty text
  // fills the fourth place.
  EXPECT_EQ(r.details(RecKind::Message), (std::vector<std::string>{"e5", "e6", longer, ""}));
  // A cleared record writes its new events over the old text.
  r.clear();
  r.add(RecKind::Message, "after");
  EXPECT_EQ(r.details(RecKind::Message), (std::vector<std::string>{"after"}));
}

TEST_F(RecordTest, LogLinesReadWholeThroughManyDrops) {
  Record& r = Record::get();
  r.setWindow(4);
  for (int i = 1; i <= 10; ++i) log("tag", "line " + std::to_string(i));
  // The 5th, 7th and 9th lines each push out two, leaving 7 to 10.
  EXPECT_EQ(r.details(RecKind::Log),
            (std::vector<std::string>{"tag line 7", "tag line 8", "tag line 9", "tag line 10"}));
}

}  // namespace
