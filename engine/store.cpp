#include "engine/store.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/platform.h"
#include "engine/record.h"

namespace eng {

namespace {

using Clock = std::chrono::steady_clock;

// How long a store held by another connection is waited for, in all.
constexpr std::chrono::milliseconds kWait{10000};
std::chrono::milliseconds g_wait = kWait;
void (*g_writeHook)(int, int) = nullptr;

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// SQLite's busy handler: sleeps on until the deadline it is given, so that
// every wait of one open or flush together stays within the bound.
int waitUntil(void* end, int tries) {
  const Clock::time_point deadline = *static_cast<Clock::time_point*>(end);
  const Clock::time_point now = Clock::now();
  if (now >= deadline) return 0;
  const auto step = std::chrono::microseconds(tries < 10 ? 1000 : 10000);
  const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - now);
  usleep(static_cast<useconds_t>(std::min(step, left).count()));
  return 1;
}

std::string columnText(sqlite3_stmt* st, int col) {
  const unsigned char* t = sqlite3_column_text(st, col);
  return t ? std::string(reinterpret_cast<const char*>(t), static_cast<size_t>(sqlite3_column_bytes(st, col)))
           : std::string();
}

// What a database holds.
enum class Shape { Empty, Ours, Foreign };

// Reads the schema: nothing, the store's table alone as the store makes it,
// or anything else. SQLITE_OK, or the code that stopped the reading.
int shapeOf(sqlite3* db, Shape& shape, std::string& what) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "SELECT type, name FROM sqlite_master", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  bool kv = false;
  std::string other;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    const std::string type = columnText(st, 0), name = columnText(st, 1);
    if (type == "table" && name == "kv")
      kv = true;
    else if (!(type == "index" && name == "sqlite_autoindex_kv_1") && other.empty())
      other = type + " \"" + name + "\"";
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return rc;
  if (!other.empty()) {
    shape = Shape::Foreign;
    what = "it holds the " + other;
    return SQLITE_OK;
  }
  if (!kv) {
    shape = Shape::Empty;
    return SQLITE_OK;
  }
  rc = sqlite3_prepare_v2(db, "PRAGMA table_info(kv)", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  // name, declared type, not null, primary key: the table as the store makes it.
  static const char* const columns[3][4] = {{"key", "TEXT", "0", "1"}, {"type", "TEXT", "1", "0"},
                                             {"value", "TEXT", "1", "0"}};
  int n = 0;
  bool same = true;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    if (n < 3) {
      same = same && columnText(st, 1) == columns[n][0] && columnText(st, 2) == columns[n][1] &&
             columnText(st, 3) == columns[n][2] && columnText(st, 5) == columns[n][3];
    }
    ++n;
  }
  sqlite3_finalize(st);
  if (rc != SQLITE_DONE) return rc;
  shape = same && n == 3 ? Shape::Ours : Shape::Foreign;
  if (shape == Shape::Foreign) what = "its table \"kv\" has other columns";
  return SQLITE_OK;
}

// A decimal number's text, read exactly: a sign, digits with a point, an
// exponent, and nothing else (no space, hex, "inf" or "nan"). Its value is
// digits[0, point) "." digits[point, ...), leading and trailing zeros gone.
struct Decimal {
  bool neg = false;
  std::string digits;   // empty for zero
  long long point = 0;  // may lie before or past the digits
};

bool decimal(const std::string& t, Decimal& d) {
  size_t i = 0;
  d = Decimal{};
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) d.neg = t[i++] == '-';
  auto digitsFrom = [&](std::string& out) {
    const size_t from = i;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') ++i;
    out.assign(t, from, i - from);
  };
  std::string whole, fraction;
  digitsFrom(whole);
  if (i < t.size() && t[i] == '.') {
    ++i;
    digitsFrom(fraction);
  }
  if (whole.empty() && fraction.empty()) return false;
  long long exp = 0;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    ++i;
    const bool negExp = i < t.size() && t[i] == '-';
    if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
    std::string e;
    digitsFrom(e);
    if (e.empty()) return false;
    for (char c : e) exp = std::min<long long>(exp * 10 + (c - '0'), 1000000000);
    if (negExp) exp = -exp;
  }
  if (i != t.size()) return false;
  d.digits = whole + fraction;
  d.point = static_cast<long long>(whole.size()) + exp;
  const size_t lead = std::min(d.digits.find_first_not_of('0'), d.digits.size());
  d.digits.erase(0, lead);
  d.point -= static_cast<long long>(lead);
  d.digits.erase(d.digits.find_last_not_of('0') + 1);
  return true;
}

