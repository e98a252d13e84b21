/*
 * Works out inherited settings by climbing from an object to its root and folding in the enabled
 * groups on the way, the object's own included; nothing is stored, so a changed group counts from
 * the next call.
 */
#include "engine/ui/Group.h"

#include "engine/scene/Object.h"

namespace engine::ui {

namespace {
template <class F>
void ForEachGroup(const scene::Object& object, F&& f) {
  for (const scene::Object* o = &object; o; o = o->parent())
    for (Group* g : o->GetAll<Group>())
      if (g->enabled()) f(*g);
}
}  // namespace

// Half under half gives 0.25; with no group it is 1.
float InheritedAlpha(const scene::Object& object) {
  float alpha = 1;
  ForEachGroup(object, [&](Group& g) { alpha *= g.alpha; });
  return alpha;
}

bool InheritedInteractable(const scene::Object& object) {
  bool allowed = true;
  ForEachGroup(object, [&](Group& g) { allowed = allowed && g.interactable; });
  return allowed;
}

bool InheritedBlocksRaycasts(const scene::Object& object) {
  bool allowed = true;
  ForEachGroup(object, [&](Group& g) { allowed = allowed && g.blocksRaycasts; });
  return allowed;
}

}  // namespace engine::ui
