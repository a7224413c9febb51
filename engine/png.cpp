/*
 * Reads a PNG's pixel size while checking that the file is whole. readPngSize compares the
 * signature, then steps from chunk to chunk by their stated lengths and demands a valid IHDR
 * first. It sets the outputs only on reaching IEND, so a false result leaves them untouched.
 */
#include "engine/png.h"

#include "engine/assets.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace eng {

namespace {

uint32_t be32(const unsigned char* p) {
  return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

uint32_t crc32(const unsigned char* p, size_t n) {
  uint32_t c = 0xffffffffu;
  for (size_t i = 0; i < n; ++i) {
    c ^= p[i];
    // The bracket is all ones when the low bit is set and zero otherwise, so the polynomial goes
    // in without a branch.
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
  }
  return c ^ 0xffffffffu;
}

bool isLetter(unsigned char ch) { return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z'); }

struct File {
  std::FILE* f;
  ~File() {
    if (f) std::fclose(f);
  }
};

}  // namespace

bool readPngSize(const std::string& path, int& width, int& height) {
  static const unsigned char kSig[8] = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  if (!isRegularFile(path)) return false;
  File file{std::fopen(path.c_str(), "rb")};
  if (!file.f) return false;
  if (std::fseek(file.f, 0, SEEK_END) != 0) return false;
  long size = std::ftell(file.f);
  if (size < 0 || std::fseek(file.f, 0, SEEK_SET) != 0) return false;

  unsigned char sig[8];
  if (std::fread(sig, 1, 8, file.f) != 8 || std::memcmp(sig, kSig, 8) != 0) return false;

  // Walk the chunk headers only; the picture data is never read.
  long offset = 8;
  bool haveHeader = false;
  uint32_t w = 0, h = 0;
  // A chunk takes at least 12 bytes: length, type and checksum, 4 each. The 13-byte IHDR at 8 puts
  // the next chunk at 8 + 12 + 13 = 33.
  while (offset + 12 <= size) {
    unsigned char head[8];
    if (std::fseek(file.f, offset, SEEK_SET) != 0 || std::fread(head, 1, 8, file.f) != 8) return false;
    uint32_t len = be32(head);
    if (len > 0x7fffffffu || offset + 12 + long(len) > size) return false;
    for (int i = 4; i < 8; ++i)
      if (!isLetter(head[i])) return false;
    const bool ihdr = std::memcmp(head + 4, "IHDR", 4) == 0;
    if (!haveHeader) {
      if (!ihdr || len != 13) return false;
      unsigned char body[4 + 13 + 4];
      // The checksum covers type and data but not the length, so the type already read goes in
      // front of the data.
      std::memcpy(body, head + 4, 4);
      if (std::fread(body + 4, 1, 17, file.f) != 17) return false;
      if (crc32(body, 17) != be32(body + 17)) return false;
      w = be32(body + 4);
      h = be32(body + 8);
      // The upper bound keeps both casts to int below in range.
      if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
      haveHeader = true;
    } else if (ihdr) {
      return false;
    }
    if (std::memcmp(head + 4, "IEND", 4) == 0) {
      width = int(w);
      height = int(h);
      return true;
    }
    offset += 12 + long(len);
  }
  return false;
}

}  // namespace eng
