/*
 * Does the work of `Singleton` that needs no template: making the object that holds a new
 * instance, and logging misuse under the class's readable name.
 */
#include "board/state/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace tavrinel {
namespace {

std::string ClassName(const std::type_info& type) {
  // The demangled text is allocated with malloc, hence `std::free`; if demangling fails, the raw
  // type name is used.
  const std::unique_ptr<char, decltype(&std::free)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string qualified = readable ? readable.get() : type.name();
  // Without a colon `rfind` gives `npos`, and adding 1 wraps to 0, which keeps the whole name.
  return qualified.substr(qualified.rfind(':') + 1);
}

}  // namespace

Object& SingletonBase::MakeHome(const std::type_info& type) {
  return scene().kept_root().AddChild("(singleton) " + ClassName(type));
}

void SingletonBase::ReportDestroyed(const std::type_info& type) {
  LogWarning(
      "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
      "returning null.",
      ClassName(type));
}

void SingletonBase::ReportTwins() {
  LogError(
      "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
      "Reopenning the scene might fix it.");
}

}  // namespace tavrinel
