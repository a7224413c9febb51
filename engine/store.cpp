#include "engine/store.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "engine/platform.h"
#include "engine/record.h"

namespace eng {

namespace {

// How long a store held by another connection is waited for.
constexpr int kBusyMs = 10000;

bool isBusy(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// Reads the whole table. SQLITE_OK, or the code that stopped it.
int readAll(sqlite3* db, std::map<std::string, std::string>& types,
            std::map<std::string, std::string>& texts) {
  sqlite3_stmt* st = nullptr;
  int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  rc = sqlite3_step(st);
  bool ok = rc == SQLITE_ROW;
  if (ok) {
    const unsigned char* r = sqlite3_column_text(st, 0);
    ok = r && std::string(reinterpret_cast<const char*>(r)) == "ok";
  }
  sqlite3_finalize(st);
  if (!ok) return rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_CORRUPT : rc;

  rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr);
  if (rc != SQLITE_OK) return rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto k = sqlite3_column_text(st, 0);
    auto t = sqlite3_column_text(st, 1);
    auto v = sqlite3_column_text(st, 2);
    if (!k || !t || !v) continue;
    types[reinterpret_cast<const char*>(k)] = reinterpret_cast<const char*>(t);
    texts[reinterpret_cast<const char*>(k)] = reinterpret_cast<const char*>(v);
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// The database has tables and none of them is the store's.
bool foreign(sqlite3* db) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr) !=
      SQLITE_OK)
    return false;
  bool tables = false, kv = false;
  while (sqlite3_step(st) == SQLITE_ROW) {
    tables = true;
    auto n = sqlite3_column_text(st, 0);
    if (n && std::string(reinterpret_cast<const char*>(n)) == "kv") kv = true;
  }
  sqlite3_finalize(st);
  return tables && !kv;
}

bool fileExists(const std::string& p) { return access(p.c_str(), F_OK) == 0; }

}  // namespace

Store& Store::get() {
  static Store s;
  return s;
}

Store::~Store() { close(); }

StoreKind Store::inspect(const std::string& path) {
  struct stat sb;
  if (stat(path.c_str(), &sb) != 0) return StoreKind::Absent;
  if (!S_ISREG(sb.st_mode)) return StoreKind::Foreign;
  if (sb.st_size == 0) return StoreKind::Ours;  // SQLite makes its file this way
  char head[16] = {};
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return StoreKind::Ours;  // unreadable for now: open says why
  size_t got = std::fread(head, 1, sizeof head, f);
  std::fclose(f);
  if (got < sizeof head || std::memcmp(head, "SQLite format 3", 16) != 0) return StoreKind::Foreign;
  sqlite3* db = nullptr;
  StoreKind kind = StoreKind::Ours;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_busy_timeout(db, kBusyMs);
    if (foreign(db)) kind = StoreKind::Foreign;
  }
  sqlite3_close(db);
  return kind;
}

void Store::open(const std::string& path) {
  close();
  path_ = path;
  problem_.clear();
  if (path.empty()) return;  // memory only
  struct stat sb;
  const bool there = stat(path.c_str(), &sb) == 0;
  if (there && !S_ISREG(sb.st_mode)) {
    fail("\"" + path + "\" is not a regular file; values stay in memory only");
    return;
  }
  std::string why;
  int rc = openDb(path, why, !there || sb.st_size == 0);
  // Some busy answers come without the busy handler (a log being set up or
  // recovered by another connection): they are waited out the same way.
  for (int waited = 0; isBusy(rc) && waited < kBusyMs; waited += 10) {
    usleep(10000);
    rc = openDb(path, why, !there || sb.st_size == 0);
  }
  if (rc == SQLITE_OK) return;
  if (isBusy(rc) || rc == SQLITE_CANTOPEN || rc == SQLITE_READONLY || rc == SQLITE_PERM ||
      rc == SQLITE_IOERR || rc == SQLITE_FULL) {
    // Never a reason to give up what the file holds: it stays as it is.
    fail("cannot open \"" + path + "\" (" + why + "); values stay in memory only");
    return;
  }
  // Unreadable as a store: kept under a name that says so, never unlinked.
  std::string aside = path + ".unreadable";
  for (int n = 1; fileExists(aside); ++n) aside = path + ".unreadable." + std::to_string(n);
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    fail("cannot read \"" + path + "\" (" + why + ") nor move it aside; values stay in memory only");
    return;
  }
  for (const char* side : {"-wal", "-shm", "-journal"})
    if (fileExists(path + side)) std::rename((path + side).c_str(), (aside + side).c_str());
  log("store", "cannot read \"" + path + "\" (" + why + "); moved it aside to \"" + aside +
                   "\" and started an empty store");
  rc = openDb(path, why, true);
  if (rc != SQLITE_OK) fail("cannot create \"" + path + "\" (" + why + "); values stay in memory only");
}

void Store::fail(const std::string& what) {
  log("store", what);
  if (problem_.empty()) problem_ = what;
}

