// Drives the phone page /m in Debian's headless Chromium: at 390 x 844 with touch (English) and
// at 1280 x 800 with the keyboard (Russian), it logs in, plays an entry found by the search,
// moves the volume slider, arms and disarms the countdown, and sees the state follow a change
// made elsewhere (the classic pages) within about a second, and shows the program's error for a
// missing macro file; it checks the tap targets and the
// width, counts the bytes an idle open page moves, and leaves a screenshot of each size.
// Environment: QUORLIN_URL, QUORLIN_USER, QUORLIN_PASSWORD, QUORLIN_JOURNAL, QUORLIN_SHOTS (a folder).
import { chromium } from 'playwright-core';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';

const env = (name) => {
  const value = process.env[name];
  if (!value) throw new Error(`${name} is not set`);
  return value;
};
const url = env('QUORLIN_URL');
const user = env('QUORLIN_USER');
const password = env('QUORLIN_PASSWORD');
const journal = env('QUORLIN_JOURNAL');
const shots = env('QUORLIN_SHOTS');

function check(condition, what) {
  if (!condition) throw new Error(`failed: ${what}`);
  console.log(`ok: ${what}`);
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function journalCount(entry) {
  if (!fs.existsSync(journal)) return 0;
  return fs.readFileSync(journal, 'latin1').split('\n').filter((line) => line.includes(entry)).length;
}
async function journalGrows(entry, before, ms = 10000) {
  const end = Date.now() + ms;
  while (Date.now() < end) {
    if (journalCount(entry) > before) return true;
    await sleep(100);
  }
  return false;
}

// One request on a connection of its own, the whole answer. The classic pages' header ends its
// Server line with a bare line feed, which fetch refuses: a plain socket takes it as it comes.
function exchange(request) {
  const target = new URL(url);
  return new Promise((resolve, reject) => {
    const socket = net.connect(Number(target.port), target.hostname, () => socket.end(request));
    let answer = '';
    socket.on('data', (chunk) => { answer += chunk.toString('latin1'); });
    socket.on('end', () => resolve(answer));
    socket.on('error', reject);
  });
}

// A change the page did not make: NextTrack through the classic pages, logged in by address.
async function nextTrackElsewhere() {
  const body = `QLUName=${user}&QLPPass=${password}`;
  await exchange(`POST /check HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: ${body.length}\r\n\r\n${body}`);
  await exchange('GET /?c=5 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n');
}

async function run(browser, size) {
  const context = await browser.newContext(size.options);
  const page = await context.newPage();
  const tap = (selector) => (size.touch ? page.tap(selector) : page.click(selector));
  try {
    await page.goto(new URL('/m', url).href);
    await page.waitForSelector('#login:not([hidden])');
    check((await page.textContent('#loginForm button')) === size.logIn, `${size.name}: the page speaks ${size.lang}`);
    await page.fill('#user', user);
    await page.fill('#pass', 'wrong');
    await tap('#loginForm button');
    await page.waitForSelector('#alert.shown');
    check(!(await page.isVisible('#nowBox')), `${size.name}: a wrong password shows an error and no remote`);
    await page.fill('#pass', password);
    await tap('#loginForm button');
    await page.waitForSelector('#nowBox:not([hidden])');
    await page.waitForFunction(() => document.querySelectorAll('#list button').length === 5);
    check(true, `${size.name}: logged in, the playlist is listed`);

    // Tap targets and width, with the whole page laid out.
    const layout = await page.evaluate(() => {
      const small = [];
      for (const e of document.querySelectorAll('button, input, select, #bar')) {
        const box = e.getBoundingClientRect();
        if (box.width && box.height < 44) small.push(`${e.id || e.textContent.trim()} ${box.height}`);
      }
      return { small, wide: document.documentElement.scrollWidth, width: innerWidth,
               font: parseFloat(getComputedStyle(document.body).fontSize) };
    });
    check(layout.small.length === 0, `${size.name}: every tap target is at least 44 px tall (${layout.small.join(', ')})`);
    check(layout.wide <= layout.width, `${size.name}: nothing wider than the screen (${layout.wide} <= ${layout.width})`);
    check(layout.font >= 16, `${size.name}: body text ${layout.font} px`);

    // Play an entry found by the search.
    const selects = journalCount('WM_USER 3 121');
    await page.fill('#search', 'ten flat');
    await page.waitForFunction(() => document.querySelectorAll('#list button').length === 1);
    if (size.touch) {
      await page.tap('#list button');
    } else {
      await page.focus('#search');
      const inList = () => page.evaluate(() => document.activeElement.closest('#list') !== null);
      for (let i = 0; i < 3 && !(await inList()); ++i) await page.keyboard.press('Tab');
      check(await inList(), `${size.name}: Tab reaches the entry`);
      await page.keyboard.press('Enter');
    }
    check(await journalGrows('WM_USER 3 121', selects), `${size.name}: the searched entry was selected`);
    await page.waitForFunction(() => document.querySelector('#list button[aria-current="true"]'));
    await page.waitForFunction(() => document.querySelector('#title').textContent.includes('Ten Flat'));
    check(true, `${size.name}: the entry plays and is marked current`);
    await page.fill('#search', '');

    // The volume slider: the player's volume follows within its step of about 3 %.
    const downs = journalCount('WM_COMMAND 40059');
    await page.fill('#volume', '40');
    check(await journalGrows('WM_COMMAND 40059', downs), `${size.name}: the slider stepped the volume down`);
    await page.waitForFunction(() => Math.abs(parseInt(document.querySelector('#volumeText').textContent) - 40) <= 2);
    check(true, `${size.name}: the volume shows about 40 %`);

    // Arm the countdown, see it armed, disarm it.
    await page.fill('#minutes', '25');
    await page.selectOption('#timerAction', '4');
    await tap('#armCountdown');
    await page.waitForFunction(() => document.querySelector('#countdownState').className === 'armed');
    check((await page.textContent('#countdownState')).includes('25'), `${size.name}: the countdown shows armed for 25 min`);
    // The screenshot: a track with a length playing, the volume moved, the countdown armed.
    const shot = path.join(shots, `phone-${size.name}.png`);
    await page.screenshot({ path: shot, fullPage: true });
    check(fs.statSync(shot).size > 0, `${size.name}: screenshot ${shot}`);
    await tap('#disarmCountdown');
    await page.waitForFunction(() => document.querySelector('#countdownState').className === '');
    check(true, `${size.name}: and disarmed`);

    // An error of the program shows in the page: there is no macro file in the program folder.
    check(!(await page.isVisible('#alert')), `${size.name}: no error shown so far`);
    await tap('#macro');
    await page.waitForSelector('#alert.shown');
    check((await page.textContent('#alertText')) === size.noMacros, `${size.name}: a missing macro file shows in the page`);
    await page.click('#alertClose');

    // A change made elsewhere shows within about a second.
    const before = await page.textContent('#title');
    const asked = Date.now();
    await nextTrackElsewhere();
    await page.waitForFunction((old) => document.querySelector('#title').textContent !== old, before, { timeout: 5000 });
    const followed = Date.now() - asked;
    check(followed <= 1500, `${size.name}: the page followed a change made elsewhere in ${followed} ms`);

    // An idle open page: the bytes it moves in 10 s.
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    let bytes = 0, requests = 0;
    cdp.on('Network.loadingFinished', (event) => { bytes += event.encodedDataLength; requests += 1; });
    await sleep(10000);
    console.log(`[ phone ] ${size.name}: idle page ${(bytes / 10).toFixed(0)} bytes/s received, ${requests / 10} requests/s`);
    // Hidden, it stops asking.
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await sleep(500);
    const hiddenFrom = requests;
    await sleep(3000);
    check(requests === hiddenFrom, `${size.name}: a hidden page does not poll`);
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: false, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });

  } finally {
    await context.close();
  }
}

const sizes = [
  { name: '390x844', lang: 'English', logIn: 'Log in', noMacros: 'There is no macro file.', touch: true,
    options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true, locale: 'en-GB' } },
  { name: '1280x800', lang: 'Russian', logIn: 'Войти', noMacros: 'Нет файла макросов.', touch: false,
    options: { viewport: { width: 1280, height: 800 }, locale: 'ru-RU' } },
];
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
});
let failed = 0;
for (const size of sizes) {
  try {
    await run(browser, size);
  } catch (error) {
    failed += 1;
    console.error(`${size.name}: ${error.message}`);
  }
}
await browser.close();
console.log(`${sizes.length - failed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
