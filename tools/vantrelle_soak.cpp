// The random-input soak: from a seed, it plays random sessions on a store
// file, as a restless person and a flaky host would: taps at random points
// and on random buttons, swipes, back keys, background and foreground,
// reward callbacks from a second thread, whole levels played with wrong
// tools, resumes and replays, and relaunches. After every frame it checks
// what must always hold, and stops at the first broken rule with the seed and
// the events that led there.
#include <pthread.h>
#include <sqlite3.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/globals.h"
#include "app/jni_callbacks.h"
#include "app/level_table.h"
#include "app/screen_names.h"
#include "engine/audio.h"
#include "engine/button.h"
#include "engine/director.h"
#include "engine/host.h"
#include "engine/platform.h"
#include "engine/record.h"
#include "engine/store.h"
#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "tools/drivers/command_line.h"
#include "tools/drivers/driver.h"
#include "tools/drivers/store_watch.h"

namespace {

using eng::Director;
using vtr::HostCallback;

constexpr uint64_t kLongRun = 1000000;
constexpr uint64_t kMostEvents = 1000000000;
constexpr size_t kShownEvents = 40;
// A session with no change of screen for this long is stuck (a level that
// is not built yet leaves the level list without input); the person kills
// the app and starts it again.
constexpr double kStuckSeconds = 300;

const char* const kShellScreens[] = {vtr::kTitleScreen,        vtr::kLevelSelectScreen, vtr::kGameOverScreen,
                                     vtr::kLevelCompleteScreen, vtr::kStoryListScreen,   vtr::kDecorationScreen};

struct Options {
  uint32_t seed = 1;
  uint64_t events = 20000;
  std::string store;
  bool verbose = false;
  bool temporary = false;     // the store is the soak's own, fresh
  bool storeExisted = false;  // the store file was there before the run
  std::string storeCopy;      // then: the file as it was, kept for a replay
  std::string program;        // the soak as it was called, for the replay line
};

// A copy of the store file as it was before the run, with what its log
// held folded in (a copy beside the file, so that the replay line can put
// it back), under "<store>.soak-start" or, when a file of that name is
// there already, the first free "<store>.soak-start.N". Empty, with the
// reason in `why`, when it cannot be made.
std::string copyStore(const std::string& path, std::string& why) {
  std::string copy = path + ".soak-start";
  struct stat sb;
  for (int n = 1; lstat(copy.c_str(), &sb) == 0; ++n) copy = path + ".soak-start." + std::to_string(n);
  // Made here, so that nothing of anyone else's is written over.
  int to = open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
  if (to < 0) {
    why = std::strerror(errno);
    return "";
  }
  close(to);
  bool ok = false;
  if (stat((path + "-wal").c_str(), &sb) == 0) {
    // A log to fold in: SQLite reads the file with it.
    sqlite3* from = nullptr;
    sqlite3* db = nullptr;
    ok = sqlite3_open_v2(eng::Store::sqlitePath(path).c_str(), &from, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
         sqlite3_open_v2(eng::Store::sqlitePath(copy).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
    if (ok) {
      sqlite3_backup* b = sqlite3_backup_init(db, "main", from, "main");
      ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
      ok = sqlite3_backup_finish(b) == SQLITE_OK && ok;
    }
    // The copy is a plain file, without a log beside it.
    ok = ok && sqlite3_exec(db, "PRAGMA journal_mode=DELETE", nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(from);
    sqlite3_close(db);
  }
  if (!ok) {
    // No log, or a file SQLite cannot read (the launch moves it aside):
    // its bytes are the store as it is, and no SQLite open leaves a log
    // or an index beside it.
    const int from = open(path.c_str(), O_RDONLY);
    to = open(copy.c_str(), O_WRONLY | O_TRUNC);
    char buf[65536];
    ssize_t n = 0;
    ok = from >= 0 && to >= 0;
    while (ok && (n = read(from, buf, sizeof buf)) > 0)
      for (ssize_t done = 0, w = 0; ok && done < n; done += w) ok = (w = write(to, buf + done, n - done)) > 0;
    ok = ok && n == 0 && fsync(to) == 0;
    if (!ok) why = std::strerror(errno);
    if (from >= 0) close(from);
    if (to >= 0) ok = close(to) == 0 && ok;
  }
  if (!ok) std::remove(copy.c_str());
  return ok ? copy : "";
}

const char* const kUsage =
    "usage: vantrelle-soak [--seed N] [--events M | --long] [--store PATH] [--verbose] [--help]\n"
    "  --seed     0 to 4294967295 (default 1)\n"
    "  --events   1 to 1000000000 (default 20000)\n"
    "  --long     1000000 events\n"
    "  --store    a store file of this game's, or a path where none is yet\n"
    "             (default: a fresh temporary store, removed at the end and on a signal)\n"
    "  --verbose  print every event as it runs\n"
    "exit status: 0 when every rule held; 1 when one broke (with a replay line), or the store,\n"
    "  TMPDIR or standard output cannot be used; 2 on a bad argument.\n";

// An empty text when the options are good, else what is wrong with which.
std::string parse(int argc, char** argv, Options& o, bool& help) {
  bool events = false, longRun = false;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      help = true;
      return "";
    }
    if (a == "--verbose") {
      o.verbose = true;
      continue;
    }
    if (a == "--long") {
      longRun = true;
      o.events = kLongRun;
      continue;
    }
    if (a != "--seed" && a != "--events" && a != "--store") return a + ": no such option";
    std::string v;
    if (std::string missing = vtr::takeValue(argc, argv, i, v); !missing.empty()) return missing;
    std::string err;
    if (a == "--seed") err = vtr::readSeed(a, v, o.seed);
    if (a == "--events") {
      err = vtr::readWhole(a, v, 1, kMostEvents, o.events);
      events = true;
    }
    if (a == "--store") {
      err = vtr::checkStorePath(v);
      o.store = v;
    }
    if (!err.empty()) return err;
  }
  if (events && longRun) return "--events and --long: give one or the other";
  if (!o.store.empty()) return vtr::checkStore(o.store);
  return "";
}

// A word as the shell reads it back.
std::string shellWord(const std::string& s) {
  if (!s.empty() && s.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_-./=:,+@%") ==
                        std::string::npos)
    return s;
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

const char* callbackName(HostCallback c) {
  switch (c) {
    case HostCallback::RewardedAdOpened:
      return "rewardedAdOpened";
    case HostCallback::RewardedAdClosed:
      return "rewardedAdClosed";
    case HostCallback::RewardedAdFailedToShow:
      return "rewardedAdFailedToShow";
    case HostCallback::EarnedReward:
      return "earnedReward";
    case HostCallback::RewardAdLoaded:
      return "rewardAdLoaded";
    case HostCallback::RewardAdFailedToLoad:
      return "rewardAdFailedToLoad";
    case HostCallback::UserEarnedReward:
      return "userEarnedReward";
  }
  return "?";
}

// The host's second thread: it delivers the callbacks it is handed while the
// game thread goes on running frames.
class CallbackThread {
 public:
  // The signals that stop the soak reach the game thread only: their handler
  // removes the store's files while nothing opens them again.
  CallbackThread() {
    sigset_t stop, old;
    sigemptyset(&stop);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&stop, sig);
    pthread_sigmask(SIG_BLOCK, &stop, &old);
    thread_ = std::thread([this] { run(); });
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
  }
  ~CallbackThread() {
    {
      std::lock_guard<std::mutex> lock(m_);
      quit_ = true;
    }
    cv_.notify_all();
    thread_.join();
  }
  // Returns once the last of them is on its way, so that it lands while the
  // game thread runs its next frame.
  void post(std::vector<HostCallback> calls) {
    std::unique_lock<std::mutex> lock(m_);
    for (HostCallback c : calls) queue_.push_back(c);
    cv_.notify_all();
    cv_.wait(lock, [this] { return queue_.empty(); });
  }
  // Until every posted callback has been delivered.
  void waitIdle() {
    std::unique_lock<std::mutex> lock(m_);
    cv_.wait(lock, [this] { return queue_.empty() && !busy_; });
  }

 private:
  void run() {
    std::unique_lock<std::mutex> lock(m_);
    for (;;) {
      cv_.wait(lock, [this] { return quit_ || !queue_.empty(); });
      if (queue_.empty()) return;
      HostCallback c = queue_.front();
      queue_.pop_front();
      busy_ = true;
      lock.unlock();
      cv_.notify_all();
      vtr::onHostCallback(c);
      lock.lock();
      busy_ = false;
      cv_.notify_all();
    }
  }
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<HostCallback> queue_;
  bool busy_ = false;
  bool quit_ = false;
  std::thread thread_;
};

enum class Ev { Tap, TapButton, Swipe, Back, Wait, Background, Callback, RewardFlow, PlayLevel, Relaunch };

struct Event {
  uint64_t index = 0;
  uint64_t frame = 0;
  std::string text;  // what it did, on which screen
};

class Soak {
 public:
  explicit Soak(const Options& o) : opt_(o), rng_(o.seed), store_(o.store) {
    play_.afterFrame = [this] { afterFrame(); };
    for (const std::string& c : vtr::allSceneClasses()) known_.insert(c);
    for (const char* c : kShellScreens) known_.insert(c);
    built_ = vtr::builtLevels();
  }

  // A rule of the game broke: the run ended with a replay line.
  bool broken() const { return !failure_.empty(); }

  int run() {
    // First, so that a sanitizer that stops the run leaves the seed behind.
    std::printf("soak: seed %u, %llu events, store %s\n", opt_.seed,
                static_cast<unsigned long long>(opt_.events), store_.c_str());
    std::fflush(stdout);
    eng::seedRandom(opt_.seed);
    auto wall0 = std::chrono::steady_clock::now();
    launch();
    // A long run says how far it is every tenth, on standard error.
    const uint64_t tenth = opt_.events >= 100000 ? opt_.events / 10 : 0;
    for (uint64_t i = 0; i < opt_.events && going(); ++i) {
      event(i);
      if (tenth && (i + 1) % tenth == 0) {
        std::fprintf(stderr, "soak: %llu of %llu events, %.0f s of wall time\n",
                     static_cast<unsigned long long>(i + 1), static_cast<unsigned long long>(opt_.events),
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count());
      }
    }
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    totalFrames_ += Director::get().frames();
    eng::resetLayer();
    eng::Store::get().close();
    // The user's store, not the game, stopped the run: said once, no replay.
    if (!unusable_.empty()) {
      std::fprintf(stderr, "vantrelle-soak: store: %s; the soak needs a store it can write\n", unusable_.c_str());
      return 1;
    }
    if (!failure_.empty()) {
      report();
      return 1;
    }
    summary(wall);
    return 0;
  }

 private:
  // ---- the events ----
  uint32_t draw() { return static_cast<uint32_t>(rng_()); }

  void event(uint64_t i) {
    if (late_) {
      callbacks_.waitIdle();
      late_ = false;
    }
    // Every event draws the same count of numbers, whatever it turns out to
    // be, so a seed gives the same events however the game answers.
    const uint32_t pick = draw() % 1000, u0 = draw(), u1 = draw(), u2 = draw(), u3 = draw();
    Ev kind = pick < 200   ? Ev::Tap
              : pick < 500 ? Ev::TapButton
              : pick < 530 ? Ev::Swipe
              : pick < 610 ? Ev::Back
              : pick < 760 ? Ev::Wait
              : pick < 790 ? Ev::Background
              : pick < 910 ? Ev::Callback
              : pick < 950 ? Ev::RewardFlow
              : pick < 990 ? Ev::PlayLevel
                           : Ev::Relaunch;
    current_ = Event{i, Director::get().frames(), ""};
    const std::string where = sceneClass();
    char buf[160];
    int after = 1 + static_cast<int>(u3 % 30);  // frames that follow the event
    switch (kind) {
      case Ev::Tap: {
        float x = static_cast<float>(u0 % 7680) / 10, y = static_cast<float>(u1 % 10240) / 10;
        std::snprintf(buf, sizeof buf, "tap %.1f %.1f", x, y);
        note(buf, where);
        drv_.tap(x, y);
        break;
      }
      case Ev::TapButton: {
        eng::Node* n = pickTarget(u0, u2);
        if (!n) {
          note("tap a button: none on screen", where);
          break;
        }
        eng::Vec2 p = drv_.screenCentre(n);
        std::string name = n->pictureName();
        std::snprintf(buf, sizeof buf, "tap %s (tag %d) at %.1f %.1f", name.empty() ? "node" : name.c_str(),
                      n->tag(), p.x, p.y);
        note(buf, where);
        drv_.tap(p);
        break;
      }
      case Ev::Swipe: {
        float x0 = static_cast<float>(u0 % 768), x1 = static_cast<float>(u1 % 768),
              y = static_cast<float>(u2 % 1024);
        std::snprintf(buf, sizeof buf, "swipe %.0f -> %.0f at %.0f", x0, x1, y);
        note(buf, where);
        drv_.touchBegan(x0, y);
        frames(1);
        for (int k = 1; k <= 10 && going(); ++k) {
          drv_.touchMoved(x0 + (x1 - x0) * k / 10, y);
          frames(1);
        }
        drv_.touchEnded(x1, y);
        break;
      }
      case Ev::Back:
        note("back key", where);
        drv_.backKey();
        break;
      case Ev::Wait:
        after = 1 + static_cast<int>(u0 % 600);
        std::snprintf(buf, sizeof buf, "wait %d frames", after);
        note(buf, where);
        break;
      case Ev::Background: {
        bool call = u1 % 2 == 0;
        std::snprintf(buf, sizeof buf, "background, %s, foreground",
                      call ? "a reward closes meanwhile" : "nothing");
        note(buf, where);
        eng::host::background();
        frames(1 + static_cast<int>(u0 % 120));  // none runs while in the background
        if (call) {
          callbacks_.post({HostCallback::EarnedReward, HostCallback::RewardedAdClosed});
          callbacks_.waitIdle();
        }
        eng::host::foreground();
        break;
      }
      case Ev::Callback: {
        HostCallback c = static_cast<HostCallback>(u0 % 7);
        std::snprintf(buf, sizeof buf, "host callback %s", callbackName(c));
        note(buf, where);
        callbacks_.post({c});
        posted_ = true;
        ++stats_.callbacks;
        break;
      }
      case Ev::RewardFlow: {
        std::vector<HostCallback> calls = {
            HostCallback::RewardedAdOpened,
            u1 % 4 == 0 ? HostCallback::RewardedAdFailedToShow : HostCallback::EarnedReward,
            HostCallback::RewardedAdClosed};
        if (u1 % 3 == 0) calls.push_back(HostCallback::UserEarnedReward);
        std::string names;
        for (HostCallback c : calls) names += std::string(names.empty() ? "" : ", ") + callbackName(c);
        note("host callbacks " + names, where);
        callbacks_.post(calls);
        posted_ = true;
        stats_.callbacks += calls.size();
        break;
      }
      case Ev::PlayLevel: {
        if (built_.empty()) {
          note("play a level: none built", where);
          break;
        }
        int level = built_[u0 % built_.size()];
        play_.fail = static_cast<int>(u1 % (vtr::chainLength(level) + 1));
        play_.resume = static_cast<vtr::Resume>(u2 % 3);
        static const char* const kResume[] = {"none", "coins", "video"};
        std::snprintf(buf, sizeof buf, "play level %d, wrong tool in scene %d, resume %s", level, play_.fail,
                      kResume[u2 % 3]);
        note(buf, where);
        vtr::LevelOutcome out = play_.playLevel(level);
        current_.text += " -> " + out.line;
        break;
      }
      case Ev::Relaunch:
        note("relaunch", where);
        relaunch();
        break;
    }
    if (opt_.verbose) std::printf("%s\n", line(current_).c_str());
    frames(after);
    if (posted_) {
      callbacks_.waitIdle();
      posted_ = false;
    }
    recent_.push_back(current_);
    if (recent_.size() > kShownEvents) recent_.pop_front();
    if (going() && Director::get().time() - lastChange_ > kStuckSeconds) {
      Event stuck{i, Director::get().frames(), ""};
      current_ = stuck;
      note("relaunch: no change of screen for 300 s", sceneClass());
      ++stats_.stuck;
      relaunch();
      recent_.push_back(current_);
      if (recent_.size() > kShownEvents) recent_.pop_front();
    }
  }

  void note(const std::string& what, const std::string& where) { current_.text = what + " [" + where + "]"; }

  static std::string line(const Event& e) {
    char head[64];
    std::snprintf(head, sizeof head, "#%llu f%llu ", static_cast<unsigned long long>(e.index),
                  static_cast<unsigned long long>(e.frame));
    return head + e.text;
  }

  // A button of the running screen, else any picture it shows.
  eng::Node* pickTarget(uint32_t which, uint32_t kind) {
    eng::Scene* s = Director::get().runningScene();
    if (!s) return nullptr;
    std::vector<eng::Node*> buttons = drv_.findAll([](eng::Node* n) {
      auto* b = dynamic_cast<eng::Button*>(n);
      return b && b->isEnabled() && b->isVisibleInTree();
    });
    if (!buttons.empty() && kind % 4 != 0) return buttons[which % buttons.size()];
    std::vector<eng::Node*> shown;
    for (eng::Node* n : s->drawList())
      if (!n->pictureName().empty()) shown.push_back(n);
    if (shown.empty()) return buttons.empty() ? nullptr : buttons[which % buttons.size()];
    return shown[which % shown.size()];
  }

  void frames(int n) {
    for (int k = 0; k < n && going(); ++k) {
      drv_.advanceFrames(1);
      afterFrame();
      if (posted_ && k == 0) {
        // The callbacks land during that frame; the next event waits for them.
        callbacks_.waitIdle();
        posted_ = false;
      }
    }
  }

  // ---- launch and the store ----
  void launch() {
    if (!store_.empty()) {
      StoreState onDisk;
      std::string why;
      if (access(store_.c_str(), F_OK) == 0 && !vtr::readStoreFile(store_, onDisk, &why)) {
        // A file given damaged is moved aside by the first launch, which
        // starts an empty store; after that it is the game's fault.
        if (launched_) {
          fail("the store does not reopen before the launch: " + why);
          return;
        }
        onDisk.clear();
      }
      if (launched_ && onDisk != watch_.flushed()) {
        fail("the store reopens with " + vtr::describeState(onDisk) + "\n  but the last flush left " +
             vtr::describeState(watch_.flushed()));
        return;
      }
      watch_.start(onDisk);
    }
    totalFrames_ += Director::get().frames();
    vtr::BootOptions o;
    o.store = store_;
    vtr::bootGame(drv_, o);
    launched_ = true;
    if (!store_.empty() && !eng::Store::get().persistent()) {
      const std::string& why = eng::Store::get().problem();
      stopOnStore(why.empty() ? "\"" + store_ + "\" did not open" : why);
      return;
    }
    prevOutgoing_ = false;
    lastChange_ = Director::get().time();
    afterFrame();
    // What the launch read back must be what the file held.
    for (const auto& [k, v] : watch_.memory())
      if (vtr::canonicalValue(eng::Store::get().getString(k)) != v) {
        fail("after the launch the store reads " + k + "=" + eng::Store::get().getString(k) +
             ", the file holds " + v);
        break;
      }
  }

  void relaunch() {
    ++stats_.relaunches;
    if (eng::Director::get().isAnimationStopped()) eng::host::foreground();
    launch();
  }

  void checkStoreFile(const char* when) {
    StoreState onDisk;
    std::string why;
    if (!vtr::readStoreFile(store_, onDisk, &why)) {
      fail(std::string("the store does not reopen ") + when + ": " + why);
      return;
    }
    if (onDisk != watch_.flushed())
      fail(std::string("the store reopens ") + when + " with " + vtr::describeState(onDisk) +
           "\n  but the last flush left " + vtr::describeState(watch_.flushed()));
  }

  // ---- the rules, after every frame ----
  void afterFrame() {
    if (late_) {
      callbacks_.waitIdle();
      late_ = false;
    }
    if (!going()) return;
    Director& d = Director::get();
    eng::Record& rec = eng::Record::get();
    int changes = 0;
    bool flushed = false;
    for (const eng::RecEvent& e : rec.events()) {
      if (e.kind == eng::RecKind::Scene) {
        ++changes;
        std::string to(e.detail.substr(0, e.detail.find(' ')));
        countChange(to);
        // "<class> <transition> <seconds>": the frame it ends in.
        double seconds = std::strtod(std::string(e.detail.substr(e.detail.rfind(' ') + 1)).c_str(), nullptr);
        changeEnd_ = d.frames() + static_cast<uint64_t>(std::ceil(seconds * 60 - 1e-6));
      }
      if (e.kind == eng::RecKind::Flush) flushed = true;
    }
    watch_.follow(rec.events());
    rec.clear();
    // A flush that did not commit, a row the store cannot read: the file
    // lags behind the game through no fault of the game's.
    if (!store_.empty() && !eng::Store::get().problem().empty()) {
      stopOnStore(eng::Store::get().problem());
      return;
    }
    if (changes > 1) fail(std::to_string(changes) + " changes of screen started in one frame");
    if (changes > 0 && prevOutgoing_) fail("a change of screen started while another one still ran");
    if (changes > 0) lastChange_ = d.time();
    prevOutgoing_ = d.outgoingScene() != nullptr;

    eng::Scene* running = d.runningScene();
    eng::Scene* outgoing = d.outgoingScene();
    if (!running) {
      fail("no scene runs");
    } else {
      if (!known_.count(running->className()))
        fail("the running scene is of no known class: " + running->className());
      stats_.scenes.insert(running->className());
      vtr::ScenePlace p = vtr::scenePlace(running->className());
      if (p.level) stats_.levels.insert(p.level);
    }
    // A scene held only until its change starts owns nothing yet; one
    // waiting like that after a frame would be asked for between frames.
    const bool pending = d.isTransitioning() && !outgoing;
    if (!pending)
      for (const eng::Audio::Effect& e : eng::Audio::get().playing()) {
        if (!e.loop) continue;
        bool alive =
            (running && e.ownerScene == running->id()) || (outgoing && e.ownerScene == outgoing->id());
        if (!alive)
          fail("the looped sound " + e.file + " #" + std::to_string(e.id) + " plays, its scene is gone");
      }

    eng::Store& st = eng::Store::get();
    if (st.getInt("Coin") < 0) fail("Coin is " + std::to_string(st.getInt("Coin")));
    int open = st.getInt("Open_Level");
    if (!st.has("Open_Level") || open < 1 || open > 60)
      fail("Open_Level is " + st.getString("Open_Level", "(none)"));
    if (failure_.empty() && !store_.empty() && flushed) checkStoreFile("after a flush");
    if (failure_.empty() && !store_.empty() && ++sinceCheck_ >= 5000) {
      sinceCheck_ = 0;
      checkStoreFile("between flushes");
    }
    // The SDK's callbacks keep coming while a result screen goes: one lands
    // during each of the last frames of its way out, when it is destroyed
    // (the callback that changes nothing, so that a replay stays the same).
    const uint64_t next = d.frames() + 1;
    if (outgoing && next + 1 >= changeEnd_ &&
        (outgoing->className() == vtr::kGameOverScreen ||
         outgoing->className() == vtr::kLevelCompleteScreen)) {
      callbacks_.post({HostCallback::RewardAdLoaded});
      late_ = true;
      ++stats_.callbacks;
    }
  }

  void countChange(const std::string& to) {
    if (to == vtr::kLevelCompleteScreen) ++stats_.levelEnds;
    if (to == vtr::kGameOverScreen) ++stats_.gameOvers;
    if (int level = vtr::scenePlace(to).level) {
      if (lastScreen_ == vtr::kGameOverScreen) ++stats_.resumes;
      if (lastScreen_ == vtr::kLevelCompleteScreen)
        ++(level == lastLevel_ ? stats_.replays : stats_.nextLevels);
      lastLevel_ = level;
    }
    lastScreen_ = to;
  }

  std::string sceneClass() const {
    eng::Scene* s = Director::get().runningScene();
    return s ? s->className() : "(none)";
  }

  bool going() const { return failure_.empty() && unusable_.empty(); }

  void stopOnStore(const std::string& why) {
    if (!going()) return;
    unusable_ = why;
    play_.halt();
  }

  void fail(const std::string& why) {
    if (!going()) return;
    char at[96];
    std::snprintf(at, sizeof at, " (frame %llu, %.3f s, in %s)",
                  static_cast<unsigned long long>(Director::get().frames()), Director::get().time(),
                  sceneClass().c_str());
    failure_ = why + at;
    play_.halt();
  }

  void report() const {
    std::fprintf(stderr, "vantrelle-soak: broken after event #%llu: %s\n",
                 static_cast<unsigned long long>(current_.index), failure_.c_str());
    std::fprintf(stderr, "seed %u, %llu events; the last of them:\n", opt_.seed,
                 static_cast<unsigned long long>(current_.index + 1));
    for (const Event& e : recent_) std::fprintf(stderr, "  %s\n", line(e).c_str());
    if (recent_.empty() || recent_.back().index != current_.index)
      std::fprintf(stderr, "  %s\n", line(current_).c_str());
    // Every argument the run took, so that the line runs it again; a store
    // given is first put back as it was before the run.
    std::string store, restore;
    if (!opt_.temporary) store = " --store " + shellWord(store_);
    if (!opt_.temporary && opt_.storeExisted)
      restore = "cp " + shellWord(opt_.storeCopy) + " " + shellWord(store_) + " && rm -f " + shellWord(store_ + "-wal") +
                " " + shellWord(store_ + "-shm") + " && ";
    if (!opt_.temporary && !opt_.storeExisted)
      restore = "rm -f " + shellWord(store_) + " " + shellWord(store_ + "-wal") + " " + shellWord(store_ + "-shm") +
                " && ";
    std::fprintf(stderr, "replay: %s%s --seed %u --events %llu%s --verbose\n", restore.c_str(),
                 shellWord(opt_.program).c_str(), opt_.seed, static_cast<unsigned long long>(current_.index + 1), store.c_str());
  }

  void summary(double wall) const {
    std::printf("clean: %llu frames (%.0f s simulated) in %.1f s\n",
                static_cast<unsigned long long>(totalFrames_), totalFrames_ * eng::kFrame, wall);
    std::string levels;
    for (int l : stats_.levels) levels += " " + std::to_string(l);
    std::string built;
    for (int l : built_) built += " " + std::to_string(l);
    std::printf("levels built:%s\nlevels played:%s\n", built.c_str(),
                levels.empty() ? " none" : levels.c_str());
    std::printf(
        "screens seen: %zu; level ends %d, game overs %d, resumes %d, replays %d, next levels %d, "
        "relaunches %d (%d stuck), host callbacks %zu\n",
        stats_.scenes.size(), stats_.levelEnds, stats_.gameOvers, stats_.resumes, stats_.replays,
        stats_.nextLevels, stats_.relaunches, stats_.stuck, stats_.callbacks);
  }

  using StoreState = vtr::StoreState;

  const Options& opt_;
  std::mt19937 rng_;
  eng::Driver drv_;
  vtr::Autoplay play_{drv_};
  vtr::StoreWatch watch_;
  CallbackThread callbacks_;
  std::set<std::string> known_;
  std::vector<int> built_;
  std::deque<Event> recent_;
  Event current_;
  std::string failure_;
  std::string unusable_;  // why the store given cannot be used
  bool prevOutgoing_ = false;
  bool posted_ = false;
  bool late_ = false;  // a late callback may be landing now
  uint64_t changeEnd_ = 0;
  bool launched_ = false;
  double lastChange_ = 0;
  int sinceCheck_ = 0;
  std::string lastScreen_;
  int lastLevel_ = 0;
  uint64_t totalFrames_ = 0;
  std::string store_;
  struct Stats {
    std::set<std::string> scenes;
    std::set<int> levels;
    int levelEnds = 0, gameOvers = 0, resumes = 0, replays = 0, nextLevels = 0, relaunches = 0, stuck = 0;
    size_t callbacks = 0;
  } stats_;
};

}  // namespace

int main(int argc, char** argv) {
  vtr::startCommand();
  Options opt;
  opt.program = argv[0];
  bool help = false;
  const std::string bad = parse(argc, argv, opt, help);
  if (help) {
    std::fputs(kUsage, stdout);
    return vtr::finishOutput("vantrelle-soak") ? 0 : 1;
  }
  if (!bad.empty()) {
    vtr::sayBadArgument("vantrelle-soak", bad);
    return 2;
  }
  if (opt.store.empty()) {
    const std::string why = vtr::makeTemporaryStore("vantrelle-soak", opt.store);
    if (!why.empty()) {
      std::fprintf(stderr, "vantrelle-soak: %s\n", why.c_str());
      return 1;
    }
    opt.temporary = true;
  } else if (access(opt.store.c_str(), F_OK) == 0) {
    opt.storeExisted = true;
    std::string why;
    opt.storeCopy = copyStore(opt.store, why);
    if (opt.storeCopy.empty()) {
      std::fprintf(stderr, "vantrelle-soak: --store %s: cannot copy it beside itself as it is, for a replay (%s)\n",
                   opt.store.c_str(), why.c_str());
      return 1;
    }
  }
  int rc;
  bool replay;
  {
    Soak soak(opt);
    rc = soak.run();
    replay = soak.broken();
  }
  // The copy is for the replay line of a broken run.
  if (!replay && !opt.storeCopy.empty()) std::remove(opt.storeCopy.c_str());
  vtr::removeTemporaryStore();
  if (!vtr::finishOutput("vantrelle-soak") && rc == 0) rc = 1;
  return rc;
}
