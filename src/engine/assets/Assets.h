#pragma once
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace engine::assets {

// A missing or malformed packaged file; the message names the file and, where known, the key.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Packaged resources by path relative to the assets folder ("carts/player/Cart 1.json").
class Assets {
 public:
  // Found next to the executable (../share/inkcart/assets, ../../assets) unless set.
  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  static std::filesystem::path PathOf(std::string_view relative);
  static bool Exists(std::string_view relative);

  static std::string ReadText(std::string_view relative);
  static json::Value ReadJson(std::string_view relative);
  // Relative paths of the files in a folder, sorted, with the given extension (".json"), not recursive.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

// Typed access to a JSON asset that reports the file and key of what is wrong.
class Reader {
 public:
  Reader(std::string file, const json::Value& value, std::string path = "")
      : file_(std::move(file)), value_(value), path_(std::move(path)) {}

  const json::Value& value() const { return value_; }
  bool Has(std::string_view key) const { return value_.Find(key) != nullptr; }
  Reader Child(std::string_view key) const;
  Reader At(size_t index) const;
  size_t Size() const { return value_.Size(); }

  double Number(std::string_view key) const;
  double Number(std::string_view key, double fallback) const;
  int Int(std::string_view key) const;
  int Int(std::string_view key, int fallback) const;
  bool Bool(std::string_view key, bool fallback) const;
  std::string String(std::string_view key) const;
  std::string String(std::string_view key, std::string fallback) const;

  [[noreturn]] void Fail(std::string_view key, std::string_view what) const;

 private:
  const json::Value& Need(std::string_view key) const;
  std::string file_;
  const json::Value& value_;
  std::string path_;
};

}  // namespace engine::assets
