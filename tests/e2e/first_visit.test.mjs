// A first visit in Chromium asks the server for every file once: the page for what it loads
// (the WebAssembly file among them), the service worker for its copy of the whole app. The
// shell's scripts come minified: the tokens of the readable ones in web/, without comments.
import assert from 'node:assert/strict';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import * as espree from 'espree';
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

  it('gets the shell minified', async () => {
    const web = new URL('../../web/', import.meta.url).pathname;
    const scripts = readdirSync(web, { recursive: true }).filter((name) => name.endsWith('.js'));
    const read = (source) => espree.tokenize(source, {
      ecmaVersion: 'latest', sourceType: 'module', comment: true,
    });
    for (const name of scripts) {
      const readable = readFileSync(join(web, name), 'utf8');
      const response = await fetch(new URL(name, session.served.url),
        { headers: { 'Accept-Encoding': 'br' } });
      assert.equal(response.headers.get('content-encoding'), 'br', name);
      const sent = await response.text();
      assert.ok(sent.length < readable.length * 0.8, `${name}: ${sent.length} of ${readable.length}`);
      const [tokens, original] = [read(sent), read(readable)];
      assert.deepEqual(tokens.comments, [], name);
      assert.deepEqual(tokens.map(({ type, value }) => [type, value]),
        original.map(({ type, value }) => [type, value]), name);
    }
  });
});
