// Sections of the table the benchmark prints after its run, beside the
// figures of the Google Benchmark runs.
#pragma once
#include <string>
#include <vector>

namespace bench {

struct Line {
  std::string what, value, goal, note;
  bool met = true;
};

// A section of lines; setting a title again replaces its lines.
void setSection(const std::string& title, std::vector<Line> lines);
void printSections();

// printf into a string.
std::string fmt(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A store file in a fresh directory, removed with the object.
struct TempStore {
  std::string dir, path;
  TempStore();
  void remove() const;
  ~TempStore();
};

}  // namespace bench