int Store::openDb(const std::string& path, std::string& why, bool fresh) {
  sqlite3* db = nullptr;
  // One thread uses the store (the engine's): its connection takes no lock of its own.
  int rc = sqlite3_open_v2(path.c_str(), &db,
                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close(db);
    return rc;
  }
  // Another connection may hold the file for a while (another process of
  // the game): wait for it rather than take it for a broken file.
  sqlite3_busy_timeout(db, kBusyMs);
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
  // keeps the size it has.
  const char* wal = "PRAGMA journal_mode=WAL";
  const char* normal = "PRAGMA synchronous=NORMAL";
  const char* table = "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL)";
  const std::initializer_list<const char*> existing = {wal, normal, table};
  const std::initializer_list<const char*> made = {"PRAGMA page_size=1024", "PRAGMA synchronous=OFF", wal,
                                                   table, normal};
  std::map<std::string, std::string> types, texts;
  for (const char* sql : fresh ? made : existing) {
    rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) break;
    // Another program's database is not made into a store.
    if (sql == wal && foreign(db)) {
      sqlite3_close(db);
      why = "not a store";
      return SQLITE_NOTADB;
    }
  }
  if (rc == SQLITE_OK) rc = readAll(db, types, texts);
  if (rc != SQLITE_OK) {
    why = sqlite3_errmsg(db);
    if (why.empty() || why == "not an error") why = sqlite3_errstr(rc);
    sqlite3_close(db);
    return rc;
  }
  for (auto& [key, type] : types) {
    if (type.size() != 1 || std::string("bifs").find(type[0]) == std::string::npos) continue;
    values_[key] = Value{type[0], texts[key]};
  }
  db_ = db;
  return SQLITE_OK;
}

void Store::close() {
  for (sqlite3_stmt** st : {&begin_, &insert_, &commit_}) {
    sqlite3_finalize(*st);  // a database with statements left open does not close
    *st = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
  values_.clear();
  dirty_.clear();
  path_.clear();
}

// Numbers read from the stored text whatever its type; a missing key reads
// the default.
bool Store::getBool(const std::string& key, bool def) const {
  auto it = values_.find(key);
  return it == values_.end() ? def : std::strtod(it->second.text.c_str(), nullptr) != 0;
}

int Store::getInt(const std::string& key, int def) const {
  auto it = values_.find(key);
  if (it == values_.end()) return def;
  // A stored number beyond the int range reads as the nearest int.
  long long v = std::strtoll(it->second.text.c_str(), nullptr, 10);
  return static_cast<int>(std::min<long long>(std::max<long long>(v, INT_MIN), INT_MAX));
}

float Store::getFloat(const std::string& key, float def) const {
  auto it = values_.find(key);
  return it == values_.end() ? def : std::strtof(it->second.text.c_str(), nullptr);
}

std::string Store::getString(const std::string& key, const std::string& def) const {
  auto it = values_.find(key);
  return it == values_.end() ? def : it->second.text;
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
  if (db_) dirty_[key] = Value{type, text};
  Record::get().add(RecKind::Store, key + " " + shown);
}

// Runs a statement kept prepared; false, and one log line, when it fails.
bool Store::step(sqlite3_stmt*& st, const char* sql) {
  int rc = st ? SQLITE_OK : sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
  if (rc == SQLITE_OK) {
    rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return true;
  }
  log("store", std::string(sql) + ": " + sqlite3_errmsg(db_));
  return false;
}

void Store::flush() {
  if (db_ && !dirty_.empty()) {
    // The statements are made once per open: a flush is a few steps, not
    // a few compilations of SQL.
    bool ok = step(begin_, "BEGIN IMMEDIATE");
    if (ok) {
      // An upsert changes a known key's row where it stands: one page of
      // the log per commit, where a replace (delete, then insert under a
      // new row id) rewrote the key's index page too.
      ok = insert_ || sqlite3_prepare_v2(db_,
                                         "INSERT INTO kv(key, type, value) VALUES(?, ?, ?) ON CONFLICT(key) DO UPDATE "
                                         "SET type = excluded.type, value = excluded.value",
                                         -1, &insert_, nullptr) == SQLITE_OK;
      for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        // Every text bound is held by the dirty value until its step is done.
        sqlite3_bind_text(insert_, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        sqlite3_bind_text(insert_, 2, &it->second.type, 1, SQLITE_STATIC);
        sqlite3_bind_text(insert_, 3, it->second.text.data(), static_cast<int>(it->second.text.size()),
                          SQLITE_STATIC);
        ok = sqlite3_step(insert_) == SQLITE_DONE;
        sqlite3_reset(insert_);
      }
      if (insert_) sqlite3_clear_bindings(insert_);
      if (!ok) fail(std::string("cannot write \"") + path_ + "\": " + sqlite3_errmsg(db_));
      ok = ok && step(commit_, "COMMIT");
      if (!ok && problem_.empty()) problem_ = "cannot write \"" + path_ + "\"";
      if (!ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // A failed flush keeps its values dirty for the next one.
    if (ok) dirty_.clear();
  }
  Record::get().add(RecKind::Flush, "");
}

}  // namespace eng
