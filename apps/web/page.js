// SPDX-License-Identifier: GPL-3.0-or-later
// The page around the game (index.html): which program plays, a replay named in the
// address (a key file on this site, or a link's keys), the touch keys, the link to
// the round, and the service worker that keeps the page for playing offline.
'use strict';

var notice = document.getElementById('notice');
// The address: the program (?golf320), and for a replay a key file on this site
// (keys=round.keys) or a link's own keys (#keys=...), played as --input plays it,
// and a speed (speed=F, as --speed).
var address = new URLSearchParams(location.search);
var replay = address.get('keys') || '';
var linked = location.hash.indexOf('#keys=') === 0 ? location.hash.slice('#keys='.length) : '';
var speed = address.get('speed') || '';
var playing = '';
// A link's keys decompressed past this are refused: a whole round is some 2 KB.
var MAX_LINKED_BYTES = 1024 * 1024;
// The replay's file in the page's files: always this name, whatever the address says.
var REPLAY_FILE = '/replay/keys';

// The colour mode the player chose, kept in this browser.
var coloursKey = 'merlow-golf-colours';
var colourChoice = document.getElementById('colours');
function storedColours() {
  try { return localStorage.getItem(coloursKey) || 'pc'; } catch (e) { return 'pc'; }
}

var Module = {
  canvas: document.getElementById('screen'),
  fullscreenElement: document.getElementById('stage'),
  onRuntimeInitialized: function () {
    var programs = Module.UTF8ToString(Module._golf_web_programs()).split(' ');
    var modes = Module.UTF8ToString(Module._golf_web_colour_modes()).split(' ');
    modes.forEach(function (name) {
      var option = document.createElement('option');
      option.value = name;
      option.textContent = name;
      colourChoice.appendChild(option);
    });
    colourChoice.value = modes.indexOf(storedColours()) >= 0 ? storedColours() : 'pc';
    colourChoice.onchange = function () {
      try { localStorage.setItem(coloursKey, colourChoice.value); } catch (e) { /* kept for this visit only */ }
      Module._golf_page_colours(colourChoice.selectedIndex);
      colourChoice.blur();  // the keys are the game's again
    };
    var asked = programs.filter(function (name) { return address.has(name); });
    if (asked.length > 0) {
      play(asked[0]);
      return;
    }
    notice.textContent = 'Which screen?';
    programs.forEach(function (name) {
      var button = document.createElement('button');
      button.type = 'button';
      button.textContent = 'Play ' + name;
      button.onclick = function () { play(name); };
      notice.appendChild(button);
    });
  },
  onGameEnded: function () {
    notice.textContent = 'The game is over.';
    var again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Play again';
    again.onclick = function () { location.reload(); };
    notice.appendChild(again);
    var share = document.createElement('button');
    share.type = 'button';
    share.textContent = 'Copy a link to this round';
    share.onclick = copyLink;
    notice.appendChild(share);
    notice.hidden = false;
  },
  onGameMessage: function (text, stopped) {
    if (stopped) {
      stop(text);
      return;
    }
    var line = document.createElement('p');
    line.textContent = text;
    document.getElementById('messages').appendChild(line);
  },
};

// The address names the program, so that a reload goes on with it (and with its
// replay and speed; a link's keys stay in the fragment).
function play(name) {
  playing = name;
  var wanted = [encodeURIComponent(name)];
  if (replay) wanted.push('keys=' + encodeURIComponent(replay));
  if (speed) wanted.push('speed=' + encodeURIComponent(speed));
  history.replaceState(null, '', '?' + wanted.join('&') + location.hash);
  notice.textContent = replay || linked ? 'Loading the replay\u2026' : '';
  (linked ? readLink() : fetchReplay()).then(function (shown) {
    var args = [name];
    if (shown) args.push('--input', REPLAY_FILE, '--input-name', shown);
    if (speed) args.push('--speed', speed);
    args.push('--colours', colourChoice.value || 'pc');
    notice.hidden = true;
    Module.callMain(args);
  }, function (why) {
    console.error(why.message);
    stop(why.message);
  }).then(null, function (why) { console.error(why); });
}

function keepReplay(bytes) {
  Module.FS.mkdirTree('/replay');
  Module.FS.writeFile(REPLAY_FILE, bytes);
}

