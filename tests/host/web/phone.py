# SPDX-License-Identifier: GPL-3.0-or-later
"""The page on a phone, for page_matches_headless.py: headless Chromium emulating a
touch screen of 390 x 844 CSS pixels, upright and sideways; the page with its
server stopped, and taking a new build."""
import json
import os
import shutil
import subprocess
import time

# Every touch key's box, and the picture's, in CSS pixels; the page's scrolled size.
LAYOUT = """
(() => {
  const box = e => { const r = e.getBoundingClientRect();
                     return [r.left, r.top, r.right, r.bottom]; };
  return {
    keys: [...document.querySelectorAll('#pad [data-key], #pad #type-name')]
              .map(b => [b.dataset.key || b.id, ...box(b)]),
    picture: box(document.getElementById('screen')),
    shown: !document.getElementById('pad').hidden,
    scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
  };
})()
"""

# The keys the game reads, by the browser's names for them: each needs a touch key.
GAME_KEYS = (["KeyY", "KeyN"] + [f"Digit{n}" for n in range(1, 10)] +
             ["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Space", "Enter", "KeyC",
              "Escape", "F1", "F9", "Backspace"])
MIN_KEY_PX = 44


# Device pixels per CSS pixel: upright, the picture's 390 CSS pixels are 1,600 device
# pixels, so each of golf320's screen pixels is a whole block of 5 x 6 on the canvas
# and every sample lies inside one (a phone's usual 3 blends a third of them).
PIXEL_RATIO = 1600 / 390


def emulate_phone(browser, width, height, ratio=PIXEL_RATIO):
    browser.call("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": ratio,
                  "mobile": True})
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})


def leave_phone(browser):
    browser.call("Emulation.clearDeviceMetricsOverride")
    browser.call("Emulation.setTouchEmulationEnabled", {"enabled": False})


def touch(browser, selector):
    """A finger's tap at the centre of the element: its start, then its end."""
    where = browser.evaluate(f"""(() => {{
      const r = document.querySelector({json.dumps(selector)}).getBoundingClientRect();
      return [r.x + r.width / 2, r.y + r.height / 2];
    }})()""")
    browser.call("Input.dispatchTouchEvent",
                 {"type": "touchStart", "touchPoints": [{"x": where[0], "y": where[1]}]})
    browser.call("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})
    time.sleep(0.35)


def overlap(a, b):
    return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]


def check_layout(browser, width, height, sideways):
    """Every touch key on the screen, none over another or the picture, none under
    44 CSS pixels, nothing to scroll to; sideways, the keys beside the picture."""
    layout = browser.evaluate(LAYOUT)
    where = f"at {width} x {height}"
    if not layout["shown"]:
        raise SystemExit(f"the touch keys do not show by themselves on a touch screen {where}")
    named = [key[0] for key in layout["keys"]]
    if missing := [key for key in GAME_KEYS if key not in named]:
        raise SystemExit(f"no touch key for {missing}")
    if layout["scroll"][0] > width or layout["scroll"][1] > height:
        raise SystemExit(f"the page scrolls {where}: it is {layout['scroll']}")
    boxes = [(key[0], key[1:]) for key in layout["keys"]] + [("the picture", layout["picture"])]
    for name, box in boxes:
        if box[0] < 0 or box[1] < 0 or box[2] > width or box[3] > height:
            raise SystemExit(f"{name} is not all on the screen {where}: {box}")
        if name != "the picture" and min(box[2] - box[0], box[3] - box[1]) < MIN_KEY_PX:
            raise SystemExit(f"{name} is smaller than {MIN_KEY_PX} px {where}: {box}")
    for i, (name, box) in enumerate(boxes):
        for other, other_box in boxes[i + 1:]:
            if overlap(box, other_box):
                raise SystemExit(f"{name} and {other} overlap {where}: {box} {other_box}")
    picture = layout["picture"]
    if sideways and any(box[0] < picture[2] for _, box in boxes[:-1]):
        raise SystemExit(f"the keys are not beside the picture {where}")
    if not sideways and any(box[1] < picture[3] for _, box in boxes[:-1]):
        raise SystemExit(f"the keys are not below the picture {where}")
    if picture[2] - picture[0] < width - 1 and not sideways:
        raise SystemExit(f"the picture does not span the width {where}: {picture}")
    print(f"the touch keys {where}: {len(layout['keys'])} keys on the screen, none "
          f"overlapping, the smallest "
          f"{min(min(b[2] - b[0], b[3] - b[1]) for _, b in boxes[:-1]):.0f} px")


