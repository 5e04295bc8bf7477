// What the module asks of the page beyond its display tree: device facts, the look, the
// language and what to say, the clipboard and the share sheet, addresses to open.
import { ratio } from './drawing_units.js';

// The window is the layout viewport, which a pinch zoom leaves as it is; the visible area is
// the visual viewport without the pinch zoom's scale, so only the system's bars shorten it.
export function deviceSize(which) {
  const scale = ratio();
  const viewport = window.visualViewport;
  const page = document.documentElement;
  const [width, height] =
    which === 1 && viewport ? [viewport.width * viewport.scale, viewport.height * viewport.scale]
      : which === 2 ? [window.screen.width, window.screen.height]
        : [page.clientWidth, page.clientHeight];
  return [Math.round(width * scale), Math.round(height * scale)];
}

// The safe area, as the browser says it: the probe's padding is env(safe-area-inset-…) on its
// four sides (index.html), 0 where the screen has nothing that covers it.
export const safeAreaProbe = document.getElementById('safe-area');

export function safeInsets() {
  const scale = ratio();
  const padding = getComputedStyle(safeAreaProbe);
  return [padding.paddingTop, padding.paddingRight, padding.paddingBottom, padding.paddingLeft]
    .map((length) => Math.round((parseFloat(length) || 0) * scale));
}

export const pixelRatio = ratio;

// The reader's default font size over the browsers' usual 16 px: the root element's font size.
export const fontProbe = document.getElementById('font-probe');
const usualFontSize = 16;
export function fontScale() {
  const size = parseFloat(getComputedStyle(document.documentElement).fontSize);
  return size > 0 ? size / usualFontSize : 1;
}

export const darkMode = window.matchMedia('(prefers-color-scheme: dark)');
export const darkLook = () => darkMode.matches;

export function setLanguage(tag) {
  document.documentElement.lang = tag;
}

// The live region: each announcement is a new paragraph in it, so that a screen reader says
// it even when it is the same text as the last one; an empty text empties it.
const announcer = document.getElementById('announcer');

export function announce(text) {
  if (!text) {
    announcer.replaceChildren();
    return;
  }
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  announcer.replaceChildren(paragraph);
}

export function deviceText(which) {
  return [navigator.userAgent, navigator.vendor, navigator.language][which] ?? '';
}

// The clipboard takes a text only while the page has the focus and a touch has just been
// made; the share sheet may be cancelled. Either way nothing more is to be done.
export function copyText(text) {
  navigator.clipboard?.writeText(text).catch(() => {});
}

export const canShare = () => typeof navigator.share === 'function';

export function shareText(title, text) {
  navigator.share({ title, text }).catch(() => {});
}

// Web pages open in a new window; a mailto: address replaces nothing, the mail program takes it.
export function openUrl(url, target) {
  if (url.startsWith('mailto:') || target === '') window.open(url, '_self');
  else window.open(url, target, 'noopener');
}
