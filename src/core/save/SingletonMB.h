#pragma once
#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"

namespace core::save {

// Base of scene components of which one is expected:
//   class Physics2DSimulationManager : public SingletonMB<Physics2DSimulationManager> { ... };
// Instance finds it among the loaded scenes (active scene first, then the persistent one) and warns
// about duplicates; InstanceOrCreate also makes one that survives scene loads. A destroyed instance
// counts as none, so after a reload the new scene's component is found.
template <class T>
class SingletonMB : public engine::scene::Comp<T> {
 public:
  // The one instance, or null; never creates one.
  static T* Instance() {
    std::lock_guard guard(lock_);
    return Lookup();
  }

  // The one instance, creating a surviving one when none exists (null once the app is quitting).
  static T* InstanceOrCreate() {
    std::lock_guard guard(lock_);
    if (T* found = Lookup()) return found;
    if (isQuitting_) return nullptr;
    auto& engine = engine::scene::Engine::Get();
    engine::scene::Scene& scene = engine.HasActive() ? engine.Active() : engine.Persistent();
    engine::scene::Object& object = scene.Create(FullName() + " (Singleton)");
    T& created = object.Add<T>();
    object.DontDestroyOnLoad();
    instance_ = &created;
    return &created;
  }

  static void SetActive(bool active) {
    if (T* found = Instance()) found->object().SetActive(active);
  }

  // "Namespace.Type", as the created object is named.
  static std::string FullName() {
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : typeid(T).name();
    std::free(demangled);
    // Copied rather than replaced in place: g++ 12 warns falsely about replace() here.
    std::string dotted;
    for (size_t i = 0; i < name.size(); ++i) {
      const bool scope = name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':';
      dotted += scope ? '.' : name[i];
      i += scope;
    }
    return dotted;
  }

  void OnDestroy() final { OnDestroySpecific(); }
  // A subclass that overrides this calls SingletonMB::OnQuit too.
  void OnQuit() override { isQuitting_ = true; }
  // Clean-up of a subclass when its object is destroyed.
  virtual void OnDestroySpecific() {}

 private:
  static T* Lookup() {
    T* live = instance_.Get();
    if (live && !live->IsDestroyed()) return live;
    const std::vector<T*> found = FindAll();
    instance_ = found.empty() ? nullptr : found.front();
    if (found.size() > 1) {
      const std::string full = FullName();
      engine::base::Log::Warning("Il y a plusieurs managers du meme type sur la scène : {}",
                                 full.substr(full.rfind('.') + 1));
    }
    return instance_.Get();
  }

  static std::vector<T*> FindAll() {
    auto& engine = engine::scene::Engine::Get();
    std::vector<T*> all;
    for (engine::scene::Scene* scene :
         {engine.HasActive() ? &engine.Active() : nullptr, &engine.Persistent()})
      if (scene)
        for (T* t : scene->FindComponents<T>())
          if (!t->IsDestroyed()) all.push_back(t);
    return all;
  }

  static inline engine::scene::Ref<T> instance_;
  static inline std::mutex lock_;  // one per T; the game calls from the main thread only
  static inline bool isQuitting_ = false;
};

}  // namespace core::save
