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
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <thread>

#include "engine/store.h"
#include "tests/common/temp_dir.h"
#include "tools/drivers/store_watch.h"

namespace {

struct Outcome {
  int status;
  std::string out, err;
};

// The store's waits for a held file in every run (tests only: the usual
// wait is 10 s), and when a lock held past the first wait is let go.
constexpr int kWaitMs = 2000;
constexpr int kLetGoMs = 3000;

// The temporary folders a run of the player or the soak made under `base`.
std::set<std::string> temporaryStores(const std::string& base) {
  std::set<std::string> found;
  const std::string cmd = "ls -d " + base + "/vantrelle-play-* " + base + "/vantrelle-soak-* 2>/dev/null";
  if (FILE* ls = popen(cmd.c_str(), "r")) {
    char line[4096];
    while (std::fgets(line, sizeof line, ls)) found.insert(line);
    pclose(ls);
  }
  return found;
}

struct PlayerTest : ::testing::Test {
  testtmp::TempDir tmp{"vtr-player"};
  const std::string dir = tmp.path();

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
    const std::string cmd = before + " VTR_TESTS_STORE_WAIT_MS=" + std::to_string(kWaitMs) + " TMPDIR=" + tmp +
                            " timeout 60 " VTR_BIN_DIR "/" + command + " " + args +
                            " " + (to.empty() ? ">" + dir + "/out" : to) + " 2>" + dir + "/err";
    int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir + "/out"), slurp(dir + "/err")};
  }
  // Starts `cmd` (its standard output a pipe), waits for `shown` and its
  // store under `prefix`-*, stops it with SIGTERM; when `hangUpIgnored`,
  // sends a SIGHUP first, which must not stop it.
  void stopOnce(const std::string& cmd, const std::string& shown, const std::string& prefix,
                bool hangUpIgnored) const;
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
  Played,       // $D/<store> after level 1
  Held,         // that, with its write lock held by another program all through the case (or let go)
  Damaged,      // that, with its "Coin" row holding text that is no whole number
  Closed,       // that, with "Open_Level" at 1: the level select opens level 1 only
  Unreadable,   // $D/<store>, a file with SQLite's header and nothing readable after it
  Foreign,      // $D/list.txt, a file of another program's
  ForeignDb,    // $D/f.db, another program's database: a table and an index
  ForeignWal,   // that, kept in write-ahead-log mode (a look could leave a log beside it)
  SoakStart,    // Played, and $D/<store>.soak-start, a file of the user's
};

// What the store holds after the case.
enum class Holds {
  Unlooked,
  Same,  // what it held before
  Kept,  // the run's progress: a store that reads whole, other than before
};

// `text` holds the pieces of `pattern` between its "..." in order.
bool holdsInOrder(const std::string& text, const std::string& pattern) {
  size_t at = 0, from = 0;
  for (;;) {
    const size_t dots = pattern.find("...", from);
    const std::string piece = pattern.substr(from, dots == std::string::npos ? std::string::npos : dots - from);
    at = text.find(piece, at);
    if (at == std::string::npos) return false;
    at += piece.size();
    if (dots == std::string::npos) return true;
    from = dots + 3;
  }
}

// A connection of this process's that holds a store's write lock, and
// lets it go after `letGoMs` (0: when it is destroyed).
class LockHolder {
 public:
  LockHolder(const std::string& path, int letGoMs) {
    held_ = sqlite3_open(eng::Store::sqlitePath(path).c_str(), &db_) == SQLITE_OK &&
            sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (letGoMs > 0)
      letGo_ = std::thread([this, letGoMs] {
        std::this_thread::sleep_for(std::chrono::milliseconds(letGoMs));
        release();
      });
  }
  ~LockHolder() {
    if (letGo_.joinable()) letGo_.join();
    release();
  }
  bool held() const { return held_; }

 private:
  void release() {
    if (!db_) return;
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
    db_ = nullptr;
  }
  sqlite3* db_ = nullptr;
  bool held_ = false;
  std::thread letGo_;
};