// The key file named by keys=, fetched from this site into the page's files; resolves
// to its name as messages show it, or to nothing without a replay. Only a plain file
// name beside the page is taken: no folder, no way out of it.
function fetchReplay() {
  if (!replay) return Promise.resolve('');
  if (/[\/\\%]|\.\./.test(replay)) {
    return Promise.reject(new Error('the key file ' + replay + ' is not a plain file name ' +
                                    'beside the page (no /, \\, .. or %)'));
  }
  // "https:x" is a name with no slash, and another site.
  var url = new URL(replay, location.href);
  if (url.origin !== location.origin) {
    return Promise.reject(new Error('the key file ' + replay + ' is not on this site'));
  }
  return fetch(url).then(function (response) {
    if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
    return response.arrayBuffer();
  }).then(function (bytes) {
    keepReplay(new Uint8Array(bytes));
    return replay;
  }, function (why) {
    throw new Error('the key file ' + replay + ' cannot be fetched: ' + why.message);
  });
}

// The keys of a link: base64url of the key file as raw deflate.
function readLink() {
  var fail = function (why) { return Promise.reject(new Error("the link's keys " + why)); };
  var encoded = linked.split('&')[0].replace(/=+$/, '');
  if (!/^[A-Za-z0-9_-]*$/.test(encoded) || encoded.length % 4 === 1) {
    return fail('are not base64url');
  }
  var text = atob(encoded.replace(/-/g, '+').replace(/_/g, '/'));
  var packed = new Uint8Array(text.length);
  for (var i = 0; i < text.length; ++i) packed[i] = text.charCodeAt(i);
  var reader = new Blob([packed]).stream()
                   .pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  var chunks = [];
  var size = 0;
  var next = function () {
    return reader.read().then(function (part) {
      if (part.done) {
        var whole = new Uint8Array(size);
        var at = 0;
        chunks.forEach(function (chunk) { whole.set(chunk, at); at += chunk.length; });
        keepReplay(whole);
        return "the link's keys";
      }
      size += part.value.length;
      if (size > MAX_LINKED_BYTES) {
        reader.cancel();
        return fail('are more than 1 MiB once decompressed');
      }
      chunks.push(part.value);
      return next();
    });
  };
  return next().then(null, function (why) {
    if (why.message.indexOf("the link's keys") === 0) throw why;
    throw new Error("the link's keys do not decompress (" + why.message + ')');
  });
}

// The game does not start: the page says why, and offers it without the replay.
function stop(text) {
  notice.textContent = text;
  var without = document.createElement('a');
  without.href = '?' + encodeURIComponent(playing);
  without.textContent = 'Play without the replay';
  notice.appendChild(without);
  notice.hidden = false;
}

// "Copy a link to this round": the keys of the session so far, as the program's
// recording holds them, compressed into the link's fragment.
function copyLink() {
  var field = document.getElementById('link');
  var recording = '/recordings/' + playing + '-keys.txt';
  if (!playing || !Module.FS || !Module.FS.analyzePath(recording).exists) {
    field.value = 'Play first: the link holds the keys of the round.';
    field.hidden = false;
    return Promise.resolve('');
  }
  var lines = Module.FS.readFile(recording, {encoding: 'utf8'}).split('\n').filter(function (line) {
    var kept = line.trim();
    return kept !== '' && kept[0] !== '#';
  });
  var stream = new Blob([lines.join('\n') + '\n']).stream()
                   .pipeThrough(new CompressionStream('deflate-raw'));
  return new Response(stream).arrayBuffer().then(function (packed) {
    var bytes = new Uint8Array(packed);
    var text = '';
    for (var i = 0; i < bytes.length; ++i) text += String.fromCharCode(bytes[i]);
    var encoded = btoa(text).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
    var link = location.origin + location.pathname + '?' + encodeURIComponent(playing) +
               '#keys=' + encoded;
    field.value = link;
    field.hidden = false;
    field.select();
    if (navigator.clipboard) navigator.clipboard.writeText(link).then(null, function () {});
    return link;
  });
}
document.getElementById('copy-link').onclick = copyLink;
// A link opened over the page changes its fragment alone: its round starts anew.
window.addEventListener('hashchange', function () {
  if (location.hash.indexOf('#keys=') === 0) location.reload();
});

