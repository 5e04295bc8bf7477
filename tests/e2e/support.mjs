// What the browser tests share: the built app served on a free 127.0.0.1 port, Debian's
// Chromium, the emulated devices, and the ways a test touches the screen and reads it back by
// the names the app gives its nodes.
import assert from 'node:assert/strict';
import { accessSync, constants, mkdirSync } from 'node:fs';
import { delimiter, dirname, join } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import { isDeepStrictEqual } from 'node:util';
import { chromium } from 'playwright-core';
import { serve } from '../../tools/serve.mjs';

const repository = fileURLToPath(new URL('../../', import.meta.url));
export const appFolder = process.env.TRIVELDA_APP_DIR ?? join(repository, 'build/wasm/app');
const screenshotFolder = join(repository, 'build/e2e-screenshots');

const iPhoneAgent = 'Mozilla/5.0 (iPhone; CPU iPhone OS 17_5 like Mac OS X) AppleWebKit/605.1.15 ' +
  '(KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1';
const iPadAgent = 'Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 ' +
  '(KHTML, like Gecko) Version/17.5 Mobile/15E148 Safari/604.1';
const androidAgent = 'Mozilla/5.0 (Linux; Android 14; SM-S921B) AppleWebKit/537.36 ' +
  '(KHTML, like Gecko) Chrome/126.0.0.0 Mobile Safari/537.36';

export const devices = {
  smallPhone: {
    name: 'small-phone', landscape: false,
    options: { viewport: { width: 320, height: 568 }, deviceScaleFactor: 2, isMobile: true,
      hasTouch: true, userAgent: iPhoneAgent },
  },
  phone: {
    name: 'phone', landscape: false,
    options: { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true, userAgent: iPhoneAgent },
  },
  tablet: {
    name: 'tablet', landscape: true,
    options: { viewport: { width: 1180, height: 820 }, deviceScaleFactor: 2, isMobile: true,
      hasTouch: true, userAgent: iPadAgent },
  },
  android: {
    name: 'android', landscape: false,
    options: { viewport: { width: 360, height: 780 }, deviceScaleFactor: 3, isMobile: true,
      hasTouch: true, userAgent: androidAgent },
  },
};

// The device with the page zoomed to `zoom` (a fraction: 2 for 200 %): the same screen in
// device pixels, the ratio of CSS pixels to them multiplied by `zoom`.
export const zoomed = (device, zoom = 2) => ({ ...device, name: `${device.name}-zoomed`,
  options: { ...device.options, deviceScaleFactor: device.options.deviceScaleFactor * zoom,
    viewport: { width: device.options.viewport.width / zoom,
      height: device.options.viewport.height / zoom } } });

// The device with the browser's default font size set to `size` CSS pixels, as a reader who
// asks for large text sets it (openApp sets it before the page loads).
export const largeText = (device, size = 32) =>
  ({ ...device, name: `${device.name}-text-${size}`, fontSize: size });

// The device turned a quarter round.
export const turned = (device) => ({ ...device, name: `${device.name}-landscape`,
  landscape: !device.landscape, options: { ...device.options, viewport: {
    width: device.options.viewport.height, height: device.options.viewport.width } } });

// Debian's Chromium, or the first chromium on PATH.
function chromiumPath() {
  const candidates = [process.env.CHROMIUM_PATH, '/usr/bin/chromium',
    ...(process.env.PATH ?? '').split(delimiter).map((folder) => join(folder, 'chromium'))];
  for (const candidate of candidates) {
    if (!candidate) continue;
    try {
      accessSync(candidate, constants.X_OK);
      return candidate;
    } catch {
      // not there; try the next
    }
  }
  throw new Error('Chromium not found: install the Debian package chromium (tools/setup.sh)');
}

export function launch() {
  return chromium.launch({ executablePath: chromiumPath() });
}

