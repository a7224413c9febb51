// The tools in use, as the player watches them work: the knife that saws to
// and fro, the containers that tilt to pour and back, the bottle that swings,
// the screw tool that turns about its own grip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/palace/palace_special.h"

namespace {

using S1_Palace_1 = palacetest::PalaceSpecial;
using Palace_4_1 = palacetest::PalaceSpecial;
using Palace_9_3 = palacetest::PalaceSpecial;
using Palace_10_1 = palacetest::PalaceSpecial;

// A step may land a frame late: up to a frame of a turn (200 degrees a
// second) or of a saw stroke.
constexpr float kTurnSlack = 3.5f;
constexpr float kStrokeSlack = 3.5f;

TEST_F(S1_Palace_1, TheKnifeSawsFiveTimesBetweenItsTwoPointsAndShrinksAway) {
  start("S1_Palace_1");
  eng::Node* knife = find("S1_P1_UseTool_1_2.png");
  ASSERT_NE(knife, nullptr);
  until(scenetest::toolTimeOf("S1_Palace_1") + 0.3);
  const double tap = tapTool(2);
  for (int k = 0; k < 5; ++k) {
    const double stroke = 0.2 + 0.6 * k;
    until(tap + stroke + 0.3);
    EXPECT_NEAR(knife->position().x, 304, kStrokeSlack) << "stroke " << k + 1;
    EXPECT_NEAR(knife->position().y, 859, kStrokeSlack) << "stroke " << k + 1;
    until(tap + stroke + 0.6);
    EXPECT_NEAR(knife->position().x, 281, kStrokeSlack) << "stroke " << k + 1;
    EXPECT_NEAR(knife->position().y, 805, kStrokeSlack) << "stroke " << k + 1;
  }
  until(tap + 3.5);
  EXPECT_LT(knife->scaleX(), 0.01f);
}

TEST_F(Palace_4_1, TheCementContainerTiltsToPourAndBackBeforeItGoes) {
  start("Palace_4_1");
  eng::Node* container = find("Palace_4_1_UseTool_1.png");
  ASSERT_NE(container, nullptr);
  until(scenetest::toolTimeOf("Palace_4_1") + 0.3);
  const double tap = tapTool(1);
  until(tap + 0.1);
  EXPECT_FLOAT_EQ(container->rotation(), 0);
  until(tap + 1.0);
  EXPECT_FLOAT_EQ(container->rotation(), 40);
  until(tap + 2.35);
  EXPECT_FLOAT_EQ(container->rotation(), 40);
  until(tap + 2.65);
  EXPECT_FLOAT_EQ(container->rotation(), 0);
  EXPECT_FALSE(container->isVisible());
}

TEST_F(Palace_10_1, TheVesselTiltsToPourAndBackBeforeItGoes) {
  start("Palace_10_1");
  eng::Node* vessel = find("Palace_10_1_UseTool_2.png");
  ASSERT_NE(vessel, nullptr);
  until(scenetest::toolTimeOf("Palace_10_1") + 0.3);
  const double tap = tapTool(2);
  until(tap + 1.0);
  EXPECT_FLOAT_EQ(vessel->rotation(), 40);
  until(tap + 2.35);
  EXPECT_FLOAT_EQ(vessel->rotation(), 40);
  until(tap + 2.65);
  EXPECT_FLOAT_EQ(vessel->rotation(), 0);
  EXPECT_FALSE(vessel->isVisible());
}

TEST_F(Palace_9_3, TheShampooBottleTiltsAndSwingsThreeHundredToTheRightAndBackTwice) {
  start("Palace_9_3");
  eng::Node* bottle = find("Palace_9_3_UseTool_1.png");
  ASSERT_NE(bottle, nullptr);
  until(scenetest::toolTimeOf("Palace_9_3") + 0.3);
  const double tap = tapTool(1);
  until(tap + 0.45);
  EXPECT_FLOAT_EQ(bottle->rotation(), 20);
  for (int k = 0; k < 2; ++k) {
    const double swing = 0.4 + 1.0 * k;
    until(tap + swing + 0.25);
    EXPECT_NEAR(bottle->position().x, 346, 12) << "swing " << k + 1;
    until(tap + swing + 0.75);
    EXPECT_NEAR(bottle->position().x, 346, 12) << "swing " << k + 1;
  }
  until(tap + 2.45);
  EXPECT_NEAR(bottle->position().x, 196, 0.01);
  EXPECT_NEAR(bottle->position().y, 347, 0.01);
}

TEST_F(Palace_9_3, TheScrewToolTurnsToAndFroAboutItsGrip) {
  start("Palace_9_3");
  eng::Node* screw = find("Palace_9_3_UseTool_2.png");
  ASSERT_NE(screw, nullptr);
  EXPECT_EQ(screw->anchorPoint(), eng::Vec2(0.8f, 0.7f));
  until(scenetest::toolTimeOf("Palace_9_3") + 0.3);
  const double tap = tapTool(2);
  // The tenth turn ends in the game over's fade.
  for (int k = 0; k < 9; ++k) {
    const double turn = 0.2 + 0.4 * k;
    until(tap + turn + 0.2);
    EXPECT_NEAR(screw->rotation(), 40, kTurnSlack) << "turn " << k + 1;
    until(tap + turn + 0.4);
    EXPECT_NEAR(screw->rotation(), 0, kTurnSlack) << "turn " << k + 1;
  }
}

}  // namespace
