#pragma once
// Reading and writing described records. A record lists its fields once:
//   template <class V> void Describe(V& v) { v("coins", coins); v("level", level); }
// and that list serves JSON both ways, lookup by name and debug rows. Enums are written by name when
// described with BOOST_DESCRIBE_ENUM.
#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/json/Json.h"
#include "engine/time/DateTime.h"

namespace engine::json {

// Problems met while reading; each names the path of the field ("quests[2].target").
struct Issues {
  std::vector<std::string> messages;
  void Add(const std::string& path, const std::string& what) { messages.push_back(path + ": " + what); }
  bool empty() const { return messages.empty(); }
};

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <class T>
struct IsMap : std::false_type {};
template <class T, class C, class A>
struct IsMap<std::map<std::string, T, C, A>> : std::true_type {};

struct Probe {
  template <class F>
  void operator()(const char*, F&) {}
};
// Whether a JSON number can be read as the integer T without overflow (fractions are cut).
template <class T>
bool FitsIn(const Value& in) {
  using L = std::numeric_limits<T>;
  if (in.IsInt()) {
    const int64_t i = in.AsInt();
    if constexpr (std::is_signed_v<T>)
      return i >= static_cast<int64_t>(L::min()) && i <= static_cast<int64_t>(L::max());
    else
      return i >= 0 && static_cast<uint64_t>(i) <= L::max();
  }
  const double d = in.AsDouble();  // NaN fails both tests
  return d >= static_cast<double>(L::min()) && d < static_cast<double>(L::max()) + 1.0;
}

template <class T>
concept Describable = requires(T& t, Probe& p) {
  t.Describe(p);
};
}  // namespace detail

// Dates as round-trip ISO 8601 text with trailing fraction zeros dropped: "2026-12-29T05:56:38.5",
// the minimum as "0001-01-01T00:00:00". No zone is written; a zone on reading is ignored.
std::string DateToText(time::DateTime date);
// The double that prints as the float's shortest decimal form, so 0.1f is written 0.1.
double FloatAsDecimal(float f);

template <class T>
Value ToValue(const T& value);
template <class T>
void FromValue(const Value& in, T& out, Issues& issues, const std::string& path = "");

namespace detail {
struct Writer {
  Value out = Value::MakeObject();
  template <class F>
  void operator()(const char* name, const F& field) {
    out.AsObject().emplace_back(name, ToValue(field));
  }
};
struct Reader {
  const Value& in;
  Issues& issues;
  const std::string& path;
  template <class F>
  void operator()(const char* name, F& field) {
    const Value* v = in.Find(name);
    if (!v) return;  // absent members keep the record's defaults
    FromValue(*v, field, issues, path.empty() ? name : path + "." + name);
  }
};
}  // namespace detail

