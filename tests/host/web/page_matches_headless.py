#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game's web page, in headless Chromium, shows what the headless runs of the
same keys show, for golf320 and for golf640, and keeps each program's saved game
across a reload, apart from the other's.

  page_matches_headless.py ROOT BUILD GOLF320 GOLF640

Builds the page (make web-page, from the course in BUILD) and serves it on
127.0.0.1. In Chromium, driven through its DevTools protocol, the page offers its
programs; golf320 is clicked. The canvas, read back as pixels and sampled at the
centre of each screen pixel's area, must show the title screen, then the hole
after the four answers, then the next stroke's panel after a stroke, each as the
headless run of the keys the page recorded shows it. Then Esc and s save the
round and end the game. golf640 is clicked next on the page's first view: its own
folder has no saved game, so it shows its title screen, and plays, saves and ends
the same way. Each program, opened again, must resume its own saved turn as a
headless run resumes it from the same keys' saved game; a further reload must find
the saved game gone (the resume deleted it) and show the title screen.

Then the colours: deutan and then amber chosen on the page must show the title in
that mode's colours (the headless screenshot recoloured by golfcolours), and a
reload must start in amber, which the browser kept; back to pc, the title is the
headless one again.

Then the page's replay: a key file that does not parse, named in the address, stops
the game with the parser's message on the page and in the console; a speed that is
none is ignored with a message, the title shown. bench/round.keys, copied into the
site and named in the address with speed=100, plays the whole round on golf320 to
the top-ten table, which the canvas must show as the headless replay of the same
file does; the page must have taken exactly the file's keys, and the browser's
store must hold the top-ten table the headless replay wrote.

