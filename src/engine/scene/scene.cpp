/*
 * Builds scenes and templates into a tree of objects and takes their components through a life:
 * held back while a builder runs, started, stepped, ended and freed. The lists hold `Ref`s, so an
 * entry whose target has gone reads as null rather than dangling. `StartNewComponents` feeds the
 * three step lists that `RunStep` walks and prunes. Removal comes in two phases: doomed things
 * wait in their own lists until `FreeDoomed` ends and frees them.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <stdexcept>

namespace tavrinel {
namespace {

/// Visits the shown descendants of `parent` in tree order until `visit` returns true.
template <class Visit>
Object* WalkShown(const Object& parent, const Visit& visit) {
  for (const auto& child : parent.children()) {
    if (!child->shown()) continue;
    if (visit(*child)) return child.get();
    if (Object* found = WalkShown(*child, visit)) return found;
  }
  return nullptr;
}

std::size_t CountDescendants(const Object& parent) {
  std::size_t count = parent.children().size();
  for (const auto& child : parent.children()) count += CountDescendants(*child);
  return count;
}

void GatherComponents(const Object& object, std::vector<Ref<Component>>& components) {
  // An object's components come before those of its children; `Ref`s let the caller notice any
  // that goes meanwhile.
  for (const auto& component : object.components()) components.emplace_back(component.get());
  for (const auto& child : object.children()) GatherComponents(*child, components);
}

}  // namespace

void Scene::RegisterScene(std::string name, Builder builder) {
  scenes_[std::move(name)] = std::move(builder);
}

void Scene::RegisterTemplate(std::string path, Builder builder) {
  templates_[std::move(path)] = std::move(builder);
}

void Scene::Load(std::string_view name) {
  if (!scenes_.contains(name)) throw std::logic_error("no scene named " + std::string(name));
  next_name_ = name;
}

Pool& Scene::pool(std::string_view name) {
  const auto found = pools_.find(name);
  // Map nodes do not move, so the `pool_` pointers in objects hold when more pools are added.
  return found != pools_.end() ? found->second : pools_[std::string(name)];
}

Object* Scene::FindIf(const std::function<bool(const Object&)>& test) const {
  Object* found = WalkShown(*root_, test);
  return found ? found : WalkShown(kept_root_, test);
}

std::vector<Object*> Scene::FindAll(const std::function<bool(const Object&)>& test) const {
  std::vector<Object*> found;
  const auto gather = [&](Object& object) {
    if (test(object)) found.push_back(&object);
    return false;
  };
  WalkShown(*root_, gather);
  WalkShown(kept_root_, gather);
  return found;
}

Object& Scene::Build(std::string_view path, std::unique_ptr<Object> object, Vec2 position,
                     Object* parent) {
  const auto found = templates_.find(path);
  if (found == templates_.end()) throw std::logic_error("no template at " + std::string(path));
  used_templates_.insert(found->first);
  // With "props/Lamp", `rfind` gives 5 and the name starts at 6: "Lamp(Clone)". Without a slash,
  // `npos + 1` wraps to 0 and the whole path is used.
  object->name = path.substr(path.rfind('/') + 1);
  object->name += "(Clone)";
  Object& instance = (parent ? *parent : *root_).Adopt(std::move(object)).SetPosition(position);
  RunBuilder(found->second, instance);
  return instance;
}

std::vector<std::string> Scene::template_paths() const {
  std::vector<std::string> paths;
  paths.reserve(templates_.size());
  for (const auto& [path, builder] : templates_) paths.push_back(path);
  return paths;
}

std::size_t Scene::CountObjects() const {
  return CountDescendants(*root_) + CountDescendants(kept_root_);
}

bool Scene::OpenPendingScene() {
  if (!loading()) return false;
  root_->DestroyChildren();
  for (const auto& component : root_->components()) component->Destroy();
  // The old root has to be alive here, since `FreeDoomed` takes its components out through
  // `object()`.
  FreeDoomed();
  root_ = std::make_unique<Object>("scene");
  // Cleared before the builder runs, so a `Load` made by the builder stays pending for the next
  // call.
  name_ = std::exchange(next_name_, "");
  RunBuilder(scenes_.at(name_), *root_);
  StartNewComponents();
  return true;
}

void Scene::BeginFixedStep() {
  std::erase(interpolated_, nullptr);
  // `EndFixedStep` takes the difference: from x = 3 to x = 5 gives a `last_step_` of 2.
  for (Object* object : interpolated_) object->before_step_ = object->position();
  RunStep(fixed_updating_, &Component::FixedUpdate, Component::kFixedUpdate);
}

void Scene::EndFixedStep() {
  for (Object* object : interpolated_) {
    object->last_step_ = object->position() - object->before_step_;
  }
}

void Scene::StartNewComponents() {
  while (!starting_.empty()) {
    // The list is swapped out first; a component added by some `Start` lands in the new one and
    // gets the next turn of the loop. `started_` keeps a component listed twice from starting
    // twice.
    for (Component* component : std::exchange(starting_, {})) {
      if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
      component->Start();
      updating_.emplace_back(component);
      fixed_updating_.emplace_back(component);
      drawing_.emplace_back(component);
    }
  }
}

void Scene::Update() { RunStep(updating_, &Component::Update, Component::kUpdate); }

void Scene::UpdateOnly(const Object& front) {
  scheduler_.SkipFrame();
  StartNewComponents();
  std::vector<Ref<Component>> components;
  GatherComponents(front, components);
  RunStep(components, &Component::Update, Component::kUpdate);
}

void Scene::BeforeDraw() { RunStep(drawing_, &Component::BeforeDraw, Component::kBeforeDraw); }

// `OnDestroy` may doom more, hence the loop. Every `OnDestroy` of a round runs before that round
// frees anything, so components can still reach each other there, and clearing `awake_` first
// gives one call even to a component that is listed both by itself and through its object.
void Scene::FreeDoomed() {
  while (!doomed_objects_.empty() || !doomed_components_.empty()) {
    const std::vector<Ref<Object>> objects = std::exchange(doomed_objects_, {});
    const std::vector<Ref<Component>> single = std::exchange(doomed_components_, {});

    std::vector<Ref<Component>> ending = single;
    for (Object* object : objects) {
      if (object) GatherComponents(*object, ending);
    }
    for (Component* component : ending) {
      if (component && std::exchange(component->awake_, false)) component->OnDestroy();
    }

    for (Component* component : single) {
      if (!component) continue;
      auto& siblings = component->object().components_;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Held until the end of the turn, so the destructor runs after `siblings` is whole again.
      const std::unique_ptr<Component> freed = std::move(*place);
      siblings.erase(place);
    }
    for (const Ref<Object>& object : objects) {
      if (!object) continue;  // went with its parent
      std::unique_ptr<Object> freed = object->LeaveParent();
      if (Pool* pool = freed->pool_) pool->Take(std::move(freed));
    }
    // Headless play never draws, so nothing else would shorten this list.
    if (drawing_.size() > drawing_limit_) {
      std::erase(drawing_, nullptr);
      // With 50 left, the next sweep waits until the list exceeds 100, so its cost is spread over
      // many additions.
      drawing_limit_ = 2 * drawing_.size();
    }
  }
}

void Scene::NotifyApplicationPause(bool paused) {
  std::vector<Ref<Component>> components;
  GatherComponents(*root_, components);
  GatherComponents(kept_root_, components);
  for (Component* component : components) {
    if (component->running_) component->OnApplicationPause(paused);
  }
}

void Scene::Close() {
  // The open scene goes first, while the kept objects still exist.
  for (Object* top : {root_.get(), &kept_root_}) {
    top->DestroyChildren();
    for (const auto& component : top->components()) component->Destroy();
    FreeDoomed();
  }
  scheduler_.Clear();
}

void Scene::Release(Component& component) {
  if (builders_running_ > 0) {
    // Waits for `RunBuilder`, which calls this again once the outermost builder has returned.
    unreleased_.emplace_back(component);
    return;
  }
  component.released_ = true;
  component.Refresh();
}

void Scene::RunBuilder(const Builder& builder, Object& object) {
  ++builders_running_;
  builder(object);
  // A template built inside another builder leaves the release to the outer one, so its components
  // do not run in a half-built tree.
  if (--builders_running_ > 0) return;
  for (Component* component : std::exchange(unreleased_, {})) Release(*component);
}

void Scene::RunStep(std::vector<Ref<Component>>& list, void (Component::*step)(), int bit) {
  bool stale = false;
  for (Component* component : list) {
    if (component && component->running_) (component->*step)();
    // The bit is read after the call, so a component whose bit goes off during its step leaves in
    // this pass. One that is merely not running stays listed.
    stale |= !component || !(component->steps_ & bit);
  }
  if (stale) std::erase_if(list, [bit](Component* c) { return !c || !(c->steps_ & bit); });
}

Object& Instantiate(std::string_view path, Vec2 position, Object* parent) {
  return scene().Build(path, std::make_unique<Object>(""), position, parent);
}

Object& InstantiateUnder(std::string_view path, Object& parent) {
  // The builder has already run by the time the local position is set.
  return Instantiate(path, parent.position(), &parent).SetLocalPosition({0, 0});
}

Object* Find(std::string_view name) {
  return scene().FindIf([name](const Object& object) { return object.name == name; });
}

std::vector<Object*> FindAllWithTag(std::string_view tag) {
  return scene().FindAll([tag](const Object& object) { return object.tag == tag; });
}

}  // namespace tavrinel
