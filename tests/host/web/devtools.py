# SPDX-License-Identifier: GPL-3.0-or-later
"""A small client of Chromium's DevTools protocol, with the standard library only.

Chromium is started headless with --remote-debugging-pipe: it reads the protocol's
commands from its descriptor 3 and writes answers and events to its descriptor 4,
each message a JSON text ending in a zero byte.
"""
import json
import os
import subprocess
import tempfile
import threading
import time


class DevToolsError(Exception):
    pass


class Browser:
    """Headless Chromium with one page, driven by protocol commands."""

    def __init__(self, chromium, width=1280, height=1000, log=None):
        self.profile = tempfile.TemporaryDirectory(prefix="golf-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()

        def descriptors():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        args = [chromium, "--headless=new", "--disable-gpu", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--no-default-browser-check", "--mute-audio",
                "--autoplay-policy=no-user-gesture-required",
                f"--window-size={width},{height}", f"--user-data-dir={self.profile.name}",
                "--remote-debugging-pipe", "about:blank"]
        if os.geteuid() == 0:
            args.insert(1, "--no-sandbox")  # Chromium refuses its sandbox to root
        self.process = subprocess.Popen(args, stdin=subprocess.DEVNULL,
                                        stdout=log or subprocess.DEVNULL,
                                        stderr=log or subprocess.DEVNULL,
                                        pass_fds=(3, 4), preexec_fn=descriptors)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._next_id = 0
        self._answers = {}
        self._events = []
        self._lock = threading.Condition()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()
        self.session = None
        targets = self.call("Target.getTargets")["targetInfos"]
        page = next(t for t in targets if t["type"] == "page")
        self.session = self.call("Target.attachToTarget",
                                 {"targetId": page["targetId"], "flatten": True},
                                 session=None)["sessionId"]
        self.call("Page.enable")
        self.call("Runtime.enable")

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self._from_browser, 1 << 16)
            if not chunk:
                break
            pending += chunk
            while b"\0" in pending:
                text, pending = pending.split(b"\0", 1)
                message = json.loads(text)
                with self._lock:
                    if "id" in message:
                        self._answers[message["id"]] = message
                    else:
                        self._events.append(message)
                    self._lock.notify_all()
        with self._lock:
            self._lock.notify_all()

    def call(self, method, params=None, session="page", timeout=30):
        """Sends one command and returns its result; raises DevToolsError on an error."""
        with self._lock:
            self._next_id += 1
            number = self._next_id
        message = {"id": number, "method": method, "params": params or {}}
        if session == "page" and self.session:
            message["sessionId"] = self.session
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")
        deadline = time.monotonic() + timeout
        with self._lock:
            while number not in self._answers:
                left = deadline - time.monotonic()
                if left <= 0 or not self._reader.is_alive():
                    raise DevToolsError(f"no answer to {method}")
                self._lock.wait(left)
            answer = self._answers.pop(number)
        if "error" in answer:
            raise DevToolsError(f"{method}: {answer['error'].get('message')}")
        return answer.get("result", {})

    def wait_event(self, method, timeout=30):
        """Waits for the next event called `method` and returns its parameters."""
        deadline = time.monotonic() + timeout
        with self._lock:
            while True:
                for i, event in enumerate(self._events):
                    if event.get("method") == method:
                        del self._events[i]
                        return event.get("params", {})
                left = deadline - time.monotonic()
                if left <= 0:
                    raise DevToolsError(f"no {method} within {timeout} s")
                self._lock.wait(left)

    def events(self, method):
        """Takes every event called `method` received so far."""
        with self._lock:
            taken = [e.get("params", {}) for e in self._events if e.get("method") == method]
            self._events = [e for e in self._events if e.get("method") != method]
        return taken

    def evaluate(self, expression, timeout=30):
        """The value of a JavaScript expression in the page (awaited if a promise)."""
        result = self.call("Runtime.evaluate",
                           {"expression": expression, "returnByValue": True,
                            "awaitPromise": True}, timeout=timeout)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            raise DevToolsError(f"{expression[:60]}...: {text}")
        return result["result"].get("value")

    def navigate(self, url, timeout=60):
        self.events("Page.loadEventFired")
        self.call("Page.navigate", {"url": url})
        self.wait_event("Page.loadEventFired", timeout)

    def reload(self, timeout=60):
        self.events("Page.loadEventFired")
        self.call("Page.reload", {"ignoreCache": True})
        self.wait_event("Page.loadEventFired", timeout)

    def press(self, key, code, text="", key_code=0):
        """One key typed: down and up, as a person's key press reaches the page."""
        down = {"type": "keyDown" if text else "rawKeyDown", "key": key, "code": code,
                "windowsVirtualKeyCode": key_code, "nativeVirtualKeyCode": key_code}
        if text:
            down["text"] = text
            down["unmodifiedText"] = text
        self.call("Input.dispatchKeyEvent", down)
        self.call("Input.dispatchKeyEvent", {"type": "keyUp", "key": key, "code": code,
                                             "windowsVirtualKeyCode": key_code,
                                             "nativeVirtualKeyCode": key_code})

    def close(self):
        try:
            self.call("Browser.close", session=None, timeout=10)
        except DevToolsError:
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        self.profile.cleanup()
