// The shared suites see a scene class only through its rows: a class with no
// frame or opening row, two of them, or a tool with no path row would go
// unchecked without a word. These tests name each such gap.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/level_table.h"
#include "tests/common/frame_rows.h"
#include "tests/market/market_frame_rows.h"
#include "tests/market/market_tables.h"
#include "tests/palace/palace_frame_rows.h"
#include "tests/palace/palace_tables.h"
#include "tests/river/river_frame_rows.h"
#include "tests/river/river_tables.h"
#include "tests/road/road_frame_rows.h"
#include "tests/road/road_tables.h"
#include "tests/tunnel/tunnel_frame_rows.h"
#include "tests/tunnel/tunnel_tables.h"

namespace {

// A tool whose verdict comes in a later visit of its scene has no path row:
// the test that plays it on to its verdict stands here, in its file.
struct Elsewhere {
  const char* cls;
  int tag;
  const char* file;  // under tests/
  const char* test;  // "<Fixture>, <Name>"
};

const Elsewhere kElsewhere[] = {
    // The dig hands over to a new visit of the scene, where she rises and is judged.
    {"Palace_7_1", 2, "palace/palace_dig_test.cpp",
     "Palace_7_1, TheDigHandsOverToANewInstanceInWhichSheRisesAndIsJudged"},
};

// Rows per class over the worlds' tables of one kind.
template <class... Tables>
std::map<std::string, int> rowsPerClass(const Tables&... tables) {
  std::map<std::string, int> n;
  auto add = [&](const auto& rows) {
    for (const auto& r : rows) ++n[r.cls];
  };
  (add(tables), ...);
  return n;
}

std::map<std::string, int> frameRows() {
  return rowsPerClass(markettest::kFrameRows, rivertest::kFrameRows, palacetest::kFrameRows,
                      tunneltest::kFrameRows, roadtest::kFrameRows);
}

std::map<std::string, int> openingRows() {
  return rowsPerClass(markettest::kOpenings, rivertest::kOpenings, palacetest::kOpenings, tunneltest::kOpenings,
                      roadtest::kOpenings);
}

// Path rows by class and tag.
std::map<std::pair<std::string, int>, int> pathRows() {
  std::map<std::pair<std::string, int>, int> n;
  auto add = [&](const auto& rows) {
    for (const auto& r : rows) ++n[{std::string(r.cls), r.tag}];
  };
  add(markettest::kPaths);
  add(rivertest::kPaths);
  add(palacetest::kPaths);
  add(tunneltest::kPaths);
  add(roadtest::kPaths);
  return n;
}

using scenetest::frameRowOf;

const Elsewhere* elsewhere(const std::string& cls, int tag) {
  for (const Elsewhere& e : kElsewhere)
    if (e.cls == cls && e.tag == tag) return &e;
  return nullptr;
}

// Every registered class has exactly one row in `rows`, and every row names one.
void expectOneRowEach(const std::map<std::string, int>& rows, const char* kind) {
  const std::vector<std::string> all = vtr::allSceneClasses();
  EXPECT_EQ(all.size(), 127u);
  std::string missing, doubled, strangers;
  for (const std::string& cls : all) {
    auto it = rows.find(cls);
    if (it == rows.end()) missing += " " + cls;
    else if (it->second > 1) doubled += " " + cls + " (" + std::to_string(it->second) + ")";
  }
  for (auto& [cls, n] : rows)
    if (!vtr::findScene(cls)) strangers += " " + cls;
  EXPECT_EQ(missing, "") << "classes with no " << kind << " row";
  EXPECT_EQ(doubled, "") << "classes with more than one " << kind << " row";
  EXPECT_EQ(strangers, "") << kind << " rows of no registered class";
}

TEST(LevelSceneRows, EverySceneClassHasExactlyOneFrameRow) { expectOneRowEach(frameRows(), "frame"); }

TEST(LevelSceneRows, EverySceneClassHasExactlyOneOpeningRow) { expectOneRowEach(openingRows(), "opening"); }

// Tools counted from the frame rows, which the frame suite holds to the scene as built.
TEST(LevelSceneRows, EveryToolOfEverySceneHasAPathRow) {
  const auto paths = pathRows();
  std::string missing, strangers;
  for (const std::string& cls : vtr::allSceneClasses()) {
    const scenetest::FrameRow* f = frameRowOf(cls);
    if (!f) continue;  // named by the frame rows' own test
    for (int tag = 1; tag <= f->tools; ++tag)
      if (!paths.count({cls, tag}) && !elsewhere(cls, tag)) missing += " " + cls + " tool " + std::to_string(tag);
  }
  for (auto& [key, n] : paths) {
    const scenetest::FrameRow* f = frameRowOf(key.first);
    if (!f || key.second < 1 || key.second > f->tools) strangers += " " + key.first + " tool " + std::to_string(key.second);
  }
  EXPECT_EQ(missing, "") << "tools with no path row";
  EXPECT_EQ(strangers, "") << "path rows of no scene's tool";
}

// A tool may go without a path row only where its right verdict shows in
// another visit, and only with the test that follows it there.
TEST(LevelSceneRows, AToolJudgedInAnotherVisitNamesTheTestThatJudgesIt) {
  for (const Elsewhere& e : kElsewhere) {
    SCOPED_TRACE(std::string(e.cls) + " tool " + std::to_string(e.tag));
    const scenetest::FrameRow* f = frameRowOf(e.cls);
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(f->rightMark) << "its verdict shows in this visit: it needs a path row";
    EXPECT_TRUE(f->isRight(e.tag)) << "a wrong tool ends in this visit";
    std::ifstream in(std::string(VTR_FIXTURES) + "/../" + e.file);
    ASSERT_TRUE(in) << e.file;
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find(std::string("(") + e.test + ")"), std::string::npos)
        << e.file << " holds no test " << e.test;
  }
}

}  // namespace
