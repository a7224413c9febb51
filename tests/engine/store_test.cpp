#include "engine/store.h"

#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/record.h"
#include "tools/drivers/driver.h"

namespace {

bool fileExists(const std::string& p) {
  struct stat sb;
  return lstat(p.c_str(), &sb) == 0;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// What goes to standard error while it lives.
class StderrCapture {
 public:
  explicit StderrCapture(const std::string& file) : file_(file) {
    std::fflush(stderr);
    saved_ = dup(2);
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(fd, 2);
    ::close(fd);
  }
  std::string take() {
    if (saved_ >= 0) {
      std::fflush(stderr);
      dup2(saved_, 2);
      ::close(saved_);
      saved_ = -1;
      said_ = fileBytes(file_);
      unlink(file_.c_str());
    }
    return said_;
  }
  ~StderrCapture() { take(); }

 private:
  std::string file_, said_;
  int saved_ = -1;
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::resetLayer();
    const char* base = std::getenv("TMPDIR");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vtr-store-XXXXXX";
    ASSERT_NE(mkdtemp(&tmpl[0]), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/store.db";
  }
  void TearDown() override {
    eng::Store::setWaitForTests(std::chrono::milliseconds(0));
    eng::Store::setWriteHookForTests(nullptr);
    eng::Store::setLookHookForTests(nullptr);
    clearDir();
    rmdir(dir_.c_str());
  }
  // Removes everything the directory holds, directories too.
  void clearDir() const {
    DIR* d = opendir(dir_.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
      const std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      const std::string full = dir_ + "/" + name;
      if (unlink(full.c_str()) != 0) rmdir(full.c_str());
    }
    closedir(d);
  }
  void removeStore() const {
    unlink(path_.c_str());
    for (const char* side : {"-journal", "-wal", "-shm"}) unlink((path_ + side).c_str());
  }
  std::vector<std::string> logs() const { return eng::Record::get().details(eng::RecKind::Log); }

  std::string dir_, path_;
};

TEST_F(StoreTest, RoundTripOfAllTypesAcrossCloseAndOpen) {
  {
    eng::Store s;
    s.open(path_);
    s.setBool("isFirst", true);
    s.setBool("isPurchsedItem1_2", false);
    s.setInt("Coin", 500);
    s.setInt("Low", INT_MIN);
    s.setInt("High", INT_MAX);
    s.setFloat("Volume", 0.2f);
    s.setFloat("Neg", -1234.5678f);
    s.setString("Name", "Vantrelle's \"store\"\nline two");
    s.setString("Empty", "");
    s.flush();
    s.close();
  }
  eng::Store s;
  s.open(path_);
  EXPECT_TRUE(s.getBool("isFirst"));
  EXPECT_FALSE(s.getBool("isPurchsedItem1_2", true));
  EXPECT_TRUE(s.has("isPurchsedItem1_2"));
  EXPECT_EQ(s.getInt("Coin"), 500);
  EXPECT_EQ(s.getInt("Low"), INT_MIN);
  EXPECT_EQ(s.getInt("High"), INT_MAX);
  EXPECT_EQ(s.getFloat("Volume"), 0.2f);
  EXPECT_EQ(s.getFloat("Neg"), -1234.5678f);
  EXPECT_EQ(s.getString("Name"), "Vantrelle's \"store\"\nline two");
  EXPECT_TRUE(s.has("Empty"));
  EXPECT_EQ(s.getString("Empty", "x"), "");
  EXPECT_TRUE(logs().empty());
}

// A store the layer makes now and one written in the older page layout both
// keep values longer than a page, across flushes, closes and opens; the
// older one keeps its layout.
TEST_F(StoreTest, NewAndOlderStoresKeepValuesLongerThanAPage) {
  const std::string longText(5000, 'v');
  for (const bool older : {false, true}) {
    SCOPED_TRACE(older ? "older layout" : "made by the store");
    if (older) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
      ASSERT_EQ(sqlite3_exec(db,
                             "PRAGMA page_size=4096; PRAGMA journal_mode=WAL; CREATE TABLE kv(key TEXT PRIMARY "
                             "KEY, type TEXT NOT NULL, value TEXT NOT NULL); INSERT INTO kv VALUES('Coin', 'i', "
                             "'500')",
                             nullptr, nullptr, nullptr),
                SQLITE_OK);
      sqlite3_close(db);
    }
    {
      eng::Store s;
      s.open(path_);
      EXPECT_EQ(s.getInt("Coin"), older ? 500 : 0);
      s.setString("Long", longText);
      s.setInt("Coin", 550);
      s.flush();
      s.setString("Long", longText + "w");
      s.flush();
    }
    eng::Store s;
    s.open(path_);
    EXPECT_EQ(s.getString("Long"), longText + "w");
    EXPECT_EQ(s.getInt("Coin"), 550);
    EXPECT_TRUE(s.problem().empty()) << s.problem();
    s.close();
    if (older) {
      sqlite3* db = nullptr;
      ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
      sqlite3_stmt* st = nullptr;
      ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA page_size", -1, &st, nullptr), SQLITE_OK);
      ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
      EXPECT_EQ(sqlite3_column_int(st, 0), 4096);
      sqlite3_finalize(st);
      sqlite3_close(db);
    }
    removeStore();
  }
}

TEST_F(StoreTest, MissingKeysReadFalseZeroAndEmpty) {
  eng::Store s;
  s.open(path_);
  s.setInt("Coin", 7);
  EXPECT_FALSE(s.has("Open_Level"));
  EXPECT_FALSE(s.getBool("Open_Level"));
  EXPECT_EQ(s.getInt("Open_Level"), 0);
  EXPECT_EQ(s.getFloat("Open_Level"), 0.0f);
  EXPECT_EQ(s.getString("Open_Level"), "");
  EXPECT_EQ(s.getInt("Open_Level", 60), 60);
}

TEST_F(StoreTest, WritesAndFlushesAreRecorded) {
  eng::Store s;
  s.open(path_);
  s.setBool("isFirst", true);
  s.setInt("Coin", 500);
  s.setFloat("Volume", 0.2f);
  s.setString("Name", "Aria");
  s.setBool("isFirst", false);
  s.flush();
  EXPECT_EQ(
      eng::Record::get().details(eng::RecKind::Store),
      (std::vector<std::string>{"isFirst true", "Coin 500", "Volume 0.2", "Name Aria", "isFirst false"}));
  EXPECT_EQ(eng::Record::get().details(eng::RecKind::Flush).size(), 1u);
  EXPECT_EQ(eng::Record::get().events().back().line(), "0.000 flush");
}

TEST_F(StoreTest, WithoutAFileValuesLiveInMemory) {
  eng::Store s;
  s.open("");
  s.setInt("Coin", 42);
  s.flush();
  EXPECT_EQ(s.getInt("Coin"), 42);
  EXPECT_TRUE(logs().empty());
}

// A file that cannot be read as a store is kept aside, byte for byte, under
// a name that says so; an empty store takes its place and works as usual.
TEST_F(StoreTest, UnreadableFileIsMovedAsideAndAnEmptyStoreTakesItsPlace) {
  const std::string contents[] = {
      std::string(4096, '\x5a'),
      "this is no database at all\n",
      std::string("SQLite format 3\0", 16) + std::string(2000, '\x7f'),
  };
  for (const auto& bytes : contents) {
    SCOPED_TRACE(bytes.substr(0, 16));
    eng::Record::get().clear();
    std::ofstream(path_, std::ios::binary) << bytes;
    {
      StderrCapture err(dir_ + ".stderr");
      eng::Store s;
      s.open(path_);
      EXPECT_EQ(err.take(), "store: cannot read \"" + path_ + "\" (file is not a database); moved it aside to \"" +
                                path_ + ".unreadable\" and started an empty store\n");
      EXPECT_TRUE(s.problem().empty()) << s.problem();
      EXPECT_FALSE(s.has("Coin"));
      ASSERT_EQ(logs().size(), 1u);
      EXPECT_NE(logs()[0].find("moved it aside to \"" + path_ + ".unreadable\""), std::string::npos)
          << logs()[0];
      EXPECT_TRUE(s.persistent());
      s.setInt("Coin", 500);
      s.flush();
    }
    std::ifstream aside(path_ + ".unreadable", std::ios::binary);
    std::string kept((std::istreambuf_iterator<char>(aside)), std::istreambuf_iterator<char>());
    EXPECT_EQ(kept, bytes);
    unlink((path_ + ".unreadable").c_str());
    eng::Store s;
    s.open(path_);
    EXPECT_EQ(s.getInt("Coin"), 500);
    s.close();
    unlink(path_.c_str());
  }
}

TEST_F(StoreTest, AnotherProgramsDatabaseIsForeignAndNeverMadeAStore) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x')", nullptr,
                         nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);
  EXPECT_EQ(eng::Store::inspect(path_), eng::StoreKind::Foreign);
  EXPECT_EQ(eng::Store::inspect(dir_), eng::StoreKind::Foreign);
  EXPECT_EQ(eng::Store::inspect(dir_ + "/none.db"), eng::StoreKind::Absent);
  {
    eng::Store s;
    s.open(dir_ + "/ours.db");
    s.setInt("Coin", 1);
    s.flush();
  }
  EXPECT_EQ(eng::Store::inspect(dir_ + "/ours.db"), eng::StoreKind::Ours);
  for (const char* side : {"", "-wal", "-shm"}) unlink((dir_ + "/ours.db" + side).c_str());
}

