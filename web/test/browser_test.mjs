// Plays the browser build in Debian's chromium (headless, touch screen) against the site served on
// 127.0.0.1: start-up with the logo film's jingle, menu, a pony, toolbar swipes, cutting, washing and
// colouring, a booth photograph (flash, preview, and its copy offered as a download), leaving through
// the exit screen, a reload (the data folder must come back from IndexedDB), the kept look found in the
// gallery and opened again, and a start with the server stopped (the service worker's copy). Each step is
// checked on the canvas's own pixels. The game's HTTP client fetches from an HTTPS server of its own.
// Any console error or page error fails the run.
//   node web/test/browser_test.mjs <site folder> <node_modules folder> [screenshot folder]
// Prints the measured figures as JSON lines starting with "figure:" and ends with "N passed, N failed".
import { execFileSync } from "node:child_process";
import { createServer as createHttpsServer } from "node:https";
import { createRequire } from "node:module";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { serveFolder } from "../serve.mjs";

const [site, modules, shotsArg] = process.argv.slice(2);
if (!site || !modules) {
  console.error("usage: node browser_test.mjs <site folder> <node_modules folder> [screenshot folder]");
  process.exit(2);
}
const require = createRequire(resolve(modules) + "/");
const { chromium } = require("playwright-core");
const shots = shotsArg ? resolve(shotsArg) : null;
if (shots) mkdirSync(shots, { recursive: true });

const W = 1280, H = 720;
const results = [];
const problems = [];
const warnings = [];
let passed = 0, failed = 0;
function check(name, ok, detail = "") {
  results.push({ name, ok, detail });
  if (ok) passed++; else failed++;
  console.log(`${ok ? "ok  " : "FAIL"} ${name}${detail ? " - " + detail : ""}`);
}

// The canvas's pixels as the page sees them (the game keeps them readable in test mode).
async function canvasPixels(page) {
  return page.evaluate(() => {
    const c = document.getElementById("canvas");
    const copy = document.createElement("canvas");
    copy.width = c.width; copy.height = c.height;
    const g = copy.getContext("2d");
    g.drawImage(c, 0, 0);
    const d = g.getImageData(0, 0, c.width, c.height).data;
    let text = "";
    for (let i = 0; i < d.length; i += 0x8000) text += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return { w: c.width, h: c.height, b64: btoa(text) };
  }).then((p) => ({ w: p.w, h: p.h, data: Buffer.from(p.b64, "base64") }));
}
// Share of the pixels in a rectangle (CSS pixels from the top-left) that changed by more than a little.
function changed(a, b, x0, y0, x1, y1) {
  let n = 0, diff = 0;
  for (let y = y0; y < y1; y += 2)
    for (let x = x0; x < x1; x += 2) {
      const i = (y * a.w + x) * 4;
      const d = Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) + Math.abs(a.data[i + 2] - b.data[i + 2]);
      n++;
      if (d > 30) diff++;
    }
  return n ? diff / n : 0;
}
// Number of distinct colours (coarsely) in a rectangle: a blank or one-colour canvas has very few.
function colourCount(a, x0, y0, x1, y1) {
  const seen = new Set();
  for (let y = y0; y < y1; y += 3)
    for (let x = x0; x < x1; x += 3) {
      const i = (y * a.w + x) * 4;
      seen.add((a.data[i] >> 4) << 8 | (a.data[i + 1] >> 4) << 4 | (a.data[i + 2] >> 4));
    }
  return seen.size;
}
function pixel(a, x, y) { const i = (y * a.w + x) * 4; return [a.data[i], a.data[i + 1], a.data[i + 2]]; }

// Mean brightness (0..255) of the canvas and of its left edge, read in the page on a small copy.
async function levels(page) {
  return page.evaluate(() => {
    const c = document.getElementById("canvas");
    const copy = document.createElement("canvas");
    copy.width = 64; copy.height = 36;
    const g = copy.getContext("2d");
    g.drawImage(c, 0, 0, 64, 36);
    const d = g.getImageData(0, 0, 64, 36).data;
    let all = 0, edge = 0, edgeN = 0;
    for (let y = 0; y < 36; y++)
      for (let x = 0; x < 64; x++) {
        const i = (y * 64 + x) * 4, v = (d[i] + d[i + 1] + d[i + 2]) / 3;
        all += v;
        if (x < 4) { edge += v; edgeN++; }
      }
    return { mean: all / (64 * 36), edge: edge / edgeN };
  });
}
// Mean colour of a small square around (x, y).
function meanColour(a, x, y, r = 6) {
  const sum = [0, 0, 0];
  let n = 0;
  for (let yy = y - r; yy <= y + r; yy++)
    for (let xx = x - r; xx <= x + r; xx++) { const p = pixel(a, xx, yy); sum[0] += p[0]; sum[1] += p[1]; sum[2] += p[2]; n++; }
  return sum.map((v) => v / n);
}

