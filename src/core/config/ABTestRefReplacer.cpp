/*
 * Repoints references in the loaded scene for features that are on. `Awake` times `Replace`, which
 * first lists the active objects and then runs `ReplacePair` for each complete pair. That visits
 * every described reference of those objects' components and swaps a target on the old object for
 * its match on the new one. The class matching uses the C++ runtime's type descriptions, as the
 * classes are known only while running.
 */
#include "core/config/ABTestRefReplacer.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "core/config/FeatureManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/time/DateTime.h"

namespace core::config {

namespace {
using engine::base::Log;
using engine::scene::Component;
using engine::scene::Object;
using engine::scene::Tracked;

// "battle::carts::Cart" rather than the mangled name, for the log.
std::string ClassName(const std::type_info& type) {
  int status = 0;
  // The demangler allocates its result with malloc, so it must be released with `free`, not
  // `delete`.
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : type.name();
}

// The walk starts at `o` itself, so an object counts as being within itself.
bool Within(const Object& o, const Object& root) {
  for (const Object* p = &o; p; p = p->parent())
    if (p == &root) return true;
  return false;
}

// Whether the component's class is `type` or derives from it publicly. The language answers this only
// for types known when compiling; the runtime's class descriptions answer it for the ones found here.
bool IsOfClass(const Component& component, const std::type_info& type) {
  if (typeid(component) == type) return true;
  const auto* target = dynamic_cast<const abi::__class_type_info*>(&type);
  if (!target) return false;
  // The upcast starts from the component's dynamic type, so it needs the address of the whole
  // object; a base pointer may be offset from that under multiple inheritance.
  void* whole = dynamic_cast<void*>(const_cast<Component*>(&component));
  return typeid(component).__do_upcast(target, &whole);
}

// The first component of the new object of the old component's class or of a class derived from it.
Component* Counterpart(const Component& old, const Object& newObject) {
  // Component order decides when several would match, even if a later one has exactly the old
  // class.
  for (auto& c : newObject.components())
    if (IsOfClass(*c, typeid(old))) return c.get();
  return nullptr;
}
}  // namespace

void ABTestRefReplacer::Awake() {
  const double start = engine::time::Clock::Monotonic();
  Replace();
  Log::Info("Replaced references in {} ms",
            static_cast<long long>((engine::time::Clock::Monotonic() - start) * 1000));
}

int ABTestRefReplacer::Replace() {
  std::vector<Object*> objects;
  for (auto& root : scene().roots())
    root->Walk([&objects](Object& o) {
      // Components on inactive objects are not visited, so their references keep pointing at the
      // old object.
      if (o.ActiveInHierarchy()) objects.push_back(&o);
    });
  auto* config = FeatureManager::Config();
  int moved = 0;
  for (const auto& entry : abTestRefs) {
    // Without a config no flag can be on, so nothing moves and the result is 0.
    if (!config || !config->GetFeatureIsEnabled(entry.featureName)) continue;
    for (const auto& pair : entry.referencePairs) {
      if (!pair.oldReference || !pair.newReference) {
        Log::Error("Both oldReference and newReference must be assigned in the inspector.");
        continue;
      }
      moved += ReplacePair(pair, objects);
    }
  }
  return moved;
}

// Pairs apply one after another to the live fields, so order matters: with A to B and then B to C,
// a field outside all three that pointed at A ends at C.
int ABTestRefReplacer::ReplacePair(const ABTestRefPair& pair, const std::vector<Object*>& objects) {
  Object& oldObject = *pair.oldReference;
  Object& newObject = *pair.newReference;
  int moved = 0;
  for (Object* o : objects) {
    if (o == &object() || Within(*o, oldObject)) continue;
    for (auto& c : o->components()) {
      const Component& holder = *c;
      if (c.get() == this) continue;
      c->ForEachRef([&](engine::scene::RefField& field) {
        Tracked* target = field.get();
        if (!target) return;
        Tracked* replacement = nullptr;
        std::string kind = "engine::scene::Object";
        if (target == &oldObject) {
          replacement = &newObject;
        } else if (auto* held = dynamic_cast<Component*>(target); held && &held->object() == &oldObject) {
          replacement = Counterpart(*held, newObject);
          kind = ClassName(typeid(*held));
        }
        // Left as it was, and not counted, when the new object has no matching component or the
        // field refuses the replacement.
        if (!replacement || !field.set(replacement)) return;
        ++moved;
        Log::Info("Replaced {} in {}.{} of '{}'", kind, ClassName(typeid(holder)), field.name, o->name);
      });
    }
  }
  return moved;
}

}  // namespace core::config
