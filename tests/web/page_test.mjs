// The browser build shows what the headless runner shows and sounds what it
// logs. Headless Chromium loads build-web/zenosphere.html from disk, is given
// the keys of a key script as real key presses, and after each step the canvas
// is compared pixel for pixel with the runner's screenshot of the same keys:
// the intro, the set-up screen, a three-player game after a launch, the game
// restored after the page is reloaded, and a damaged save refused. The launch
// sweep's tone changes, as the page scheduled them while some of its timers
// woke late, are compared with the runner's speaker log. Records in the
// browser's storage that would stop the saves are planted, and the page must
// clear them, say so, and save. On a phone-sized touch screen a game is
// played by taps on the page's key pad alone.
//
// The page's clock is held still at the moment the runner's clock reaches
// when the game takes its seed, so both draw the same galaxy.
//
// usage: node page_test.mjs PAGE.html ZENOSPHERE-HEADLESS [SCREENSHOT.png]
// With a third argument, the page at 1280x960 is saved there at the end, and
// the phone's page beside it (SCREENSHOT-phone.png).
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";

const [pagePath, runnerArg, screenshotPath] = process.argv.slice(2);
const runner = runnerArg && path.resolve(runnerArg);
if (!pagePath || !runnerArg) {
  console.error("usage: node page_test.mjs PAGE.html ZENOSPHERE-HEADLESS [SCREENSHOT.png]");
  process.exit(2);
}

const RUNNER_CLOCK = "12:00:00.00";
// The runner's clock when the game seeds: three seconds of the intro later.
const PAGE_CLOCK = { hours: 12, minutes: 0, seconds: 3, hundredths: 0 };
const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
const STEP_TIMEOUT_MS = 60000;

const work = fs.mkdtempSync(path.join(os.tmpdir(), "zeno-page-test-"));
let passed = 0;
let failed = 0;

function check(name, ok, detail) {
  if (ok) {
    ++passed;
    console.log(`ok   ${name}`);
  } else {
    ++failed;
    console.log(`FAIL ${name}: ${detail}`);
  }
}

// The runner in a folder of its own (which holds its saved game).
function runRunner(folder, keys, extra = []) {
  fs.mkdirSync(folder, { recursive: true });
  execFileSync(runner, ["--clock", RUNNER_CLOCK, "--keys", keys, ...extra], { cwd: folder });
}

function runnerScreenshot(folder, keys) {
  const file = path.join(folder, "screen.png");
  runRunner(folder, keys, ["--screenshot", file]);
  return fs.readFileSync(file).toString("base64");
}

// The runner's key-script syntax as key presses.
const NAMED_KEYS = {
  ENTER: "Enter", ESC: "Escape", BS: "Backspace", TAB: "Tab", SPACE: "Space", LBRACE: "{",
  UP: "ArrowUp", DOWN: "ArrowDown", LEFT: "ArrowLeft", RIGHT: "ArrowRight", HOME: "Home",
  END: "End", PGUP: "PageUp", PGDN: "PageDown", INS: "Insert", DEL: "Delete",
};
for (let f = 1; f <= 10; ++f) NAMED_KEYS[`F${f}`] = `F${f}`;

function keyPresses(script) {
  const presses = [];
  for (let i = 0; i < script.length; ++i) {
    const ch = script[i];
    if (ch !== "{") {
      presses.push(ch === " " ? "Space" : ch);
      continue;
    }
    const close = script.indexOf("}", i);
    const name = script.slice(i + 1, close);
    if (!(name in NAMED_KEYS)) throw new Error(`the page test cannot type {${name}}`);
    presses.push(NAMED_KEYS[name]);
    i = close;
  }
  return presses;
}

// Holds the page's clock still (the program measures its own delay from its
// waits when the clock does not move).
function stillClock({ hours, minutes, seconds, hundredths }) {
  const RealDate = Date;
  const still = new RealDate(2026, 0, 1, hours, minutes, seconds, hundredths * 10).getTime();
  class StillDate extends RealDate {
    constructor(...args) {
      if (args.length) super(...args);
      else super(still);
    }
    static now() {
      return still;
    }
  }
  globalThis.Date = StillDate;
}

