// SPDX-License-Identifier: GPL-3.0-or-later
// What the window shows and keeps of its own state: the speed steps, the title, the
// scale the player gave it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "host/window/speed_steps.h"
#include "host/window/window_title.h"
#include "host/window/windowed_scale.h"

namespace host_window_window_state_test {

// The next step is the nearest one strictly above or below the given speed, so a speed that is no
// step, such as 1.7, moves to 2.0 or 1.5. With no step left in that direction the speed comes back
// unchanged, even when it lies outside the table: 100.0 up stays 100.0, yet 100.0 down lands on
// 8.0.
TEST(SpeedSteps, StepFromStepAndFromBetweenThem) {
  struct Case {
    double speed;
    bool faster;
    double next;
  };
  const Case cases[] = {
      {1.0, true, 1.25},  {1.0, false, 0.75},  {2.0, true, 3.0},    {0.25, false, 0.25},
      {8.0, true, 8.0},   {1.7, true, 2.0},    {1.7, false, 1.5},  // --speed 1.7
      {0.01, true, 0.25}, {0.01, false, 0.01}, {100.0, false, 8.0}, {100.0, true, 100.0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::NextSpeed(c.speed, c.faster), c.next)
        << c.speed << (c.faster ? " up" : " down");
  }
}

TEST(SpeedSteps, EveryStepIsReachedUpAndDown) {
  double speed = host::kSpeedSteps.front();
  // Starts at 1 because speed already holds the first step.
  for (std::size_t i = 1; i < host::kSpeedSteps.size(); ++i) {
    speed = host::NextSpeed(speed, true);
    EXPECT_EQ(speed, host::kSpeedSteps[i]);
  }
  // The condition lowers i before the body runs, so the first pass checks the step below the last
  // one and the final pass checks index 0. The unsigned index never wraps inside the body.
  for (std::size_t i = host::kSpeedSteps.size() - 1; i-- > 0;) {
    speed = host::NextSpeed(speed, false);
    EXPECT_EQ(speed, host::kSpeedSteps[i]);
  }
}

// A running game at speed 1.0, with sound and an empty last field, gets no dash and no list.
// Otherwise the parts follow in a fixed order: paused, speed, muted, then the free text. Speeds
// drop their trailing zeros, so 2.0 reads "2x".
TEST(WindowTitle, SaysWhatIsNotAsUsual) {
  struct Case {
    host::TitleState state;
    std::string title;
  };
  const Case cases[] = {
      {{"golf320", false, 1.0, false, {}}, "Merlow golf (golf320)"},
      {{"golf640", false, 1.0, false, {}}, "Merlow golf (golf640)"},
      {{"golf320", false, 2.0, false, {}}, "Merlow golf (golf320) - speed 2x"},
      {{"golf320", false, 0.75, false, {}}, "Merlow golf (golf320) - speed 0.75x"},
      {{"golf320", false, 1.0, true, {}}, "Merlow golf (golf320) - muted"},
      {{"golf320", true, 1.0, false, {}}, "Merlow golf (golf320) - paused"},
      {{"golf320", true, 1.5, true, {}}, "Merlow golf (golf320) - paused, speed 1.5x, muted"},
      {{"golf320", false, 1.0, false, "colours deutan"}, "Merlow golf (golf320) - colours deutan"},
      {{"golf640", false, 2.0, true, "colours amber"},
       "Merlow golf (golf640) - speed 2x, muted, colours amber"},
      {{"golf320", false, 1.0, false, "volume 70%"}, "Merlow golf (golf320) - volume 70%"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::WindowTitle(c.state), c.title);
}

// Sizes seen over time: only a resize out of full screen, after the window
// manager has had its second to answer a switch, is the player's.
TEST(WindowedScale, RemembersOnlyThePlayersResize) {
  struct Step {
    // Time since the start of the case, not since the step before.
    std::uint64_t ms;
    bool switched;  // a full-screen switch at this moment
    int width, height;
    bool fullscreen;
  };
  struct Case {
    const char* what;
    std::vector<Step> steps;
    // Sizes count in units of 320 x 240: 1280 x 960 is scale 4, 960 x 720 is 3 and 640 x 480 is 2.
    int scale;
  };
  // A size that came within the second after a switch stays the window manager's, however long it
  // lasts: 800 x 1200 seen at 300 ms is still not a resize at 5000 ms. The late answer at 4900 ms
  // comes 900 ms after the switch at 4000 ms, so it is ignored too, while 640 x 480 at 7000 ms
  // counts.
  const Case cases[] = {
      {"opened and left alone", {{0, true, 1280, 960, false}, {5000, false, 1280, 960, false}}, 4},
      {"the window manager tiles it as it opens",
       {{0, true, 1280, 960, false},
        {300, false, 800, 1200, false},
        {5000, false, 800, 1200, false}},
       4},
      {"the player makes it smaller",
       {{0, true, 1280, 960, false}, {3000, false, 960, 720, false}},
       3},
      {"full screen and back, with a window manager",
       {{0, true, 1280, 960, false},
        {2000, true, 1280, 960, true},
        {2050, false, 1600, 1200, true},
        {4000, true, 1600, 1200, false},
        {4050, false, 1280, 960, false},
        {9000, false, 1280, 960, false}},
       4},
      {"full screen and back, with none: SDL's size never comes back",
       {{0, true, 1280, 960, false},
        {2000, true, 1600, 1200, true},
        {4000, true, 1600, 1200, false},
        {9000, false, 1600, 1200, false}},
       4},
      {"a late answer that is nearly the old size",
       {{0, true, 1280, 960, false},
        {2000, true, 1600, 1200, true},
        {4000, true, 1600, 1200, false},
        {4900, false, 1290, 970, false},
        {9000, false, 1290, 970, false}},
       4},
      {"resized after coming back from full screen",
       {{0, true, 1280, 960, false},
        {2000, true, 1600, 1200, true},
        {4000, true, 1280, 960, false},
        {7000, false, 640, 480, false}},
       2},
      {"resized while full screen without a window manager",
       {{0, true, 1280, 960, false}, {2000, true, 1280, 960, true}, {5000, false, 640, 480, true}},
       4},
  };
  for (const Case& c : cases) {
    host::WindowedScale scale(4);
    for (const Step& step : c.steps) {
      // The switch must be told before the size of the same moment, or that size would be judged
      // by the previous switch and could pass for the player's.
      if (step.switched) scale.Switched(step.ms);
      scale.Seen(step.width, step.height, step.fullscreen, step.ms);
    }
    EXPECT_EQ(scale.Scale(), c.scale) << c.what;
  }
}

}  // namespace host_window_window_state_test
