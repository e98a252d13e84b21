#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// Byte codecs over std::string used as a byte buffer.
namespace engine::base {

// Standard alphabet, '=' padding, no line breaks.
std::string Base64Encode(std::string_view bytes);
// Refuses (nullopt) anything outside the standard alphabet, bad padding or a length not a multiple of 4.
std::optional<std::string> Base64Decode(std::string_view text);

// One complete gzip stream (deflate, default level).
std::string GzipCompress(std::string_view bytes);

struct GunzipResult {
  std::optional<std::string> bytes;  // set on success
  std::string error;                 // why not, otherwise
};
// Accepts any valid gzip stream. Stops, with an error, as soon as the output would pass maxOutput bytes,
// so a small stream that unpacks to gigabytes costs at most maxOutput of memory.
GunzipResult GzipDecompress(std::string_view bytes, size_t maxOutput);

// XOR with key, cyclically from key byte 0; its own inverse. An empty key leaves the bytes as they are.
std::string XorCycle(std::string_view bytes, std::string_view key);

}  // namespace engine::base
