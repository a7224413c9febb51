// The headless player (and the soak, which shares its edges) as a person
// starts it from a shell: its answers to bad arguments, to a store it must
// not touch or cannot use, to a snapshot it cannot write, to a broken
// standard output, to a file-size limit, to a FIFO among the assets and to a
// signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "tools/drivers/store_watch.h"

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

struct PlayerTest : ::testing::Test {
  std::string dir;
  void SetUp() override {
    char tmpl[] = "/tmp/vtr-player-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { std::system(("rm -rf " + dir).c_str()); }

  static std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Runs the player with `args` (shell words); its temporary store goes
  // under `dir`. A run that does not end in 60 s is killed.
  Outcome run(const std::string& args) const { return run("vantrelle-play", args, dir, "", ""); }
  // Runs `command` after the shell words `before` (a limit), with TMPDIR
  // `tmp` and its standard output sent `to` (its own file when empty).
  Outcome run(const std::string& command, const std::string& args, const std::string& tmp,
              const std::string& before, const std::string& to) const {
    std::remove((dir + "/out").c_str());
    const std::string cmd = before + " TMPDIR=" + tmp + " timeout 60 " VTR_BIN_DIR "/" + command + " " + args +
                            " " + (to.empty() ? ">" + dir + "/out" : to) + " 2>" + dir + "/err";
    int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir + "/out"), slurp(dir + "/err")};
  }
  // Starts `cmd` (its standard output a pipe), waits for `shown` and its
  // store under `prefix`-*, stops it with SIGTERM.
  void stopOnce(const std::string& cmd, const std::string& shown, const std::string& prefix) const;
  // `text` with $D as the test's folder.
  std::string in(std::string text) const {
    for (size_t at; (at = text.find("$D")) != std::string::npos;) text.replace(at, 2, dir);
    return text;
  }
};

TEST_F(PlayerTest, BadArgumentsNameTheArgumentAndWhy) {
  struct Case {
    const char* args;
    const char* says;
  } cases[] = {
      {"--seconds -1", "--seconds -1: not a number of seconds from 0 to 3600"},
      {"--seconds nan", "--seconds nan: not a number of seconds from 0 to 3600"},
      {"--seconds 1e9", "--seconds 1e9: not a number of seconds from 0 to 3600"},
      {"--snapshot x.svg --at 1e9", "--at 1e9: not a number of seconds from 0 to 3600"},
      {"--snapshot x.svg", "--snapshot: needs --at"},
      {"--level 0", "--level 0: not a level from 1 to 50"},
      {"--level 51", "--level 51: not a level from 1 to 50"},
      {"--level 1 --fail 2", "--fail 2: level 1 has 1 scene"},
      {"--fail 1", "--fail: needs --level"},
      {"--resume coins", "--resume: needs --level"},
      {"--level 3 --all", "--level and --all: give one or the other"},
      {"--resume later --level 1", "--resume later: not coins, video or none"},
      {"--screen shop", "--screen shop: not story or decoration"},
      {"--seed -3", "--seed -3: not a whole number"},
      {"--level", "--level: needs a value"},
      {"--bogus", "--bogus: no such option"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    Outcome r = run(c.args);
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
  }
}

TEST_F(PlayerTest, HelpPrintsTheUsageOnStandardOutput) {
  Outcome r = run("--help");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out.rfind("usage: vantrelle-play", 0), 0u);
  EXPECT_TRUE(r.err.empty());
}

TEST_F(PlayerTest, AFileThatIsNoStoreOfOursIsRefusedAndLeftAsItIs) {
  const std::string text = "a shopping list\n";
  std::ofstream(dir + "/list.txt") << text;
  Outcome r = run("--store " + dir + "/list.txt --level 1");
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("not a store of this game's"), std::string::npos) << r.err;
  EXPECT_EQ(slurp(dir + "/list.txt"), text);
  struct stat st;
  EXPECT_NE(stat((dir + "/list.txt.unreadable").c_str(), &st), 0);
}

// What is before the store a case runs on.
enum class Before {
  Nothing,
  Played,   // $D/store.db after level 1, checked to hold the same after the case
  Held,     // that, with its write lock held by another program all through the case
  Foreign,  // $D/list.txt, a file of another program's, checked to be left as it is
};

