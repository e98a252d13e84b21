/*
 * Converts between byte strings and their encoded forms: Base64 by bit shifting, gzip through
 * zlib, and a repeating XOR. The functions keep no state between calls. Both decoders report bad
 * input in their return value instead of throwing.
 */
#include "engine/base/Codec.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace engine::base {
namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kGzipWindow = 15 + 16;  // zlib's way of asking for a gzip header and trailer

int Sextet(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  // '=' lands here too, which is how the decoder refuses padding anywhere but at the end.
  return -1;
}
}  // namespace

std::string Base64Encode(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    const size_t n = std::min<size_t>(3, bytes.size() - i);
    uint32_t chunk = 0;
    for (size_t k = 0; k < 3; ++k) chunk = (chunk << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
    // n input bytes fill n + 1 characters and the rest is padding. The single byte 0x4D makes the
    // chunk 0x4D0000, whose sextets 19 and 16 give "TQ==".
    for (size_t k = 0; k < 4; ++k) out += k <= n ? kAlphabet[(chunk >> (18 - 6 * k)) & 63] : '=';
  }
  return out;
}

std::optional<std::string> Base64Decode(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::string out;
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    // Padding counts in the last group alone. Empty text never enters the loop and decodes to an
    // empty string.
    const size_t pad = last ? (text[i + 3] == '=') + (text[i + 2] == '=') : 0;
    if (pad == 1 && text[i + 2] == '=') return std::nullopt;  // "x=y=" style
    uint32_t chunk = 0;
    for (size_t k = 0; k < 4; ++k) {
      const int s = k < 4 - pad ? Sextet(text[i + k]) : 0;
      if (s < 0) return std::nullopt;
      chunk = (chunk << 6) | static_cast<uint32_t>(s);
    }
    // Each '=' stands for one byte fewer: "TQ==" has pad 2 and yields the one byte 0x4D.
    for (size_t k = 0; k < 3 - pad; ++k) out += static_cast<char>((chunk >> (16 - 8 * k)) & 0xFF);
  }
  return out;
}

std::string GzipCompress(std::string_view bytes) {
  z_stream z{};
  deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, 8, Z_DEFAULT_STRATEGY);
  // deflateBound needs the initialised stream, since the bound depends on its settings and on the
  // gzip wrapper.
  std::string out(deflateBound(&z, static_cast<uLong>(bytes.size())), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  deflate(&z, Z_FINISH);  // the bound guarantees one call finishes
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

GunzipResult GzipDecompress(std::string_view bytes, size_t maxOutput) {
  z_stream z{};
  if (inflateInit2(&z, kGzipWindow) != Z_OK) return {std::nullopt, "cannot start gzip decoding"};
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<char, 16384> buffer;
  int rc = Z_OK;
  // Unpacks through a fixed buffer until inflate reports the end or an error. Truncated input ends
  // the loop as well, because inflate returns Z_BUF_ERROR once it can make no progress.
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(buffer.data());
    z.avail_out = static_cast<uInt>(buffer.size());
    rc = inflate(&z, Z_NO_FLUSH);
    const size_t produced = buffer.size() - z.avail_out;
    // Tested before appending, so out never grows past the limit; output of exactly maxOutput
    // bytes is accepted.
    if (out.size() + produced > maxOutput) {
      inflateEnd(&z);
      return {std::nullopt, "unpacks to more than " + std::to_string(maxOutput) + " bytes"};
    }
    out.append(buffer.data(), produced);
    if (rc == Z_BUF_ERROR && z.avail_in == 0) break;
  }
  const bool complete = rc == Z_STREAM_END;
  const std::string message = z.msg ? z.msg : "";
  inflateEnd(&z);
  // Without a message from zlib the data simply ran out early; with one, the data itself was
  // malformed.
  if (!complete)
    return {std::nullopt, message.empty() ? "not a complete gzip stream" : "not gzip: " + message};
  return {std::move(out), ""};
}

std::string XorCycle(std::string_view bytes, std::string_view key) {
  std::string out(bytes);
  // An empty key would make the modulo below divide by zero.
  if (key.empty()) return out;
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<char>(out[i] ^ key[i % key.size()]);
  return out;
}

}  // namespace engine::base