// While globalThis.timerStall = { every, lateMs } is set, every `every`-th
// timer the page sets wakes `lateMs` late, as on a busy machine.
function stallableTimers() {
  const realSetTimeout = globalThis.setTimeout;
  let count = 0;
  globalThis.setTimeout = (callback, ms, ...rest) => {
    const stall = globalThis.timerStall;
    if (stall && ++count % stall.every === 0) ms = (ms || 0) + stall.lateMs;
    return realSetTimeout(callback, ms, ...rest);
  };
}
// Longer than the page schedules its sound ahead (60 ms), so the changes that
// follow a stall are scheduled too late for their moment.
const TIMER_STALL = { every: 25, lateMs: 100 };

// Until the program has looked for a key and found none left (it may be
// waiting, or playing music that a key would end).
async function settle(page) {
  await page.waitForFunction(
    () => globalThis.Zeno && Zeno.started && Zeno.keyWanted && Zeno.keys.length === 0,
    { timeout: STEP_TIMEOUT_MS, polling: 50 },
  );
  // Two frames: what was put into the canvas is on it.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// Until the program blocks for a key, as it does after a save once the save
// has gone to the browser's storage.
async function blocked(page) {
  await page.waitForFunction(() => Zeno.waitingForKey, { timeout: STEP_TIMEOUT_MS, polling: 50 });
}

async function type(page, script) {
  for (const key of keyPresses(script)) {
    await settle(page);
    await page.keyboard.press(key);
  }
  await settle(page);
}

// Pixels of the canvas that differ from the runner's PNG, which sits in the
// canvas's middle (the text screen is 640x400).
async function canvasDiffers(page, pngBase64) {
  return page.evaluate(async (png) => {
    const image = new Image();
    image.src = "data:image/png;base64," + png;
    await image.decode();
    const scratch = document.createElement("canvas");
    scratch.width = image.width;
    scratch.height = image.height;
    const context = scratch.getContext("2d");
    context.drawImage(image, 0, 0);
    const expected = context.getImageData(0, 0, image.width, image.height).data;
    const canvas = document.getElementById("screen");
    const top = (canvas.height - image.height) >> 1;
    const actual = canvas.getContext("2d").getImageData(0, top, image.width, image.height).data;
    let differ = 0;
    let first = null;
    for (let i = 0; i < expected.length; i += 4) {
      if (expected[i] !== actual[i] || expected[i + 1] !== actual[i + 1] || expected[i + 2] !== actual[i + 2]) {
        if (first === null) first = [(i / 4) % image.width, Math.floor(i / 4 / image.width)];
        ++differ;
      }
    }
    return { differ, first, size: [image.width, image.height] };
  }, pngBase64);
}

async function expectScreen(page, name, keysSoFar) {
  const png = runnerScreenshot(path.join(work, name), keysSoFar);
  const result = await canvasDiffers(page, png);
  check(`${name} screen`, result.differ === 0,
    `${result.differ} pixels differ (first at ${result.first}) in ${result.size}`);
}

// The launch sweep: 750 Hz up to 1000 Hz, each step sounded then silenced.
// Gives [milliseconds from its first tone, hz, ...the rest] of its changes.
function sweepOf(changes) {
  let start = -1;
  for (let i = 0; i < changes.length; ++i) if (changes[i][1] === 750) start = i;
  if (start < 0) return [];
  let end = start;
  while (end < changes.length && !(changes[end][1] === 0 && changes[end - 1][1] === 1000)) ++end;
  const t0 = changes[start][0];
  return changes.slice(start, end + 1).map(([ms, hz, ...rest]) => [ms - t0, hz, ...rest]);
}

// On the audio timeline each change sounds a fixed lead after its moment on
// the program's clock, or, if the page got to it too late for that, later:
// never sooner. Most are on time. Takes [ms, hz, audio ms, late] of each.
function checkAudioLead(changes) {
  const onTime = changes.filter(([, , , late]) => !late);
  if (onTime.length === 0 || onTime.length * 2 < changes.length)
    return `${onTime.length} of ${changes.length} changes on time`;
  const lead = onTime[0][2] - onTime[0][0];
  for (const [ms, hz, at, late] of changes) {
    const off = at - ms - lead;
    if (late ? off < -0.01 : Math.abs(off) > 0.01)
      return `the change to ${hz} Hz at ${ms} ms, ${late ? "late" : "on time"}, sounds ${off} ms off the lead`;
  }
  return null;
}

function compareSweeps(page, runner) {
  if (page.length === 0 || page.length !== runner.length)
    return `${page.length} changes in the page, ${runner.length} in the runner's log`;
  for (let i = 0; i < page.length; ++i) {
    if (page[i][1] !== runner[i][1] || Math.abs(page[i][0] - runner[i][0]) > 0.01)
      return `change ${i}: page ${page[i]}, runner ${runner[i]}`;
  }
  return null;
}

// In the page: cuts the stored saved game to half its length; gives the bytes
// left. The program's folder is IndexedDB's database of the same name.
function damageStoredSave() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open("/zeno");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const store = open.result.transaction("FILE_DATA", "readwrite").objectStore("FILE_DATA");
      const get = store.get("/zeno/Zenos.sav");
      get.onsuccess = () => {
        const entry = get.result;
        if (!entry) return reject(new Error("no saved game stored"));
        entry.contents = entry.contents.slice(0, entry.contents.length >> 1);
        const put = store.put(entry, "/zeno/Zenos.sav");
        put.onsuccess = () => resolve(Array.from(entry.contents));
        put.onerror = () => reject(put.error);
      };
    };
  });
}