// Each failure is said once, naming the file or argument, and the exit
// status says it; a store the run could not write holds what it held, and
// a file of another program's or of the user's is left as it is.
TEST_F(PlayerTest, EveryEdgeIsSaidOnceWithItsExitStatus) {
  struct Case {
    const char* name;
    const char* commands;  // "play", "soak" or "both"
    Before before;
    const char* args;  // $RUN: "--level 1" for the player, "--events 300" for the soak
    int status;
    // In the one line on standard error, "<command>: ..." ("store: ..." when the
    // store says it), its pieces between "..." in order; "": nothing at all.
    const char* says;
    const char* out;  // in standard output; null: not looked at
    const char* limit = "";  // shell words before the command
    const char* to = "";     // where standard output goes; "": a file
    const char* tmp = "$D";  // TMPDIR; "long": a path longer than a path can be
    const char* soakSays = nullptr;  // what the soak says instead; null: the player's words, word for word
    Holds holds = Holds::Unlooked;
    const char* store = "store.db";  // the file Before makes, under $D
    const char* absent = "";         // a file that is not there after the run
    bool letGo = false;              // Held: the lock goes after kLetGoMs, before the run closes its store
    int soakStatus = -1;             // the soak's exit status; -1: the player's
  } cases[] = {
      // The store: a new one and one there already, each promise.
      {"a new store", "both", Before::Nothing, "--store $D/store.db $RUN", 0, "", nullptr, "", "", "$D", nullptr,
       Holds::Kept},
      {"a store played before", "both", Before::Played, "--store $D/store.db $RUN", 0, "", nullptr, "", "", "$D",
       nullptr, Holds::Kept},
      {"a new store named like a URI", "both", Before::Nothing, "--store file:u.db $RUN", 0, "", nullptr, "cd $D &&",
       "", "$D", nullptr, Holds::Kept, "file:u.db", "$D/u.db"},
      {"a store named like a URI played before", "both", Before::Played, "--store file:u.db $RUN", 0, "", nullptr,
       "cd $D &&", "", "$D", nullptr, Holds::Kept, "file:u.db", "$D/u.db"},
      {"a store in a missing folder", "both", Before::Nothing, "--store $D/no/such/dir/store.db $RUN", 1,
       "vantrelle-play: store: cannot open \"$D/no/such/dir/store.db\"...; some progress was not kept", nullptr, "",
       "", "$D", "vantrelle-soak: store: cannot open \"$D/no/such/dir/store.db\"...; the soak needs a store it can write",
       Holds::Unlooked, "store.db", "$D/no"},
      {"a store another program holds past the wait", "both", Before::Held, "--store $D/store.db $RUN", 1,
       "vantrelle-play: store: cannot write \"$D/store.db\"...; some progress was not kept", nullptr, "", "", "$D",
       "vantrelle-soak: store: cannot write \"$D/store.db\"...; the soak needs a store it can write", Holds::Same},
      {"a store another program holds past the first wait only", "both", Before::Held, "--store $D/store.db $RUN",
       0, "", nullptr, "", "", "$D",
       "vantrelle-soak: store: cannot write \"$D/store.db\"...; the soak needs a store it can write", Holds::Kept,
       "store.db", "", true, 1},
      {"a store with a row it cannot read", "both", Before::Damaged, "--store $D/store.db $RUN", 1,
       "vantrelle-play: store: row \"Coin\" of \"$D/store.db\"... cannot be read...; some progress was not kept", nullptr,
       "", "", "$D", "vantrelle-soak: store: row \"Coin\" of \"$D/store.db\"... cannot be read...; the soak needs a store it can write",
       Holds::Same},
      {"a store that cannot be read", "both", Before::Unreadable, "--store $D/store.db $RUN", 0,
       "store: cannot read \"$D/store.db\"...moved it aside to \"$D/store.db.unreadable\"", nullptr, "", "", "$D",
       nullptr, Holds::Kept},
      {"a level the store does not open yet", "play", Before::Closed, "--store $D/store.db --level 5", 1,
       "vantrelle-play: level 5 did not start: it is not open yet (the store opens levels up to 1)",
       "level 5 did not start"},
      {"a file-size limit on the store", "both", Before::Played, "--store $D/store.db $RUN", 1,
       "vantrelle-play: store: cannot open \"$D/store.db\"...; some progress was not kept", nullptr, "ulimit -f 1;",
       "", "$D", "vantrelle-soak: --store $D/store.db: cannot copy it beside itself as it is, for a replay (File too large)",
       Holds::Same, "store.db", "$D/store.db.soak-start"},
      {"a file-size limit on a new store", "both", Before::Nothing, "--store $D/store.db $RUN", 1,
       "vantrelle-play: store: ...; some progress was not kept", nullptr, "ulimit -f 1;", "", "$D",
       "vantrelle-soak: store: ...; the soak needs a store it can write"},
      {"a file-size limit on a temporary store", "both", Before::Nothing, "$RUN", 1,
       "vantrelle-play: store: ...; some progress was not kept", nullptr, "ulimit -f 1;", "", "$D",
       "vantrelle-soak: store: ...; the soak needs a store it can write"},
      {"a user's file named as the soak's copy", "soak", Before::SoakStart, "--store $D/store.db $RUN", 0, "",
       nullptr, "", "", "$D", nullptr, Holds::Kept, "store.db", "$D/store.db.soak-start.1"},
      {"another program's file as the store", "both", Before::Foreign, "--store $D/list.txt", 2,
       "--store $D/list.txt: not a store of this game's (it is no SQLite database); it is left as it is", ""},
      {"another program's database as the store", "both", Before::ForeignDb, "--store $D/f.db $RUN", 2,
       "--store $D/f.db: not a store of this game's (it holds the table \"things\"); it is left as it is", ""},
      {"another program's database in write-ahead-log mode as the store", "both", Before::ForeignWal,
       "--store $D/f.db $RUN", 2,
       "--store $D/f.db: not a store of this game's (it holds the table \"things\"); it is left as it is", ""},
      {"another program's database as a folder", "both", Before::ForeignDb, "--store $D/f.db/ $RUN", 2,
       "--store $D/f.db/: a folder's path, not a file's (give a file's path)", ""},
      {"an empty store path", "both", Before::Nothing, "--store '' $RUN", 2,
       "--store '': needs a file's path (leave --store out for a temporary store)", ""},
      {"an option as a store path", "both", Before::Nothing, "--store --seed 3", 2, "--store: needs a value", ""},
      // Snapshots, assets and standard output.
      {"a snapshot over the store", "play", Before::Played, "--store $D/store.db --snapshot $D/store.db --at 1", 2,
       "--snapshot $D/store.db: a file of the store (--store $D/store.db)", "", "", "", "$D", nullptr, Holds::Same},
      {"a snapshot over the store's log", "play", Before::Played,
       "--store $D/store.db --snapshot $D/store.db-wal --at 1", 2, "--snapshot $D/store.db-wal: a file of the store",
       "", "", "", "$D", nullptr, Holds::Same},
      {"a snapshot over a link to the store", "play", Before::Played,
       "--store $D/store.db --snapshot $D/link.svg --at 1", 2, "--snapshot $D/link.svg: a file of the store", "", "",
       "", "$D", nullptr, Holds::Same},
      {"assets in a missing folder", "play", Before::Nothing, "--assets $D/none", 2, "--assets $D/none: no such folder",
       ""},
      {"assets that are a file", "play", Before::Played, "--assets $D/store.db", 2,
       "--assets $D/store.db: not a folder", "", "", "", "$D", nullptr, Holds::Same},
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
      // Arguments.
      {"a negative seed", "both", Before::Nothing, "--seed -1", 2, "--seed -1: not a whole number from 0 to 4294967295",
       ""},
      {"a seed past 32 bits", "both", Before::Nothing, "--seed 4294967296", 2,
       "--seed 4294967296: not a whole number from 0 to 4294967295", ""},
      {"an option with no value", "both", Before::Nothing, "--seed", 2, "--seed: needs a value", ""},
      {"an option with another option for its value", "both", Before::Nothing, "--seed --help", 2,
       "--seed: needs a value", ""},
      {"an unknown option", "both", Before::Nothing, "--bogus", 2, "--bogus: no such option", ""},
      {"the usage", "both", Before::Nothing, "--help", 0, "", "usage: vantrelle-"},
      {"a negative count of events", "soak", Before::Nothing, "--events -1", 2,
       "--events -1: not a whole number from 1 to 1000000000", ""},
      {"no events", "soak", Before::Nothing, "--events 0", 2, "--events 0: not a whole number from 1 to 1000000000",
       ""},
      {"events and a long run", "soak", Before::Nothing, "--events 10 --long", 2,
       "--events and --long: give one or the other", ""},
  };
  for (const Case& c : cases) {
    std::string playerSaid;  // for the soak to say the same
    for (const char* command : {"play", "soak"}) {
      if (std::string(c.commands) != "both" && c.commands != std::string(command)) continue;
      const std::string program = std::string("vantrelle-") + command;
      const bool soak = command == std::string("soak");
      SCOPED_TRACE(program + ": " + c.name);
      std::system(("rm -rf " + dir + "/*").c_str());
      const std::string store = dir + "/" + c.store;
      vtr::StoreState held;
      std::string user, userText;  // a file of someone else's, to be left as it is
      const bool played = c.before == Before::Played || c.before == Before::Held || c.before == Before::Damaged ||
                          c.before == Before::Closed || c.before == Before::SoakStart;
      if (played) {
        ASSERT_EQ(run("--store " + dir + "/played.db --level 1").status, 0);
        ASSERT_EQ(std::rename((dir + "/played.db").c_str(), store.c_str()), 0);
        ASSERT_EQ(symlink(store.c_str(), (dir + "/link.svg").c_str()), 0);
      }
      auto sql = [&](const std::string& path, const char* statements) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(eng::Store::sqlitePath(path).c_str(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, statements, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
      };
      if (c.before == Before::Damaged) sql(store, "UPDATE kv SET type = 'i', value = '600A' WHERE key = 'Coin'");
      if (c.before == Before::Closed) sql(store, "UPDATE kv SET value = '1' WHERE key = 'Open_Level'");
      if (played) {
        ASSERT_TRUE(vtr::readStoreFile(store, held));
        ASSERT_FALSE(held.empty());
      }
      if (c.before == Before::Unreadable) {
        std::ofstream f(store, std::ios::binary);
        f << "SQLite format 3" << '\0' << std::string(4080, 'x');
      }
      std::unique_ptr<LockHolder> holder;
      if (c.before == Before::Held) {
        holder = std::make_unique<LockHolder>(store, c.letGo ? kLetGoMs : 0);
        ASSERT_TRUE(holder->held());
      }
      if (c.before == Before::Foreign) {
        user = dir + "/list.txt";
        std::ofstream(user) << "a shopping list\n";
      }
      if (c.before == Before::ForeignDb || c.before == Before::ForeignWal) {
        user = dir + "/f.db";
        sql(user, (std::string(c.before == Before::ForeignWal ? "PRAGMA journal_mode=WAL; " : "") +
                      "CREATE TABLE things(name TEXT); CREATE INDEX byName ON things(name); INSERT INTO things VALUES('x')").c_str());
      }
      if (c.before == Before::SoakStart) {
        user = store + ".soak-start";
        std::ofstream(user) << "the user's notes\n";
      }
      if (!user.empty()) userText = slurp(user);
      const std::string tmp = c.tmp == std::string("long") ? dir + "/" + std::string(4100, 'x') : in(c.tmp);
      // A run that cannot use TMPDIR would put one in /tmp.
      const bool unusable = c.tmp != std::string("$D");
      const std::set<std::string> elsewhere = unusable ? temporaryStores("/tmp") : std::set<std::string>();
      std::string args = in(c.args);
      for (size_t at; (at = args.find("$RUN")) != std::string::npos;)
        args.replace(at, 4, soak ? "--events 300" : "--level 1");

      Outcome r = run(program, args, tmp, in(c.limit), c.to);
      holder.reset();

      EXPECT_EQ(r.status, soak && c.soakStatus >= 0 ? c.soakStatus : c.status) << r.err;
      const std::string says = in(soak && c.soakSays ? c.soakSays : c.says);
      if (says.empty()) {
        EXPECT_EQ(r.err, "");
      } else {
        // The line is the command's own, or the store's when it begins so.
        const bool whole = says.rfind("store: ", 0) == 0 || says.rfind("vantrelle-", 0) == 0;
        EXPECT_EQ(r.err.rfind(whole ? says.substr(0, says.find("...")) : program + ": ", 0), 0u) << r.err;
        EXPECT_TRUE(holdsInOrder(r.err, says)) << r.err;
        // One failure, one line.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
      }
      const std::string words = r.err.substr(std::min(r.err.size(), program.size()));
      if (std::string(c.commands) == "both" && !soak) playerSaid = words;
      if (std::string(c.commands) == "both" && soak && !c.soakSays) {
        EXPECT_EQ(words, playerSaid) << "the soak says what the player says";
      }
      if (c.out && !*c.out) {
        EXPECT_EQ(r.out, "");
      }
      if (c.out && *c.out) {
        EXPECT_NE(r.out.find(c.out), std::string::npos) << r.out;
      }
      vtr::StoreState after;
      if (c.holds == Holds::Same) {
        EXPECT_TRUE(vtr::readStoreFile(store, after));
        EXPECT_EQ(vtr::describeState(after), vtr::describeState(held)) << "the store changed";
      }
      if (c.holds == Holds::Kept) {
        EXPECT_TRUE(vtr::readStoreFile(store, after));
        EXPECT_FALSE(after.empty());
        EXPECT_NE(vtr::describeState(after), vtr::describeState(held)) << "the run's progress is not in the store";
      }
      if (!user.empty()) {
        EXPECT_EQ(slurp(user), userText);
        for (const char* beside : {"-wal", "-shm", "-journal", ".unreadable"})
          EXPECT_NE(std::system(("test -e " + user + beside).c_str()), 0) << user + beside;
      }
      if (*c.absent) {
        EXPECT_NE(std::system(("ls -d " + in(c.absent) + " >/dev/null 2>&1").c_str()), 0) << in(c.absent);
      }
      // No temporary store is left behind, under TMPDIR nor where a run
      // that could not use it would have put one.
      EXPECT_NE(std::system(("ls -d " + tmp + "/vantrelle-* >/dev/null 2>&1").c_str()), 0);
      if (unusable) {
        for (const std::string& left : temporaryStores("/tmp")) EXPECT_TRUE(elsewhere.count(left)) << left;
      }
    }
  }
}

// A soak on the user's store that another program writes meanwhile finds
// a broken rule; its replay line puts the store back from its own copy (the
// user's file of that name is left as it is) and runs the soak by the path
// it was called by.
TEST_F(PlayerTest, ASoakReplayLineRunsAgainFromTheStoreAsItWas) {
  const std::string store = dir + "/store.db", mine = store + ".soak-start";
  ASSERT_EQ(run("--store " + store + " --level 1").status, 0);
  std::ofstream(mine) << "the user's notes\n";
  Outcome r;
  std::thread soak([&] { r = run("vantrelle-soak", "--long --store " + store, dir, "", ""); });
  for (int i = 0; i < 500 && std::system(("test -e " + mine + ".1").c_str()) != 0; ++i) usleep(10000);
  usleep(200000);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
  sqlite3_busy_timeout(db, 5000);
  EXPECT_EQ(sqlite3_exec(db, "INSERT INTO kv VALUES('Stranger', 's', 'x')", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  soak.join();

  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(r.err.find("vantrelle-soak: broken after event"), std::string::npos) << r.err;
  const size_t at = r.err.find("replay: ");
  ASSERT_NE(at, std::string::npos) << r.err;
  const std::string replay = r.err.substr(at + 8, r.err.find('\n', at) - at - 8);
  const std::string head = "cp " + mine + ".1 " + store + " && rm -f " + store + "-wal " + store + "-shm && " VTR_BIN_DIR
                           "/vantrelle-soak --seed 1 --events ";
  EXPECT_EQ(replay.rfind(head, 0), 0u) << replay;
  EXPECT_NE(replay.find(" --store " + store + " --verbose"), std::string::npos) << replay;
  EXPECT_EQ(std::system(("cd / && (" + replay + ") >/dev/null 2>&1").c_str()), 0) << replay;
  vtr::StoreState after;
  ASSERT_TRUE(vtr::readStoreFile(store, after));
  EXPECT_EQ(after.count("Stranger"), 0u) << "the store was not put back";
  EXPECT_EQ(slurp(mine), "the user's notes\n");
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
// the soak is stopped in a long run. Started with hang-ups ignored (as
// under nohup), neither is stopped by one.
TEST_F(PlayerTest, AStoppedPlayerLeavesNoTemporaryStore) {
  struct Case {
    const char* command;
    const char* shown;  // on standard output before the stop
    bool hangUpIgnored;
  } cases[] = {{"vantrelle-play --trace --all", " scene VTR_MainScreen", false},
               {"vantrelle-soak --long", "soak: seed", false},
               {"vantrelle-play --trace --all", " scene VTR_MainScreen", true},
               {"vantrelle-soak --long", "soak: seed", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.command) + (c.hangUpIgnored ? ", hang-ups ignored" : ""));
    const std::string prefix = dir + "/" + std::string(c.command).substr(0, std::string(c.command).find(' '));
    stopOnce(std::string(c.hangUpIgnored ? "trap '' HUP; " : "") + "TMPDIR=" + dir + " exec " VTR_BIN_DIR "/" +
                 c.command,
             c.shown, prefix, c.hangUpIgnored);
  }
}

void PlayerTest::stopOnce(const std::string& cmd, const std::string& shown, const std::string& prefix,
                          bool hangUpIgnored) const {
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
  int status = 0;
  if (made && hangUpIgnored) {
    kill(pid, SIGHUP);
    usleep(200000);
    EXPECT_EQ(waitpid(pid, &status, WNOHANG), 0) << "a hang-up stopped it";
  }
  kill(pid, SIGTERM);
  waitpid(pid, &status, 0);
  close(fds[0]);
  ASSERT_TRUE(made) << seen;
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_NE(std::system(("ls -d " + prefix + "-* >/dev/null 2>&1").c_str()), 0);
}

}  // namespace
