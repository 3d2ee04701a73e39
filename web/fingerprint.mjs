// Makes the page folder of a web build ready to serve, after the game is linked:
//   node web/fingerprint.mjs PAGE_FOLDER WEB_FOLDER
// - the game's files (gatewatch.js, .wasm, .data) are copied under names made from their
//   content (gatewatch.1a2b3c4d5e6f.wasm), which a server may let browsers keep for good;
//   copies of earlier builds go;
// - index.html is written from the page's template with those names, beside the service
//   worker (sw.js, which keeps them for playing offline), the manifest and the icons;
// - every file a browser loads gets a gzip (NAME.gz) and a brotli (NAME.br) copy, which
//   the server sends instead of compressing as it serves.
import { createHash } from "node:crypto";
import { promises as fs } from "node:fs";
import path from "node:path";
import { promisify } from "node:util";
import zlib from "node:zlib";
import { renderIcon } from "./icon.mjs";

const brotli = promisify(zlib.brotliCompress);
const gzip = promisify(zlib.gzip);

const [pageFolder, webFolder] = process.argv.slice(2);
if (!pageFolder || !webFolder) {
  console.error("usage: node web/fingerprint.mjs PAGE_FOLDER WEB_FOLDER");
  process.exit(2);
}
const inPage = (name) => path.join(pageFolder, name);

const gameFiles = ["gatewatch.js", "gatewatch.wasm", "gatewatch.data"];
const fingerprintedName = /^gatewatch\.[0-9a-f]{12}\.(js|wasm|data)(\.gz|\.br)?$/;
// The icons: [file, size in pixels, with a square background (for home screens that
// round the corners themselves)].
const icons = [
  ["icon-192.png", 192, false],
  ["icon-512.png", 512, false],
  ["apple-touch-icon.png", 180, true],
];

async function fingerprint(name) {
  const bytes = await fs.readFile(inPage(name));
  const hash = createHash("sha256").update(bytes).digest("hex").slice(0, 12);
  const ext = path.extname(name);
  const named = `${path.basename(name, ext)}.${hash}${ext}`;
  await fs.writeFile(inPage(named), bytes);
  return named;
}

async function precompress(name) {
  const bytes = await fs.readFile(inPage(name));
  const [br, gz] = await Promise.all([
    brotli(bytes, {
      params: {
        [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
        [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
    gzip(bytes, { level: 9 }),
  ]);
  await Promise.all([fs.writeFile(inPage(name + ".br"), br), fs.writeFile(inPage(name + ".gz"), gz)]);
}

// A file of the web folder with its placeholders (exact texts) replaced.
async function fromTemplate(template, values) {
  let text = await fs.readFile(path.join(webFolder, template), "utf8");
  for (const [placeholder, value] of Object.entries(values)) {
    if (!text.includes(placeholder)) throw new Error(`${template} has no ${placeholder}`);
    text = text.split(placeholder).join(value);
  }
  return text;
}

const names = {};
for (const name of gameFiles) names[name] = await fingerprint(name);
const current = new Set(Object.values(names));
for (const file of await fs.readdir(pageFolder)) {
  const match = fingerprintedName.exec(file);
  if (match && !current.has(file.replace(/\.(gz|br)$/, ""))) await fs.rm(inPage(file));
}

const svg = await fs.readFile(path.join(webFolder, "icon.svg"), "utf8");
await fs.writeFile(inPage("icon.svg"), svg);
for (const [file, size, square] of icons) await fs.writeFile(inPage(file), renderIcon(svg, size, square));
await fs.copyFile(path.join(webFolder, "manifest.webmanifest"), inPage("manifest.webmanifest"));

// The service worker's cache is named after this build's files, so a new build is a new
// worker that fetches them anew and drops the old cache.
const build = createHash("sha256").update([...current].join(",")).digest("hex").slice(0, 12);
const precached = ["./", ...current, "icon.svg", "manifest.webmanifest", ...icons.map(([file]) => file)];
await fs.writeFile(inPage("sw.js"),
                   await fromTemplate("sw.js", {
  'const build = "";': `const build = "${build}";`,
  "const files = [];": `const files = ${JSON.stringify(precached)};`,
}));
await fs.writeFile(inPage("index.html"),
                   await fromTemplate("index.html", { "const gameFiles = {};": `const gameFiles = ${JSON.stringify(names)};` }));

const served = [...current, "index.html", "sw.js", "icon.svg", "manifest.webmanifest"];
await Promise.all(served.map(precompress));