// An HTTPS server with a certificate made for this run (the browser is told to take it), answering with
// the permission a page of another origin needs.
async function httpsTestServer() {
  const dir = mkdtempSync(join(tmpdir(), "ms-web-https-"));
  execFileSync("openssl", ["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-days", "1",
    "-keyout", join(dir, "key.pem"), "-out", join(dir, "cert.pem")], { stdio: "ignore" });
  const server = createHttpsServer({ key: readFileSync(join(dir, "key.pem")), cert: readFileSync(join(dir, "cert.pem")) },
    (req, res) => {
      const url = new URL(req.url, "https://127.0.0.1");
      const headers = { "Access-Control-Allow-Origin": "*", "Content-Type": "text/plain; charset=utf-8" };
      if (url.pathname === "/sheet") res.writeHead(200, headers).end("name,colour\nSporty,pink \u00fc\u2713\n");
      else res.writeHead(404, headers).end("no such sheet");
    });
  rmSync(dir, { recursive: true, force: true });
  await new Promise((ok) => server.listen(0, "127.0.0.1", ok));
  return server;
}
// The game's HTTP client fetches one address; its answer as the game saw it.
function gameGet(page, url) {
  return page.evaluate((url) => new Promise((ok) => {
    Module.onHttpResult = ok;
    Module.httpTestUrl = url;
    Module._msWebTestHttpGet();
  }), url);
}

async function shot(page, name) { if (shots) await page.screenshot({ path: join(shots, name + ".png") }); }

// Touches through the browser's own touch events (the page sees a touch screen).
async function touchPath(cdp, points, stepMs = 16) {
  const [x0, y0] = points[0];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: x0, y: y0, id: 1 }] });
  for (const [x, y] of points.slice(1)) {
    await new Promise((r) => setTimeout(r, stepMs));
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: [{ x, y, id: 1 }] });
  }
  await new Promise((r) => setTimeout(r, stepMs));
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}
function line(x0, y0, x1, y1, steps) {
  const pts = [];
  for (let i = 0; i <= steps; i++) pts.push([x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps]);
  return pts;
}
const tap = (cdp, x, y) => touchPath(cdp, [[x, y], [x, y]], 60);
const swipeLeft = (cdp) => touchPath(cdp, line(0.62 * W, 0.96 * H, 0.38 * W, 0.96 * H, 18));
const swipeRight = (cdp) => touchPath(cdp, line(0.38 * W, 0.96 * H, 0.62 * W, 0.96 * H, 18));
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function waitFor(page, what, predicate, timeoutMs) {
  const until = Date.now() + timeoutMs;
  while (Date.now() < until) {
    const px = await canvasPixels(page);
    if (predicate(px)) return px;
    await sleep(250);
  }
  throw new Error("timed out waiting for " + what);
}

// Waits until two pictures 300 ms apart differ in less than 2% of the screen (fades and slides are
// over; the pony's own small movements stay under that).
async function settle(page, timeoutMs = 15000) {
  const until = Date.now() + timeoutMs;
  let last = await canvasPixels(page);
  while (Date.now() < until) {
    await sleep(300);
    const now = await canvasPixels(page);
    if (now.w === last.w && now.h === last.h && changed(last, now, 0, 0, now.w, now.h) < 0.02) return now;
    last = now;
  }
  return last;
}

