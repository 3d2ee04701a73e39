// The web build in headless chromium, driven the way a player drives it: real mouse
// events at the places where the game shows its widgets. Shared by the browser test and
// the browser benchmark.
import { mkdtemp, rm } from "node:fs/promises";
import { tmpdir } from "node:os";
import path from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";

// The system's chromium: its software GL, nothing fetched, nothing remembered.
export const chromiumArgs = [
  "--disable-gpu-or-swiftshader-as-needed",
  "--use-angle=swiftshader",
  "--enable-unsafe-swiftshader",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

export async function openBrowser(executablePath) {
  const profile = await mkdtemp(path.join(tmpdir(), "gatewatch-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath,
    headless: true,
    args: chromiumArgs,
    viewport: { width: 540, height: 960 },
  });
  return {
    context,
    async close() {
      await context.close();
      await rm(profile, { recursive: true, force: true });
    },
  };
}

export async function servePage(folder) {
  const server = await serve(folder, 0);
  return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export class GamePage {
  constructor(page) {
    this.page = page;
    this.log = [];
    page.on("console", (m) => this.log.push(m.text()));
    page.on("pageerror", (e) => this.log.push(`page error: ${e.message}`));
  }

  // Loads the page; the time from navigation to the game's first frame, in ms.
  async load(url) {
    await this.page.goto(url);
    return this.firstFrame();
  }

  async reload() {
    await this.page.reload();
    return this.firstFrame();
  }

  async firstFrame() {
    await this.page.waitForFunction(() => window.gatewatchFirstFrameAt !== undefined, null, {
      timeout: 60000,
    });
    return this.page.evaluate(() => window.gatewatchFirstFrameAt);
  }

  // The game state, level, coins and frame count.
  query() {
    return this.page.evaluate(() => JSON.parse(Module.ccall("gw_query", "string", [], [])));
  }

  widget(name) {
    return this.page.evaluate(
      (n) => JSON.parse(Module.ccall("gw_widget", "string", ["string"], [n])),
      name,
    );
  }

  waitUntilShown(name, timeout = 10000) {
    return this.waitForWidget(name, true, timeout);
  }

  waitUntilHidden(name, timeout = 10000) {
    return this.waitForWidget(name, false, timeout);
  }

  async waitForWidget(name, shown, timeout) {
    const until = Date.now() + timeout;
    for (;;) {
      const w = await this.widget(name);
      if (w.found && w.shown === shown) return w;
      if (Date.now() > until)
        throw new Error(`${name} was not ${shown ? "shown" : "hidden"} within ${timeout} ms`);
      await this.page.waitForTimeout(50);
    }
  }

  // Waits for game time rather than real time: on a slow machine the page shows fewer
  // frames, and the game, which pays out at most a few steps a frame, falls behind.
  async waitGameSeconds(seconds) {
    const until = (await this.query()).frames + Math.ceil(seconds * 60);
    while ((await this.query()).frames < until) await this.page.waitForTimeout(30);
  }

  // The panels that may greet a player over the menu, taken as a player takes them: the
  // day's sign-in (on a fresh store, or a new day) and the reward for the time away.
  async takeWelcomePanels() {
    await this.waitGameSeconds(0.5);  // they pop in with the menu
    for (const [panel, button] of [["dailyPanel", "signInBtn"], ["offlinePanel", "offlineCollectBtn"]]) {
      if (!(await this.widget(button)).shown) continue;
      await this.click(button);
      await this.waitUntilHidden(panel);
      await this.waitGameSeconds(1.5);  // the coins fly to the balance
    }
  }

  // A press and release on the widget's centre once it is shown.
  async click(name) {
    const w = await this.waitUntilShown(name);
    await this.page.mouse.click(w.x, w.y);
  }

  // Down in the middle of the canvas, sideways over a few frames, up.
  async swipe(direction) {
    const box = await this.page.locator("#canvas").boundingBox();
    const x = box.x + box.width / 2, y = box.y + box.height / 2;
    const dx = (direction === "right" ? 1 : -1) * box.width * 0.2;
    await this.page.mouse.move(x, y);
    await this.page.mouse.down();
    await this.page.mouse.move(x + dx, y, { steps: 5 });
    await this.waitGameSeconds(0.15);
    await this.page.mouse.up();
  }

  // Judges the visitors in turn, one swipe each once that visitor is at the desk (2.4 s
  // after the verdict before). From the second level on, a dance or bribe offer comes
  // with the fourth visitor, and no verdict counts while it shows: it is declined, as a
  // player who only wants to judge declines it.
  async judge(directions) {
    for (const direction of directions) {
      await this.declineOffer();
      await this.swipe(direction);
      await this.waitGameSeconds(2.5);
    }
  }

  async declineOffer() {
    for (const [panel, button] of [["dancePanel", "danceNoThanksBtn"], ["bribePanel", "bribeNoThanksBtn"]]) {
      if (!(await this.widget(panel)).shown) continue;
      await this.waitGameSeconds(0.4);  // it pops in
      await this.click(button);
      await this.waitUntilHidden(panel);
    }
  }

  // The canvas as the page shows it, as a PNG.
  screenshot(file) {
    return this.page.locator("#canvas").screenshot({ path: file });
  }

  // How many distinct colours a PNG has, and the colour at a point (CSS pixels).
  colours(png, at) {
    return this.page.evaluate(
      async ({ data, at }) => {
        const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const g = canvas.getContext("2d");
        g.drawImage(bitmap, 0, 0);
        const pixels = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const seen = new Set();
        for (let i = 0; i < pixels.length; i += 4 * 7)
          seen.add((pixels[i] << 16) | (pixels[i + 1] << 8) | pixels[i + 2]);
        const scale = bitmap.width / window.innerWidth;
        const p = g.getImageData(Math.round(at.x * scale), Math.round(at.y * scale), 1, 1).data;
        return { distinct: seen.size, at: [p[0], p[1], p[2]] };
      },
      { data: png.toString("base64"), at },
    );
  }

  // The store as the browser keeps it.
  stored() {
    return this.page.evaluate(() => JSON.parse(localStorage.getItem("gatewatch.prefs") || "null"));
  }
}
