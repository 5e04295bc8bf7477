// A small static file server for the built web app, on 127.0.0.1 only.
// Usage: node tools/serve.mjs FOLDER [PORT]
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const root = resolve(process.argv[2] ?? 'build/wasm/app');
const port = Number(process.argv[3] ?? 8080);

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

// The file a request path names inside the root, or null for a path that leaves it.
function fileFor(urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  const path = resolve(join(root, normalize(decoded)));
  return path === root || path.startsWith(root + sep) ? path : null;
}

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
    const body = await readFile(path);
    response.writeHead(200, {
      'Content-Type': types[extname(path)] ?? 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    response.end(body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found');
  }
});

server.listen(port, '127.0.0.1', () => {
  console.log(`Trivelda is served at http://127.0.0.1:${port}/`);
});
