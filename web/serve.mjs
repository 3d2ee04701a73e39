// A small static server for the web build: binds 127.0.0.1 only and serves the files of
// one folder (the build's page/ folder), nothing outside it.
//
//   node web/serve.mjs FOLDER [PORT]      (PORT 0 picks a free one)
// Prints "http://127.0.0.1:PORT/" once it listens.
import { createServer } from "node:http";
import { promises as fs } from "node:fs";
import path from "node:path";
import { gzip } from "node:zlib";
import { promisify } from "node:util";

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".svg": "image/svg+xml",
  ".png": "image/png",
};
const compress = promisify(gzip);

export async function serve(folder, port = 8080) {
  const root = await fs.realpath(folder);
  const server = createServer(async (request, response) => {
    try {
      const file = await resolveInside(root, request.url);
      const type = file && types[path.extname(file)];
      if (!type || (request.method !== "GET" && request.method !== "HEAD")) {
        response.writeHead(file ? 405 : 404).end();
        return;
      }
      let body = await fs.readFile(file);
      const headers = { "Content-Type": type, "Cache-Control": "no-cache" };
      if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
        body = await compress(body);
        headers["Content-Encoding"] = "gzip";
      }
      headers["Content-Length"] = body.length;
      response.writeHead(200, headers);
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", resolve);
  });
  return server;
}

// The file a request names, or null when it names nothing inside the root (no "..",
// no link that leads out, no folder).
async function resolveInside(root, url) {
  let name = decodeURIComponent(new URL(url, "http://127.0.0.1").pathname);
  if (name.endsWith("/")) name += "index.html";
  if (name.includes("\0")) return null;
  const wanted = path.resolve(root, "." + path.posix.normalize(name));
  const real = await fs.realpath(wanted).catch(() => null);
  if (!real || !real.startsWith(root + path.sep)) return null;
  const stat = await fs.stat(real);
  return stat.isFile() ? real : null;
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
