// A child process plays the game on a store file and is killed (SIGKILL) at
// a random frame, many times over. After every kill the store opens and
// holds the last state the child flushed.
//
// The child reports each flushed state through a pipe right after the frame
// that flushed it. A kill can land after a flush and before its report, so
// the same play is first run to its end from a copy of the same file: its
// reports tell which states the frame after the last reported one flushes.
// Half the kills are timed by frames; the other half land at a point inside
// a flush (after its n-th row is written, or once it has committed), where
// the child stops and says so: a write that is not atomic shows there every
// time, and every first run is killed inside the flush of its defaults.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "app/level_table.h"
#include "engine/director.h"
#include "engine/platform.h"
#include "engine/record.h"
#include "engine/store.h"
#include "tools/drivers/autoplay.h"
#include "tools/drivers/boot.h"
#include "tools/drivers/driver.h"
#include "tools/drivers/store_watch.h"

namespace {

constexpr int kRounds = 30;
constexpr uint64_t kRoundFrames = 60 * 90;  // a round plays at most 90 s

struct Flush {
  uint64_t frame;
  std::string state;
  bool operator==(const Flush& o) const { return frame == o.frame && state == o.state; }
};

struct ChildRun {
  std::vector<Flush> flushes;
  std::vector<int> writes;  // the rows of each flush that wrote, in order
  uint64_t lastFrame = 0;
  bool killed = false;
};

void writeAll(int fd, const std::string& s) {
  size_t done = 0;
  while (done < s.size()) {
    ssize_t n = write(fd, s.data() + done, s.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) _exit(3);
    done += static_cast<size_t>(n);
  }
}

// Where the child stops inside a flush: the n-th flush that writes (from
// 1, 0 for none), once `written` of its rows are written (-1: once it has
// committed).
struct StopAt {
  int flush = 0;
  int written = 0;
};

struct {
  int fd = -1;
  int flushes = 0;
  StopAt stop;
} g_child;

// Every flush that writes is reported with its rows ("W <rows>") once it has
// committed; at the point to stop at the child says "K" and waits for its kill.
void onWrite(int written, int rows) {
  if (written == 0) ++g_child.flushes;
  if (written == -1) writeAll(g_child.fd, "W " + std::to_string(rows) + "\n");
  if (g_child.flushes == g_child.stop.flush && written == g_child.stop.written) {
    writeAll(g_child.fd, "K\n");
    for (;;) pause();
  }
}

// The child: boots the game on `path` and plays built levels picked from
// the seed, some with a wrong tool and a resume, for kRoundFrames frames.
// After every frame it writes "S <frame> <state>" for each flush of the
// frame, then "F <frame>".
[[noreturn]] void playAndReport(int fd, const std::string& path, uint32_t seed, StopAt stop) {
  signal(SIGPIPE, SIG_IGN);
  g_child.fd = fd;
  g_child.stop = stop;
  eng::Store::setWriteHookForTests(onWrite);
  writeAll(fd, "B\n");
  vtr::StoreWatch watch;
  vtr::StoreState onDisk;
  if (access(path.c_str(), F_OK) == 0 && !vtr::readStoreFile(path, onDisk)) _exit(4);
  watch.start(onDisk);
  eng::seedRandom(seed);
  std::mt19937 rng(seed);
  eng::Driver drv;
  vtr::Autoplay play(drv);
  auto report = [&] {
    eng::Record& rec = eng::Record::get();
    const uint64_t frame = eng::Director::get().frames();
    std::string out;
    for (const vtr::StoreState& s : watch.follow(rec.events()))
      out += "S " + std::to_string(frame) + " " + vtr::describeState(s) + "\n";
    rec.clear();
    out += "F " + std::to_string(frame) + "\n";
    writeAll(fd, out);
    if (frame >= kRoundFrames) play.halt();
  };
  play.afterFrame = report;
  vtr::BootOptions o;
  o.store = path;
  vtr::bootGame(drv, o);
  report();
  const std::vector<int> levels = vtr::builtLevels();
  while (!play.halted() && !levels.empty()) {
    const uint64_t before = eng::Director::get().frames();
    int level = levels[rng() % levels.size()];
    play.fail = static_cast<int>(rng() % (vtr::chainLength(level) + 1));
    play.resume = static_cast<vtr::Resume>(rng() % 3);
    play.playLevel(level);
    if (eng::Director::get().frames() == before) play.step(1.0);
  }
  _exit(0);
}

// Starts the child and reads its reports; with `killAt` >= 0 it is killed
// once it reports the frame before that one (at its start for 0); with a
// `stop` it is killed where it stops.
ChildRun runChild(const std::string& path, uint32_t seed, long long killAt, StopAt stop = {}) {
  ChildRun run;
  int fds[2];
  if (pipe(fds) != 0) {
    ADD_FAILURE() << "pipe";
    return run;
  }
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    playAndReport(fds[1], path, seed, stop);
  }
  close(fds[1]);
  std::string buf;
  char chunk[1 << 16];
  for (;;) {
    ssize_t n = read(fds[0], chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    buf.append(chunk, static_cast<size_t>(n));
    size_t start = 0, nl;
    // Only whole lines count: one cut short by the kill was never reported.
    while ((nl = buf.find('\n', start)) != std::string::npos) {
      std::string line = buf.substr(start, nl - start);
      start = nl + 1;
      bool trigger = false;
      if (line.empty()) {
        continue;
      } else if (line == "B") {
        trigger = killAt == 0;
      } else if (line == "K") {
        trigger = true;
      } else if (line[0] == 'W') {
        run.writes.push_back(std::atoi(line.c_str() + 2));
      } else if (line[0] == 'F') {
        run.lastFrame = std::strtoull(line.c_str() + 2, nullptr, 10);
        trigger = killAt > 0 && static_cast<long long>(run.lastFrame) + 1 >= killAt;
      } else if (line[0] == 'S') {
        size_t sp = line.find(' ', 2);
        run.flushes.push_back({std::strtoull(line.c_str() + 2, nullptr, 10),
                               sp == std::string::npos ? "" : line.substr(sp + 1)});
      }
      if (trigger && !run.killed) {
        kill(pid, SIGKILL);
        run.killed = true;
      }
    }
    buf.erase(0, start);
  }
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!run.killed) {
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child ended badly: " << status;
  }
  return run;
}

