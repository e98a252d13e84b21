/*
 * Converts single JSON values into the field types that items use, and reports object members that
 * no field claimed. The overloads share one contract: check the type, then the range, then write,
 * so a refused value leaves the field's default in place and a reason in the text. ReadItem picks
 * the overload by the member's type while walking an item's fields, then passes the names it met
 * to the check for unknown ones.
 */
#include "core/config/ItemReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core::config::detail {

using engine::json::Value;

// Strict on purpose of type: the number 1 or the text "true" is refused, not converted.
bool ReadField(const Value& in, bool& out, std::string& why) {
  if (!in.IsBool()) {
    why = std::string("expected true or false, found ") + in.TypeName();
    return false;
  }
  out = in.AsBool();
  return true;
}

// Accepts any number with a whole value, however it was written: 3.0 gives 3, while 2.5 is refused
// with the value in the reason.
bool ReadField(const Value& in, int& out, std::string& why) {
  if (!in.IsNumber()) {
    why = std::string("expected a whole number, found ") + in.TypeName();
    return false;
  }
  const double d = in.AsDouble();
  // NaN is refused here too, since it is unequal to itself. Infinity passes this test and is
  // stopped by the range check below.
  if (!in.IsInt() && std::trunc(d) != d) {
    why = "expected a whole number, found " + Dump(in);
    return false;
  }
  // Must come before the casts, because converting an out-of-range double to int is undefined
  // behaviour. Both limits are exact in a double: 2147483647 passes and 2147483648 does not.
  if (d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) {
    why = Dump(in) + " is out of range for a 32-bit whole number";
    return false;
  }
  out = in.IsInt() ? static_cast<int>(in.AsInt()) : static_cast<int>(d);
  return true;
}

bool ReadField(const Value& in, float& out, std::string& why) {
  if (!in.IsNumber()) {
    why = std::string("expected a number, found ") + in.TypeName();
    return false;
  }
  const double d = in.AsDouble();
  // NaN compares false with any limit, so it needs the isfinite test. A finite value such as 1e39
  // fits a double but not a float, and is stopped by the second test.
  if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
    why = Dump(in) + " is out of range for a number";
    return false;
  }
  // Rounds to the nearest float, so a decimal such as 0.1 loses some digits without a warning.
  out = static_cast<float>(d);
  return true;
}

// Numbers and booleans are not turned into text; any string, the empty one included, is accepted.
bool ReadField(const Value& in, std::string& out, std::string& why) {
  if (!in.IsString()) {
    why = std::string("expected text, found ") + in.TypeName();
    return false;
  }
  out = in.AsString();
  return true;
}

// Goes through the members of the input rather than the item's fields, which is how a misspelt
// name comes to light. The known list is filled by FieldReader as Describe runs, so this has to be
// called after it. The caller must have checked that the input is an object.
void WarnUnknownFields(const Value& in, std::string_view item, const std::vector<std::string_view>& known,
                       std::vector<std::string>& warnings) {
  for (const auto& [name, value] : in.AsObject()) {
    // Names must match exactly, capitals included: isenabled is reported when the field is
    // isEnabled.
    if (std::find(known.begin(), known.end(), name) == known.end())
      warnings.push_back(std::string(item) + "." + name + ": unknown field, ignored");
  }
}

}  // namespace core::config::detail
