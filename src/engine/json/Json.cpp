/*
 * Converts between JSON text and Value, with nlohmann's library doing the reading and printing.
 * Parse runs its SAX parser over a Builder, which assembles the Value on a stack of open
 * containers and stops at the first problem; TryParse turns the exception into an empty result.
 * Dump goes the other way through a temporary ordered_json. The Value lookups in between scan
 * members in order, and the typed reads rest on Find.
 */
#include "engine/json/Json.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/json/Fields.h"

namespace engine::json {
namespace {

const Value& Null() {
  static const Value null;
  return null;
}

// Builds our Value while nlohmann's SAX parser reads, so depth can be bounded before anything is built.
class Builder : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit Builder(int maxDepth) : maxDepth_(maxDepth) {}
  Value result;
  std::string error;

  bool null() override { return Put(Value()); }
  bool boolean(bool b) override { return Put(Value(b)); }
  bool number_integer(number_integer_t i) override { return Put(Value(static_cast<int64_t>(i))); }
  bool number_unsigned(number_unsigned_t u) override {
    // An int64_t cannot hold these, so they become doubles and may lose their last digits.
    if (u > static_cast<number_unsigned_t>(INT64_MAX)) return Put(Value(static_cast<double>(u)));
    return Put(Value(static_cast<int64_t>(u)));
  }
  bool number_float(number_float_t f, const string_t&) override { return Put(Value(f)); }
  bool string(string_t& s) override { return Put(Value(std::move(s))); }
  bool binary(binary_t&) override { return Fail("binary values are not JSON"); }
  bool start_object(std::size_t) override { return Open(Value::MakeObject()); }
  bool key(string_t& k) override {
    // Waits here until its value is complete. Nested objects stack their names: in {"a":{"b":1}}
    // both "a" and "b" are pending when the 1 arrives, and "b" is used first.
    keys_.push_back(std::move(k));
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Value::MakeArray()); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception& ex) override {
    error = "at byte " + std::to_string(position) + ": " + ex.what();
    return false;
  }

 private:
  bool Fail(std::string message) {
    error = std::move(message);
    return false;
  }
  // Places a finished value: as the result when no container is open, otherwise into the innermost
  // one, under the latest pending key if that is an object. Returning false makes the parser stop.
  bool Put(Value v) {
    if (stack_.empty()) {
      result = std::move(v);
      return true;
    }
    Value& top = stack_.back();
    if (top.IsArray()) {
      top.Push(std::move(v));
      return true;
    }
    // A repeated member would silently shadow the later one; refuse the text instead.
    if (top.Find(keys_.back())) return Fail("the member '" + keys_.back() + "' appears twice");
    top.AsObject().emplace_back(std::move(keys_.back()), std::move(v));
    keys_.pop_back();
    return true;
  }
  bool Open(Value v) {
    // The limit counts open containers: with maxDepth 1, [1] is read and [[1]] is refused.
    if (static_cast<int>(stack_.size()) >= maxDepth_)
      return Fail("nested deeper than " + std::to_string(maxDepth_) + " levels");
    stack_.push_back(std::move(v));
    return true;
  }
  bool Close() {
    // The container has to leave the stack before Put, which then sees its parent on top, or an
    // empty stack for the outermost one.
    Value v = std::move(stack_.back());
    stack_.pop_back();
    return Put(std::move(v));
  }
  int maxDepth_;
  std::vector<Value> stack_;
  std::vector<std::string> keys_;
};

nlohmann::ordered_json ToNlohmann(const Value& v) {
  if (v.IsNull()) return nullptr;
  if (v.IsBool()) return v.AsBool();
  // Tested before IsNumber, which is also true for integers; otherwise 3 would be printed as 3.0.
  if (v.IsInt()) return v.AsInt();
  if (v.IsNumber()) return v.AsDouble();
  if (v.IsString()) return v.AsString();
  if (v.IsArray()) {
    auto a = nlohmann::ordered_json::array();
    for (auto& e : v.AsArray()) a.push_back(ToNlohmann(e));
    return a;
  }
  auto o = nlohmann::ordered_json::object();
  // Should an Object hold a name twice, the later value wins, whereas Find returns the first.
  for (auto& [k, e] : v.AsObject()) o[k] = ToNlohmann(e);
  return o;
}

}  // namespace

