/*
 * Stores named values in small vectors of pairs, for each material and for the whole process.
 * Material and ShaderGlobals share the same FindIn and SetIn helpers, which search linearly by
 * name. Each value type has its own list, so a name set as a float is not found as an int or a
 * vector.
 */
#include "engine/render/Material.h"

#include <algorithm>

namespace engine::render {

namespace {

// The pointer goes into the vector's storage, so it holds only until the list next grows.
template <class T>
T* FindIn(std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == name; });
  return it == list.end() ? nullptr : &it->second;
}

template <class T>
const T* FindIn(const std::vector<std::pair<std::string, T>>& list, std::string_view name) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e.first == name; });
  return it == list.end() ? nullptr : &it->second;
}

// Overwrites in place when the name exists, so names stay unique and keep their first position.
template <class T>
void SetIn(std::vector<std::pair<std::string, T>>& list, std::string_view name, T value) {
  if (T* slot = FindIn(list, name)) {
    *slot = value;
  } else {
    list.emplace_back(std::string(name), value);
  }
}

struct Globals {
  std::vector<std::pair<std::string, int>> ints;
  std::vector<std::pair<std::string, float>> floats;
  std::vector<std::pair<std::string, glm::vec4>> vectors;
};

// Built on first use, so it is ready even for a caller that runs during static initialisation.
Globals& TheGlobals() {
  static Globals globals;
  return globals;
}

}  // namespace

void Material::SetFloat(std::string_view name, float value) { SetIn(floats, name, value); }
float Material::GetFloat(std::string_view name, float fallback) const {
  // The fallback stands in only for a name never set; a stored 0 is returned as 0.
  const float* v = FindIn(floats, name);
  return v ? *v : fallback;
}
bool Material::HasFloat(std::string_view name) const { return FindIn(floats, name) != nullptr; }
void Material::SetVector(std::string_view name, glm::vec4 value) { SetIn(vectors, name, value); }
glm::vec4 Material::GetVector(std::string_view name, glm::vec4 fallback) const {
  const glm::vec4* v = FindIn(vectors, name);
  return v ? *v : fallback;
}

void ShaderGlobals::SetGlobalInt(std::string_view name, int value) { SetIn(TheGlobals().ints, name, value); }
void ShaderGlobals::SetGlobalFloat(std::string_view name, float value) {
  SetIn(TheGlobals().floats, name, value);
}
void ShaderGlobals::SetGlobalVector(std::string_view name, glm::vec4 value) {
  SetIn(TheGlobals().vectors, name, value);
}
int ShaderGlobals::GetGlobalInt(std::string_view name, int fallback) {
  // The const view selects the read-only FindIn; a lookup never adds an entry.
  const int* v = FindIn(std::as_const(TheGlobals().ints), name);
  return v ? *v : fallback;
}
float ShaderGlobals::GetGlobalFloat(std::string_view name, float fallback) {
  const float* v = FindIn(std::as_const(TheGlobals().floats), name);
  return v ? *v : fallback;
}
glm::vec4 ShaderGlobals::GetGlobalVector(std::string_view name, glm::vec4 fallback) {
  const glm::vec4* v = FindIn(std::as_const(TheGlobals().vectors), name);
  return v ? *v : fallback;
}
// Drops all three lists, so every later read gives its fallback until the name is set again.
void ShaderGlobals::Clear() { TheGlobals() = Globals{}; }

}  // namespace engine::render