Prints the size of the page's files, the time the build took and the time from
loading the page to each program's title screen in the browser. Exits 77
(skipped) where Emscripten or Chromium is missing.
"""
import base64
import functools
import zlib
import http.server
import os
import shutil
import subprocess
import sys
import tempfile
import threading
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
sys.path.insert(0, os.path.join(HERE, "..", "window"))
from compare_screens import MIN_MATCHING, TOLERANCE, picture_rectangle, read_png  # noqa: E402
from devtools import Browser  # noqa: E402
from phone import phone_plays, plays_offline, takes_a_new_build  # noqa: E402

SKIPPED = 77
PAGE_FILES = ("index.html", "page.js", "golf.js", "golf.wasm", "golf.data", "sw.js",
              "manifest.webmanifest", "icon-192.png", "icon-512.png")
# Empty keyboard checks after the last key before the headless run ends: the game
# is then waiting for the next key (no key wait comes between a stroke and the
# next panel, nor between a resumed turn's start and its panel).
SETTLE_CHECKS = 100

# The canvas sampled at the centre of each screen pixel's area, within the 4:3
# rectangle the back end draws into (host::FitPicture), as base64 RGB bytes.
SAMPLE_CANVAS = """
(() => {
  // Nothing before the game has begun drawing (the canvas is not yet handed over).
  const surface = Module.pictureSurface;
  if (!surface) return '';
  const cw = surface.width, ch = surface.height;
  let x0 = 0, y0 = 0, w = cw, h = ch;
  if (cw * 3 > ch * 4) { w = Math.floor((ch * 4 + 1) / 3); x0 = Math.floor((cw - w) / 2); }
  else { h = Math.floor((cw * 3 + 2) / 4); y0 = Math.floor((ch - h) / 2); }
  const data = surface.getContext('2d').getImageData(0, 0, cw, ch).data;
  const sw = %d, sh = %d;
  let text = '';
  for (let y = 0; y < sh; ++y) {
    const py = y0 + Math.floor((y + 0.5) * h / sh);
    let row = '';
    for (let x = 0; x < sw; ++x) {
      const at = (py * cw + x0 + Math.floor((x + 0.5) * w / sw)) * 4;
      row += String.fromCharCode(data[at], data[at + 1], data[at + 2]);
    }
    text += row;
  }
  return btoa(text);
})()
"""

# The bytes of one file kept in the browser's database of a folder of the page's files.
STORED_FILE = """
new Promise((done, failed) => {
  const open = indexedDB.open('%s');
  open.onerror = () => failed(open.error);
  open.onsuccess = () => {
    const file = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get('%s');
    file.onerror = () => failed(file.error);
    file.onsuccess = () => done(file.result ? Array.from(file.result.contents) : null);
  };
})
"""

# The names of the files kept in the browser's database of a folder of the page's
# files (the database and its store as the page's file system names them).
STORED_FILES = """
new Promise((done, failed) => {
  const open = indexedDB.open('%s');
  open.onerror = () => failed(open.error);
  open.onsuccess = () => {
    const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
    keys.onerror = () => failed(keys.error);
    keys.onsuccess = () => done(keys.result);
  };
})
"""


def skip(why):
    print(f"SKIPPED: {why}")
    sys.exit(SKIPPED)


def share_alike(expected, sample, tolerance):
    """The share of `expected`'s pixels whose `sample(x, y)` (red, green, blue) is
    within `tolerance` of them in every channel."""
    width, height, rows = expected
    matching = 0
    for y in range(height):
        for x in range(width):
            pixel = sample(x, y)
            if all(abs(pixel[i] - rows[y][x][i]) <= tolerance for i in range(3)):
                matching += 1
    return matching / (width * height)


class Page:
    """The page in the browser, and the headless runs it is compared with."""

    def __init__(self, browser, program, golf, course, work):
        self.browser, self.golf, self.course, self.work = browser, golf, course, work
        self.program = program
        self.recording = f"/recordings/{program}-keys.txt"
        self.runs = 0

    def headless(self, keys, folder=None):
        """The screenshot of a headless run of `keys` (a key file's lines) in a copy
        of the course, or in `folder`; returns the picture's path and the folder."""
        self.runs += 1
        if folder is None:
            folder = os.path.join(self.work, f"{self.program}-run{self.runs}")
            shutil.copytree(self.course, folder)
        key_file = os.path.join(self.work, f"{self.program}-keys{self.runs}.txt")
        with open(key_file, "w") as out:
            out.write("".join(line + "\n" for line in keys))
        picture = os.path.join(self.work, f"{self.program}-headless{self.runs}.png")
        subprocess.run([self.golf, "--headless", "--dir", folder, "--input", key_file,
                        "--screenshot", picture], check=True, timeout=120)
        return picture, folder

    def recorded(self):
        """The key lines the page recorded this session (comments left out)."""
        text = self.browser.evaluate(
            f"Module.FS.readFile('{self.recording}', {{encoding: 'utf8'}})")
        return [line for line in text.splitlines() if line and not line.startswith("#")]

    def wait_recorded(self, count, limit=30):
        deadline = time.monotonic() + limit
        while len(self.recorded()) < count:
            if time.monotonic() > deadline:
                raise SystemExit(f"the game took {len(self.recorded())} keys, not {count}")
            time.sleep(0.1)
        return self.recorded()

    def share_matching(self, expected, tolerance=TOLERANCE):
        width, height, _ = expected
        samples = base64.b64decode(self.browser.evaluate(SAMPLE_CANVAS % (width, height)))
        if not samples:
            return 0.0

        def sample(x, y):
            at = (y * width + x) * 3
            return samples[at:at + 3]
        return share_alike(expected, sample, tolerance)

    def shown_matching(self, expected, tolerance=TOLERANCE):
        """The share of `expected`'s pixels that the page shows, as the browser puts
        it on the screen (a screenshot of the canvas's place), within `tolerance`:
        the picture must reach the screen, not only the surface it is drawn on."""
        width, height, _ = expected
        left, top, cw, ch = self.browser.evaluate(
            "(() => { const r = Module.canvas.getBoundingClientRect();"
            " return [r.left, r.top, r.width, r.height]; })()")
        shot = self.browser.call("Page.captureScreenshot", {
            "format": "png", "clip": {"x": left, "y": top, "width": cw, "height": ch, "scale": 1}})
        with tempfile.NamedTemporaryFile(suffix=".png") as kept:
            kept.write(base64.b64decode(shot["data"]))
            kept.flush()
            shot_width, shot_height, shown = read_png(kept.name)
        x0, y0, w, h = picture_rectangle(shot_width, shot_height)

        def sample(x, y):
            return shown[y0 + int((y + 0.5) * h / height)][x0 + int((x + 0.5) * w / width)]
        return share_alike(expected, sample, tolerance)

    def wait_showing(self, picture, what, limit=60, tolerance=TOLERANCE):
        """Waits until the canvas shows `picture` (each sample within `tolerance` of
        its pixel); returns the page's time (ms since it began loading) of the last
        drawing on the canvas before it matched."""
        expected = read_png(picture)
        deadline = time.monotonic() + limit
        share = 0.0
        while time.monotonic() < deadline:
            share = self.share_matching(expected, tolerance)
            if share >= MIN_MATCHING:
                print(f"{self.program}'s page shows {what}: {share:.2%} of the samples match")
                return self.browser.evaluate("Module.lastPresentMs")
            time.sleep(0.2)
        shot = self.browser.call("Page.captureScreenshot", {"format": "png"})
        kept = os.path.join(tempfile.gettempdir(), f"{self.program}-page-mismatch.png")
        with open(kept, "wb") as out:
            out.write(base64.b64decode(shot["data"]))
        raise SystemExit(f"{self.program}'s page does not show {what}: only {share:.2%} of the samples "
                         f"match (the page as it was: {kept})")

    def type(self, *keys):
        """Types characters, and Escape, as a US keyboard's keys."""
        for key in keys:
            if key == "Escape":
                code, number = "Escape", 27
            elif key == " ":
                code, number = "Space", 32
            else:
                code = f"Key{key.upper()}" if key.isalpha() else f"Digit{key}"
                number = ord(key.upper())
            self.browser.press(key, code, key if len(key) == 1 else "", number)
            time.sleep(0.35)


def build_page(root, build, site):
    env = {k: v for k, v in os.environ.items() if k not in ("MAKEFLAGS", "MFLAGS", "MAKELEVEL")}
    started = time.monotonic()
    subprocess.run(["make", "--no-print-directory", "-C", root, "web-page", f"BUILD={build}",
                    f"WEB_BUILD={site}", f"JOBS={len(os.sched_getaffinity(0)) or 2}"],
                   check=True, env=env, stdout=subprocess.DEVNULL)
    seconds = time.monotonic() - started
    sizes = {name: os.path.getsize(os.path.join(site, name)) for name in PAGE_FILES}
    listed = ", ".join(f"{name} {size / 1024:.0f} KiB" for name, size in sizes.items())
    print(f"page built in {seconds:.1f} s: {listed}; "
          f"{sum(sizes.values()) / (1024 * 1024):.2f} MiB in all")


def serve(site):
    class Quiet(http.server.SimpleHTTPRequestHandler):
        def log_message(self, *args):
            pass

        def do_GET(self):
            server.asked.append(self.path)
            super().do_GET()

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                             functools.partial(Quiet, directory=site))
    server.asked = []  # the paths asked for, in order
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def click_program(browser, name, limit=30):
    """Clicks the page's button for `name` as a person would; returns the page's time
    of the click."""
    deadline = time.monotonic() + limit
    find = f"""(() => {{
      const button = [...document.querySelectorAll('#notice button')]
          .find(b => b.textContent === 'Play {name}');
      if (!button) return null;
      const r = button.getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2];
    }})()"""
    while (where := browser.evaluate(find)) is None:
        if time.monotonic() > deadline:
            raise SystemExit(f"the page offers no {name}")
        time.sleep(0.1)
    offered = browser.evaluate("[...document.querySelectorAll('#notice button')]"
                               ".map(b => b.textContent).join(', ')")
    print(f"the page offers: {offered}")
    clicked = browser.evaluate("performance.now()")
    for kind in ("mousePressed", "mouseReleased"):
        browser.call("Input.dispatchMouseEvent", {"type": kind, "x": where[0], "y": where[1],
                                                  "button": "left", "clickCount": 1})
    return clicked


