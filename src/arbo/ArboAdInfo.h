#pragma once
#include <string>

#include "engine/json/Json.h"

namespace arbo {

// What an ad event of the plug-in tells about the ad; absent members read as empty texts and 0.
struct ArboAdInfo {
  std::string Name;
  std::string Id;
  std::string AdFormat;
  double Revenue = 0;
  std::string CreativeId;

  static ArboAdInfo FromEvent(const engine::json::Value& event);
  std::string ToString() const;
};

// What a failed load tells; code -1 and an empty message when absent.
struct ArboErrorInfo {
  int Code = -1;
  std::string Message;

  static ArboErrorInfo FromEvent(const engine::json::Value& event);
  std::string ToString() const;
};

}  // namespace arbo
