// The bundled server sends a file as a real host does: compressed as the request accepts,
// with Vary, a tag of its own per coding, 304 for an unchanged file, HEAD without a body, and
// nothing from outside its folder.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { mkdirSync, mkdtempSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { serve } from '../../tools/serve.mjs';

// The raw answer to one request: status, headers and the body's bytes as sent.
function ask(port, path, { method = 'GET', headers = {} } = {}) {
  return new Promise((done, fail) => {
    const asked = httpRequest({ host: '127.0.0.1', port, path, method, headers }, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => done({
        status: response.statusCode, headers: response.headers, body: Buffer.concat(parts),
      }));
    });
    asked.on('error', fail);
    asked.end();
  });
}

const decoded = ({ headers, body }) => ({
  br: brotliDecompressSync, gzip: gunzipSync,
}[headers['content-encoding']]?.(body) ?? body);

describe('the bundled server', () => {
  const top = mkdtempSync(join(tmpdir(), 'trivelda-serve-'));
  const folder = join(top, 'app');
  const script = Buffer.from('export const word = "equation";\n'.repeat(200));
  // Bytes that no compression makes smaller.
  const noise = Buffer.concat(Array.from({ length: 128 },
    (_, i) => createHash('sha256').update(String(i)).digest()));
  let server;
  let port;

  before(async () => {
    writeFileSync(join(top, 'secret.txt'), 'outside the app');
    mkdirSync(folder);
    writeFileSync(join(folder, 'index.html'), `<!DOCTYPE html><p>${'Trivelda '.repeat(100)}`);
    writeFileSync(join(folder, 'shell.js'), script);
    writeFileSync(join(folder, 'icon.png'), script);
    writeFileSync(join(folder, 'noise.txt'), noise);
    server = await serve(folder, 0);
    port = server.address().port;
  });
  after(() => {
    server.close();
    rmSync(top, { recursive: true, force: true });
  });

  it('compresses as the request accepts, and the body decompresses to the file', async () => {
    const cases = [
      ['br', 'br'],
      ['gzip', 'gzip'],
      ['gzip, deflate, br', 'br'],
      ['br;q=0, gzip', 'gzip'],
      ['*', 'br'],
      ['gzip;q=0.5, *;q=0', 'gzip'],
      ['identity', undefined],
      ['br;q=0, gzip;q=0', undefined],
      [undefined, undefined],
    ];
    for (const [accepted, coding] of cases) {
      const headers = accepted === undefined ? {} : { 'Accept-Encoding': accepted };
      const answer = await ask(port, '/shell.js', { headers });
      const what = `Accept-Encoding: ${accepted}`;
      assert.equal(answer.status, 200, what);
      assert.equal(answer.headers['content-encoding'], coding, what);
      assert.equal(answer.headers.vary, 'Accept-Encoding', what);
      assert.equal(Number(answer.headers['content-length']), answer.body.length, what);
      assert.deepEqual(decoded(answer), script, what);
      if (coding) assert.ok(answer.body.length < script.length / 4, what);
    }
  });

  it('sends compressed images and what compression would not shrink as they are', async () => {
    for (const [path, bytes, vary] of [['/icon.png', script, undefined],
      ['/noise.txt', noise, 'Accept-Encoding']]) {
      const answer = await ask(port, path, { headers: { 'Accept-Encoding': 'br, gzip' } });
      assert.equal(answer.headers['content-encoding'], undefined, path);
      assert.equal(answer.headers.vary, vary, path);
      assert.deepEqual(answer.body, bytes, path);
    }
  });

  it('answers HEAD with the headers of GET and no body', async () => {
    for (const accepted of ['br', 'gzip', 'identity']) {
      const headers = { 'Accept-Encoding': accepted };
      const got = await ask(port, '/', { headers });
      const head = await ask(port, '/', { method: 'HEAD', headers });
      assert.equal(head.status, 200);
      assert.equal(head.body.length, 0);
      for (const name of ['content-length', 'content-encoding', 'content-type', 'etag', 'vary']) {
        assert.equal(head.headers[name], got.headers[name], `${accepted}: ${name}`);
      }
    }
  });

  it('sends the whole file for a range', async () => {
    const answer = await ask(port, '/shell.js', { headers: { Range: 'bytes=0-9' } });
    assert.equal(answer.status, 200);
    assert.deepEqual(answer.body, script);
  });

  it('gives each coding its own tag and answers 304 only to the tag of the coding sent', async () => {
    const tags = {};
    for (const accepted of ['br', 'gzip', 'identity']) {
      const headers = { 'Accept-Encoding': accepted };
      tags[accepted] = (await ask(port, '/shell.js', { headers })).headers.etag;
      const again = await ask(port, '/shell.js', {
        headers: { ...headers, 'If-None-Match': `"other", ${tags[accepted]}` },
      });
      assert.equal(again.status, 304, accepted);
      assert.equal(again.body.length, 0, accepted);
      assert.equal(again.headers.vary, 'Accept-Encoding', accepted);
      assert.equal(again.headers.etag, tags[accepted], accepted);
    }
    assert.equal(new Set(Object.values(tags)).size, 3);
    const otherCoding = await ask(port, '/shell.js', {
      headers: { 'Accept-Encoding': 'br', 'If-None-Match': tags.gzip },
    });
    assert.equal(otherCoding.status, 200);
    assert.equal(otherCoding.headers['content-encoding'], 'br');
  });

  it('sends a changed file anew, with a new tag', async () => {
    const headers = { 'Accept-Encoding': 'gzip' };
    const path = join(folder, 'changed.js');
    writeFileSync(path, script);
    const first = await ask(port, '/changed.js', { headers });
    const changed = Buffer.concat([script, Buffer.from('export const more = 1;\n')]);
    writeFileSync(path, changed);
    utimesSync(path, new Date(), new Date(Date.now() + 5000));
    const second = await ask(port, '/changed.js', {
      headers: { ...headers, 'If-None-Match': first.headers.etag },
    });
    assert.equal(second.status, 200);
    assert.notEqual(second.headers.etag, first.headers.etag);
    assert.deepEqual(decoded(second), changed);
  });

  it('refuses every path outside its folder', async () => {
    for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt',
      '/%2e%2e%2f%2e%2e%2fsecret.txt', '/shell.js%00', '/%E0%A4%A']) {
      const answer = await ask(port, path, { headers: { 'Accept-Encoding': 'gzip' } });
      assert.ok([400, 404].includes(answer.status), `${path}: ${answer.status}`);
      assert.ok(!decoded(answer).toString().includes('outside the app'), path);
    }
  });
});
