// The web copy as a visitor meets it, in headless chromium on software GL:
//   - each file the page loads, plain and as the server sends it (brotli, gzip)
//   - first frame and first interactive (the Play button answers) on localhost and on a
//     slow 4G network with a 4x slower CPU, first visit (a fresh profile) and repeat visit
//   - frames per second of level 1 in play at 540x960, 1080x1920 and as a phone
//     (390x844 at pixel ratio 3, CPU 4x slower), beside a page that draws nothing (the
//     floor: the browser's own frame rate here)
//   - the page's memory (JS heap and the game's heap) in play
// With a second page folder (BEFORE) the phone's frame rate is measured for both, one
// after the other, twice.
//
//   node bench/web_visits.mjs PAGE_FOLDER CHROMIUM [BEFORE_PAGE_FOLDER]
import { readdir, stat } from "node:fs/promises";
import path from "node:path";
import { GamePage, openBrowser, servePage } from "../tests/web/GamePage.mjs";

const [folder, chromiumPath, beforeFolder] = process.argv.slice(2);
const fixed = (x, digits = 1) => x.toFixed(digits);

// Slow 4G as browser tools define it: 150 ms round trip, 1.6 Mbit/s down, 750 kbit/s up.
const slow4g = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

async function fileSizes() {
  const rows = [];
  for (const name of (await readdir(folder)).sort()) {
    if (/\.(gz|br)$/.test(name) || /^gatewatch\.(js|wasm|data)$/.test(name)) continue;
    const size = async (suffix) => (await stat(path.join(folder, name + suffix)).catch(() => null))?.size;
    rows.push({ name, plain: await size(""), br: await size(".br"), gzip: await size(".gz") });
  }
  return rows;
}

// Opens the page (throttled or not) and times the first frame and the first moment the
// Play button is there to be pressed, from the navigation's start.
async function visit(context, url, throttled) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send("Network.enable");
  if (throttled) {
    await cdp.send("Network.emulateNetworkConditions", slow4g);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 4 });
  }
  const game = new GamePage(page);
  const firstFrame = await game.load(url);
  await game.waitUntilShown("playBtn", 60000);
  const interactive = await page.evaluate(() => performance.now());
  await page.close();
  return { firstFrame, interactive };
}

async function visits(url) {
  const rows = [];
  for (const throttled of [false, true]) {
    const browser = await openBrowser(chromiumPath);
    try {
      const first = await visit(browser.context, url, throttled);
      const repeat = await visit(browser.context, url, throttled);
      rows.push({ throttled, first, repeat });
    } finally {
      await browser.close();
    }
  }
  return rows;
}

// Frames per second over 3 s of level 1 in play; the page's memory then.
async function framesPerSecond(url, { width, height, scale = 1, mobile = false, cpu = 1 }) {
  const browser = await openBrowser(chromiumPath);
  try {
    const page = await browser.context.newPage();
    const cdp = await browser.context.newCDPSession(page);
    await cdp.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: scale, mobile });
    const game = new GamePage(page);
    await game.load(url);
    await game.takeWelcomePanels();
    await game.click("playBtn");
    await game.click("okBtn");
    await page.waitForTimeout(500);
    if (cpu > 1) await cdp.send("Emulation.setCPUThrottlingRate", { rate: cpu });
    const fps = await countFrames(page);
    await cdp.send("Emulation.setCPUThrottlingRate", { rate: 1 });
    await cdp.send("Performance.enable");
    const { metrics } = await cdp.send("Performance.getMetrics");
    const jsHeap = metrics.find((m) => m.name === "JSHeapUsedSize").value;
    const gameHeap = await page.evaluate(() => Module.HEAP8.length);
    const drawn = await page.evaluate(() => [canvas.width, canvas.height]);
    return { fps, jsHeap, gameHeap, drawn };
  } finally {
    await browser.close();
  }
}

function countFrames(page) {
  return page.evaluate(() => new Promise((resolve) => {
    let frames = 0;
    const start = performance.now();
    const tick = (now) => {
      ++frames;
      if (now - start < 3000) requestAnimationFrame(tick);
      else resolve((frames * 1000) / (now - start));
    };
    requestAnimationFrame(tick);
  }));
}

async function floorFramesPerSecond() {
  const browser = await openBrowser(chromiumPath);
  try {
    const page = await browser.context.newPage();
    await page.setContent("<p>nothing</p>");
    return await countFrames(page);
  } finally {
    await browser.close();
  }
}

const { server, url } = await servePage(folder);
const before = beforeFolder ? await servePage(beforeFolder) : null;
const MB = (bytes) => (bytes === undefined ? "-" : (bytes / 1e6).toFixed(3));
try {
  console.log("file: plain / brotli / gzip MB");
  for (const row of await fileSizes()) console.log(`  ${row.name}: ${MB(row.plain)} / ${MB(row.br)} / ${MB(row.gzip)}`);
  for (const { throttled, first, repeat } of await visits(url)) {
    console.log(`${throttled ? "slow 4G, CPU 4x" : "localhost"}: first visit: first frame ${fixed(first.firstFrame, 0)} ms, ` +
      `interactive ${fixed(first.interactive, 0)} ms; repeat: ${fixed(repeat.firstFrame, 0)} ms, ${fixed(repeat.interactive, 0)} ms`);
  }
  console.log(`floor (a page that draws nothing): ${fixed(await floorFramesPerSecond())} frames/s`);
  const sizes = [
    ["540x960", { width: 540, height: 960 }],
    ["1080x1920", { width: 1080, height: 1920 }],
    ["phone 390x844 x3, CPU 4x", { width: 390, height: 844, scale: 3, mobile: true, cpu: 4 }],
  ];
  for (const [name, size] of sizes) {
    const r = await framesPerSecond(url, size);
    console.log(`${name}: ${fixed(r.fps)} frames/s, drawn ${r.drawn.join("x")}, JS heap ${MB(r.jsHeap)} MB, game heap ${MB(r.gameHeap)} MB`);
  }
  if (before) {
    const phone = sizes[2][1];
    for (let round = 0; round < 2; ++round) {
      for (const [name, at] of [["before", before.url], ["after", url]]) {
        const r = await framesPerSecond(at, phone);
        console.log(`phone ${name}: ${fixed(r.fps)} frames/s, drawn ${r.drawn.join("x")}`);
      }
    }
  }
} finally {
  server.close();
  before?.server.close();
}