// The text as an int: a whole number within the int range, exactly.
bool wholeInt(const std::string& t, int& out) {
  Decimal d;
  if (!decimal(t, d)) return false;
  if (d.digits.empty()) {
    out = 0;
    return true;
  }
  if (d.point < static_cast<long long>(d.digits.size()) || d.point > 10) return false;
  const long long n = std::stoll(d.digits + std::string(static_cast<size_t>(d.point) - d.digits.size(), '0'));
  const long long v = d.neg ? -n : n;
  if (v < INT_MIN || v > INT_MAX) return false;
  out = static_cast<int>(v);
  return true;
}

// The text as a float: a decimal number that a float holds (the nearest one).
bool finiteFloat(const std::string& t, float& out) {
  Decimal d;
  if (!decimal(t, d)) return false;
  out = std::strtof(t.c_str(), nullptr);  // the whole text: it holds no NUL
  return std::isfinite(out);
}

// The text as a bool: a number (true unless zero) or the store's own texts.
bool boolText(const std::string& t, bool& out) {
  Decimal d;
  if (t == "true" || t == "false") {
    out = t == "true";
    return true;
  }
  if (!decimal(t, d)) return false;
  out = !d.digits.empty();
  return true;
}

// The text as text: any without a NUL byte.
bool textWithoutNul(const std::string& t, std::string& out) {
  if (t.find('\0') != std::string::npos) return false;
  out = t;
  return true;
}

// The text a row of this type holds when the store wrote it.
bool wellFormed(char type, const std::string& t) {
  int i = 0;
  switch (type) {
    case 'b':
      return t == "0" || t == "1";
    case 'i':
      return !t.empty() && t.find_first_not_of("0123456789", t[0] == '-' ? 1 : 0) == std::string::npos &&
             t != "-" && wholeInt(t, i);
    case 'f': {
      // "%.9g" of a float: a number, or inf and nan.
      Decimal d;
      return decimal(t, d) || t == "inf" || t == "-inf" || t == "nan" || t == "-nan";
    }
    case 's': {
      std::string same;
      return textWithoutNul(t, same);
    }
    default:
      return false;
  }
}

std::string shown(const std::string& t) {
  std::string out;
  for (char c : t.substr(0, 40)) out += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
  return t.size() > 40 ? out + "..." : out;
}

// Reads the whole table. SQLITE_OK, or the code that stopped it.
int readAll(sqlite3* db, std::map<std::string, std::string>& types, std::map<std::string, std::string>& texts,
            std::map<std::string, std::string>& damage) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st);
  bool ok = rc == SQLITE_ROW && columnText(st, 0) == "ok";
  sqlite3_finalize(st);
  if (!ok) return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;

  rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    // A key that is no text is one the game cannot name, nor overwrite.
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT) continue;
    const std::string key = columnText(st, 0);
    const bool typeText = sqlite3_column_type(st, 1) == SQLITE_TEXT;
    const bool valueText = sqlite3_column_type(st, 2) == SQLITE_TEXT;
    std::string type = typeText ? columnText(st, 1) : "";
    std::string value = valueText ? columnText(st, 2) : "";
    if (!valueText) {
      damage[key] = "its value is no text";
      type = "?";
    } else if (!typeText || type.size() != 1 || !wellFormed(type[0], value)) {
      damage[key] = "type \"" + shown(typeText ? type : "") + "\", value \"" + shown(value) + "\"";
      if (type.size() != 1 || std::string("bifs").find(type[0]) == std::string::npos) type = "?";
    }
    types[key] = type;
    texts[key] = value;
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool fileExists(const std::string& p) {
  struct stat sb;
  return lstat(p.c_str(), &sb) == 0;
}

