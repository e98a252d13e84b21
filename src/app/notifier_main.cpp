// inkcart-notifier: shows the game's one pending notification at its time, also after the game has closed.
#include <iostream>
#include <string>
#include <vector>

#include "platform/notify/Notifier.h"

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  platform::notify::NotifierRequest request;
  std::string error;
  if (!platform::notify::NotifierRequest::Parse(args, request, error)) {
    std::cerr << "inkcart-notifier: " << error << "\n";
    return 2;
  }
  return platform::notify::Notifier::Run(request);
}