document.getElementById('fullscreen').onclick = function () {
  if (Module.toggleFullscreen) Module.toggleFullscreen();
};

// The touch keys. Each sends the key its data-key names (as KeyboardEvent.code
// names it) through the page's key mapping at the touch's start, so a tap stops the
// club face or the power line at the moment of the touch.
var TYPED = {Space: ' '};
function keyOf(code) {
  if (/^Key[A-Z]$/.test(code)) return code.slice(3).toLowerCase();
  if (/^Digit[0-9]$/.test(code)) return code.slice(5);
  return TYPED[code] || code;
}
function press(code) {
  if (Module.pressKey) Module.pressKey(code, keyOf(code));
}
var pad = document.getElementById('pad');
var showKeys = document.getElementById('show-keys');
var keysChosen = false;  // the player showed or hid them: the first touch then does not
function setKeys(shown) {
  pad.hidden = !shown;
  document.body.classList.toggle('touch', shown);
  showKeys.setAttribute('aria-pressed', String(shown));
  showKeys.textContent = shown ? 'Hide the keys' : 'Touch keys';
}
showKeys.onclick = function () {
  keysChosen = true;
  setKeys(pad.hidden);
};
if (window.matchMedia && matchMedia('(pointer: coarse)').matches) setKeys(true);
document.addEventListener('touchstart', function () {
  if (!keysChosen && pad.hidden) setKeys(true);
}, {capture: true, passive: true});

Array.prototype.forEach.call(pad.querySelectorAll('[data-key]'), function (button) {
  // No mouse events follow a touch whose start was taken.
  button.addEventListener('touchstart', function (event) {
    event.preventDefault();
    press(button.dataset.key);
  }, {passive: false});
  button.addEventListener('mousedown', function (event) {
    event.preventDefault();
    press(button.dataset.key);
  });
});

// A tap on the picture is Space: select the club, stop the face or the power line,
// "Touch any key to continue".
Module.canvas.addEventListener('touchstart', function (event) {
  event.preventDefault();
  press('Space');
}, {passive: false});

// "Enter your name" on a phone: Abc focuses a text field, and the phone's own
// keyboard comes up. Its keys reach the page's keyboard handler where the phone
// sends them as keys; where it sends only text (many phones' keyboards), each
// character typed, a deleted one and the Enter go to the game from here.
var typing = document.getElementById('typing');
function typeName(event) {
  event.preventDefault();
  typing.value = '';
  typing.focus();
}
// Focused from the tap's click, which every phone takes as the player's wish for
// its keyboard.
document.getElementById('type-name').addEventListener('click', typeName);
typing.addEventListener('beforeinput', function (event) {
  if (event.inputType === 'deleteContentBackward') {
    event.preventDefault();
    press('Backspace');
  } else if (event.inputType === 'insertLineBreak') {
    event.preventDefault();
    press('Enter');
    typing.blur();
  }
});
// The name is entered: the phone's keyboard goes away again.
typing.addEventListener('keydown', function (event) {
  if (event.key === 'Enter') typing.blur();
});
typing.addEventListener('input', function (event) {
  var text = event.data || typing.value;
  for (var i = 0; i < text.length; ++i) {
    if (Module.pressKey) Module.pressKey('', text[i]);
  }
  typing.value = '';
});

// Offline and installable: the worker keeps the page's files (sw.js, written by the
// build with their digests). A new build's worker, once it has every file, waits;
// the next visit hands it the page, which loads again as the new build, so the
// files of one build are never mixed with another's. The browser may take its
// time over the hand-over (seconds, on a busy machine): once the player has
// pressed a key or touched the page, the page is not reloaded under them, and
// the new build is the next visit's.
var playerActed = false;
['keydown', 'pointerdown', 'touchstart'].forEach(function (type) {
  window.addEventListener(type, function () { playerActed = true; }, {capture: true, passive: true});
});
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.getRegistration().then(function (registration) {
    if (registration && registration.waiting && navigator.serviceWorker.controller) {
      navigator.serviceWorker.addEventListener('controllerchange', function () {
        if (!playerActed) location.reload();
      });
      registration.waiting.postMessage('take over');
    }
  }).then(null, function () {});
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').then(null, function (why) {
      console.warn('the page will not play offline: ' + why);
    });
  });
}