// A second process that holds the store: it runs `sql` on a connection of
// its own, says so, and holds on until it is released (it commits and
// closes) or killed.
class Holder {
 public:
  Holder(const std::string& path, const char* sql) {
    int ready[2], go[2];
    if (pipe(ready) != 0 || pipe(go) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      close(go[1]);
      sqlite3* db = nullptr;
      char ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
                        sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK
                    ? 'y'
                    : 'n';
      (void)!write(ready[1], &ok, 1);
      char c;
      (void)!read(go[0], &c, 1);
      sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
      sqlite3_close(db);
      _exit(0);
    }
    close(ready[1]);
    close(go[0]);
    go_ = go[1];
    char c = 'n';
    held_ = read(ready[0], &c, 1) == 1 && c == 'y';
    close(ready[0]);
  }
  // An existing process that holds the store, stopped.
  explicit Holder(pid_t stopped) : pid_(stopped), held_(true) {}
  bool held() const { return held_; }
  void release() {
    if (go_ < 0) return;
    char c = 1;
    (void)!write(go_, &c, 1);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }
  ~Holder() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (go_ >= 0) close(go_);
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
  bool held_ = false;
};

// What the file holds under `key`, read on a connection of its own:
// "<type> <value>" (a NUL byte in the value shown as "\\0"), or "none" for
// no such row.
std::string stored(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return "no file";
  }
  sqlite3_stmt* st = nullptr;
  std::string out = "unreadable";
  if (sqlite3_prepare_v2(db, "SELECT type, value FROM kv WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
    sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
    const int rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
      auto t = sqlite3_column_text(st, 0);
      auto v = sqlite3_column_text(st, 1);
      std::string value = v ? std::string(reinterpret_cast<const char*>(v), sqlite3_column_bytes(st, 1)) : "null";
      for (size_t nul; (nul = value.find('\0')) != std::string::npos;) value.replace(nul, 1, "\\0");
      out = std::string(t ? reinterpret_cast<const char*>(t) : "null") + " " + value;
    } else if (rc == SQLITE_DONE) {
      out = "none";
    }
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return out;
}

bool run(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(db);
  return ok;
}

using Ms = std::chrono::milliseconds;
using WallClock = std::chrono::steady_clock;

// Milliseconds since `t0`, on the wall clock.
long long msSince(WallClock::time_point t0) {
  return std::chrono::duration_cast<Ms>(WallClock::now() - t0).count();
}

