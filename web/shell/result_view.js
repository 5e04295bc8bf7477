// The result view: the HTML view node is an element of the page whose shadow root holds the
// module's result document, drawn as the page draws its own nodes (no frame, no second
// document to load). It takes Tab's focus while shown, neither focus nor touches while hidden,
// scrolls by Page Up and Page Down, gets each document once an event is over, and is what a
// print of the page gives while it is shown (index.html).
import { kind, nodes, putInReadingOrder } from './node_records.js';

// The view is a stop of Tab with the focus ring of every node: a region that scrolls must be
// reachable by keyboard, and its name says what it shows. Page Up and Page Down scroll it from
// anywhere.
export function prepareView(element) {
  element.attachShadow({ mode: 'open' });
  element.tabIndex = 0;
  element.setAttribute('role', 'document');
  rowsObserver.observe(element);
}

// A row of working wider than the view scrolls sideways in its own box: while it does, it is a
// stop of Tab, so that the arrow keys scroll it too.
function markScrollingRows(element) {
  for (const row of element.shadowRoot.querySelectorAll('span.row')) {
    if (row.scrollWidth > row.clientWidth + 1) row.tabIndex = 0;
    else row.removeAttribute('tabindex');
  }
}
const rowsObserver = new ResizeObserver((entries) => {
  for (const entry of entries) markScrollingRows(entry.target);
});

export function attach(id, attached) {
  const node = nodes.get(id);
  if (!node) return;
  node.element.hidden = !attached;
  setViewInert(node, !attached);
  if (attached && !node.element.isConnected) putInReadingOrder(node);
  markPrinted(node);
  scheduleUpdate(node);
}

// A touch on the result view may move keyboard focus into it, and a touch made just after the
// view was hidden may still land in it by the last drawn frame. So a hidden view is inert (it
// takes neither focus nor touches) and gives back the focus it holds.
function setViewInert(node, inert) {
  node.element.inert = inert;
  if (inert && node.element.contains(document.activeElement)) {
    document.activeElement.blur();
    window.focus();
  }
}

// The app may load a document several times while handling one event, and show or hide the
// view in the same breath: the view draws only the last document, once the event is over,
// when it is shown, and only when it differs from the one it shows.
export function loadHtml(id, html) {
  const node = nodes.get(id);
  if (!node) return;
  node.wanted = html;
  scheduleUpdate(node);
}

function scheduleUpdate(node) {
  if (node.updateScheduled) return;
  node.updateScheduled = true;
  queueMicrotask(() => {
    node.updateScheduled = false;
    if (node.element.hidden || node.wanted === undefined || node.wanted === node.document) return;
    node.document = node.wanted;
    show(node.element, node.document);
  });
}

// A result document is a style sheet in its head and a body. Parsed under an `html` element
// it keeps its body element and that element's style; in the shadow root the body's rules
// apply to it as in a document of its own. The style sheet, the same for every result of the
// same settings, is parsed once and adopted by the view; its lengths in parts of the viewport
// (vw) become parts of the view (cqw), which is the viewport a document of its own would have.
// On paper the screen's width means nothing: a print sets the text in the page's own size, a
// whole number of pixels, which also keeps each line one run of text in a PDF (Chromium
// places every glyph apart at a fractional size).
const sheets = { text: null, sheet: null };
const printSheet = new CSSStyleSheet();
printSheet.replaceSync('@media print { body { font-size: 1rem; } }');

function sheetOf(text) {
  if (sheets.text !== text) {
    const sheet = new CSSStyleSheet();
    sheet.replaceSync(text.replace(/(\d)vw\b/g, '$1cqw').replace(/:root\b/g, ':host'));
    Object.assign(sheets, { text, sheet });
  }
  return sheets.sheet;
}

// The head is read as text: the style sheet's text is all the view takes from it, and the
// parser then has only the body to build.
function styleSheetText(html, headEnd) {
  const opening = html.lastIndexOf('<style', headEnd);
  const start = opening < 0 ? -1 : html.indexOf('>', opening) + 1;
  const end = html.lastIndexOf('</style>', headEnd);
  return start > 0 && end >= start ? html.slice(start, end) : null;
}

function show(element, html) {
  const headEnd = html.indexOf('</head>');
  const style = headEnd < 0 ? null : styleSheetText(html, headEnd);
  const parsed = document.createElement('html');
  // The module's own document, never outside text; no script runs.
  parsed.innerHTML = headEnd < 0 ? html : html.slice(headEnd + '</head>'.length);
  const root = element.shadowRoot;
  root.adoptedStyleSheets = style !== null ? [sheetOf(style), printSheet] : [];
  const body = parsed.querySelector('body');
  root.replaceChildren(...body ? [body] : []);
  // A new result is read from its start; a later stage of one revealed step by step adds its
  // lines at the foot, which stays in sight. Scrolling lays the view out at once: done after
  // the new document is in, that is the layout its frame needs anyway, not one of the
  // document it replaces.
  const stage = root.querySelector('div.on_screen[data-stage]');
  element.scrollTo(0, stage && Number(stage.dataset.stage) > 1 ? element.scrollHeight : 0);
  markScrollingRows(element);
}

// A print of the page gives the whole document of the shown view whose behaviour says so, not
// the screen (index.html).
export function markPrinted(node) {
  const printed = node.behaviour.printed && !node.element.hidden && node.element.isConnected;
  node.element.classList.toggle('printed', printed);
  const any = [...nodes.values()].some((other) => other.element.classList.contains('printed'));
  document.documentElement.classList.toggle('prints-result', any);
}

// Page Up and Page Down move the result shown by most of its height.
export function scrollResult(direction) {
  for (const node of nodes.values()) {
    const view = node.kind === kind.htmlView && !node.element.hidden && node.element;
    if (view) view.scrollBy({ top: direction * view.clientHeight * 0.85 });
  }
}
