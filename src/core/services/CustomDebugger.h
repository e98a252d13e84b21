#pragma once
// The seam for screens of the SDK's debug panel. The panel itself (listing screens by title and order,
// drawing the widgets) belongs to the debug tools.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/services/DebugButtonWithInputField.h"

namespace core::services {

// The widget builder handed to SetupScreen; widgets are added top to bottom.
class Screen {
 public:
  virtual ~Screen() = default;
  virtual void Label(const std::string& text) = 0;
  virtual void Label(const std::string& text, std::function<std::string()> refresh) = 0;
  virtual void Label(const std::string& label, const std::string& value, bool warning = false) = 0;
  virtual DebugButtonWithInputField& Button(const std::string& label, std::function<void()> onClick) = 0;
  // A button with a text field; pressing it passes the field's text. At each refresh the field shows
  // what `refresh` gives.
  virtual DebugButtonWithInputField& ButtonWithInput(const std::string& label, const std::string& placeholder,
                                                     std::function<void(const std::string&)> onClick,
                                                     std::function<std::string()> refresh = {}) = 0;
  virtual void ButtonWithIntegerInput(const std::string& label, int value, std::function<void(int)> onClick,
                                      std::function<int()> refresh = {}) = 0;
  virtual void Toggle(const std::string& text, bool value, std::function<void(bool)> onChange) = 0;
  virtual void OpenFoldout(const std::string& title, bool opened) = 0;
  virtual void CloseFoldout() = 0;
  virtual void RefreshWidgets() = 0;

  // Expires when this screen is destroyed: an action answered later (a video's callback) checks it
  // before it refreshes the screen, which the panel replaces whenever another tab is shown.
  std::weak_ptr<const void> Lifetime() const { return alive_; }

 private:
  std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);
};

class CustomDebugger {
 public:
  virtual ~CustomDebugger() = default;
  virtual bool ReSetupScreenOnShown() const { return false; }  // true: rebuild on every show
  virtual std::string GetTitle() const = 0;
  virtual int GetOrderIndex() const = 0;
  virtual void SetupScreen(Screen& screen) = 0;

  // The screens known to the panel, in order of their index. A screen adds itself with Add.
  static std::vector<CustomDebugger*> Screens();
  static void Add(std::unique_ptr<CustomDebugger> screen);
  // Adds one screen of type T for the whole process; later calls do nothing.
  template <class T>
  static void AddOnce() {
    static bool added = false;
    if (added) return;
    added = true;
    Add(std::make_unique<T>());
  }
};

}  // namespace core::services
