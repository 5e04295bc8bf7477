// A first load of built apps in Chromium under Lighthouse's mobile conditions, side by side:
// a Moto G Power's screen (412x823 at 1.75), the CPU four times slower (CDP
// Emulation.setCPUThrottlingRate), the network of a slow 4G line (CDP
// Network.emulateNetworkConditions: 150 ms latency, 1.6 Mbps down, 750 kbps up) and no cache.
// Each run is a fresh context (no HTTP cache, no service worker); the runs of the apps take
// turns. A load ends once the app has drawn its first screen and the page has loaded.
//
// Per app: first contentful paint, largest contentful paint (PerformanceObserver), total
// blocking time (the long tasks' time beyond 50 ms after the first contentful paint, as
// Lighthouse clips them), cumulative layout shift (the largest session window of shifts),
// speed index (from a screencast: each frame's visual progress from its colour histograms
// against the first and the last frame, integrated over time), the bytes the page received
// (CDP encodedDataLength, headers included) and the performance score from them, weighed as
// performance_score.mjs says. These are measured with the network and CPU throttled for real,
// not simulated as Lighthouse does by default, so they run somewhat slower than its figures.
import * as e2e from './support.mjs';
import { performanceScore } from './performance_score.mjs';

const lighthouseMobile = {
  viewport: { width: 412, height: 823 }, deviceScaleFactor: 1.75, isMobile: true,
  hasTouch: true,
  userAgent: 'Mozilla/5.0 (Linux; Android 11; moto g power (2022)) AppleWebKit/537.36 ' +
    '(KHTML, like Gecko) Chrome/126.0.0.0 Mobile Safari/537.36',
};
const slow4G = {
  offline: false, latency: 150,
  downloadThroughput: (1.6 * 1024 * 1024) / 8, uploadThroughput: (750 * 1024) / 8,
};

// In the page, from its first script on: the long tasks, layout shifts and largest paints.
function observeLoad() {
  const seen = { longtask: [], 'layout-shift': [], 'largest-contentful-paint': [] };
  window.firstLoadEntries = seen;
  for (const type of Object.keys(seen)) {
    new PerformanceObserver((list) => seen[type].push(...list.getEntries().map((entry) => ({
      startTime: entry.startTime, duration: entry.duration, value: entry.value,
      hadRecentInput: entry.hadRecentInput,
    })))).observe({ type, buffered: true });
  }
}

// The largest sum of shifts in a window of shifts less than 1 s apart and at most 5 s long.
function layoutShift(shifts) {
  let largest = 0;
  let window = { start: -Infinity, last: -Infinity, sum: 0 };
  for (const { startTime, value, hadRecentInput } of shifts) {
    if (hadRecentInput) continue;
    if (startTime - window.last >= 1000 || startTime - window.start >= 5000) {
      window = { start: startTime, last: startTime, sum: 0 };
    }
    window.sum += value;
    window.last = startTime;
    largest = Math.max(largest, window.sum);
  }
  return largest;
}

function blockingTime(tasks, from, until) {
  let sum = 0;
  for (const { startTime, duration } of tasks) {
    const clipped = Math.min(startTime + duration, until) - Math.max(startTime, from);
    if (clipped > 50) sum += clipped - 50;
  }
  return sum;
}

// In a plain page: the red, green and blue histograms of each frame (base64 JPEG).
function histograms(frames) {
  return Promise.all(frames.map(async (data) => {
    const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/jpeg' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const counts = [new Array(256).fill(0), new Array(256).fill(0), new Array(256).fill(0)];
    for (let i = 0; i < pixels.length; i += 4) {
      ++counts[0][pixels[i]];
      ++counts[1][pixels[i + 1]];
      ++counts[2][pixels[i + 2]];
    }
    return counts;
  }));
}

// The speed index: the time integral of what is not yet drawn, each frame's progress the
// share of the histogram distance from the first frame to the last that it has covered.
function speedIndex(frames, counts) {
  if (frames.length === 0) return undefined;
  const distance = (a, b) => a.map((channel, c) => channel
    .reduce((sum, count, bin) => sum + Math.abs(count - b[c][bin]), 0));
  const whole = distance(counts[0], counts.at(-1));
  const progress = counts.map((frame) => {
    const left = distance(frame, counts.at(-1));
    const shares = whole.map((span, c) => (span === 0 ? 1 : 1 - left[c] / span));
    return Math.min(1, Math.max(0, shares.reduce((a, b) => a + b) / shares.length));
  });
  let index = 0;
  let time = 0;
  let done = 0;
  for (const [i, frame] of frames.entries()) {
    const at = Math.max(0, frame.time);
    index += (1 - done) * (at - time);
    time = at;
    done = progress[i];
  }
  return index;
}

