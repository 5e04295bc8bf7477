// Draws the app's icons from one list of shapes: icon.svg, and PNGs at the sizes the manifest
// and iOS ask for (with a full-bleed maskable variant), written with zlib alone.
// Run from anywhere: node web/icons/draw_icons.mjs
import { writeFileSync } from 'node:fs';
import { crc32, deflateSync } from 'node:zlib';

const folder = new URL('./', import.meta.url);
const blue = [0x01, 0x89, 0xcd];
const white = [0xff, 0xff, 0xff];

// Rounded rectangles on a 512-unit square: the plate, then two equation rows of three
// coefficient fields with "+" and "=" between them.
function shapes(maskable) {
  const list = [{ x: 0, y: 0, w: 512, h: 512, r: maskable ? 0 : 112, colour: blue }];
  const scale = maskable ? 0.78 : 1;  // maskable icons keep their content in the middle 80 %
  const add = (x, y, w, h, r) => list.push({
    x: 256 + (x - 256) * scale, y: 256 + (y - 256) * scale, w: w * scale, h: h * scale,
    r: r * scale, colour: white,
  });
  for (const top of [150, 274]) {
    for (const left of [64, 212, 360]) add(left, top, 88, 88, 16);
    add(163, top + 39, 38, 10, 5);  // "+"
    add(177, top + 25, 10, 38, 5);
    add(311, top + 30, 38, 10, 5);  // "="
    add(311, top + 48, 38, 10, 5);
  }
  return list;
}

function svg(list) {
  const hex = (c) => `#${c.map((v) => v.toString(16).padStart(2, '0')).join('')}`;
  const body = list.map((s) => `<rect x="${s.x}" y="${s.y}" width="${s.w}" height="${s.h}" ` +
    `rx="${s.r}" fill="${hex(s.colour)}"/>`);
  return `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 512 512">${body.join('')}</svg>\n`;
}

function insideRounded(s, x, y) {
  if (x < s.x || y < s.y || x > s.x + s.w || y > s.y + s.h) return false;
  const dx = Math.max(s.x + s.r - x, x - (s.x + s.w - s.r), 0);
  const dy = Math.max(s.y + s.r - y, y - (s.y + s.h - s.r), 0);
  return dx * dx + dy * dy <= s.r * s.r;
}

// RGBA pixels, each the mean of 4 x 4 samples; a sample takes the colour of the last shape
// covering it, and nothing (transparent) outside all of them.
function raster(list, size) {
  const pixels = Buffer.alloc(size * size * 4);
  const unit = 512 / size;
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      const sum = [0, 0, 0, 0];
      for (let sy = 0; sy < 4; ++sy) {
        for (let sx = 0; sx < 4; ++sx) {
          const x = (px + (sx + 0.5) / 4) * unit;
          const y = (py + (sy + 0.5) / 4) * unit;
          let hit = null;
          for (const s of list) if (insideRounded(s, x, y)) hit = s.colour;
          if (hit) {
            for (let c = 0; c < 3; ++c) sum[c] += hit[c];
            sum[3] += 255;
          }
        }
      }
      const covered = sum[3] / 255;
      const at = (py * size + px) * 4;
      for (let c = 0; c < 3; ++c) pixels[at + c] = covered ? Math.round(sum[c] / covered) : 0;
      pixels[at + 3] = Math.round(sum[3] / 16);
    }
  }
  return pixels;
}

function png(pixels, size) {
  const chunk = (type, data) => {
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const typed = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const check = Buffer.alloc(4);
    check.writeUInt32BE(crc32(typed));
    return Buffer.concat([length, typed, check]);
  };
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8 bits, RGBA, deflate, no filter set, no interlace
  const rows = [];
  for (let y = 0; y < size; ++y) {
    rows.push(Buffer.from([0]), pixels.subarray(y * size * 4, (y + 1) * size * 4));
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('IDAT', deflateSync(Buffer.concat(rows), { level: 9 })),
    chunk('IEND', Buffer.alloc(0)),
  ]);
}

writeFileSync(new URL('icon.svg', folder), svg(shapes(false)));
for (const size of [180, 192, 512]) {
  writeFileSync(new URL(`icon-${size}.png`, folder), png(raster(shapes(false), size), size));
}
writeFileSync(new URL('icon-maskable-512.png', folder), png(raster(shapes(true), 512), 512));
