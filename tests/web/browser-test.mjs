// The browser test: the web build in the system's headless chromium. It loads the page,
// checks that the first frame shows the menu, plays level 1 with the mouse to its pass
// panel while a second tab waits, takes the reward, hands the game to the second tab and
// back, and checks that the level and the coins were kept; then the page as phones,
// keyboards, odd browsers and hidden tabs meet it.
//
//   node tests/web/browser-test.mjs PAGE_FOLDER CHROMIUM [SCREENSHOT_FOLDER]
import assert from "node:assert/strict";
import { cp, mkdtemp, readdir, readFile, rm, stat, writeFile } from "node:fs/promises";
import http from "node:http";
import { tmpdir } from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { GamePage, openBrowser, servePage } from "./GamePage.mjs";

const [folder, chromiumPath, shots = await mkdtemp(path.join(tmpdir(), "gatewatch-shots-"))] =
  process.argv.slice(2);
// The sentence the game shows in the page's strip, once there is one.
async function noticeOf(page) {
  await page.waitForFunction(() => document.getElementById("notice").textContent !== "", null, {
    timeout: 30000,
  });
  return page.textContent("#notice");
}

// The sentence the page shows over everything, once there is one.
async function messageOf(page) {
  await page.waitForSelector("#message", { state: "visible", timeout: 30000 });
  return page.textContent("#messageText");
}

// Resolves with the first console line of the page that matches.
function consoleLine(page, pattern, timeout = 30000) {
  return page.waitForEvent("console", { predicate: (m) => pattern.test(m.text()), timeout });
}

// A phone as the page meets it: 390x844 CSS pixels at three device pixels each, touch.
async function asPhone(page, width = 390, height = 844) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Emulation.setDeviceMetricsOverride",
                 { width, height, deviceScaleFactor: 3, mobile: true });
  await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  return cdp;
}

// A phone's touches: the first finger is the pointer, a second one is ignored.
async function checkTouch() {
  const page = await browser.context.newPage();
  const phone = new GamePage(page);
  await phone.load(url);
  await phone.takeWelcomePanels();
  const cdp = await browser.context.newCDPSession(page);
  await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  // Each event lists the fingers still on the screen.
  const touch = (type, fingers) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: fingers });
  const play = await phone.waitUntilShown("playBtn");
  const resting = { x: play.x, y: play.y * 0.3, id: 1 };
  await touch("touchStart", [resting]);
  await touch("touchStart", [resting, { x: play.x, y: play.y, id: 2 }]);
  await touch("touchEnd", [resting]);
  await touch("touchEnd", []);
  await phone.waitGameSeconds(1.5);  // OK would show 0.8 s after Play
  assert.equal((await phone.widget("okBtn")).shown, false, "a second finger pressed Play");
  await touch("touchStart", [{ x: play.x, y: play.y, id: 3 }]);
  await touch("touchEnd", []);
  await phone.waitUntilShown("okBtn");
  await page.close();
}

// With "?dev" the developer keys answer: S takes a screenshot, which the page offers as a
// download named as the desktop names its file, numbered on.
async function checkScreenshotDownloads() {
  const page = await browser.context.newPage();
  const dev = new GamePage(page);
  await dev.load(`${url}?dev`);
  for (const number of ["01", "02"]) {
    const download = page.waitForEvent("download", { timeout: 10000 });
    await page.keyboard.press("s");
    const file = await download;
    assert.equal(file.suggestedFilename(), `540x960_${number}.png`);
    const bytes = await readFile(await file.path());
    assert.ok(bytes.length > 10000 && bytes.subarray(1, 4).toString() === "PNG", "not a picture");
  }
  await page.close();
}