// The modes the browser's storage records a folder, a file and a link with.
const FOLDER_MODE = 0o40755;
const FILE_MODE = 0o100644;
const LINK_MODE = 0o120777;

// In the page: replaces every record stored for the program's folder with
// `records` (a name in the folder: { mode, contents as an array, if any }).
function plantRecords(records) {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open("/zeno");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const transaction = open.result.transaction("FILE_DATA", "readwrite");
      const store = transaction.objectStore("FILE_DATA");
      store.clear();
      for (const [name, { mode, contents }] of Object.entries(records)) {
        const entry = { timestamp: new Date(), mode };
        if (contents) entry.contents = new Uint8Array(contents);
        store.put(entry, "/zeno/" + name);
      }
      transaction.oncomplete = () => resolve();
      transaction.onerror = () => reject(transaction.error);
    };
  });
}

// In the page: the records stored for the program's folder, as plantRecords takes them.
function storedRecords() {
  return new Promise((resolve, reject) => {
    const open = indexedDB.open("/zeno");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const records = {};
      const walk = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").openCursor();
      walk.onerror = () => reject(walk.error);
      walk.onsuccess = () => {
        const cursor = walk.result;
        if (!cursor) return resolve(records);
        const { mode, contents } = cursor.value;
        records[String(cursor.key).replace("/zeno/", "")] = contents
          ? { mode, contents: Array.from(new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength)) }
          : { mode };
        cursor.continue();
      };
    };
  });
}

// Records that would stop every save, stored before the page loads or while
// it plays; what the page keeps of the saved game then, and what it says.
const BLOCKING_RECORDS = [
  {
    name: "folder_as_saved_game",
    atLoad: { "Zenos.sav": { mode: FOLDER_MODE }, "Zenos.sav/inner": { mode: FILE_MODE, contents: [1, 2, 3] } },
    kept: null,
    said: ["Zenos.sav in the browser's storage was a folder: removed"],
  },
  {
    name: "link_as_saved_game_folder_as_new_save",
    atLoad: { "Zenos.sav": { mode: LINK_MODE }, "Zenos.sav.tmp": { mode: FOLDER_MODE } },
    kept: null,
    said: [
      "Zenos.sav in the browser's storage was not a file: removed",
      "Zenos.sav.tmp in the browser's storage was a folder: removed",
    ],
  },
  {
    name: "saved_game_without_contents",
    atLoad: { "Zenos.sav": { mode: FILE_MODE } },
    kept: [],
    said: ["Zenos.sav in the browser's storage was a file without its contents: kept as an empty file"],
  },
  {
    name: "folder_found_while_playing",
    whilePlaying: { "Zenos.sav.tmp": { mode: FOLDER_MODE } },
    kept: null,
    said: ["Zenos.sav.tmp in the browser's storage was a folder: removed"],
  },
];

