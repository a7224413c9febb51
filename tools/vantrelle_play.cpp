// The headless player: boots the library as the host would, then drives the
// game as a person would, by tapping at screen coordinates and pressing back,
// on the virtual clock. It prints what a device would show and hear.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "app/boot.h"
#include "app/jni_callbacks.h"
#include "app/level_table.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/driver.h"
#include "engine/pageview.h"
#include "engine/platform.h"
#include "engine/record.h"
#include "engine/snapshot.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "screens/StoryLevelScreen.h"
#include "shell/level_scene.h"
#include "shell/scene_change.h"

namespace {

using eng::Director;
using eng::Node;

enum class Resume { None, Coins, Video };

struct Options {
  std::string store, assets, snapshot, screen;
  double at = -1;
  double seconds = 5;
  bool trace = false;
  std::vector<int> levels;
  int fail = 0;
  Resume resume = Resume::None;
};

void usage() {
  std::fprintf(stderr,
               "usage: vantrelle-play [--store PATH] [--assets DIR] [--seed N] [--trace]\n"
               "                      [--snapshot FILE.svg --at SECONDS] [--seconds S]\n"
               "                      [--level N | --all] [--fail K] [--resume coins|video|none]\n"
               "                      [--screen story|decoration]\n");
}

class Player {
 public:
  explicit Player(const Options& o) : opt_(o) {}

  eng::Driver drv;

  // Advances one frame at a time, taking the snapshot when its time comes.
  void step(double seconds) {
    uint64_t frames = static_cast<uint64_t>(seconds * 60 + 0.5);
    for (uint64_t i = 0; i < frames; ++i) {
      drv.advanceFrames(1);
      snapshotIfDue();
    }
  }
  void snapshotIfDue() {
    if (snapDone_ || opt_.snapshot.empty() || Director::get().time() + 1e-9 < opt_.at) return;
    snapDone_ = true;
    if (!eng::writeSnapshot(opt_.snapshot)) std::fprintf(stderr, "cannot write %s\n", opt_.snapshot.c_str());
  }

  // Waits (in frames) until `ready` holds; false after `limit` seconds.
  bool waitFor(const std::function<bool()>& ready, double limit) {
    for (double t = 0; t < limit; t += eng::kFrame) {
      if (ready()) return true;
      step(eng::kFrame);
    }
    return ready();
  }

  std::string sceneClass() const {
    eng::Scene* s = Director::get().runningScene();
    return s ? s->className() : "";
  }
  bool settledOn(const std::string& cls) const {
    return sceneClass() == cls && !Director::get().isTransitioning();
  }

  void tapNode(Node* n) {
    eng::Vec2 p = drv.screenCentre(n);
    drv.tap(p.x, p.y);
    step(eng::kFrame);
  }

  Node* findButton(int tag) {
    auto v = drv.findAll([&](Node* n) { return n->tag() == tag && dynamic_cast<eng::Button*>(n); });
    return v.empty() ? nullptr : v.front();
  }

  // From the title or a result screen to a settled level select.
  bool toLevelSelect() {
    for (int tries = 0; tries < 4; ++tries) {
      if (settledOn("Level_Screen")) {
        step(1.6);  // its back key and page scroll settle
        return true;
      }
      if (settledOn("VTR_MainScreen")) {
        step(1.2);
        Node* play = drv.findByPicture("VTR_MS_Play.png");
        if (!play) return false;
        tapNode(play);
      } else {
        step(1.1);
        drv.backKey();
      }
      waitFor([&] { return settledOn("Level_Screen"); }, 8);
    }
    return settledOn("Level_Screen");
  }

