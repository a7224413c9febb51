// Small value types shared by the whole layer.
#pragma once
#include <cstdint>

namespace eng {

struct Vec2 {
  float x = 0, y = 0;
  Vec2() = default;
  Vec2(float x_, float y_) : x(x_), y(y_) {}
  Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  Vec2 operator*(float s) const { return {x * s, y * s}; }
  bool operator==(Vec2 o) const { return x == o.x && y == o.y; }
  bool operator!=(Vec2 o) const { return !(*this == o); }
};

struct Size {
  float width = 0, height = 0;
  Size() = default;
  Size(float w, float h) : width(w), height(h) {}
  bool operator==(Size o) const { return width == o.width && height == o.height; }
};

struct Rect {
  Vec2 origin;
  Size size;
  Rect() = default;
  Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  float minX() const { return origin.x; }
  float minY() const { return origin.y; }
  float maxX() const { return origin.x + size.width; }
  float maxY() const { return origin.y + size.height; }
  // A box of zero width or height contains no point.
  bool contains(Vec2 p) const {
    if (size.width <= 0 || size.height <= 0) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
};

struct Color3 {
  uint8_t r = 255, g = 255, b = 255;
  Color3() = default;
  Color3(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  bool operator==(Color3 o) const { return r == o.r && g == o.g && b == o.b; }
  bool operator!=(Color3 o) const { return !(*this == o); }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Affine then(const Affine& outer) const;  // outer * this
  Affine inverse() const;
  Rect applyRect(const Rect& r) const;  // axis-aligned bounds of the mapped rect
};

// Design resolution: the layer always works in 768 x 1024 portrait units.
constexpr float kDesignWidth = 768;
constexpr float kDesignHeight = 1024;
// One frame of the virtual clock.
constexpr double kFrame = 1.0 / 60.0;
// Tolerance for "at T s": the first frame whose elapsed time is at least T.
constexpr double kTimeEps = 1e-6;

}  // namespace eng