// Each failure is said once, naming the file or argument, and the exit
// status says it; a store the run could not write holds what it held.
TEST_F(PlayerTest, EveryEdgeIsSaidOnceWithItsExitStatus) {
  struct Case {
    const char* name;
    const char* commands;  // "play", "soak" or "both": the same words from each
    Before before;
    const char* args;
    int status;
    const char* says;  // in the one line on standard error, "<command>: ..."; "": nothing at all
    const char* out;   // in standard output; null: not looked at
    const char* limit = "";  // shell words before the command
    const char* to = "";     // where standard output goes; "": a file
    const char* tmp = "$D";  // TMPDIR; "long": a path longer than a path can be
  } cases[] = {
      {"a store in a missing folder", "play", Before::Nothing, "--store $D/no/such/dir/store.db --level 1", 1,
       "store: cannot open \"$D/no/such/dir/store.db\"", "level 1 complete"},
      {"a store another program holds past the wait", "play", Before::Held, "--store $D/store.db --level 1", 1,
       "store: cannot write \"$D/store.db\"", "level 1 complete"},
      {"a file-size limit on the store", "play", Before::Played, "--store $D/store.db --level 1", 1,
       "store: cannot open \"$D/store.db\"", "level 1 complete", "ulimit -f 1;"},
      {"a file-size limit on a temporary store", "play", Before::Nothing, "--level 1", 1,
       "progress will not be kept", "level 1 complete", "ulimit -f 1;"},
      {"a snapshot over the store", "play", Before::Played, "--store $D/store.db --snapshot $D/store.db --at 1", 2,
       "--snapshot $D/store.db: a file of the store (--store $D/store.db)", ""},
      {"a snapshot over the store's log", "play", Before::Played,
       "--store $D/store.db --snapshot $D/store.db-wal --at 1", 2, "--snapshot $D/store.db-wal: a file of the store",
       ""},
      {"a snapshot over a link to the store", "play", Before::Played,
       "--store $D/store.db --snapshot $D/link.svg --at 1", 2, "--snapshot $D/link.svg: a file of the store", ""},
      {"assets in a missing folder", "play", Before::Nothing, "--assets $D/none", 2, "--assets $D/none: no such folder",
       ""},
      {"assets that are a file", "play", Before::Played, "--assets $D/store.db", 2,
       "--assets $D/store.db: not a folder", ""},
      {"results to a full standard output", "play", Before::Nothing, "--level 1", 1,
       "standard output: cannot write to it (No space left on device)", nullptr, "", ">/dev/full"},
      {"results to a closed standard output", "play", Before::Nothing, "--level 1", 1,
       "standard output is closed", nullptr, "", ">&-"},
      {"the usage to a full standard output", "both", Before::Nothing, "--help", 1,
       "standard output: cannot write to it (No space left on device)", nullptr, "", ">/dev/full"},
      {"a TMPDIR too long for a path", "both", Before::Nothing, "--seed 1", 1,
       "too long for a temporary store's path (give a shorter one, or --store)", "", "", "", "long"},
      {"a TMPDIR that is not there", "both", Before::Nothing, "--seed 1", 1,
       "TMPDIR $D/none: cannot make a temporary folder there (No such file or directory)", "", "", "", "$D/none"},
      {"another program's file as the store", "both", Before::Foreign, "--store $D/list.txt", 2,
       "--store $D/list.txt: not a store of this game's (it is no SQLite database); it is left as it is", ""},
      {"a negative seed", "both", Before::Nothing, "--seed -1", 2, "--seed -1: not a whole number from 0 to 4294967295",
       ""},
      {"a seed past 32 bits", "both", Before::Nothing, "--seed 4294967296", 2,
       "--seed 4294967296: not a whole number from 0 to 4294967295", ""},
      {"an option with no value", "both", Before::Nothing, "--seed", 2, "--seed: needs a value", ""},
      {"an unknown option", "both", Before::Nothing, "--bogus", 2, "--bogus: no such option", ""},
      {"the usage", "both", Before::Nothing, "--help", 0, "", "usage: vantrelle-"},
      {"a negative count of events", "soak", Before::Nothing, "--events -1", 2,
       "--events -1: not a whole number from 1 to 1000000000", ""},
      {"no events", "soak", Before::Nothing, "--events 0", 2, "--events 0: not a whole number from 1 to 1000000000",
       ""},
      {"events and a long run", "soak", Before::Nothing, "--events 10 --long", 2,
       "--events and --long: give one or the other", ""},
  };
  const std::string store = dir + "/store.db", list = dir + "/list.txt";
  for (const Case& c : cases) {
    std::string playerSaid;  // for the soak to say the same
    for (const char* command : {"play", "soak"}) {
      if (std::string(c.commands) != "both" && c.commands != std::string(command)) continue;
      const std::string program = std::string("vantrelle-") + command;
      SCOPED_TRACE(program + ": " + c.name);
      std::system(("rm -rf " + dir + "/*").c_str());
      vtr::StoreState held;
      sqlite3* holder = nullptr;
      if (c.before == Before::Played || c.before == Before::Held) {
        ASSERT_EQ(run("--store " + store + " --level 1").status, 0);
        ASSERT_TRUE(vtr::readStoreFile(store, held));
        ASSERT_FALSE(held.empty());
        ASSERT_EQ(symlink(store.c_str(), (dir + "/link.svg").c_str()), 0);
      }
      if (c.before == Before::Held) {
        ASSERT_EQ(sqlite3_open(store.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
      }
      const std::string foreign = "a shopping list\n";
      if (c.before == Before::Foreign) std::ofstream(list) << foreign;
      const std::string tmp = c.tmp == std::string("long") ? dir + "/" + std::string(4100, 'x') : in(c.tmp);

      Outcome r = run(program, in(c.args), tmp, c.limit, c.to);
      if (holder) {
        sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder);
      }

      EXPECT_EQ(r.status, c.status) << r.err;
      const std::string says = in(c.says);
      if (says.empty()) {
        EXPECT_EQ(r.err, "");
      } else {
        EXPECT_EQ(r.err.rfind(program + ": ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        // One failure, one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      }
      const std::string words = r.err.substr(std::min(r.err.size(), program.size()));
      if (std::string(c.commands) == "both" && command == std::string("play")) playerSaid = words;
      if (std::string(c.commands) == "both" && command == std::string("soak")) {
        EXPECT_EQ(words, playerSaid) << "the soak says what the player says";
      }
      if (c.out && !*c.out) {
        EXPECT_EQ(r.out, "");
      }
      if (c.out && *c.out) {
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
      }
      if (c.before == Before::Played || c.before == Before::Held) {
        vtr::StoreState after;
        EXPECT_TRUE(vtr::readStoreFile(store, after));
        EXPECT_EQ(vtr::describeState(after), vtr::describeState(held)) << "the store changed";
      }
      if (c.before == Before::Foreign) {
        EXPECT_EQ(slurp(list), foreign);
        struct stat st;
        EXPECT_NE(stat((list + ".unreadable").c_str(), &st), 0);
      }
      // No temporary store is left behind.
      EXPECT_NE(std::system(("ls -d " + tmp + "/vantrelle-* >/dev/null 2>&1").c_str()), 0);
    }
  }
}

TEST_F(PlayerTest, ASnapshotThatCannotBeWrittenFailsTheRun) {
  Outcome r = run("--snapshot " + dir + "/no/such/dir/s.svg --at 1");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot write"), std::string::npos) << r.err;
}

TEST_F(PlayerTest, AFifoAmongTheAssetsIsPassedOver) {
  ASSERT_EQ(mkdir((dir + "/assets").c_str(), 0755), 0);
  ASSERT_EQ(mkfifo((dir + "/assets/VTR_MS_Play.png").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo((dir + "/assets/Princess.json").c_str(), 0644), 0);
  Outcome r = run("--assets " + dir + "/assets --seconds 2");
  EXPECT_EQ(r.status, 0) << r.err;
}

// Stopped by a signal, the player and the soak leave no temporary store
// behind. The player's trace goes to a pipe that is read only until the
// title shows: it then blocks on a full pipe mid-run, and is stopped there;
// the soak is stopped in a long run.
TEST_F(PlayerTest, AStoppedPlayerLeavesNoTemporaryStore) {
  struct Case {
    const char* command;
    const char* shown;  // on standard output before the stop
  } cases[] = {{"vantrelle-play --trace --all", " scene VTR_MainScreen"}, {"vantrelle-soak --long", "soak: seed"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    const std::string prefix = dir + "/" + std::string(c.command).substr(0, std::string(c.command).find(' '));
    stopOnce(std::string("TMPDIR=") + dir + " exec " VTR_BIN_DIR "/" + c.command, c.shown, prefix);
  }
}

void PlayerTest::stopOnce(const std::string& cmd, const std::string& shown, const std::string& prefix) const {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], 1);
    close(fds[0]);
    close(fds[1]);
    execl("/bin/sh", "sh", "-c", cmd.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  std::string seen;
  char buf[4096];
  while (seen.find(shown) == std::string::npos) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
  }
  const std::string there = "ls " + prefix + "-*/store.db >/dev/null 2>&1";
  bool made = seen.find(shown) != std::string::npos;
  for (int i = 0; made && i < 100 && std::system(there.c_str()) != 0; ++i) usleep(20000);
  made = made && std::system(there.c_str()) == 0;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(made) << seen;
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_NE(std::system(("ls -d " + prefix + "-* >/dev/null 2>&1").c_str()), 0);
}

}  // namespace
