#pragma once

#include <mutex>
#include <typeinfo>
#include <vector>

#include "engine/scene/scene.h"

namespace tavrinel {

/// The part of `Singleton` that is the same for every class.
class SingletonBase : public Component {
 protected:
  static Object& MakeHome(const std::type_info& type);
  static void ReportDestroyed(const std::type_info& type);
  static void ReportTwins();
};

/// Base of a service `T` of which one instance exists and survives scene loads.
template <class T>
class Singleton : public SingletonBase {
 public:
  /// The instance, found or made on first use; null once any instance has been destroyed.
  static T* Instance() {
    if (applicationIsQuitting) {
      ReportDestroyed(typeid(T));
      return nullptr;
    }
    const std::scoped_lock lock(_lock);
    if (!_instance) {
      const std::vector<T*> found = FindComponents<T>();
      if (found.size() > 1) ReportTwins();
      _instance = found.empty() ? &MakeHome(typeid(T)).template Add<T>() : found.front();
    }
    return static_cast<T*>(_instance.get());
  }

  ~Singleton() override { applicationIsQuitting = engine_root_; }

 private:
  inline static Ref<Component> _instance;
  inline static std::recursive_mutex _lock;
  /// A handle to the engine's root rather than a flag, so that it lapses with that engine.
  inline static Ref<Object> applicationIsQuitting;

  Ref<Object> engine_root_ = scene().kept_root();
};

}  // namespace tavrinel
