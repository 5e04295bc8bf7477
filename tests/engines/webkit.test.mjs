// The smoke session in WebKit, the engine of every iPhone browser: Debian's GTK MiniBrowser
// on a virtual X display (Xvfb), driven through WebKitWebDriver's W3C WebDriver HTTP
// interface with plain fetch calls.
import { spawn } from 'node:child_process';
import { existsSync, mkdirSync, mkdtempSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { smokeSession } from './smoke.mjs';

// The MiniBrowser of libwebkit2gtk-4.1-0, in the library folder of the machine's architecture.
function miniBrowserPath() {
  for (const folder of readdirSync('/usr/lib')) {
    const candidate = join('/usr/lib', folder, 'webkit2gtk-4.1/MiniBrowser');
    if (existsSync(candidate)) return candidate;
  }
  throw new Error('MiniBrowser not found: install the Debian package webkit2gtk-driver ' +
    '(tools/setup.sh)');
}

// The window keeps the width its toolbar needs (447 px) unless the toolbar's widgets are drawn
// without padding and with a tiny font; the page's own content is not drawn by GTK.
const narrowToolbar = '* { min-width: 0; min-height: 0; margin: 0; padding: 0; ' +
  'border-width: 0; font-size: 1px; }\n';

function freePort() {
  return new Promise((done, fail) => {
    const probe = createServer().once('error', fail);
    probe.listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => done(port));
    });
  });
}

// Xvfb on the first free display, large enough for the phone turned either way at its scale.
async function startDisplay() {
  const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '3000x3000x24',
    '-nolisten', 'tcp'], { stdio: ['ignore', 'ignore', 'inherit', 'pipe'] });
  const display = await new Promise((done, fail) => {
    xvfb.once('error', fail);
    xvfb.once('exit', (code) => fail(new Error(`Xvfb ended with ${code}`)));
    let written = '';
    xvfb.stdio[3].on('data', (chunk) => {
      written += chunk;
      if (written.endsWith('\n')) done(`:${written.trim()}`);
    });
  });
  xvfb.removeAllListeners('exit');
  xvfb.stdio[3].destroy();
  return { display, process: xvfb };
}

// WebKitWebDriver on a free port, the browser's settings, caches and data in `home`;
// command(method, path, body, limit) sends it one WebDriver command.
async function startDriver(display, scale, home) {
  const port = await freePort();
  const driver = spawn('WebKitWebDriver', [`--port=${port}`], {
    stdio: ['ignore', 'ignore', 'inherit'],
    env: { ...process.env, DISPLAY: display, GDK_SCALE: String(scale),
      XDG_CONFIG_HOME: home, XDG_CACHE_HOME: home, XDG_DATA_HOME: home },
  });

  // A driver that is not listening yet is asked again. A command without an answer within
  // `limit` ms fails (the driver's own script timeout is 30 s): a browser that stopped
  // answering fails the session instead of holding it up.
  async function command(method, path, body, limit = 60_000) {
    const signal = AbortSignal.timeout(limit);
    for (;;) {
      let value;
      try {
        const response = await fetch(`http://127.0.0.1:${port}${path}`, {
          method, signal, headers: { 'Content-Type': 'application/json' },
          body: body === undefined ? undefined : JSON.stringify(body),
        });
        ({ value } = await response.json());
      } catch (error) {
        if (signal.aborted) throw new Error(`WebDriver ${path}: no answer in ${limit} ms`);
        if (error.cause?.code !== 'ECONNREFUSED' || driver.exitCode !== null) throw error;
        await new Promise((wake) => setTimeout(wake, 20));
        continue;
      }
      if (value?.error) throw new Error(`WebDriver ${path}: ${value.error}: ${value.message}`);
      return value;
    }
  }

  return { command, process: driver };
}

// The page of a WebDriver session, with the interface smoke.mjs expects.
function sessionPage(command, sessionId, stop) {
  const session = (method, path, body, limit) =>
    command(method, `/session/${sessionId}${path}`, body, limit);
  const run = (fn, arg) => session('POST', '/execute/sync', {
    script: `return (${fn}).apply(null, arguments);`, args: arg === undefined ? [] : [arg],
  });

  // Errors the page reports are kept in the page until it is left, then here.
  const errors = [];
  const recordErrors = () => run(() => {
    window.reportedErrors = [];
    window.addEventListener('error', (event) => window.reportedErrors.push(event.message));
    window.addEventListener('unhandledrejection', (event) =>
      window.reportedErrors.push(String(event.reason)));
  });
  const takeErrors = async () =>
    errors.push(...await run(() => window.reportedErrors?.splice(0) ?? []));

  return {
    goto: async (url) => {
      await session('POST', '/url', { url });
      await recordErrors();
    },
    reload: async () => {
      await takeErrors();
      await session('POST', '/refresh', {});
      await recordErrors();
    },
    evaluate: run,
    touchscreen: {
      tap: (x, y) => session('POST', '/actions', { actions: [{
        type: 'pointer', id: 'finger', parameters: { pointerType: 'touch' },
        actions: [{ type: 'pointerMove', x: Math.round(x), y: Math.round(y) },
          { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }],
      }] }),
    },
    // Sizes the window so that the page's viewport is `width` x `height` CSS pixels: the
    // window is what the page has plus the toolbar, set again until the page has that size.
    setViewportSize: async ({ width, height }) => {
      for (let attempt = 0; attempt < 5; ++attempt) {
        const inner = await run(() => ({ width: window.innerWidth, height: window.innerHeight }));
        if (inner.width === width && inner.height === height) return;
        const frame = await session('GET', '/window/rect');
        await session('POST', '/window/rect', {
          width: frame.width + width - inner.width, height: frame.height + height - inner.height,
        });
      }
      throw new Error(`the page did not get a viewport of ${width} x ${height}`);
    },
    screenshot: async ({ path }) => {
      writeFileSync(path, Buffer.from(await session('GET', '/screenshot'), 'base64'));
    },
    errors: async () => {
      await takeErrors();
      return errors.splice(0);
    },
    close: async () => {
      await session('DELETE', '', undefined, 10_000).catch(() => {});
      stop();
    },
  };
}

async function launch(device) {
  const { viewport, deviceScaleFactor, userAgent } = device.options;
  const home = mkdtempSync(join(tmpdir(), 'trivelda-webkit-'));
  mkdirSync(join(home, 'gtk-3.0'));
  writeFileSync(join(home, 'gtk-3.0/gtk.css'), narrowToolbar);
  const x = await startDisplay();
  const driver = await startDriver(x.display, deviceScaleFactor, home);
  // The display and the driver end with the session, or else with the test process, which
  // they never keep from ending; the browser's own processes end with the display. Those may
  // still be writing into their home as they go: what they leave stays in the temporary folder.
  const children = [driver.process, x.process];
  for (const child of children) child.unref();
  const stop = () => {
    process.off('exit', stop);
    for (const child of children) child.kill();
    try {
      rmSync(home, { recursive: true, force: true, maxRetries: 5 });
    } catch {
      // left to the system's cleaning of temporary files
    }
  };
  process.on('exit', stop);
  try {
    const { sessionId } = await driver.command('POST', '/session', { capabilities: {
      alwaysMatch: { browserName: 'MiniBrowser', 'webkitgtk:browserOptions': {
        binary: miniBrowserPath(), args: ['--automation', `--user-agent=${userAgent}`],
      } },
    } });
    const page = sessionPage(driver.command, sessionId, stop);
    await page.setViewportSize(viewport);
    return page;
  } catch (error) {
    stop();
    throw error;
  }
}

smokeSession('webkit', launch);
