// Small platform services: the shared random generators, the log, open-URL
// and the message box. All of them are recorded.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

// The shared generator: a 32-bit Mersenne Twister, seeded once per process.
void seedRandom(uint32_t seed);
uint32_t randomSeed();
// Uniform whole number in [lo, hi] (closed).
int randomInt(int lo, int hi);
// Uniform real in [a, b), from a double made of two 32-bit outputs.
double randomReal(double a, double b);
// Stand-in for the platform's arc4random: a second source, same seed.
uint32_t arc4random();

void log(std::string_view tag, std::string_view text);
// printf-style, under the tag "engine".
void logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
void openURL(const std::string& url);
void messageBox(const std::string& text, const std::string& title);

// Prints log lines to stderr as they come (the player's --verbose).
void setLogEcho(bool on);

}  // namespace eng
