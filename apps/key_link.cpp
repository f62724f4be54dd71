// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/key_link.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>

namespace apps {

namespace {

// Packs key-file text into a web link and unpacks it again. Going out, KeyLink thins the text with
// KeyLines, compresses it with Deflate and spells the bytes with Base64Url. Coming in,
// KeyFileOfLink cuts out the keys and runs FromBase64Url, then Inflate; either one stops the chain
// by filling `error` and returning nothing. Both directions take a digit's value from its place in
// this alphabet, so reordering it would break links already made.
constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// Raw deflate, with no zlib header or checksum: what the browser's "deflate-raw"
// streams read and write.
constexpr int kRawDeflateWindowBits = -15;

// Gathers six bits a character and takes a byte off the top once eight are held. "_w" is 63 then
// 48, the twelve bits 111111110000: the byte 0xFF comes out and the four bits left are dropped.
std::optional<std::string> FromBase64Url(std::string_view text, std::string& error) {
  std::array<int, 256> value{};
  // One entry for each byte value, so a character cast to unsigned char indexes it without a range
  // check; -1 marks those outside the alphabet.
  value.fill(-1);
  for (std::size_t i = 0; i < kAlphabet.size(); ++i)
    value[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
  // Padding is not written, but a link that kept it still reads.
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  std::string bytes;
  std::uint32_t bits = 0;
  int held = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int digit = value[static_cast<unsigned char>(text[i])];
    if (digit < 0) {
      error = "the link's keys are not base64url (character " + std::to_string(i + 1) + ")";
      return std::nullopt;
    }
    // Bits already written out are not cleared: they move up and fall off the unsigned word, and
    // only the low `held` bits count.
    bits = (bits << 6) | static_cast<std::uint32_t>(digit);
    held += 6;
    if (held >= 8) {
      held -= 8;
      bytes.push_back(static_cast<char>((bits >> held) & 0xFF));
    }
  }
  // A whole number of bytes leaves 0, 2 or 4 bits. Six are left when the length is one more than a
  // multiple of four: five characters give three bytes and a digit that belongs to none.
  if (held >= 6) {
    error = "the link's keys are not base64url (their length is not one it writes)";
    return std::nullopt;
  }
  return bytes;
}

// Succeeds only if the stream reaches its own end mark with no input left over. After inflateInit2
// has succeeded, a return must come after inflateEnd, or zlib's state leaks.
std::optional<std::string> Inflate(std::string_view packed, std::string& error) {
  z_stream stream{};
  if (inflateInit2(&stream, kRawDeflateWindowBits) != Z_OK) {
    error = "cannot decompress the link's keys: out of memory";
    return std::nullopt;
  }
  // zlib reads through a non-const pointer but does not write through it.
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  std::string text;
  std::array<char, 16384> chunk{};
  int status = Z_OK;
  while (status == Z_OK) {
    stream.next_out = reinterpret_cast<Bytef*>(chunk.data());
    stream.avail_out = static_cast<uInt>(chunk.size());
    status = inflate(&stream, Z_NO_FLUSH);
    text.append(chunk.data(), chunk.size() - stream.avail_out);
    // Checked after each chunk, so a short link that expands enormously is stopped at most 16384
    // bytes past the limit.
    if (text.size() > kMaxLinkedKeyFileBytes) {
      inflateEnd(&stream);
      error = "the link's keys are more than 1 MiB once decompressed";
      return std::nullopt;
    }
    // No progress with input left: the stream ends early.
    if (status == Z_BUF_ERROR) break;
  }
  // Both are taken from the stream before inflateEnd tears it down.
  const std::string reason = stream.msg != nullptr ? stream.msg : "";
  const bool trailing = stream.avail_in != 0;
  inflateEnd(&stream);
  if (status != Z_STREAM_END) {
    error = reason.empty() ? "the link's keys end early: the link was cut short"
                           : "the link's keys do not decompress: " + reason;
    return std::nullopt;
  }
  if (trailing) {
    error = "the link's keys go on past their compressed end";
    return std::nullopt;
  }
  return text;
}

std::string Deflate(std::string_view text) {
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, kRawDeflateWindowBits, 9,
               Z_DEFAULT_STRATEGY);
  // deflateBound gives the most the compressed text can need, so the single Z_FINISH call below
  // has room to end the stream; the string is then cut to the bytes written.
  std::string packed(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

}  // namespace

std::string KeyLines(std::string_view keyFile) {
  std::string lines;
  while (!keyFile.empty()) {
    const std::size_t end = keyFile.find('\n');
    std::string_view line = keyFile.substr(0, end);
    keyFile = end == std::string_view::npos ? std::string_view{} : keyFile.substr(end + 1);
    // Counting '\r' as blank makes an empty line of a CRLF file blank too. An indented '#' also
    // starts a comment, while a kept line holds on to its indent.
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string_view::npos || line[first] == '#') continue;
    if (line.back() == '\r') line.remove_suffix(1);
    lines.append(line);
    lines.push_back('\n');
  }
  return lines;
}

std::string Base64Url(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int held = 0;
  for (const char byte : bytes) {
    bits = (bits << 8) | static_cast<unsigned char>(byte);
    held += 8;
    while (held >= 6) {
      held -= 6;
      text.push_back(kAlphabet[(bits >> held) & 0x3F]);
    }
  }
  // Pads the last 2 or 4 bits with zeros on the right to fill a digit. The byte 0xFF gives 63,
  // then its last two bits become 110000, which is 48: "_w".
  if (held > 0) text.push_back(kAlphabet[(bits << (6 - held)) & 0x3F]);
  return text;
}

std::string KeyLink(std::string_view pageUrl, std::string_view program, std::string_view keyFile) {
  std::string link(pageUrl);
  link += '?';
  link += program;
  link += kKeysFragment;
  link += Base64Url(Deflate(KeyLines(keyFile)));
  return link;
}

bool IsKeyLink(std::string_view text) { return text.find(kKeysFragment) != std::string_view::npos; }

bool KeyFileOfLink(std::string_view link, std::string& keyFile, std::string& error) {
  const std::size_t at = link.find(kKeysFragment);
  if (at == std::string_view::npos) {
    error = "the link has no " + std::string(kKeysFragment);
    return false;
  }
  std::string_view encoded = link.substr(at + kKeysFragment.size());
  // Anything after the keys in the fragment is another of the page's settings.
  encoded = encoded.substr(0, encoded.find('&'));
  // `keyFile` is written only once both steps succeed. A link with nothing after "#keys=" passes
  // this one as zero bytes and fails in Inflate as cut short.
  std::optional<std::string> packed = FromBase64Url(encoded, error);
  if (!packed) return false;
  std::optional<std::string> text = Inflate(*packed, error);
  if (!text) return false;
  keyFile = std::move(*text);
  return true;
}

}  // namespace apps
