#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace platform::prefs {

// The per-app key-value store: key to number or text. Writes stay in memory until Flush.
// Main thread only.
class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual std::optional<double> GetNumber(std::string_view key) const = 0;
  virtual std::optional<std::string> GetString(std::string_view key) const = 0;
  virtual void SetNumber(std::string_view key, double value) = 0;
  virtual void SetString(std::string_view key, std::string value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every write durable. False (and logged) when it could not: the caller must not assume success.
  virtual bool Flush() = 0;

  int GetInt(std::string_view key, int fallback = 0) const {
    auto v = GetNumber(key);
    // A stored number beyond an int (a hand-edited file) is held at the nearest end.
    if (!v) return fallback;
    if (*v >= 2147483647.0) return 2147483647;
    return *v <= -2147483648.0 ? -2147483647 - 1 : static_cast<int>(*v);
  }
  float GetFloat(std::string_view key, float fallback = 0) const {
    auto v = GetNumber(key);
    return v ? static_cast<float>(*v) : fallback;
  }
  std::string GetText(std::string_view key, std::string fallback = "") const {
    auto v = GetString(key);
    return v ? *v : fallback;
  }
  void SetInt(std::string_view key, int value) { SetNumber(key, value); }

  // Whether the last flush failed (a full or read-only disk), so that what is in memory is not all on
  // disk yet. The next flush that succeeds clears it.
  bool unsaved() const { return unsaved_; }

  // The store in use; set by the host at start (tests may set an in-memory one).
  static Preferences& Get();
  static void Set(Preferences* store);

 protected:
  // Each store's Flush passes its outcome through here.
  bool Flushed(bool ok) {
    unsaved_ = !ok;
    return ok;
  }

 private:
  bool unsaved_ = false;
};

}  // namespace platform::prefs