  void turnToPage(int page) {
    auto views = drv.findAll([](Node* n) { return dynamic_cast<eng::PageView*>(n) != nullptr; });
    if (views.empty()) return;
    auto* pv = static_cast<eng::PageView*>(views.front());
    for (int guard = 0; guard < 6 && pv->currentPageIndex() != page; ++guard) {
      eng::Vec2 c = drv.screenCentre(pv);
      float dir = pv->currentPageIndex() < page ? -1.0f : 1.0f;
      drv.touchBegan(c.x - dir * 250, c.y);
      step(eng::kFrame);
      for (int k = 1; k <= 10; ++k) {
        drv.touchMoved(c.x - dir * 250 + dir * 50 * k, c.y);
        step(eng::kFrame);
      }
      drv.touchEnded(c.x + dir * 250, c.y);
      step(1.0);
    }
  }

  // Plays one level; returns its report line and whether it ended as asked.
  std::pair<std::string, bool> playLevel(int level) {
    char line[256];
    if (!toLevelSelect()) return {"level " + std::to_string(level) + " could not reach the level select", false};
    turnToPage((level - 1) / 20);
    Node* button = findButton(level);
    if (!button) return {"level " + std::to_string(level) + " has no button", false};
    tapNode(button);
    bool left = waitFor([&] { return sceneClass() != "Level_Screen"; }, 3);
    if (!left) {
      bool built = vtr::isSceneBuilt(vtr::firstSceneOfLevel(level));
      std::snprintf(line, sizeof line, built ? "level %d did not start" : "level %d not built", level);
      return {line, false};
    }
    int position = 1;
    bool failed = false, resumed = false;
    for (int guard = 0; guard < 12; ++guard) {
      if (!waitFor([&] { return vtr::runningLevelScene() && !Director::get().isTransitioning() &&
                                vtr::runningLevelScene()->toolsReady(); },
                   60))
        return {"level " + std::to_string(level) + " stuck in " + sceneClass(), false};
      std::string cls = sceneClass();
      vtr::LevelScene* scene = vtr::runningLevelScene();
      bool wrong = !failed && opt_.fail == position;
      eng::Button* pick = nullptr;
      for (eng::Button* b : scene->toolButtons())
        if (b && scene->isRightTag(b->tag()) != wrong) {
          pick = b;
          break;
        }
      if (!pick) return {"level " + std::to_string(level) + " has no tool to tap in " + cls, false};
      tapNode(pick);
      if (!waitFor([&] { return sceneClass() != cls; }, 60))
        return {"level " + std::to_string(level) + " never left " + cls, false};
      waitFor([&] { return !Director::get().isTransitioning(); }, 5);
      std::string next = sceneClass();
      if (next == "GameOver") {
        failed = true;
        if (opt_.resume == Resume::None) {
          std::snprintf(line, sizeof line, "level %d game over in scene %d (%s)", level, position, cls.c_str());
          return {line, opt_.fail == position};
        }
        if (!resumeFromGameOver()) {
          std::snprintf(line, sizeof line, "level %d game over in scene %d (%s), resume failed", level, position,
                        cls.c_str());
          return {line, false};
        }
        resumed = true;
        continue;
      }
      if (next == "Level_Complete_View" || next == "Level_Screen") {
        eng::Store& st = eng::Store::get();
        std::snprintf(line, sizeof line, "level %d complete: coins %d, open level %d", level, st.getInt("Coin"),
                      st.getInt("Open_Level"));
        bool asked = opt_.fail == 0 || (resumed && opt_.resume != Resume::None);
        return {line, asked};
      }
      ++position;
    }
    return {"level " + std::to_string(level) + " did not end", false};
  }

  bool resumeFromGameOver() {
    step(1.0);
    if (opt_.resume == Resume::Coins) {
      Node* coin = findButton(1001);
      if (!coin || !coin->isVisibleInTree()) return false;
      tapNode(coin);
    } else {
      Node* video = findButton(1002);
      if (!video) return false;
      tapNode(video);
      step(0.2);
      // The host answers the request: the video opens, pays and closes.
      vtr::onHostCallback(vtr::HostCallback::RewardedAdOpened);
      vtr::onHostCallback(vtr::HostCallback::EarnedReward);
      vtr::onHostCallback(vtr::HostCallback::RewardedAdClosed);
    }
    return waitFor([&] { return vtr::runningLevelScene() != nullptr; }, 5);
  }