def main():
    if len(sys.argv) != 5:
        raise SystemExit(__doc__)
    root, build, golf320, golf640 = (os.path.abspath(a) for a in sys.argv[1:])
    if not shutil.which("emcmake"):
        skip("the browser test needs Emscripten (Debian's emscripten, which make test installs "
             "when run as root)")
    chromium = shutil.which("chromium") or shutil.which("chromium-browser")
    if not chromium:
        skip("the browser test needs Chromium (Debian's chromium, which make test installs "
             "when run as root)")

    site = os.path.join(root, "build-web")
    build_page(root, build, site)
    server = serve(site)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    with tempfile.TemporaryDirectory(prefix="golf-page-") as work:
        log = open(os.path.join(work, "chromium.log"), "w")
        # Wide enough for golf640's 640 x 400 screen at more than twice its size on
        # the canvas, where every sample lies inside its pixel's sharp block.
        browser = Browser(chromium, width=1800, height=1200, log=log)
        try:
            course = os.path.join(build, "course")
            page320 = Page(browser, "golf320", golf320, course, work)
            phone_plays(page320, browser, url, SETTLE_CHECKS)
            run(page320, Page(browser, "golf640", golf640, course, work), browser, url)
            colours(page320, browser, url, os.path.join(build, "tools", "golfcolours"))
            replay(page320, browser, url, root, site, server)
            linked(page320, browser, url, root, site)
            takes_a_new_build(page320, browser, root, site, serve, work)
            plays_offline(page320, browser, url, server, SETTLE_CHECKS)
        finally:
            browser.close()
            server.shutdown()
            for event in browser.events("Runtime.exceptionThrown"):
                print("page error:", event["exceptionDetails"].get("exception", {})
                      .get("description", event["exceptionDetails"].get("text")))


