/*
 * Fills the global function table by asking SDL for each listed name, and carries on past a
 * failure so that the caller's message names every function not found.
 */
#include "engine/render/gl_api.hpp"

#include <SDL2/SDL.h>

namespace engine {

GlFunctions gl;

bool GlFunctions::load(std::string* missing) {
    bool complete = true;
// The row for Clear looks up "glClear".
#define FACILITY_GL_LOAD(type, name)                                                    \
    name = reinterpret_cast<type>(SDL_GL_GetProcAddress("gl" #name));                  \
    if (!name) {                                                                        \
        complete = false;                                                               \
        if (missing) *missing += (missing->empty() ? "gl" : ", gl") + std::string(#name); \
    }
    FACILITY_GL_FUNCTIONS(FACILITY_GL_LOAD)
#undef FACILITY_GL_LOAD
    return complete;
}

}  // namespace engine
