#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::base {

// Named read-outs of live values ("state", "save.gamesWin") for test tools and debug panels. A value is
// a number or text; a read-out ends with the Subscription-like handle its owner keeps.
class Watch {
 public:
  struct Reading {
    std::optional<double> number;
    std::string text;
  };
  using Getter = std::function<Reading()>;

  class Handle {
   public:
    Handle() = default;
    explicit Handle(std::string name) : name_(std::move(name)) {}
    Handle(Handle&& o) noexcept : name_(std::exchange(o.name_, {})) {}
    Handle& operator=(Handle&& o) noexcept {
      Reset();
      name_ = std::exchange(o.name_, {});
      return *this;
    }
    ~Handle() { Reset(); }
    void Reset();

   private:
    std::string name_;
  };

  // A later registration of the same name replaces the earlier one.
  [[nodiscard]] static Handle Register(std::string name, Getter getter);
  [[nodiscard]] static Handle Number(std::string name, std::function<double()> getter);
  [[nodiscard]] static Handle Text(std::string name, std::function<std::string()> getter);
  static std::optional<Reading> Read(std::string_view name);
  static std::vector<std::string> Names();
};

}  // namespace engine::base
