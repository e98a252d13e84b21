#pragma once
#include <string>

namespace engine::render {

// Compiles and links a shader program from its two stages' sources; `name` goes into the error. Needs a
// current context. Throws RenderError when a stage does not compile or the program does not link.
unsigned BuildProgram(const std::string& vertex, const std::string& fragment, const char* name);

}  // namespace engine::render
