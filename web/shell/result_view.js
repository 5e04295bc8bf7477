// The result view and its print copy: the HTML view node is a sandboxed frame that shows the
// module's result document, joins the page when first shown, takes neither focus nor touches
// while hidden, scrolls by Page Up and Page Down, and gets each document once an event is over.
// A print of the page gives that document whole, from a copy kept in a shadow root.
import { kind, nodes, putInReadingOrder } from './node_records.js';

// No scripts; the same origin lets the shell scroll the document by key and set its language
// (the document is the module's own). Tab passes it by: keys typed into a frame never reach
// the shell, so Escape would not bring the keypad back; Page Up and Page Down scroll it from
// anywhere, and screen readers read it without the focus.
export function prepareView(element) {
  element.setAttribute('sandbox', 'allow-same-origin');
  element.tabIndex = -1;
  element.addEventListener('load', () => documentLoaded(element));
}

export function attach(id, attached) {
  const node = nodes.get(id);
  if (!node) return;
  node.element.hidden = !attached;
  setViewInert(node, !attached);
  if (attached && !node.element.isConnected) putInReadingOrder(node);
  scheduleFrameUpdate(node);
}

// A loaded document speaks the page's language.
function documentLoaded(frame) {
  const root = frame.contentDocument?.documentElement;
  if (root) root.lang = document.documentElement.lang;
}

// A touch on the result view moves keyboard focus into its frame, and Chromium routes a touch
// by the last drawn frame, so one made just after the view was hidden still lands in it. Keys
// typed then would go nowhere. So a hidden view is inert (it takes neither focus nor touches)
// and gives back the focus it holds.
function setViewInert(node, inert) {
  node.element.inert = inert;
  if (inert && document.activeElement === node.element) {
    node.element.blur();
    window.focus();
  }
}

// The app often loads a document several times while handling one event, and shows or hides
// the view in the same breath. Chromium leaves a frame blank when its srcdoc changes while the
// frame is hidden or has just been shown or hidden, or changes twice within one task. So the
// frame gets only the last document, once the event is over, when it is shown and its new
// style has been worked out, and only when the document differs from the one it shows.
export function loadHtml(id, html) {
  const node = nodes.get(id);
  if (!node) return;
  node.wanted = html;
  scheduleFrameUpdate(node);
}

function scheduleFrameUpdate(node) {
  if (node.updateScheduled) return;
  node.updateScheduled = true;
  queueMicrotask(() => {
    node.updateScheduled = false;
    const element = node.element;
    updatePrintCopy(node);
    if (element.hidden || node.wanted === undefined || node.wanted === node.document) return;
    void element.offsetWidth;  // settles the frame's style before it navigates
    element.srcdoc = node.document = node.wanted;
  });
}

// A print of the page gives the whole document of the view whose behaviour says so, not the
// screen (a frame would be cut off at the end of the first sheet): while the view is shown its
// document is copied into the page, in a shadow root of its own so that its style sheet stays
// its own, where only a print shows it (index.html).
const printCopy = document.getElementById('print-copy');
const printRoot = printCopy.attachShadow({ mode: 'open' });

export function updatePrintCopy(node) {
  if (!node.behaviour.printed) return;
  const printed = node.element.hidden ? '' : node.wanted ?? '';
  if (printCopy.printed === printed) return;
  printCopy.printed = printed;
  printRoot.innerHTML = printed;  // the module's own document, never outside text
  document.documentElement.classList.toggle('prints-result', printed !== '');
}

// Page Up and Page Down move the result shown by most of its height.
export function scrollResult(direction) {
  for (const node of nodes.values()) {
    const view = node.kind === kind.htmlView && !node.element.hidden && node.element.contentWindow;
    if (view) view.scrollBy({ top: direction * view.innerHeight * 0.85 });
  }
}
