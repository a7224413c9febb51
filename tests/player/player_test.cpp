// The headless player as a person starts it from a shell: its answers to bad
// arguments, to a store it must not touch or cannot use, to a snapshot it
// cannot write, to a FIFO among the assets and to a signal.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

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
  Outcome run(const std::string& args) const {
    const std::string cmd = "TMPDIR=" + dir + " timeout 60 " VTR_BIN_DIR "/vantrelle-play " + args + " >" +
                            dir + "/out 2>" + dir + "/err";
    int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, slurp(dir + "/out"), slurp(dir + "/err")};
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

TEST_F(PlayerTest, AStoreThatCannotBeUsedIsSaidOnceAndTheGameStillPlays) {
  Outcome r = run("--store " + dir + "/no/such/dir/store.db --level 1");
  EXPECT_EQ(r.status, 0);
  EXPECT_NE(r.out.find("level 1 complete"), std::string::npos);
  const std::string said = "progress will not be kept";
  const size_t first = r.err.find(said);
  ASSERT_NE(first, std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(said, first + 1), std::string::npos) << "said more than once: " << r.err;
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

// Stopped by a signal, it leaves no temporary store behind. Its trace goes
// to a pipe that is read only until the title shows: the player then blocks
// on a full pipe mid-run, and is stopped there.
TEST_F(PlayerTest, AStoppedPlayerLeavesNoTemporaryStore) {
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  const std::string cmd = "TMPDIR=" + dir + " exec " VTR_BIN_DIR "/vantrelle-play --trace --all";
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
  while (seen.find(" scene VTR_MainScreen") == std::string::npos) {
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    seen.append(buf, static_cast<size_t>(n));
  }
  ASSERT_NE(seen.find(" scene VTR_MainScreen"), std::string::npos);
  for (int i = 0;
       i < 100 && std::system(("ls " + dir + "/vantrelle-play-*/store.db >/dev/null 2>&1").c_str()) != 0; ++i)
    usleep(20000);
  ASSERT_EQ(std::system(("ls " + dir + "/vantrelle-play-*/store.db >/dev/null 2>&1").c_str()), 0);
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  close(fds[0]);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM);
  EXPECT_NE(std::system(("ls -d " + dir + "/vantrelle-play-* >/dev/null 2>&1").c_str()), 0);
}

}  // namespace
