// SPDX-License-Identifier: GPL-3.0-or-later
// A key file as a link to the web page: what --link-keys prints replays with
// --input as the file does, and a link that holds no key file is refused with why.
#include "apps/key_link.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <string>

#include "tests/apps/golf_process.h"
#include "tests/game/fixture_course.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using apps_test::Outcome;
using apps_test::RunGolf;

// `text` as raw deflate, the browser's "deflate-raw".
std::string RawDeflate(const std::string& text) {
  z_stream stream{};
  // The negative window size asks zlib for a 32 KiB window with no zlib header or checksum around
  // the data.
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  // deflateBound needs the initialised stream. Its upper bound on the packed size lets the single
  // Z_FINISH call below write everything.
  std::string packed(deflateBound(&stream, static_cast<uLong>(text.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
  stream.avail_in = static_cast<uInt>(text.size());
  stream.next_out = reinterpret_cast<Bytef*>(packed.data());
  stream.avail_out = static_cast<uInt>(packed.size());
  deflate(&stream, Z_FINISH);
  // The buffer was sized for the worst case; total_out is what was really written. Without the
  // cut, the spare zero bytes would follow the compressed end.
  packed.resize(stream.total_out);
  deflateEnd(&stream);
  return packed;
}

TEST(KeyLink, TheLinkHoldsTheFilesKeysWithoutItsComments) {
  const std::string file = "# a round\n0 n\n\n  # planned\n0 4\r\n12 space # the driver\n3 close\n";
  const std::string link = apps::KeyLink("https://example.org/golf/", "golf640", file);
  const std::string start = "https://example.org/golf/?golf640#keys=";
  ASSERT_EQ(link.substr(0, start.size()), start);
  // The whole link, its fragment alone, and a link with another setting after the keys must all
  // read the same, so the keys have to stop at '&'.
  for (const std::string& named : {link, link.substr(link.find('#')), link + "&speed=20"}) {
    SCOPED_TRACE(named);
    EXPECT_TRUE(apps::IsKeyLink(named));
    std::string text;
    std::string error;
    ASSERT_TRUE(apps::KeyFileOfLink(named, text, error)) << error;
    // Blank lines and lines holding only a comment are gone, and the CR before a line end is
    // dropped. A comment after a key stays, as the "12 space" line shows.
    EXPECT_EQ(text, "0 n\n0 4\n12 space # the driver\n3 close\n");
  }
  EXPECT_FALSE(apps::IsKeyLink("round.keys"));
}

// Base64url of every length of the last group, and the browser's padding.
TEST(KeyLink, Base64UrlReadsBackEveryLength) {
  // The length is given because the fourth byte is zero, where a plain C string would end.
  const std::string bytes("\xfb\xff\xbf\x00\x01", 5);
  // FB FF BF splits into the 6-bit values 62, 63, 62, 63, written "-_-_"; plain base64 would use
  // '+' and '/'. The last two bytes give "AAE" with no '=' after it.
  EXPECT_EQ(apps::Base64Url(bytes), "-_-_AAE");
  for (std::size_t size = 0; size <= bytes.size(); ++size) {
    std::string text;
    std::string error;
    const std::string packed = RawDeflate(bytes.substr(0, size));
    // The "==" is added whatever the length, even where padding would be one '=' or none, and must
    // still be accepted.
    for (const std::string& encoded : {apps::Base64Url(packed), apps::Base64Url(packed) + "=="}) {
      ASSERT_TRUE(apps::KeyFileOfLink("#keys=" + encoded, text, error)) << error;
      EXPECT_EQ(text, bytes.substr(0, size));
    }
  }
}

TEST(KeyLink, ALinkThatHoldsNoKeyFileIsRefusedWithWhy) {
  const std::string packed = RawDeflate("0 y\n0 2\n");
  // Compresses a thousandfold: well past the limit in a short link.
  const std::string bomb = RawDeflate(std::string(apps::kMaxLinkedKeyFileBytes + 1, '\n'));
  struct Case {
    std::string link;
    const char* error;
  };
  // '+' belongs to plain base64 and is the third character counted from 1. A lone "A" carries 6
  // bits, less than one byte. The low three bits of FFh announce a last block of type 3, which
  // deflate reserves, hence the invalid block type.
  const Case cases[] = {
      {"#keys=AB+C", "the link's keys are not base64url (character 3)"},
      {"#keys=A", "the link's keys are not base64url (their length is not one it writes)"},
      {"#keys=" + apps::Base64Url(packed.substr(0, packed.size() - 2)),
       "the link's keys end early: the link was cut short"},
      {"#keys=" + apps::Base64Url("\xff\xff\xff\xff"),
       "the link's keys do not decompress: invalid block type"},
      {"#keys=" + apps::Base64Url(packed + "more"),
       "the link's keys go on past their compressed end"},
      {"#keys=" + apps::Base64Url(bomb), "the link's keys are more than 1 MiB once decompressed"},
  };
  for (const Case& c : cases) {
    // Only the start of the link is traced, because the oversized case makes a long one.
    SCOPED_TRACE(c.link.substr(0, 40));
    std::string text;
    std::string error;
    EXPECT_FALSE(apps::KeyFileOfLink(c.link, text, error));
    EXPECT_EQ(error, c.error);
  }
  // Confirms that the last case is refused for its decompressed size, not for the length of the
  // link.
  EXPECT_LT(bomb.size(), 2000u);
}

// What golf320 --link-keys prints replays with --input, alone or as its fragment,
// to the same screen and state as the key file itself; a bad link stops at once.
TEST(KeyLink, TheProgramsLinkReplaysAsItsFile) {
  testing_support::TempDir dir;
  fs::create_directories(dir.path() / "game");
  game_test::WriteFixtureCourse(dir.path() / "game", {0, 1});
  testing_support::WriteText(dir.path() / "keys.txt",
                             "# the answers, then a stroke\n0 n\n0 1\n0 n\n0 1\n1 enter\n2 space\n"
                             "314 space\n5 space\n");
  const Outcome printed = RunGolf(dir.path(), "--link-keys keys.txt --page http://h/");
  ASSERT_EQ(printed.exitCode, 0) << printed.errors;
  const std::string link = printed.output.substr(0, printed.output.find('\n'));
  ASSERT_EQ(link.rfind("http://h/?golf320#keys=", 0), 0u) << link;
  EXPECT_EQ(RunGolf(dir.path(), "--link-keys keys.txt")
                .output.rfind(std::string(apps::kDefaultPageUrl) + "?golf320#keys=", 0),
            0u);

  const std::string outputs = " --headless --dir game --state s.json --screenshot s.png";
  // The run from the file itself sets the state and screen that both forms of the link must
  // reproduce byte for byte.
  ASSERT_EQ(RunGolf(dir.path(), "--input keys.txt" + outputs).exitCode, 0);
  const std::string state = testing_support::ReadText(dir.path() / "s.json");
  const std::string screen = testing_support::ReadText(dir.path() / "s.png");
  // Two empty texts would compare equal, so an empty state must stop the test here.
  ASSERT_FALSE(state.empty());
  for (const std::string& given : {link, link.substr(link.find('#'))}) {
    // Removed so that the state left by an earlier run cannot pass for this one's.
    fs::remove(dir.path() / "s.json");
    // The command goes through a shell, where an unquoted leading '#' would start a comment and
    // '?' could match file names.
    const Outcome run = RunGolf(dir.path(), "--input '" + given + "'" + outputs);
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(testing_support::ReadText(dir.path() / "s.json"), state);
    EXPECT_EQ(testing_support::ReadText(dir.path() / "s.png"), screen);
  }

  // KeyLink packs the unknown key without complaint; it is refused when the link is read. The line
  // number in the message counts lines of the unpacked text.
  const std::string bad = apps::KeyLink("http://h/", "golf320", "0 y\n3 nosuchkey\n");
  const Outcome refused = RunGolf(dir.path(), "--input '" + bad + "'" + outputs);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(refused.errors, "golf320: the link's keys: line 2: unknown key 'nosuchkey'\n");
  // "AAAA" is valid base64url for three zero bytes. They open a stored deflate block whose header
  // takes five bytes, so the data ends inside it.
  const Outcome cut = RunGolf(dir.path(), "--input '#keys=AAAA'" + outputs);
  EXPECT_EQ(cut.exitCode, 2);
  EXPECT_NE(cut.errors.find("the link's keys"), std::string::npos) << cut.errors;
}

}  // namespace
