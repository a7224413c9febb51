// Boots the layer headless with one full-screen layer to build on.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/assets.h"
#include "engine/director.h"
#include "engine/record.h"
#include "tools/drivers/driver.h"

namespace widgets {

class Screen : public ::testing::Test {
 protected:
  void SetUp() override { eng::setAssetRoot(VTR_FIXTURES); }
  void TearDown() override { eng::resetLayer(); }

  // Runs a scene holding one layer; `build` fills the layer at launch.
  void boot(const std::function<void(eng::Layer*)>& build) {
    driver.boot([&] {
      eng::Scene* s = eng::Scene::create();
      layer = eng::Layer::create();
      s->addChild(layer);
      build(layer);
      eng::Director::get().runWithScene(s);
    });
  }

  // Log lines that mention `text`.
  static int logLinesWith(const std::string& text) {
    int n = 0;
    for (const auto& d : eng::Record::get().details(eng::RecKind::Log))
      if (d.find(text) != std::string::npos) ++n;
    return n;
  }

  eng::Driver driver;
  eng::Layer* layer = nullptr;
};

}  // namespace widgets