def play_and_save(page, browser, url):
    """Opens the page's first view, clicks the program and checks its title screen,
    the four answers and a stroke; saves with Esc and s. Returns the folder of the
    headless run that saved the same keys, and the title screen's picture."""
    title, _ = page.headless([])
    browser.navigate(url)
    clicked = click_program(browser, page.program)
    shown = page.wait_showing(title, "the title screen")
    on_screen = page.shown_matching(read_png(title))
    if on_screen < MIN_MATCHING:
        raise SystemExit(f"{page.program}'s title is drawn but not shown: {on_screen:.2%} of "
                         f"the screenshot's samples match")
    # The title is drawn a moment before the game first looks for a key, and
    # the page marks that look only then: wait for the mark.
    deadline = time.monotonic() + 30
    while True:
        marks = browser.evaluate("Object.fromEntries(performance.getEntriesByType('mark')"
                                 ".map(m => [m.name, m.startTime]))")
        if "golf-first-key-check" in marks:
            break
        if time.monotonic() > deadline:
            raise SystemExit(f"{page.program}: the page never marked its first look for a key")
        time.sleep(0.05)
    ready = marks["golf-first-key-check"]
    print(f"{page.program}: the title screen looks for its first key {ready:.0f} ms after "
          f"the page began loading, {ready - clicked:.0f} ms after the click on the program "
          f"(the game started {marks['golf-started'] - clicked:.0f} ms and its folder was "
          f"loaded {marks['golf-data-loaded'] - clicked:.0f} ms after the click); the "
          f"canvas showed it by {shown:.0f} ms")

    # The answers (music yes, skill 2, no practice, one player): the first hole.
    page.type("y", "2", "n", "1")
    keys = page.wait_recorded(4)
    picture, _ = page.headless(keys + [f"{SETTLE_CHECKS} close"])
    page.wait_showing(picture, "the first hole after the four answers")

    # A stroke: the Driver chosen, the club face and the power line stopped.
    page.type(" ")
    time.sleep(0.6)
    page.type(" ")
    time.sleep(0.6)
    page.type(" ")
    keys = page.wait_recorded(7)
    picture, _ = page.headless(keys + [f"{SETTLE_CHECKS} close"])
    page.wait_showing(picture, "the next stroke's panel after a stroke")

    # Saved with Esc and s: the game ends, its file stored in the browser.
    page.type("Escape", "s")
    keys = page.wait_recorded(9)
    deadline = time.monotonic() + 30
    while not browser.evaluate("!document.getElementById('notice').hidden"):
        if time.monotonic() > deadline:
            raise SystemExit(f"{page.program} did not end after the save")
        time.sleep(0.1)
    _, saved_folder = page.headless(keys)
    return saved_folder, title


