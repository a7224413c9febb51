// Pixel size of a PNG file, read from its header.
#pragma once
#include <string>

namespace eng {

// Fills width and height from the IHDR chunk. False when the file is
// missing, is not a PNG, or is cut short or damaged: the chunk list must run
// whole from the signature to IEND, and the IHDR checksum must match.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace eng