const char* Value::TypeName() const {
  if (IsNull()) return "null";
  if (IsBool()) return "boolean";
  if (IsNumber()) return "number";
  if (IsString()) return "text";
  if (IsArray()) return "list";
  return "object";
}

const Value* Value::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (auto& [k, v] : AsObject())
    if (k == key) return &v;
  return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

// A value that is not an object is discarded and becomes an empty object first. The returned
// reference points into the member vector, so appending another member can invalidate it.
Value& Value::Set(std::string_view key, Value value) {
  if (!IsObject()) v_ = Object{};
  if (Value* existing = Find(key)) return *existing = std::move(value);
  AsObject().emplace_back(std::string(key), std::move(value));
  return AsObject().back().second;
}

const Value& Value::operator[](std::string_view key) const {
  const Value* v = Find(key);
  // The shared null lets lookups be chained: v["a"]["b"] gives null when "a" is absent.
  return v ? *v : Null();
}

size_t Value::Size() const {
  if (IsArray()) return AsArray().size();
  if (IsObject()) return AsObject().size();
  return 0;
}

int64_t Value::GetInt(std::string_view key, int64_t fallback) const {
  const Value* v = Find(key);
  // A fractional number is accepted and cut toward zero: 2.7 reads as 2.
  return v && v->IsNumber() ? v->AsInt() : fallback;
}

double Value::GetNumber(std::string_view key, double fallback) const {
  const Value* v = Find(key);
  return v && v->IsNumber() ? v->AsDouble() : fallback;
}

bool Value::GetBool(std::string_view key, bool fallback) const {
  const Value* v = Find(key);
  return v && v->IsBool() ? v->AsBool() : fallback;
}

std::string Value::GetString(std::string_view key, const std::string& fallback) const {
  const Value* v = Find(key);
  return v && v->IsString() ? v->AsString() : fallback;
}

Value Parse(std::string_view text, const ParseOptions& options) {
  Builder builder(options.maxDepth);
  // False comes from broken syntax as well as from the Builder's own refusals, and text left over
  // after the first value also fails.
  const bool ok = nlohmann::json::sax_parse(text.begin(), text.end(), &builder);
  if (!ok) throw ParseError(builder.error.empty() ? "malformed JSON" : builder.error);
  return std::move(builder.result);
}

std::optional<Value> TryParse(std::string_view text, std::string* error, const ParseOptions& options) {
  try {
    return Parse(text, options);
  } catch (const ParseError& e) {
    if (error) *error = e.what();
    return std::nullopt;
  }
}

std::string Dump(const Value& value, int indent) {
  // Invalid UTF-8 is written as the replacement character instead of throwing, and NaN or infinity
  // is printed as null.
  return ToNlohmann(value).dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

double FloatAsDecimal(float f) {
  char buffer[32];
  // Without a precision, to_chars writes the shortest text that reads back as the same float.
  // Widening 0.1f directly would give 0.10000000149011612; going through "0.1" gives the double
  // 0.1.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, f).ptr;
  double d = f;
  std::from_chars(buffer, end, d);
  return d;
}

std::string DateToText(time::DateTime date) {
  // The trimming below needs a fraction in this text, since its point is what stops the loop;
  // without one, the zeros of the seconds would be eaten.
  std::string text = date.ToIso();
  while (text.back() == '0') text.pop_back();
  // Reached with the point last when the fraction was all zeros: "00:00:00.000" becomes
  // "00:00:00." and then "00:00:00".
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace engine::json
