// What the commands (the player and the soak) share at their edges: the
// checks of their arguments, so that both refuse the same bad input in the
// same words; their temporary store; and their standard output.
#pragma once
#include <cstdint>
#include <string>

namespace vtr {

// Each returns an empty text when `value` is good for `option`, else what is
// wrong, naming both ("--seed -3: not a whole number from 0 to 4294967295").
std::string readWhole(const std::string& option, const std::string& value, uint64_t lo, uint64_t hi,
                      uint64_t& out);
std::string readSeed(const std::string& option, const std::string& value, uint32_t& out);
// Says on standard error that an argument is bad and why, and where the
// usage is (unless `why` already says what to do, in brackets at its end).
void sayBadArgument(const char* program, const std::string& why);
// Empty when the command may use the file at `path` as its store; else why
// not (another program's file, which is left as it is).
std::string checkStore(const std::string& path);
// `path` is the store's file at `store`, or one of the files the store
// keeps beside it (its log, its lock, a damaged copy moved aside).
bool isStoreFile(const std::string& path, const std::string& store);

// The first steps of a command: file descriptors 0 to 2 that are closed get
// /dev/null, so that no file opened later takes their place (a closed
// standard output is still reported at the end); a write past a file-size
// limit fails with EFBIG instead of killing the process.
void startCommand();

// A fresh store under $TMPDIR (else /tmp), its files and folder removed by
// `remove`, at the latest on SIGINT, SIGTERM, SIGHUP or SIGPIPE.
// Empty when made; else what is wrong, naming TMPDIR.
std::string makeTemporaryStore(const char* prefix, std::string& path);
void removeTemporaryStore();

// A line on standard output (sent at once when `now`), its failure kept.
void printLine(const std::string& text, bool now = false);
// Flushes it; false, with one line on standard error naming standard
// output and why, when something written to it was lost.
bool finishOutput(const char* program);

}  // namespace vtr
