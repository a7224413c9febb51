/*
 * Checks command arguments, guards the store's files and keeps track of lost output. The argument
 * checks return an empty text for good input and otherwise a message for sayBadArgument. A command
 * calls startCommand before it opens files or prints, and finishOutput last, because the state
 * kept between them tells whether output was lost. The temporary store's paths sit in globals
 * shared by its maker, its remover and the signal handler.
 */
#include "tools/drivers/command_line.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/store.h"

namespace vtr {

std::string readWhole(const std::string& option, const std::string& value, uint64_t lo, uint64_t hi,
                      uint64_t& out) {
  // Digits only: strtoull would take "-1" as the largest number there is.
  uint64_t n = 0;
  bool good = !value.empty() && value.size() <= 20;
  for (char c : value) {
    // The bound is tested before multiplying, so n never wraps: 18446744073709551615 is taken, and
    // the same number ending in 6 is refused. `out` is left alone on failure.
    if (c < '0' || c > '9' || n > (UINT64_MAX - (c - '0')) / 10) {
      good = false;
      break;
    }
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  if (!good || n < lo || n > hi)
    return option + " " + value + ": not a whole number from " + std::to_string(lo) + " to " + std::to_string(hi);
  out = n;
  return "";
}

std::string readSeed(const std::string& option, const std::string& value, uint32_t& out) {
  uint64_t n = 0;
  std::string err = readWhole(option, value, 0, UINT32_MAX, n);
  if (err.empty()) out = static_cast<uint32_t>(n);
  return err;
}

std::string takeValue(int argc, char** argv, int& i, std::string& value) {
  const std::string option = argv[i];
  // Only two dashes mark an option, so "-1" passes here and is judged by the value's own check.
  // The index moves only on success.
  if (i + 1 >= argc || std::string(argv[i + 1]).compare(0, 2, "--") == 0) return option + ": needs a value";
  value = argv[++i];
  return "";
}

std::string checkStorePath(const std::string& path) {
  if (path.empty()) return "--store '': needs a file's path (leave --store out for a temporary store)";
  if (path.back() == '/') return "--store " + path + ": a folder's path, not a file's (give a file's path)";
  return "";
}

void sayBadArgument(const char* program, const std::string& why) {
  // Messages that end in a bracket already carry advice, so the hint about --help is left off.
  const bool advised = !why.empty() && why.back() == ')';
  std::fprintf(stderr, "%s: %s%s\n", program, why.c_str(), advised ? "" : " (--help shows the usage)");
}

std::string checkStore(const std::string& path) {
  std::string what;
  if (eng::Store::inspect(path, &what) != eng::StoreKind::Foreign) return "";
  return "--store " + path + ": not a store of this game's (" + what + "); it is left as it is (give another path)";
}

namespace {

// The folder of `path`, made absolute, and its last part.
void split(const std::string& path, std::string& dir, std::string& name) {
  const size_t slash = path.rfind('/');
  // "a.db" gives the folder "." and "/a.db" keeps "/", where a plain cut would leave an empty
  // folder.
  std::string d = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
  name = slash == std::string::npos ? path : path.substr(slash + 1);
  char buf[PATH_MAX];
  // A folder that cannot be resolved is compared as written.
  dir = ::realpath(d.c_str(), buf) ? buf : d;
}

// A link is followed to the file it names; a file not there yet is named
// by its folder's real path.
void resolve(const std::string& path, std::string& dir, std::string& name) {
  char buf[PATH_MAX];
  struct stat sb;
  // A link whose target is missing has no real path and is treated as a plain name.
  if (lstat(path.c_str(), &sb) == 0 && S_ISLNK(sb.st_mode) && ::realpath(path.c_str(), buf))
    split(buf, dir, name);
  else
    split(path, dir, name);
}

bool startsWith(const std::string& s, const std::string& head) { return s.compare(0, head.size(), head) == 0; }

}  // namespace

bool isStoreFile(const std::string& path, const std::string& store) {
  if (path.empty() || store.empty()) return false;
  std::string dir, name, storeDir, storeName;
  resolve(path, dir, name);
  resolve(store, storeDir, storeName);
  // Comparing names also works for files that do not exist yet, which the inode test below cannot
  // do.
  if (dir == storeDir) {
    for (const char* side : {"", "-journal", "-wal", "-shm"})
      if (name == storeName + side) return true;
    if (startsWith(name, storeName + ".unreadable")) return true;
  }
  // Another name of the same file (a hard link).
  struct stat a, b;
  if (stat(path.c_str(), &a) != 0) return false;
  // Equal device and inode numbers mean one file, whatever its names.
  for (const char* side : {"", "-journal", "-wal", "-shm"})
    if (stat((store + side).c_str(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino) return true;
  return false;
}

namespace {

// Kept because writes to /dev/null succeed, so nothing later would show that the output was
// closed.
bool g_outputClosed = false;
int g_outputError = 0;

// Fixed buffers: the signal handler reads them.
const char* const kTemporaryFiles[] = {"",
                                       "-journal",
                                       "-wal",
                                       "-shm",
                                       ".unreadable",
                                       ".unreadable-journal",
                                       ".unreadable-wal",
                                       ".unreadable-shm"};
constexpr size_t kFiles = sizeof kTemporaryFiles / sizeof kTemporaryFiles[0];
char g_files[kFiles][PATH_MAX];
char g_dir[PATH_MAX];

void onSignal(int sig) {
  removeTemporaryStore();
  // The default action is put back and the signal raised again, so the parent sees the process end
  // by that signal.
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

}  // namespace

void startCommand() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    if (fd == 1) g_outputClosed = true;
    // Going upwards, the lower descriptors are already filled, so open normally returns fd itself
    // and the copy is not needed.
    int null = open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
    if (null >= 0 && null != fd) {
      dup2(null, fd);
      close(null);
    }
  }
  std::signal(SIGXFSZ, SIG_IGN);
  if (const char* wait = std::getenv("VTR_TESTS_STORE_WAIT_MS"))
    eng::Store::setWaitForTests(std::chrono::milliseconds(std::atol(wait)));
}

std::string makeTemporaryStore(const char* prefix, std::string& path) {
  const char* env = std::getenv("TMPDIR");
  const bool given = env && *env;
  const std::string base = given ? env : "/tmp";
  const std::string named = given ? "TMPDIR " + base : base;
  std::string tmpl = base + "/" + prefix + "-XXXXXX";
  // The longest ending in kTemporaryFiles, with the store's name. A longer one added there must be
  // counted here, or the paths would be cut short and the wrong names removed.
  const size_t longest = std::strlen("/store.db.unreadable-journal");
  if (tmpl.size() + longest >= PATH_MAX)
    return named + ": too long for a temporary store's path (give a shorter one, or --store)";
  // mkdtemp writes the folder's real name over the X's, so the paths are built after it.
  if (!mkdtemp(&tmpl[0])) return named + ": cannot make a temporary folder there (" + std::strerror(errno) + ")";
  path = tmpl + "/store.db";
  std::snprintf(g_dir, sizeof g_dir, "%s", tmpl.c_str());
  for (size_t i = 0; i < kFiles; ++i) std::snprintf(g_files[i], sizeof g_files[i], "%s%s", path.c_str(), kTemporaryFiles[i]);
  // Handlers go in after the paths are filled, so a signal never meets half a list.
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) {
    // A signal ignored by whoever started the process stays ignored.
    struct sigaction was;
    if (sigaction(sig, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    std::signal(sig, onSignal);
  }
  return "";
}

// Unset names are skipped and missing files ignored, so it may run before a store exists or twice.
// The folder goes last because rmdir takes only an empty one.
void removeTemporaryStore() {
  for (auto& f : g_files)
    if (f[0]) unlink(f);
  if (g_dir[0]) rmdir(g_dir);
}

void printLine(const std::string& text, bool now) {
  const bool failed = std::fputs(text.c_str(), stdout) == EOF || std::fputc('\n', stdout) == EOF ||
                      (now && std::fflush(stdout) == EOF);
  // The first error is kept, as later ones may only follow from it.
  if (failed && !g_outputError) g_outputError = errno ? errno : EIO;
}

bool finishOutput(const char* program) {
  // Lines printed without `now` may still sit in the buffer, and their failure shows only at this
  // flush.
  if (std::fflush(stdout) == EOF && !g_outputError) g_outputError = errno ? errno : EIO;
  if (std::ferror(stdout) && !g_outputError) g_outputError = EIO;
  if (g_outputClosed) {
    std::fprintf(stderr, "%s: standard output is closed: nothing could be written to it\n", program);
    return false;
  }
  if (!g_outputError) return true;
  std::fprintf(stderr, "%s: standard output: cannot write to it (%s)\n", program, std::strerror(g_outputError));
  return false;
}

}  // namespace vtr
