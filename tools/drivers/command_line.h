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
// The value of the option at argv[i], which is moved on to it. Empty when
// there is one, else what is wrong: none left, or the next word is itself
// an option ("--store --level 3" gives --store no value; a file whose name
// begins with "--" is given as "./--name").
std::string takeValue(int argc, char** argv, int& i, std::string& value);
// Empty when `path` may name a store file, else why not: empty, or a
// folder's path (ending in "/").
std::string checkStorePath(const std::string& path);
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
// limit fails with EFBIG instead of killing the process. Tests only: the
// store's waits for a held file are VTR_TESTS_STORE_WAIT_MS milliseconds
// when that is set, so that the player's tests need not wait 10 s.
void startCommand();

// A fresh store under $TMPDIR (else /tmp), its files and folder removed by
// `remove`, at the latest on SIGINT, SIGTERM, SIGHUP or SIGPIPE (one the
// process was started with ignored, as under nohup, stays ignored).
// Empty when made; else what is wrong, naming TMPDIR.
std::string makeTemporaryStore(const char* prefix, std::string& path);
void removeTemporaryStore();

// A line on standard output (sent at once when `now`), its failure kept.
void printLine(const std::string& text, bool now = false);
// Flushes it; false, with one line on standard error naming standard
// output and why, when something written to it was lost.
bool finishOutput(const char* program);

}  // namespace vtr
