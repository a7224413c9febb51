// The headless player: boots the library as the host would, then drives the
// game as a person would, by tapping at screen coordinates and pressing back,
// on the virtual clock. It prints what a device would show and hear.
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/level_table.h"
#include "app/screen_names.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "engine/record.h"
#include "engine/store.h"
#include "shell/scene_change.h"
#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "tools/drivers/command_line.h"
#include "tools/drivers/driver.h"
#include "tools/drivers/snapshot.h"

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

// The longest run asked for by --seconds or --at, in simulated seconds.
constexpr double kMaxSeconds = 3600;

const char* const kUsage =
    "usage: vantrelle-play [--store PATH] [--assets DIR] [--seed N] [--trace]\n"
    "                      [--snapshot FILE.svg --at SECONDS] [--seconds S]\n"
    "                      [--level N | --all] [--fail K] [--resume coins|video|none]\n"
    "                      [--screen story|decoration] [--help]\n"
    "  --seconds and --at take 0 to 3600 simulated seconds; --level 1 to 50;\n"
    "  --fail K (a scene of the level's chain) and --resume need --level.\n"
    "exit status: 0 when every level ended as asked and all was kept and written; 1 when a level,\n"
    "  the snapshot, the store or standard output failed (said on standard error); 2 on a bad argument.\n";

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
    snapFailed_ = !eng::writeSnapshot(opt_.snapshot);
    if (snapFailed_)
      std::fprintf(stderr, "vantrelle-play: --snapshot %s: cannot write it\n", opt_.snapshot.c_str());
  }
  bool snapshotWritten() const { return !snapFailed_; }

 private:
  const Options& opt_;
  bool snapDone_ = false;
  bool snapFailed_ = false;
};

