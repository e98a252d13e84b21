#pragma once
#include "arbo/ArboPreferences.h"
#include "arbo/IArboSdk.h"

namespace arbo {

// The start shared by bridges: once only, applying the stored switches, and in standalone mode making
// the event executor and starting the plug-in.
class ArboSdkBase : public IArboSdk {
 public:
  explicit ArboSdkBase(ArboPreferences preferences) : preferences_(preferences) {}
  void Initialize(ArboSdkInitializationMode mode) override;
  ArboPreferences& Preferences() { return preferences_; }

 protected:
  virtual void InitializeSdk() = 0;

 private:
  void ApplyPreferences();

  ArboPreferences preferences_;
  bool isInitialized_ = false;
};

}  // namespace arbo