// Keys that belong to the browser (with the modifiers held), and a game key
// beside them: whether the page is to take each.
const BROWSER_KEYS = [
  { keys: ["F1"], game: false },
  { keys: ["F5"], game: false },
  { keys: ["F10"], game: false },
  { keys: ["F11"], game: false },
  { keys: ["F12"], game: false },
  { keys: ["Control", "r"], game: false },
  { keys: ["Control", "Shift", "I"], game: false },
  { keys: ["Alt", "ArrowLeft"], game: false },
  { keys: ["Y"], game: true }, // the first key of the game played next
];

// In the page: records of each key press after the page's own listener,
// whether it was prevented and the codes it gave the game (which may have
// taken them already).
function watchKeys() {
  globalThis.keysSeen = [];
  let given = [];
  const push = Zeno.keys.push;
  Zeno.keys.push = function (...codes) {
    given.push(...codes);
    return push.apply(this, codes);
  };
  window.addEventListener("keydown", (event) => {
    if (!["Control", "Shift", "Alt"].includes(event.key))
      keysSeen.push({ key: event.key, prevented: event.defaultPrevented, given });
    given = [];
  });
}

// Keys typed in the launch game, the prompt they bring up, and words the keys
// panel must then show.
const KEYS_PANEL = [
  ["k", "the quit question", ["Y quit"]],
  ["N", "the game-phase menu", ["X exit", "N new game", "S save", "D done"]],
  ["DDL", "the ship number", ["1 to 3"]],
  ["1k", "the destination", ["arrows", "Enter"]],
];

// The picture's size on pages of these sizes: a whole scale where that fills
// most of the room above the keys panel's strip (40 px), else the largest 4:3
// size; where the strip alone would cost the whole scale, the whole page's
// height and the panel below. The last is the size the test plays at.
const PICTURE_SIZES = [
  { page: [1920, 1080], picture: [1280, 960] },
  { page: [800, 600], picture: [640, 480] },
  { page: [1000, 700], picture: [880, 660] },
  { page: [1280, 960], picture: [1280, 960] },
];

// In the page: the picture's box on the page, and what has the focus.
function pictureBox() {
  const { width, height, x, y } = document.getElementById("screen").getBoundingClientRect();
  return { width, height, x, y, focus: document.activeElement.tagName };
}

// In the page: whether the keys panel lies below the picture, clear of it,
// and whether the touch pad shows.
function belowPicture() {
  const picture = document.getElementById("screen").getBoundingClientRect();
  return {
    keysClear: document.getElementById("keys").getBoundingClientRect().top >= picture.bottom,
    pad: document.getElementById("pad").checkVisibility(),
  };
}

async function pressChord(page, keys) {
  for (const key of keys) await page.keyboard.down(key);
  for (const key of [...keys].reverse()) await page.keyboard.up(key);
}

// Touch screens and the picture's size on them, the pad beside the picture
// or below it: a small phone held sideways, one held upright, and the phone
// held sideways that the game is tapped on.
const PHONES = [
  { page: [667, 375], picture: [347, 260] },
  { page: [390, 844], picture: [390, 292] },
  { page: [844, 390], picture: [520, 390] },
];
// A fingertip's size, in CSS pixels.
const SMALLEST_KEY = 44;
const phoneViewport = ([width, height]) =>
  ({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: width > height });
// A game for two played by taps alone: player 1 launches ship 1 with one
// battle fleet to the next sector on the right, where it arrives at once and
// fights, and ends the turn; player 2's production phase follows.
const TAPPED_GAME = "{ENTER}YN2DDL1{ENTER}{RIGHT}{ENTER}1{ENTER}0{ENTER} {ENTER}DDD";
// The keys player 2's production phase takes, as the pad lights them.
const TAPPED_GAME_LIT = ["D", "Q", "S"];