def resume(page, browser, url, saved_folder, title):
    """Opens the program again: its saved turn resumes, as it does headless from the
    same saved game; a reload then finds the saved game gone."""
    browser.navigate(f"{url}?{page.program}")
    resumed, _ = page.headless([f"{SETTLE_CHECKS} close"], saved_folder)
    page.wait_showing(resumed, "the saved turn resumed")
    browser.reload()
    page.wait_showing(title, "the title screen again after a reload")


def run(golf320, golf640, browser, url):
    saved320, title320 = play_and_save(golf320, browser, url)
    # golf640 has a folder of its own: golf320's saved game is not resumed there.
    saved640, title640 = play_and_save(golf640, browser, url)
    # Each program's files are in a store of the browser's own, whole after the save.
    for page in (golf320, golf640):
        folder = f"/data/{page.program}"
        stored = sorted(name[len(folder) + 1:] for name in browser.evaluate(STORED_FILES % folder)
                        if name.startswith(folder + "/"))
        expected = ["SAVEGOLF.DAT", "topten1.dat", "topten2.dat", "topten3.dat", "topten4.dat"]
        if stored != expected:
            raise SystemExit(f"{page.program}'s store in the browser holds {stored}, "
                             f"not {expected}")
    resume(golf320, browser, url, saved320, title320)
    resume(golf640, browser, url, saved640, title640)
    print("the page plays golf320 and golf640 as the headless game does, and keeps "
          "each one's saved game")


CHOOSE_COLOURS = """
(() => {
  const choice = document.getElementById('colours');
  choice.value = '%s';
  choice.dispatchEvent(new Event('change'));
  return localStorage.getItem('merlow-golf-colours');
})()
"""


# The colour modes' samples are compared exactly (but for rounding): deutan moves
# the title's blue by less than the tolerance of the other comparisons.
EXACT = 2


def colours(page, browser, url, golfcolours):
    """The colour mode chosen on the page: the canvas shows the title in its colours
    at once, and again after a reload, the browser having kept the choice; back to
    the PC's own, the picture is the headless one again."""
    browser.navigate(f"{url}?{page.program}")
    title, _ = page.headless([])
    page.wait_showing(title, "the title screen in the PC's colours", tolerance=EXACT)
    for mode in ("deutan", "amber"):
        shown = os.path.join(page.work, f"title-{mode}.png")
        subprocess.run([golfcolours, "recolour", mode, title, shown], check=True, timeout=60)
        kept = browser.evaluate(CHOOSE_COLOURS % mode)
        if kept != mode:
            raise SystemExit(f"the browser kept the colours '{kept}', not '{mode}'")
        page.wait_showing(shown, f"the title screen in {mode}", tolerance=EXACT)
    browser.reload()
    page.wait_showing(shown, "the title screen in amber after a reload", tolerance=EXACT)
    chosen = browser.evaluate("document.getElementById('colours').value")
    if chosen != "amber":
        raise SystemExit(f"after a reload the page's choice is '{chosen}', not 'amber'")
    browser.evaluate(CHOOSE_COLOURS % "pc")
    page.wait_showing(title, "the title screen in the PC's colours again", tolerance=EXACT)
    print("the page shows the colour mode chosen, and keeps it through a reload")


