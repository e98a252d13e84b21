#include "core/controller/Flags.h"
#include "progression/maps/IMapManager.h"
#include "progression/maps/MapManager.h"
#include "progression/maps/MapWorldManager.h"

namespace progression::maps {

IMapManager* MapManagerFactory::inst() {
  if (core::controller::Flags().mapWorld) return MapWorldManager::inst.Get();
  return MapManager::inst.Get();
}

}  // namespace progression::maps
