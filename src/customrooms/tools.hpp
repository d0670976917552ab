#pragma once

namespace customrooms {

class SaveObject;

// The action of one run of a tool (by its type keyword, exact case); nothing
// for any other type. Throws when the action fails.
void runTool(SaveObject& tool);
// One call of the repeating check of a distance or move tool. Throws when the
// check cannot be made (an empty slot, a bound or speed that is no number).
void checkTool(SaveObject& tool);

}  // namespace customrooms
