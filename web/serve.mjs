// A small static server for the web build: binds 127.0.0.1 only and serves the files of
// one folder (the build's page/ folder), nothing outside it.
//
//   node web/serve.mjs FOLDER [PORT]      (PORT 0 picks a free one)
// Prints "http://127.0.0.1:PORT/" once it listens.
//
// Files are streamed from the disk, never read whole or compressed per request: a file
// with a brotli (NAME.br) or gzip (NAME.gz) copy beside it is sent as that copy to a
// browser that takes it. Names the build made from the content (gatewatch.1a2b3c4d.wasm)
// never change and are cached for good; every other file is revalidated by its ETag.
import { createServer } from "node:http";
import { createReadStream, promises as fs } from "node:fs";
import path from "node:path";
import { pipeline } from "node:stream/promises";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
};
// The precompressed copies, best first.
const encodings = [
  { name: "br", suffix: ".br" },
  { name: "gzip", suffix: ".gz" },
];
const fingerprinted = /\.[0-9a-f]{8,}\.[a-z]+$/;

export async function serve(folder, port = 8080) {
  const root = await fs.realpath(folder);
  const server = createServer(async (request, response) => {
    try {
      const file = await resolveRequest(root, request.url);
      const type = file && types[path.extname(file.path)];
      if (!type || (request.method !== "GET" && request.method !== "HEAD")) {
        response.writeHead(file ? 405 : 404).end();
        return;
      }
      const sent = await chooseEncoding(root, file, request.headers["accept-encoding"] || "");
      const headers = {
        "Content-Type": type,
        "Content-Length": sent.size,
        Vary: "Accept-Encoding",
        "Cache-Control": fingerprinted.test(file.path)
          ? "public, max-age=31536000, immutable"
          : "no-cache",
        ETag: `"${sent.size.toString(36)}-${Math.trunc(sent.mtimeMs).toString(36)}${sent.encoding ? "-" + sent.encoding : ""}"`,
      };
      if (sent.encoding) headers["Content-Encoding"] = sent.encoding;
      if (request.headers["if-none-match"] === headers.ETag) {
        delete headers["Content-Length"];
        response.writeHead(304, headers).end();
        return;
      }
      response.writeHead(200, headers);
      if (request.method === "HEAD") {
        response.end();
        return;
      }
      await pipeline(createReadStream(sent.path), response);
    } catch {
      if (!response.headersSent) response.writeHead(404).end();
      else response.destroy();
    }
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  return server;
}

// Which codings a browser's Accept-Encoding takes (a q of 0 refuses one).
function accepted(header) {
  const taken = new Set();
  for (const part of header.split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) taken.add(name);
  }
  return taken;
}

// The file to send: the best precompressed copy the browser takes, else the file itself.
async function chooseEncoding(root, file, acceptEncoding) {
  const taken = accepted(acceptEncoding);
  for (const { name, suffix } of encodings) {
    if (!taken.has(name) && !taken.has("*")) continue;
    const copy = await resolveInside(root, file.path + suffix);
    if (copy) return { path: copy.path, size: copy.stat.size, mtimeMs: copy.stat.mtimeMs, encoding: name };
  }
  return { path: file.path, size: file.stat.size, mtimeMs: file.stat.mtimeMs, encoding: null };
}

// The file a request names with its stat, or null when it names nothing inside the root
// (no "..", no link that leads out, no folder).
async function resolveRequest(root, url) {
  let name = decodeURIComponent(new URL(url, "http://127.0.0.1").pathname);
  if (name.endsWith("/")) name += "index.html";
  if (name.includes("\0")) return null;
  return resolveInside(root, path.resolve(root, "." + path.posix.normalize(name)));
}

async function resolveInside(root, wanted) {
  const real = await fs.realpath(wanted).catch(() => null);
  if (!real || !real.startsWith(root + path.sep)) return null;
  const stat = await fs.stat(real);
  return stat.isFile() ? { path: real, stat } : null;
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [folder, port = "8080"] = process.argv.slice(2);
  if (!folder) {
    console.error("usage: node web/serve.mjs FOLDER [PORT]");
    process.exit(2);
  }
  const server = await serve(folder, Number(port));
  console.log(`http://127.0.0.1:${server.address().port}/`);
}
