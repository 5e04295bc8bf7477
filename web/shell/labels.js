// A node's label: its text, an HTML notice or a glyph (icons.js), in the colour of its state,
// drawn smaller where it is too wide for its node, and the name a screen reader says for it.
import { symbolIcon } from '../icons.js';
import { colour, textFonts } from './drawing_units.js';
import { controls, kind } from './node_records.js';

// The label colour: the disabled colour while disabled, where the node has one.
export function paintText(node) {
  const style = node.style;
  if (!style) return;
  const disabled = !node.enabled && style.disabledTextColor >= 0;
  node.element.style.color = colour(disabled ? style.disabledTextColor : style.textColor);
}

// Plain texts break lines at "<br>"; blanks at either end of a line are not drawn.
export function plainLines(text) {
  return text.split(/<br\s*\/?>/i).map((line) => line.trim()).join('\n');
}

// A text that scrolls inside its box shows its end, where typing goes.
export function scrollToEnd(node) {
  if (node.style?.scrollsToEnd && !node.element.hidden) {
    node.element.scrollLeft = node.element.scrollWidth;
  }
}

export function drawLabel(node) {
  if (!node.label) return;
  const item = node.kind === kind.dropdown ? node.items[node.selected] : null;
  const shown = node.kind === kind.dropdown ? (item?.label ?? '') : node.text;
  // A list's face shows its entry in the entry's language.
  if (item?.language) node.label.lang = item.language;
  else node.label.removeAttribute('lang');
  const glyph = node.style && symbolIcon(node.style.font, shown);
  node.plainLabel = null;
  if (node.kind === kind.htmlText) {
    node.label.innerHTML = shown;  // the app's own notice, never outside text
  } else if (glyph) {
    node.label.replaceChildren(glyph());
  } else if (node.style?.scrollsToEnd) {
    // Typed text, shown as typed: one line, its end in view.
    node.label.textContent = shown;
    scrollToEnd(node);
  } else {
    node.plainLabel = plainLines(shown);
    fitLabel(node);
  }
  node.element.style.fontFamily = glyph ? '' : textFonts;
  const name = accessibleName(node, shown, glyph);
  if (name) node.element.setAttribute('aria-label', name);
  else node.element.removeAttribute('aria-label');
}

// A label too wide for its button, link or list face, or for a text whose style says so (an
// entry field), is drawn smaller until it fits; one that would be drawn below 60 % of its size,
// and holds a blank, is broken into two lines at the blank nearest its middle where that draws
// it larger. Other texts (the grid's letters) keep their size and may reach past
// their box. Widths come from a canvas, which costs no layout of the page.
const measure = document.createElement('canvas').getContext('2d');
let measureFont = '';
const smallestLabel = 0.6;
const labelLineHeight = 1.15;  // .node's line-height

// How much smaller than `fontSize` the lines must be drawn to fit `room` (1: they fit).
export function fittingScale(lines, fontSize, bold, room) {
  // No glyph is wider than its font size: most labels fit without being measured.
  if (Math.max(...lines.map((line) => line.length)) * fontSize <= room) return 1;
  const font = `${bold ? 700 : 400} ${fontSize}px ${textFonts}`;
  if (measureFont !== font) measure.font = measureFont = font;
  const widest = Math.max(...lines.map((line) => measure.measureText(line).width));
  return Math.min(1, room / widest);
}

// The line broken at the blank nearest its middle, or nothing when it holds none.
function halves(line) {
  const blanks = [...line.matchAll(/ /g)].map((match) => match.index);
  if (blanks.length === 0) return null;
  const middle = blanks.reduce((best, at) =>
    (Math.abs(at - line.length / 2) < Math.abs(best - line.length / 2) ? at : best));
  return [line.slice(0, middle), line.slice(middle + 1)];
}

export function fitLabel(node) {
  const style = node.style;
  if (node.plainLabel !== null && node.plainLabel !== undefined) {
    node.label.textContent = node.plainLabel;
  }
  if (!style || !(controls.has(node.kind) || style.fitLabel) || !node.frame ||
      style.fontSize <= 0) return;
  node.label.style.fontSize = '';
  const lines = node.label.textContent.split('\n');
  const room = (node.frame.width - 2 * style.borderWidth - style.labelInset) * 0.94;
  let scale = fittingScale(lines, style.fontSize, style.bold, room);
  const broken = scale < smallestLabel && lines.length === 1 && node.plainLabel ? halves(lines[0])
    : null;
  if (broken) {
    const height = node.frame.height - 2 * style.borderWidth - Math.max(0, style.textTop);
    const brokenScale = Math.min(fittingScale(broken, style.fontSize, style.bold, room),
      height / (2 * labelLineHeight * style.fontSize));
    if (brokenScale > scale) {
      node.label.textContent = broken.join('\n');
      scale = brokenScale;
    }
  }
  // A label with no blank to break at that is still too wide at the least size (a text made
  // larger for the reader, in a button narrowed to a finger's least) is drawn as small as fits.
  if (scale < 1) node.label.style.fontSize = `${scale}em`;
}

// A node is read aloud by the name its behaviour gives, else a control by its label; a glyph
// says nothing by itself.
function accessibleName(node, shown, glyph) {
  if (node.behaviour.spokenName) return node.behaviour.spokenName;
  if (glyph || !controls.has(node.kind)) return '';
  return plainLines(shown).replace(/\n/g, ' ').trim();
}