// Another process has the file open through SQLite: every connection holds
// a lock on the store while it is open. Unknown counts as open. Locks of
// this process do not show, and closing the descriptor drops them: it is
// asked only while this process has the store closed.
bool othersHaveItOpen(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno != ENOENT;
  struct flock fl = {};
  fl.l_type = F_WRLCK;
  fl.l_whence = SEEK_SET;
  const bool held = fcntl(fd, F_GETLK, &fl) != 0 || fl.l_type != F_UNLCK;
  ::close(fd);
  return held;
}

std::string freeName(const std::string& base) {
  std::string name = base;
  for (int n = 1; fileExists(name); ++n) name = base + "." + std::to_string(n);
  return name;
}

// Moves `from` to the first free name of `base`, ".1", ".2"... without ever
// replacing a file another process has just put under one of them. The
// name taken goes in `to`; false, with errno, when it cannot be moved.
bool renameToFree(const std::string& from, const std::string& base, std::string& to) {
  for (int n = 0; n < 1000; ++n) {
    to = n == 0 ? base : base + "." + std::to_string(n);
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno == EEXIST) continue;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system that cannot refuse to replace: the free name as it looks now.
    to = freeName(base);
    return std::rename(from.c_str(), to.c_str()) == 0;
  }
  errno = EEXIST;
  return false;
}

