// Drives the web remote in Debian's headless Chromium the way a user does: open it, log in
// through the form, see the frameset, click a command and a playlist entry; checks that the
// substitute player received them and leaves a screenshot.
// Environment: QUORLIN_URL, QUORLIN_USER, QUORLIN_PASSWORD, QUORLIN_JOURNAL (the player's
// journal), QUORLIN_SHOT (where the PNG goes).
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};
const url = env('QUORLIN_URL');
const journal = env('QUORLIN_JOURNAL');
const shot = env('QUORLIN_SHOT');

function check(condition, what) {
  if (!condition) throw new Error(`failed: ${what}`);
  console.log(`ok: ${what}`);
}

async function journalHas(entry, ms = 10000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (fs.existsSync(journal) && fs.readFileSync(journal, 'latin1').includes(entry)) return true;
    await new Promise((r) => setTimeout(r, 100));
  }
  return false;
}

async function frameWith(page, name, selector) {
  const end = Date.now() + 15000;
  while (Date.now() < end) {
    const frame = page.frame({ name });
    if (frame && (await frame.$(selector).catch(() => null))) return frame;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error(`no frame ${name} with ${selector}`);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quorlin-chromium-'));
const context = await chromium.launchPersistentContext(profile, {
  executablePath: '/usr/bin/chromium',
  headless: true,
  viewport: { width: 900, height: 720 },
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
let failed = false;
try {
  const page = context.pages()[0] ?? (await context.newPage());
  await page.goto(url);
  check(await page.$('form[action="check"] input[name="QLUName"]'), 'the remote opens on its login form');

  await page.fill('input[name="QLUName"]', 'wrong');
  await page.fill('input[name="QLPPass"]', 'wrong');
  await Promise.all([page.waitForNavigation(), page.click('input[type="submit"]')]);
  check((await page.content()).includes('Autorization FAILED.'), 'a wrong password gets the failure note');

  await page.fill('input[name="QLUName"]', env('QUORLIN_USER'));
  await page.fill('input[name="QLPPass"]', env('QUORLIN_PASSWORD'));
  await page.click('input[type="submit"]');
  const left = await frameWith(page, 'rleft', 'a[href$="/?c=5"]');
  const right = await frameWith(page, 'rright', 'a[href*="/?c=1&n=3"]');
  check((await left.innerText('body')).includes('Status :'), 'the frameset shows the status page');
  check((await right.innerText('body')).includes('3. '), 'and the playlist');

  // A command from the left frame brings the frameset back into the whole window, not into
  // the left frame.
  await Promise.all([page.waitForNavigation(), left.click('a[href$="/?c=5"]')]);
  check(await journalHas('WM_COMMAND 40048 0'), 'NextTrack reached the player');
  await frameWith(page, 'rleft', 'a[href$="/?c=5"]');
  check(page.frames().length === 3, `the frameset fills the window once (${page.frames().length} frames)`);

  // PlayTrack, without a target of its own, lands in the right frame: no new window.
  const pagesBefore = context.pages().length;
  await Promise.all([page.waitForNavigation(),
                     (await frameWith(page, 'rleft', 'a[href$="/?c=1/"]')).click('a[href$="/?c=1/"]')]);
  check(await journalHas('WM_COMMAND 40045 0'), 'PlayTrack reached the player');
  await frameWith(page, 'rright', 'a[href*="/?c=1&n=3"]');
  check(context.pages().length === pagesBefore, 'and opened no new window');
  check(page.frames().length === 3, 'the frameset fills the window once after PlayTrack');

  await (await frameWith(page, 'rright', 'a[href*="/?c=1&n=3"]')).click('a[href*="/?c=1&n=3"]');
  check(await journalHas('WM_USER 2 121'), 'the third entry was selected');

  // Back at the frameset (the answer's redirect), now with the third entry in bold.
  const after = await frameWith(page, 'rright', 'b a[href*="/?c=1&n=3"]');
  await frameWith(page, 'rleft', 'a[href$="/?c=22"]');
  check(await after.$('b a[href*="/?c=1&n=3"]'), 'the playlist marks the entry now playing');
  await page.screenshot({ path: shot });
  check(fs.statSync(shot).size > 0, `screenshot ${shot}`);
} catch (error) {
  failed = true;
  console.error(error.message);
} finally {
  await context.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
console.log(failed ? '0 passed, 1 failed' : '1 passed, 0 failed');
process.exit(failed ? 1 : 0);
