// The persisted key-value store. Writes go to memory; `flush` makes them
// durable in one SQLite transaction, so a kill at any moment leaves the last
// flushed state whole.
#pragma once
#include <map>
#include <string>

struct sqlite3;

namespace eng {

class Store {
 public:
  static Store& get();

  // Opens (or creates) the file. A file that cannot be opened or read is
  // reported in the log and replaced by an empty store.
  void open(const std::string& path);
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
  void flush();

  ~Store();

 private:
  struct Value {
    char type;  // 'b', 'i', 'f', 's'
    std::string text;
  };
  void set(const std::string& key, char type, const std::string& text, const std::string& shown);
  bool openDb(const std::string& path);
  std::map<std::string, Value> values_;
  std::map<std::string, Value> dirty_;
  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace eng