def key_lines(text):
    return [line.strip() for line in text.splitlines()
            if line.strip() and not line.lstrip().startswith("#")]


def notice_text(browser, limit=30):
    """The page's notice once it is shown over the canvas."""
    deadline = time.monotonic() + limit
    while not browser.evaluate("!document.getElementById('notice').hidden && "
                               "!document.getElementById('notice').textContent.startsWith('Load')"):
        if time.monotonic() > deadline:
            raise SystemExit("the page shows no notice")
        time.sleep(0.1)
    return browser.evaluate("document.getElementById('notice').textContent")


def console_said(browser, text):
    said = [" ".join(str(a.get("value", "")) for a in event.get("args", []))
            for event in browser.events("Runtime.consoleAPICalled")]
    if not any(text in line for line in said):
        raise SystemExit(f"the console did not say {text!r}: {said}")


def replay(page, browser, url, root, site, server):
    """The page's replay of a key file named in its address, and its speed."""
    # A key file that does not parse: the game does not start; the parser's message,
    # as --input gives it, is on the page and in the console.
    bad = ["0 y", "3 nosuchkey"]
    with open(os.path.join(site, "bad.keys"), "w") as out:
        out.write("".join(line + "\n" for line in bad))
    headless = subprocess.run([page.golf, "--headless", "--dir", page.work, "--input",
                               os.path.join(site, "bad.keys")], capture_output=True, text=True)
    error = headless.stderr.strip().split("bad.keys: ", 1)[-1]
    if headless.returncode == 0 or not error.startswith("line 2"):
        raise SystemExit(f"the headless program took the bad key file: {headless.stderr!r}")
    browser.events("Runtime.consoleAPICalled")
    browser.navigate(f"{url}?golf320&keys=bad.keys")
    shown = notice_text(browser)
    if not shown.startswith(f"the key file bad.keys: {error}"):
        raise SystemExit(f"the page says {shown!r} of the bad key file, not {error!r}")
    console_said(browser, f"the key file bad.keys: {error}")
    print(f"a bad key file: the page says {shown!r}")

    # A name that climbs out of the page's folder, escaped twice so that it decodes to
    # one once split from the address: refused, and nothing fetched.
    server.asked.clear()
    browser.navigate(f"{url}?golf320&keys=..%252Fcourse%252FHOLE01.DAT")
    shown = notice_text(browser)
    if "is not a plain file name" not in shown or any("HOLE01" in p for p in server.asked):
        raise SystemExit(f"the page took keys=..%2Fcourse%2FHOLE01.DAT: {shown!r}, "
                         f"asked for {server.asked}")

    # A speed that is none: ignored with a message, the game at the original's pace.
    title, _ = page.headless([])
    browser.navigate(f"{url}?golf320&speed=fast")
    page.wait_showing(title, "the title screen at the original's pace")
    message = browser.evaluate("document.getElementById('messages').textContent")
    if "speed=fast" not in message:
        raise SystemExit(f"the page says {message!r} of speed=fast")
    console_said(browser, "speed=fast")

    # The whole round at a hundred times the pace, to the top-ten table.
    source = os.path.join(root, "bench", "round.keys")
    shutil.copy(source, os.path.join(site, "round.keys"))
    with open(source) as keys:
        expected_keys = key_lines(keys.read())
    picture, folder = page.headless(expected_keys)
    started = time.monotonic()
    browser.navigate(f"{url}?golf320&keys=round.keys&speed=100")
    page.wait_showing(picture, "the top-ten table at the round's end", limit=120)
    print(f"golf320 played bench/round.keys at speed 100 in "
          f"{time.monotonic() - started:.1f} s from loading the page")
    if (taken := page.recorded()) != expected_keys:
        raise SystemExit(f"the page took {len(taken)} keys of the replay, not the file's "
                         f"{len(expected_keys)}")
    table = "topten4.dat"  # skill 4, as the round was planned
    with open(os.path.join(folder, table), "rb") as written:
        expected_table = list(written.read())
    deadline = time.monotonic() + 10
    while (stored := browser.evaluate(STORED_FILE % ("/data/golf320", f"/data/golf320/{table}"))
           ) != expected_table:
        if time.monotonic() > deadline:
            raise SystemExit(f"the browser's {table} is not the one the headless replay wrote")
        time.sleep(0.2)
    print(f"the browser's store holds the {table} of the headless replay")

    # The link to this round, as the page writes it: the file's keys, raw deflate
    # in base64url (as the programs read it with zlib).
    link = browser.evaluate("copyLink()")
    encoded = link.split("#keys=", 1)[1]
    text = zlib.decompress(base64.urlsafe_b64decode(encoded + "=" * (-len(encoded) % 4)), -15)
    if key_lines(text.decode()) != expected_keys:
        raise SystemExit(f"the page's link does not hold the round's keys: {link}")
    print(f"the page's link to bench/round.keys' round is {len(link)} characters long")


