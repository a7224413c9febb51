/*
 * Collects titled sections of lines while the benchmarks run and prints them to stdout when asked,
 * in the order their titles were first set. It also formats short strings and provides a temporary
 * directory for a store file.
 */
#include "bench/table.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace bench {

namespace {
std::vector<std::pair<std::string, std::vector<Line>>>& sections() {
  static std::vector<std::pair<std::string, std::vector<Line>>> s;
  return s;
}
}  // namespace

void setSection(const std::string& title, std::vector<Line> lines) {
  // A replaced section keeps its place in the printed order.
  for (auto& s : sections())
    if (s.first == title) {
      s.second = std::move(lines);
      return;
    }
  sections().emplace_back(title, std::move(lines));
}

void printSections() {
  for (const auto& [title, lines] : sections()) {
    std::printf("\n%s\n", title.c_str());
    for (const Line& l : lines)
      std::printf("  %-48s %16s %12s  %s%s\n", l.what.c_str(), l.value.c_str(), l.goal.c_str(),
                  l.met ? "" : "OVER  ", l.note.c_str());
  }
}

std::string fmt(const char* format, ...) {
  // Longer results are cut to 255 characters plus the terminator.
  char buf[256];
  va_list ap;
  va_start(ap, format);
  std::vsnprintf(buf, sizeof buf, format, ap);
  va_end(ap);
  return buf;
}

TempStore::TempStore() {
  const char* base = std::getenv("TMPDIR");
  std::string tmpl = std::string(base && *base ? base : "/tmp") + "/vantrelle-bench-XXXXXX";
  // mkdtemp writes the generated name over the X's, so it needs a writable, terminated copy.
  std::vector<char> buf(tmpl.begin(), tmpl.end());
  buf.push_back('\0');
  if (mkdtemp(buf.data())) dir = buf.data();
  path = dir + "/store.db";
}

void TempStore::remove() const {
  // Covers the store file and its side files; one that does not exist is simply passed over.
  for (const char* side : {"", "-journal", "-wal", "-shm"}) std::remove((path + side).c_str());
}

TempStore::~TempStore() {
  remove();
  // rmdir only takes an empty directory, so the files go first.
  rmdir(dir.c_str());
}

}  // namespace bench
