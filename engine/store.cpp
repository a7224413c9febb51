#include "engine/store.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "engine/platform.h"
#include "engine/record.h"

namespace eng {

namespace {

bool exec(sqlite3* db, const char* sql) {
  char* err = nullptr;
  int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
  if (rc == SQLITE_OK) return true;
  log("store", std::string(sql) + ": " + (err ? err : sqlite3_errstr(rc)));
  sqlite3_free(err);
  return false;
}

// Reads the whole table; false when the file is no readable store.
bool readAll(sqlite3* db, std::map<std::string, std::string>& types,
             std::map<std::string, std::string>& texts) {
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK) return false;
  bool ok = sqlite3_step(st) == SQLITE_ROW;
  if (ok) {
    const unsigned char* r = sqlite3_column_text(st, 0);
    ok = r && std::string(reinterpret_cast<const char*>(r)) == "ok";
  }
  sqlite3_finalize(st);
  if (!ok) return false;

  if (sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr) != SQLITE_OK) return false;
  int rc;
  while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto k = sqlite3_column_text(st, 0);
    auto t = sqlite3_column_text(st, 1);
    auto v = sqlite3_column_text(st, 2);
    if (!k || !t || !v) continue;
    types[reinterpret_cast<const char*>(k)] = reinterpret_cast<const char*>(t);
    texts[reinterpret_cast<const char*>(k)] = reinterpret_cast<const char*>(v);
  }
  sqlite3_finalize(st);
  return rc == SQLITE_DONE;
}

}  // namespace

Store& Store::get() {
  static Store s;
  return s;
}

Store::~Store() { close(); }

void Store::open(const std::string& path) {
  close();
  path_ = path;
  if (path.empty()) return;  // memory only
  if (openDb(path)) return;
  log("store", "cannot read \"" + path + "\"; starting with an empty store");
  unlink(path.c_str());
  unlink((path + "-journal").c_str());
  unlink((path + "-wal").c_str());
  unlink((path + "-shm").c_str());
  if (!openDb(path)) log("store", "cannot create \"" + path + "\"; values stay in memory only");
}

bool Store::openDb(const std::string& path) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    log("store", "open \"" + path + "\": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
    sqlite3_close(db);
    return false;
  }
  // Write-ahead log: a commit is atomic against a kill of the process at any
  // moment (a commit cut short is not in the log, the next open ignores it),
  // and with normal sync it waits on the disk only at checkpoints, not at
  // every flush. A power cut may lose the newest commits, never the
  // store's consistency.
  std::map<std::string, std::string> types, texts;
  bool ok =
      exec(db, "PRAGMA journal_mode=WAL") && exec(db, "PRAGMA synchronous=NORMAL") &&
      exec(db,
           "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, type TEXT NOT NULL, value TEXT NOT NULL)") &&
      readAll(db, types, texts);
  if (!ok) {
    sqlite3_close(db);
    return false;
  }
  for (auto& [key, type] : types) {
    if (type.size() != 1 || std::string("bifs").find(type[0]) == std::string::npos) continue;
    values_[key] = Value{type[0], texts[key]};
  }
  db_ = db;
  return true;
}

void Store::close() {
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
  return it == values_.end() ? def : static_cast<int>(std::strtoll(it->second.text.c_str(), nullptr, 10));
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

void Store::flush() {
  if (db_ && !dirty_.empty()) {
    bool ok = exec(db_, "BEGIN IMMEDIATE");
    if (ok) {
      sqlite3_stmt* st = nullptr;
      ok = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?, ?, ?)", -1, &st,
                              nullptr) == SQLITE_OK;
      for (auto it = dirty_.begin(); ok && it != dirty_.end(); ++it) {
        char type[2] = {it->second.type, 0};
        sqlite3_bind_text(st, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 2, type, 1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, it->second.text.data(), static_cast<int>(it->second.text.size()),
                          SQLITE_STATIC);
        ok = sqlite3_step(st) == SQLITE_DONE;
        sqlite3_reset(st);
      }
      if (!ok) log("store", std::string("write: ") + sqlite3_errmsg(db_));
      sqlite3_finalize(st);
      ok = ok && exec(db_, "COMMIT");
      if (!ok) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // A failed flush keeps its values dirty for the next one.
    if (ok) dirty_.clear();
  }
  Record::get().add(RecKind::Flush, "");
}

}  // namespace eng
