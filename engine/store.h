// The persisted key-value store. Writes go to memory; `flush` makes them
// durable in one SQLite transaction, so a kill at any moment leaves the last
// flushed state whole. One thread uses it: the engine's.
#pragma once
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// What a file at a store's path is.
enum class StoreKind {
  Absent,   // no file: a new store is made there
  Ours,     // a store of this layer's (or an empty file, or one whose contents cannot be read yet)
  Foreign,  // not a store of ours: no SQLite file, another program's database, not a regular file
};

class Store {
 public:
  static Store& get();

  // Opens (or creates) the file. A file held by another connection is
  // waited for (10 s). A file that cannot be opened (a missing directory, no
  // permission, still busy) is left as it is and the values stay in memory.
  // A file that opens but cannot be read as a store is moved aside to
  // "<path>.unreadable" (a free ".unreadable.N" when taken) and an empty
  // store takes its place. Each such failure is logged and kept in
  // `problem`.
  void open(const std::string& path);
  // Looks at a file without changing it.
  static StoreKind inspect(const std::string& path);
  void close();
  const std::string& path() const { return path_; }

  bool getBool(const std::string& key, bool def = false) const;
  int getInt(const std::string& key, int def = 0) const;
  float getFloat(const std::string& key, float def = 0.0f) const;
  std::string getString(const std::string& key, const std::string& def = "") const;
  bool has(const std::string& key) const { return values_.count(key) != 0; }

  void setBool(const std::string& key, bool v);
  void setInt(const std::string& key, int v);
  void setFloat(const std::string& key, float v);
  void setString(const std::string& key, const std::string& v);
  // Makes every value set since the last flush durable in one transaction;
  // a flush that fails keeps them for the next one and is kept in `problem`.
  void flush();
  // A file is open and takes the flushes.
  bool persistent() const { return db_ != nullptr; }
  // The first open or write failure since `open`; empty when none.
  const std::string& problem() const { return problem_; }

  ~Store();

 private:
  struct Value {
    char type;  // 'b', 'i', 'f', 's'
    std::string text;
  };
  void set(const std::string& key, char type, const std::string& text, const std::string& shown);
  int openDb(const std::string& path, std::string& why, bool fresh);
  void fail(const std::string& what);
  bool step(sqlite3_stmt*& st, const char* sql);
  std::string problem_;
  std::map<std::string, Value> values_;
  std::map<std::string, Value> dirty_;
  std::string path_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
};

}  // namespace eng
