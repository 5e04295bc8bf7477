// Measures the built web app: the gzipped size of what a first visit fetches, the time from
// navigation to the first drawn main screen in headless Chromium with the CPU slowed down four
// times, that start-up with a work file of 25 kept results beside one with none, and what a
// Solve costs on a 390x844 phone at 1x, 4x and 6x CPU slowdown (CDP
// Emulation.setCPUThrottlingRate): its main-thread work and its latency, from the key press
// (Enter) to the first frame drawn after the result view holds the new document, against the
// floor: the main-thread work of drawing the same document alone, in a shadow root of the same
// size on a plain page with the same fonts. Main-thread work is the growth of the CDP
// Performance domain's TaskDuration (all tasks of the renderer's main thread, scripts, style,
// layout and paint included) over that span, read with Performance.getMetrics before the press
// and after the frame. Prints the figures and the command that repeats them; asserts nothing.
// Usage: node tests/e2e/measure.mjs [RUNS]   (the app folder as in the tests: build/wasm/app)
//
// First-load mode: node tests/e2e/measure.mjs first-load [RUNS] [APP...] measures a first load
// of each app folder (by default the tests' one; "plain:FOLDER" serves one uncompressed) under
// Lighthouse's mobile conditions, side by side, and its performance score (first_load.mjs).
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { measureFirstLoads } from './first_load.mjs';
import * as e2e from './support.mjs';

if (process.argv[2] === 'first-load') {
  const apps = process.argv.slice(4);
  await measureFirstLoads(Number(process.argv[3] ?? 5), apps.length > 0 ? apps : [e2e.appFolder]);
  process.exit(0);
}

const runs = Number(process.argv[2] ?? 7);
const served = await e2e.serveApp();
const browser = await e2e.launch();

// The file a request names, as the server resolves it.
function fileOf(url) {
  let path = join(e2e.appFolder, decodeURIComponent(new URL(url, 'http://x').pathname));
  if (statSync(path, { throwIfNoEntry: false })?.isDirectory()) path = join(path, 'index.html');
  return path;
}

const gzipped = (path) => gzipSync(readFileSync(path), { level: 9 }).length;
const kilobytes = (bytes) => `${(bytes / 1024).toFixed(1)} KB`;

// First visit: every file the server sends in full (answers 304 carry no body) until the
// service worker has cached the app, split into what the page asked for and what the worker
// asked for (its requests carry Cache-Control, the page's first requests none).
async function firstVisit() {
  const sent = { page: [], worker: [] };
  const server = served.server;
  const record = (request, response) => response.on('finish', () => {
    if (response.statusCode !== 200) return;
    (request.headers['cache-control'] ? sent.worker : sent.page).push(request.url);
  });
  server.on('request', record);
  const { context, page } = await e2e.openApp(browser, e2e.devices.phone, served.url);
  await e2e.offlineReady(page);
  server.off('request', record);
  await context.close();
  return sent;
}