// A path SQLite reads as a URI that opens the file as it is, changing
// nothing and making nothing beside it.
std::string immutableUri(const std::string& path) {
  static const char hex[] = "0123456789ABCDEF";
  // "file://" before an absolute path: an empty authority, whatever follows.
  std::string uri = !path.empty() && path[0] == '/' ? "file://" : "file:";
  for (unsigned char c : path) {
    if (std::isalnum(c) || std::strchr("/-._~", c)) {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri + "?immutable=1";
}

bool endsInSlash(const std::string& path) { return !path.empty() && path.back() == '/'; }

void (*g_lookHook)(const std::string&) = nullptr;

}  // namespace

Store& Store::get() {
  static Store s;
  return s;
}

Store::~Store() { close(); }

void Store::setWaitForTests(std::chrono::milliseconds wait) { g_wait = wait.count() > 0 ? wait : kWait; }

void Store::setWriteHookForTests(void (*hook)(int, int)) { g_writeHook = hook; }

// SQLite may read a name that begins with "file:" as a URI; a relative path
// that does is given with "./" before it, which names the same file.
std::string Store::sqlitePath(const std::string& path) {
  return path.compare(0, 5, "file:") == 0 ? "./" + path : path;
}

void Store::setLookHookForTests(void (*hook)(const std::string&)) { g_lookHook = hook; }

StoreKind Store::inspect(const std::string& path, std::string* found) {
  std::string ignored;
  std::string& said = found ? *found : ignored;
  said.clear();
  if (endsInSlash(path)) {
    said = "a path ending in \"/\" names a folder, not a file";
    return StoreKind::Foreign;
  }
  struct stat sb;
  if (stat(path.c_str(), &sb) != 0) return StoreKind::Absent;
  if (!S_ISREG(sb.st_mode)) {
    said = "it is no regular file";
    return StoreKind::Foreign;
  }
  if (sb.st_size == 0) return StoreKind::Ours;  // SQLite makes its file this way
  char head[16] = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return StoreKind::Ours;  // unreadable for now: open says why
  size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (got < sizeof head || std::memcmp(head, "SQLite format 3", 16) != 0) {
    said = "it is no SQLite database";
    return StoreKind::Foreign;
  }
  sqlite3* db = nullptr;
  StoreKind kind = StoreKind::Ours;
  // A read-only connection on a file in WAL mode makes its log and
  // shared-memory files when they are not there, and leaves them. Without
  // a shared-memory file no process has the file open, and it is read as it
  // is (a log left by a process killed is seen by open, which looks again
  // before it writes anything).
  const bool shared = fileExists(path + "-shm");
  const int rc = shared ? sqlite3_open_v2(sqlitePath(path).c_str(), &db, SQLITE_OPEN_READONLY, nullptr)
                       : sqlite3_open_v2(immutableUri(path).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                         nullptr);
  if (rc == SQLITE_OK) {
    // A short look: a file held past it is taken for ours, and open waits for it.
    Clock::time_point end = Clock::now() + std::min<std::chrono::milliseconds>(g_wait, std::chrono::seconds(1));
    sqlite3_busy_handler(db, waitUntil, &end);
    Shape shape = Shape::Empty;
    std::string what;
    if (shapeOf(db, shape, what) == SQLITE_OK && shape == Shape::Foreign) {
      kind = StoreKind::Foreign;
      said = what;
    }
  }
  sqlite3_close(db);
  return kind;
}

void Store::open(const std::string& path) {
  close();
  path_ = path;
  problem_.clear();
  lostWrites_ = lastFlushFailed_ = held_ = moved_ = setSinceOpen_ = false;
  if (path.empty()) return;  // memory only
  if (endsInSlash(path)) {
    // SQLite would open the file before the slash.
    fail("\"" + path + "\" names a folder, not a file; values stay in memory only");
    return;
  }
  waitEnd_ = Clock::now() + g_wait;
  std::string why;
  int rc = SQLITE_OK;
  // A file found unreadable that another process has meanwhile moved aside
  // (and maybe made anew) is looked at again.
  for (int look = 0; look < 8; ++look) {
    struct stat sb;
    const bool there = stat(path.c_str(), &sb) == 0;
    if (there && !S_ISREG(sb.st_mode)) {
      fail("\"" + path + "\" is not a regular file; values stay in memory only");
      return;
    }
    if (!mendSides(path)) return;
    const bool fresh = !there || sb.st_size == 0;
    rc = openDb(path, why, fresh);
    // Some busy answers come without the busy handler (a log being set up or
    // recovered by another connection): they are waited out the same way,
    // within the same bound.
    while (isBusy(rc) && Clock::now() < waitEnd_) {
      usleep(10000);
      rc = openDb(path, why, fresh);
    }
    if (rc == SQLITE_OK) return;
    if (rc == SQLITE_NOTADB && why.rfind("not a store", 0) == 0) {
      fail("\"" + path + "\" is " + why + "; it is left as it is and values stay in memory only");
      return;
    }
    if (isBusy(rc) || rc == SQLITE_CANTOPEN || rc == SQLITE_READONLY || rc == SQLITE_PERM ||
        rc == SQLITE_IOERR || rc == SQLITE_FULL || (rc & 0xff) == SQLITE_IOERR) {
      // Never a reason to give up what the file holds: it stays as it is.
      fail("cannot open \"" + path + "\" (" + why + "); values stay in memory only");
      return;
    }
    if (g_lookHook) g_lookHook(path);
    // Unreadable as a store: kept under a name that says so, never unlinked.
    std::string aside;
    const Aside moved = there ? moveAside(path, sb.st_dev, sb.st_ino, aside) : Aside::Changed;
    if (moved == Aside::Changed) continue;
    if (moved == Aside::Failed) {
      fail("cannot read \"" + path + "\" (" + why + ") nor move it aside; values stay in memory only");
      return;
    }
    const std::string said = "cannot read \"" + path + "\" (" + why + "); moved it aside to \"" + aside +
                             "\" and started an empty store";
    log("store", said);
    std::fprintf(stderr, "store: %s\n", said.c_str());
    rc = openDb(path, why, true);
    if (rc != SQLITE_OK) fail("cannot create \"" + path + "\" (" + why + "); values stay in memory only");
    return;
  }
  fail("cannot open \"" + path + "\" (it keeps changing under the store); values stay in memory only");
}

// Moves the unreadable file aside when it is still the one read (device and
// inode `dev`, `ino`): every process of the store that moves one aside holds
// a lock on it meanwhile, so two of them never both move one, and none
// moves aside the new store another has just made in its place.
Store::Aside Store::moveAside(const std::string& path, unsigned long long dev, unsigned long long ino,
                              std::string& aside) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return errno == ENOENT || errno == ELOOP ? Aside::Changed : Aside::Failed;
  // flock, not fcntl: SQLite's own locks on the file are fcntl locks, and
  // closing this descriptor must not drop them.
  flock(fd, LOCK_EX);
  struct stat now, at;
  Aside result = Aside::Changed;
  if (fstat(fd, &now) == 0 && now.st_dev == dev && now.st_ino == ino && lstat(path.c_str(), &at) == 0 &&
      at.st_dev == dev && at.st_ino == ino) {
    // Its side files go with it; one made after it is gone belongs to a new store.
    const char* const sides[3] = {"-wal", "-shm", "-journal"};
    struct stat was[3];
    bool had[3];
    for (int i = 0; i < 3; ++i) had[i] = lstat((path + sides[i]).c_str(), &was[i]) == 0;
    result = renameToFree(path, path + ".unreadable", aside) ? Aside::Moved : Aside::Failed;
    for (int i = 0; result == Aside::Moved && i < 3; ++i)
      if (had[i] && lstat((path + sides[i]).c_str(), &at) == 0 && at.st_ino == was[i].st_ino &&
          at.st_dev == was[i].st_dev)
        std::rename((path + sides[i]).c_str(), (aside + sides[i]).c_str());
  }
  ::close(fd);
  return result;
}