def link_to(url, program, text):
    packer = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = packer.compress(text.encode()) + packer.flush()
    return f"{url}?{program}#keys=" + base64.urlsafe_b64encode(packed).decode().rstrip("=")


def linked(page, browser, url, root, site):
    """A round as a link: bad links stop with why; golf320's --link-keys link of
    bench/round.keys replays on the page to the headless run's last screen and
    top-ten table."""
    cases = [
        ("#keys=AAAA", "the link's keys do not decompress"),
        (link_to("", "", "0 y\n3 nosuchkey\n")[1:], "the link's keys: line 2: unknown key"),
        (link_to("", "", "\n" * (1024 * 1024 + 1))[1:],
         "the link's keys are more than 1 MiB once decompressed"),
    ]
    for fragment, said in cases:
        # A link that differs from the page only in its fragment would not load it anew.
        browser.navigate("about:blank")
        browser.navigate(f"{url}?golf320{fragment}")
        if not (shown := notice_text(browser)).startswith(said):
            raise SystemExit(f"the page says {shown!r} of the link {fragment[:40]}, not {said!r}")
    print("bad links stop the game with why")

    source = os.path.join(root, "bench", "round.keys")
    made = subprocess.run([page.golf, "--link-keys", source, "--page", url], check=True,
                          capture_output=True, text=True).stdout.strip()
    with open(source) as keys:
        expected_keys = key_lines(keys.read())
    picture, folder = page.headless(expected_keys)
    # A browser that never played: its top-ten table is the course's, as headless.
    browser.navigate(url)
    browser.evaluate("new Promise((done, failed) => { const r = indexedDB.deleteDatabase("
                     "'/data/golf320'); r.onsuccess = done; r.onerror = failed; "
                     "r.onblocked = () => failed('blocked'); })")
    browser.navigate(made.replace("?golf320#", "?golf320&speed=100#"))
    page.wait_showing(picture, "the top-ten table at the end of the link's round", limit=120)
    table = "topten4.dat"
    with open(os.path.join(folder, table), "rb") as written:
        expected_table = list(written.read())
    deadline = time.monotonic() + 10
    while browser.evaluate(STORED_FILE % ("/data/golf320", f"/data/golf320/{table}")
                           ) != expected_table:
        if time.monotonic() > deadline:
            raise SystemExit(f"the link's round did not store the {table} of the headless run")
        time.sleep(0.2)
    print(f"golf320 --link-keys bench/round.keys ({len(made)} characters) replays on the "
          f"page to the headless run's top-ten table")


if __name__ == "__main__":
    main()
