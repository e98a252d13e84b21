#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine::json {

// A JSON value with members kept in insertion order. Light to include; parsing and printing live in the
// .cpp so that the heavy library stays there.
class Value {
 public:
  using Array = std::vector<Value>;
  using Member = std::pair<std::string, Value>;
  using Object = std::vector<Member>;

  Value() = default;
  Value(std::nullptr_t) {}
  Value(bool b) : v_(b) {}
  Value(int i) : v_(static_cast<int64_t>(i)) {}
  Value(int64_t i) : v_(i) {}
  Value(uint32_t i) : v_(static_cast<int64_t>(i)) {}
  Value(double d) : v_(d) {}
  Value(float f) : v_(static_cast<double>(f)) {}
  Value(const char* s) : v_(std::string(s)) {}
  Value(std::string s) : v_(std::move(s)) {}
  Value(std::string_view s) : v_(std::string(s)) {}
  Value(Array a) : v_(std::move(a)) {}
  Value(Object o) : v_(std::move(o)) {}
  static Value MakeObject() { return Value(Object{}); }
  static Value MakeArray() { return Value(Array{}); }

  bool IsNull() const { return std::holds_alternative<std::monostate>(v_); }
  bool IsBool() const { return std::holds_alternative<bool>(v_); }
  bool IsInt() const { return std::holds_alternative<int64_t>(v_); }
  bool IsNumber() const { return IsInt() || std::holds_alternative<double>(v_); }
  bool IsString() const { return std::holds_alternative<std::string>(v_); }
  bool IsArray() const { return std::holds_alternative<Array>(v_); }
  bool IsObject() const { return std::holds_alternative<Object>(v_); }
  const char* TypeName() const;

  bool AsBool() const { return std::get<bool>(v_); }
  int64_t AsInt() const {
    return IsInt() ? std::get<int64_t>(v_) : static_cast<int64_t>(std::get<double>(v_));
  }
  double AsDouble() const {
    return IsInt() ? static_cast<double>(std::get<int64_t>(v_)) : std::get<double>(v_);
  }
  const std::string& AsString() const { return std::get<std::string>(v_); }
  const Array& AsArray() const { return std::get<Array>(v_); }
  Array& AsArray() { return std::get<Array>(v_); }
  const Object& AsObject() const { return std::get<Object>(v_); }
  Object& AsObject() { return std::get<Object>(v_); }

  // Object members: Find gives nullptr when absent; Set replaces or appends.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  Value& Set(std::string_view key, Value value);
  const Value& operator[](std::string_view key) const;  // null when absent or not an object
  size_t Size() const;
  void Push(Value value) { AsArray().push_back(std::move(value)); }

  // Typed reads with a default for absent or mistyped members.
  int64_t GetInt(std::string_view key, int64_t fallback) const;
  double GetNumber(std::string_view key, double fallback) const;
  bool GetBool(std::string_view key, bool fallback) const;
  std::string GetString(std::string_view key, const std::string& fallback) const;

  bool operator==(const Value& o) const { return v_ == o.v_; }

 private:
  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> v_;
};

struct ParseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct ParseOptions {
  int maxDepth = 64;  // deeper text is refused rather than risking the stack
};

// Throws ParseError with a position on malformed, too deep or non-UTF-8 text.
Value Parse(std::string_view text, const ParseOptions& options = {});
std::optional<Value> TryParse(std::string_view text, std::string* error = nullptr,
                              const ParseOptions& options = {});
// indent < 0: compact; otherwise pretty with that many spaces.
std::string Dump(const Value& value, int indent = -1);

}  // namespace engine::json