// A log or shared-memory file the store cannot use makes every flush fail:
// one left read-only by a run on a read-only store is made writable like
// the store; one that is no regular file is moved aside, and an unwritable
// shared-memory file (it holds nothing the log does not) removed, when no
// other process has the store open. False, with the problem kept, when one
// stays unusable.
bool Store::mendSides(const std::string& path) {
  struct stat db;
  const bool storeThere = stat(path.c_str(), &db) == 0;
  for (const char* side : {"-wal", "-shm", "-journal"}) {
    const std::string file = path + side;
    struct stat sb;
    if (lstat(file.c_str(), &sb) != 0) continue;
    if (g_lookHook) g_lookHook(file);
    // Another process of the store makes and removes these files as it goes:
    // one gone since it was seen needs nothing.
    auto gone = [&] { return errno == ENOENT; };
    if (!S_ISREG(sb.st_mode)) {
      const std::string aside = freeName(file + ".unusable");
      const bool others = othersHaveItOpen(path);
      if (others || std::rename(file.c_str(), aside.c_str()) != 0) {
        if (!others && gone()) continue;
        fail("\"" + file + "\" beside the store is not a regular file; values stay in memory only");
        return false;
      }
      const std::string said = "\"" + file + "\" beside the store is not a regular file; moved it aside to \"" +
                               aside + "\"";
      log("store", said);
      std::fprintf(stderr, "store: %s\n", said.c_str());
      continue;
    }
    // A read-only store keeps its files as they are: the open says why.
    if (access(file.c_str(), R_OK | W_OK) == 0 || gone() || !storeThere || access(path.c_str(), R_OK | W_OK) != 0)
      continue;
    if (chmod(file.c_str(), db.st_mode & 07777) == 0 && access(file.c_str(), R_OK | W_OK) == 0) {
      log("store", "made \"" + file + "\" writable like the store");
      continue;
    }
    const int err = errno;
    if (err == ENOENT) continue;
    if (std::strcmp(side, "-shm") == 0 && !othersHaveItOpen(path) && unlink(file.c_str()) == 0) {
      log("store", "removed \"" + file + "\", which could not be written");
      continue;
    }
    fail("cannot write \"" + file + "\" beside the store (" + std::strerror(err ? err : EACCES) +
         "); values stay in memory only");
    return false;
  }
  return true;
}

