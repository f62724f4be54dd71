#include "apps/course_file_notes.h"

namespace apps {

std::vector<std::string> CourseFileNotes(const core::GameState& state) {
  std::vector<std::string> notes;
  if (state.CourseFileShort != 0) {
    notes.push_back(state.ShortCourseFile.DottedName() +
                    " ends before its picture is complete; it was treated as missing");
  }
  if (state.GreenFileMissing != 0) {
    notes.push_back(state.GreenFile.DottedName() +
                    " is missing; the round ended when the ball came to rest on its green");
  }
  return notes;
}

}  // namespace apps
