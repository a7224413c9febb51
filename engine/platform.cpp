/*
 * Draws random numbers from two Mersenne Twisters given the same seed, and turns log, URL and
 * message-box calls into events of the record. randomInt and randomReal advance one generator, so
 * the order of their calls decides what each gets; arc4random advances the other and leaves that
 * sequence alone.
 */
#include "engine/platform.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <random>
#include <utility>
#include <vector>

#include "engine/record.h"

namespace eng {

namespace {
constexpr uint32_t kDefaultSeed = 5489;  // std::mt19937's own default
uint32_t g_seed = kDefaultSeed;
std::mt19937 g_shared(kDefaultSeed);
std::mt19937 g_arc(kDefaultSeed);
bool g_echo = false;
}  // namespace

void seedRandom(uint32_t seed) {
  g_seed = seed;
  g_shared.seed(seed);
  g_arc.seed(seed);
}

uint32_t randomSeed() { return g_seed; }

int randomInt(int lo, int hi) {
  if (hi < lo) std::swap(lo, hi);
  return std::uniform_int_distribution<int>(lo, hi)(g_shared);
}

double randomReal(double a, double b) {
  // The first output gives the low 32 bits, the second the high ones.
  double lo = g_shared();
  // Two statements fix which draw is low and which is high; inside one expression the order would
  // be open.
  double hi = g_shared();
  double u = (lo + hi * 4294967296.0) / 18446744073709551616.0;
  if (u >= 1.0) u = std::nextafter(1.0, 0.0);  // rounding may reach 1
  double r = a + u * (b - a);
  // With u below 1 the sum can still round up to b, which the half-open range excludes.
  if (a < b && r >= b) r = std::nextafter(b, a);
  return r;
}

uint32_t arc4random() { return static_cast<uint32_t>(g_arc()); }

void log(std::string_view tag, std::string_view text) {
  Record::get().add(RecKind::Log, tag, text);
  if (g_echo)
    std::fprintf(stderr, "%.*s: %.*s\n", static_cast<int>(tag.size()), tag.data(), static_cast<int>(text.size()),
                 text.data());
}

void logf(const char* fmt, ...) {
  va_list ap;
  va_start(ap, fmt);
  va_list again;
  // The measuring pass uses up ap, so the writing pass needs its own copy.
  va_copy(again, ap);
  int n = std::vsnprintf(nullptr, 0, fmt, ap);
  va_end(ap);
  // n leaves out the closing NUL; a failed or empty format logs an empty text.
  std::vector<char> buf(n > 0 ? n + 1 : 1, '\0');
  if (n > 0) std::vsnprintf(buf.data(), buf.size(), fmt, again);
  va_end(again);
  log("engine", buf.data());
}

void openURL(const std::string& url) { Record::get().add(RecKind::Url, url); }

void messageBox(const std::string& text, const std::string& title) {
  Record::get().add(RecKind::Message, title + " " + text);
}

void setLogEcho(bool on) { g_echo = on; }

}  // namespace eng
