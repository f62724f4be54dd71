// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target: any bytes as a course tool's hole source, optionally followed by a
// line "---" and the source of its green. Besides crashes, sanitizer reports and
// any exception other than the tool's own input error, it checks what the parser
// promises: an error is one short printable line naming the file and line; a hole
// it accepts paints the same map every time, which its pairs decode back to with
// the trailer it was given; a green it accepts draws the same picture every time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "course/run_length.h"
#include "tools/golfcourse/course_file.h"
#include "tools/golfcourse/green_source.h"
#include "tools/golfcourse/hole_source.h"
#include "tools/golfcourse/input_error.h"
#include "tools/golfcourse/trailer.h"

namespace {

using namespace golfcourse;

// The longest message: the file and line, the words round one quoted word of at
// most 60 characters (and "..."), escapes of up to four characters each.
constexpr std::size_t kMaxErrorChars = 240;

void CheckMessage(const InputError& e, const std::string& file) {
  const std::string message = e.what();
  if (message.rfind(file + ":", 0) != 0 || message.size() > kMaxErrorChars) std::abort();
  for (const char c : message) {
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7F) {
      std::abort();
    }
  }
}

bool SameTrailer(const Trailer& a, const Trailer& b) {
  return a.hole == b.hole && a.par == b.par && a.yards == b.yards && a.handicap == b.handicap &&
         a.cups == b.cups && a.tee == b.tee;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string holeText = text;
  std::string greenText;
  bool haveGreen = false;
  if (const std::size_t at = text.find("\n---\n"); at != std::string::npos) {
    holeText = text.substr(0, at + 1);
    greenText = text.substr(at + 5);
    haveGreen = true;
  }

  HoleSource hole;
  core::MapBuffer map{};
  try {
    hole = ParseHoleSource(SplitSource("hole04.txt", holeText));
    map = BuildHoleMap(hole);
  } catch (const InputError& e) {
    CheckMessage(e, "hole04.txt");
    return 0;
  }
  if (BuildHoleMap(hole) != map) std::abort();
  const DecodedFile decoded = DecodeCourseFile(course::EncodePairs(map), kHoleFileBytes);
  if (!decoded.complete || !std::equal(decoded.bytes.begin(), decoded.bytes.end(), map.begin())) {
    std::abort();
  }
  if (!SameTrailer(ReadTrailer(map), hole.trailer)) std::abort();

  if (!haveGreen) return 0;
  try {
    const GreenSource green = ParseGreenSource(SplitSource("green04.txt", greenText));
    const std::vector<std::uint8_t> picture = BuildGreenPicture(hole, map, green);
    if (picture.size() != core::kMapCells || BuildGreenPicture(hole, map, green) != picture) {
      std::abort();
    }
  } catch (const InputError& e) {
    CheckMessage(e, "green04.txt");
  }
  return 0;
}
