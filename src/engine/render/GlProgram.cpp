#include "engine/render/GlProgram.h"

#include <GLES3/gl3.h>

#include "engine/render/Renderer.h"

namespace engine::render {

namespace {

GLuint CompileStage(GLenum stage, const char* source, const char* name) {
  const GLuint id = glCreateShader(stage);
  glShaderSource(id, 1, &source, nullptr);
  glCompileShader(id);
  GLint ok = 0;
  glGetShaderiv(id, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(id, sizeof log, nullptr, log);
    throw RenderError(std::string("Shader '") + name + "' does not compile: " + log);
  }
  return id;
}

}  // namespace

unsigned BuildProgram(const std::string& vertex, const std::string& fragment, const char* name) {
  const GLuint vs = CompileStage(GL_VERTEX_SHADER, vertex.c_str(), name);
  const GLuint fs = CompileStage(GL_FRAGMENT_SHADER, fragment.c_str(), name);
  const GLuint id = glCreateProgram();
  glAttachShader(id, vs);
  glAttachShader(id, fs);
  glLinkProgram(id);
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(id, sizeof log, nullptr, log);
    throw RenderError(std::string("Shader '") + name + "' does not link: " + log);
  }
  return id;
}

}  // namespace engine::render