// Five stars in the rating box open the store's page in a new tab; the game's tab stays.
async function checkStoreLink() {
  const page = await browser.context.newPage();
  const player = new GamePage(page);
  await browser.context.route("https://play.google.com/**", (route) =>
    route.fulfill({ contentType: "text/html", body: "<title>store</title>" }));
  await player.load(url);
  await player.takeWelcomePanels();
  await player.click("settingBtn");
  await player.waitGameSeconds(0.6);  // the board pops in
  await player.click("RateUsBtn");
  await player.waitGameSeconds(1);
  await player.click("star5");
  await player.waitGameSeconds(0.3);
  await player.click("rateButton");
  // A tab opened without a way back to the game (noopener) is found among the tabs.
  const store = /^https:\/\/play\.google\.com\/store\/apps\/details\?id=/;
  let tab;
  for (let tries = 0; !(tab = browser.context.pages().find((p) => store.test(p.url()))); ++tries) {
    assert.ok(tries < 100, `no store tab; the page said:\n  ${player.log.join("\n  ")}`);
    await page.waitForTimeout(100);
  }
  assert.equal(page.url(), url, "the game's own tab moved");
  await tab.close();
  await page.close();
}

// A browser without WebGL 2 is told so in one sentence instead of a blank canvas.
async function checkWithoutWebGl2() {
  const page = await browser.context.newPage();
  await page.addInitScript(() => {
    const getContext = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (type, ...rest) {
      return type === "webgl2" ? null : getContext.call(this, type, ...rest);
    };
  });
  await page.goto(url);
  assert.match(await noticeOf(page), /^This browser cannot show Gatewatch, because it has no WebGL 2\.$/);
  await page.close();
}

// Storage that refuses every write (full, private mode): the game runs on from what it
// read and says once that progress will not be kept.
async function checkWithRefusedStorage() {
  const page = await browser.context.newPage();
  await page.addInitScript(() => {
    Storage.prototype.setItem = () => {
      throw new DOMException("the storage is full", "QuotaExceededError");
    };
  });
  const refused = new GamePage(page);
  await refused.load(url);
  assert.match(await noticeOf(page), /progress will not be kept/);
  const before = await refused.query();
  assert.equal(before.level, 2, "the kept level is still read");
  await refused.click("playBtn");
  await refused.waitUntilShown("okBtn");
  assert.ok((await refused.query()).frames > before.frames, "the game stopped");
  const told = refused.log.filter((line) => line.startsWith("prefs: the browser refused"));
  assert.equal(told.length, 1, `told ${told.length} times`);
  await page.close();
}

// On a phone the sound starts with the first tap (a touch's end: its start is no gesture
// the browser counts), and the picture is drawn at most at two device pixels per CSS
// pixel. Nothing here is asked with evaluate before the tap, which would count as one.
async function checkPhone() {
  const page = await browser.context.newPage();
  await asPhone(page);
  const cdp = await browser.context.newCDPSession(page);
  const firstFrame = consoleLine(page, /^page: first frame$/);
  const suspended = consoleLine(page, /^page: audio suspended$/);
  await page.goto(url);
  await Promise.all([firstFrame, suspended]);
  const running = consoleLine(page, /^page: audio running$/, 10000);
  const at = [{ x: 195, y: 40, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: at });
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await running;
  const drawn = await page.evaluate(() => [canvas.width, canvas.height]);
  assert.deepEqual(drawn, [780, 1688], "the phone's drawing buffer");
  await page.close();
}

