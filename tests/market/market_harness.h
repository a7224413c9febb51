// Starts a market scene as the level select or the scene before it would,
// and watches what it shows and plays.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/boot.h"
#include "app/globals.h"
#include "app/level_table.h"
#include "engine/audio.h"
#include "engine/director.h"
#include "engine/record.h"
#include "engine/store.h"
#include "shell/level_scene.h"
#include "shell/scene_change.h"

namespace markettest {

struct MarketFixture : ::testing::Test {
  eng::Driver drv;
  double sceneStart = 0;  // scene time 0: the start of the incoming fade

  // Boots into the title, then starts `cls` as its chain would: a first
  // scene with a 0.5 s fade, a later one after the chain state of the
  // scenes before it (all their bars full).
  void start(const std::string& cls) {
    vtr::bootGame(drv);
    drv.advance(1.5);
    vtr::ScenePlace at = vtr::scenePlace(cls);
    ASSERT_GT(at.level, 0) << cls;
    if (at.position > 1) {
      vtr::isTotalSubLevel = vtr::chainLength(at.level);
      vtr::_CurrentStoryLevel = at.level;
      vtr::_whichSubPalace = at.position;
      vtr::isLevelTemp = 1;
    }
    vtr::SceneFactory f = vtr::findScene(cls);
    ASSERT_NE(f, nullptr) << cls << " is not registered";
    drv.record().clear();
    ASSERT_TRUE(eng::Director::get().replaceScene(f(), eng::Transition::CrossFade, 0.5));
    drv.advanceFrames(1);
    sceneStart = eng::Director::get().time();
  }
  void TearDown() override { eng::resetLayer(); }

  // Scene time now.
  double now() const { return eng::Director::get().time() - sceneStart; }
  // Advances to scene time t.
  void until(double t) {
    double d = t - now();
    if (d > 0) drv.advance(d);
  }
  vtr::LevelScene* scene() const { return vtr::runningLevelScene(); }
  eng::Button* tool(int tag) const { return scene()->toolButtons().at(tag - 1); }
  // Taps a tool button where the screen shows it; returns the scene time of
  // the frame that handles the tap.
  double tapTool(int tag) {
    eng::Vec2 p = drv.screenCentre(tool(tag));
    drv.tap(p.x, p.y);
    drv.advanceFrames(1);
    return now();
  }

  // Scene times at which `file` started playing (looped or not).
  std::vector<double> playsOf(const std::string& file) const {
    std::vector<double> out;
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Play && e.detail.rfind(file + " ", 0) == 0) out.push_back(e.time - sceneStart);
    return out;
  }
  // The first change of screen after scene start, as "<Class> <transition> <seconds>", and its scene time.
  std::pair<std::string, double> nextScreen() const {
    for (auto& e : drv.record().events())
      if (e.kind == eng::RecKind::Scene && e.time > sceneStart + 1e-9) return {e.detail, e.time - sceneStart};
    return {"", -1};
  }
  bool playingFile(const std::string& file) const { return eng::Audio::get().isPlayingFile(file); }
  // Skeleton record lines that mention `what`, for checking what a character did.
  std::vector<std::string> skeletonLines(const std::string& what) const {
    std::vector<std::string> out;
    for (auto& d : drv.record().details(eng::RecKind::Skeleton))
      if (d.find(what) != std::string::npos) out.push_back(d);
    return out;
  }
};

}  // namespace markettest
