// A deep link, as the launcher, another start of the game or a web page hands it over.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/links/DeepLinks.h"
#include "platform/links/Url.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace platform::links;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)IsPlainLink(text);
  (void)WithoutQuery(text);
  if (auto url = ParseUrl(text))
    for (const auto& [key, value] : url->query)
      if (PercentDecode(PercentEncode(value)) != value)
        throw std::logic_error("a value that does not survive encoding");
  (void)PercentDecode(text);
  return 0;
}
