// Intrusive reference counting with a per-frame release pool.
//
// Objects made by a `create` function start with one reference held by the
// pool; the pool drops it at the end of the frame (or when the driver drains
// it), so an object that nobody retained by then is destroyed. A parent
// retains its children, the director retains its scenes.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

namespace eng {

class Ref {
 public:
  Ref() = default;
  Ref(const Ref&) = delete;
  Ref& operator=(const Ref&) = delete;
  virtual ~Ref() = default;

  void retain() { ++refs_; }
  void release() {
    if (--refs_ == 0) delete this;
  }
  int refCount() const { return refs_; }
  // Hands the object's first reference to the release pool.
  void autorelease();

 private:
  int refs_ = 1;
};

// Drops the pool's references. Called at the end of every frame.
void drainReleasePool();

// Owning smart pointer for Ref objects.
template <class T>
class RefPtr {
 public:
  RefPtr() = default;
  RefPtr(T* p) : p_(p) {  // NOLINT: implicit by design
    if (p_) p_->retain();
  }
  RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
  RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
  template <class U>
  RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
  ~RefPtr() { reset(); }
  RefPtr& operator=(RefPtr o) {
    std::swap(p_, o.p_);
    return *this;
  }
  void reset() {
    if (p_) std::exchange(p_, nullptr)->release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  T& operator*() const { return *p_; }
  explicit operator bool() const { return p_ != nullptr; }
  bool operator==(const T* o) const { return p_ == o; }
  bool operator!=(const T* o) const { return p_ != o; }

 private:
  T* p_ = nullptr;
};

// Makes a T, hands it to the pool and returns the raw pointer (the usual
// `create` shape: the caller adds it to a parent before the frame ends).
template <class T, class... Args>
T* makeAuto(Args&&... args) {
  T* p = new T(std::forward<Args>(args)...);
  p->autorelease();
  return p;
}

}  // namespace eng