async function firstLoad(browser, decoder, url) {
  const context = await browser.newContext(lighthouseMobile);
  await context.addInitScript(observeLoad);
  const page = await context.newPage();
  const session = await context.newCDPSession(page);
  await session.send('Network.enable');
  await session.send('Network.setCacheDisabled', { cacheDisabled: true });
  await session.send('Network.emulateNetworkConditions', slow4G);
  await session.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  let bytes = 0;
  let requests = 0;
  session.on('Network.loadingFinished', ({ encodedDataLength }) => {
    bytes += encodedDataLength;
    ++requests;
  });
  // The first frame is the blank page before the navigation.
  const frames = [];
  session.on('Page.screencastFrame', ({ data, metadata, sessionId }) => {
    frames.push({ data, wallTime: metadata.timestamp * 1000 });
    session.send('Page.screencastFrameAck', { sessionId }).catch(() => {});
  });
  await session.send('Page.startScreencast', { format: 'jpeg', quality: 70, everyNthFrame: 1 });
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => ['trivelda-drawn', 'first-contentful-paint']
    .every((name) => performance.getEntriesByName(name).length > 0));
  await page.evaluate(() => document.fonts.ready);
  await page.evaluate(() => new Promise((done) => requestAnimationFrame(() =>
    requestAnimationFrame(() => setTimeout(done)))));
  await session.send('Page.stopScreencast');
  const { entries, fcp, origin, now } = await page.evaluate(() => ({
    entries: window.firstLoadEntries,
    fcp: performance.getEntriesByName('first-contentful-paint')[0].startTime,
    origin: performance.timeOrigin,
    now: performance.now(),
  }));
  const transferred = bytes;
  await context.close();
  const timed = frames.map((frame) => ({ ...frame, time: frame.wallTime - origin }));
  const counts = await decoder.evaluate(histograms, timed.map((frame) => frame.data));
  const metrics = {
    fcp,
    si: speedIndex(timed, counts),
    lcp: entries['largest-contentful-paint'].at(-1)?.startTime,
    tbt: blockingTime(entries.longtask, fcp, now),
    cls: layoutShift(entries['layout-shift']),
  };
  return { ...metrics, bytes: transferred, requests, score: performanceScore(metrics) };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Measures `runs` first loads of each app: a folder, or "plain:FOLDER" for one served without
// compression, as a host that compresses nothing would.
export async function measureFirstLoads(runs, apps) {
  const browser = await e2e.launch();
  const decoder = await (await browser.newContext()).newPage();
  const served = [];
  for (const app of apps) {
    const plain = app.startsWith('plain:');
    const server = await e2e.serveApp(plain ? app.slice('plain:'.length) : app);
    if (plain) {
      server.server.prependListener('request', (request) => {
        delete request.headers['accept-encoding'];
      });
    }
    served.push({ app, server, loads: [] });
  }
  for (const { server } of served) await firstLoad(browser, decoder, server.url);  // warm-up
  for (let run = 0; run < runs; ++run) {
    for (const app of served) app.loads.push(await firstLoad(browser, decoder, app.server.url));
  }
  const rows = [
    ['first contentful paint, ms', 'fcp', 0], ['largest contentful paint, ms', 'lcp', 0],
    ['speed index, ms', 'si', 0], ['total blocking time, ms', 'tbt', 0],
    ['cumulative layout shift', 'cls', 3], ['received by the page, KiB', 'bytes', 1],
    ['requests of the page', 'requests', 0], ['performance score', 'score', 0],
  ];
  const width = 30;
  console.log(`First load under Lighthouse's mobile conditions, median of ${runs} runs:`);
  console.log(''.padEnd(width) + served.map(({ app }) => app).join('  |  '));
  for (const [label, key, digits] of rows) {
    const cells = served.map(({ loads }) => {
      const values = loads.map((load) => (key === 'bytes' ? load[key] / 1024 : load[key]));
      return `${median(values).toFixed(digits)} (${values.map((v) => v.toFixed(digits)).join(', ')})`;
    });
    console.log(label.padEnd(width) + cells.join('  |  '));
  }
  const scores = served.map(({ loads }) => median(loads.map((load) => load.score)));
  if (scores.length > 1) console.log(`score of each against the first: ${scores.join(' : ')}`);
  console.log(`Repeat with: node tests/e2e/measure.mjs first-load ${runs} ${apps.join(' ')}`);
  await browser.close();
  for (const { server } of served) await server.stop();
}
