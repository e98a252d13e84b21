/*
 * Turns the plug-in's JSON events into plain structs, with defaults for missing members, and
 * formats them as text.
 */
#include "arbo/ArboAdInfo.h"

#include <fmt/core.h>

#include "arbo/ArboSdkUtils.h"

namespace arbo {

ArboAdInfo ArboAdInfo::FromEvent(const engine::json::Value& event) {
  using U = ArboSdkUtils;
  // The values fill the struct by position, so their order must match the declaration: name, id,
  // format, revenue, creative.
  return {U::GetStringFromDictionary(event, "name", ""), U::GetStringFromDictionary(event, "id", ""),
          U::GetStringFromDictionary(event, "adFormat", ""), U::GetDoubleFromDictionary(event, "revenue", 0),
          U::GetStringFromDictionary(event, "creativeId", "")};
}

std::string ArboAdInfo::ToString() const {
  return fmt::format("[ArboAdInfo: name={}, id={}, adFormat={}, revenue={}, creativeId={}]", Name, Id,
                     AdFormat, ArboSdkUtils::ToInvariantString(engine::json::Value(Revenue)), CreativeId);
}

ArboErrorInfo ArboErrorInfo::FromEvent(const engine::json::Value& event) {
  // Code -1 marks a missing error code, which keeps it apart from a reported 0.
  return {ArboSdkUtils::GetIntFromDictionary(event, "errorCode", -1),
          ArboSdkUtils::GetStringFromDictionary(event, "errorMessage", "")};
}

std::string ArboErrorInfo::ToString() const {
  return fmt::format("[ErrorInfo code: {}, message: {}]", Code, Message);
}

}  // namespace arbo