// An empty text when the options are good, else what is wrong with which.
std::string parse(int argc, char** argv, Options& o, bool& help) {
  bool failSet = false, resumeSet = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      help = true;
      return "";
    }
    if (a == "--trace") {
      o.trace = true;
      continue;
    }
    if (a == "--all") {
      o.all = true;
      continue;
    }
    const bool takesValue = a == "--store" || a == "--assets" || a == "--snapshot" || a == "--screen" ||
                            a == "--seed" || a == "--at" || a == "--seconds" || a == "--level" ||
                            a == "--fail" || a == "--resume";
    if (!takesValue) return a + ": no such option";
    std::string v;
    if (std::string missing = vtr::takeValue(argc, argv, i, v); !missing.empty()) return missing;
    char* end = nullptr;
    auto seconds = [&](double& out) -> std::string {
      double d = std::strtod(v.c_str(), &end);
      if (v.empty() || *end || !std::isfinite(d) || d < 0 || d > kMaxSeconds)
        return a + " " + v + ": not a number of seconds from 0 to 3600";
      out = d;
      return "";
    };
    auto whole = [&](uint64_t lo, uint64_t hi, uint64_t& out) { return vtr::readWhole(a, v, lo, hi, out).empty(); };
    std::string err;
    uint64_t n = 0;
    if (a == "--store") {
      err = vtr::checkStorePath(v);
      o.store = v;
    }
    if (a == "--assets") o.assets = v;
    if (a == "--snapshot") o.snapshot = v;
    if (a == "--screen") {
      if (v != "story" && v != "decoration") return a + " " + v + ": not story or decoration";
      o.screen = v;
    }
    if (a == "--seed") {
      uint32_t seed = 0;
      err = vtr::readSeed(a, v, seed);
      if (err.empty()) eng::seedRandom(seed);
    }
    if (a == "--at") err = seconds(o.at);
    if (a == "--seconds") err = seconds(o.seconds);
    if (a == "--level") {
      if (!whole(1, vtr::kLevelCount, n)) return a + " " + v + ": not a level from 1 to 50";
      o.levels.push_back(static_cast<int>(n));
    }
    if (a == "--fail") {
      if (!whole(0, vtr::kMaxChainLength, n)) return a + " " + v + ": not a scene from 1 to 4 (0: none)";
      o.fail = static_cast<int>(n);
      failSet = true;
    }
    if (a == "--resume") {
      if (v == "coins")
        o.resume = Resume::Coins;
      else if (v == "video")
        o.resume = Resume::Video;
      else if (v == "none")
        o.resume = Resume::None;
      else
        return a + " " + v + ": not coins, video or none";
      resumeSet = true;
    }
    if (!err.empty()) return err;
  }
  if (o.all && !o.levels.empty()) return "--level and --all: give one or the other";
  if ((failSet || resumeSet) && o.levels.empty())
    return std::string(failSet ? "--fail" : "--resume") + ": needs --level";
  if (!o.snapshot.empty() && o.at < 0) return "--snapshot: needs --at";
  if (!o.screen.empty() && (o.all || !o.levels.empty())) return "--screen: cannot go with --level or --all";
  for (int level : o.levels)
    if (o.fail > vtr::chainLength(level))
      return "--fail " + std::to_string(o.fail) + ": level " + std::to_string(level) + " has " +
             std::to_string(vtr::chainLength(level)) + (vtr::chainLength(level) == 1 ? " scene" : " scenes");
  if (o.all)
    for (int l = 1; l <= vtr::kLevelCount; ++l) o.levels.push_back(l);
  // Files: the asset root must be a folder; the store is another
  // program's file or is ours, and a snapshot is never written over it.
  struct stat sb;
  if (!o.assets.empty() && stat(o.assets.c_str(), &sb) != 0) return "--assets " + o.assets + ": no such folder";
  if (!o.assets.empty() && !S_ISDIR(sb.st_mode)) return "--assets " + o.assets + ": not a folder";
  if (!o.store.empty()) {
    const std::string foreign = vtr::checkStore(o.store);
    if (!foreign.empty()) return foreign;
  }
  if (vtr::isStoreFile(o.snapshot, o.store))
    return "--snapshot " + o.snapshot + ": a file of the store (--store " + o.store + "); give another path";
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  vtr::startCommand();
  Options opt;
  bool help = false;
  const std::string bad = parse(argc, argv, opt, help);
  if (help) {
    std::fputs(kUsage, stdout);
    return vtr::finishOutput("vantrelle-play") ? 0 : 1;
  }
  if (!bad.empty()) {
    vtr::sayBadArgument("vantrelle-play", bad);
    return 2;
  }
  if (opt.store.empty()) {
    const std::string why = vtr::makeTemporaryStore("vantrelle-play", opt.store);
    if (!why.empty()) {
      std::fprintf(stderr, "vantrelle-play: %s\n", why.c_str());
      return 1;
    }
  }
  // A trace goes out line by line, so that a run that hangs or is stopped
  // still shows how far it came.
  if (opt.trace) std::setvbuf(stdout, nullptr, _IOLBF, 0);
  if (opt.trace) eng::Record::get().setSink([](const eng::RecEvent& e) { vtr::printLine(e.line()); });
  Player p(opt);
  vtr::BootOptions boot;
  boot.store = opt.store;
  boot.assets = opt.assets;
  vtr::bootGame(p.drv, boot);
  // A store that did not open is a failure even if nothing was set; one
  // that failed a flush is judged at the close, which tries again.
  const bool opened = eng::Store::get().persistent();

  bool ok = true;
  if (!opt.screen.empty()) {
    // Nothing in the game opens these two; the player shows them directly.
    vtr::SceneFactory f =
        vtr::findScreen(opt.screen == "story" ? vtr::kStoryListScreen : vtr::kDecorationScreen);
    eng::Director::get().replaceScene(f(), eng::Transition::CrossFade, 0.5);
  }
  if (opt.levels.empty()) {
    p.step(std::max(opt.seconds, opt.at));
  } else {
    for (int level : opt.levels) {
      // Under --all a level whose scenes are not built is only named: a tap
      // on it would leave the level select with its input off.
      if (opt.all && !vtr::isSceneBuilt(vtr::firstSceneOfLevel(level))) {
        vtr::printLine("level " + std::to_string(level) + " not built");
        continue;
      }
      const vtr::LevelOutcome out = p.play.playLevel(level);
      ok = ok && out.asked;
      vtr::printLine(out.line, true);
      if (!out.why.empty()) std::fprintf(stderr, "vantrelle-play: %s: %s\n", out.line.c_str(), out.why.c_str());
    }
    if (opt.at > Director::get().time()) p.step(opt.at - Director::get().time());
  }
  if (!p.snapshotWritten()) ok = false;
  eng::Record::get().setSink({});
  eng::resetLayer();
  eng::Store& store = eng::Store::get();
  store.close();
  // The outcome, once: a problem the close's retry mended lost nothing.
  if (store.lostWrites() || !opened) {
    ok = false;
    if (!store.problem().empty())
      std::fprintf(stderr, "vantrelle-play: store: %s; some progress was not kept\n", store.problem().c_str());
    else
      std::fprintf(stderr, "vantrelle-play: store \"%s\": some progress was not kept\n", opt.store.c_str());
  }
  vtr::removeTemporaryStore();
  if (!vtr::finishOutput("vantrelle-play")) ok = false;
  return ok ? 0 : 1;
}
