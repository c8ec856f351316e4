// Serves a folder on 127.0.0.1 the way a static web host would: gzip when the browser takes it (kept
// compressed in memory), the right types for .wasm and the manifest, no caching headers beyond
// revalidation (the service worker keeps the offline copy).
//   node web/serve.mjs <folder> [port]      (port 0 picks a free one; the address is printed)
import { createServer } from "node:http";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { gzipSync } from "node:zlib";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".jpg": "image/jpeg", ".svg": "image/svg+xml",
};
// Already-compressed formats are sent as they are.
const NO_GZIP = new Set([".png", ".jpg"]);

export function serveFolder(folder, port = 0) {
  const root = resolve(folder);
  const gzipped = new Map();
  const server = createServer(async (req, res) => {
    try {
      const url = new URL(req.url, "http://127.0.0.1");
      let path = normalize(join(root, decodeURIComponent(url.pathname)));
      if (path !== root && !path.startsWith(root + sep)) { res.writeHead(403).end(); return; }
      let info = await stat(path).catch(() => null);
      if (info && info.isDirectory()) { path = join(path, "index.html"); info = await stat(path).catch(() => null); }
      if (!info || !info.isFile()) { res.writeHead(404, { "Content-Type": "text/plain" }).end("not found"); return; }
      const ext = extname(path);
      const headers = { "Content-Type": TYPES[ext] || "application/octet-stream", "Cache-Control": "no-cache" };
      let body = await readFile(path);
      if (!NO_GZIP.has(ext) && /\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        const key = path + ":" + info.mtimeMs;
        if (!gzipped.has(key)) gzipped.set(key, gzipSync(body, { level: 6 }));
        body = gzipped.get(key);
        headers["Content-Encoding"] = "gzip";
        headers["Vary"] = "Accept-Encoding";
      }
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : body);
    } catch (e) {
      res.writeHead(500).end(String(e));
    }
  });
  return new Promise((ok) => server.listen(port, "127.0.0.1", () => ok(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const folder = process.argv[2];
  if (!folder) { console.error("usage: node serve.mjs <folder> [port]"); process.exit(2); }
  const server = await serveFolder(folder, Number(process.argv[3] || 8080));
  console.log(`Serving ${folder} on http://127.0.0.1:${server.address().port}/`);
}
