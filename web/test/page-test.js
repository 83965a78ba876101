// Plays the game's page in Debian's headless Chromium, as a new player would: the page loads and draws, a
// new player starts on the game's own server in the page, a scripted tap by object path buys the first
// sheep, and after a reload the same player is back with that sheep; then a new player starts against the
// game server beside the page (?server=/server). A picture of the first frame is written for the comparison with the desktop's.
//   node page-test.js URL OUT_DIR [DESKTOP_PICTURE SHOT_DIFF]
// With the desktop's offscreen picture of first-step.txt and the shot_diff program, the page's picture of the
// same moment is compared with it: at most MaxDiffering of the pixels may differ by more than Tolerance (the
// two draw through different renderers: edges of text and shapes blend a little differently), outside the
// tutorial's pointing hand, which moves.
// Prints one line per check and "N passed, N failed" at the end; exits non-zero on any failure.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');

const [url, outDir, desktopPicture, shotDiff] = process.argv.slice(2);
const Tolerance = 40;
const MaxDiffering = 3.0; // per cent
const HandMask = '270,880,150,80';
if (!url || !outDir) {
  console.error('usage: node page-test.js URL OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

let passed = 0;
let failed = 0;
function check(name, ok, detail) {
  if (ok) passed++; else failed++;
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${name}${detail ? ': ' + detail : ''}`);
  return ok;
}

// Game events the page reports (started, first-frame, loaded, failed), with their times from the page's start.
async function waitForEvent(page, name, seconds) {
  try {
    await page.waitForFunction((n) => window.orvelleTimes && window.orvelleTimes[n] !== undefined,
      { timeout: seconds * 1000, polling: 100 }, name);
    return true;
  } catch (e) {
    return false;
  }
}

// Plays script lines in the game and waits until they have run; the error text, or '' when they passed.
async function play(page, lines, seconds) {
  const refused = await page.evaluate((text) => Module.runScript(text), lines.join('\n'));
  if (refused) return refused;
  try {
    await page.waitForFunction(() => !Module.scriptState().playing, { timeout: seconds * 1000, polling: 100 });
  } catch (e) {
    return 'the script did not end in ' + seconds + ' s';
  }
  const state = await page.evaluate(() => Module.scriptState());
  return state.failed ? state.error : '';
}

// The middle of an object (by path) in the page's pixels: the dump's rectangles are in the 720 x 1280
// reference space of the canvas.
async function pointOf(page, objectPath) {
  return page.evaluate((wanted) => {
    const found = Module.dump().objects.find((o) => o.path === wanted || o.path.endsWith('/' + wanted));
    if (!found) return null;
    const box = document.getElementById('canvas').getBoundingClientRect();
    const r = found.rect;
    return { x: box.left + (r.x + r.width / 2) * box.width / 720, y: box.top + (r.y + r.height / 2) * box.height / 1280 };
  }, objectPath);
}

async function state(page) {
  return page.evaluate(() => Module.dump().state);
}

// Debian's Chromium, headless, on a fresh profile (removed again by the caller); WebGL drawn in software.
function launch(profile, extra) {
  const args = ['--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage', '--enable-unsafe-swiftshader',
    '--use-angle=swiftshader', '--window-size=540,960', '--autoplay-policy=no-user-gesture-required'].concat(extra);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.ORVELLE_CHROMIUM || '/usr/bin/chromium', headless: true, args,
    userDataDir: profile, defaultViewport: { width: 540, height: 960 }
  });
}

// A browser that cannot draw WebGL gets the page's own explanation instead of the game.
async function checkWithoutWebGl() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orvelle-chromium-'));
  const browser = await launch(profile, ['--disable-webgl', '--disable-3d-apis']);
  try {
    const page = await browser.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await new Promise((done) => setTimeout(done, 500));
    const text = await page.evaluate(() => document.getElementById('message').textContent);
    check('without WebGL the page says why the game cannot run', /WebGL/.test(text), text);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Nothing here may hang a test run: the whole test has a limit of its own.
setTimeout(() => {
  console.log('FAIL the page test ended by its time limit');
  console.log(`${passed} passed, ${failed + 1} failed`);
  process.exit(1);
}, 300 * 1000).unref();

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'orvelle-chromium-'));
  const browser = await launch(profile, []);
  const logs = [];
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 540, height: 960, hasTouch: true });
    page.on('console', (m) => logs.push(m.text()));
    page.on('pageerror', (e) => logs.push('page error: ' + e.message));

    await page.goto(url, { waitUntil: 'load' });
    const drawn = await waitForEvent(page, 'first-frame', 60);
    check('the page loads and draws its first frame', drawn);
    const loaded = drawn && await waitForEvent(page, 'loaded', 60);
    let playing = false; // the reloaded game is there to press on
    check('a new player\'s game loads', loaded,
      loaded ? '' : JSON.stringify(await page.evaluate(() => window.orvelleTimes)));
    if (loaded) {
      // The picture compared with the desktop's: the same lines, then the same picture (first-step.txt).
      let error = await play(page, fs.readFileSync(path.join(__dirname, 'first-step.txt'), 'utf8')
        .split('\n').filter((line) => line && !line.startsWith('#') && !line.startsWith('screenshot')), 40);
      check('the new player is at the sheep tutorial\'s first step', !error, error);
      const picture = path.join(outDir, 'page-first-step.png');
      await page.screenshot({ path: picture });
      if (desktopPicture && shotDiff) {
        let report = '';
        try {
          report = execFileSync(shotDiff, [desktopPicture, picture, '--tolerance', String(Tolerance), '--mask', HandMask,
            '--out', path.join(outDir, 'page-first-step-diff.png')], { encoding: 'utf8' });
        } catch (e) {
          report = String(e.stdout || '') + String(e.stderr || ''); // exits 1 when any pixel differs
        }
        const m = /\(([\d.]+) %\)/.exec(report);
        check('the page draws the first step as the desktop does', m && Number(m[1]) <= MaxDiffering, report.trim());
      }
      error = await play(page, ['tap HUD/BuyButtonWidget/Button', 'wait-for SheepTutorialController/Step20 10',
        'expect-state sheep.animals.count == 1'], 30);
      check('a scripted tap on the buy button buys the first sheep', !error, error);

      // Hidden, the page saves and writes its files back; the reload finds the same player.
      await page.evaluate(() => new Promise((done) => {
        Module.onFilesWritten = () => done();
        setTimeout(done, 10000); // the reload below then tells whether anything was kept
        Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
        document.dispatchEvent(new Event('visibilitychange'));
      }));
      const before = await state(page);
      await page.reload({ waitUntil: 'load' });
      const back = await waitForEvent(page, 'loaded', 60);
      playing = back;
      error = back ? await play(page, ['wait-for SheepTutorialController/Step20 20', 'expect-state sheep.animals.count == 1'], 30)
        : 'the game did not load again';
      check('after a reload the player is back with the sheep', !error, error);
      const after = back ? await state(page) : {};
      const id = (st) => st.session && st.session.User && st.session.User.Id;
      check('the same player comes back', id(before) && id(before) === id(after),
        `player ${id(before)} before the reload, ${id(after)} after`);
    }
    // A finger and a mouse through the browser itself: a touch on the right-hand cell opens its set-up window,
    // a click picks the pasture (each exactly once: a touch must not also arrive as a click).
    if (playing) {
      let error = await play(page, ['wait 3'], 20);
      const cell = await pointOf(page, 'Field/Territories/Cell_2_1');
      if (cell) await page.touchscreen.tap(cell.x, cell.y);
      error = cell ? await play(page, ['wait-for ModalUICanvas/SetTerritoryWindow/Frame/Pasture 5', 'wait 1',
        'expect-state windows.count == 1'], 15) : 'no cell to touch';
      check('a touch on a cell opens its set-up window', !error, error);
      const pasture = await pointOf(page, 'ModalUICanvas/SetTerritoryWindow/Frame/Pasture');
      if (pasture) await page.mouse.click(pasture.x, pasture.y);
      error = pasture ? await play(page, ['wait-for SheepTutorialController/Step30 10',
        'expect-state sheep.territories.Grass == 1'], 20) : 'no pasture button to click';
      check('a mouse click on the pasture button makes the cell a pasture', !error, error);
    }

    // With ?server= the page plays against the game server beside it instead of its own, over fetch.
    const context = await browser.createBrowserContext();
    const remote = await context.newPage();
    remote.on('console', (m) => logs.push('[server page] ' + m.text()));
    await remote.goto(url + '?server=/server', { waitUntil: 'load' });
    const remoteLoaded = await waitForEvent(remote, 'loaded', 60);
    const remoteError = remoteLoaded ? await play(remote, ['wait-for SheepTutorialController/Step10 20'], 30) : 'not loaded';
    check('with ?server= a new player starts on the game server beside the page', !remoteError, remoteError);
    await context.close();
  } catch (e) {
    check('the page test ran to its end', false, e.stack || String(e));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
    fs.writeFileSync(path.join(outDir, 'page-console.log'), logs.join('\n') + '\n');
  }
  try {
    await checkWithoutWebGl();
  } catch (e) {
    check('the page without WebGL was checked', false, e.stack || String(e));
  }
  if (failed) console.log('the page\'s console is in ' + path.join(outDir, 'page-console.log'));
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed ? 1 : 0);
})();
