// The persisted key-value store. Writes go to memory; `flush` makes them
// durable in one SQLite transaction, so a kill at any moment leaves the last
// flushed state whole. One thread uses it: the engine's.
#pragma once
#include <chrono>
#include <map>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

// What a file at a store's path is.
enum class StoreKind {
  Absent,   // no file: a new store is made there
  Ours,     // a store of this layer's (or an empty file, or one whose contents cannot be read yet)
  Foreign,  // not a store of ours: no SQLite file, not a regular file, a database holding anything
            // but the store's one table as the store makes it
};

class Store {
 public:
  static Store& get();

  // Opens (or creates) the file; the path is a file's path, never an SQLite
  // URI. A file held by another connection is waited for (10 s of wall time
  // in all). A file that cannot be opened (a missing directory, no
  // permission, still busy) or that is another program's database is left
  // as it is and the values stay in memory. A log or shared-memory file
  // beside the store that cannot be used is mended when no other process
  // has the store open (made writable like the store, or moved aside when it
  // is no regular file), and otherwise reported. A file that opens but cannot
  // be read as a store is moved aside to "<path>.unreadable" (a free
  // ".unreadable.N" when taken), said on standard error, and an empty store
  // takes its place. Each failure is logged and kept in `problem`.
  //
  // Every read answers from the row's stored text, whatever its type, when
  // the text answers it without doubt:
  //   int    a decimal whole number within the int range ("650", "1.5e+06",
  //          "650.0"; not "650.5", "1e10", "0x10", "nan" or " 650");
  //   float  a decimal number that is a finite float (not "inf", "nan", "1e39");
  //   bool   a decimal number (true when it is not zero), or the store's
  //          own bool texts "true" and "false";
  //   text   any text without a NUL byte (not a value that is no text).
  // So a row of another type, or one the store did not write, is read when
  // its text answers the read ("isFirst" stored as the text "true" reads
  // true). When it does not, the read answers its default and is said once,
  // and from then on the store writes nothing to the file, so that no
  // value the game made from that default lands over what is stored. The
  // rows the store writes always answer their own type's read.
  //
  // A path ending in "/" names a folder, never a file: it is refused. A
  // file met unreadable is moved aside only while it is still the file at
  // the path (another process may have moved it and made a new store
  // there); a side file that comes or goes between two looks is another
  // process at work, no fault.
  void open(const std::string& path);
  // Looks at a file without changing it. A file held by another connection
  // is waited for 1 s at most; one still held counts as ours (open waits
  // for it and says why it cannot open it). For a foreign file, `what`
  // (when given) takes what was found ("it holds the index \"byValue\"").
  // The look makes no log or shared-memory file beside a file that has
  // none; a path ending in "/" is foreign.
  static StoreKind inspect(const std::string& path, std::string* what = nullptr);
  // `path` as SQLite is to be given it: a name that begins with "file:" is a
  // path too, never a URI ("./file:..." names the same file).
  static std::string sqlitePath(const std::string& path);
  // Retries the values a failed flush kept, then closes the file.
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
  // a flush that fails (the file held past the wait, a full disk, an I/O
  // error) keeps them for the next one and for `close`, and is kept in
  // `problem`. After a failed flush the next ones try without waiting
  // until one commits, so a held store stalls play once; `close` waits
  // once more. A store whose file is no longer the one at its path (moved,
  // replaced, removed) writes nothing more, says so once and keeps its
  // values in memory; its close leaves no log of the old file beside the
  // new one.
  void flush();
  // A file is open and takes the flushes.
  bool persistent() const { return db_ != nullptr; }
  // The first open or write failure since `open`; empty when none. It stays
  // after `close`.
  const std::string& problem() const { return problem_; }
  // Some value set since `open` could not be made durable and still is not:
  // a flush failed, the store has no file to flush to, or it holds its file
  // as it is after a read of a row that cannot answer it, or its file is no
  // longer the one at its path. A later flush or
  // `close` that commits them makes it false; after `close` it says whether
  // anything set was left unsaved.
  bool lostWrites() const { return lostWrites_; }

  // Tests only. How long a held file is waited for (0: the usual 10 s).
  static void setWaitForTests(std::chrono::milliseconds wait);
  // Tests only. Called in every flush that writes: (n, rows) once its n of
  // `rows` rows are written and not yet committed (n from 0), (-1, rows)
  // once it has committed. nullptr removes it.
  static void setWriteHookForTests(void (*hook)(int written, int rows));
  // Tests only. Called between two looks of the open at one file, where
  // another process may change it: `file` is a side file the open has just
  // seen, or the store itself once it was found unreadable and before it is
  // moved aside. nullptr removes it.
  static void setLookHookForTests(void (*hook)(const std::string& file));

  ~Store();

 private:
  struct Value {
    char type;  // 'b', 'i', 'f', 's'; '?' for a row of the file of another type
    std::string text;
    std::string damage = {};  // how a row of the file is not as the store writes it
    bool hasText = true;      // false when its value is no text at all
  };
  void set(const std::string& key, char type, const std::string& text, const std::string& shown);
  int openDb(const std::string& path, std::string& why, bool fresh);
  bool mendSides(const std::string& path);
  enum class Aside { Moved, Changed, Failed };
  Aside moveAside(const std::string& path, unsigned long long dev, unsigned long long ino, std::string& aside);
  bool moved();
  void leaveReplacement();
  void fail(const std::string& what) const;
  bool step(sqlite3_stmt*& st, const char* sql, std::string& why);
  bool write(bool wait);
  // The row under `key` when there is one; nullptr for a missing key.
  const Value* row(const std::string& key) const;
  // The row's value as `take` reads its text; `def`, said and held, when it cannot.
  template <typename T>
  T read(const std::string& key, T def, bool (*take)(const std::string&, T&), const char* as) const;
  // Says once that a read of `as` cannot take `v`, and holds the file.
  void hold(const std::string& key, const Value& v, const char* as) const;
  mutable std::string problem_;
  std::map<std::string, Value> values_;
  std::map<std::string, Value> dirty_;
  std::string path_;
  bool lostWrites_ = false;
  bool lastFlushFailed_ = false;
  // A read answered its default for a damaged row: nothing more is written.
  mutable bool held_ = false;
  // The file at the path is no longer the one opened: nothing more is written.
  bool moved_ = false;
  // Something was set since `open`.
  bool setSinceOpen_ = false;
  // The log and shared-memory files of the file opened (device, inode; 0 when none).
  unsigned long long sideIds_[2][2] = {};
  // Where the waits of the open or flush under way end.
  std::chrono::steady_clock::time_point waitEnd_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
};

}  // namespace eng
