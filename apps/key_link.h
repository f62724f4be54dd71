// SPDX-License-Identifier: GPL-3.0-or-later
// A key file as a link to the web page: the keys in the address's fragment,
// "#keys=" then the file compressed as raw deflate and written in base64url, as
// the page's "Copy a link to this round" writes it, so no server keeps anything.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace apps {

// The most a link's key file may hold once decompressed: a whole round is some
// 2 KB, and a link of more would be refused by most places it is pasted into.
constexpr std::size_t kMaxLinkedKeyFileBytes = 1024 * 1024;

// What starts the keys in a link's fragment.
constexpr std::string_view kKeysFragment = "#keys=";

// Where `make serve-web` serves the page: the address a link names when no other
// is given (--page).
constexpr std::string_view kDefaultPageUrl = "http://127.0.0.1:8320/";

// The key file's lines that a replay reads: its keys, without the lines that are
// only comments or blank, each ending in a newline.
std::string KeyLines(std::string_view keyFile);

// The link to the page at `pageUrl` that plays `program` with the keys of `keyFile`.
std::string KeyLink(std::string_view pageUrl, std::string_view program, std::string_view keyFile);

// Whether `text` names keys by a link (or its fragment alone) rather than a file.
bool IsKeyLink(std::string_view text);

// The key file a link holds; false with `error` saying why it holds none (not
// base64url, not raw deflate, cut short, past kMaxLinkedKeyFileBytes).
bool KeyFileOfLink(std::string_view link, std::string& keyFile, std::string& error);

// The base64url text of `bytes`, with no padding, as the page writes it.
std::string Base64Url(std::string_view bytes);

}  // namespace apps
