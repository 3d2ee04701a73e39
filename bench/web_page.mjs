// The web copy beside the desktop window, measured in one run on this machine, both on
// software GL (chromium's SwiftShader, Mesa's llvmpipe under Xvfb):
//   - page load to first frame in headless chromium, beside the desktop start to first frame
//   - the page's download size, compressed as the server sends it (brotli)
//   - frame time of level 1 in play (step, draw and GL finish), beside the desktop window's
//
//   xvfb-run -a -s "-screen 0 1080x1920x24" node bench/web_page.mjs \
//       build-web/page "$(command -v chromium)" build [RUNS]
import { spawn, execFile } from "node:child_process";
import { mkdtemp, readdir, readFile, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { promisify } from "node:util";
import { GamePage, openBrowser, servePage } from "../tests/web/GamePage.mjs";

const [folder, chromiumPath, desktopBuild, runsText = "5"] = process.argv.slice(2);
const runs = Number(runsText);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const fixed = (x) => x.toFixed(1);

// Times every animation frame while __measure is set: the frame's work with the GL work
// done (a one-pixel read waits for it, where finish() would not), and the time between
// frames as the page shows them.
function timeFrames() {
  window.__work = [];
  window.__shown = [];
  const pixel = new Uint8Array(4);
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) =>
    request((time) => {
      const start = performance.now();
      callback(time);
      if (!window.__measure) return;
      const gl = document.getElementById("canvas").getContext("webgl2");
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      window.__work.push(performance.now() - start);
      window.__shown.push(start);
    });
}

async function browserFigures(url) {
  const browser = await openBrowser(chromiumPath);
  try {
    const loads = [];
    for (let i = 0; i < runs; ++i) {
      const page = await browser.context.newPage();
      loads.push(await new GamePage(page).load(url));
      await page.close();
    }
    const page = await browser.context.newPage();
    await page.addInitScript(timeFrames);
    const game = new GamePage(page);
    await game.load(url);
    await game.takeWelcomePanels();
    await game.click("playBtn");
    await game.click("okBtn");
    await page.waitForTimeout(500);
    await page.evaluate(() => (window.__measure = true));
    await page.waitForTimeout(4000);
    const work = await page.evaluate(() => window.__work);
    const shown = await page.evaluate(() => window.__shown);
    const intervals = shown.slice(1).map((t, i) => t - shown[i]);
    return { loads, work, intervals };
  } finally {
    await browser.close();
  }
}

// Starts the desktop game with a pipe on descriptor 3 on which it reports its first frame.
async function desktopStart() {
  const data = await mkdtemp(path.join(tmpdir(), "gatewatch-bench-"));
  const start = performance.now();
  const child = spawn(path.join(desktopBuild, "gatewatch"),
    ["--size", "540x960", "--frames", "1", "--data-dir", data],
    { env: { ...process.env, GATEWATCH_FIRST_FRAME_FD: "3" }, stdio: ["ignore", "ignore", "ignore", "pipe"] });
  const shown = await new Promise((resolve, reject) => {
    child.stdio[3].once("data", () => resolve(performance.now() - start));
    child.once("exit", () => reject(new Error("the desktop game showed no frame (is DISPLAY set?)")));
  });
  await new Promise((resolve) => child.once("exit", resolve));
  await rm(data, { recursive: true, force: true });
  return shown;
}

async function desktopFrame() {
  const { stdout } = await promisify(execFile)(
    path.join(desktopBuild, "bench", "bench_render_window"),
    ["--benchmark_filter=BM_FrameLevelInPlay", "--benchmark_format=json"]);
  const run = JSON.parse(stdout).benchmarks[0];
  if (run.error_occurred) throw new Error(run.error_message);
  return run.real_time;  // ms
}

// What a first visit downloads: each file the page loads, as the server sends it to a
// browser that takes brotli (its .br copy where the build made one).
async function downloadSize() {
  let plain = 0, compressed = 0;
  const names = await readdir(folder);
  for (const name of names) {
    if (/\.(gz|br)$/.test(name) || /^gatewatch\.(js|wasm|data)$/.test(name)) continue;
    const bytes = await readFile(path.join(folder, name));
    plain += bytes.length;
    compressed += names.includes(`${name}.br`)
      ? (await readFile(path.join(folder, `${name}.br`))).length
      : bytes.length;
  }
  return { plain, compressed };
}

const { server, url } = await servePage(folder);
try {
  const desktopStarts = [];
  for (let i = 0; i < runs; ++i) desktopStarts.push(await desktopStart());
  const { loads, work, intervals } = await browserFigures(url);
  const desktopFrameMs = await desktopFrame();
  const size = await downloadSize();
  const mb = (bytes) => (bytes / 1e6).toFixed(2);

  console.log(`first frame, median of ${runs}: page ${fixed(median(loads))} ms, ` +
    `desktop ${fixed(median(desktopStarts))} ms: ratio ${(median(loads) / median(desktopStarts)).toFixed(2)}`);
  console.log(`download: ${mb(size.compressed)} MB compressed (${mb(size.plain)} MB plain)`);
  console.log(`frame of level 1 in play at 540x960 (step, draw, GL done): page ${fixed(median(work))} ms ` +
    `(median of ${work.length}), desktop ${fixed(desktopFrameMs)} ms: ratio ${(median(work) / desktopFrameMs).toFixed(2)}`);
  console.log(`the page shows a frame every ${fixed(median(intervals))} ms (median; 16.7 at 60 Hz)`);
} finally {
  server.close();
}
