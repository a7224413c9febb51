// Every palace scene, one row each, for what the frame rows leave out: where
// its two tools stand and what they show, and the walk sound stopped by its
// own id at the reaction. The tools' time is the frame row's.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/palace/palace_frame_rows.h"
#include "tests/palace/palace_special.h"

namespace {

using scenetest::kFrameSlack;

struct Row {
  const char* cls;
  const char* icons;  // the tools' pictures, formatted with the tag
  eng::Vec2 tool1, tool2;
  double reactionAt;  // the walk sound stops (0: she hangs and walks no walk-in)
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.cls; }

const eng::Vec2 kLeft{301, 185}, kRight183{467, 183}, kRight185{467, 185};

// Typed from the palace's set-up table and each scene's walk sounds.
const Row kRows[] = {
    {"S1_Palace_1", "S1_P1_Icon_1_%d.png", kLeft, kRight183, 0},
    {"S1_Palace_2", "S1_P2_Icon_1_%d.png", kLeft, kRight183, 4.0},
    {"S1_Palace_3", "S1_P3_Icon_1_%d.png", kLeft, kRight183, 2.5},
    {"S1_Palace_3_2", "S1_Palace_3_2_Icon_%d.png", kLeft, kRight183, 2.5},
    {"Palace_4_1", "Palace_4_1_Icon_%d.png", kLeft, kRight183, 2.5},
    {"Palace_4_2", "Palace_4_2_Icon_%d.png", kLeft, kRight183, 2.5},
    {"Palace_5_1", "Palace_5_1_Icon_%d.png", kLeft, kRight183, 2.5},
    {"Palace_5_2", "Palace_5_2_Icon_%d.png", kLeft, kRight183, 3.2},
    {"Palace_6_1", "Palace_6_1_Icon_%d.png", kLeft, kRight183, 3.5},
    {"Palace_6_2", "Palace_6_2_Icon_%d.png", kLeft, kRight183, 2.5},
    {"Palace_7_1", "Palace_7_1_Icon_%d.png", kLeft, kRight183, 2.0},
    {"Palace_7_2", "Palace_7_2_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_7_3", "Palace_7_3_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_8_1", "Palace_8_1_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_8_2", "Palace_8_2_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_8_3", "Palace_8_3_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_9_1", "Palace_9_1_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_9_2", "Palace_9_2_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_9_3", "Palace_9_3_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_10_1", "Palace_10_1_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_10_2", "Palace_10_2_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_10_3", "Palace_10_3_Icon_%d.png", kLeft, kRight185, 2.0},
    {"Palace_10_4", "Palace_10_4_Icon_%d.png", {139, 185}, {634, 185}, 2.0},
};

struct PalaceTools : palacetest::PalaceSpecial, ::testing::WithParamInterface<Row> {
  double buttons() const { return scenetest::toolTimeOf(GetParam().cls); }
};

TEST_P(PalaceTools, StandInTheirPlacesWithTheirPictures) {
  const Row& r = GetParam();
  start(r.cls);
  ASSERT_EQ(scene()->toolButtons().size(), 2u);
  EXPECT_EQ(tool(1)->position(), r.tool1);
  EXPECT_EQ(tool(2)->position(), r.tool2);
  for (int tag = 1; tag <= 2; ++tag) {
    char picture[48];
    std::snprintf(picture, sizeof picture, r.icons, tag);
    EXPECT_EQ(tool(tag)->pictureName(), picture) << "tool " << tag;
  }
  // Grown, they show there.
  until(buttons() + 0.3);
  EXPECT_TRUE(shows(tool(1)->pictureName()));
  EXPECT_TRUE(shows(tool(2)->pictureName()));
}

// Her walk sound is stopped by its own id: no stop of every sound, and no
// other stop, before the tools.
TEST_P(PalaceTools, TheWalkSoundIsStoppedByItsIdAtTheReaction) {
  const Row& r = GetParam();
  start(r.cls);
  until(buttons() - 0.1);
  int stops = 0;
  for (auto& e : drv.record().events()) {
    if (e.time < sceneStart) continue;
    EXPECT_NE(e.kind, eng::RecKind::StopAll) << "every sound stopped at " << e.time - sceneStart;
    if (e.kind == eng::RecKind::Stop) {
      ++stops;
      EXPECT_NEAR(e.time - sceneStart, r.reactionAt, kFrameSlack);
    }
  }
  EXPECT_EQ(stops, r.reactionAt > 0 ? 1 : 0);
  EXPECT_FALSE(playingFile("Ch_Walk.mp3"));
}

INSTANTIATE_TEST_SUITE_P(Palace, PalaceTools, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.cls); });

}  // namespace
