// An open, idle /m page in headless Chromium: logs in, waits for the page to settle, then
// counts for 30 s what goes over the network both ways (request line and headers as sent,
// responses as received with their headers), from the browser's own network events.
// Environment: QUORLIN_URL, QUORLIN_USER, QUORLIN_PASSWORD.
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const here = path.dirname(fileURLToPath(import.meta.url));
const require = createRequire(path.join(here, '..', 'tests', 'browser', 'package.json'));
const { chromium } = require('playwright-core');

const url = process.env.QUORLIN_URL;
const seconds = 30;
const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking'],
});
const context = await browser.newContext({ viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
const page = await context.newPage();
await page.goto(new URL('/m', url).href);
await page.fill('#user', process.env.QUORLIN_USER);
await page.fill('#pass', process.env.QUORLIN_PASSWORD);
await page.click('#loginForm button');
await page.waitForSelector('#nowBox:not([hidden])');
await new Promise((r) => setTimeout(r, 3000));

const cdp = await context.newCDPSession(page);
await cdp.send('Network.enable');
let sent = 0, received = 0, requests = 0;
cdp.on('Network.requestWillBeSentExtraInfo', (event) => {
  for (const [name, value] of Object.entries(event.headers)) sent += name.length + value.length + 4;
  sent += 40;  // the request line and the empty line
});
cdp.on('Network.requestWillBeSent', (event) => { sent += (event.request.postData || '').length; });
cdp.on('Network.loadingFinished', (event) => { received += event.encodedDataLength; requests += 1; });
await new Promise((r) => setTimeout(r, seconds * 1000));
console.log(`idle /m page: ${(requests / seconds).toFixed(2)} requests/s, ` +
            `${(sent / seconds).toFixed(0)} bytes/s sent by the page, ${(received / seconds).toFixed(0)} bytes/s received`);
await browser.close();
