// The headless player: boots the library as the host would, then drives the
// game as a person would, by tapping at screen coordinates and pressing back,
// on the virtual clock. It prints what a device would show and hear.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "app/level_table.h"
#include "engine/director.h"
#include "engine/driver.h"
#include "engine/platform.h"
#include "engine/record.h"
#include "engine/snapshot.h"
#include "engine/store.h"
#include "screens/DecorationScreen.h"
#include "screens/StoryLevelScreen.h"
#include "shell/scene_change.h"

namespace {

using eng::Director;
using vtr::Resume;

struct Options {
  std::string store, assets, snapshot, screen;
  double at = -1;
  double seconds = 5;
  bool trace = false;
  bool all = false;  // every level, those not built only named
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
  explicit Player(const Options& o) : opt_(o) {
    play.fail = o.fail;
    play.resume = o.resume;
    play.afterFrame = [this] { snapshotIfDue(); };
  }

  eng::Driver drv;
  vtr::Autoplay play{drv};

  void step(double seconds) { play.step(seconds); }
  // Takes the snapshot when its time comes.
  void snapshotIfDue() {
    if (snapDone_ || opt_.snapshot.empty() || Director::get().time() + 1e-9 < opt_.at) return;
    snapDone_ = true;
    if (!eng::writeSnapshot(opt_.snapshot)) std::fprintf(stderr, "cannot write %s\n", opt_.snapshot.c_str());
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
      o.all = true;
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
        if (r == "coins")
          o.resume = Resume::Coins;
        else if (r == "video")
          o.resume = Resume::Video;
        else if (r == "none")
          o.resume = Resume::None;
        else
          return false;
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
      // Under --all a level whose scenes are not built is only named: a tap
      // on it would leave the level select with its input off.
      if (opt.all && !vtr::isSceneBuilt(vtr::firstSceneOfLevel(level))) {
        std::printf("level %d not built\n", level);
        continue;
      }
      auto [line, good] = p.play.playLevel(level);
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
    for (const char* side : {"", "-journal", "-wal", "-shm"}) std::remove((opt.store + side).c_str());
    rmdir(tmpDir.c_str());
  }
  return ok ? 0 : 1;
}
