// The play scene's frame in the browser, measured as the desktop's bench_render measures its frames:
// s_sporty at rest (after its fade-in) at 1280x720, DPR 1, the median of the time from one frame to the
// next over 300 frames. The browser's frames are not held to the display's refresh here (chromium
// without vsync and frame-rate limit), so a frame takes what its work takes; each frame either waits for
// its drawing (a pixel read back, as the desktop's waited frame does) or runs on as the page normally does.
//   node web/test/frame_time.mjs <site folder> <node_modules folder> [frames]
// Prints one JSON line of figures (milliseconds).
import { createRequire } from "node:module";
import { resolve } from "node:path";
import { serveFolder } from "../serve.mjs";

const [site, modules, framesArg] = process.argv.slice(2);
if (!site || !modules) {
  console.error("usage: node frame_time.mjs <site folder> <node_modules folder> [frames]");
  process.exit(2);
}
const frames = Number(framesArg || 300);
const require = createRequire(resolve(modules) + "/");
const { chromium } = require("playwright-core");
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (xs) => { const s = xs.slice().sort((a, b) => a - b); return s.length ? s[Math.floor(s.length / 2)] : 0; };

const server = await serveFolder(site, 0);
const base = `http://127.0.0.1:${server.address().port}/`;
async function measure(extraArgs) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist", ...extraArgs],
  });
  try {
    const page = await browser.newPage({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
    const problems = [];
    page.on("pageerror", (e) => problems.push(e.message));
    await page.goto(base + "?nosw&scene=s_sporty");
    await page.waitForFunction(() => window.gameReport.firstFrame > 0, null, { timeout: 60000 });
    await sleep(6000); // the scene fades in and the rest of the files arrive
    const out = {};
    for (const finish of [true, false]) {
      const r = await page.evaluate(([finish, frames]) => new Promise((ok) => {
        const stamps = [], work = [];
        const report = Module.onGameReport;
        Module.finishFrames = finish;
        Module.onGameReport = (what, value) => {
          if (what === "frameMs") { stamps.push(performance.now()); work.push(value); }
          report(what, value);
          if (stamps.length > frames + 10) {
            Module.onGameReport = report;
            Module.finishFrames = false;
            const gaps = stamps.slice(11).map((t, i) => t - stamps[i + 10]);
            ok({ gaps, work: work.slice(11) });
          }
        };
      }), [finish, frames]);
      const key = finish ? "waited" : "running";
      out[key + "FrameToFrameMs"] = Number(median(r.gaps).toFixed(2));
      out[key + "FrameWorkMs"] = Number(median(r.work).toFixed(2));
    }
    if (problems.length) out.pageErrors = problems.slice(0, 3);
    return out;
  } finally {
    await browser.close();
  }
}
try {
  const unlimited = await measure(["--disable-gpu-vsync", "--disable-frame-rate-limit"]);
  const display = await measure([]);
  console.log(JSON.stringify({ frames, unlimited, display }));
} finally {
  server.close();
}