def phone_plays(page, browser, url, settle):
    """golf320 on a phone, by touches alone: the four answers (the last typed with
    the phone's keyboard), then a stroke (the picture tapped for the club, the Space
    key for the face, the picture for the power), each as the headless run of the
    keys the page took shows it."""
    emulate_phone(browser, 390, 844)
    try:
        title, _ = page.headless([])
        browser.navigate(f"{url}?golf320")
        page.wait_showing(title, "the title screen on a phone")
        check_layout(browser, 390, 844, sideways=False)
        for key in ("KeyY", "Digit2", "KeyN"):
            touch(browser, f"[data-key={key}]")
        # The phone's keyboard, for the name: what it types goes to the game.
        touch(browser, "#type-name")
        if not browser.evaluate("document.activeElement.id === 'typing'"):
            raise SystemExit("Abc does not bring up the phone's keyboard")
        browser.call("Input.insertText", {"text": "1"})
        keys = page.wait_recorded(4)
        if [line.split()[1] for line in keys] != ["y", "2", "n", "1"]:
            raise SystemExit(f"the touches gave the game {keys}")
        picture, _ = page.headless(keys + [f"{settle} close"])
        page.wait_showing(picture, "the first hole after the four answers, touched")
        touch(browser, "#screen")
        time.sleep(0.5)
        touch(browser, "[data-key=Space]")
        time.sleep(0.5)
        touch(browser, "#screen")
        keys = page.wait_recorded(7)
        if [line.split()[1] for line in keys[4:]] != ["space"] * 3:
            raise SystemExit(f"the stroke's touches gave the game {keys[4:]}")
        picture, _ = page.headless(keys + [f"{settle} close"])
        page.wait_showing(picture, "the next stroke's panel after a stroke by touches")
        emulate_phone(browser, 844, 390)
        time.sleep(0.5)
        check_layout(browser, 844, 390, sideways=True)
    finally:
        leave_phone(browser)


def plays_offline(page, browser, url, server, settle):
    """Once the page's worker has kept its files, the page loads, shows the title and
    plays with its server stopped; it never fetched anything from another site."""
    browser.navigate(f"{url}?golf320")
    wait_for(browser, "navigator.serviceWorker.ready.then(() => "
             "!!navigator.serviceWorker.controller)", "no service worker keeps the page")
    elsewhere = browser.evaluate("performance.getEntriesByType('resource').map(e => e.name)"
                                 ".filter(n => new URL(n).origin !== location.origin)")
    if elsewhere:
        raise SystemExit(f"the page fetched from other sites: {elsewhere}")
    server.shutdown()
    server.server_close()
    title, _ = page.headless([])
    browser.navigate(f"{url}?golf320")
    page.wait_showing(title, "the title screen with the server stopped")
    page.type("n", "1", "n", "1")
    keys = page.wait_recorded(4)
    picture, _ = page.headless(keys + [f"{settle} close"])
    page.wait_showing(picture, "the first hole with the server stopped")


def takes_a_new_build(page, browser, root, site, serve, work):
    """A new build on the server: the next visit still shows the kept build, whole,
    while the new one's worker fetches and checks its files; the visit after that
    hands it the page, which is then the new build's. A copy of the site is served
    (a site of its own, so a worker of its own) and made a new build by a changed
    index.html and the worker the build would write for it."""
    copy = os.path.join(work, "site-update")
    shutil.copytree(site, copy, ignore=shutil.ignore_patterns("CMakeFiles", "lib", "apps", "*.cmake",
                                                              "*.txt", "Makefile", "*.json"))
    server = serve(copy)
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html?golf320"
    marked = "(document.documentElement && document.documentElement.dataset.build) || ''"
    try:
        browser.navigate(url)
        wait_for(browser, "navigator.serviceWorker.ready.then(() => "
                 "!!navigator.serviceWorker.controller)", "no service worker keeps the page")
        with open(os.path.join(copy, "index.html")) as old:
            text = old.read()
        with open(os.path.join(copy, "index.html"), "w") as new:
            new.write(text.replace("<html lang=\"en\">", "<html lang=\"en\" data-build=\"new\">"))
        files = "index.html;page.js;golf.js;golf.wasm;golf.data;manifest.webmanifest;" \
                "icon-192.png;icon-512.png"
        subprocess.run(["cmake", f"-DPAGE_DIR={copy}",
                        f"-DTEMPLATE={os.path.join(root, 'apps', 'web', 'service_worker.js.in')}",
                        f"-DFILES={files}", "-P",
                        os.path.join(root, "apps", "web", "offline.cmake")], check=True)
        browser.navigate(url)
        if browser.evaluate(marked):
            raise SystemExit("a new build's page was shown before its worker had all its files")
        wait_for(browser, "navigator.serviceWorker.getRegistration().then(r => !!r.waiting)",
                 "the new build's worker did not install")
        # The browser activates a waiting worker in its own time, and on a busy
        # machine now and then not during the visit that asks it to: the page then
        # stays the old build, whole, and the next visit asks again.
        for _ in range(3):
            browser.navigate(url)
            if wait_for(browser, marked, None, limit=15):
                break
        else:
            raise SystemExit("three visits later the page still shows the old build")
        title, _ = page.headless([])
        page.wait_showing(title, "the title screen of the new build")
        print("a new build replaces the kept one at the next visit, whole")
    finally:
        server.shutdown()
        server.server_close()


def wait_for(browser, expression, why, limit=30):
    """Waits until the expression holds; past the limit, stops the test saying why,
    or returns False when there is no why."""
    deadline = time.monotonic() + limit
    while not browser.evaluate(expression):
        if time.monotonic() > deadline:
            if why is None:
                return False
            raise SystemExit(why)
        time.sleep(0.2)
    return True