const server = await serveFolder(site, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", "--autoplay-policy=no-user-gesture-required"],
});
const figures = {};
const https = await httpsTestServer();
const httpsBase = `https://127.0.0.1:${https.address().port}`;
// Requests the HTTP step expects to fail; the browser reports those on the console by itself.
const expectedFailures = [];
let httpStep = false;
try {
  const ctx = await browser.newContext({ viewport: { width: W, height: H }, deviceScaleFactor: 1, hasTouch: true,
    isMobile: false, ignoreHTTPSErrors: true, acceptDownloads: true });
  // Every sound buffer the page starts, with its loudest sample and whether the sound could be heard.
  await ctx.addInitScript(() => {
    window.audioProbe = [];
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function (...args) {
      let peak = 0;
      const b = this.buffer;
      if (b)
        for (let c = 0; c < b.numberOfChannels; c++) {
          const d = b.getChannelData(c);
          for (let i = 0; i < d.length; i += 3) peak = Math.max(peak, Math.abs(d[i]));
        }
      window.audioProbe.push({ t: performance.now(), peak, running: this.context.state === "running" });
      return start.apply(this, args);
    };
  });
  const page = await ctx.newPage();
  page.on("console", (m) => {
    const where = (m.location() && m.location().url) || "";
    // The browser itself reports the failed loads the HTTP step asks for.
    const expected = httpStep && /^Failed to load resource/.test(m.text()) ||
      expectedFailures.some((u) => m.text().includes(u) || where.startsWith(u));
    if (m.type() === "error" && !expected) problems.push("console error: " + m.text());
    if (m.type() === "warning" || m.type() === "error") warnings.push(m.text());
    if (process.env.MS_WEB_TEST_LOG) console.log(`[page ${m.type()}] ${m.text()}`);
  });
  page.on("pageerror", (e) => problems.push("page error: " + e.message));
  const cdp = await ctx.newCDPSession(page);
  await cdp.send("Network.enable");
  // Bytes on the wire per request, to add up what came before the first frame.
  const wire = [];
  cdp.on("Network.loadingFinished", (e) => wire.push({ t: e.timestamp, bytes: e.encodedDataLength }));
  let navStart = 0;
  cdp.on("Network.requestWillBeSent", (e) => { if (!navStart) navStart = e.timestamp; });

  // 1. Start-up: the first frame arrives and shows a picture.
  await page.goto(base + "?test");
  await page.waitForFunction(() => window.gameReport.firstFrame > 0, null, { timeout: 60000 });
  const firstFrameMs = await page.evaluate(() => window.gameReport.firstFrame);
  const firstFrameAt = navStart + firstFrameMs / 1000 + 0.05;
  figures.firstFrameMs = Math.round(firstFrameMs);
  figures.bytesBeforeFirstFrame = wire.filter((w) => w.t <= firstFrameAt).reduce((s, w) => s + w.bytes, 0);
  await sleep(500);
  let px = await canvasPixels(page);
  check("start-up draws a picture on the canvas", px.w === W && px.h === H && colourCount(px, 0, 0, W, H) > 3,
        `${px.w}x${px.h}, ${colourCount(px, 0, 0, W, H)} colours`);
  await shot(page, "web_01_startup");

  // 2. The menu: blue sky across the top once the film and the loading scene are over.
  const sky = (p) => { const [r, g, b] = pixel(p, 40, 12); return b > 200 && b > r + 40; };
  const menuSeen = await waitFor(page, "the menu", sky, 45000).catch(() => null);
  const menuAt = await page.evaluate(() => performance.now());
  const menu = menuSeen ? await settle(page) : null;
  await sleep(1000);
  check("the menu comes up after the start-up scenes", !!menu);
  await shot(page, "web_02_menu");
  if (!menu) throw new Error("no menu");
  // The logo film ran before the menu: its jingle was started, could be heard, and was not silence.
  const heard = await page.evaluate((menuAt) => window.audioProbe.filter((p) => p.t < menuAt && p.running), menuAt);
  const loudest = heard.reduce((m, p) => Math.max(m, p.peak), 0);
  check("the logo film's jingle plays", heard.length > 10 && loudest > 0.05,
        `${heard.length} sound buffers before the menu, loudest sample ${loudest.toFixed(2)}`);

  // The game's HTTP client through the browser: a document over HTTPS, a missing one, a refused address;
  // the address's query and credentials (where secrets go) never reach the log.
  {
    const closed = await httpsTestServer();
    const refused = `https://127.0.0.1:${closed.address().port}`;
    await new Promise((r) => closed.close(r));
    expectedFailures.push(httpsBase + "/missing", refused);
    httpStep = true;
    const got = await gameGet(page, httpsBase + "/sheet?key=SECRET123");
    check("the HTTP client fetches a document over HTTPS", got.ok && got.status === 200 &&
          got.body === "name,colour\nSporty,pink \u00fc\u2713\n" && got.error === "", JSON.stringify(got));
    const logged = warnings.length;
    const missing = await gameGet(page, httpsBase + "/missing?key=SECRET123");
    const down = await gameGet(page, refused + "/sheet?key=SECRET123");
    const withCredentials = await gameGet(page, httpsBase.replace("https://", "https://pony:hunter2@") + "/missing?key=SECRET123");
    await sleep(200);
    httpStep = false;
    const lines = warnings.slice(logged).filter((l) => l.includes("HttpClient"));
    check("the HTTP client reports a missing document and a refused address",
          !missing.ok && missing.status === 404 && missing.error === "HTTP status 404" && missing.body === "no such sheet" &&
          !down.ok && down.status === 0 && down.error !== "", `${JSON.stringify(missing)} ${JSON.stringify(down)}`);
    check("the HTTP client logs one line per failure without the query or the credentials",
          !withCredentials.ok && lines.length === 3 &&
          lines.every((l) => !l.includes("SECRET123") && !l.includes("hunter2") && l.includes("127.0.0.1")),
          lines.join(" | "));
  }

  // 3. Open SPORTY, who stands in the middle of the meadow when the menu opens. The play scene is
  // there once the toolbar's pale left cap shows in the bottom left corner (the menu shows grass and
  // flowers there, also while it pans by itself on the first visit; each pony's stable differs).
  const stable = (p) => { const [r, g, b] = pixel(p, 20, H - 70); return r > 215 && g > 215 && b > 230; };
  // The menu takes taps once its fade-in is over; a child taps again, and so does this test.
  let opened = null;
  const tapAt = Date.now();
  for (let attempt = 0; attempt < 5 && !opened; attempt++) {
    await tap(cdp, 704, 446);
    opened = await waitFor(page, "the play scene", stable, 6000).catch(() => null);
  }
  
  figures.menuToPlaySceneMs = Date.now() - tapAt;
  await sleep(1000);
  const play = await settle(page);
  check("tapping a pony opens its play scene", stable(play) && changed(menu, play, 0, 0, W, H) > 0.5,
        `${(changed(menu, play, 0, 0, W, H) * 100).toFixed(0)}% of the screen changed`);
  await shot(page, "web_03_play");

  // Play-scene frame time while nothing is touched, each frame waiting for its drawing to finish.
  await page.evaluate(() => { window.gameReport.frameMs = []; Module.finishFrames = true; });
  const t0 = await page.evaluate(() => window.gameReport.frames);
  await sleep(3000);
  const frameStats = await page.evaluate((t0) => {
    const ms = window.gameReport.frameMs.slice().sort((a, b) => a - b);
    Module.finishFrames = false;
    return { frames: window.gameReport.frames - t0, median: ms[Math.floor(ms.length / 2)] || 0 };
  }, t0);
  figures.playFrameMedianMs = Number(frameStats.median.toFixed(2));
  figures.playFramesPerSecond = Number((frameStats.frames / 3).toFixed(1));

  // 4. Swipe the toolbar one page on: the tools in the strip change.
  const bar = [Math.round(0.08 * W), Math.round(0.8 * H), Math.round(0.92 * W), H];
  const before = await settle(page);
  await swipeLeft(cdp);
  await sleep(500);
  const page1 = await settle(page);
  check("swiping the toolbar shows the next page of tools", changed(before, page1, ...bar) > 0.03,
        `${(changed(before, page1, ...bar) * 100).toFixed(1)}% of the toolbar changed`);
  await shot(page, "web_04_toolbar_page");

  // 5. Cut the hair: the scissors, then strokes across the mane.
  await tap(cdp, 546, 630);
  await sleep(400);
  const mane = [400, 40, 700, 420];
  const uncut = await canvasPixels(page);
  for (const y of [150, 220, 290])
    await touchPath(cdp, line(380, y, 720, y - 40, 24));
  await sleep(800);
  const cut = await canvasPixels(page);
  check("cutting changes the mane", changed(uncut, cut, ...mane) > 0.02,
        `${(changed(uncut, cut, ...mane) * 100).toFixed(1)}% of the mane area changed`);
  await shot(page, "web_05_cut");

  // 6. Wash: back to the first page (shampoo), rubbed over the body.
  await swipeRight(cdp);
  await sleep(500);
  const body = [450, 200, 1000, 560];
  const dry = await settle(page);
  await touchPath(cdp, [...line(520, 330, 900, 330, 20), ...line(900, 380, 520, 420, 20), ...line(520, 440, 900, 300, 20)]);
  await sleep(800);
  const washed = await canvasPixels(page);
  check("washing changes the pony's body", changed(dry, washed, ...body) > 0.02,
        `${(changed(dry, washed, ...body) * 100).toFixed(1)}% of the body area changed`);
  await shot(page, "web_06_wash");

  // 7. Colour: three pages on, a swatch on the left, then taps on the body.
  for (let i = 0; i < 3; i++) { await swipeLeft(cdp); await sleep(700); }
  await sleep(500);
  const plain = await settle(page);
  await tap(cdp, 0.05 * W, (1 - 0.714) * H);
  await sleep(300);
  for (const [x, y] of [[666, 418], [560, 360], [800, 380]]) { await tap(cdp, x, y); await sleep(300); }
  await sleep(800);
  const coloured = await canvasPixels(page);
  check("colouring changes the pony's body", changed(plain, coloured, ...body) > 0.02,
        `${(changed(plain, coloured, ...body) * 100).toFixed(1)}% of the body area changed`);
  await shot(page, "web_07_colour");

  // The canvas follows the window: 4:3 and 20:9 as well as 16:9, drawn at the new size.
  for (const [w, h, name] of [[1024, 768, "4x3"], [1600, 720, "20x9"]]) {
    await page.setViewportSize({ width: w, height: h });
    await sleep(800);
    const p = await settle(page);
    check(`the canvas follows a ${name} window`, p.w === w && p.h === h && colourCount(p, 0, 0, w, h) > 50,
          `${p.w}x${p.h}`);
    await shot(page, `web_07_colour_${name}`);
  }
  await page.setViewportSize({ width: W, height: H });
  await sleep(800);
  await settle(page);

  // 8. A booth photograph: the camera button (top right) opens the booth, a background and a frame
  // are chosen on the booth's own bar, the camera icon takes it: the screen flashes white, the framed
  // preview shows over a dark backdrop, and the photograph is offered as a download.
  await tap(cdp, 0.944 * W, 0.10 * H);
  await sleep(1200);
  await settle(page);
  await shot(page, "web_08_booth");
  await tap(cdp, 0.283 * W, 0.877 * H);
  await sleep(900);
  await tap(cdp, 0.427 * W, 0.877 * H);
  await sleep(900);
  const framed = await settle(page);
  await shot(page, "web_08_booth_framed");
  const download = page.waitForEvent("download", { timeout: 20000 });
  const calm = await levels(page);
  await tap(cdp, 0.716 * W, 0.875 * H);
  let brightest = calm.mean, flashShot = false;
  for (const until = Date.now() + 1500; Date.now() < until;) {
    const l = await levels(page);
    if (l.mean > brightest) brightest = l.mean;
    if (l.mean > 200 && !flashShot) { flashShot = true; await shot(page, "web_09_booth_flash"); }
  }
  check("the booth photograph flashes the screen white", brightest > 200 && brightest > calm.mean + 40,
        `brightness ${calm.mean.toFixed(0)} before, ${brightest.toFixed(0)} at the brightest`);
  await sleep(1500);
  const preview = await canvasPixels(page);
  const previewLevels = await levels(page);
  await shot(page, "web_10_booth_preview");
  check("the preview shows the photograph over a dark backdrop",
        previewLevels.edge < 0.6 * calm.edge && colourCount(preview, W / 4, H / 4, 3 * W / 4, 3 * H / 4) > 50,
        `left edge ${calm.edge.toFixed(0)} before, ${previewLevels.edge.toFixed(0)} under the preview`);
  const dl = await download.catch(() => null);
  let jpegInfo = null, jpegName = dl ? dl.suggestedFilename() : "";
  if (dl) {
    const bytes = readFileSync(await dl.path());
    if (shots) writeFileSync(join(shots, "web_booth_download.jpg"), bytes);
    jpegInfo = await page.evaluate(async (b64) => {
      const raw = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
      const pic = await createImageBitmap(new Blob([raw], { type: "image/jpeg" }));
      return { w: pic.width, h: pic.height, soi: raw[0] === 0xff && raw[1] === 0xd8, eoi: raw[raw.length - 2] === 0xff && raw[raw.length - 1] === 0xd9, size: raw.length };
    }, bytes.toString("base64")).catch((e) => ({ error: String(e) }));
  }
  check("the booth photograph is offered as a download of a whole JPEG",
        /^Mane Street \d+\.jpg$/.test(jpegName) && jpegInfo && jpegInfo.soi && jpegInfo.eoi && jpegInfo.w > 100 && jpegInfo.h > 100,
        `${jpegName} ${JSON.stringify(jpegInfo)}`);
  // A tap on the backdrop closes the preview; the camera button closes the booth.
  await tap(cdp, 0.10 * W, 0.5 * H);
  await sleep(1000);
  await tap(cdp, 0.944 * W, 0.10 * H);
  await sleep(1500);
  const lastLook = await settle(page);
  await shot(page, "web_11_before_leaving");

  // 9. Leave through the exit screen: home, then OK keeps the photograph and its look, and the menu comes.
  await tap(cdp, 0.05625 * W, 0.10 * H);
  await sleep(1500);
  const dialog = await settle(page);
  await shot(page, "web_12_exit_screen");
  const okAt = [Math.round(0.5169 * W), Math.round((1 - 0.0868) * H)];
  const [okR, okG, okB] = meanColour(dialog, ...okAt, 4);
  check("home opens the exit screen", okG > okR + 25 && okG > okB + 25, `OK button colour ${[okR, okG, okB].map(Math.round)}`);
  await tap(cdp, ...okAt);
  const menuAgain = await waitFor(page, "the menu after OK", sky, 20000).catch(() => null);
  check("OK on the exit screen goes to the menu", !!menuAgain);
  const stored = await page.evaluate(() => new Promise((ok) => {
    const t0 = Date.now();
    (function poll() {
      const files = FS.readdir("/data");
      if (files.some((n) => /\.txt$/.test(n)) && !Module._msWebStoring() && Module._msWebStoredCount() > 0) ok(true);
      else if (Date.now() - t0 > 15000) ok(false);
      else setTimeout(poll, 100);
    })();
  }));
  await sleep(1000);
  await page.evaluate(() => new Promise((ok) => { (function poll() { if (!Module._msWebStoring()) ok(); else setTimeout(poll, 50); })(); }));
  const dataFiles = await page.evaluate(() => FS.readdir("/data").filter((n) => n !== "." && n !== ".."));
  const kept = dataFiles.find((n) => /^\d+sporty\.jpg$/.test(n));
  check("OK keeps the photograph and its look in the stored data folder",
        stored && kept && dataFiles.includes(kept.replace(/\.jpg$/, ".txt")), dataFiles.join(", "));
  await settle(page);
  await shot(page, "web_13_menu_after_ok");
  if (shots) {
    const files = await page.evaluate(() => FS.readdir("/data").filter((n) => n !== "." && n !== "..")
      .map((n) => [n, btoa(Array.from(FS.readFile("/data/" + n), (c) => String.fromCharCode(c)).join(""))]));
    mkdirSync(join(shots, "data"), { recursive: true });
    for (const [n, b64] of files) writeFileSync(join(shots, "data", n), Buffer.from(b64, "base64"));
  }

  // 10. Reload: the stored files come back from IndexedDB, the look is in the gallery and opens again.
  await page.reload();
  await page.waitForFunction(() => window.gameReport.firstFrame > 0, null, { timeout: 60000 });
  const back = await page.evaluate(() => FS.readdir("/data").filter((n) => n !== "." && n !== ".."));
  check("after a reload the data folder is back", dataFiles.every((n) => back.includes(n)), back.join(", "));
  const menu2 = await waitFor(page, "the menu after the reload", sky, 45000).catch(() => null);
  if (!menu2) throw new Error("no menu after the reload");
  await settle(page);
  await sleep(1500);
  // The gallery's button is high on the left; the gallery's wall is not sky.
  const notSky = (p) => !sky(p);
  let gallery = null;
  for (let attempt = 0; attempt < 4 && !gallery; attempt++) {
    await tap(cdp, 0.11 * W, 0.12 * H);
    gallery = await waitFor(page, "the gallery", notSky, 5000).catch(() => null);
  }
  await sleep(1500);
  gallery = await settle(page);
  await shot(page, "web_14_gallery");
  check("the gallery opens from the menu", gallery && !sky(gallery));
  // The one photograph hangs in the first frame; it shows the coloured pony.
  const frameAt = [Math.round(0.79 * W), Math.round(0.76 * H)];
  let reopened = null;
  for (let attempt = 0; attempt < 3 && !reopened; attempt++) {
    await tap(cdp, ...frameAt);
    await sleep(600);
    // Another tap only while the gallery is still there (the first one may have come during its fade-in).
    const now = await canvasPixels(page);
    if (changed(gallery, now, 0, 0, W, H) < 0.2) continue;
    reopened = await waitFor(page, "the kept pony", stable, 20000).catch(() => null);
    break;
  }
  await sleep(1500);
  reopened = reopened ? await settle(page) : await canvasPixels(page);
  await shot(page, "web_15_reopened");
  // The sprayed colour (the first swatch's pink on a blue pony) covers the body again about as much as
  // when the pony was left (the pony's idle movements and its foam keep the two pictures from matching
  // pixel for pixel; how far they differ is reported).
  const pinkShare = (p) => {
    let n = 0, pink = 0;
    for (let y = body[1]; y < body[3]; y += 3)
      for (let x = body[0]; x < body[2]; x += 3) {
        const [r, g, b] = pixel(p, x, y);
        n++;
        if (r > 150 && g < 0.6 * r && b > 0.4 * r && b < r) pink++;
      }
    return pink / n;
  };
  const pinkLeft = pinkShare(lastLook), pinkBack = pinkShare(reopened), pinkFresh = pinkShare(play);
  const toLeft = changed(lastLook, reopened, ...body), toFresh = changed(play, reopened, ...body);
  check("the pony opened from the gallery comes back with its look",
        stable(reopened) && pinkLeft > 0.15 && Math.abs(pinkBack - pinkLeft) < 0.25 * pinkLeft && pinkFresh < 0.2 * pinkLeft,
        `sprayed pink on ${(pinkBack * 100).toFixed(0)}% of the body area (${(pinkLeft * 100).toFixed(0)}% when left, ` +
        `${(pinkFresh * 100).toFixed(0)}% on the fresh pony); body ${(toLeft * 100).toFixed(0)}% off the kept look, ` +
        `${(toFresh * 100).toFixed(0)}% off the fresh pony`);

  // 10. Offline: once the service worker holds the site, the game starts with the server stopped.
  const cachedAll = await page.evaluate(async () => {
    const reg = await navigator.serviceWorker.ready;
    const t0 = Date.now();
    while (Date.now() - t0 < 20000) {
      const names = await caches.keys();
      if (names.length && reg.active) {
        const keys = await (await caches.open(names[0])).keys();
        if (keys.some((k) => k.url.endsWith("rest.data"))) return keys.length;
      }
      await new Promise((r) => setTimeout(r, 200));
    }
    return 0;
  });
  server.closeAllConnections();
  await new Promise((r) => server.close(r));
  await page.reload();
  const offline = await page.waitForFunction(() => window.gameReport.firstFrame > 0, null, { timeout: 60000 })
    .then(() => true).catch(() => false);
  await sleep(1000);
  px = await canvasPixels(page);
  check("with the server stopped the game starts from the offline copy",
        cachedAll > 0 && offline && colourCount(px, 0, 0, W, H) > 3, `${cachedAll} files kept`);
  await shot(page, "web_16_offline");
} catch (e) {
  check("the run completes", false, String(e && e.message || e));
} finally {
  await browser.close();
  server.close();
  https.close();
}
check("no console or page errors", problems.length === 0, problems.slice(0, 5).join(" | "));
for (const [k, v] of Object.entries(figures)) console.log(`figure: ${JSON.stringify({ [k]: v })}`);
if (shots) writeFileSync(join(shots, "figures.json"), JSON.stringify(figures, null, 1));
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
