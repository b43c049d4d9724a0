#pragma once

#include <cstdint>

namespace tavrinel {

/// Base of everything that a `Ref` can point at.
class Tracked {
 public:
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;

 protected:
  Tracked();
  ~Tracked();

  /// Turns every `Ref` made so far null.
  void ForgetRefs() { ++*generation_; }

 private:
  template <class T>
  friend class Ref;

  std::uint32_t* generation_;  // lives in a table that outlasts this object
};

/// A handle that turns null when its target is gone. It converts to and from a plain pointer.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* target) : target_(target) {
    if (!target) return;
    generation_ = static_cast<const Tracked*>(target)->generation_;
    expected_ = *generation_;
  }
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  Ref(const Ref<Derived>& other) : Ref(other.get()) {}

  T* get() const { return target_ && *generation_ == expected_ ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  T* target_ = nullptr;
  const std::uint32_t* generation_ = nullptr;
  std::uint32_t expected_ = 0;
};

}  // namespace tavrinel
