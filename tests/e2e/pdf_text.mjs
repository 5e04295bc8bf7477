// The text of a PDF that Chromium printed (Skia's PDF): every run of glyphs its pages show, in
// the order they are drawn, decoded through the ToUnicode map of its font. Enough to see what a
// print holds; no layout, and no other PDF writer's forms.
import { inflateSync } from 'node:zlib';

// The objects of the file by number: their dictionary text and their stream, inflated.
function objects(pdf) {
  const found = new Map();
  const text = pdf.toString('latin1');
  const start = /(\d+) 0 obj\b/g;
  for (let match = start.exec(text); match; match = start.exec(text)) {
    const end = text.indexOf('endobj', match.index);
    const body = text.slice(match.index + match[0].length, end);
    const streamAt = body.indexOf('stream');
    let stream = null;
    if (streamAt >= 0) {
      const from = match.index + match[0].length + streamAt + 'stream'.length;
      const dataStart = text[from] === '\r' ? from + 2 : from + 1;
      const data = pdf.subarray(dataStart, text.indexOf('endstream', dataStart));
      stream = (/\/FlateDecode/.test(body.slice(0, streamAt)) ? inflateSync(data) : data)
        .toString('latin1');
    }
    found.set(match[1], { dictionary: streamAt >= 0 ? body.slice(0, streamAt) : body, stream });
  }
  return found;
}

// A ToUnicode map: glyph code (4 hex digits) to text.
function unicodeMap(cmap) {
  const map = new Map();
  const utf16 = (hex) => String.fromCharCode(...hex.match(/.{4}/g).map((unit) => parseInt(unit, 16)));
  for (const [, block] of cmap.matchAll(/beginbfchar([\s\S]*?)endbfchar/g)) {
    for (const [, code, to] of block.matchAll(/<([0-9A-Fa-f]{4})>\s*<([0-9A-Fa-f]+)>/g)) {
      map.set(code.toUpperCase(), utf16(to));
    }
  }
  for (const [, block] of cmap.matchAll(/beginbfrange([\s\S]*?)endbfrange/g)) {
    for (const [, low, high, to] of block.matchAll(
      /<([0-9A-Fa-f]{4})>\s*<([0-9A-Fa-f]{4})>\s*<([0-9A-Fa-f]+)>/g)) {
      const first = parseInt(to, 16);
      for (let code = parseInt(low, 16); code <= parseInt(high, 16); ++code) {
        map.set(code.toString(16).toUpperCase().padStart(4, '0'),
          String.fromCharCode(first + code - parseInt(low, 16)));
      }
    }
  }
  return map;
}

// The runs of text, one string each, in drawing order over all pages.
export function pdfText(pdf) {
  const all = objects(pdf);
  const fonts = new Map();  // resource name ("F4") -> unicode map
  const wholeFile = pdf.toString('latin1');
  for (const [, name, number] of wholeFile.matchAll(/\/(F\d+) (\d+) 0 R/g)) {
    const reference = all.get(number)?.dictionary.match(/\/ToUnicode (\d+) 0 R/);
    if (reference) fonts.set(name, unicodeMap(all.get(reference[1]).stream));
  }
  const runs = [];
  for (const { stream } of all.values()) {
    if (!stream || !/\bBT\b/.test(stream)) continue;
    let font = new Map();
    for (const [, name, shown] of stream.matchAll(/\/(F\d+) [\d.]+ Tf|(\[[^\]]*\]\s*TJ|<[0-9A-Fa-f]*>\s*Tj)/g)) {
      if (name) {
        font = fonts.get(name) ?? new Map();
        continue;
      }
      const codes = [...shown.matchAll(/<([0-9A-Fa-f]*)>/g)].map(([, hex]) => hex).join('');
      runs.push((codes.toUpperCase().match(/.{4}/g) ?? []).map((code) => font.get(code) ?? '')
        .join(''));
    }
  }
  return runs;
}

// How many pages the PDF has.
export function pdfPages(pdf) {
  return [...pdf.toString('latin1').matchAll(/\/Type \/Page\b/g)].length;
}
