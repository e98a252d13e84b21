/*
 * Stores the callbacks of a debug screen's widgets in maps keyed by label, so a test can find a
 * control and call it without drawing anything. A label used again replaces the earlier callback,
 * while headers keeps repeated texts in order. RefreshWidgets re-evaluates liveValues and
 * toggleRefresh; the functions in live and fields are left for the test to call.
 */
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/CustomDebugger.h"

namespace support {

// Keeps what a debug screen puts up, by label, with the controls to work them and the buttons' captions.
struct RecordingScreen : core::services::Screen {
  struct Caption : core::services::DebugButtonWithInputField {
    std::string title;
    void SetTitle(const std::string& t) override { title = t; }
  };

  std::vector<std::string> headers;
  std::map<std::string, std::string> values;
  // The state last shown and the change handler. Calling the handler does not alter the stored
  // state; RefreshWidgets does, for toggles that came with a refresh function.
  std::map<std::string, std::pair<bool, std::function<void(bool)>>> toggles;
  std::map<std::string, std::function<void()>> buttons;
  std::map<std::string, std::function<void(const std::string&)>> inputs;
  std::map<std::string, std::function<std::string()>> fields;  // what each input field shows at refresh
  std::map<std::string, std::unique_ptr<Caption>> captions;
  std::map<std::string, std::function<std::string()>> live;        // labels recomputed at each refresh
  std::map<std::string, std::function<std::string()>> liveValues;  // values recomputed at each refresh
  std::map<std::string, std::function<bool()>> toggleRefresh;      // switches set again at each refresh

  void Label(const std::string& text) override { headers.push_back(text); }
  void Label(const std::string& text, std::function<std::string()> refresh) override {
    headers.push_back(text);
    live[text] = std::move(refresh);
  }
  void Label(const std::string& label, const std::string& value, bool) override { values[label] = value; }
  void Label(const std::string& label, std::function<std::string()> value, bool) override {
    // Evaluated before the move below empties the function, so values has an entry even before the
    // first refresh.
    values[label] = value();
    liveValues[label] = std::move(value);
  }
  core::services::DebugButtonWithInputField& Button(const std::string& label,
                                                    std::function<void()> onClick) override {
    buttons[label] = onClick;
    return CaptionOf(label);
  }
  core::services::DebugButtonWithInputField& ButtonWithInput(const std::string& label, const std::string&,
                                                             std::function<void(const std::string&)> onClick,
                                                             std::function<std::string()> refresh) override {
    inputs[label] = onClick;
    fields[label] = refresh;
    return CaptionOf(label);
  }
  void ButtonWithIntegerInput(const std::string&, int, std::function<void(int)>,
                              std::function<int()>) override {}
  void Toggle(const std::string& text, bool value, std::function<void(bool)> onChange,
              std::function<bool()> refresh) override {
    toggles[text] = {value, onChange};
    // An empty function is left out because RefreshWidgets would throw std::bad_function_call on
    // calling it.
    if (refresh) toggleRefresh[text] = std::move(refresh);
  }
  void OpenFoldout(const std::string&, bool) override {}
  void CloseFoldout() override {}
  void RefreshWidgets() override {
    for (auto& [label, value] : liveValues) values[label] = value();
    for (auto& [text, refresh] : toggleRefresh) toggles[text].first = refresh();
  }

  Caption& CaptionOf(const std::string& label) {
    // The lookup inserts a null pointer for a new label, filled on the next line. A known label
    // gets its existing Caption back, title included, and references stay valid as more labels are
    // added.
    auto& c = captions[label];
    if (!c) c = std::make_unique<Caption>();
    return *c;
  }
};

}  // namespace support
