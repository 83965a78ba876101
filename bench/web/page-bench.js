// The page in Debian's headless Chromium (WebGL in software), measured: how long until the first frame is
// drawn and until a new player's farm has loaded (both from the moment the page began), and the frames per
// second while the farm plays. Each round is a fresh browser profile, so every round downloads the page and
// starts a new player.
//   node page-bench.js URL [ROUNDS]      (scripts/web/bench.sh builds, serves and runs it)
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const url = process.argv[2];
const rounds = Number(process.argv[3] || 3);
if (!url) {
  console.error('usage: node page-bench.js URL [ROUNDS]');
  process.exit(2);
}

async function round() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orvelle-bench-'));
  const args = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader', '--window-size=540,960'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: process.env.ORVELLE_CHROMIUM || '/usr/bin/chromium',
    headless: true, args, userDataDir: profile, defaultViewport: { width: 540, height: 960 } });
  try {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.orvelleTimes && window.orvelleTimes.loaded !== undefined,
      { timeout: 60000, polling: 50 });
    const times = await page.evaluate(() => window.orvelleTimes);
    // Five seconds of the farm with its tutorial playing.
    const fps = await page.evaluate(() => new Promise((done) => {
      let frames = 0;
      const start = performance.now();
      function tick() {
        frames++;
        if (performance.now() - start < 5000) requestAnimationFrame(tick);
        else done(frames * 1000 / (performance.now() - start));
      }
      requestAnimationFrame(tick);
    }));
    return { firstFrame: times['first-frame'] - times.start, loaded: times.loaded - times.start, fps };
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

(async () => {
  const results = [];
  for (let i = 0; i < rounds; i++) {
    const r = await round();
    results.push(r);
    console.log(`round ${i + 1}: first frame ${r.firstFrame.toFixed(0)} ms, farm loaded ${r.loaded.toFixed(0)} ms, ` +
      `${r.fps.toFixed(1)} frames per second`);
  }
  const median = (key) => results.map((r) => r[key]).sort((a, b) => a - b)[Math.floor(results.length / 2)];
  console.log(`median of ${rounds}: first frame ${median('firstFrame').toFixed(0)} ms, farm loaded ` +
    `${median('loaded').toFixed(0)} ms, ${median('fps').toFixed(1)} frames per second`);
})().catch((e) => {
  console.error(e);
  process.exit(1);
});
