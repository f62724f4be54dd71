// The lines the program writes to standard error about course files that ended the
// round.
#include "apps/course_file_notes.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(CourseFileNotes, NameEachFileThatEndedTheRound) {
  struct Case {
    const char* what;
    const char* shortFile;  // nullptr: none
    bool greenMissing;
    std::vector<std::string> notes;
  };
  const Case cases[] = {
      {"none", nullptr, false, {}},
      {"short hole file",
       "HOLE07.DAT",
       false,
       {"HOLE07.DAT ends before its picture is complete; it was treated as missing"}},
      {"short green file",
       "GREEN12.DAT",
       false,
       {"GREEN12.DAT ends before its picture is complete; it was treated as missing"}},
      {"missing green file",
       nullptr,
       true,
       {"GREEN12.DAT is missing; the round ended when the ball came to rest on its green"}},
  };
  for (const Case& c : cases) {
    auto state = std::make_unique<core::GameState>();
    state->GreenFile = platform::Fcb::Named("GREEN12.DAT");
    if (c.shortFile != nullptr) {
      state->CourseFileShort = 0xFF;
      state->ShortCourseFile = platform::Fcb::Named(c.shortFile);
    }
    state->GreenFileMissing = c.greenMissing ? 0xFF : 0;
    EXPECT_EQ(apps::CourseFileNotes(*state), c.notes) << c.what;
  }
}

}  // namespace
