// The smoke session in Firefox: Debian's firefox-esr, headless, driven through WebDriver BiDi
// over its own WebSocket (npm `ws`), with a fresh profile a session. Firefox keeps its own user
// agent: the browser of a school computer, in a window of a phone's size.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import WebSocket from 'ws';
import { smokeSession } from './smoke.mjs';

const firefoxPath = process.env.FIREFOX_PATH ?? '/usr/bin/firefox-esr';
const commandLimitMs = 60000;

// A profile without first-run pages, update checks or reports.
const preferences = {
  'browser.shell.checkDefaultBrowser': false,
  'browser.startup.homepage_override.mstone': 'ignore',
  'browser.aboutwelcome.enabled': false,
  'datareporting.policy.dataSubmissionEnabled': false,
  'toolkit.telemetry.reportingpolicy.firstRun': false,
  'app.update.disabledForTesting': true,
};

// Starts Firefox and resolves to the address its BiDi server listens on.
function startFirefox(profile) {
  writeFileSync(join(profile, 'user.js'), Object.entries(preferences)
    .map(([name, value]) => `user_pref(${JSON.stringify(name)}, ${JSON.stringify(value)});\n`)
    .join(''));
  const firefox = spawn(firefoxPath, ['--headless', '--no-remote', '--profile', profile,
    '--remote-debugging-port=0'], { stdio: ['ignore', 'ignore', 'pipe'] });
  const listening = new Promise((resolve, reject) => {
    let said = '';
    firefox.stderr.on('data', (chunk) => {
      said += chunk;
      const address = said.match(/WebDriver BiDi listening on (ws:\/\/\S+)/)?.[1];
      if (address) resolve(address);
    });
    firefox.on('exit', (code) => reject(new Error(`Firefox ended (${code}): ${said}`)));
    firefox.on('error', reject);
  });
  return { firefox, listening };
}

// Commands and events of one BiDi session.
async function connect(address) {
  const socket = new WebSocket(`${address}/session`);
  await new Promise((resolve, reject) => {
    socket.once('open', resolve);
    socket.once('error', reject);
  });
  const waiting = new Map();  // command id -> { resolve, reject }
  const listeners = [];
  let nextId = 0;
  socket.on('message', (data) => {
    const message = JSON.parse(data);
    if (message.type === 'event') {
      for (const listener of listeners) listener(message);
      return;
    }
    const command = waiting.get(message.id);
    if (!command) return;
    waiting.delete(message.id);
    if (message.type === 'error') command.reject(new Error(`${message.error}: ${message.message}`));
    else command.resolve(message.result);
  });
  const send = (method, params) => new Promise((resolve, reject) => {
    const id = ++nextId;
    const timer = setTimeout(() => {
      waiting.delete(id);
      reject(new Error(`${method} took longer than ${commandLimitMs} ms`));
    }, commandLimitMs);
    waiting.set(id, {
      resolve: (result) => { clearTimeout(timer); resolve(result); },
      reject: (error) => { clearTimeout(timer); reject(error); },
    });
    socket.send(JSON.stringify({ id, method, params }));
  });
  return { send, onEvent: (listener) => listeners.push(listener), close: () => socket.close() };
}

async function launch(device) {
  const { viewport, deviceScaleFactor } = device.options;
  const profile = mkdtempSync(join(tmpdir(), 'trivelda-firefox-'));
  const { firefox, listening } = startFirefox(profile);
  const ended = new Promise((resolve) => firefox.once('exit', resolve));
  const stop = async () => {
    if (firefox.exitCode === null) firefox.kill();
    await ended;
    rmSync(profile, { recursive: true, force: true });
  };
  let bidi;
  let context;
  try {
    bidi = await connect(await listening);
    await bidi.send('session.new', { capabilities: {} });
    await bidi.send('session.subscribe', { events: ['log.entryAdded'] });
    context = (await bidi.send('browsingContext.getTree', {})).contexts[0].context;
  } catch (error) {
    bidi?.close();
    await stop();
    throw error;
  }

  const errors = [];
  bidi.onEvent(({ method, params }) => {
    if (method === 'log.entryAdded' && params.level === 'error') errors.push(params.text);
  });

  // Runs fn(arg) in a browsing context; both cross as JSON.
  const run = async (target, fn, arg) => {
    const { result } = await bidi.send('script.callFunction', {
      functionDeclaration:
        `async (json) => JSON.stringify({ value: await (${fn})(JSON.parse(json)) })`,
      arguments: [{ type: 'string', value: JSON.stringify(arg ?? null) }],
      target: { context: target },
      awaitPromise: true,
    });
    if (result.type !== 'string') throw new Error(`the page gave ${JSON.stringify(result)}`);
    return JSON.parse(result.value).value;
  };
  const setViewportSize = ({ width, height }) => bidi.send('browsingContext.setViewport',
    { context, viewport: { width, height }, devicePixelRatio: deviceScaleFactor });
  await setViewportSize(viewport);

  return {
    goto: (url) => bidi.send('browsingContext.navigate', { context, url, wait: 'complete' }),
    reload: () => bidi.send('browsingContext.reload', { context, wait: 'complete' }),
    evaluate: (fn, arg) => run(context, fn, arg),
    touchscreen: {
      tap: (x, y) => bidi.send('input.performActions', { context, actions: [{
        type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
        actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
      }] }),
    },
    setViewportSize,
    screenshot: async ({ path }) => {
      const { data } = await bidi.send('browsingContext.captureScreenshot', { context });
      writeFileSync(path, Buffer.from(data, 'base64'));
    },
    errors: async () => errors.splice(0),
    close: async () => {
      await bidi.send('browser.close', {}).catch(() => {});
      bidi.close();
      await stop();
    },
  };
}

smokeSession('firefox', launch);