// Held sideways, a phone is asked to turn upright and the game waits; upright again, the
// game shows and plays on.
async function checkPhoneTurned() {
  const page = await browser.context.newPage();
  const cdp = await asPhone(page, 844, 390);
  const player = new GamePage(page);
  await player.load(url);
  assert.ok(await page.isVisible("#turn"), "a phone held sideways is not asked to turn");
  assert.match(await page.textContent("#turn"), /^Turn your phone upright to play\.$/);
  const sideways = (await player.query()).frames;
  await page.waitForTimeout(500);
  assert.equal((await player.query()).frames, sideways, "the game ran on behind the sentence");
  await cdp.send("Emulation.setDeviceMetricsOverride",
                 { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
  await page.waitForSelector("#turn", { state: "hidden" });
  await player.waitGameSeconds(0.2);
  await page.close();
}

// The browser's own keys do what the browser does with them: the page takes none.
async function checkBrowserKeys() {
  const page = await browser.context.newPage();
  await page.addInitScript(() => {
    window.keysTaken = [];
    // Read once every listener has run.
    addEventListener("keydown", (e) => setTimeout(() => { if (e.defaultPrevented) keysTaken.push(e.key); }));
  });
  const player = new GamePage(page);
  await player.load(`${url}?dev`);
  for (const key of ["F5", "Control+r", "Control+f", "Control+p", "F11", "F12", "Alt+ArrowLeft", "Control+s"])
    await page.keyboard.press(key);
  await page.waitForTimeout(200);
  assert.deepEqual(await page.evaluate(() => keysTaken), [], "the page took browser keys");
  await page.close();
}

// Without WebAssembly, or opened as a file, the page says why in a sentence of its own.
async function checkCannotStart() {
  const cases = [
    { why: "no WebAssembly", goto: url, init: () => delete window.WebAssembly,
      said: /^This browser cannot show Gatewatch, because it has no WebAssembly\.$/ },
    { why: "a file", goto: `file://${path.resolve(folder, "index.html")}`,
      said: /^Gatewatch cannot start from a file; open it through a web server\.$/ },
  ];
  for (const { why, goto, init, said } of cases) {
    const page = await browser.context.newPage();
    if (init) await page.addInitScript(init);
    await page.goto(goto);
    assert.match(await messageOf(page), said, why);
    await page.waitForTimeout(1000);  // nothing else replaces it
    assert.match(await page.textContent("#messageText"), said, `${why}, a second later`);
    await page.close();
  }
}

// A lost WebGL context is said while it lasts; given back, the page plays on the same save.
async function checkLostContext() {
  const page = await browser.context.newPage();
  const player = new GamePage(page);
  await player.load(url);
  const before = await player.query();
  await page.evaluate(() => {
    window.loseContext = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    loseContext.loseContext();
  });
  assert.match(await messageOf(page), /^The game's picture was lost; it comes back in a moment\.$/);
  const reloaded = page.waitForNavigation();
  await page.evaluate(() => loseContext.restoreContext());
  await reloaded;
  await player.firstFrame();
  assert.equal((await player.query()).level, before.level, "the level after the picture came back");
  assert.ok(!(await page.isVisible("#message")), "the lost picture is still said");
  await page.close();
}

// A hidden tab stops the game; shown again ten minutes later, it plays on and offers the
// time away as a closed game's, on the offline panel.
async function checkHiddenTab() {
  const page = await browser.context.newPage();
  await page.clock.install();
  const player = new GamePage(page);
  await player.load(url);
  await player.takeWelcomePanels();
  const setVisibility = (state) => page.evaluate((s) => {
    Object.defineProperty(document, "visibilityState", { value: s, configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, state);
  await setVisibility("hidden");
  const hidden = (await player.query()).frames;
  await page.clock.fastForward("10:00");
  assert.equal((await player.query()).frames, hidden, "the hidden game ran on");
  await setVisibility("visible");
  await player.waitUntilShown("offlinePanel");
  await page.close();
}

// The page's fullscreen button asks the browser for fullscreen, and again to leave it.
async function checkFullscreen() {
  const page = await browser.context.newPage();
  await new GamePage(page).load(url);
  await page.click("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
  await page.click("#fullscreen");
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.close();
}

// A second tab loads nothing while the first plays (so it writes nothing), says so and
// offers to play here; asked, the first stops, and the second plays from its save. Opened
// before the first plays level 1 and asked after (main flow below).
async function openSecondTab() {
  const page = await browser.context.newPage();
  await page.goto(url);
  assert.match(await messageOf(page), /^Gatewatch is open in another tab\.$/);
  assert.ok(await page.isVisible("#playHere"), "no Play here");
  return new GamePage(page);
}

async function playInSecondTab(second, first, kept, level = 2) {
  const firstWaits = first.page.waitForNavigation();
  await second.page.bringToFront();
  await second.page.click("#playHere");
  await second.firstFrame();
  await firstWaits;
  assert.match(await messageOf(first.page), /^Gatewatch is open in another tab\.$/);
  const there = await second.query();
  assert.equal(there.level, level, "the second tab's level");
  assert.ok(BigInt(there.coins) >= BigInt(kept.coinKey), `the second tab has ${there.coins} coins`);
  // Closed, the second tab lets the first play again, from the same save.
  await second.page.close();
  await first.page.bringToFront();
  await first.firstFrame();
}

// A browser without locks keeps to one playing tab all the same: a second tab waits while
// the first renews its turn, says so, and its Play here takes the game with what the first
// had stored; closed, it gives the game back.
async function checkTabsWithoutLocks() {
  const open = async () => {
    const page = await browser.context.newPage();
    await page.addInitScript(() => { delete Navigator.prototype.locks; });
    return new GamePage(page);
  };
  const first = await open();
  await first.load(url);
  await first.takeWelcomePanels();
  const second = await open();
  await second.page.goto(url);
  assert.match(await messageOf(second.page), /^Gatewatch is open in another tab\.$/);
  assert.ok(await second.page.isVisible("#playHere"), "no Play here");
  await first.page.bringToFront();
  await second.page.waitForTimeout(5000);  // longer than a turn lasts unrenewed
  assert.equal(await second.page.evaluate(() => window.gatewatchFirstFrameAt), undefined,
               "the second tab started beside the first");
  const { level } = await first.query();
  await playInSecondTab(second, first, (await first.stored()).prefs, level);
  assert.equal((await first.query()).level, level, "the level was not kept over the hand-over");
  await first.page.close();
}

// Without locks, a heartbeat left in the storage decides at the start: one a few seconds
// old may be a tab still starting the game, whose beats come late, and the new tab waits
// until it is gone; one a minute old is a tab that went away unseen, and the new tab plays.
async function checkLeftHeartbeats() {
  const cases = [
    { why: "a heartbeat 8 s old", age: 8000, waits: true },
    { why: "a heartbeat a minute old", age: 60000, waits: false },
  ];
  for (const { why, age, waits } of cases) {
    const page = await browser.context.newPage();
    await page.addInitScript((age) => {
      delete Navigator.prototype.locks;
      localStorage.setItem("gatewatch.playing", JSON.stringify({ id: "gone", at: Date.now() - age }));
    }, age);
    const player = new GamePage(page);
    if (waits) {
      await page.goto(url);
      assert.match(await messageOf(page), /^Gatewatch is open in another tab\.$/, why);
      await page.waitForTimeout(2000);
      assert.equal(await page.evaluate(() => window.gatewatchFirstFrameAt), undefined, why);
      await page.evaluate(() => localStorage.removeItem("gatewatch.playing"));
      await player.firstFrame();
    } else {
      await player.load(url);
    }
    await page.close();
  }
}

// A GET of the page's server as it answers (nothing decoded); with `keep` false the body
// is counted, not kept.
function get(name, headers = {}, keep = true) {
  return new Promise((resolve, reject) => {
    http.get(new URL(name, url), { headers }, (response) => {
      const chunks = [];
      let size = 0;
      response.on("data", (chunk) => { size += chunk.length; if (keep) chunks.push(chunk); });
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers,
                                          body: Buffer.concat(chunks), size }));
      response.on("error", reject);
    }).on("error", reject);
  });
}

// The game's files are named by their content, kept for good and sent precompressed as
// the browser takes them; the page is revalidated; a hundred downloads at once of the
// largest file hold little memory.
async function checkServer() {
  const data = (await readdir(folder)).find((f) => /^gatewatch\.[0-9a-f]{12}\.data$/.test(f));
  assert.ok(data, "the data file is not named by its content");
  const plain = await readFile(path.join(folder, data));
  const decoders = { br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, undefined: (b) => b };
  const cases = [
    { accept: "gzip, deflate, br", encoding: "br" },
    { accept: "gzip", encoding: "gzip" },
    { accept: "br;q=0, gzip;q=0.5", encoding: "gzip" },
    { accept: "identity", encoding: undefined },
  ];
  for (const { accept, encoding } of cases) {
    const answer = await get(data, { "accept-encoding": accept });
    assert.equal(answer.headers["content-encoding"], encoding, `Accept-Encoding: ${accept}`);
    assert.match(answer.headers.vary, /Accept-Encoding/);
    assert.match(answer.headers["cache-control"], /immutable/);
    assert.ok(decoders[encoding](answer.body).equals(plain), `the ${encoding} copy differs`);
  }
  const page = await get("", { "accept-encoding": "gzip" });
  assert.equal(page.headers["cache-control"], "no-cache");
  assert.equal((await get("", { "if-none-match": page.headers.etag, "accept-encoding": "gzip" })).status, 304);

  const before = process.memoryUsage().rss;
  let peak = before;
  const sampler = setInterval(() => { peak = Math.max(peak, process.memoryUsage().rss); }, 10);
  const answers = await Promise.all(
    Array.from({ length: 100 }, () => get(data, { "accept-encoding": "gzip" }, false)));
  clearInterval(sampler);
  assert.ok(answers.every((a) => a.status === 200 && a.size === answers[0].size), "a download failed");
  const grewMiB = (peak - before) / 2 ** 20;
  assert.ok(grewMiB < 150, `100 downloads at once grew the server by ${grewMiB.toFixed(0)} MiB`);

  // The page carries its fonts trimmed to the game's glyphs (made beside the page folder;
  // whole, each is some 700 kB).
  for (const font of ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"]) {
    const { size } = await stat(path.join(folder, "..", "fonts", font));
    assert.ok(size < 200e3, `the page's ${font} is ${size} bytes`);
  }
}

// A repeat visit takes the game's files from what the browser kept (asking only for the
// page), and once the service worker has them the game starts without a network.
async function checkRepeatVisits() {
  const asked = [];
  const count = (request) => asked.push(request.url);
  server.on("request", count);
  const page = await browser.context.newPage();
  const player = new GamePage(page);
  await player.load(url);
  server.off("request", count);
  const game = asked.filter((name) => /gatewatch\.[0-9a-f]{12}\./.test(name));
  assert.deepEqual(game, [], "a repeat visit downloaded the game's files again");
  await page.evaluate(() => navigator.serviceWorker.ready);
  await browser.context.setOffline(true);
  try {
    await player.reload();
    assert.equal((await player.query()).state, "Menu", "offline");
  } finally {
    await browser.context.setOffline(false);
  }
  await page.close();
}

// A new build served where an old one was kept offline: the next visit shows the new
// page, its service worker replaces the old one and its cache, and offline the new page
// is what starts. (A copy of the page on a server of its own, changed as a build would.)
async function checkNewBuild() {
  const copy = await mkdtemp(path.join(tmpdir(), "gatewatch-page-"));
  await cp(folder, copy, { recursive: true });
  const served = await servePage(copy);
  const page = await browser.context.newPage();
  try {
    const player = new GamePage(page);
    await player.load(served.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cachesOf = () => page.evaluate(() => caches.keys());
    const [oldCache] = await cachesOf();

    const rewrite = async (name, from, to) => {
      const text = await readFile(path.join(copy, name), "utf8");
      assert.ok(text.includes(from), `${name} has no ${from}`);
      await writeFile(path.join(copy, name), text.replace(from, to));
      await rm(path.join(copy, `${name}.br`));
      await rm(path.join(copy, `${name}.gz`));
    };
    await rewrite("index.html", "<title>Gatewatch</title>", "<title>Gatewatch, the new build</title>");
    await rewrite("sw.js", 'const build = "', 'const build = "new');
    await player.reload();
    assert.equal(await page.title(), "Gatewatch, the new build", "the next visit kept the old page");
    for (let tries = 0; (await cachesOf()).includes(oldCache); ++tries) {
      assert.ok(tries < 100, `the old build's cache stays: ${await cachesOf()}`);
      await page.waitForTimeout(100);
    }
    await browser.context.setOffline(true);
    try {
      await player.reload();
      assert.equal(await page.title(), "Gatewatch, the new build", "offline, the old page");
    } finally {
      await browser.context.setOffline(false);
    }
  } finally {
    await page.close();
    served.server.close();
    await rm(copy, { recursive: true, force: true });
  }
}

// A save that is no save of ours is kept aside and the player is told once; a doctored
// negative balance is no balance: kept aside, the wallet starts from nothing.
async function checkUnreadableSaves() {
  const page = await browser.context.newPage();
  const player = new GamePage(page);
  // The store is written between the game's frames, while they are stopped.
  const store = (text) => page.evaluate((t) => {
    Module.pauseMainLoop();
    localStorage.setItem("gatewatch.prefs", t);
  }, text);
  await player.load(url);
  const save = await page.evaluate(() => localStorage.getItem("gatewatch.prefs"));
  await store("{not a save");
  await player.reload();
  assert.match(await noticeOf(page), /^The saved game could not be read: it was kept aside, and a new game begins\.$/);
  await page.click("#noticeClose");
  assert.ok(!(await page.isVisible("#strip")), "the strip stays after Close");
  await player.reload();
  await player.waitGameSeconds(0.5);
  assert.equal(await page.textContent("#notice"), "", "told again on the next visit");

  const doctored = JSON.parse(save);
  doctored.prefs.coinKey = "-500";
  await store(JSON.stringify(doctored));
  await player.reload();
  assert.ok(!(await player.query()).coins.startsWith("-"), "a negative balance was taken");
  assert.equal((await player.stored()).prefs.coinKeyUnreadable, "-500");
  // Put back as it was for the checks after this one.
  await store(save);
  await page.close();
}

// A share code in the page's address is played at once, as "Play a code" plays one; its
// pass panel's Share copies it to the browser's clipboard. A damaged code is its one
// sentence in the strip, and the game starts at its menu. (The code is the scenario
// script's, whose first line plays it on the desktop. Played over the save of the checks
// before, at level 2, the level has the dance offer of its fourth visitor.)
async function checkShareCodeInAddress() {
  const script = await readFile(new URL("../e2e/level_code.gws", import.meta.url), "utf8");
  const code = /^# options: --level (\S+)/.exec(script)[1];
  await browser.context.grantPermissions(["clipboard-read", "clipboard-write"], { origin: url });
  const page = await browser.context.newPage();
  const player = new GamePage(page);
  await player.load(`${url}#level=${code}`);
  await player.takeWelcomePanels();
  const current = (await player.query()).level;
  await player.click("okBtn");
  await player.judge(["left", "right", "right", "left", "left", "right", "right", "left"]);
  await player.waitUntilShown("gamePassPanel");
  assert.equal((await player.query()).level, current, "the shared level counted as the current one");
  await player.click("shareBtn");
  for (let tries = 0; (await page.evaluate(() => navigator.clipboard.readText())) !== code; ++tries) {
    assert.ok(tries < 100, "Share did not copy the code to the browser's clipboard");
    await page.waitForTimeout(50);
  }
  await page.close();

  const broken = await browser.context.newPage();
  const visitor = new GamePage(broken);
  await visitor.load(`${url}#level=${code.slice(0, -3)}`);
  assert.equal(await noticeOf(broken),
               "That code is damaged: paste the whole code just as it was shared.");
  await visitor.takeWelcomePanels();
  assert.equal((await visitor.query()).state, "Menu");
  await broken.close();
}

// Level 1 played rightly: only visitors 1 and 5 wear a bow tie.
const kLevel1 = ["left", "right", "left", "left", "left", "right", "left", "left"];

const { server, url } = await servePage(folder);
const browser = await openBrowser(chromiumPath);
// Every call of the page to the vibrator, which a desktop browser has but never feels.
await browser.context.addInitScript(() => {
  window.gatewatchVibrations = [];
  navigator.vibrate = (pattern) => window.gatewatchVibrations.push(pattern) > 0;
});
const game = new GamePage(browser.context.pages()[0] || (await browser.context.newPage()));
// What the first paint shows: the game's name over a loading bar.
await game.page.addInitScript(() => document.addEventListener("DOMContentLoaded", () => {
  const loading = document.getElementById("loading");
  window.firstPaint = loading && getComputedStyle(loading).display !== "none" ? loading.innerText : "";
}));
let failed = false;
try {
  await checkServer();
  await game.load(url);
  assert.equal(await game.page.evaluate(() => firstPaint), "Gatewatch", "the first paint");
  assert.equal(await game.page.evaluate(() => document.getElementById("fill").style.width), "100%",
               "the loading bar did not fill");
  const second = await openSecondTab();
  await game.page.bringToFront();  // a tab behind another gets few frames
  await game.takeWelcomePanels();
  const coinsBefore = BigInt((await game.query()).coins);

  const menu = await game.waitUntilShown("playBtn");
  const picture = await game.screenshot(path.join(shots, "menu.png"));
  const colours = await game.colours(picture, menu);
  assert.ok(colours.distinct > 50, `the menu shows only ${colours.distinct} colours`);
  const [r, g, b] = colours.at;
  assert.ok(g > r && g > b, `the Play button is not green on the screen: rgb ${colours.at}`);
  const start = await game.query();
  assert.equal(start.state, "Menu");
  assert.equal(start.level, 1);

  await game.click("playBtn");
  await game.click("okBtn");
  await game.judge(kLevel1);
  await game.waitUntilShown("gamePassPanel");
  const vibrations = await game.page.evaluate(() => window.gatewatchVibrations);
  assert.ok(vibrations.length >= kLevel1.length, `${vibrations.length} vibrations for 8 verdicts`);
  await game.screenshot(path.join(shots, "pass.png"));
  const passed = await game.query();
  assert.equal(passed.state, "Pass");
  assert.equal(passed.level, 2);

  // The reward lands in the wallet (where the coin plants keep adding too).
  await game.click("nextBtn");
  const rewarded = coinsBefore + 90n;
  for (let tries = 0; BigInt((await game.query()).coins) < rewarded; ++tries) {
    assert.ok(tries < 300, `the reward did not reach the wallet: ${(await game.query()).coins}`);
    await game.page.waitForTimeout(100);
  }

  // What the page had stored when it went is what the next visit starts from (the
  // second tab, open all the while, wrote nothing); the first tab then plays again.
  const kept = (await game.stored()).prefs;
  assert.equal(kept.bestStar1, 3);
  assert.equal(kept.savedLevelNum, 2);
  assert.ok(BigInt(kept.coinKey) >= rewarded, `stored ${kept.coinKey} coins, earned ${rewarded}`);
  await playInSecondTab(second, game, kept);
  const reloaded = await game.query();
  assert.equal(reloaded.level, 2, "the level was not kept over the hand-over");
  assert.ok(BigInt(reloaded.coins) >= BigInt(kept.coinKey),
            `the first tab again has ${reloaded.coins} coins, the page had stored ${kept.coinKey}`);

  // The browser decoded the clips the build encoded (beside the page folder), once for
  // each of the two visits, and what they play reached the speakers.
  const clips = (await readdir(path.join(folder, "..", "sounds"))).filter((f) => f.endsWith(".opus"));
  const decoded = `sound: ${clips.length} clips decoded from the page`;
  for (let tries = 0; game.log.filter((line) => line === decoded).length < 2; ++tries) {
    assert.ok(tries < 100, "the second visit did not decode its clips");
    await game.page.waitForTimeout(100);
  }
  const said = game.log.filter((line) => line.startsWith("sound:"));
  assert.deepEqual(said.filter((line) => line !== "sound: the first sound plays"),
                   Array(2).fill(decoded), "the page's sound");
  assert.ok(said.includes("sound: the first sound plays"), "the page's sound never played");
  // The renderer keeps to what WebGL 2 offers: the browser reports no GL error or warning.
  assert.deepEqual(game.log.filter((line) => /WebGL|GL_INVALID/.test(line)), []);
  await game.page.close();  // each check below plays in a tab of its own
  await checkRepeatVisits();
  await checkNewBuild();
  await checkPhone();
  await checkPhoneTurned();
  await checkBrowserKeys();
  await checkCannotStart();
  await checkLostContext();
  await checkHiddenTab();
  await checkTabsWithoutLocks();
  await checkLeftHeartbeats();
  await checkFullscreen();
  await checkTouch();
  await checkScreenshotDownloads();
  await checkStoreLink();
  await checkWithoutWebGl2();
  await checkWithRefusedStorage();
  await checkUnreadableSaves();
  await checkShareCodeInAddress();
  console.log(`browser test: passed (screenshots in ${shots})`);
} catch (error) {
  failed = true;
  // The message, and where in this file it was raised (a check's name, its line).
  const at = (error.stack || "").split("\n").filter((line) => line.includes("browser-test.mjs"));
  console.error(`browser test: FAILED: ${error.message}\n  ${at.join("\n  ")}`);
  console.error(`browser test: the page's console:\n  ${game.log.join("\n  ")}`);
  await game.screenshot(path.join(shots, "failure.png")).catch(() => {});
  console.error(`browser test: screenshots in ${shots}`);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
