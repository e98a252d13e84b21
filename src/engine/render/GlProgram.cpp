/*
 * Builds a GL program from two shader sources, turning compile and link failures into exceptions.
 * Require is the shared check for both kinds of object: it reads the status, and on failure frees
 * the object before throwing, so callers only clean up what else they hold.
 */
#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"

namespace engine::render {

namespace {

using GetStatus = void (*)(GLuint, GLenum, GLint*);
using GetLog = void (*)(GLuint, GLsizei, GLsizei*, GLchar*);

// Throws with the driver's log when the shader's or program's `status` is false, after `release` frees it.
void Require(GLuint id, GLenum status, GetStatus get, GetLog log, void (*release)(GLuint), const char* name,
             const char* failure) {
  GLint ok = 0;
  get(id, status, &ok);
  if (ok) return;
  char text[2048] = {};
  // Must be read before release, which deletes the log's object. Text beyond the buffer is cut
  // off.
  log(id, sizeof text, nullptr, text);
  release(id);
  throw RenderError(std::string("Shader '") + name + "' " + failure + ": " + text);
}

GLuint CompileStage(GLenum stage, const char* source, const char* name) {
  const GLuint id = glCreateShader(stage);
  glShaderSource(id, 1, &source, nullptr);
  glCompileShader(id);
  Require(id, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader, name, "does not compile");
  return id;
}

}  // namespace

unsigned BuildProgram(const std::string& vertex, const std::string& fragment, const char* name) {
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex.c_str(), name);
  GLuint fs = 0;
  try {
    fs = CompileStage(GL_FRAGMENT_SHADER, fragment.c_str(), name);
  } catch (...) {
    // Require has freed only the failed fragment shader; the vertex shader is still ours.
    glDeleteShader(vs);
    throw;
  }
  const GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  // Attached shaders are only marked for deletion and go when the program does, so a failed link
  // leaks neither.
  glDeleteShader(vs);
  glDeleteShader(fs);
  Require(id, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, name, "does not link");
  return id;
}

}  // namespace engine::render
