/*
 * Runs particle systems, progress timers and a wave grid on a booted layer and checks their state
 * after set stretches of time. The build callback starts the actions, so the time passed to
 * `driver` counts from launch. Values read in mid-action get a tolerance.
 */
#include <gtest/gtest.h>

#include "engine/action.h"
#include "engine/grid.h"
#include "engine/particle.h"
#include "engine/progress.h"
#include "harness.h"

namespace {

class Effects : public widgets::Screen {};

TEST_F(Effects, ParticleSystemStopsAfterThePlistDuration) {
  eng::ParticleSystem* p = nullptr;
  boot([&](eng::Layer* l) {
    p = eng::ParticleSystem::create("particles/burst.plist");
    l->addChild(p);
  });
  EXPECT_DOUBLE_EQ(p->duration(), 0.5);
  EXPECT_TRUE(p->isActive());
  driver.advance(0.6);
  EXPECT_FALSE(p->isActive());
  // A reset starts the 0.5 seconds afresh: 0.3 later the system still runs, although 0.9 have
  // passed since launch.
  p->resetSystem();
  driver.advance(0.3);
  EXPECT_TRUE(p->isActive()) << "restarted";
  p->stopSystem();
  EXPECT_FALSE(p->isActive());
}

TEST_F(Effects, MissingPlistIsLoggedAndRunsWithoutEnd) {
  eng::ParticleSystem* p = nullptr;
  boot([&](eng::Layer* l) {
    p = eng::ParticleSystem::create("Tool_Complete.plist");
    l->addChild(p);
  });
  EXPECT_EQ(logLinesWith("Tool_Complete.plist"), 1);
  // -1 stands for no end, so 5 seconds later the system is still active.
  EXPECT_DOUBLE_EQ(p->duration(), -1);
  driver.advance(5);
  EXPECT_TRUE(p->isActive());
}

TEST_F(Effects, BarGrowsFromItsMidpointWithTheProgressAction) {
  eng::ProgressTimer* bar = nullptr;
  boot([&](eng::Layer* l) {
    bar = eng::ProgressTimer::create(eng::Sprite::create("img/w300h200.png"));
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setMidpoint(eng::Vec2(0, 1));
    // The bar changes in width alone, growing from x 0: half of 300 is 150, while the height stays
    // 200.
    bar->setBarChangeRate(eng::Vec2(1, 0));
    bar->setPercentage(0);
    l->addChild(bar);
    bar->runAction(eng::progressFromTo(0.5, 0, 100));
  });
  EXPECT_EQ(bar->pictureName(), "img/w300h200.png");
  driver.advance(0.25);
  EXPECT_NEAR(bar->percentage(), 50, 1e-3);
  eng::Rect shown = bar->shownRect();
  EXPECT_NEAR(shown.minX(), 0, 1e-3);
  EXPECT_NEAR(shown.size.width, 150, 1e-2);
  EXPECT_NEAR(shown.size.height, 200, 1e-3);
  // Runs 0.25 past the end of the action; the percentage has to stay at 100.
  driver.advance(0.5);
  EXPECT_FLOAT_EQ(bar->percentage(), 100);
}

TEST_F(Effects, ProgressToStartsFromTheCurrentPercentage) {
  eng::ProgressTimer* ring = nullptr;
  boot([&](eng::Layer* l) {
    ring = eng::ProgressTimer::create(eng::Sprite::create("img/w40h20.png"));
    ring->setPercentage(100);
    l->addChild(ring);
    ring->runAction(eng::progressTo(1.0, 80));
  });
  driver.advance(0.5);
  // Halfway from 100 to 80; a start from 0 would give 40 here.
  EXPECT_NEAR(ring->percentage(), 90, 1e-3);
  driver.advance(1.0);
  EXPECT_FLOAT_EQ(ring->percentage(), 80);
}

TEST_F(Effects, WaveRunsWhileItsActionRuns) {
  eng::NodeGrid* grid = nullptr;
  boot([&](eng::Layer* l) {
    grid = eng::NodeGrid::create();
    l->addChild(grid);
    grid->runAction(eng::repeatForever(eng::waves(3, 10, 10, 5, 13, true, true)));
  });
  driver.advance(7.0);
  EXPECT_TRUE(grid->isWaveRunning());
  EXPECT_EQ(grid->wave().columns, 10);
  EXPECT_EQ(grid->wave().waves, 5);
  EXPECT_FLOAT_EQ(grid->wave().amplitude, 13);
  // The action repeats without end, so the wave lasts until it is stopped, and then ends at once,
  // with no frame in between.
  grid->stopAllActions();
  EXPECT_FALSE(grid->isWaveRunning());
}

}  // namespace
