#include "core/controller/Flags.h"
#include "progression/maps/IMapManager.h"
#include "progression/maps/MapManager.h"
#include "progression/maps/MapWorldManager.h"

namespace progression::maps {

namespace {
// The map chosen for this scene; a scene load destroys it, and the next call chooses again.
engine::scene::Ref<MapWorldManager> cachedWorld;
engine::scene::Ref<MapManager> cachedEvent;
}  // namespace

IMapManager* MapManagerFactory::inst() {
  if (auto* world = cachedWorld.Get(); world && !world->IsDestroyed()) return world;
  if (auto* event = cachedEvent.Get(); event && !event->IsDestroyed()) return event;
  cachedWorld.Reset();
  cachedEvent.Reset();
  // While the chosen map lives the flag is not read again, so a change mid-scene swaps no map.
  if (core::controller::Flags().mapWorld) {
    cachedWorld = MapWorldManager::inst;
    return cachedWorld.Get();
  }
  cachedEvent = MapManager::inst;
  return cachedEvent.Get();
}

}  // namespace progression::maps
