// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/course_file_notes.h"

namespace apps {

// Turns the flags a run leaves in the game state and run notes into lines of text, in a fixed
// order, asking `why` for the open error of the hole and green files; `why` must hold a callable,
// since the hole file's reason is fetched before its flag is tested.
std::vector<std::string> CourseFileNotes(const core::GameState& state, const core::RunNotes& run,
                                         const WhyNotOpened& why) {
  std::vector<std::string> notes;
  if (run.CourseFileShort != 0) {
    notes.push_back(run.ShortCourseFile.DottedName() +
                    " ends before its picture is complete; it was treated as missing");
  }
  if (run.CourseFileOffTheMap != 0) {
    notes.push_back(run.OffTheMapCourseFile.DottedName() + " puts a cup or its tee at " +
                    std::to_string(run.OffTheMapPosition) +
                    ", past the map (0-63999); it was treated as missing");
  }
  // The round ended there, or the title or practice screen went on without its
  // picture.
  if (const std::string reason = why(state.HoleFile);
      state.CourseFileMissing != 0 && !reason.empty()) {
    notes.push_back(reason);
  }
  if (run.GreenFileMissing != 0) {
    // A green file with no reason still gets its line, worded "is missing"; the hole file above
    // gets none then.
    const std::string reason = why(state.GreenFile);
    notes.push_back((reason.empty() ? state.GreenFile.DottedName() + " is missing" : reason) +
                    "; the round ended when the ball came to rest on its green");
  }
  return notes;
}

}  // namespace apps
