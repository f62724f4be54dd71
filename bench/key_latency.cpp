// SPDX-License-Identifier: GPL-3.0-or-later
// How long a key takes to change the picture of a window: presses a key through
// the X server's test extension (as if typed), then reads the window's pixels
// through shared memory again and again until they differ from before the press.
// Prints each wait and their least, median and greatest, in milliseconds.
//
//   key_latency WINDOW-ID PRESSES KEY...
//
// The keys are pressed in turn (for the shot panel: Down Up, so the highlight goes
// back and forth). Between presses it waits a while of its own choosing, so the
// presses fall at every phase of the window's frames.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// A key that has not changed the picture after this long counts as lost.
constexpr auto kGiveUp = std::chrono::milliseconds(500);
// The pause between presses: long enough for the game to settle, drawn at random
// so the presses fall at any phase of the window's frames.
constexpr int kLeastPauseMs = 120;
constexpr int kMostPauseMs = 220;

struct Grabber {
  Display* display = nullptr;
  Window window = 0;
  XImage* image = nullptr;
  XShmSegmentInfo shm{};

  bool Open(Display* d, Window w) {
    display = d;
    window = w;
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display, window, &attributes) == 0) return false;
    image = XShmCreateImage(display, attributes.visual, static_cast<unsigned>(attributes.depth),
                            ZPixmap, nullptr, &shm, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height));
    if (image == nullptr) return false;
    shm.shmid = shmget(IPC_PRIVATE, static_cast<std::size_t>(image->bytes_per_line) * image->height,
                       IPC_CREAT | 0600);
    if (shm.shmid < 0) return false;
    shm.shmaddr = image->data = static_cast<char*>(shmat(shm.shmid, nullptr, 0));
    shm.readOnly = False;
    if (XShmAttach(display, &shm) == 0) return false;
    XSync(display, False);
    shmctl(shm.shmid, IPC_RMID, nullptr);  // gone once both sides let go
    return true;
  }
  std::size_t Bytes() const {
    return static_cast<std::size_t>(image->bytes_per_line) * image->height;
  }
  void Grab() { XShmGetImage(display, window, image, 0, 0, AllPlanes); }
  void Close() {
    if (image == nullptr) return;
    XShmDetach(display, &shm);
    XDestroyImage(image);
    shmdt(shm.shmaddr);
  }
};

void Press(Display* display, KeyCode code) {
  XTestFakeKeyEvent(display, code, True, CurrentTime);
  XTestFakeKeyEvent(display, code, False, CurrentTime);
  XFlush(display);
}

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: key_latency WINDOW-ID PRESSES KEY...\n");
    return 2;
  }
  const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
  const int presses = std::atoi(argv[2]);
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    std::fprintf(stderr, "key_latency: cannot open the display\n");
    return 1;
  }
  int event = 0, error = 0, major = 0, minor = 0;
  if (XTestQueryExtension(display, &event, &error, &major, &minor) == 0 ||
      XShmQueryExtension(display) == 0) {
    std::fprintf(stderr, "key_latency: the display lacks XTest or MIT-SHM\n");
    return 1;
  }
  std::vector<KeyCode> codes;
  for (int i = 3; i < argc; ++i) {
    const KeySym sym = XStringToKeysym(argv[i]);
    const KeyCode code = sym == NoSymbol ? 0 : XKeysymToKeycode(display, sym);
    if (code == 0) {
      std::fprintf(stderr, "key_latency: no key '%s'\n", argv[i]);
      return 2;
    }
    codes.push_back(code);
  }
  XRaiseWindow(display, window);
  XSetInputFocus(display, window, RevertToParent, CurrentTime);
  XSync(display, False);

  Grabber grabber;
  if (!grabber.Open(display, window)) {
    std::fprintf(stderr, "key_latency: cannot read the window's pixels\n");
    return 1;
  }
  std::vector<char> before(grabber.Bytes());
  std::vector<double> waits;
  std::vector<double> grabs;
  int lost = 0;
  std::mt19937 random(19);
  std::uniform_int_distribution<int> pause(kLeastPauseMs, kMostPauseMs);
  std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
  for (int i = 0; i < presses; ++i) {
    grabber.Grab();
    std::memcpy(before.data(), grabber.image->data, before.size());
    const Clock::time_point pressed = Clock::now();
    Press(display, codes[static_cast<std::size_t>(i) % codes.size()]);
    bool changed = false;
    for (;;) {
      const Clock::time_point grabbed = Clock::now();
      grabber.Grab();
      const Clock::time_point now = Clock::now();
      grabs.push_back(Ms(now - grabbed));
      if (std::memcmp(before.data(), grabber.image->data, before.size()) != 0) {
        changed = true;
        waits.push_back(Ms(now - pressed));
        break;
      }
      if (now - pressed > kGiveUp) break;
    }
    if (!changed) ++lost;
    std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
  }
  grabber.Close();
  XCloseDisplay(display);

  if (waits.empty()) {
    std::printf("key-latency: no key changed the picture (%d lost)\n", lost);
    return 1;
  }
  std::sort(waits.begin(), waits.end());
  std::sort(grabs.begin(), grabs.end());
  const double median = waits[waits.size() / 2];
  std::printf(
      "key-latency: %zu keys, key to changed picture min %.1f / median %.1f / max %.1f ms"
      " (%d lost; a look at the pixels takes %.2f ms)\n",
      waits.size(), waits.front(), median, waits.back(), lost, grabs[grabs.size() / 2]);
  return 0;
}
