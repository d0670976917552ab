/*
 * Destroys the game object that carries the component, not the component alone.
 */
#include "items/start_items.hpp"

#include "engine/core/world.hpp"

namespace items {

void StartItems::Delete() { world().destroy(gameObject()); }

}  // namespace items
