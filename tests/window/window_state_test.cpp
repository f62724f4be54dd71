// What the window shows of its own state: the speed steps and the title.
#include <gtest/gtest.h>

#include <string>

#include "host/window/speed_steps.h"
#include "host/window/window_title.h"

namespace {

// Checks the next speed up or down from exact steps, from speeds between steps and from beyond
// both ends, then walks the whole step list each way. The title cases pair a state with its full
// text, so the order of the notes (paused, speed, muted) is fixed, as is the silence about speed
// 1.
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
  for (std::size_t i = 1; i < host::kSpeedSteps.size(); ++i) {
    speed = host::NextSpeed(speed, true);
    EXPECT_EQ(speed, host::kSpeedSteps[i]);
  }
  // Goes on from the last step, where the loop above left speed. The condition counts down before
  // the body runs, so the first index checked is size - 2 and the last is 0; an unsigned i could
  // not end on i >= 0.
  for (std::size_t i = host::kSpeedSteps.size() - 1; i-- > 0;) {
    speed = host::NextSpeed(speed, false);
    EXPECT_EQ(speed, host::kSpeedSteps[i]);
  }
}

TEST(WindowTitle, SaysWhatIsNotAsUsual) {
  struct Case {
    host::TitleState state;
    std::string title;
  };
  const Case cases[] = {
      {{"golf320", false, 1.0, false}, "Merlow golf (golf320)"},
      {{"golf640", false, 1.0, false}, "Merlow golf (golf640)"},
      {{"golf320", false, 2.0, false}, "Merlow golf (golf320) - speed 2x"},
      {{"golf320", false, 0.75, false}, "Merlow golf (golf320) - speed 0.75x"},
      {{"golf320", false, 1.0, true}, "Merlow golf (golf320) - muted"},
      {{"golf320", true, 1.0, false}, "Merlow golf (golf320) - paused"},
      {{"golf320", true, 1.5, true}, "Merlow golf (golf320) - paused, speed 1.5x, muted"},
  };
  for (const Case& c : cases) EXPECT_EQ(host::WindowTitle(c.state), c.title);
}

}  // namespace
