// The headless driver shared by tests and the player: boot, advance, touch,
// back key, background and foreground, node queries and the record.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/record.h"
#include "engine/reset.h"

namespace eng {

class Driver {
 public:
  // Resets the whole layer (clock, scenes, input, audio, record) and runs
  // `launch`, which must put a first scene on the director.
  void boot(const std::function<void()>& launch);

  void advance(double seconds);
  void advanceFrames(uint64_t n);

  // A tap is a touch that begins and ends at one point, delivered within
  // the next frame. Coordinates are design units, y up.
  void tap(float x, float y);
  void tap(Vec2 p) { tap(p.x, p.y); }
  void touchBegan(float x, float y);
  void touchMoved(float x, float y);
  void touchEnded(float x, float y);
  void backKey();
  void background();
  void foreground();

  Scene* scene() const;
  // Depth-first searches of the running scene (or of `root`).
  Node* findByName(const std::string& name, Node* root = nullptr) const;
  Node* findByTag(int tag, Node* root = nullptr) const;
  Node* findByPicture(const std::string& file, Node* root = nullptr) const;
  std::vector<Node*> findAll(const std::function<bool(Node*)>& pred, Node* root = nullptr) const;
  // The centre of a node's box on the screen.
  Vec2 screenCentre(Node* n) const;

  Record& record() const { return Record::get(); }
  // Writes the running scene as an SVG picture (see snapshot.h).
  bool snapshot(const std::string& path) const;
};

}  // namespace eng
