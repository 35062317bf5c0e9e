// What the browser page costs, against a plain canvas page measured in the
// same run: headless Chromium (a fresh browser for every load) opens each
// page from disk in turn, ROUNDS times, and the medians are printed.
//
//   node tools/measure-page.mjs idle SECONDS ROUNDS PAGE.html...
//     The CPU of the whole browser (every process) while the page waits: a
//     game page is given sound and the intro theme (x, y, three seconds of
//     the theme, n) and waits at the next question; the plain page draws its
//     picture once. Measured over SECONDS, after the speaker has been still
//     for STILL_S. Printed: share of a core (the time every thread of the
//     browser has run, from the kernel's scheduler statistics), the browser's
//     audio process apart; ZENO_MEASURE_VERBOSE=1 lists every process.
//   node tools/measure-page.mjs first-picture ROUNDS PAGE.html...
//     The time from asking the browser for the page to the first frame shown
//     after the page first puts a picture on its canvas (the intro, for the
//     game), in milliseconds.
//
// The plain page is written by this script: a black page with a 640x480
// canvas, on which its script puts one picture of coloured bands as it loads.
// Needs the page test's node modules (make test-web, or npm ci in tests/web).
import fs from "node:fs";
import { createRequire } from "node:module";
import os from "node:os";
import path from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, "..", "tests", "web", "package.json"));
const puppeteer = require("puppeteer-core");

const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";
// How long the speaker has been still before the idle measure begins: the
// theme's last note, the page's rest after it, and a margin.
const STILL_S = 4;

const PLAIN_PAGE = `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>PLAIN</title>
<style>html, body { margin: 0; background: #000; } canvas { display: block; margin: auto; }</style>
</head><body><canvas id="screen" width="640" height="480"></canvas>
<script>
  const context = document.getElementById("screen").getContext("2d", { alpha: false });
  const image = context.createImageData(640, 480);
  for (let i = 0; i < 640 * 480; ++i) {
    const band = ((i % 640) / 40 + i / 640 / 40) & 15;
    image.data.set([band * 16, band * 15, band * 13, 255], 4 * i);
  }
  context.putImageData(image, 0, 0);
</script></body></html>
`;

// Marks when the page first puts a picture on a canvas, and when the next
// frame after it is shown; as milliseconds since the epoch.
function watchFirstPicture() {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (!globalThis.firstPictureAt && !globalThis.firstPicturePut) {
      globalThis.firstPicturePut = true;
      requestAnimationFrame(() => (globalThis.firstPictureAt = performance.timeOrigin + performance.now()));
    }
    return put.apply(this, args);
  };
}

async function launch() {
  return puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: fs.mkdtempSync(path.join(work, "profile-")),
    args: [
      "--headless", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ],
    defaultViewport: { width: 1280, height: 960 },
  });
}

// Nanoseconds the threads of a process have run (the scheduler's statistics).
function runNs(pid) {
  let sum = 0;
  for (const task of fs.readdirSync(`/proc/${pid}/task`)) {
    sum += Number(fs.readFileSync(`/proc/${pid}/task/${task}/schedstat`, "utf8").split(" ")[0]);
  }
  return sum;
}