void Store::fail(const std::string& what) const {
  log("store", what);
  if (problem_.empty()) problem_ = what;
}

int Store::openDb(const std::string& path, std::string& why, bool fresh) {
  sqlite3* db = nullptr;
  // One thread uses the store (the engine's): its connection takes no lock of its own.
  int rc = sqlite3_open_v2(sqlitePath(path).c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return rc;
  }
  auto failed = [&](int code) {
    why = sqlite3_errmsg(db);
    if (why.empty() || why == "not an error") why = sqlite3_errstr(code);
    sqlite3_close(db);
    return code;
  };
  // Another connection may hold the file for a while (another process of
  // the game): wait for it, up to the open's deadline, rather than take it
  // for a broken file.
  sqlite3_busy_handler(db, waitUntil, &waitEnd_);
  // Another program's database is not made into a store: its schema is read
  // before anything is written.
  // Looked at first, even for a file that was empty: another process may have
  // made it meanwhile, and nothing (not the switch to the log) touches
  // a file before it is known to be a store.
  Shape shape = Shape::Empty;
  {
    std::string what;
    rc = shapeOf(db, shape, what);
    if (rc != SQLITE_OK) return failed(rc);
    if (shape == Shape::Foreign) {
      sqlite3_close(db);
      why = "not a store of this game's (" + what + ")";
      return SQLITE_NOTADB;
    }
  }
  const bool readOnly = sqlite3_db_readonly(db, "main") == 1;
  if (readOnly && shape != Shape::Ours) {
    sqlite3_close(db);
    why = "read-only file";
    return SQLITE_READONLY;
  }
  // Write-ahead log: a commit is atomic against a kill of the process at any
  // moment (a commit cut short is not in the log, the next open ignores it),
  // and with normal sync it waits on the disk only at checkpoints, not at
  // every flush. A power cut may lose the newest commits, never the
  // store's consistency.
  // A new file holds nothing to lose yet: it is made and its log started
  // without waiting on the disk (a first launch would otherwise wait on it
  // several times), and the sync policy is set after. Until the first
  // checkpoint syncs it, a power cut can only leave no store or one moved
  // aside as unreadable; either way the first-run values are written again.
  // A new file takes small pages: a flush writes one page to the log and
  // checksums it, and the store is a few short rows. A file made before
  // keeps the size it has. A read-only file is only read.
  const char* wal = "PRAGMA journal_mode=WAL";
  const char* normal = "PRAGMA synchronous=NORMAL";
  const char* table = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL)";
  const std::initializer_list<const char*> existing = {wal, normal, table};
  const std::initializer_list<const char*> made = {"PRAGMA page_size=1024", "PRAGMA synchronous=OFF", wal,
                                                   table, normal};
  const std::initializer_list<const char*> none = {};
  for (const char* sql : readOnly ? none : fresh ? made : existing) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
  }
  std::map<std::string, std::string> types, texts, damage;
  rc = readAll(db, types, texts, damage);
  if (rc != SQLITE_OK) return failed(rc);
  for (auto& [key, type] : types) {
    Value v{type[0], texts[key]};
    auto d = damage.find(key);
    if (d != damage.end()) {
      v.damage = d->second;
      v.hasText = v.damage != "its value is no text";
      log("store", "row \"" + key + "\" of \"" + path + "\" is not as the store writes it (" + v.damage +
                       "); it is kept as it is");
    }
    values_[key] = v;
  }
  db_ = db;
  // The log and shared-memory files of this file, told apart from those of
  // a file that may take its place.
  const char* const sides[2] = {"-wal", "-shm"};
  for (int i = 0; i < 2; ++i) {
    struct stat sb;
    const bool there = stat((path + sides[i]).c_str(), &sb) == 0;
    sideIds_[i][0] = there ? sb.st_dev : 0;
    sideIds_[i][1] = there ? sb.st_ino : 0;
  }
  if (readOnly) fail("cannot write \"" + path + "\" (read-only file); values set stay in memory only");
  return SQLITE_OK;
}

