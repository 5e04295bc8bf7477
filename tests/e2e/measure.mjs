// Measures the built web app: the gzipped size of what a first visit fetches, the time from
// navigation to the first drawn main screen in headless Chromium with the CPU slowed down four
// times, and that start-up with a work file of 25 kept results beside one with none. Prints the
// figures; asserts nothing.
// Usage: node tests/e2e/measure.mjs [RUNS]   (the app folder as in the tests: build/wasm/app)
import assert from 'node:assert/strict';
import { readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import * as e2e from './support.mjs';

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

await browser.close();
await served.stop();