 private:
  const Options& opt_;
  bool snapDone_ = false;
};

bool parse(int argc, char** argv, Options& o) {
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    const char* v = nullptr;
    if (a == "--trace") {
      o.trace = true;
    } else if (a == "--all") {
      for (int l = 1; l <= vtr::kLevelCount; ++l) o.levels.push_back(l);
    } else if (a == "--store" || a == "--assets" || a == "--snapshot" || a == "--screen" || a == "--seed" ||
               a == "--at" || a == "--seconds" || a == "--level" || a == "--fail" || a == "--resume") {
      if (!(v = value())) return false;
      char* end = nullptr;
      if (a == "--store") o.store = v;
      if (a == "--assets") o.assets = v;
      if (a == "--snapshot") o.snapshot = v;
      if (a == "--screen") o.screen = v;
      if (a == "--seed") eng::seedRandom(static_cast<uint32_t>(std::strtoul(v, &end, 10)));
      if (a == "--at") o.at = std::strtod(v, &end);
      if (a == "--seconds") o.seconds = std::strtod(v, &end);
      if (a == "--level") {
        long l = std::strtol(v, &end, 10);
        if (l < 1 || l > vtr::kLevelCount) return false;
        o.levels.push_back(static_cast<int>(l));
      }
      if (a == "--fail") o.fail = static_cast<int>(std::strtol(v, &end, 10));
      if (a == "--resume") {
        std::string r = v;
        if (r == "coins") o.resume = Resume::Coins;
        else if (r == "video") o.resume = Resume::Video;
        else if (r == "none") o.resume = Resume::None;
        else return false;
      }
      if (end && *end) return false;
    } else {
      return false;
    }
  }
  if (!o.snapshot.empty() && o.at < 0) return false;
  if (o.fail < 0 || o.fail > vtr::kMaxChainLength) return false;
  if (!o.screen.empty() && o.screen != "story" && o.screen != "decoration") return false;
  if (!o.screen.empty() && !o.levels.empty()) return false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (!parse(argc, argv, opt)) {
    usage();
    return 2;
  }
  std::string tmpDir;
  if (opt.store.empty()) {
    char tmpl[] = "/tmp/vantrelle-play-XXXXXX";
    if (!mkdtemp(tmpl)) {
      std::perror("mkdtemp");
      return 1;
    }
    tmpDir = tmpl;
    opt.store = tmpDir + "/store.db";
  }
  Player p(opt);
  vtr::BootOptions boot;
  boot.store = opt.store;
  boot.assets = opt.assets;
  vtr::bootGame(p.drv, boot);

  bool ok = true;
  std::vector<std::string> lines;
  if (!opt.screen.empty()) {
    // Nothing in the game opens these two; the player shows them directly.
    eng::Director::get().replaceScene(
        opt.screen == "story" ? vtr::StoryLevelScreen::createScene() : vtr::DecorationScreen::createScene(),
        eng::Transition::CrossFade, 0.5);
  }
  if (opt.levels.empty()) {
    p.step(std::max(opt.seconds, opt.at));
  } else {
    for (int level : opt.levels) {
      auto [line, good] = p.playLevel(level);
      lines.push_back(line);
      ok = ok && good;
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
    }
    if (opt.at > Director::get().time()) p.step(opt.at - Director::get().time());
  }
  if (opt.trace)
    for (auto& e : p.drv.record().events()) std::printf("%s\n", e.line().c_str());
  eng::resetLayer();
  eng::Store::get().close();
  if (!tmpDir.empty()) {
    std::remove(opt.store.c_str());
    rmdir(tmpDir.c_str());
  }
  return ok ? 0 : 1;
}
