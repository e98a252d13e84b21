#pragma once
// Fills a remote configuration item from its JSON object, field by field. A field whose value has the
// wrong type (or is out of range) keeps its default, and so does an unknown field; each is reported as
// "Item.field: why" so that a configuration author can find it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/Json.h"

namespace core::config {

namespace detail {
// False with a reason when the value does not fit; out is changed only on success.
bool ReadField(const engine::json::Value& in, bool& out, std::string& why);
bool ReadField(const engine::json::Value& in, int& out, std::string& why);
bool ReadField(const engine::json::Value& in, float& out, std::string& why);
bool ReadField(const engine::json::Value& in, std::string& out, std::string& why);

template <class E>
bool ReadField(const engine::json::Value& in, std::vector<E>& out, std::string& why) {
  if (!in.IsArray()) {
    why = std::string("expected a list, found ") + in.TypeName();
    return false;
  }
  std::vector<E> items(in.Size());
  for (size_t i = 0; i < in.Size(); ++i) {
    if (!ReadField(in.AsArray()[i], items[i], why)) {
      why = "[" + std::to_string(i) + "] " + why;
      return false;  // all or nothing: a half-read list is worse than the default
    }
  }
  out = std::move(items);
  return true;
}

struct FieldReader {
  const engine::json::Value& in;
  std::string_view item;
  std::vector<std::string>& warnings;
  std::vector<std::string_view> known;

  template <class F>
  void operator()(const char* name, F& field) {
    known.emplace_back(name);
    const engine::json::Value* v = in.Find(name);
    if (!v) return;
    std::string why;
    if (!ReadField(*v, field, why))
      warnings.push_back(std::string(item) + "." + name + ": " + why + "; the default stays");
  }
};

void WarnUnknownFields(const engine::json::Value& in, std::string_view item,
                       const std::vector<std::string_view>& known, std::vector<std::string>& warnings);
}  // namespace detail

// The item's defaults overlaid with what `in` holds. `in` may be null (absent item: defaults).
template <class T>
T ReadItem(const engine::json::Value* in, std::vector<std::string>& warnings) {
  T item;
  if (!in) return item;
  if (!in->IsObject()) {
    warnings.push_back(std::string(T::kName) + ": expected an object, found " + in->TypeName() +
                       "; the defaults stay");
    return item;
  }
  detail::FieldReader reader{*in, T::kName, warnings, {}};
  item.Describe(reader);
  detail::WarnUnknownFields(*in, T::kName, reader.known, warnings);
  return item;
}

}  // namespace core::config
