// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's side of the web back end (host/web/web_host.cpp): the canvas,
// the keyboard, Web Audio, the waits that hand the processor back to the page, and
// the program's files kept in the browser's storage (IndexedDB).
//
// The page gives Module.canvas (the <canvas> the picture goes on) and may give
// Module.fullscreenElement (what Alt+Enter and Module.toggleFullscreen() put in
// full screen; the canvas when not given), Module.onGameEnded (called when the
// game is over) and Module.onGameMessage (called with a message for the player and
// whether the game stopped because of it). It sets Module.pressKey(code, key) for
// keys of its own, and Module.pictureSurface: what the picture is drawn on (the
// canvas, or the OffscreenCanvas it handed its drawing to), to read it back.

mergeInto(LibraryManager.library, {
  $GolfPage: {
    program: '',
    sampleRate: 44100,  // asked of Web Audio, as the host says
    surface: null,  // what the picture is drawn on: the canvas or its OffscreenCanvas
    context: null,  // the surface's 2D context
    wake: null,     // ends the current wait early
    channel: null,  // a message channel: a way back to the game with no timer's delay
    dataFolder: '',
    storing: false,  // the data folder is being stored
    storeAgain: false,
    storeWaiters: [],
    audio: null,
    lastPresentMs: 0,

    // The canvas's pixels are the device's: the picture is scaled here, sharply,
    // rather than smoothed by the browser.
    fitCanvas: function(width, height) {
      var canvas = GolfPage.surface;
      if (canvas.width !== width || canvas.height !== height) {
        canvas.width = width;
        canvas.height = height;
        if (GolfPage.wake) GolfPage.wake();
      }
    },

    watchCanvas: function() {
      var canvas = Module['canvas'];
      var measure = function() {
        var ratio = window.devicePixelRatio || 1;
        GolfPage.fitCanvas(Math.round(canvas.clientWidth * ratio),
                           Math.round(canvas.clientHeight * ratio));
      };
      if (typeof ResizeObserver === 'undefined') {
        window.addEventListener('resize', measure);
      } else {
        new ResizeObserver(function(entries) {
          // The device's pixels as the browser counts them, where it does: under a
          // phone's emulation some browsers give CSS pixels here instead.
          var box = entries[0].devicePixelContentBoxSize;
          var ratio = window.devicePixelRatio || 1;
          if (box && Math.abs(box[0].inlineSize - canvas.clientWidth * ratio) <= 2) {
            GolfPage.fitCanvas(box[0].inlineSize, box[0].blockSize);
          } else {
            measure();
          }
        }).observe(canvas);
      }
      measure();
    },

    toggleFullscreen: function() {
      var element = Module['fullscreenElement'] || Module['canvas'];
      if (document.fullscreenElement) {
        document.exitFullscreen();
      } else if (element.requestFullscreen) {
        element.requestFullscreen().catch(function() {});
      }
    },

    // Browsers let a page make sound only once the player has pressed a key or
    // clicked (the click that chose the program will do): until then the audio
    // stays suspended, and the speaker joins where the game stands.
    startAudio: function() {
      if (GolfPage.audio) {
        if (GolfPage.audio.context.state === 'suspended') GolfPage.audio.context.resume();
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        var context;
        try {
          context = new Context({sampleRate: GolfPage.sampleRate});
        } catch (e) {
          context = new Context();
        }
        // A script processor runs on the page's thread, where the game's memory is:
        // each request pulls the next samples from the square-wave renderer.
        var node = context.createScriptProcessor(1024, 0, 1);
        node.onaudioprocess = function(event) {
          var out = event.outputBuffer.getChannelData(0);
          var at = _golf_page_audio(out.length);
          if (at) out.set(HEAPF32.subarray(at >> 2, (at >> 2) + out.length));
        };
        node.connect(context.destination);
        _golf_page_audio_start(context.sampleRate);
        context.resume();
        GolfPage.audio = {context: context, node: node};
      } catch (e) {
        err('no sound: ' + e);
      }
    },

    onKeyDown: function(event) {
      GolfPage.startAudio();
      if (event.isComposing) return;
      var text = _golf_page_key_text();
      stringToUTF8(event.code || '', text, 64);
      stringToUTF8(event.key || '', text + 64, 64);
      var held = (event.altKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.metaKey ? 4 : 0) |
                 (event.getModifierState && event.getModifierState('AltGraph') ? 8 : 0);
      var action = _golf_page_key(held);
      if (action === 0) return;  // the browser's
      event.preventDefault();
      if (action === 2 && !event.repeat) GolfPage.toggleFullscreen();
      if (GolfPage.wake) GolfPage.wake();
    },

    // The data folder goes to IndexedDB after every change, one store at a time.
    store: function() {
      if (GolfPage.storing) {
        GolfPage.storeAgain = true;
        return;
      }
      GolfPage.storing = true;
      // Not in the middle of the file call that changed it: once the game has
      // given the page the processor back.
      setTimeout(function() {
        FS.syncfs(false, function(error) {
          if (error) err('cannot store ' + GolfPage.dataFolder + ': ' + error);
          GolfPage.storing = false;
          if (GolfPage.storeAgain) {
            GolfPage.storeAgain = false;
            GolfPage.store();
            return;
          }
          var waiters = GolfPage.storeWaiters;
          GolfPage.storeWaiters = [];
          waiters.forEach(function(done) { done(); });
        });
      }, 0);
    },

    inDataFolder: function(path) {
      return path === GolfPage.dataFolder || path.indexOf(GolfPage.dataFolder + '/') === 0;
    },
  },

  golf_page_init__deps: ['$GolfPage'],
  golf_page_init: function(program, sampleRate) {
    // The start-up's steps as marks on the page's timeline (its performance entries).
    performance.mark('golf-started');
    GolfPage.program = UTF8ToString(program);
    GolfPage.sampleRate = sampleRate;
    // Drawn through an OffscreenCanvas, each change of the picture goes to the
    // browser's compositor as it is made, without a frame of the whole page (its
    // style, paint and commit): at the title's blinking marker that took a quarter
    // of what the whole browser spent. Where there is none, the canvas is drawn on.
    var canvas = Module['canvas'];
    GolfPage.surface = canvas.transferControlToOffscreen ? canvas.transferControlToOffscreen()
                                                         : canvas;
    Module['pictureSurface'] = GolfPage.surface;
    GolfPage.context = GolfPage.surface.getContext('2d', {alpha: false});
    GolfPage.watchCanvas();
    document.addEventListener('keydown', GolfPage.onKeyDown);
    document.addEventListener('pointerdown', GolfPage.startAudio);
    Module['toggleFullscreen'] = GolfPage.toggleFullscreen;
    // The page's own keys (its touch keys, the phone's keyboard) send a key as the
    // browser names it, through the same mapping as the keyboard's.
    Module['pressKey'] = function(code, key) {
      GolfPage.onKeyDown({code: code, key: key, preventDefault: function() {}});
    };
    GolfPage.channel = new MessageChannel();
    GolfPage.startAudio();
  },

  golf_page_message: function(text, stopped) {
    var message = UTF8ToString(text);
    (stopped ? console.error : console.warn)(message);
    if (Module['onGameMessage']) Module['onGameMessage'](message, !!stopped);
  },

  // Sleeps `ms` milliseconds (0: only lets the page run), or until a key comes.
  // A short timer is started from a message, so that browsers do not stretch the
  // short timers of a chain of them to 4 ms; a timer of 4 ms or more, which they
  // keep, is started at once, without the message's hop.
  golf_page_wait__deps: ['$GolfPage'],
  golf_page_wait: function(ms) {
    return Asyncify.handleSleep(function(wakeUp) {
      var timer = null;
      var done = false;
      var finish = function() {
        if (done) return;
        done = true;
        if (timer !== null) clearTimeout(timer);
        GolfPage.wake = null;
        wakeUp();
      };
      GolfPage.wake = finish;
      if (ms >= 4) {
        timer = setTimeout(finish, ms);
        return;
      }
      GolfPage.channel.port1.onmessage = function() {
        if (done) return;
        if (ms <= 0) {
          finish();
        } else {
          timer = setTimeout(finish, ms);
        }
      };
      GolfPage.channel.port2.postMessage(0);
    });
  },

  // Mounts the program's folder from IndexedDB and loads it; every change the game
  // makes in it from then on is stored back.
  golf_page_open_data__deps: ['$GolfPage', '$FS', '$IDBFS'],
  golf_page_open_data: function(folder) {
    var path = UTF8ToString(folder);
    return Asyncify.handleSleep(function(wakeUp) {
      GolfPage.dataFolder = path;
      FS.mkdirTree(path);
      FS.mount(IDBFS, {}, path);
      FS.syncfs(true, function(error) {
        if (error) err('cannot load ' + path + ': ' + error);
        // The file calls that change the folder: the game writes a file whole under
        // a temporary name and renames it, and deletes the saved game it resumed.
        var watch = function(name, pathOf) {
          var call = FS[name];
          FS[name] = function() {
            var result = call.apply(FS, arguments);
            if (GolfPage.inDataFolder(pathOf.apply(null, arguments))) GolfPage.store();
            return result;
          };
        };
        watch('rename', function(from, to) { return to; });
        watch('unlink', function(path) { return path; });
        watch('write', function(stream) { return stream.path || ''; });
        performance.mark('golf-data-loaded');
        wakeUp();
      });
    });
  },

  // Returns once every change of the data folder is stored.
  golf_page_data_stored__deps: ['$GolfPage'],
  golf_page_data_stored: function() {
    return Asyncify.handleSleep(function(wakeUp) {
      if (!GolfPage.storing) {
        wakeUp();
      } else {
        GolfPage.storeWaiters.push(wakeUp);
      }
    });
  },

  // The game first looks for a key: at the title's question, or at a resumed turn's
  // panel.
  golf_page_first_key_check: function() {
    performance.mark('golf-first-key-check');
  },

  // The speaker has been silent a while: the audio context is suspended, so that
  // Web Audio asks for no samples until the next tone.
  golf_page_audio_rest__deps: ['$GolfPage'],
  golf_page_audio_rest: function() {
    if (GolfPage.audio && GolfPage.audio.context.state === 'running') {
      GolfPage.audio.context.suspend();
    }
  },

  // A tone: the audio context runs again (a key or a click resumes it too).
  golf_page_audio_wake__deps: ['$GolfPage'],
  golf_page_audio_wake: function() {
    if (GolfPage.audio && GolfPage.audio.context.state === 'suspended') {
      GolfPage.audio.context.resume();
    }
  },

  golf_page_ended__deps: ['$GolfPage'],
  golf_page_ended: function() {
    document.removeEventListener('keydown', GolfPage.onKeyDown);
    Module['pressKey'] = null;
    if (GolfPage.audio) GolfPage.audio.context.close();
    if (Module['onGameEnded']) Module['onGameEnded']();
  },

  golf_page_canvas_size: function(width, height) {
    var canvas = GolfPage.surface;
    HEAP32[width >> 2] = canvas.width;
    HEAP32[height >> 2] = canvas.height;
  },

  golf_page_clear__deps: ['$GolfPage'],
  golf_page_clear: function() {
    var canvas = GolfPage.surface;
    GolfPage.context.fillStyle = '#000';
    GolfPage.context.fillRect(0, 0, canvas.width, canvas.height);
  },

  golf_page_put_rows__deps: ['$GolfPage'],
  golf_page_put_rows: function(rgba, x, y, width, rows) {
    var pixels = new Uint8ClampedArray(HEAPU8.buffer, rgba, width * rows * 4);
    GolfPage.context.putImageData(new ImageData(pixels, width, rows), x, y);
    GolfPage.lastPresentMs = performance.now();
    Module['lastPresentMs'] = GolfPage.lastPresentMs;
  },

  // Print Screen: the screen at its native size, as a PNG the browser downloads,
  // named as the window names its pictures.
  golf_page_save_picture__deps: ['$GolfPage'],
  golf_page_save_picture: function(argb, width, height) {
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var context = canvas.getContext('2d');
    var picture = context.createImageData(width, height);
    var source = HEAPU32.subarray(argb >> 2, (argb >> 2) + width * height);
    for (var i = 0; i < source.length; ++i) {
      var pixel = source[i];
      picture.data[i * 4] = (pixel >>> 16) & 255;
      picture.data[i * 4 + 1] = (pixel >>> 8) & 255;
      picture.data[i * 4 + 2] = pixel & 255;
      picture.data[i * 4 + 3] = 255;
    }
    context.putImageData(picture, 0, 0);
    var now = new Date();
    var two = function(n) { return (n < 10 ? '0' : '') + n; };
    var name = GolfPage.program + '-' + now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' +
               two(now.getDate()) + '-' + two(now.getHours()) + '-' + two(now.getMinutes()) +
               '-' + two(now.getSeconds()) + '.png';
    canvas.toBlob(function(blob) {
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.click();
      setTimeout(function() { URL.revokeObjectURL(link.href); }, 1000);
    });
  },
});