// The store as the game uses it: a first run writes its defaults and then
// its flag, and every run finishes a level for 50 coins.
void playOnce(eng::Store& s) {
  if (!s.getBool("isFirst")) {
    s.setInt("Coin", 500);
    s.setInt("Open_Level", 60);
    s.flush();
    s.setBool("isFirst", true);
    s.flush();
  }
  s.setInt("Coin", s.getInt("Coin") + 50);
  s.flush();
}

// A store of a player who has 650 coins and has opened level 7.
void seedStore(const std::string& path) {
  eng::Store s;
  s.open(path);
  s.setBool("isFirst", true);
  s.setInt("Coin", 650);
  s.setInt("Open_Level", 7);
  s.flush();
}

// Another player's store: 300 coins, level 3 open.
void seedOther(const std::string& path) {
  eng::Store s;
  s.open(path);
  s.setBool("isFirst", true);
  s.setInt("Coin", 300);
  s.setInt("Open_Level", 3);
  s.flush();
}

// A child process whose store stops (SIGSTOP) inside a flush, holding the
// file's write lock; its pid once it is stopped.
pid_t stoppedInAFlush(const std::string& path) {
  pid_t pid = fork();
  if (pid == 0) {
    eng::Record::get().setEnabled(false);
    eng::Store::setWriteHookForTests([](int written, int) {
      if (written == 0) raise(SIGSTOP);
    });
    eng::Store s;
    s.open(path);
    s.setInt("Coin", 900);
    s.flush();
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, WUNTRACED);
  return pid;
}

// A store held from before it is opened is waited for and then opens whole;
// one held for ever is waited for no longer than the bound, in wall time.
TEST_F(StoreTest, StoreHeldByAnotherProcessIsWaitedForWithinTheBound) {
  seedStore(path_);
  // The other process's lock keeps every other connection off the file.
  const char* exclusive = "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM kv";
  {
    eng::Store::setWaitForTests(Ms(3000));
    Holder other(path_, exclusive);
    ASSERT_TRUE(other.held());
    eng::Record::get().clear();
    // The clock starts before the thread that releases the file 400 ms on:
    // the open cannot have waited less.
    const auto t0 = WallClock::now();
    std::thread release([&other] {
      std::this_thread::sleep_for(Ms(400));
      other.release();
    });
    eng::Store s;
    s.open(path_);
    const long long waited = msSince(t0);
    release.join();
    EXPECT_GE(waited, 400);
    EXPECT_LT(waited, 3000);
    EXPECT_TRUE(s.persistent());
    EXPECT_EQ(s.getInt("Coin"), 650);
    EXPECT_TRUE(s.problem().empty()) << s.problem();
    EXPECT_TRUE(logs().empty());
    EXPECT_FALSE(fileExists(path_ + ".unreadable"));
  }
  eng::Store::setWaitForTests(Ms(500));
  Holder forever(path_, exclusive);
  ASSERT_TRUE(forever.held());
  const auto t0 = WallClock::now();
  eng::Store s;
  s.open(path_);
  const long long waited = msSince(t0);
  EXPECT_GE(waited, 500);
  // Well short of the usual 10 s, with room for a busy host.
  EXPECT_LT(waited, 5000);
  EXPECT_FALSE(s.persistent());
  EXPECT_NE(s.problem().find("cannot open \"" + path_ + "\""), std::string::npos) << s.problem();
  EXPECT_FALSE(fileExists(path_ + ".unreadable"));
}

struct StoreCase {
  const char* name;
  // Makes the file, or holds it; may start a holder.
  std::function<void(const std::string& path, std::unique_ptr<Holder>& holder)> before;
  // What the file holds after the run, under "Coin" and "Open_Level"; null
  // when the file must be left byte for byte as it was.
  const char* coin;
  const char* openLevel;
  // Something set is not in the file after the close.
  bool lost;
  // What the store's problem says beside the file's path; null for none.
  const char* problem;
  // What standard error says beside the file's path; null for nothing.
  const char* said;
  // Done between the run and the close.
  std::function<void(std::unique_ptr<Holder>& holder)> beforeClose = {};
  // The path, relative to the test's directory (the run starts in it).
  const char* name_ = "store.db";
  // Done once the run's first flush has committed, given the file's path.
  std::function<void(const std::string& path)> afterFirstFlush = {};
};

// What a table case does after the first commit of its run.
std::function<void()> g_afterFirstCommit;

void afterFirstCommit(int written, int) {
  if (written != -1 || !g_afterFirstCommit) return;
  auto step = std::move(g_afterFirstCommit);
  g_afterFirstCommit = nullptr;
  step();
}

// Which of a store file's log and shared-memory files are there.
std::string sidesOf(const std::string& file) {
  return std::string(fileExists(file + "-wal") ? "wal " : "") + (fileExists(file + "-shm") ? "shm" : "");
}