void Store::close() {
  // The values a failed flush kept get one more try, with the full wait.
  if (db_ && lostWrites_ && !held_) write(true);
  // Whether it wrote or not: the close of a file no longer at its path
  // must not leave its log beside the file there now.
  if (db_ && !moved_) moved();
  if (db_ && moved_) {
    leaveReplacement();
  } else {
    for (sqlite3_stmt** st : {&begin_, &insert_, &commit_}) {
      sqlite3_finalize(*st);  // a database with statements left open does not close
      *st = nullptr;
    }
    if (db_) sqlite3_close(db_);
  }
  db_ = nullptr;
  values_.clear();
  dirty_.clear();
  path_.clear();
  held_ = moved_ = false;
}

// The file opened is no longer the one at the path (moved, replaced,
// removed): true, said once, and nothing more is written to it.
bool Store::moved() {
  if (moved_) return true;
  int has = 0;
  if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_HAS_MOVED, &has) != SQLITE_OK || !has) return false;
  moved_ = true;
  fail("\"" + path_ + "\" is no longer the file the store opened (moved or replaced); it is left as it is and " +
       "values stay in memory only");
  if (setSinceOpen_) lostWrites_ = true;
  return true;
}

// Closes a file that another has taken the place of. Its log is first
// emptied into it (so wherever it went it holds its newest commits), then
// its log and shared-memory files, which SQLite leaves beside the path
// for a moved file, are removed, unless another process of the store has
// the new file open: a log of another file beside it would damage it at
// the next open.
void Store::leaveReplacement() {
  sqlite3_wal_checkpoint_v2(db_, "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  for (sqlite3_stmt** st : {&begin_, &insert_, &commit_}) {
    sqlite3_finalize(*st);
    *st = nullptr;
  }
  sqlite3_close(db_);
  const bool others = othersHaveItOpen(path_);
  const char* const sides[2] = {"-wal", "-shm"};
  for (int i = 0; i < 2; ++i) {
    const std::string file = path_ + sides[i];
    struct stat sb;
    if (sideIds_[i][1] == 0 || lstat(file.c_str(), &sb) != 0 || sb.st_dev != sideIds_[i][0] ||
        sb.st_ino != sideIds_[i][1])
      continue;
    if (others)
      fail("cannot remove \"" + file + "\", the log of the file that was there, while another process has \"" +
           path_ + "\" open");
    else
      unlink(file.c_str());
  }
}

const Store::Value* Store::row(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? nullptr : &it->second;
}

void Store::hold(const std::string& key, const Value& v, const char* as) const {
  // A default in place of a stored value: whatever the game makes of it must
  // not land over what the file holds.
  if (!held_) {
    const std::string row = !v.damage.empty() ? v.damage
                                              : "type \"" + std::string(1, v.type) + "\", value \"" + shown(v.text) + "\"";
    fail("row \"" + key + "\" of \"" + path_ + "\" (" + row + ") cannot be read as " + as +
         "; it is kept as it is and nothing more is written to the store");
  }
  held_ = true;
}

// Each read takes the row's text when it answers the read exactly, whatever
// the row's type (the rule in the header); a missing key reads the default.
template <typename T>
T Store::read(const std::string& key, T def, bool (*take)(const std::string&, T&), const char* as) const {
  const Value* v = row(key);
  T out = def;
  if (v && !(v->hasText && take(v->text, out))) {
    hold(key, *v, as);
    return def;
  }
  return out;
}

bool Store::getBool(const std::string& key, bool def) const { return read(key, def, boolText, "true or false"); }

int Store::getInt(const std::string& key, int def) const {
  return read(key, def, wholeInt, "a whole number within the int range");
}

float Store::getFloat(const std::string& key, float def) const {
  return read(key, def, finiteFloat, "a finite number");
}

