#include "engine/store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/driver.h"
#include "engine/record.h"

namespace {

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::resetLayer();
    char tmpl[] = "/tmp/vtr-store-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    path_ = dir_ + "/store.db";
  }
  void TearDown() override {
    removeStore();
    rmdir(dir_.c_str());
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
      eng::Store s;
      s.open(path_);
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

// A second connection that holds the file locked is waited for: nothing is
// lost and nothing is moved.
TEST_F(StoreTest, AStoreHeldByAnotherConnectionIsWaitedForNotReplaced) {
  {
    eng::Store s;
    s.open(path_);
    s.setInt("Coin", 600);
    s.flush();
  }
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  std::thread release([other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
  });
  eng::Record::get().clear();
  eng::Store s;
  s.open(path_);
  release.join();
  sqlite3_close(other);
  EXPECT_EQ(s.getInt("Coin"), 600);
  EXPECT_TRUE(s.problem().empty()) << s.problem();
  EXPECT_TRUE(logs().empty());
  EXPECT_NE(access((path_ + ".unreadable").c_str(), F_OK), 0);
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
