// SPDX-License-Identifier: GPL-3.0-or-later
// File names as messages show them: escaped as every quoted text is, and a long one
// cut in its middle so that the folder's start and the file's own name stay.
#include "host/files/shown_text.h"

#include <gtest/gtest.h>

#include <string>

namespace host_files_shown_text_test {

TEST(ShownPath, EscapesControlBytesAndKeepsBothEndsOfALongName) {
  struct Case {
    const char* name;
    std::string path;
    std::string shown;
  };
  std::string flood;
  for (int i = 0; i < 20000; ++i) flood += "\x1b[2J";
  const std::string longFolder = "/home/ann/" + std::string(300, 'f');
  const Case cases[] = {
      {"plain", "/home/ann/.local/share/golf320/topten2.dat",
       "/home/ann/.local/share/golf320/topten2.dat"},
      {"control bytes", "esc\x1b]0;owned\a\x1b[2Jdir/HOLE01.DAT",
       "esc\\x1b]0;owned\\x07\\x1b[2Jdir/HOLE01.DAT"},
      {"a backslash and a byte past ASCII", "a\\b\xff", "a\\\\b\\xff"},
      {"a long folder", longFolder + "/SAVEGOLF.DAT",
       "/home/ann/" + std::string(42, 'f') + "..." + std::string(92, 'f') + "/SAVEGOLF.DAT"},
      // The escapes are never cut in two.
      {"20,000 sequences", flood,
       [] {
         std::string s;
         for (int i = 0; i < 7; ++i) s += "\\x1b[2J";
         s += "...[2J";
         for (int i = 0; i < 15; ++i) s += "\\x1b[2J";
         return s;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string shown = host::ShownPath(c.path);
    EXPECT_EQ(shown, c.shown);
    EXPECT_LE(shown.size(), host::kShownPathChars);
  }
}

}  // namespace host_files_shown_text_test
