/*
 * Works out what a store file should hold and reads what it does hold, so that a caller can
 * compare the two. StoreWatch starts from a known state, folds Store events into memory_ and
 * copies that to flushed_ at each Flush event; readStoreFile gets the other side through SQLite.
 * Both put values through canonicalValue, without which "true" and "1" would count as a
 * difference.
 */
#include "tools/drivers/store_watch.h"

#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>

#include "engine/store.h"

namespace vtr {

std::string canonicalValue(const std::string& text) {
  if (text == "true") return "1";
  if (text == "false") return "0";
  if (text.empty()) return text;
  char* end = nullptr;
  double v = std::strtod(text.c_str(), &end);
  // The whole text must parse as a number: "0.50" becomes "0.5", while "12a" stays as it is.
  if (!end || *end) return text;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

std::string describeState(const StoreState& s) {
  std::string out;
  for (const auto& [k, v] : s) {
    if (!out.empty()) out += ';';
    out += k + "=" + v;
  }
  return out;
}

void StoreWatch::start(const StoreState& onDisk) { memory_ = flushed_ = onDisk; }

std::vector<StoreState> StoreWatch::follow(const std::vector<eng::RecEvent>& events, size_t from) {
  std::vector<StoreState> out;
  for (size_t i = from; i < events.size(); ++i) {
    const eng::RecEvent& e = events[i];
    if (e.kind == eng::RecKind::Store) {
      // "<key> <value as shown>"; the keys hold no space.
      size_t sp = e.detail.find(' ');
      std::string key(e.detail.substr(0, sp));
      // A detail without a space is all key, with an empty value.
      std::string value(sp == std::string::npos ? std::string_view() : e.detail.substr(sp + 1));
      memory_[key] = canonicalValue(value);
    } else if (e.kind == eng::RecKind::Flush) {
      flushed_ = memory_;
      out.push_back(flushed_);
    }
  }
  return out;
}

bool readStoreFile(const std::string& path, StoreState& out, std::string* error) {
  out.clear();
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  sqlite3* db = nullptr;
  // Read-write without create: reading a store in write-ahead-log mode may
  // need to make its shared-memory index; nothing here writes a row.
  if (sqlite3_open_v2(eng::Store::sqlitePath(path).c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    // The message belongs to the handle, so it is copied before the close; a failed open usually
    // still leaves a handle to close.
    std::string why = db ? sqlite3_errmsg(db) : "cannot open";
    sqlite3_close(db);
    return fail(why);
  }
  bool ok = true;
  std::string why;
  sqlite3_stmt* st = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &st, nullptr) != SQLITE_OK ||
      sqlite3_step(st) != SQLITE_ROW || !sqlite3_column_text(st, 0) ||
      std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 0))) != "ok") {
    ok = false;
    why = std::string("quick_check: ") + sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  // After a failed check the finalize below then gets null, a no-op, and not a freed statement.
  st = nullptr;
  if (ok && sqlite3_prepare_v2(db, "SELECT key, value FROM kv", -1, &st, nullptr) != SQLITE_OK) {
    ok = false;
    why = std::string("read: ") + sqlite3_errmsg(db);
  }
  int rc = SQLITE_DONE;
  while (ok && (rc = sqlite3_step(st)) == SQLITE_ROW) {
    auto k = sqlite3_column_text(st, 0);
    auto v = sqlite3_column_text(st, 1);
    if (k && v) out[reinterpret_cast<const char*>(k)] = canonicalValue(reinterpret_cast<const char*>(v));
  }
  // Only SQLITE_DONE means the whole table was read; on an error `out` keeps the rows read so far.
  if (ok && rc != SQLITE_DONE) {
    ok = false;
    why = std::string("read: ") + sqlite3_errmsg(db);
  }
  sqlite3_finalize(st);
  sqlite3_close(db);
  return ok ? true : fail(why);
}

}  // namespace vtr
