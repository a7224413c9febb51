// The drawing stand-in: the running scene as an SVG picture in design units
// (768 x 1024, y flipped so that the picture is upright).
//
// Every visible node in draw order is drawn under its full world transform
// as its content box, with its own opacity and colour: a picture as its
// file name, placed as an image where a readable PNG of that name exists
// under the asset root; a label as its text (monospace, so that the text
// matches the metrics model); a colour layer filled. A node that holds
// neither is left out, and a box of no size (a particle system) is a small
// marker with its file name. Nodes inside a scroll view are clipped to the
// view box of the nearest one. A picture with no readable PNG is a grey box,
// and text drawn over one gets a grey box of its own, so that it reads where
// it falls outside the stand-in; a skeleton (a character) is a box of a
// character's size at its place with its name and the animation of its
// track 0. Links are percent-escaped paths, and names XML cannot hold (not
// UTF-8) are shown with U+FFFD: the picture is well-formed whatever the
// files are called.
#pragma once
#include <string>

namespace eng {

class Node;

// The SVG text of the tree under `root` (the running scene when null).
// Pictures are linked relative to the folder `linkFrom`, or as absolute
// file links when it is empty.
std::string snapshotSvg(const Node* root = nullptr, const std::string& linkFrom = "");
// Writes it, its picture links relative to the file's own folder; false
// when the file cannot be written.
bool writeSnapshot(const std::string& path, const Node* root = nullptr);

}  // namespace eng