template <class T>
Value ToValue(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Value(value);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      return Value(std::string(boost::describe::enum_to_string(value, "")));
    } else {
      return Value(static_cast<int64_t>(value));
    }
  } else if constexpr (std::is_integral_v<T>) {
    return Value(static_cast<int64_t>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return Value(FloatAsDecimal(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Value(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Value(value);
  } else if constexpr (std::is_same_v<T, Value>) {
    return value;
  } else if constexpr (std::is_same_v<T, time::DateTime>) {
    return Value(DateToText(value));
  } else if constexpr (detail::IsOptional<T>::value) {
    return value ? ToValue(*value) : Value();
  } else if constexpr (detail::IsVector<T>::value) {
    Value a = Value::MakeArray();
    for (const auto& e : value) a.Push(ToValue(e));
    return a;
  } else if constexpr (detail::IsMap<T>::value) {
    Value o = Value::MakeObject();
    for (const auto& [k, e] : value) o.AsObject().emplace_back(k, ToValue(e));
    return o;
  } else {
    static_assert(detail::Describable<T>, "give the type a Describe(V&) list");
    detail::Writer w;
    const_cast<T&>(value).Describe(w);
    return std::move(w.out);
  }
}

// Reads what it can. A null or mistyped value leaves the field at its current value and is reported.
template <class T>
void FromValue(const Value& in, T& out, Issues& issues, const std::string& path) {
  const std::string where = path.empty() ? "(root)" : path;
  if (in.IsNull()) return;  // null gives the default
  if constexpr (std::is_same_v<T, bool>) {
    if (in.IsBool())
      out = in.AsBool();
    else
      issues.Add(where, std::string("expected true or false, found ") + in.TypeName());
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (in.IsString() && boost::describe::enum_from_string(in.AsString().c_str(), out)) return;
      // A number is taken only when it is one of the declared values; any other stays out of the record.
      if (in.IsInt()) {
        bool declared = false;
        boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>([&](auto e) {
          if (static_cast<int64_t>(e.value) == in.AsInt()) {
            out = e.value;
            declared = true;
          }
        });
        if (declared) return;
      }
      issues.Add(where, "unknown value " + (in.IsString() ? "'" + in.AsString() + "'"
                                            : in.IsInt()  ? std::to_string(in.AsInt())
                                                          : std::string(in.TypeName())));
    } else {
      if (in.IsInt())
        out = static_cast<T>(in.AsInt());
      else
        issues.Add(where, "expected a number");
    }
  } else if constexpr (std::is_integral_v<T>) {
    if (!in.IsNumber()) {
      issues.Add(where, std::string("expected a whole number, found ") + in.TypeName());
      return;
    }
    if (detail::FitsIn<T>(in))
      out = static_cast<T>(in.AsInt());
    else
      issues.Add(where, "number out of range");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (in.IsNumber())
      out = static_cast<T>(in.AsDouble());
    else
      issues.Add(where, std::string("expected a number, found ") + in.TypeName());
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (in.IsString())
      out = in.AsString();
    else
      issues.Add(where, std::string("expected text, found ") + in.TypeName());
  } else if constexpr (std::is_same_v<T, Value>) {
    out = in;
  } else if constexpr (std::is_same_v<T, time::DateTime>) {
    const auto date = in.IsString() ? time::DateTime::ParseIso(in.AsString()) : std::nullopt;
    if (date)
      out = *date;
    else
      issues.Add(where, std::string("expected an ISO 8601 date, found ") +
                            (in.IsString() ? "'" + in.AsString().substr(0, 40) + "'" : in.TypeName()));
  } else if constexpr (detail::IsOptional<T>::value) {
    typename T::value_type inner = out.value_or(typename T::value_type{});
    FromValue(in, inner, issues, path);
    out = std::move(inner);
  } else if constexpr (detail::IsVector<T>::value) {
    if (!in.IsArray()) {
      issues.Add(where, std::string("expected a list, found ") + in.TypeName());
      return;
    }
    T items;
    for (size_t i = 0; i < in.Size(); ++i) {
      typename T::value_type e{};
      FromValue(in.AsArray()[i], e, issues, where + "[" + std::to_string(i) + "]");
      items.push_back(std::move(e));
    }
    out = std::move(items);
  } else if constexpr (detail::IsMap<T>::value) {
    if (!in.IsObject()) {
      issues.Add(where, std::string("expected an object, found ") + in.TypeName());
      return;
    }
    T items;
    for (const auto& [k, v] : in.AsObject()) {
      typename T::mapped_type e{};
      FromValue(v, e, issues, where + "." + k);
      items[k] = std::move(e);
    }
    out = std::move(items);
  } else {
    if (!in.IsObject()) {
      issues.Add(where, std::string("expected an object, found ") + in.TypeName());
      return;
    }
    detail::Reader r{in, issues, path};
    out.Describe(r);
  }
}

// One row per described field of a record, in declared order: the field's name and its value as compact
// JSON. For debug screens.
template <class T>
std::vector<std::pair<std::string, std::string>> FieldRows(const T& record) {
  std::vector<std::pair<std::string, std::string>> rows;
  const Value all = ToValue(record);
  for (const auto& [name, value] : all.AsObject()) rows.emplace_back(name, Dump(value));
  return rows;
}

// The described field of that exact name as JSON; nullopt when the record has none.
template <class T>
std::optional<Value> FieldByName(const T& record, std::string_view name) {
  const Value all = ToValue(record);
  const Value* field = all.Find(name);
  return field ? std::optional<Value>(*field) : std::nullopt;
}

}  // namespace engine::json
