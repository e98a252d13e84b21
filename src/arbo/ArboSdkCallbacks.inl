#pragma once
// Template part of ArboSdkCallbacks.h.
#include <exception>

#include "arbo/ArboEventExecutor.h"
#include "arbo/ArboLogger.h"

namespace arbo {

template <class List>
bool ArboSdkCallbacks::CanInvokeEvent(const List& list) {
  if (list->size() >= 6)
    ArboLogger::LogWarning("Event " + list->back().name + " has too many subscribers (>5)");
  return !list->empty();
}

template <class... A, class... P>
void ArboSdkCallbacks::InvokeEvent(platform::sdk::SharedEvent<A...>& evt, std::string_view eventName,
                                   bool invokeInBackground, P&&... params) {
  auto list = evt.Snapshot();
  if (!CanInvokeEvent(list)) return;
  if constexpr (sizeof...(P) == 2) LogInvoke(eventName, params...);
  if (invokeInBackground) {
    for (const auto& entry : *list) {
      try {
        entry.handler(params...);
      } catch (const std::exception& e) {
        ArboLogger::LogError("Error in event: " + std::string(eventName) + ", " + e.what());
      }
    }
    return;
  }
  // The payloads are copied: the action runs after this call has returned.
  ArboEventExecutor::ExecuteOnMainThread([list, ... copies = std::decay_t<P>(params)] {
    for (const auto& entry : *list) entry.handler(copies...);
  });
}

}  // namespace arbo
