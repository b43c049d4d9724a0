#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/pool.h"

namespace tavrinel {

/// Fills a fresh object: the root of a scene, or an instance of a template.
using Builder = std::function<void(Object&)>;

/// The tree of all objects, the scenes and templates that can be built in it, and their steps.
class Scene {
 public:
  void RegisterScene(std::string name, Builder builder);
  void RegisterTemplate(std::string path, Builder builder);

  /// Replaces the scene at the start of the next frame.
  void Load(std::string_view name);
  /// The name of the open scene.
  const std::string& name() const { return name_; }
  /// A scene has been asked for and is not open yet.
  bool loading() const { return !next_name_.empty(); }

  /// Parent of the open scene's objects.
  Object& root() { return *root_; }
  /// Parent of the objects that survive scene loads; drawn after `root`.
  Object& kept_root() { return kept_root_; }

  /// The pool of that name, made on first use.
  Pool& pool(std::string_view name);

  /// The first shown object that passes a test, in tree order.
  Object* FindIf(const std::function<bool(const Object&)>& test) const;
  /// Every shown object that passes a test, in tree order.
  std::vector<Object*> FindAll(const std::function<bool(const Object&)>& test) const;

  /// Builds a template on `object`; what `Instantiate` and the pools have in common.
  Object& Build(std::string_view path, std::unique_ptr<Object> object, Vec2 position,
                Object* parent);

  /// The paths of all templates, and of those that have been built.
  std::vector<std::string> template_paths() const;
  const std::set<std::string, std::less<>>& used_templates() const { return used_templates_; }

  /// How many objects and timed steps exist.
  std::size_t CountObjects() const;
  std::size_t CountRoutines() const { return scheduler_.size(); }

  // The parts of a frame, in the order in which the engine calls them.

  /// Opens the scene asked for, if any, and tells whether it did.
  bool OpenPendingScene();
  void BeginFixedStep();
  void EndFixedStep();
  void StartNewComponents();
  void Update();
  void RunTimedSteps() { scheduler_.RunDue(); }
  /// Stands for all of the steps above while only `front` and what is beneath it may run.
  void UpdateOnly(const Object& front);
  void FreeDoomed();
  void BeforeDraw();
  void NotifyApplicationPause(bool paused);
  /// Destroys every object, the kept ones too.
  void Close();

 private:
  friend class Component;
  friend class Object;

  /// Lets a new component run: at once, or when the scene or template being built is complete.
  void Release(Component& component);
  void RunBuilder(const Builder& builder, Object& object);
  static void RunStep(std::vector<Ref<Component>>& list, void (Component::*step)(), int bit);

  std::map<std::string, Builder, std::less<>> scenes_;
  std::map<std::string, Builder, std::less<>> templates_;
  std::set<std::string, std::less<>> used_templates_;
  std::map<std::string, Pool, std::less<>> pools_;
  std::string name_;
  std::string next_name_;

  Scheduler scheduler_;
  int builders_running_ = 0;
  std::vector<Ref<Component>> unreleased_;
  std::vector<Ref<Component>> starting_;
  std::vector<Ref<Component>> updating_;
  std::vector<Ref<Component>> fixed_updating_;
  std::vector<Ref<Component>> drawing_;
  std::size_t drawing_limit_ = 0;
  std::vector<Ref<Component>> doomed_components_;
  std::vector<Ref<Object>> doomed_objects_;
  std::vector<Ref<Object>> interpolated_;

  std::unique_ptr<Object> root_ = std::make_unique<Object>("scene");
  Object kept_root_{"kept"};
};

Scene& scene();

/// Makes an instance of a template at a world position, named like "HingeSet(Clone)" after the end
/// of its path. An unknown path is a programming error and throws.
Object& Instantiate(std::string_view path, Vec2 position = {0, 0}, Object* parent = nullptr);

/// Makes an instance of a template at the origin of `parent`.
Object& InstantiateUnder(std::string_view path, Object& parent);

/// The first shown object of that name, and all the shown objects with that tag.
Object* Find(std::string_view name);
std::vector<Object*> FindAllWithTag(std::string_view tag);

/// The first component of a class on a shown object.
template <class T>
T* FindComponent() {
  Object* found = scene().FindIf([](const Object& object) { return object.Get<T>() != nullptr; });
  return found ? found->Get<T>() : nullptr;
}

/// The components of a class on all shown objects.
template <class T>
std::vector<T*> FindComponents() {
  std::vector<T*> components;
  for (Object* found : scene().FindAll([](const Object& o) { return o.Get<T>() != nullptr; })) {
    components.push_back(found->Get<T>());
  }
  return components;
}

}  // namespace tavrinel