// Every process of the browser: [pid, kind, nanoseconds run so far].
function browserProcesses(rootPid) {
  const children = new Map();
  for (const name of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${name}/stat`, "utf8");
      const ppid = Number(stat.slice(stat.lastIndexOf(")") + 2).split(" ")[1]);
      if (!children.has(ppid)) children.set(ppid, []);
      children.get(ppid).push(Number(name));
    } catch {
      // the process has ended
    }
  }
  const found = [];
  const walk = (pid) => {
    try {
      // Chromium's helpers rewrite their command lines with spaces between the words.
      const args = fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").replace(/\0/g, " ");
      const type = /--type=(\S+)/.exec(args);
      const sub = /--utility-sub-type=(\S+)/.exec(args);
      const kind = type ? type[1] + (sub ? ":" + sub[1] : "") : "browser";
      found.push([pid, kind, runNs(pid)]);
    } catch {
      // the process has ended
    }
    for (const child of children.get(pid) || []) walk(child);
  };
  walk(rootPid);
  return found;
}

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

function isPlain(file) {
  return path.basename(file) === "plain.html";
}

// Share of a core over `seconds`: the whole browser, and its audio process.
async function idleOnce(file, seconds) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.goto(pathToFileURL(file).href);
    if (isPlain(file)) {
      await sleep(7500); // as long as the game's keys below take
    } else {
      await page.waitForFunction(() => globalThis.Zeno && Zeno.started, { timeout: 60000 });
      await sleep(4000); // the intro's three seconds
      await page.keyboard.press("x");
      await sleep(500);
      await page.keyboard.press("y"); // sound on: the theme plays
      await sleep(3000);
      await page.keyboard.press("n"); // the theme ends; the next question waits
    }
    await sleep(STILL_S * 1000);
    const pid = browser.process().pid;
    const before = new Map(browserProcesses(pid).map(([p, kind, t]) => [p, [kind, t]]));
    await sleep(seconds * 1000);
    const after = browserProcesses(pid);
    let all = 0;
    let audio = 0;
    const share = (ns) => (100 * ns) / 1e9 / seconds;
    for (const [p, kind, t] of after) {
      const used = t - (before.has(p) ? before.get(p)[1] : 0);
      all += used;
      if (kind.includes("audio")) audio += used;
      if (process.env.ZENO_MEASURE_VERBOSE) console.log(`  ${kind} ${p}: ${share(used).toFixed(3)} %`);
    }
    const state = isPlain(file) ? "" : await page.evaluate(() => Zeno.audioState());
    return { all: share(all), audio: share(audio), state };
  } finally {
    await browser.close();
  }
}

async function firstPictureOnce(file) {
  const browser = await launch();
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(watchFirstPicture);
    await page.goto("about:blank");
    const asked = Date.now();
    await page.goto(pathToFileURL(file).href);
    await page.waitForFunction(() => globalThis.firstPictureAt, { timeout: 60000, polling: 50 });
    const shown = await page.evaluate(() => globalThis.firstPictureAt);
    return shown - asked;
  } finally {
    await browser.close();
  }
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
}

const [mode, ...rest] = process.argv.slice(2);
const work = fs.mkdtempSync(path.join(os.tmpdir(), "zeno-measure-page-"));
const plain = path.join(work, "plain.html");
fs.writeFileSync(plain, PLAIN_PAGE);
const fixed = (x) => x.toFixed(3);

if (mode === "idle" && rest.length >= 3) {
  const [seconds, rounds] = rest.slice(0, 2).map(Number);
  const pages = [plain, ...rest.slice(2).map((p) => path.resolve(p))];
  const results = new Map(pages.map((p) => [p, []]));
  for (let round = 1; round <= rounds; ++round) {
    for (const file of pages) {
      const r = await idleOnce(file, seconds);
      results.get(file).push(r);
      console.log(`round ${round} ${file}: ${fixed(r.all)} % of a core (audio process ${fixed(r.audio)} %)` +
        (r.state ? `, audio context ${r.state}` : ""));
    }
  }
  const plainMedian = median(results.get(plain).map((r) => r.all));
  for (const file of pages) {
    const all = median(results.get(file).map((r) => r.all));
    const audio = median(results.get(file).map((r) => r.audio));
    console.log(`median ${file}: ${fixed(all)} % of a core (audio process ${fixed(audio)} %), ` +
      `${all - plainMedian >= 0 ? "+" : ""}${fixed(all - plainMedian)} % against the plain page`);
  }
} else if (mode === "first-picture" && rest.length >= 1) {
  const rounds = Number(rest[0]);
  const pages = [plain, ...rest.slice(1).map((p) => path.resolve(p))];
  const results = new Map(pages.map((p) => [p, []]));
  for (let round = 1; round <= rounds; ++round) {
    for (const file of pages) results.get(file).push(Math.round(await firstPictureOnce(file)));
  }
  const plainMedian = median(results.get(plain));
  for (const file of pages) {
    const times = results.get(file);
    const m = median(times);
    console.log(`${file} (${Math.round(fs.statSync(file).size / 1024)} KB): first picture after ` +
      `${[...times].sort((a, b) => a - b).join(" ")} ms (median ${m} ms, ${(m / plainMedian).toFixed(2)} ` +
      "times the plain page's)");
  }
} else {
  console.error("usage: node tools/measure-page.mjs idle SECONDS ROUNDS PAGE.html...\n" +
    "       node tools/measure-page.mjs first-picture ROUNDS PAGE.html...");
  process.exit(2);
}
fs.rmSync(work, { recursive: true, force: true });
