// A small static file server for the built web app, on 127.0.0.1 only.
// Usage: node tools/serve.mjs FOLDER [PORT]   (port 0 takes any free port)
// The browser tests import serve() and run it inside the test process.
//
// It sends text, scripts and the module compressed, as a real host does: brotli or gzip, as
// the request's Accept-Encoding prefers, each file compressed once per version of it and kept,
// never per request. Files that are compressed already (PNG) go as they are.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { pathToFileURL } from 'node:url';
import { promisify } from 'node:util';
import { brotliCompress, constants, gzip } from 'node:zlib';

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

// The kinds of file worth compressing; images other than SVG are compressed in themselves.
const compressible = new Set([
  '.html', '.js', '.mjs', '.wasm', '.css', '.json', '.webmanifest', '.svg', '.ico', '.txt',
]);

// The content codings this server makes, best first.
const codings = [
  {
    name: 'br',
    compress: (body) => promisify(brotliCompress)(body, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: constants.BROTLI_MAX_QUALITY,
        [constants.BROTLI_PARAM_SIZE_HINT]: body.length,
      },
    }),
  },
  { name: 'gzip', compress: (body) => promisify(gzip)(body, { level: 9 }) },
];

// The content codings a request accepts, from its Accept-Encoding: a name with q=0 (or
// "*;q=0" for every name not listed) is refused.
function acceptedCodings(header) {
  const weights = new Map();
  for (const part of (header ?? '').split(',')) {
    const [name, ...parameters] = part.trim().toLowerCase().split(';');
    if (!name) continue;
    const q = parameters.map((p) => p.trim()).find((p) => p.startsWith('q='));
    weights.set(name, q === undefined ? 1 : Number(q.slice(2)) || 0);
  }
  const weight = (name) => weights.get(name) ?? weights.get('*') ?? 0;
  return codings.filter(({ name }) => weight(name) > 0).map(({ name }) => name);
}

// Whether an If-None-Match header names `tag` (weak comparison, as for GET and HEAD).
function matches(header, tag) {
  if (header === undefined) return false;
  const opaque = (t) => t.trim().replace(/^W\//, '');
  return header.split(',').some((t) => t.trim() === '*' || opaque(t) === opaque(tag));
}

// Serves `folder` on 127.0.0.1:`port`; resolves to the listening server.
export function serve(folder, port = 0) {
  const root = resolve(folder);
  // Per path: the version (size and time) of the file last read and its bodies by coding,
  // each a promise, so that requests arriving together share one compression.
  const kept = new Map();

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

  // The body of `path` in `coding` ('identity' or a name of `codings`), for the file's version.
  const bodyOf = (path, version, coding) => {
    let entry = kept.get(path);
    if (entry?.version !== version) {
      entry = { version, bodies: new Map([['identity', readFile(path)]]) };
      kept.set(path, entry);
      // A file that could not be read is read again at the next request.
      entry.bodies.get('identity').catch(() => kept.get(path) === entry && kept.delete(path));
    }
    if (!entry.bodies.has(coding)) {
      const { compress } = codings.find(({ name }) => name === coding);
      entry.bodies.set(coding, entry.bodies.get('identity').then(compress));
    }
    return entry.bodies.get(coding);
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
      const { size, mtimeMs } = await stat(path);
      const version = `${size.toString(36)}-${Math.trunc(mtimeMs).toString(36)}`;
      const headers = { 'Cache-Control': 'no-cache' };
      let coding = 'identity';
      let body = await bodyOf(path, version, coding);
      if (compressible.has(extname(path))) {
        headers.Vary = 'Accept-Encoding';
        const [preferred] = acceptedCodings(request.headers['accept-encoding']);
        const compressed = preferred && await bodyOf(path, version, preferred);
        // A file that compression would not make smaller goes as it is.
        if (compressed && compressed.length < body.length) {
          coding = preferred;
          body = compressed;
        }
      }
      // Each coding of a file has its own tag, so that a cache never takes one for another.
      headers.ETag = `W/"${version}${coding === 'identity' ? '' : `-${coding}`}"`;
      // Every response is revalidated; an unchanged file answers 304 without its body.
      if (matches(request.headers['if-none-match'], headers.ETag)) {
        response.writeHead(304, headers).end();
        return;
      }
      if (coding !== 'identity') headers['Content-Encoding'] = coding;
      response.writeHead(200, {
        ...headers,
        'Content-Type': types[extname(path)] ?? 'application/octet-stream',
        'Content-Length': body.length,
      });
      response.end(request.method === 'HEAD' ? undefined : body);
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
