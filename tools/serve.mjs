// A small static file server for the built web app, on 127.0.0.1 only.
// Usage: node tools/serve.mjs FOLDER [PORT]   (port 0 takes any free port)
// The browser tests import serve() and run it inside the test process.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json; charset=utf-8',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
  '.svg': 'image/svg+xml',
  '.png': 'image/png',
  '.ico': 'image/x-icon',
  '.txt': 'text/plain; charset=utf-8',
};

// Serves `folder` on 127.0.0.1:`port`; resolves to the listening server.
export function serve(folder, port = 0) {
  const root = resolve(folder);

  // The file a request path names inside the root, or null for a path that leaves it.
  const fileFor = (urlPath) => {
    let decoded;
    try {
      decoded = decodeURIComponent(urlPath.split('?')[0]);
    } catch {
      return null;
    }
    if (decoded.includes('\0')) return null;
    const path = resolve(join(root, normalize(decoded)));
    return path === root || path.startsWith(root + sep) ? path : null;
  };

  const server = createServer(async (request, response) => {
    let path = fileFor(request.url ?? '/');
    if (path === null) {
      response.writeHead(400).end();
      return;
    }
    try {
      if ((await stat(path)).isDirectory()) {
        if (!request.url.split('?')[0].endsWith('/')) {
          response.writeHead(301, { Location: request.url.split('?')[0] + '/' }).end();
          return;
        }
        path = join(path, 'index.html');
      }
      // Every response is revalidated; an unchanged file answers 304 without its body.
      const { size, mtimeMs } = await stat(path);
      const tag = `W/"${size.toString(36)}-${Math.trunc(mtimeMs).toString(36)}"`;
      const headers = { 'Cache-Control': 'no-cache', ETag: tag };
      if (request.headers['if-none-match'] === tag) {
        response.writeHead(304, headers).end();
        return;
      }
      const body = await readFile(path);
      response.writeHead(200, {
        ...headers,
        'Content-Type': types[extname(path)] ?? 'application/octet-stream',
      });
      response.end(body);
    } catch {
      response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found');
    }
  });

  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => done(server));
  });
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const server = await serve(process.argv[2] ?? 'build/wasm/app', Number(process.argv[3] ?? 8080));
  console.log(`Trivelda is served at http://127.0.0.1:${server.address().port}/`);
}
