// The page's side of the browser backend (host/web/web_host.cpp): keys, canvas,
// speaker, printer, console and the saved game's storage. It runs before the
// program starts, so keys typed while the program loads are kept.

var Zeno = (globalThis.Zeno = {
  keys: [],
  waitingForKey: false, // the program is blocked until a key comes
  keyWanted: false, // the program has looked for a key and found none
  // [program clock in microseconds, hz, audio timeline in seconds or null,
  // whether the page scheduled it too late for its moment] of every tone change
  toneLog: [],
  storeCount: 0, // how many times the saved game has been stored
  storageError: null, // why the browser's storage is not used, if it is not
  storeError: null, // why the last store failed, if it did
  ended: false, // the program has ended, or closed its screen
});

(function () {
  const KEY_BUFFER = 64; // as the desktop's: a held key cannot pile up repeats

  // Keys with a character code of their own, and grey keys, which give 0 and
  // the PC scan code. The keypad without NumLock reports itself as the grey
  // keys, and with NumLock as digits. No prompt of the game takes a function
  // key, and none takes Ctrl, Alt or the system key with another: those stay
  // the browser's (F5 reloads, F11 goes full screen, F12 and Ctrl+Shift+I
  // open the developer tools, Ctrl+R reloads).
  const CONTROL_KEYS = { Enter: 13, Escape: 27, Backspace: 8, Tab: 9 };
  const EXTENDED_KEYS = {
    ArrowUp: 72, ArrowDown: 80, ArrowLeft: 75, ArrowRight: 77, Home: 71, End: 79,
    PageUp: 73, PageDown: 81, Insert: 82, Delete: 83,
  };

  let keyWaiter = null;

  function push(codes) {
    if (Zeno.keys.length + codes.length > KEY_BUFFER) return;
    Zeno.keys.push(...codes);
    Zeno.keyWanted = false;
    if (keyWaiter) {
      const wake = keyWaiter;
      keyWaiter = null;
      wake();
    }
  }

  function codesOf(event) {
    if (event.ctrlKey || event.altKey || event.metaKey) return null;
    if (event.key in CONTROL_KEYS) return [CONTROL_KEYS[event.key]];
    if (event.key in EXTENDED_KEYS) return [0, EXTENDED_KEYS[event.key]];
    if (event.key.length === 1) {
      const code = event.key.charCodeAt(0);
      if (code >= 0x20 && code < 0x7f) return [code];
    }
    return null;
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else document.documentElement.requestFullscreen().catch(() => {});
  }

  window.addEventListener("keydown", (event) => {
    if (Zeno.ended) return; // the page is the browser's again
    Zeno.startAudio();
    if (event.altKey && event.key === "Enter") {
      if (!event.repeat) toggleFullScreen();
      event.preventDefault();
      return;
    }
    const codes = codesOf(event);
    if (!codes) return;
    event.preventDefault();
    push(codes);
  });

  // A key of the on-screen pad, by the name a keyboard's press gives it
  // (KeyboardEvent.key): the game gets what that press would give.
  Zeno.pressKey = function (key) {
    if (Zeno.ended) return;
    Zeno.startAudio();
    const codes = codesOf({ key });
    if (codes) push(codes);
  };

  Zeno.keyCount = function () {
    if (!Zeno.keys.length) Zeno.keyWanted = true;
    return Zeno.keys.length;
  };

  Zeno.waitForKey = function () {
    if (Zeno.keys.length) return Promise.resolve();
    Zeno.waitingForKey = true;
    Zeno.keyWanted = true;
    return new Promise((resolve) => {
      keyWaiter = () => {
        Zeno.waitingForKey = false;
        resolve();
      };
    });
  };

  // Time --------------------------------------------------------------------

  Zeno.sleep = function (ms) {
    return new Promise((done) => setTimeout(done, ms));
  };

  // Hundredths of a second since midnight, local time.
  Zeno.timeOfDay = function () {
    const now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 100 +
      Math.floor(now.getMilliseconds() / 10);
  };

  // Screen ------------------------------------------------------------------
  // The canvas is always 640x480; the text screen (640x400) sits in its middle.

  const WIDTH = 640;
  const HEIGHT = 480;
  let canvas = null;
  let context = null;
  let shownHeight = 0;

  // The window's rule: a whole scale of the screen's pixels when it fills at
  // least this share of what fits, so that its pixels are exact squares.
  const WHOLE_SCALE_FILL = 0.85;

  // The picture's scale in a room of this many CSS pixels: the largest whole
  // scale by the rule above, else the largest that fits. Gives [scale, whole].
  function scaleIn(width, height) {
    const ratio = window.devicePixelRatio || 1;
    const most = Math.max(0, Math.min(width / WIDTH, height / HEIGHT)) * ratio;
    const whole = Math.floor(most);
    const isWhole = whole >= 1 && whole >= WHOLE_SCALE_FILL * most;
    return [(isWhole ? whole : most) / ratio, isWhole];
  }
  Zeno.pictureScale = (width, height) => scaleIn(width, height)[0];

  // The room the picture may take on a page without the touch pad (CSS
  // pixels), and the stage's height: the page's height less the keys panel's
  // strip below the picture. Where that strip would cost the picture its
  // whole scale (a 1280x960 page), the picture takes the page's whole height
  // and the panel comes just below it: the game's screen fills its 640x480
  // in play, message line at the bottom, so nothing may lie over it.
  function pageLayout() {
    const [width, full] = Zeno.pageRoom();
    const above = full - document.getElementById("keys").offsetHeight;
    const height = !scaleIn(width, above)[1] && scaleIn(width, full)[1] ? full : above;
    return { width, height, stageHeight: height };
  }

  // The page's width less a scroll bar's room, and its window's height: not
  // what a picture too large for a moment takes, which may add a scroll bar
  // across the foot.
  Zeno.pageRoom = () => [document.body.clientWidth, window.innerHeight];

  // The touch pad's module puts its own layout here while the pad shows.
  Zeno.pictureLayout = pageLayout;

  // The picture's size in its room, counted in the screen's own pixels. The
  // room depends on the page's size alone, never on what is below.
  function fit() {
    if (!canvas) return;
    const room = Zeno.pictureLayout();
    const scale = scaleIn(room.width, room.height)[0];
    canvas.style.width = Math.floor(WIDTH * scale) + "px";
    canvas.style.height = Math.floor(HEIGHT * scale) + "px";
    document.getElementById("stage").style.height = room.stageHeight === null ? "" : room.stageHeight + "px";
  }
  Zeno.fitPicture = fit;

  function ensureCanvas() {
    if (canvas) return;
    canvas = document.getElementById("screen");
    context = canvas.getContext("2d", { alpha: false });
    context.fillStyle = "#000";
    context.fillRect(0, 0, WIDTH, HEIGHT);
    window.addEventListener("resize", fit);
    fit();
  }
  if (document.getElementById("screen")) ensureCanvas();
  else window.addEventListener("DOMContentLoaded", ensureCanvas);

  Zeno.show = function (heap, offset, width, height, top, bottom) {
    ensureCanvas();
    const y0 = (HEIGHT - height) >> 1;
    if (height !== shownHeight) {
      context.fillStyle = "#000";
      context.fillRect(0, 0, WIDTH, HEIGHT);
      shownHeight = height;
    }
    const rows = bottom - top;
    const image = context.createImageData(width, rows);
    const out = image.data;
    const start = offset + top * width;
    for (let i = 0; i < width * rows; ++i) {
      const rgb = heap[start + i];
      out[4 * i] = (rgb >> 16) & 255;
      out[4 * i + 1] = (rgb >> 8) & 255;
      out[4 * i + 2] = rgb & 255;
      out[4 * i + 3] = 255;
    }
    context.putImageData(image, 0, y0 + top);
  };

  // Speaker -----------------------------------------------------------------
  // A square wave through a small speaker's response: second-order
  // Butterworth high-pass at 120 Hz and low-pass at 4.3 kHz (WebAudio gives
  // their Q in decibels), at 0.15 of full scale, as the desktop's synthesiser.
  // Each change is scheduled at its moment on the program's clock, a fixed
  // lead ahead of the page's clock, so uneven wake-ups do not shift it. A
  // change whose moment has passed on the audio timeline (the program woke
  // later than the lead) sounds at once, and the next keep their moments.
  //
  // Once the last change, a silence, has sounded and the speaker has been
  // still for a while, the audio context is suspended, so that the browser's
  // audio thread stops; the next tone resumes it. A suspended context's
  // timeline stands still, so the tie between the two clocks is made anew as
  // it wakes: every earlier change has sounded by then.

  const LEAD_S = 0.06;
  // The audio timeline moves in steps of its buffers (some 10 ms), so its tie
  // with the page's clock wavers by that much; beyond this it has drifted.
  const DRIFT_S = 0.03;
  const BUTTERWORTH_Q_DB = -3.0103;
  // How long the speaker stays still on the audio timeline before the context
  // rests: longer than any rest inside the game's tunes (under 0.2 s), so a
  // tune never stops midway, where tying the clocks anew would move the notes
  // after the rest against those before it; and than the filters' tails.
  const STILL_BEFORE_REST_S = 1;
  let audio = null;
  let oscillator = null;
  let gate = null;
  let offsetS = 0; // audio time minus program time, in seconds
  let lastHz = 0;
  let lastAtS = 0; // the last change's moment on the audio timeline
  let resting = false; // the context is suspended until the next tone
  let restTimer = null;
  // [audio time, the last change's audio time] of each rest, for tests.
  Zeno.audioRests = [];
  Zeno.stillBeforeRestS = STILL_BEFORE_REST_S;

  // Audio time minus the page's time, plus the lead.
  function audioTie() {
    return audio.currentTime - performance.now() / 1000 + LEAD_S;
  }

  Zeno.startAudio = function () {
    if (audio) {
      // Suspended by the browser until the page was used, not resting.
      if (audio.state === "suspended" && !resting) audio.resume();
      return;
    }
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    audio = new Context();
    oscillator = audio.createOscillator();
    oscillator.type = "square";
    gate = audio.createGain();
    gate.gain.value = 0;
    const highPass = new BiquadFilterNode(audio, { type: "highpass", frequency: 120, Q: BUTTERWORTH_Q_DB });
    const lowPass = new BiquadFilterNode(audio, {
      type: "lowpass",
      frequency: Math.min(4300, audio.sampleRate * 0.45),
      Q: BUTTERWORTH_Q_DB,
    });
    const volume = new GainNode(audio, { gain: 0.15 });
    oscillator.connect(gate).connect(highPass).connect(lowPass).connect(volume).connect(audio.destination);
    oscillator.start();
    offsetS = audioTie();
    if (audio.state === "suspended") audio.resume();
    schedule(lastHz, performance.now() * 1000);
  };

  // Gives [the moment on the audio timeline, whether that is later than the
  // change's own], or [null, false] without audio.
  function schedule(hz, atUs) {
    if (!audio) return [null, false];
    if (resting) {
      if (hz === 0) return [audio.currentTime, false]; // silent already
      resting = false;
      offsetS = audioTie();
      audio.resume();
    }
    let at = atUs / 1e6 + offsetS;
    const late = at < audio.currentTime;
    if (late) {
      // Unless the audio timeline has run ahead of the page's clock (the two
      // drift apart), the program fell behind; if it has, the two are tied
      // anew, only ever forward, so that no change lands before an earlier one.
      const tie = audioTie();
      if (tie > offsetS + DRIFT_S) offsetS = tie;
      at = Math.max(atUs / 1e6 + offsetS, audio.currentTime);
    }
    if (hz > 0) oscillator.frequency.setValueAtTime(hz, at);
    gate.gain.setValueAtTime(hz > 0 ? 1 : 0, at);
    lastAtS = at;
    clearTimeout(restTimer);
    restTimer = hz > 0 ? null : setTimeout(restIfStill, (at - audio.currentTime + STILL_BEFORE_REST_S) * 1000);
    return [at, late];
  }

  // Rests once the silence has lasted its time on the audio timeline (a
  // timer may wake early or late against it).
  function restIfStill() {
    const left = lastAtS + STILL_BEFORE_REST_S - audio.currentTime;
    if (left > 0) {
      restTimer = setTimeout(restIfStill, left * 1000 + 10); // a little past it
      return;
    }
    restTimer = null;
    resting = true;
    Zeno.audioRests.push([audio.currentTime, lastAtS]);
    audio.suspend();
  }

  Zeno.tone = function (hz, atUs) {
    lastHz = hz;
    Zeno.toneLog.push([atUs, hz, ...schedule(hz, atUs)]);
  };

  Zeno.audioState = function () {
    return audio ? audio.state : "none";
  };

  // The keys panel ----------------------------------------------------------
  // What the prompt on the message line takes, by the prompt's beginning,
  // and the keys of the touch pad it takes (by the names a keyboard's press
  // gives them); any other message waits for a key.

  const ARROWS = ["ArrowUp", "ArrowDown", "ArrowLeft", "ArrowRight"];
  const DIGITS = [..."0123456789"];
  const GAME_PHASE = [
    "X exit, N new game, R restore, S save, T sound on or off, D done (play the turn)", [..."XNRSTD"],
  ];
  const PROMPT_KEYS = [
    ["GAME PHASE:", ...GAME_PHASE],
    ["GAME HAS BEEN SAVED", ...GAME_PHASE], // the menu's keys go on
    ["NEW GAME?", "Y new game, any other key no", [..."YN"]],
    ["RESTORE SAVED GAME?", "Y restore the saved game, any other key no", [..."YN"]],
    ["QUIT GAME?", "Y quit, any other key plays on", [..."YN"]],
    ["PRODUCTION PHASE:", "S set production, Q query, D done", [..."SQD"]],
    ["SET PRODUCTION:", "arrows move over your sectors; 1 battle fleets, 2 weapons platforms, " +
      "3 defense bases, 4 production level; D done", [...ARROWS, ..."1234D"]],
    ["LAUNCH PHASE:", "L launch, Q query, D done", [..."LQD"]],
    ["SELECT ORIGIN:", "arrows pick the sector the ship leaves from, Enter confirms, D done",
      [...ARROWS, "Enter", "D"]],
    ["LAUNCH SHIP NUMBER:", "the ship's number, 1 to 3, then any key", [..."123"]],
    ["SET DESTINATION:", "arrows steer to the sector the ship goes to, Enter confirms", [...ARROWS, "Enter"]],
    ["TAKE HOW MANY", "type a number, then Enter", [...DIGITS, "Enter"]],
    ["LAUNCH MOTHERSHIP", "Space launches, A aborts", [" ", "A"]],
    ["LANDING PHASE:", "Q query, D done", [..."QD"]],
    ["QUERY?", "B browse sectors, S ship destination, R print a report, D done", [..."BSRD"]],
    ["INTELLIGENCE:", "arrows move over the sectors, D done", [...ARROWS, "D"]],
    ["QUERY SHIP DESTINATION:", "the ship's number, 1 to 3, then Enter", [..."123", "Enter"]],
    ["IS YOUR PRINTER ONLINE?", "Y prints (the report is offered below as Zenos.prn), any other key no", [..."YN"]],
    ["[P]LAYER REPORT", "P your report, F full report, C cancel", [..."PFC"]],
  ];
  const ANY_KEY = "any key goes on";

  // The pad's keys of the prompt now showing (null before the first), which
  // the touch pad's module follows by promptKeysShown.
  Zeno.promptKeys = null;
  Zeno.promptKeysShown = function () {};

  Zeno.messageShown = function (text) {
    const entry = PROMPT_KEYS.find(([start]) => text.trimStart().startsWith(start));
    document.getElementById("keys").textContent = "Keys: " + (entry ? entry[1] : ANY_KEY);
    Zeno.promptKeys = entry ? entry[2] : [];
    Zeno.promptKeysShown(Zeno.promptKeys);
  };

  // Printer and console -----------------------------------------------------

  // The printer file as it stands after each printed line, offered under its name.
  let printUrl = null;
  Zeno.offerPrinted = function (path, name) {
    if (printUrl) URL.revokeObjectURL(printUrl);
    printUrl = URL.createObjectURL(new Blob([FS.readFile(path)], { type: "application/octet-stream" }));
    const link = document.getElementById("printer");
    link.href = printUrl;
    link.download = name;
    link.hidden = false;
  };

  Zeno.consoleLine = function (text) {
    const console = document.getElementById("console");
    console.textContent += text + "\n";
    console.hidden = false;
  };

  // Nothing is drawn after the screen closes or the program ends: its last
  // frame is dimmed and says so, and keys are the browser's again.
  Zeno.closeDisplay = Zeno.programEnded = function () {
    Zeno.ended = true;
    document.body.classList.add("ended");
    document.getElementById("ended").hidden = false;
  };

  // The saved game ----------------------------------------------------------
  // The program's folder is kept in the browser's IndexedDB: read back before
  // the program starts, and stored whenever the program flushes a file (as it
  // does while it saves) and when it waits for a key after a save. A save is
  // written whole and renamed over the old one on the in-memory disk first;
  // the storage then holds each file as one record, so the old save or the
  // new is kept.
  //
  // A record under the save's names that is not a whole file (a folder, say,
  // left by something else) would stop every save, or the reading of the
  // folder, for good. Before each reading and storing such a record is
  // removed, or, for a saved game that has lost its contents, replaced by an
  // empty file, which the game refuses as damaged; the page says what it did.

  const FOLDER = "/zeno";
  // The names the program saves under (persist/saved_game): the game, and
  // the new one while it is written.
  const SAVE_NAME = "Zenos.sav";
  const SAVE_NAMES = [SAVE_NAME, SAVE_NAME + ".tmp"];

  function reasonOf(error) {
    return String(error && error.message ? error.message : error);
  }

  // What a record under the save's names may be instead of a whole file.
  const FAULTS = { folder: "a folder", other: "not a file", contentless: "a file without its contents" };

  // What is wrong with a stored record, by its path inside the folder, or
  // null for one the folder may hold.
  function faultOf(path, entry) {
    const name = path.split("/")[0];
    if (!SAVE_NAMES.includes(name)) return null;
    const mode = entry && entry.mode;
    if (path !== name || FS.isDir(mode)) return "folder";
    if (!FS.isFile(mode)) return "other";
    const contents = entry.contents;
    if (!ArrayBuffer.isView(contents) || contents.BYTES_PER_ELEMENT !== 1) return "contentless";
    return null;
  }

  // Removes or replaces the records that would stop the saves; calls back
  // with an error, or null once the storage holds none.
  function repairStoredRecords(callback) {
    IDBFS.getDB(FOLDER, (error, db) => {
      if (error) return callback(error);
      let transaction;
      try {
        transaction = db.transaction([IDBFS.DB_STORE_NAME], "readwrite");
      } catch (error) {
        return callback(error);
      }
      const lines = new Map(); // what was done, once for each name
      const walk = transaction.objectStore(IDBFS.DB_STORE_NAME).openCursor();
      walk.onsuccess = () => {
        const cursor = walk.result;
        if (!cursor) return;
        const path = String(cursor.key).slice(FOLDER.length + 1); // keys are full paths
        const fault = String(cursor.key).startsWith(FOLDER + "/") && faultOf(path, cursor.value);
        if (fault) {
          const name = path.split("/")[0];
          const said = `${name} in the browser's storage was ${FAULTS[fault]}: `;
          let line = said + "removed, so that games can be saved.";
          if (path === SAVE_NAME && fault === "contentless") {
            // Dated at the start of time, so that the next save differs from it.
            cursor.update({ timestamp: new Date(0), mode: cursor.value.mode, contents: new Uint8Array(0) });
            line = said + "kept as an empty file, refused as damaged until the next save.";
          } else {
            cursor.delete();
          }
          // What the record of the name itself was says more than what was in it.
          if (path === name || !lines.has(name)) lines.set(name, line);
        }
        cursor.continue();
      };
      transaction.oncomplete = () => {
        for (const line of lines.values()) Zeno.consoleLine(line);
        callback(null);
      };
      transaction.onabort = () => callback(transaction.error || new Error("the storage refused the change"));
    });
  }

  // The storage as the program's folder (IDBFS is there once the program's
  // script has run). Nothing is read or stored once it could not be read.
  function storageKind() {
    return Object.assign({}, IDBFS, {
      syncfs(mount, populate, callback) {
        if (Zeno.storageError) return callback(null);
        repairStoredRecords((error) => (error ? callback(error) : IDBFS.syncfs(mount, populate, callback)));
      },
    });
  }

  // Reads the folder back from the storage (`populate`), or stores it.
  function synced(populate) {
    return new Promise((resolve, reject) => FS.syncfs(populate, (error) => (error ? reject(error) : resolve())));
  }

  // The storage could not be read: nothing is stored for the rest of the
  // visit, so that what it holds is not replaced by less.
  function loadProblem(error) {
    if (Zeno.storageError) return;
    Zeno.storageError = reasonOf(error);
    Zeno.consoleLine(`The browser's storage could not be read (${Zeno.storageError}): ` +
      "a save lasts until the page is closed, and the storage is left as it was.");
  }

  Zeno.storeFiles = function () {
    if (Zeno.storageError) return Promise.resolve();
    return synced(false).then(
      () => {
        ++Zeno.storeCount;
        Zeno.storeError = null;
      },
      (error) => {
        Zeno.storeError = reasonOf(error);
        Zeno.consoleLine(`The browser's storage did not take this save (${Zeno.storeError}): ` +
          "it lasts until the page is closed.");
      },
    );
  };

  // The folder's database is opened as soon as the program's script has run,
  // while its WebAssembly may still be compiling; reading the folder back
  // waits for that (and meets any failure to open it again).
  let databaseOpened = Promise.resolve();
  Module.preInit = [].concat(Module.preInit || [], function () {
    databaseOpened = new Promise((resolve) => IDBFS.getDB(FOLDER, () => resolve()));
  });

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir(FOLDER);
    try {
      FS.mount(storageKind(), {}, FOLDER);
    } catch (error) {
      loadProblem(error);
    }
    FS.chdir(FOLDER);
    if (Zeno.storageError) return;
    addRunDependency("zeno-saved-game");
    databaseOpened
      .then(() => synced(true))
      .catch(loadProblem)
      .finally(() => removeRunDependency("zeno-saved-game"));
  });
  Module.onRuntimeInitialized = function () {
    Zeno.started = true;
  };
})();