// In the page: the picture's and the pad's keys' boxes, those not wholly in
// the page's window, and what the pad lights.
function padBoxes() {
  const inside = (r) => r.left >= 0 && r.top >= 0 && r.right <= innerWidth && r.bottom <= innerHeight;
  const picture = document.getElementById("screen").getBoundingClientRect();
  const keys = [...document.querySelectorAll("#pad button")];
  const boxes = keys.map((key) => key.getBoundingClientRect());
  const style = getComputedStyle(keys[0]);
  return {
    picture: [picture.width, picture.height],
    outside: [picture, ...boxes].filter((box) => !inside(box)).length,
    keys: keys.length,
    smallest: Math.min(...boxes.map((box) => Math.min(box.width, box.height))),
    lit: keys.filter((key) => key.classList.contains("wanted")).map((key) => key.dataset.key).sort(),
    // No double-tap zoom or delay, no selection, no focus ring.
    touch: [style.touchAction, style.userSelect, style.outlineStyle, document.activeElement.tagName],
  };
}

async function tap(page, script) {
  for (const key of keyPresses(script)) {
    await settle(page);
    const button = await page.$(`#pad button[data-key="${key === "Space" ? " " : key}"]`);
    if (!button) throw new Error(`the pad has no ${key}`);
    const { x, y, width, height } = await button.boundingBox();
    await page.touchscreen.tap(x + width / 2, y + height / 2);
  }
  await settle(page);
}

const browser = await puppeteer.launch({
  executablePath: CHROMIUM,
  headless: true,
  userDataDir: path.join(work, "profile"),
  args: [
    "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
  ],
  defaultViewport: { width: 1280, height: 960 },
});

