// SPDX-License-Identifier: GPL-3.0-or-later
// The lines the program writes to standard error about course files that ended the
// round.
#include "apps/course_file_notes.h"

#include <gtest/gtest.h>

#include <memory>

namespace apps_course_file_notes_test {

// Fills a GameState and RunNotes by hand, without playing a round, and compares the exact lines
// CourseFileNotes returns for them. A short file is signalled by a flag and a name in the notes,
// an unreadable hole by the state's CourseFileMissing, and an unreadable green by the notes'
// GreenFileMissing. The reason for a failed read comes from a callback the test supplies.
TEST(CourseFileNotes, NameEachFileThatEndedTheRound) {
  struct Case {
    const char* what;
    const char* shortFile;  // nullptr: none
    bool holeMissing, greenMissing;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"none", nullptr, false, false, {}},
      {"short hole file",
       "HOLE07.DAT",
       false,
       false,
       {"HOLE07.DAT ends before its picture is complete; it was treated as missing"}},
      {"unreadable hole file", nullptr, true, false, {"cannot read g/HOLE07.DAT: gone"}},
      {"short green file",
       "GREEN12.DAT",
       false,
       false,
       {"GREEN12.DAT ends before its picture is complete; it was treated as missing"}},
      {"unreadable green file",
       nullptr,
       false,
       true,
       {"cannot read g/GREEN12.DAT: gone; the round ended when the ball came to rest on its "
        "green"}},
  };
  {
    // A hole whose trailer puts its tee past the map.
    auto state = std::make_unique<core::GameState>();
    // The missing flag is set as well, yet one line is expected: the off-the-map note stands
    // alone.
    state->CourseFileMissing = 0xFF;
    core::RunNotes notes;
    notes.CourseFileOffTheMap = 0xFF;
    notes.OffTheMapCourseFile = platform::Fcb::Named("HOLE05.DAT");
    notes.OffTheMapPosition = 65535;
    const apps::WhyNotOpened opened = [](const platform::Fcb&) { return std::string(); };
    EXPECT_EQ(apps::CourseFileNotes(*state, notes, opened),
              std::vector<std::string>{"HOLE05.DAT puts a cup or its tee at 65535, past the map "
                                       "(0-63999); it was treated as missing"});
  }
  for (const Case& c : cases) {
    auto state = std::make_unique<core::GameState>();
    state->HoleFile = platform::Fcb::Named("HOLE07.DAT");
    state->GreenFile = platform::Fcb::Named("GREEN12.DAT");
    core::RunNotes notes;
    if (c.shortFile != nullptr) {
      // Both missing flags stay 0 in these cases, so the line must come from the short-file notes.
      notes.CourseFileShort = 0xFF;
      notes.ShortCourseFile = platform::Fcb::Named(c.shortFile);
    }
    state->CourseFileMissing = c.holeMissing ? 0xFF : 0;
    notes.GreenFileMissing = c.greenMissing ? 0xFF : 0;
    // An empty answer means the file did not fail. With greenMissing alone, HOLE07.DAT gets "" and
    // GREEN12.DAT gets "cannot read g/GREEN12.DAT: gone".
    const apps::WhyNotOpened reasons = [&c](const platform::Fcb& file) -> std::string {
      const bool failed = file.DottedName() == "HOLE07.DAT" ? c.holeMissing : c.greenMissing;
      return failed ? "cannot read g/" + file.DottedName() + ": gone" : "";
    };
    EXPECT_EQ(apps::CourseFileNotes(*state, notes, reasons), c.notes) << c.what;
  }
}

}  // namespace apps_course_file_notes_test