bool copyFile(const std::string& from, const std::string& to) {
  std::ifstream in(from, std::ios::binary);
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out << in.rdbuf();
  return bool(out);
}

struct TempDir {
  std::string path;
  TempDir() {
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vantrelle-crash-XXXXXX";
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (mkdtemp(buf.data())) path = buf.data();
  }
  void removeStore(const std::string& file) const {
    std::remove(file.c_str());
    for (const char* side : {"-journal", "-wal", "-shm"}) std::remove((file + side).c_str());
  }
  ~TempDir() {
    removeStore(path + "/store.db");
    removeStore(path + "/script.db");
    rmdir(path.c_str());
  }
};

TEST(StoreCrash, AKillAtAnyFrameLeavesTheLastFlushedState) {
  TempDir dir;
  ASSERT_FALSE(dir.path.empty());
  const std::string store = dir.path + "/store.db", script = dir.path + "/script.db";
  std::mt19937 rng(20240611);
  vtr::StoreState start;  // what the file holds before the round
  int killedMidRun = 0, landedOnNext = 0, cutFlushes = 0;
  for (int round = 0; round < kRounds; ++round) {
    if (round % 10 == 0) {
      // A first run again: the defaults are written on a fresh file.
      dir.removeStore(store);
      start.clear();
    }
    const uint32_t seed = static_cast<uint32_t>(rng());
    dir.removeStore(script);
    if (access(store.c_str(), F_OK) == 0) {
      ASSERT_TRUE(copyFile(store, script));
      if (access((store + "-wal").c_str(), F_OK) == 0) {
        ASSERT_TRUE(copyFile(store + "-wal", script + "-wal"));
      }
    }

    // The whole play once, from the same file, for what it flushes when.
    const ChildRun whole = runChild(script, seed, -1);
    ASSERT_FALSE(whole.killed);

    // Every first run, and half the others, stop inside a flush; the rest
    // are killed at any frame.
    long long killAt = -1;
    StopAt stop;
    if (round % 10 == 0) {
      // Inside the flush of the defaults, after some and before all of its rows.
      ASSERT_FALSE(whole.writes.empty());
      ASSERT_GE(whole.writes[0], 2);
      stop = {1, 1 + static_cast<int>(rng() % (whole.writes[0] - 1))};
    } else if (round % 2 == 0 && !whole.writes.empty()) {
      stop.flush = 1 + static_cast<int>(rng() % whole.writes.size());
      stop.written = static_cast<int>(rng() % (whole.writes[stop.flush - 1] + 2)) - 1;
    } else {
      killAt = static_cast<long long>(rng() % (whole.lastFrame + 1));
    }
    const ChildRun cut = runChild(store, seed, killAt, stop);
    if (stop.flush) {
      ASSERT_TRUE(cut.killed) << "the child never came to flush " << stop.flush << ", row " << stop.written;
    }

    SCOPED_TRACE("round " + std::to_string(round) + ", seed " + std::to_string(seed) + ", killed " +
                 (stop.flush ? "in flush " + std::to_string(stop.flush) + " after " +
                                   std::to_string(stop.written) + " rows"
                             : "at frame " + std::to_string(killAt)) +
                 ", last frame reported " + std::to_string(cut.lastFrame));
    // The killed child did what the whole play did, up to its kill.
    ASSERT_LE(cut.flushes.size(), whole.flushes.size());
    for (size_t i = 0; i < cut.flushes.size(); ++i)
      ASSERT_EQ(cut.flushes[i], whole.flushes[i]) << "flush " << i;

    // The last reported state, or one the next flushing frame made.
    std::vector<std::string> allowed = {cut.flushes.empty() ? vtr::describeState(start)
                                                            : cut.flushes.back().state};
    const size_t k = cut.flushes.size();
    if (k < whole.flushes.size())
      for (size_t j = k; j < whole.flushes.size() && whole.flushes[j].frame == whole.flushes[k].frame; ++j)
        allowed.push_back(whole.flushes[j].state);

    // A log left behind for the next open to replay.
    if (access((store + "-wal").c_str(), F_OK) == 0) ++cutFlushes;

    // The store opens as the game opens it, without starting over.
    eng::Record::get().clear();
    eng::Store::get().open(store);
    eng::Store::get().close();
    for (const std::string& line : eng::Record::get().details(eng::RecKind::Log))
      EXPECT_EQ(line.rfind("store", 0), std::string::npos) << line;
    vtr::StoreState reopened;
    std::string why;
    ASSERT_TRUE(vtr::readStoreFile(store, reopened, &why)) << why;
    const std::string got = vtr::describeState(reopened);
    bool found = false;
    for (size_t i = 0; i < allowed.size(); ++i)
      if (allowed[i] == got) {
        found = true;
        if (i > 0) ++landedOnNext;
      }
    std::string shown;
    for (const std::string& a : allowed) shown += "\n  " + a;
    EXPECT_TRUE(found) << "the store holds\n  " << got << "\nnot one of" << shown;
    if (cut.killed) ++killedMidRun;
    start = reopened;
  }
  // Most rounds end in a kill, not in the round's end.
  EXPECT_GE(killedMidRun, kRounds / 2);
  RecordProperty("kills_leaving_a_log", cutFlushes);
  RecordProperty("kills_after_an_unreported_flush", landedOnNext);
}

}  // namespace