// One cold start (a fresh context: no HTTP cache, no service worker) with 4x CPU throttling;
// `work`, if given, is the work file the app finds in storage.
async function coldStart(work) {
  const context = await browser.newContext(e2e.devices.phone.options);
  if (work !== undefined) {
    await context.addInitScript((text) => localStorage.setItem(
      `${new URL('./', window.location.href).pathname}systems_work.txt`, text), work);
  }
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  await page.goto(served.url);
  await page.waitForFunction(() => ['trivelda-drawn', 'first-contentful-paint']
    .every((name) => performance.getEntriesByName(name).length > 0));
  const times = await page.evaluate(() => ({
    built: performance.getEntriesByName('trivelda-main-screen')[0].startTime,
    drawn: performance.getEntriesByName('trivelda-drawn')[0].startTime,
    paint: performance.getEntriesByName('first-contentful-paint')[0].startTime,
  }));
  await context.close();
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

const visit = await firstVisit();
const size = (list) => list.reduce((sum, url) => sum + gzipped(fileOf(url)), 0);
console.log('First visit, each file gzipped at level 9:');
for (const [who, list] of Object.entries(visit)) {
  for (const url of list) {
    console.log(`  ${who.padEnd(6)} ${url.padEnd(30)} ${kilobytes(gzipped(fileOf(url)))}`);
  }
}
console.log(`  the page (${visit.page.length} files): ${kilobytes(size(visit.page))}`);
const files = visit.page.length + visit.worker.length;
console.log(`  in all, with the worker's copy of the whole app (${files} files): ` +
  `${kilobytes(size(visit.page) + size(visit.worker))}`);

const starts = [];
for (let run = 0; run < runs; ++run) starts.push(await coldStart());
console.log(`Cold start with 4x CPU throttling, ${runs} runs, ms from navigation:`);
for (const [key, what] of [['built', 'main screen built'], ['drawn', 'first frame drawn'],
  ['paint', 'first contentful paint']]) {
  const times = starts.map((start) => start[key]);
  const each = times.map((time) => time.toFixed(0)).join(', ');
  console.log(`  ${`${what}:`.padEnd(24)} median ${median(times).toFixed(0)} (${each})`);
}

// The work file after `count` solves of different systems, the keypad back in sight after each.
async function workAfterSolves(count) {
  const { context, page } = await e2e.openApp(browser, e2e.devices.phone, served.url);
  for (let solve = 1; solve <= count; ++solve) {
    await e2e.tap(page, 'Coeff_0_1');
    await e2e.type(page, ['CE', ...String(solve)]);
    await e2e.tap(page, 'Solve');
    await e2e.tap(page, 'show_hide');
  }
  await e2e.drawn(page);
  const work = await e2e.savedFile(page, 'systems_work.txt');
  await context.close();
  return work;
}

// The same work with and without its history: the grid and the last solve stay, the kept
// results go.
const keptWork = await workAfterSolves(25);
const recordLine = /^record\|/;
assert.equal(keptWork.split('\n').filter((line) => recordLine.test(line)).length, 25);
const noKeptWork = keptWork.split('\n').filter((line) => !recordLine.test(line)).join('\n');
const withKept = { 0: [], 25: [] };
for (let run = 0; run < runs; ++run) {
  withKept[0].push((await coldStart(noKeptWork)).drawn);
  withKept[25].push((await coldStart(keptWork)).drawn);
}
console.log(`Start-up with kept results, 4x CPU throttling, ${runs} runs, ms from navigation ` +
  'to the first frame drawn:');
for (const count of [0, 25]) {
  const each = withKept[count].map((time) => time.toFixed(0)).join(', ');
  console.log(`  ${`${count} kept results:`.padEnd(24)} median ${median(withKept[count]).toFixed(0)} ` +
    `(${each})`);
}
console.log(`  ${'25 against 0:'.padEnd(24)} ${(median(withKept[25]) / median(withKept[0])).toFixed(2)} times`);

// ---------------------------------------------------------------------------------------------
// A Solve against the floor of drawing its document alone.

const rates = [1, 4, 6];

// The renderer main thread's busy time so far, in ms.
async function taskTime(session) {
  const { metrics } = await session.send('Performance.getMetrics');
  return metrics.find((metric) => metric.name === 'TaskDuration').value * 1000;
}

// In the page: resolves, with the time of the drawn frame, once `ready()` holds and the frame
// after it has been drawn (the frame's callbacks, then a task after its paint).
const frameAfter = (ready) => new Promise((done) => {
  const look = () => {
    if (!ready()) {
      requestAnimationFrame(look);
      return;
    }
    requestAnimationFrame(() => setTimeout(() => done(performance.now())));
  };
  look();
});

// One Solve of a system the view has not shown yet (its first coefficient is `value`): the
// keypad back, the coefficient typed, then Enter with no control focused, which presses Solve.
async function timedSolve(page, session, value) {
  if (await e2e.isShown(page, 'result_view')) await e2e.tap(page, 'show_hide');
  await e2e.tap(page, 'Coeff_0_1');
  await e2e.type(page, ['CE', ...String(value)]);
  await page.evaluate(() => {
    document.activeElement?.blur();
    // The answer block now shown, if any, is an old one; the press's time is kept.
    const root = document.querySelector('[data-name="result_view"]')?.shadowRoot;
    window.oldAnswer = root?.querySelector('div.font1') ?? null;
    window.addEventListener('keydown', (event) => {
      window.pressedAt = event.timeStamp;
    }, { once: true, capture: true });
  });
  await e2e.drawn(page);
  const before = await taskTime(session);
  const drawnAt = page.evaluate(`(${frameAfter})(() => {
    const root = document.querySelector('[data-name="result_view"]')?.shadowRoot;
    const answer = root?.querySelector('div.font1');
    return answer && answer !== window.oldAnswer;
  })`);
  await page.keyboard.press('Enter');
  const drawnTime = await drawnAt;
  const work = await taskTime(session) - before;
  const latency = drawnTime - await page.evaluate(() => window.pressedAt);
  return { work, latency };
}

// The document the view shows now, whole (its style sheet, which the view adopts, in its head,
// and its body), and the size of the view.
function shownDocument(page) {
  return page.evaluate(() => {
    const view = document.querySelector('[data-name="result_view"]');
    const { width, height } = view.getBoundingClientRect();
    const root = view.shadowRoot;
    const sheet = root.adoptedStyleSheets.flatMap((adopted) => [...adopted.cssRules])
      .map((rule) => rule.cssText).join('\n');
    const body = root.querySelector('body').outerHTML;
    return { html: `<html><head><style>${sheet}</style></head>${body}</html>`, width, height };
  });
}

// The floor: the document drawn alone in a shadow root of the view's size on a plain page, the
// way a page draws a document of its own: parsed, its style sheet made and adopted, its body
// put in the root.
async function floorRun(page, session, shown) {
  await page.setContent('<!DOCTYPE html><html lang="en"><body style="margin:0">' +
    `<div id="host" style="width:${shown.width}px;height:${shown.height}px;overflow:auto;` +
    'container-type:inline-size"></div></body></html>');
  await e2e.drawn(page);
  const before = await taskTime(session);
  const drawnAt = page.evaluate(`(${frameAfter})(() => {
    const host = document.getElementById('host');
    if (!host.shadowRoot) {
      const parsed = document.createElement('html');
      parsed.innerHTML = ${JSON.stringify(shown.html)};
      const sheet = new CSSStyleSheet();
      sheet.replaceSync(parsed.querySelector('style').textContent);
      const root = host.attachShadow({ mode: 'open' });
      root.adoptedStyleSheets = [sheet];
      root.append(parsed.querySelector('body'));
    }
    return true;
  })`);
  await drawnAt;
  return await taskTime(session) - before;
}

const format = (values) => `median ${median(values).toFixed(1)} (` +
  `${values.map((value) => value.toFixed(1)).join(', ')})`;

console.log(`Solve on the phone, ${runs} runs each, ms (main-thread work from CDP ` +
  'Performance.getMetrics TaskDuration):');
for (const rate of rates) {
  const { context, page } = await e2e.openApp(browser, e2e.devices.phone, served.url);
  const session = await context.newCDPSession(page);
  await session.send('Performance.enable');
  await session.send('Emulation.setCPUThrottlingRate', { rate });
  const solves = [];
  await timedSolve(page, session, 1);  // warms the code paths up; not counted
  for (let run = 0; run < runs; ++run) solves.push(await timedSolve(page, session, run + 2));
  const shown = await shownDocument(page);
  const floorPage = await context.newPage();
  const floorSession = await context.newCDPSession(floorPage);
  await floorSession.send('Performance.enable');
  await floorSession.send('Emulation.setCPUThrottlingRate', { rate });
  await floorRun(floorPage, floorSession, shown);  // warm-up
  const floors = [];
  for (let run = 0; run < runs; ++run) floors.push(await floorRun(floorPage, floorSession, shown));
  await context.close();
  const work = solves.map((solve) => solve.work);
  console.log(`  ${rate}x CPU slowdown:`);
  console.log(`    Solve main-thread work:  ${format(work)}`);
  console.log(`    Solve latency:           ${format(solves.map((solve) => solve.latency))}`);
  console.log(`    floor (document alone):  ${format(floors)}`);
  console.log(`    Solve work / floor:      ${(median(work) / median(floors)).toFixed(2)} times`);
}
console.log(`Repeat with: node tests/e2e/measure.mjs ${runs}`);

await browser.close();
await served.stop();
