// Boots the game headless and opens the story screens directly, as the
// player's --screen option does.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/globals.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/label.h"
#include "engine/record.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "screens/StoryLevelScreen.h"
#include "tools/drivers/boot.h"
#include "tools/drivers/driver.h"

#include "app/level_table.h"
#include "tests/common/node_checks.h"
#include "tests/common/temp_dir.h"

namespace story {

class StoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    storeFile = dir.file("store.db");
    newProcess();
  }
  void TearDown() override {
    eng::resetLayer();
    eng::Store::get().close();
  }

  // What a new process starts with: the decoration screen's memory is gone.
  static void newProcess() {
    vtr::TotalCoin = 0;
    std::memset(vtr::CheckPurchesed, 0, sizeof vtr::CheckPurchesed);
    vtr::Decorate_hint = nullptr;
  }

  // A new device: no store file, nothing in memory.
  void freshInstall() {
    eng::resetLayer();
    eng::Store::get().close();
    std::remove(storeFile.c_str());
    newProcess();
  }


  // Launches on the test's store file, into the title screen.
  void boot() { vtr::bootGame(drv, vtr::BootOptions{storeFile, "", true}); }

  // Replaces the title with a story screen through a 0.5 s cross-fade and
  // waits until its input is live.
  void open(eng::Scene* (*build)()) {
    drv.advance(0.1);
    eng::Director::get().replaceScene(build(), eng::Transition::CrossFade, 0.5);
    drv.advance(1.2);
    eng::Record::get().clear();
  }

  void tapNode(eng::Node* n) { drv.tap(drv.screenCentre(n)); }

  eng::Node* picture(const std::string& file) { return drv.findByPicture(file); }

  eng::Label* labelWithText(const std::string& text) {
    auto v =
        drv.findAll([&](eng::Node* n) { return dynamic_cast<eng::Label*>(n) && n->displayText() == text; });
    return v.empty() ? nullptr : static_cast<eng::Label*>(v.front());
  }

  // Sound files played since the record was last cleared.
  std::vector<std::string> played() const {
    std::vector<std::string> out;
    for (const auto& d : eng::Record::get().details(eng::RecKind::Play))
      out.push_back(d.substr(0, d.find(" #")));
    return out;
  }
  int playCount(const std::string& file) const {
    auto p = played();
    return static_cast<int>(std::count(p.begin(), p.end(), file));
  }
  std::vector<std::string> scenes() const { return eng::Record::get().details(eng::RecKind::Scene); }
  int logLinesWith(const std::string& text) const {
    int n = 0;
    for (const auto& d : eng::Record::get().details(eng::RecKind::Log))
      if (d.find(text) != std::string::npos) ++n;
    return n;
  }
  std::string runningClass() const { return drv.scene() ? drv.scene()->className() : ""; }

  eng::Driver drv;
  testtmp::TempDir dir{"vtr-story"};
  std::string storeFile;
};

// While alive, `stand` (null: nothing, a class not built) takes the place
// of class `cls`.
struct StandIn {
  std::string cls;
  vtr::SceneFactory kept;
  explicit StandIn(std::string c, vtr::SceneFactory stand = nullptr)
      : cls(std::move(c)), kept(vtr::swapScene(cls, stand)) {}
  ~StandIn() { vtr::swapScene(cls, kept); }
};
using NotBuilt = StandIn;

}  // namespace story
