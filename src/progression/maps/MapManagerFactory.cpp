#include "progression/maps/IMapManager.h"
#include "progression/maps/MapManager.h"

namespace progression::maps {

IMapManager* MapManagerFactory::inst() { return MapManager::inst.Get(); }

}  // namespace progression::maps