// The app served from its build folder (or another); stop() ends the server and its open
// connections.
export async function serveApp(folder = appFolder) {
  const server = await serve(folder, 0);
  return {
    server,
    url: `http://127.0.0.1:${server.address().port}/`,
    stop: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

// The browser and the served app of one describe block: launched and started before its
// tests (before the hooks it registers after this call), closed and stopped after them.
export function browserSession() {
  const session = {};
  before(async () => {
    session.browser = await launch();
    session.served = await serveApp();
  });
  after(async () => {
    await session.browser?.close();
    await session.served?.stop();
  });
  return session;
}

// A fresh browser context for the device with the app open on its main screen. Every
// window.open call is recorded in window.openedUrls instead of opening anything; `prepare`,
// if given, runs in the page with `argument` before the app does.
export async function openApp(browser, device, url, prepare, argument) {
  const context = await browser.newContext(device.options);
  if (prepare) await context.addInitScript(prepare, argument);
  await context.addInitScript(() => {
    window.openedUrls = [];
    window.open = (address, target) => {
      window.openedUrls.push({ url: String(address), target: String(target) });
      return null;
    };
  });
  const page = await context.newPage();
  if (device.fontSize) {
    const devtools = await context.newCDPSession(page);
    await devtools.send('Page.enable');
    await devtools.send('Page.setFontSizes', { fontSizes: { standard: device.fontSize } });
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  await page.goto(url);
  await mainScreen(page);
  return { context, page, errors };
}

export async function mainScreen(page) {
  await page.locator('.node[data-name="Coeff_0_0"]:not([hidden])').waitFor();
}

// The selector of the named node while it is shown.
export const shown = (name) => `.node[data-name="${name}"]:not([hidden])`;

export async function isShown(page, name) {
  return (await page.locator(shown(name)).count()) > 0;
}

// Resolves once the page has drawn what it shows now. Chromium routes a touch or a mouse event
// by the last frame it drew, not by the page's current layout: a touch right after the result
// view was hidden, in the same frame, still lands in the (out-of-process) result frame and the
// page never sees it. Two animation frames put the current layout on the screen.
export function drawn(page) {
  return page.evaluate(() => new Promise((done) => {
    requestAnimationFrame(() => requestAnimationFrame(done));
  }));
}

// Touches the middle of the named node, as a finger would, on the screen as it is drawn now.
export async function tap(page, name) {
  await drawn(page);
  const box = await page.locator(shown(name)).last().boundingBox();
  assert.ok(box, `${name} is not on the screen`);
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Touches the entry of the open list of the named drop-down that shows `label`.
export async function tapItem(page, list, label) {
  const entry = page.locator(`.list[data-list="${list}"] .item`, { hasText: label });
  await entry.waitFor();
  await entry.scrollIntoViewIfNeeded();
  await drawn(page);
  await entry.tap();
}

// Puts a mouse button down in the middle of the named node, on the screen as it is drawn now.
export async function pressDown(page, name) {
  await drawn(page);
  const { x, y } = await middle(page, name);
  await page.mouse.move(x, y);
  await page.mouse.down();
  return { x, y };
}

// The name of the keypad key labelled `label` ("7", "CE", "←").
export async function keyName(page, label) {
  const name = await page.evaluate((wanted) => {
    const keys = [...document.querySelectorAll('.node[data-keypad-key]:not([hidden])')];
    return keys.find((key) => key.textContent === wanted)?.dataset.name ?? null;
  }, label);
  assert.ok(name, `no key ${label}`);
  return name;
}

// Taps keypad keys; "<" stands for "←" and "~" for "+/-".
export async function type(page, keys) {
  for (const key of keys) {
    await tap(page, await keyName(page, key === '<' ? '←' : key === '~' ? '+/-' : key));
  }
}

// The texts of the shown coefficient fields and sign drop-downs, by name.
export function grid(page) {
  return page.evaluate(() => Object.fromEntries(
    [...document.querySelectorAll('.node:not([hidden])')]
      .filter((node) => /^(Coeff|Sign)_/.test(node.dataset.name))
      .map((node) => [node.dataset.name, node.textContent])));
}

// The names of shown controls that a screen reader could not name.
export function unnamedControls(page) {
  return page.evaluate(() => [...document.querySelectorAll(
    '.node:is(.button, .dropdown, .link):not([hidden])')]
    .filter((node) => !(node.getAttribute('aria-label') ?? '').trim())
    .map((node) => node.dataset.name));
}

// The middle of a shown node, in page coordinates.
export async function middle(page, name) {
  const { x, y, width, height } = await box(page, name);
  return { x: x + width / 2, y: y + height / 2 };
}

export function text(page, name) {
  return page.locator(shown(name)).last().textContent();
}

export function enabled(page, name) {
  return page.locator(shown(name)).last().evaluate((node) => !node.classList.contains('disabled'));
}

export async function box(page, name) {
  return page.locator(shown(name)).last().boundingBox();
}

// A node's fill as 0xrrggbb.
export function fill(page, name) {
  return page.locator(shown(name)).last().evaluate((node) => {
    const [r, g, b] = getComputedStyle(node).backgroundColor.match(/\d+/g).map(Number);
    return (r << 16) | (g << 8) | b;
  });
}

// The answer block of the shown result document as plain lines: a fraction block becomes
// "n/d", a whole-part block "w ", line breaks newlines, runs of blanks one blank. A block that
// is in the document but not drawn (a blank frame) fails.
export async function answer(page) {
  const block = page.locator(shown('result_view')).locator('div.font1').first();
  assert.ok(await block.isVisible(), 'the answer block is drawn');
  return answerLines(await block.innerHTML());
}

// The markup of an answer block as the plain lines answer() gives, without the heading only a
// screen reader reads.
export function answerLines(markup) {
  return markup
    .replace(/<h2 class="spoken">.*?<\/h2>/g, '')
    .replace(/<div class="fraction"><div class="numerator">(.*?)<\/div>/g, '$1')
    .replace(/<div class="divider">\/<\/div><div class="denominator">(.*?)<\/div><\/div>/g, '/$1')
    .replace(/<div class="wholenumber">(.*?)<\/div>/g, '$1 ')
    .replace(/<br>/g, '\n')
    .replace(/<[^>]*>/g, '')
    .split('\n').map((line) => line.replace(/\s+/g, ' ').trim()).filter(Boolean).join('\n');
}

// Reads until the value equals `expected` (the page may still be loading what it shows), then
// compares the last value read.
export async function settles(read, expected, message) {
  let value;
  for (let attempt = 0; attempt < 50; ++attempt) {
    value = await read().catch((error) => error.message);
    if (isDeepStrictEqual(value, expected)) break;  // as the assertion below compares
    await new Promise((wake) => setTimeout(wake, 100));
  }
  assert.deepEqual(value, expected, message);
}

export function openedUrls(page) {
  return page.evaluate(() => window.openedUrls);
}

// A file the app keeps, under the key named from the app's folder ("/systems_dat.txt").
export function savedFile(page, name) {
  return page.evaluate((file) =>
    localStorage.getItem(new URL('./', window.location.href).pathname + file), name);
}

export function savedSettings(page) {
  return savedFile(page, 'systems_dat.txt');
}

// Waits until a service worker controls the page, so that it can open without the server.
export async function offlineReady(page) {
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    while (!navigator.serviceWorker.controller) await new Promise((wake) => setTimeout(wake, 50));
  });
}

// How often the server is asked for each path while `visit` runs, counted apart for the page
// and for its service worker, whose requests name the worker script as their referrer.
export async function requestsDuring(server, visit) {
  const counts = { page: {}, worker: {} };
  const record = (request) => {
    const byWorker = (request.headers.referer ?? '').endsWith('/service-worker.js');
    const asker = byWorker ? 'worker' : 'page';
    const path = request.url.split('?')[0];
    counts[asker][path] = (counts[asker][path] ?? 0) + 1;
  };
  server.on('request', record);
  try {
    await visit();
  } finally {
    server.off('request', record);
  }
  return counts;
}

// Runs `visit`, a first visit of the app until its service worker has kept it, and checks that
// the page asked for each file once (the WebAssembly file among them) and so did the worker;
// the test's output notes the requests for the WebAssembly file.
export async function asksForEachFileOnce(t, server, visit) {
  const counts = await requestsDuring(server, visit);
  const wasm = '/trivelda.wasm';
  t.diagnostic(`requests for ${wasm}: ${counts.page[wasm]} by the page, ` +
    `${counts.worker[wasm]} by the service worker`);
  assert.equal(counts.page[wasm], 1);
  for (const [asker, paths] of Object.entries(counts)) {
    assert.deepEqual(Object.keys(paths).filter((path) => paths[path] > 1), [], asker);
  }
}

// Both signs of the two-equation grid "+", so that typed entries carry every sign.
export async function plusSigns(page) {
  for (const sign of ['Sign_0_0', 'Sign_1_0']) {
    if ((await text(page, sign)) === '-') {
      await tap(page, sign);
      await tapItem(page, sign, '+');
    }
  }
}

// Types the rows into the grid, each entry after a tap on its field, after C has emptied it.
export async function typeSystem(page, rows) {
  await page.keyboard.press('Delete');  // C: every field empty, every sign "+"
  for (const [r, row] of rows.entries()) {
    for (const [c, entry] of row.entries()) {
      await tap(page, `Coeff_${r}_${c}`);
      await type(page, entry);
    }
  }
}

// The text the result view shows, line by line.
export async function shownText(page) {
  const body = page.locator(shown('result_view')).locator('body');
  // The headings only a screen reader reads, each a line of the text, are not shown.
  const { text, unseen } = await body.evaluate((node) => ({ text: node.innerText,
    unseen: [...node.querySelectorAll('h2.spoken')].map((heading) => heading.innerText.trim()) }));
  return text.split('\n').map((line) => line.trim()).filter(Boolean)
    .filter((line) => !unseen.includes(line));
}

// The settings file of a theme and a language (indices), the other settings as they start.
export function settingsFile({ theme, language }) {
  return `btncolor_${theme}_1;mg_language_${language};mg_DP_max_3;mg_RF_max_3;mg_format_1;` +
    'mg_check_1;mg_graph_1;mg_reasons_1;mg_steps_0;';
}

// An init script for openApp: the app starts with this settings file.
export function withSettings(file) {
  localStorage.setItem('systems_dat.txt', file);
}

// Saves a screenshot for a person to look at in build/e2e-screenshots/ (a name may hold a
// subfolder: "webkit/start").
export async function screenshot(page, name) {
  const path = join(screenshotFolder, `${name}.png`);
  mkdirSync(dirname(path), { recursive: true });
  await page.screenshot({ path });
}