try {
  const page = await browser.newPage();
  page.on("pageerror", (error) => console.log(`page error: ${error.message}`));
  await page.evaluateOnNewDocument(stillClock, PAGE_CLOCK);
  await page.evaluateOnNewDocument(stallableTimers);
  const url = pathToFileURL(path.resolve(pagePath)).href;
  await page.goto(url);

  // A new game for three with sound, saved at once; then player 1's first
  // launch: ship 1 from home to the next sector on the right with one
  // battle fleet.
  await type(page, "");
  await expectScreen(page, "intro", "");
  // The picture takes no focus (which would draw a ring round it), and keeps
  // its box whatever shows below it later.
  for (const { page: [width, height], picture } of PICTURE_SIZES) {
    await page.setViewport({ width, height });
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const shown = await page.evaluate(pictureBox);
    check(`picture on a ${width}x${height} page`, shown.width === picture[0] && shown.height === picture[1],
      `${shown.width}x${shown.height}`);
    const below = await page.evaluate(belowPicture);
    check(`keys panel below the picture, no pad, on a ${width}x${height} page`, below.keysClear && !below.pad,
      JSON.stringify(below));
  }
  const box = await page.evaluate(pictureBox);
  check("picture without focus", box.focus === "BODY", box.focus);
  await type(page, "x");
  await expectScreen(page, "set_up", "x");

  // The browser's keys are neither prevented nor given to the game.
  await page.evaluate(watchKeys);
  for (const { keys, game } of BROWSER_KEYS) {
    await settle(page);
    await pressChord(page, keys);
    const seen = await page.evaluate(() => keysSeen.pop());
    check(`${keys.join("+")} ${game ? "taken by the game" : "left to the browser"}`,
      seen && seen.prevented === game && seen.given.length === (game ? 1 : 0), JSON.stringify(seen));
  }
  const save = "xYN3S";
  await type(page, save.slice(2));
  await blocked(page);
  const stored = await page.evaluate(() => ({
    count: Zeno.storeCount, error: Zeno.storageError || Zeno.storeError,
  }));
  check("save stored", stored.count > 0 && !stored.error, JSON.stringify(stored));

  const launch = save + "kNDDL1k{RIGHT}{ENTER}1{ENTER}0{ENTER} k";
  const toneStart = await page.evaluate((stall) => {
    globalThis.timerStall = stall;
    return Zeno.toneLog.length;
  }, TIMER_STALL);
  // The keys panel below the picture follows the prompt on the message line.
  const keysShown = () => page.evaluate(() => document.getElementById("keys").textContent);
  let before = await keysShown();
  let typed = save.length;
  for (const [keys, prompt, words] of KEYS_PANEL) {
    await type(page, keys);
    typed += keys.length;
    const shown = await keysShown();
    check(`keys panel at ${prompt}`, shown !== before && words.every((word) => shown.includes(word)), shown);
    before = shown;
  }
  await type(page, launch.slice(typed));
  await page.evaluate(() => (globalThis.timerStall = null));
  await expectScreen(page, "launched", launch);

  const pageTones = await page.evaluate((from) => Zeno.toneLog.slice(from), toneStart);
  const logFile = path.join(work, "sweep", "speaker.log");
  runRunner(path.join(work, "sweep"), launch, ["--speaker-log", logFile]);
  const runnerTones = fs.readFileSync(logFile, "utf8").trim().split("\n")
    .map((line) => line.split(" ").map(Number));
  const runnerSweep = sweepOf(runnerTones);
  const pageSweep = sweepOf(pageTones.map(([us, hz, at, late]) => [us / 1000, hz, at * 1000, late]));
  // However late the page's timers woke, the program's clock moved on by its waits.
  const onClock = compareSweeps(pageSweep, runnerSweep);
  check("launch sweep on the program's clock", onClock === null, onClock);
  // Scheduled on the audio timeline (the first key started the audio).
  const unscheduled = pageTones.filter(([, , at]) => at === null).length;
  const late = pageSweep.filter(([, , , isLate]) => isLate).length;
  check("timers stalled in the launch sweep", late > 0, "no change of the sweep was late");
  const onAudio = unscheduled ? `${unscheduled} changes not scheduled` : checkAudioLead(pageSweep);
  check(`launch sweep on the audio timeline (${late} of ${pageSweep.length} changes late)`,
    onAudio === null, onAudio);
  if (screenshotPath) await page.screenshot({ path: screenshotPath });

  // Once the sweep has sounded and the speaker has been still for a while,
  // the audio context rests; the sounds of the next phase wake it, each again
  // a fixed lead after its moment on the program's clock.
  const rest = await page
    .waitForFunction(() => Zeno.audioState() === "suspended" && Zeno.audioRests.at(-1), { timeout: 10000 })
    .then((handle) => handle.jsonValue(), () => null);
  // It waits longer than the longest rest inside the game's tunes (under 0.2 s).
  const still = await page.evaluate(() => Zeno.stillBeforeRestS);
  check("audio rests once the sweep has sounded", still > 0.2 && rest && rest[0] - rest[1] >= still - 0.01,
    `${JSON.stringify(rest)}, still for ${still} s`);
  const [wakeFrom, restsBefore] = await page.evaluate(() => [Zeno.toneLog.length, Zeno.audioRests.length]);
  await type(page, "d");
  await page.waitForFunction((from) => Zeno.toneLog.length >= from + 200, { timeout: STEP_TIMEOUT_MS }, wakeFrom);
  const [woken, restsAfter, stateAfter] = await page.evaluate(
    (from, rests) => [Zeno.toneLog.slice(from), Zeno.audioRests.slice(rests), Zeno.audioState()],
    wakeFrom, restsBefore);
  // Its timeline moves again: running, or resting anew (which it can only
  // once its timeline has passed the last change).
  check("audio wakes for the next sounds", stateAfter === "running" || restsAfter.length > 0,
    `${stateAfter}, ${restsAfter.length} rests`);
  // Up to the next rest, which ties the clocks anew.
  const wokenChanges = woken.map(([us, hz, at, late]) => [us / 1000, hz, at * 1000, late])
    .filter(([, , at]) => !restsAfter.length || at <= restsAfter[0][1] * 1000);
  const wokenLead = wokenChanges.length < 10 ? `${wokenChanges.length} changes` : checkAudioLead(wokenChanges);
  check(`sounds after a rest on the audio timeline (${wokenChanges.length} changes)`, wokenLead === null, wokenLead);

  // The page reloaded: the game saved before the launch is restored from the
  // browser's storage.
  await page.reload();
  await type(page, "xNY");
  runRunner(path.join(work, "restored"), save);
  await expectScreen(page, "restored", "xNY");

  // The player's report goes to the printer, which the page offers as a
  // download of the same bytes the runner prints.
  const report = "xNYDQRYP";
  await type(page, report.slice(3));
  runRunner(path.join(work, "restored"), report);
  const expected = fs.readFileSync(path.join(work, "restored", "Zenos.prn"), "latin1");
  const printed = await page.evaluate(async () => {
    const link = document.getElementById("printer");
    if (link.hidden) return null;
    const bytes = new Uint8Array(await (await fetch(link.href)).arrayBuffer());
    return { name: link.download, text: String.fromCharCode(...bytes) };
  });
  check("printed report", printed && printed.name === "Zenos.prn" && printed.text === expected,
    printed ? `${printed.name}: ${printed.text.length} bytes, the runner's ${expected.length}` : "no download offered");
  const boxWithLink = await page.evaluate(pictureBox);
  check("picture keeps its box below the download link", JSON.stringify(boxWithLink) === JSON.stringify(box),
    `${JSON.stringify(boxWithLink)}, at first ${JSON.stringify(box)}`);

  // A saved game damaged in the browser's storage is refused on restore, as
  // the same damaged file is on disk.
  const damaged = await page.evaluate(damageStoredSave);
  const damagedFolder = path.join(work, "damaged");
  fs.mkdirSync(damagedFolder);
  fs.writeFileSync(path.join(damagedFolder, "Zenos.sav"), Buffer.from(damaged));
  await page.reload();
  await type(page, "xNY");
  await expectScreen(page, "damaged", "xNY");

  // Each record that would stop the saves is cleared as the page loads, or
  // as it stores a save; the page says so, restores what it keeps as the
  // runner restores the same file, and the next save lands in the storage.
  for (const { name, atLoad = {}, whilePlaying, kept, said } of BLOCKING_RECORDS) {
    await page.evaluate(plantRecords, atLoad);
    await page.reload();
    await type(page, "xNY");
    const folder = path.join(work, name);
    fs.mkdirSync(folder);
    if (kept) fs.writeFileSync(path.join(folder, "Zenos.sav"), Buffer.from(kept));
    await expectScreen(page, name, "xNY");
    if (whilePlaying) await page.evaluate(plantRecords, whilePlaying);
    // A key clears the refused restore; then a new game for three, saved.
    const saveAfter = "kNN3S";
    await type(page, saveAfter);
    await blocked(page);
    runRunner(folder, "xNY" + saveAfter);
    const saved = Array.from(fs.readFileSync(path.join(folder, "Zenos.sav")));
    const records = await page.evaluate(storedRecords);
    check(`${name}: the save stored`,
      JSON.stringify(records) === JSON.stringify({ "Zenos.sav": { mode: FILE_MODE, contents: saved } }),
      Object.entries(records).map(([key, { mode, contents }]) =>
        `${key} mode ${mode.toString(8)}, ${contents ? contents.length : "no"} bytes`).join("; "));
    const shown = await page.evaluate(() => document.getElementById("console").textContent);
    const lines = shown.split("\n").filter(Boolean);
    check(`${name}: the page says so`,
      lines.length === said.length && lines.every((line, i) => line.startsWith(said[i])), JSON.stringify(lines));
    const boxWithLines = await page.evaluate(pictureBox);
    check(`${name}: picture keeps its box`, JSON.stringify(boxWithLines) === JSON.stringify(box),
      `${JSON.stringify(boxWithLines)}, at first ${JSON.stringify(box)}`);
  }

  // A key pressed as soon as the page has loaded, while the intro still takes
  // the machine's timing, is kept for the intro.
  await page.reload({ waitUntil: "domcontentloaded" });
  const early = await page.evaluate(() => !Zeno.keyWanted);
  await page.keyboard.press("x");
  await settle(page);
  check("key pressed during the intro's timing", early, "the intro already wanted a key");
  await expectScreen(page, "set_up_after_early_key", "x");

  // Quitting closes the screen and says goodbye on the page.
  await type(page, "NN2X");
  await page.keyboard.press("Y"); // the program ends: no key is wanted again
  const farewell = await page.waitForFunction(
    () => document.getElementById("console").textContent, { timeout: STEP_TIMEOUT_MS });
  check("farewell", (await farewell.jsonValue()) === "Thanks for Playing ZENOSPHERE!\n",
    JSON.stringify(await farewell.jsonValue()));
  // The last frame, dimmed, says the game has ended and how to play again;
  // keys are the browser's once more.
  await page.evaluate(watchKeys);
  await page.keyboard.press("Enter");
  const end = await page.evaluate(() => {
    const word = document.getElementById("ended");
    return {
      word: word && word.checkVisibility() ? word.innerText.replace(/\s+/g, " ") : null,
      picture: document.getElementById("screen").checkVisibility(),
      filter: getComputedStyle(document.getElementById("screen")).filter,
      enter: keysSeen.pop(),
    };
  });
  check("the last frame says the game has ended",
    end.word === "The game has ended. Reload the page (F5) to play again." && end.picture &&
      end.filter.startsWith("brightness") && !end.enter.prevented && end.enter.given.length === 0,
    JSON.stringify(end));

  // On a touch screen the pad shows, and the picture and the whole pad are in
  // the page's window; on a phone held sideways a game is played by taps alone.
  const phone = await (await browser.createBrowserContext()).newPage();
  phone.on("pageerror", (error) => console.log(`phone page error: ${error.message}`));
  await phone.evaluateOnNewDocument(stillClock, PAGE_CLOCK);
  await phone.emulate({ viewport: phoneViewport(PHONES[0].page), userAgent: await browser.userAgent() });
  await phone.goto(url);
  await settle(phone);
  let atStart;
  for (const { page: size, picture } of PHONES) {
    await phone.setViewport(phoneViewport(size));
    await phone.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    atStart = await phone.evaluate(padBoxes);
    check(`phone ${size.join("x")}: picture and pad in the window`, atStart.outside === 0 && atStart.keys === 31 &&
      atStart.smallest >= SMALLEST_KEY && JSON.stringify(atStart.picture) === JSON.stringify(picture),
      JSON.stringify(atStart));
  }
  check("phone: the pad's keys take no zoom, selection or focus",
    JSON.stringify(atStart.touch) === JSON.stringify(["manipulation", "none", "none", "BODY"]),
    JSON.stringify(atStart.touch));
  await tap(phone, TAPPED_GAME);
  await expectScreen(phone, "tapped", TAPPED_GAME);
  const atEnd = await phone.evaluate(padBoxes);
  check("phone: the pad lights the prompt's keys", JSON.stringify(atEnd.lit) === JSON.stringify(TAPPED_GAME_LIT),
    JSON.stringify(atEnd.lit));
  const unlit = (boxes) => JSON.stringify({ ...boxes, lit: [] });
  check("phone: picture and pad stay", unlit(atEnd) === unlit(atStart),
    `${JSON.stringify(atEnd)}, at first ${JSON.stringify(atStart)}`);
  if (screenshotPath) await phone.screenshot({ path: screenshotPath.replace(/(\.png)?$/, "-phone.png") });

  // Where the pointer is fine (a laptop with a touch screen), the pad comes
  // with the first touch.
  const laptop = await phone.browserContext().newPage();
  await laptop.goto(url);
  const padShown = () => laptop.evaluate(() => document.getElementById("pad").checkVisibility());
  const padBefore = await padShown();
  await laptop.evaluate(() => window.dispatchEvent(new Event("touchstart")));
  const padAfter = await padShown();
  check("the pad comes with the first touch", !padBefore && padAfter, `before ${padBefore}, after ${padAfter}`);
} finally {
  await browser.close();
  fs.rmSync(work, { recursive: true, force: true });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