std::string Store::getString(const std::string& key, const std::string& def) const {
  return read(key, def, textWithoutNul, "text without a NUL");
}

void Store::setBool(const std::string& key, bool v) { set(key, 'b', v ? "1" : "0", v ? "true" : "false"); }

void Store::setInt(const std::string& key, int v) {
  std::string t = std::to_string(v);
  set(key, 'i', t, t);
}

void Store::setFloat(const std::string& key, float v) {
  char exact[32], shown[32];
  std::snprintf(exact, sizeof exact, "%.9g", v);  // enough digits to read back the same float
  std::snprintf(shown, sizeof shown, "%g", v);
  set(key, 'f', exact, shown);
}

void Store::setString(const std::string& key, const std::string& v) { set(key, 's', v, v); }

void Store::set(const std::string& key, char type, const std::string& text, const std::string& shown) {
  values_[key] = Value{type, text};
  setSinceOpen_ = true;
  // A store with a path keeps what it has not made durable, file or not.
  if (!path_.empty()) dirty_[key] = Value{type, text};
  Record::get().add(RecKind::Store, key + " " + shown);
}

// Runs a statement kept prepared; false, with SQLite's reason, when it fails.
bool Store::step(sqlite3_stmt*& st, const char* sql, std::string& why) {
  int rc = st ? SQLITE_OK : sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return true;
  }
  why = sqlite3_errmsg(db_);
  return false;
}

// One transaction of every dirty value; true when it committed. A failure
// rolls back, keeps the values dirty and is said once until a commit.
bool Store::write(bool wait) {
  if (moved()) return false;
  waitEnd_ = Clock::now() + (wait ? g_wait : std::chrono::milliseconds(0));
  std::string why;
  // The statements are made once per open: a flush is a few steps, not
  // a few compilations of SQL.
  bool ok = step(begin_, "BEGIN IMMEDIATE", why);
  const int rows = static_cast<int>(dirty_.size());
  if (ok) {
    // An upsert changes a known key's row where it stands: one page of
    // the log per commit, where a replace (delete, then insert under a
    // new row id) rewrote the key's index page too.
    ok = insert_ || sqlite3_prepare_v2(db_,
                                       "INSERT INTO kv(key, type, value) VALUES(?, ?, ?) ON CONFLICT(key) DO UPDATE "
                                       "SET type = excluded.type, value = excluded.value",
                                       -1, &insert_, nullptr) == SQLITE_OK;
    if (g_writeHook) g_writeHook(0, rows);
    int written = 0;
    for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
      // Every text bound is held by the dirty value until its step is done.
      sqlite3_bind_text(insert_, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
      sqlite3_bind_text(insert_, 2, &it->second.type, 1, SQLITE_STATIC);
      sqlite3_bind_text(insert_, 3, it->second.text.data(), static_cast<int>(it->second.text.size()),
                        SQLITE_STATIC);
      ok = sqlite3_step(insert_) == SQLITE_DONE;
      sqlite3_reset(insert_);
      if (ok && g_writeHook) g_writeHook(++written, rows);
    }
    if (insert_) sqlite3_clear_bindings(insert_);
    if (!ok) why = sqlite3_errmsg(db_);
    ok = ok && step(commit_, "COMMIT", why);
    if (!ok && !sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
  }
  if (ok) {
    dirty_.clear();
    lostWrites_ = lastFlushFailed_ = false;
    if (g_writeHook) g_writeHook(-1, rows);
    return true;
  }
  if (!lastFlushFailed_)
    fail("cannot write \"" + path_ + "\" (" + why + "); values stay in memory only");
  lostWrites_ = lastFlushFailed_ = true;
  return false;
}

void Store::flush() {
  if (!dirty_.empty()) {
    // No file, or a row read as its default: nothing reaches the file, and
    // the problem already says why.
    if (!db_ || held_ || moved_)
      lostWrites_ = true;
    else
      write(!lastFlushFailed_);
  }
  Record::get().add(RecKind::Flush, "");
}

}  // namespace eng
