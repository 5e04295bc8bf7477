// A first visit in Chromium asks the server for every file once: the page for what it loads
// (the WebAssembly file among them), the service worker for its copy of the whole app.
import { describe, it } from 'node:test';
import * as e2e from './support.mjs';

describe('first visit on the phone', () => {
  const session = e2e.browserSession();

  it('asks for every file once', async (t) => {
    const { browser, served } = session;
    await e2e.asksForEachFileOnce(t, served.server, async () => {
      const { page } = await e2e.openApp(browser, e2e.devices.phone, served.url);
      await e2e.offlineReady(page);
    });
  });
});
