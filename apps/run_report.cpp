// SPDX-License-Identifier: GPL-3.0-or-later
#include "apps/run_report.h"

#include "apps/course_file_notes.h"
#include "host/files/shown_text.h"
#include "savegame/saved_game.h"
#include "savegame/saved_game_check.h"

namespace apps {

std::vector<std::string> RunReport(core::Session& session,
                                   const std::filesystem::path& dataFolder) {
  const core::GameState& state = session.State();
  const core::RunNotes& notes = session.Notes();
  platform::DosFiles& files = session.Pc().Files();
  std::vector<std::string> lines;
  // A saved game found at start-up that could not be resumed, or was resumed from a
  // short file.
  if (std::string saved = savegame::SavedGameReport(
          state, notes, host::ShownPath(dataFolder / "SAVEGOLF.DAT"),
          files.WhyNotOpened(platform::Fcb::Named(savegame::kTakenSaveName)));
      !saved.empty()) {
    lines.push_back(std::move(saved));
  }
  const auto why = [&files](const platform::Fcb& file) { return files.WhyNotOpened(file); };
  for (std::string& note : CourseFileNotes(state, notes, why)) lines.push_back(std::move(note));
  // A top-ten table kept its old scores because the new ones could not be put on
  // the disk; the entry the player saw in it is lost.
  if (notes.TopTenNotWritten != 0) {
    const std::string reason = files.WhyNotWritten(notes.UnwrittenTopTen);
    lines.push_back(notes.UnwrittenTopTen.DottedName() +
                    " could not be written back, so the entry shown in it is lost" +
                    (reason.empty() ? std::string() : " (" + reason + ")"));
  }
  return lines;
}

}  // namespace apps