// Every way the store is held, damaged or crossed that the game has met:
// nothing stored is lost, nothing is reported as kept that was not, and
// each failure is said once, naming the file.
TEST_F(StoreTest, StoreUnderContentionAndDamageLosesNothingAndSaysWhatItCouldNotKeep) {
  auto seededWith = [](const char* sql) {
    return [sql](const std::string& p, std::unique_ptr<Holder>&) {
      seedStore(p);
      ASSERT_TRUE(run(p, sql)) << sql;
    };
  };
  auto heldBy = [](const char* sql) {
    return [sql](const std::string& p, std::unique_ptr<Holder>& h) {
      seedStore(p);
      h = std::make_unique<Holder>(p, sql);
      ASSERT_TRUE(h->held());
    };
  };
  const StoreCase cases[] = {
      {"a write lock held past the wait by another process", heldBy("BEGIN IMMEDIATE"), "i 650", "i 7", true,
       "cannot write", nullptr},
      {"another player stopped inside its flush",
       [](const std::string& p, std::unique_ptr<Holder>& h) {
         seedStore(p);
         h = std::make_unique<Holder>(stoppedInAFlush(p));
       },
       "i 650", "i 7", true, "cannot write", nullptr},
      {"a write lock released before the close: the close commits what the flush kept",
       heldBy("BEGIN IMMEDIATE"), "i 700", "i 7", false, "cannot write", nullptr,
       [](std::unique_ptr<Holder>& h) { h->release(); }},
      {"a file held exclusively from before the open, for ever",
       heldBy("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; SELECT * FROM kv"), "i 650", "i 7", true,
       "cannot open", nullptr},
      {"a truncated store: moved aside, said, and a first run on a new one",
       [](const std::string& p, std::unique_ptr<Holder>&) {
         seedStore(p);
         ASSERT_EQ(truncate(p.c_str(), 1500), 0);
       },
       "i 550", "i 60", false, nullptr, ".unreadable\" and started an empty store"},
      {"another program's table named kv of other columns",
       [](const std::string& p, std::unique_ptr<Holder>&) {
         ASSERT_TRUE(run(p, "CREATE TABLE kv(key TEXT PRIMARY KEY, value TEXT); INSERT INTO kv VALUES('Coin', '1')"));
       },
       nullptr, nullptr, true, "is not a store of this game's", nullptr},
      {"a store with another table", seededWith("CREATE TABLE extra(x); INSERT INTO extra VALUES(1)"), nullptr,
       nullptr, true, "is not a store of this game's", nullptr},
      {"a store with a view", seededWith("CREATE VIEW coins AS SELECT value FROM kv WHERE key = 'Coin'"), nullptr,
       nullptr, true, "is not a store of this game's", nullptr},
      {"a store with a trigger",
       seededWith("CREATE TRIGGER wipe AFTER UPDATE ON kv BEGIN UPDATE kv SET value = '0' WHERE key = 'Coin'; END"),
       nullptr, nullptr, true, "is not a store of this game's", nullptr},
      {"a store with an index of its own", seededWith("CREATE INDEX byValue ON kv(value)"), nullptr, nullptr, true,
       "is not a store of this game's", nullptr},
      {"a path that reads as an in-memory URI is a file", nullptr, "i 550", "i 60", false, nullptr, nullptr, {},
       "file:x.db?mode=memory"},
      {"a path that reads as a URI naming another program's database",
       [](const std::string& p, std::unique_ptr<Holder>&) {
         ASSERT_TRUE(run(p, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x')"));
       },
       nullptr, nullptr, true, "is not a store of this game's", nullptr, {}, "file:other.db"},
      {"coins of a type the store does not write, holding a number: read and kept on",
       seededWith("UPDATE kv SET type = 'int' WHERE key = 'Coin'"), "i 700", "i 7", false, nullptr, nullptr},
      {"coins of no number: kept as they are, and nothing is written over them",
       seededWith("UPDATE kv SET value = 'six hundred' WHERE key = 'Coin'"), "i six hundred", "i 7", true,
       "row \"Coin\"", nullptr},
      {"coins of a fraction: no whole number of coins, kept as they are",
       seededWith("UPDATE kv SET value = '650.5' WHERE key = 'Coin'"), "i 650.5", "i 7", true, "row \"Coin\"",
       nullptr},
      {"a damaged first-run flag does not start the game over",
       seededWith("UPDATE kv SET value = 'yes?' WHERE key = 'isFirst'"), "i 650", "i 7", true, "row \"isFirst\"",
       nullptr},
      {"a first-run flag of another type, reading true, does not start the game over",
       seededWith("UPDATE kv SET type = 'bool', value = 'true' WHERE key = 'isFirst'"), "i 700", "i 7", false,
       nullptr, nullptr},
      {"a damaged row the run never reads is kept, and the run's writes go on",
       seededWith("INSERT INTO kv VALUES('Level_Complete_9', 'i', x'00ff')"), "i 700", "i 7", false, nullptr,
       nullptr},
      // Each read takes a row of any type when its text answers the read
      // exactly, and holds the file when it does not.
      {"a first-run flag stored as the text \"true\": the game goes on, not over",
       seededWith("UPDATE kv SET type = 's', value = 'true' WHERE key = 'isFirst'"), "i 700", "i 7", false,
       nullptr, nullptr},
      {"a first-run flag stored as the int 2: true, the game goes on",
       seededWith("UPDATE kv SET type = 'i', value = '2' WHERE key = 'isFirst'"), "i 700", "i 7", false, nullptr,
       nullptr},
      {"a first-run flag stored as the float nan: kept, and the first run's values not written",
       seededWith("UPDATE kv SET type = 'f', value = 'nan' WHERE key = 'isFirst'"), "i 650", "i 7", true,
       "row \"isFirst\"", nullptr},
      {"a first-run flag stored as the text \"True\": no text of the store's, kept",
       seededWith("UPDATE kv SET type = 's', value = 'True' WHERE key = 'isFirst'"), "i 650", "i 7", true,
       "row \"isFirst\"", nullptr},
      {"coins stored as the float 1.5e+06: a whole number of coins, read",
       seededWith("UPDATE kv SET type = 'f', value = '1.5e+06' WHERE key = 'Coin'"), "i 1500050", "i 7", false,
       nullptr, nullptr},
      {"coins stored as the float nan: no number of coins, kept",
       seededWith("UPDATE kv SET type = 'f', value = 'nan' WHERE key = 'Coin'"), "f nan", "i 7", true,
       "row \"Coin\"", nullptr},
      {"coins stored as the text 650: read",
       seededWith("UPDATE kv SET type = 's', value = '650' WHERE key = 'Coin'"), "i 700", "i 7", false, nullptr,
       nullptr},
      {"coins stored as the text 600A: kept",
       seededWith("UPDATE kv SET type = 's', value = '600A' WHERE key = 'Coin'"), "s 600A", "i 7", true,
       "row \"Coin\"", nullptr},
      {"coins stored as text holding a NUL after 600: kept",
       seededWith("UPDATE kv SET type = 's', value = CAST(x'3630300041' AS TEXT) WHERE key = 'Coin'"),
       "s 600\\0A", "i 7", true, "row \"Coin\"", nullptr},
      {"coins stored as a lone NUL: kept",
       seededWith("UPDATE kv SET type = 's', value = CAST(x'00' AS TEXT) WHERE key = 'Coin'"), "s \\0", "i 7",
       true, "row \"Coin\"", nullptr},
      {"coins beyond the int range: kept",
       seededWith("UPDATE kv SET value = '2147483648' WHERE key = 'Coin'"), "i 2147483648", "i 7", true,
       "row \"Coin\"", nullptr},
      {"coins in hex: no decimal number, kept", seededWith("UPDATE kv SET value = '0x28A' WHERE key = 'Coin'"),
       "i 0x28A", "i 7", true, "row \"Coin\"", nullptr},
      {"coins stored as a blob: no text, kept", seededWith("UPDATE kv SET value = x'363530' WHERE key = 'Coin'"),
       "i 650", "i 7", true, "row \"Coin\"", nullptr},
      // A path ending in "/" names no file: whatever is before the slash is
      // refused and left as it was.
      {"a path ending in \"/\" after another program's database: left as it was, its journal too",
       [](const std::string& p, std::unique_ptr<Holder>&) {
         ASSERT_TRUE(run(p, "CREATE TABLE songs(title TEXT); INSERT INTO songs VALUES('x')"));
       },
       nullptr, nullptr, true, "names a folder", nullptr, {}, "store.db/"},
      {"a path ending in \"/\" after a store: left as it was", [](const std::string& p,
                                                                std::unique_ptr<Holder>&) { seedStore(p); },
       nullptr, nullptr, true, "names a folder", nullptr, {}, "store.db/"},
      {"a path ending in \"/\" after nothing: nothing made", nullptr, nullptr, nullptr, true, "names a folder",
       nullptr, {}, "store.db/"},
      // A store file replaced between flushes by another store: said, the
      // values kept in memory, and the new file read as it is afterwards.
      {"a store replaced between flushes of a first run",
       [](const std::string& p, std::unique_ptr<Holder>&) { seedOther(p + ".other"); }, "i 300", "i 3", true,
       "is no longer the file the store opened", nullptr, {}, "store.db",
       [](const std::string& p) { ASSERT_EQ(std::rename((p + ".other").c_str(), p.c_str()), 0); }},
      {"a store replaced after the flush of a later run",
       [](const std::string& p, std::unique_ptr<Holder>&) {
         seedStore(p);
         seedOther(p + ".other");
       },
       "i 300", "i 3", true, "is no longer the file the store opened", nullptr, {}, "store.db",
       [](const std::string& p) { ASSERT_EQ(std::rename((p + ".other").c_str(), p.c_str()), 0); }},
      {"a shared-memory file that is a directory: moved aside and said",
       [](const std::string& p, std::unique_ptr<Holder>&) {
         seedStore(p);
         ASSERT_EQ(mkdir((p + "-shm").c_str(), 0700), 0);
       },
       "i 700", "i 7", false, nullptr, "-shm.unusable\""},
      {"a log file that is a pipe: moved aside and said",
       [](const std::string& p, std::unique_ptr<Holder>&) {
         seedStore(p);
         ASSERT_EQ(mkfifo((p + "-wal").c_str(), 0600), 0);
       },
       "i 700", "i 7", false, nullptr, "-wal.unusable\""},
      {"a shared-memory file that is a directory while another process has the store open: said",
       [](const std::string& p, std::unique_ptr<Holder>& h) {
         seedStore(p);
         ASSERT_TRUE(run(p, "PRAGMA journal_mode=DELETE"));
         h = std::make_unique<Holder>(p, "BEGIN; SELECT * FROM kv");
         ASSERT_TRUE(h->held());
         ASSERT_EQ(mkdir((p + "-shm").c_str(), 0700), 0);
       },
       "i 650", "i 7", true, "is not a regular file", nullptr},
  };
  eng::Store::setWaitForTests(Ms(300));
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  for (const StoreCase& c : cases) {
    SCOPED_TRACE(c.name);
    clearDir();
    eng::Record::get().clear();
    const std::string path = dir_ + "/" + c.name_;
    // The file a path ending in "/" would name without it.
    const std::string file = path.back() == '/' ? path.substr(0, path.size() - 1) : path;
    std::unique_ptr<Holder> holder;
    if (c.before) c.before(file, holder);
    if (HasFatalFailure()) return;
    const std::string bytes = fileBytes(file);
    const bool there = fileExists(file);
    const std::string sides = sidesOf(file);
    if (c.afterFirstFlush) g_afterFirstCommit = [&c, file] { c.afterFirstFlush(file); };
    eng::Store::setWriteHookForTests(c.afterFirstFlush ? afterFirstCommit : nullptr);
    StderrCapture err(dir_ + "/../" + dir_.substr(dir_.rfind('/') + 1) + ".stderr");
    ASSERT_EQ(chdir(dir_.c_str()), 0);
    const auto t0 = WallClock::now();
    eng::Store s;
    s.open(c.name_);
    playOnce(s);
    if (c.beforeClose) c.beforeClose(holder);
    s.close();
    const long long took = msSince(t0);
    ASSERT_EQ(chdir(cwd), 0);
    const std::string said = err.take();
    holder.reset();
    eng::Store::setWriteHookForTests(nullptr);
    EXPECT_FALSE(g_afterFirstCommit) << "the run made no first flush";
    g_afterFirstCommit = nullptr;

    EXPECT_EQ(s.lostWrites(), c.lost);
    if (c.problem) {
      EXPECT_NE(s.problem().find(c.problem), std::string::npos) << s.problem();
      EXPECT_NE(s.problem().find(std::string("\"") + c.name_), std::string::npos) << s.problem();
    } else {
      EXPECT_EQ(s.problem(), "");
    }
    if (c.said) {
      EXPECT_NE(said.find(c.said), std::string::npos) << said;
      EXPECT_NE(said.find(std::string("\"") + c.name_), std::string::npos) << said;
      EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    } else {
      EXPECT_EQ(said, "");
    }
    if (c.coin) {
      // The look at a store it takes leaves beside it no file it did not find.
      const std::string sidesAfter = sidesOf(file);
      EXPECT_EQ(eng::Store::inspect(path), eng::StoreKind::Ours);
      EXPECT_EQ(sidesOf(file), sidesAfter);
      EXPECT_EQ(stored(file, "Coin"), c.coin);
      EXPECT_EQ(stored(file, "Open_Level"), c.openLevel);
    } else {
      // Refused, by the run and by the look: left byte for byte, with no
      // log or shared-memory file made beside it.
      std::string what;
      EXPECT_EQ(eng::Store::inspect(path, &what), eng::StoreKind::Foreign);
      EXPECT_FALSE(what.empty());
      EXPECT_EQ(fileExists(file), there);
      EXPECT_EQ(fileBytes(file), bytes);
      EXPECT_EQ(sidesOf(file), sides);
    }
    // Each wait ends at the bound: the open's, a flush's, the close's (well
    // short of one usual 10 s wait, with room for a busy host).
    EXPECT_LT(took, 5000);
  }
}

// The float and text reads, which the game's own play above does not make,
// against rows of every type: the answer, or the default with the row held.
TEST_F(StoreTest, StoreReadsAFloatOrATextFromAnyRowWhoseTextAnswersIt) {
  struct Case {
    const char* type;
    const char* value;  // SQL for the stored value
    char read;          // 'f' float, 's' text
    const char* answer; // what the read gives, as text; null when it is held
  };
  const Case cases[] = {
      {"f", "'0.200000003'", 'f', "0.2"},  {"i", "'650'", 'f', "650"},     {"b", "'1'", 'f', "1"},
      {"s", "'-2.5e3'", 'f', "-2500"},     {"f", "'nan'", 'f', nullptr},  {"f", "'inf'", 'f', nullptr},
      {"f", "'1e39'", 'f', nullptr},       {"s", "'2.5 '", 'f', nullptr}, {"s", "'0x10'", 'f', nullptr},
      {"i", "'650'", 's', "650"},          {"b", "'0'", 's', "0"},        {"s", "''", 's', ""},
      {"s", "CAST(x'6100' AS TEXT)", 's', nullptr},                       {"s", "x'61'", 's', nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.value + " read as " + c.read);
    removeStore();
    seedStore(path_);
    ASSERT_TRUE(run(path_, ("INSERT INTO kv VALUES('Row', '" + std::string(c.type) + "', " + c.value + ")").c_str()));
    eng::Store s;
    s.open(path_);
    std::string got;
    if (c.read == 'f') {
      std::ostringstream out;
      out << s.getFloat("Row", -7.0f);
      got = out.str();
    } else {
      got = s.getString("Row", "default");
    }
    EXPECT_EQ(got, c.answer ? c.answer : c.read == 'f' ? "-7" : "default");
    if (c.answer) {
      EXPECT_EQ(s.problem(), "");
    } else {
      EXPECT_NE(s.problem().find("row \"Row\""), std::string::npos) << s.problem();
    }
    s.setInt("Coin", 651);
    s.flush();
    s.close();
    EXPECT_EQ(s.lostWrites(), c.answer == nullptr);
    EXPECT_EQ(stored(path_, "Coin"), c.answer ? "i 651" : "i 650");
  }
}

// A write lock held past the first flush's wait stalls play once: the later
// flushes try without waiting until one commits, and the close waits once
// more and commits what they kept when the lock is gone by then.
TEST_F(StoreTest, StoreHeldByAnotherProcessStallsPlayOnlyOnce) {
  seedStore(path_);
  eng::Store::setWaitForTests(Ms(400));
  Holder other(path_, "BEGIN IMMEDIATE");
  ASSERT_TRUE(other.held());
  eng::Store s;
  s.open(path_);
  s.setInt("Coin", 700);
  auto t0 = WallClock::now();
  s.flush();
  EXPECT_GE(msSince(t0), 400);
  EXPECT_TRUE(s.lostWrites());
  t0 = WallClock::now();
  for (int n = 1; n <= 5; ++n) {
    s.setInt("Coin", 700 + n);
    s.flush();
  }
  // Five more waits would take 2 s; room for a busy host.
  EXPECT_LT(msSince(t0), 1000);
  EXPECT_TRUE(s.lostWrites());
  EXPECT_EQ(stored(path_, "Coin"), "i 650");
  t0 = WallClock::now();
  std::thread release([&other] {
    std::this_thread::sleep_for(Ms(150));
    other.release();
  });
  s.close();
  const long long closing = msSince(t0);
  release.join();
  EXPECT_GE(closing, 150);
  EXPECT_FALSE(s.lostWrites());
  EXPECT_NE(s.problem().find("cannot write \"" + path_ + "\""), std::string::npos) << s.problem();
  EXPECT_EQ(stored(path_, "Coin"), "i 705");
}

// A child process that runs `step` when it is told to, and then exits with
// the status `step` gives; forked before the test's own store opens, so it
// shares none of its connections.
class OnCue {
 public:
  explicit OnCue(const std::function<int()>& step) {
    int go[2];
    if (pipe(go) != 0) return;
    std::fflush(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(go[1]);
      eng::Record::get().setEnabled(false);
      eng::Store::setLookHookForTests(nullptr);
      char c;
      _exit(read(go[0], &c, 1) == 1 ? step() : 3);
    }
    close(go[0]);
    go_ = go[1];
  }
  // Runs the step and waits for its end; its exit status, or -1.
  int run() {
    if (go_ < 0 || pid_ <= 0) return -1;
    char c = 1;
    (void)!write(go_, &c, 1);
    close(go_);
    go_ = -1;
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  ~OnCue() {
    if (go_ >= 0) close(go_);
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

 private:
  pid_t pid_ = -1;
  int go_ = -1;
};

// What the look hook is told, and what it runs there once.
std::vector<std::string> g_looks;
std::function<void(const std::string& file)> g_betweenLooks;

void betweenLooks(const std::string& file) {
  g_looks.push_back(file);
  if (!g_betweenLooks) return;
  auto step = std::move(g_betweenLooks);
  g_betweenLooks = nullptr;
  step(file);
}

// Another player makes the store while this one opens it: the log it keeps
// while it makes the file ("-journal") is seen by this open's first look and
// gone by its next. That is a normal event: the open goes on, and both
// players' writes are kept.
TEST_F(StoreTest, StoreSideFileGoneBetweenTwoLooksOfTheOpenIsNoFault) {
  Holder other(path_,
               "BEGIN; CREATE TABLE kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL); "
               "INSERT INTO kv VALUES('Player0', 'i', '1')");
  ASSERT_TRUE(other.held());
  ASSERT_TRUE(fileExists(path_ + "-journal"));
  g_looks.clear();
  g_betweenLooks = [&other, this](const std::string& file) {
    if (file == path_ + "-journal") other.release();  // it commits: the journal goes
  };
  eng::Store::setLookHookForTests(betweenLooks);
  eng::Store s;
  s.open(path_);
  eng::Store::setLookHookForTests(nullptr);
  EXPECT_EQ(g_looks, std::vector<std::string>{path_ + "-journal"});
  EXPECT_FALSE(fileExists(path_ + "-journal"));
  EXPECT_EQ(s.problem(), "");
  EXPECT_TRUE(s.persistent());
  EXPECT_EQ(s.getInt("Player0"), 1);
  s.setInt("Player1", 2);
  s.flush();
  s.close();
  EXPECT_FALSE(s.lostWrites());
  EXPECT_EQ(stored(path_, "Player0"), "i 1");
  EXPECT_EQ(stored(path_, "Player1"), "i 2");
}

// Two players open one truncated store. This one finds it unreadable; before
// it moves the file aside, the other moves it aside itself, makes a new
// store in its place and flushes. This one then moves nothing (the file at
// the path is not the one it read), opens the new store and keeps its write
// beside the other's; the truncated file is kept aside once.
TEST_F(StoreTest, StoreFoundUnreadableAndMovedAsideByAnotherPlayerFirstKeepsTheOthersNewStore) {
  seedStore(path_);
  ASSERT_EQ(truncate(path_.c_str(), 1500), 0);
  const std::string truncated = fileBytes(path_);
  const std::string path = path_;
  OnCue other([path] {
    // What it says of the file it moves aside is its own, not this test's.
    if (!std::freopen("/dev/null", "w", stderr)) return 2;
    eng::Store s;
    s.open(path);
    s.setInt("Player0", 1);
    s.flush();
    s.close();
    return s.problem().empty() && !s.lostWrites() ? 0 : 1;
  });
  int otherRan = -1;
  g_looks.clear();
  g_betweenLooks = [&](const std::string& file) {
    if (file == path_) otherRan = other.run();
  };
  eng::Store::setLookHookForTests(betweenLooks);
  StderrCapture err(dir_ + ".stderr");
  eng::Store s;
  s.open(path_);
  eng::Store::setLookHookForTests(nullptr);
  const std::string said = err.take();
  EXPECT_EQ(otherRan, 0);
  EXPECT_EQ(said, "");
  EXPECT_EQ(s.problem(), "");
  EXPECT_EQ(s.getInt("Player0"), 1);
  s.setInt("Player1", 2);
  s.flush();
  s.close();
  EXPECT_FALSE(s.lostWrites());
  EXPECT_EQ(stored(path_, "Player0"), "i 1");
  EXPECT_EQ(stored(path_, "Player1"), "i 2");
  EXPECT_EQ(fileBytes(path_ + ".unreadable"), truncated);
  EXPECT_FALSE(fileExists(path_ + ".unreadable.1"));
}

// Runs `body` in a child process and returns what it wrote to the fd it is
// given; `status` takes the child's wait status.
std::string inChild(const std::function<void(int fd)>& body, int& status) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  std::fflush(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    eng::Record::get().setEnabled(false);
    body(fds[1]);
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buf[512];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) out.append(buf, static_cast<size_t>(n));
  close(fds[0]);
  waitpid(pid, &status, 0);
  return out;
}

void say(int fd, const std::string& line) {
  std::string l = line + "\n";
  (void)!write(fd, l.data(), l.size());
}

// A file-size limit that a flush runs into (as a full disk would stop it):
// the flush keeps its values and says so, the close tries once more, and
// the file keeps what it held.
TEST_F(StoreTest, StoreWriteStoppedByTheFileSizeLimitKeepsTheFileAndSaysSo) {
  seedStore(path_);
  int status = 0;
  const std::string out = inChild(
      [this](int fd) {
        signal(SIGXFSZ, SIG_IGN);
        eng::Store s;
        s.open(path_);
        rlimit lim{64 * 1024, 64 * 1024};
        setrlimit(RLIMIT_FSIZE, &lim);
        s.setInt("Coin", 700);
        s.setString("Story", std::string(256 * 1024, 's'));
        s.flush();
        say(fd, std::string("after the flush: ") + (s.lostWrites() ? "lost" : "kept"));
        s.close();
        say(fd, std::string("after the close: ") + (s.lostWrites() ? "lost" : "kept"));
        say(fd, s.problem());
      },
      status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(out.substr(0, out.find('\n', out.find('\n') + 1) + 1), "after the flush: lost\nafter the close: lost\n");
  EXPECT_NE(out.find("cannot write \"" + path_ + "\""), std::string::npos) << out;
  EXPECT_EQ(stored(path_, "Coin"), "i 650");
  EXPECT_EQ(stored(path_, "Story"), "none");
}

// A run on a read-only store leaves its shared-memory file read-only; once
// the store is writable again, the next run mends it and its writes are
// kept. A person's files, not root's, so that permissions hold.
TEST_F(StoreTest, StoreSideFileLeftReadOnlyByARunOnAReadOnlyStoreIsMendedOnTheNextRun) {
  if (geteuid() == 0) {
    ASSERT_EQ(chown(dir_.c_str(), 65534, 65534), 0);
  }
  int status = 0;
  const std::string out = inChild(
      [this](int fd) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
        seedStore(path_);
        chmod(path_.c_str(), 0444);
        {
          eng::Store s;
          s.open(path_);
          playOnce(s);
          s.close();
          say(fd, std::string("read-only run: ") + (s.lostWrites() ? "lost" : "kept"));
          say(fd, s.problem());
        }
        struct stat sb;
        say(fd, std::string("index left: ") +
                    (stat((path_ + "-shm").c_str(), &sb) == 0 && !(sb.st_mode & S_IWUSR) ? "read-only" : "no"));
        chmod(path_.c_str(), 0644);
        eng::Store s;
        s.open(path_);
        playOnce(s);
        s.close();
        say(fd, std::string("next run: ") + (s.lostWrites() ? "lost" : "kept"));
        say(fd, "problem: " + s.problem());
        say(fd, "Coin: " + stored(path_, "Coin"));
      },
      status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_NE(out.find("read-only run: lost\ncannot write \"" + path_ + "\" (read-only file)"), std::string::npos)
      << out;
  EXPECT_NE(out.find("index left: read-only\nnext run: kept\nproblem: \nCoin: i 700\n"), std::string::npos) << out;
}

// Several processes starting on one store, new or existing, all keep what
// they flush: none takes another's file for a broken one.
TEST_F(StoreTest, SeveralProcessesOnOneStoreLoseNoFlushedWrite) {
  for (bool existing : {false, true}) {
    SCOPED_TRACE(existing ? "existing store" : "new path");
    if (existing) {
      eng::Store s;
      s.open(path_);
      s.setInt("Coin", 600);
      s.flush();
    }
    std::vector<pid_t> kids;
    for (int k = 0; k < 6; ++k) {
      pid_t pid = fork();
      if (pid == 0) {
        eng::Record::get().setEnabled(false);
        eng::Store s;
        s.open(path_);
        s.setInt("Player" + std::to_string(k), k + 1);
        s.flush();
        if (!s.problem().empty()) std::fprintf(stderr, "child: %s\n", s.problem().c_str());
        _exit(s.problem().empty() && (!existing || s.getInt("Coin") == 600) ? 0 : 1);
      }
      kids.push_back(pid);
    }
    for (pid_t pid : kids) {
      int status = 0;
      waitpid(pid, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    eng::Store s;
    s.open(path_);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s.getInt("Player" + std::to_string(k)), k + 1) << k;
    if (existing) {
      EXPECT_EQ(s.getInt("Coin"), 600);
    }
    EXPECT_NE(access((path_ + ".unreadable").c_str(), F_OK), 0);
    s.close();
    for (const char* side : {"", "-wal", "-shm"}) unlink((path_ + side).c_str());
  }
}

TEST_F(StoreTest, FileThatCannotBeCreatedKeepsValuesInMemory) {
  eng::Store s;
  s.open(dir_ + "/no/such/dir/store.db");
  ASSERT_FALSE(logs().empty());
  s.setInt("Coin", 3);
  s.flush();
  EXPECT_EQ(s.getInt("Coin"), 3);
}

// Forks a child that runs `body`, which writes one byte to `fd` whenever the
// parent may count a step as done, and never returns.
pid_t forkChild(int& readFd, void (*body)(const std::string&, int), const std::string& path) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    eng::Record::get().setEnabled(false);
    body(path, fds[1]);
    _exit(0);
  }
  close(fds[1]);
  readFd = fds[0];
  return pid;
}

void flushOnceThenWriteMore(const std::string& path, int fd) {
  eng::Store s;
  s.open(path);
  s.setInt("Coin", 500);
  s.setBool("isFirst", true);
  s.setString("Hero", "Princess");
  s.flush();
  s.setInt("Coin", 999);
  s.setBool("isFirst", false);
  s.setInt("Open_Level", 7);
  char c = 1;
  (void)!write(fd, &c, 1);
  pause();
}

TEST_F(StoreTest, KillBetweenFlushesLeavesExactlyTheFirstFlush) {
  int fd = -1;
  pid_t pid = forkChild(fd, flushOnceThenWriteMore, path_);
  ASSERT_GT(pid, 0);
  char c;
  ASSERT_EQ(read(fd, &c, 1), 1);
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  close(fd);

  eng::Store s;
  s.open(path_);
  EXPECT_EQ(s.getInt("Coin"), 500);
  EXPECT_TRUE(s.getBool("isFirst"));
  EXPECT_EQ(s.getString("Hero"), "Princess");
  EXPECT_FALSE(s.has("Open_Level"));
  EXPECT_TRUE(logs().empty());
}

constexpr int kCycleKeys = 200;

// Every cycle writes its number under all keys, then flushes.
void flushCycles(const std::string& path, int fd) {
  eng::Store s;
  s.open(path);
  for (int cycle = 1; cycle <= 100000; ++cycle) {
    for (int k = 0; k < kCycleKeys; ++k) s.setInt("Level_Complete_" + std::to_string(k), cycle);
    s.setString("Cycle", std::to_string(cycle));
    s.flush();
    char c = 1;
    (void)!write(fd, &c, 1);
  }
}

TEST_F(StoreTest, KillDuringFlushCyclesLeavesOneWholeCycle) {
  std::mt19937 pick(20240611);
  for (int round = 0; round < 8; ++round) {
    int fd = -1;
    pid_t pid = forkChild(fd, flushCycles, path_);
    ASSERT_GT(pid, 0);
    char c;
    ASSERT_EQ(read(fd, &c, 1), 1);
    // The child flushes on; the kill lands at some moment of a later cycle,
    // most likely inside a flush, which takes most of a cycle's time.
    usleep(std::uniform_int_distribution<int>(0, 20000)(pick));
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    // One byte per flush that had returned before the kill.
    int acknowledged = 1;
    while (read(fd, &c, 1) == 1) ++acknowledged;
    close(fd);
    SCOPED_TRACE(acknowledged);

    eng::Store s;
    s.open(path_);
    int cycle = std::atoi(s.getString("Cycle").c_str());
    // The last returned flush is there; the one cut short is there whole or not at all.
    EXPECT_TRUE(cycle == acknowledged || cycle == acknowledged + 1) << cycle;
    for (int k = 0; k < kCycleKeys; ++k)
      ASSERT_EQ(s.getInt("Level_Complete_" + std::to_string(k)), cycle) << k;
    EXPECT_TRUE(logs().empty());
    s.close();
  }
}

}  // namespace
