// The browser side of Trivelda. The WebAssembly module builds a display tree of named nodes;
// this shell draws each node as an absolutely positioned element, keeps files in
// localStorage, reports the window's size and the system's dark mode, says what the module
// announces, puts texts on the clipboard and the share sheet, gives the system's Back the
// steps the module can take, and sends touches, keys, Back, other tabs' files, a new version
// and the page's life events back to the module. It holds no state of the app: every decision
// is the module's, and what a node does beyond its kind (a tap on touch-down, Enter, a keyboard
// key, a spoken name, an entry field, the current one of its kind, its place in the reading
// order, a view that a print gives whole) is a behaviour the module sets on it; the names of
// the nodes are only passed back.
//
// Sizes: the app lays itself out in device pixels, so every length it gives is divided by
// devicePixelRatio here, and every size reported to it is CSS pixels times that ratio. A pinch
// zoom changes neither: it enlarges what is drawn, and the app stays as it is laid out.
//
// Sections: drawing the nodes, drop-down lists, what the module asks of the page, touches,
// keys, the system's Back, page events, start-up. The icons are in icons.js, the files in
// files.js.
import { readFile, storagePrefix, writeFile } from './files.js';
import { symbolIcon } from './icons.js';
import createApp from './trivelda.js';

const screen = document.getElementById('screen');
const nodes = new Map();  // node id -> node record
let app = null;           // the module, once it has started

const kind = {
  rectangle: 0, triangle: 1, text: 2, htmlText: 3, button: 4, dropdown: 5, link: 6, htmlView: 7,
};
const kindClass = ['rectangle', 'triangle', 'text', 'html-text', 'button', 'dropdown', 'link',
  'html-view'];
const tappable = new Set([kind.triangle, kind.text, kind.button, kind.dropdown, kind.link]);
// Controls: named to screen readers, their labels drawn smaller where too wide for them.
const controls = new Set([kind.button, kind.dropdown, kind.link]);
// What a node does beyond its kind, until the module sets its behaviour (setBehaviour).
const noBehaviour = { tapsOnTouchDown: false, defaultAction: false, keypadKey: false,
  spokenName: '', entryField: false, current: false, readingOrder: 0, printed: false };

const ratio = () => window.devicePixelRatio || 1;
const px = (devicePixels) => `${devicePixels / ratio()}px`;
const colour = (value) => `#${value.toString(16).padStart(6, '0')}`;
const textFonts = 'Helvetica, Arial, "Liberation Sans", sans-serif';
// WebKit keeps a border's width in 64ths of a CSS pixel, rounded down, and draws it in whole
// device pixels, rounded down again: one device pixel at a ratio of 3 (0.333… px) would vanish.
// Rounded up to the next 64th, it is drawn.
const border = (width, value) =>
  (width > 0 ? `${Math.ceil((width / ratio()) * 64) / 64}px solid ${colour(value)}` : '');

// ---------------------------------------------------------------------------------------------
// Drawing the nodes

function create(id, nodeKind, name) {
  const element = document.createElement(nodeKind === kind.htmlView ? 'iframe' : 'div');
  element.className = `node ${kindClass[nodeKind]}`;
  element.dataset.name = name;
  element.hidden = true;
  const node = {
    id, kind: nodeKind, name, element, style: null, behaviour: noBehaviour, text: '',
    enabled: true, items: [], selected: -1, list: null,
  };
  if (nodeKind === kind.htmlView) {
    // No scripts; the same origin lets the shell scroll the document by key and set its
    // language (the document is the module's own). Tab passes it by: keys typed into a frame
    // never reach the shell, so Escape would not bring the keypad back; Page Up and Page Down
    // scroll it from anywhere, and screen readers read it without the focus.
    element.setAttribute('sandbox', 'allow-same-origin');
    element.tabIndex = -1;
    element.addEventListener('load', () => documentLoaded(element));
  } else {
    node.label = element.appendChild(document.createElement('span'));
    node.label.className = 'label';
    if (nodeKind === kind.button) element.setAttribute('role', 'button');
    // A list's arrow opens it like its face does; the face alone is named to screen readers.
    if (nodeKind === kind.triangle) element.setAttribute('aria-hidden', 'true');
    if (nodeKind === kind.link) element.setAttribute('role', 'link');
    if (nodeKind === kind.dropdown) {
      element.setAttribute('role', 'combobox');
      element.setAttribute('aria-expanded', 'false');
    }
  }
  element.nodeRecord = node;
  nodes.set(id, node);
  focusable(node);
  // A frame costs a browsing context: the view joins the page only when first shown.
  if (nodeKind !== kind.htmlView) putInReadingOrder(node);
}

// The page holds the nodes in reading order, which Tab and screen readers follow: by the order
// the module gives, and by creation within an order.
function putInReadingOrder(node) {
  const order = node.behaviour.readingOrder;
  for (let element = screen.firstElementChild; element; element = element.nextElementSibling) {
    if (element !== node.element && (element.nodeRecord?.behaviour.readingOrder ?? -1) > order) {
      screen.insertBefore(node.element, element);
      return;
    }
  }
  screen.appendChild(node.element);
}

// Tab reaches the controls and the entry fields that can be used now.
function focusable(node) {
  if (!controls.has(node.kind) && !node.behaviour.entryField) return;
  node.element.tabIndex = node.enabled ? 0 : -1;
}

function place(id, x, y, width, height) {
  const node = nodes.get(id);
  if (!node) return;
  node.frame = { x, y, width, height };
  Object.assign(node.element.style,
    { left: px(x), top: px(y), width: px(width), height: px(height) });
  if (node.label) fitLabel(node);
}

// The fields of a style record that setStyle reads. The module names the fields it sends at
// start-up (web_platform.cpp); any difference and the app does not start.
const styleFields = ['fill', 'borderColor', 'borderWidth', 'opacity', 'font', 'fontSize',
  'textColor', 'align', 'bold', 'textTop', 'point', 'pressedOpacity', 'pressedBorderColor',
  'pressedBorderWidth', 'disabledTextColor', 'visibleItems', 'itemTextColor', 'itemHeight',
  'labelInset', 'listFill', 'fitLabel'];

function readsStyleFields(sent) {
  const key = (fields) => [...fields].sort().join(',');
  if (key(sent) === key(styleFields)) return true;
  console.error(`Trivelda does not start: the module sends the style fields ${sent.join(', ')}` +
    `, the shell reads ${styleFields.join(', ')}`);
  return false;
}

function setStyle(id, style) {
  const node = nodes.get(id);
  if (!node) return;
  node.style = style;
  const css = node.element.style;
  css.backgroundColor = style.fill >= 0 ? colour(style.fill) : 'transparent';
  css.border = border(style.borderWidth, style.borderColor);
  css.opacity = String(style.opacity);
  css.fontSize = style.fontSize > 0 ? px(style.fontSize) : '';
  css.fontWeight = style.bold ? '700' : '';
  css.justifyContent = ['flex-start', 'center', 'flex-end'][style.align];
  css.textAlign = ['left', 'center', 'right'][style.align];
  css.alignItems = style.textTop > 0 ? 'flex-start' : 'center';
  css.paddingTop = style.textTop > 0 ? px(style.textTop) : '';
  css.paddingRight = style.labelInset > 0 ? px(style.labelInset) : '';
  if (node.kind === kind.triangle) {
    css.clipPath = style.point === 0 ? 'polygon(50% 0, 100% 100%, 0 100%)'
      : 'polygon(0 0, 100% 0, 50% 100%)';
  }
  paintText(node);
  drawLabel(node);
}

// The label colour: the disabled colour while disabled, where the node has one.
function paintText(node) {
  const style = node.style;
  if (!style) return;
  const disabled = !node.enabled && style.disabledTextColor >= 0;
  node.element.style.color = colour(disabled ? style.disabledTextColor : style.textColor);
}

function setBehaviour(id, behaviour) {
  const node = nodes.get(id);
  if (!node) return;
  const reordered = behaviour.readingOrder !== node.behaviour.readingOrder;
  node.behaviour = behaviour;
  const element = node.element;
  element.toggleAttribute('data-keypad-key', behaviour.keypadKey);
  if (behaviour.current) element.setAttribute('aria-current', 'true');
  else element.removeAttribute('aria-current');
  if (behaviour.entryField) element.setAttribute('role', 'button');
  focusable(node);
  if (reordered && element.isConnected) putInReadingOrder(node);
  if (node.kind === kind.htmlView) element.title = behaviour.spokenName;
  else drawLabel(node);
}

function setText(id, text) {
  const node = nodes.get(id);
  if (!node) return;
  node.text = text;
  drawLabel(node);
}

// Plain texts break lines at "<br>"; blanks at either end of a line are not drawn.
function plainLines(text) {
  return text.split(/<br\s*\/?>/i).map((line) => line.trim()).join('\n');
}

function drawLabel(node) {
  if (!node.label) return;
  const shown = node.kind === kind.dropdown ? (node.items[node.selected] ?? '') : node.text;
  const glyph = node.style && symbolIcon(node.style.font, shown);
  node.plainLabel = null;
  if (node.kind === kind.htmlText) {
    node.label.innerHTML = shown;  // the app's own notice, never outside text
  } else if (glyph) {
    node.label.replaceChildren(glyph());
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
// entry field), is drawn smaller until it fits, down to 60 % of its size; one that is still too
// wide there, and holds a blank, is broken into two lines at the blank nearest its middle where
// that draws it larger. Other texts (the grid's letters) keep their size and may reach past
// their box. Widths come from a canvas, which costs no layout of the page.
const measure = document.createElement('canvas').getContext('2d');
let measureFont = '';
const smallestLabel = 0.6;
const labelLineHeight = 1.15;  // .node's line-height

// How much smaller than `fontSize` the lines must be drawn to fit `room` (1: they fit).
function fittingScale(lines, fontSize, bold, room) {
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

function fitLabel(node) {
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
  if (scale < 1) node.label.style.fontSize = `${Math.max(smallestLabel, scale)}em`;
}

// A node is read aloud by the name its behaviour gives, else a control by its label; a glyph
// says nothing by itself.
function accessibleName(node, shown, glyph) {
  if (node.behaviour.spokenName) return node.behaviour.spokenName;
  if (glyph || !controls.has(node.kind)) return '';
  return plainLines(shown).replace(/\n/g, ' ').trim();
}

function setVisible(id, visible) {
  const node = nodes.get(id);
  if (!node) return;
  if (node.kind === kind.htmlView) {
    attach(id, visible);
    return;
  }
  node.element.hidden = !visible;
  if (!visible) closeList(node);
}

function setEnabled(id, enabled) {
  const node = nodes.get(id);
  if (!node) return;
  node.enabled = enabled;
  node.element.classList.toggle('disabled', !enabled);
  node.element.setAttribute('aria-disabled', String(!enabled));
  focusable(node);
  paintText(node);
}

function clearItems(id) {
  const node = nodes.get(id);
  if (node) node.items = [];
}

function addItem(id, label) {
  nodes.get(id)?.items.push(label);
}

function setSelected(id, index) {
  const node = nodes.get(id);
  if (!node) return;
  node.selected = index;
  drawLabel(node);
}

// The module's own focus calls are not reported back to it as the keyboard's.
let focusingForModule = false;

function focus(id) {
  focusingForModule = true;
  try {
    nodes.get(id)?.element.focus({ preventScroll: true });
  } finally {
    focusingForModule = false;
  }
}

function remove(id) {
  const node = nodes.get(id);
  if (!node) return;
  closeList(node);
  if (node.element.contains(document.activeElement)) keepFocusOn(node.name);
  node.element.remove();
  nodes.delete(id);
  if (node.kind === kind.htmlView) {
    node.element.hidden = true;
    updatePrintCopy(node);
  }
}

// A screen is rebuilt whole, its nodes removed and made anew under the same names; the focus
// goes on to the new node of the name that had it, once the module has finished.
function keepFocusOn(name) {
  queueMicrotask(() => {
    if (document.activeElement && document.activeElement !== document.body) return;
    const heir = [...nodes.values()].find((node) => node.name === name && usable(node));
    if (heir) heir.element.focus({ preventScroll: true });
  });
}

function attach(id, attached) {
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
function loadHtml(id, html) {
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

function updatePrintCopy(node) {
  if (!node.behaviour.printed) return;
  const printed = node.element.hidden ? '' : node.wanted ?? '';
  if (printCopy.printed === printed) return;
  printCopy.printed = printed;
  printRoot.innerHTML = printed;  // the module's own document, never outside text
  document.documentElement.classList.toggle('prints-result', printed !== '');
}

// ---------------------------------------------------------------------------------------------
// Drop-down lists: the face shows the selected entry; the open list lies over everything,
// `visibleItems` entries of `itemHeight` at once, on a backdrop that closes it when touched.
// Its entries are options: a touch, a screen reader's activation or Enter chooses one, and the
// arrow keys move between them.

function openList(node) {
  if (node.list || !node.frame) return;
  const style = node.style ?? {};
  const itemHeight = style.itemHeight > 0 ? style.itemHeight : node.frame.height;
  const shown = style.visibleItems > 0 ? Math.min(node.items.length, style.visibleItems)
    : node.items.length;
  const backdrop = document.createElement('div');
  backdrop.className = 'backdrop';
  const list = document.createElement('div');
  list.className = 'list';
  list.setAttribute('role', 'listbox');
  list.dataset.list = node.name;
  const screenHeight = window.innerHeight * ratio();
  const height = Math.min(shown * itemHeight, screenHeight);
  let top = node.frame.y + node.frame.height;
  if (top + height > screenHeight) {
    top = node.frame.y - height >= 0 ? node.frame.y - height : screenHeight - height;
  }
  Object.assign(list.style, {
    left: px(node.frame.x), top: px(top), width: px(node.frame.width), height: px(height),
    fontSize: style.fontSize > 0 ? px(style.fontSize) : '', fontFamily: textFonts,
    color: colour(style.itemTextColor >= 0 ? style.itemTextColor : style.textColor ?? 0),
    backgroundColor: style.listFill >= 0 ? colour(style.listFill) : '',
  });
  node.items.forEach((label, index) => {
    const item = list.appendChild(document.createElement('div'));
    item.className = 'item';
    item.setAttribute('role', 'option');
    item.setAttribute('aria-selected', String(index === node.selected));
    item.tabIndex = -1;
    item.dataset.index = String(index);
    item.style.height = px(itemHeight);
    item.style.justifyContent = ['flex-start', 'center', 'flex-end'][style.align ?? 1];
    item.textContent = plainLines(label);
    fitItem(item, style, node.frame.width, index === node.selected);
  });
  node.list = { backdrop, list };
  backdrop.listOwner = node;
  list.listOwner = node;
  screen.append(backdrop, list);
  node.element.setAttribute('aria-expanded', 'true');
  // The selected entry in sight, at the foot of the list if it lies further down, and in the
  // focus when the list was opened from the face that had it.
  list.scrollTop = Math.max(0, ((node.selected + 1) * itemHeight - height) / ratio());
  if (document.activeElement === node.element) {
    (list.children[node.selected] ?? list.firstElementChild)?.focus({ preventScroll: true });
  }
  followSteps();  // Back closes the list
}

// An entry of an open list too wide for it is drawn smaller until it fits, down to the size a
// face's label may shrink to; the selected entry is bold. The list's border is 1 px and an
// entry's padding 0.4 em on either side (index.html).
function fitItem(item, style, width, bold) {
  if (!(style.fontSize > 0)) return;
  const room = (width - 2 * ratio() - 0.8 * style.fontSize) * 0.94;
  const scale = fittingScale(item.textContent.split('\n'), style.fontSize, bold, room);
  if (scale < 1) item.style.fontSize = `${Math.max(smallestLabel, scale)}em`;
}

function closeList(node) {
  if (!node.list) return;
  const hadFocus = node.list.list.contains(document.activeElement);
  node.list.backdrop.remove();
  node.list.list.remove();
  node.list = null;
  node.element.setAttribute('aria-expanded', 'false');
  if (hadFocus && usable(node)) node.element.focus({ preventScroll: true });
  followSteps();
}

// The list closed by the user (Escape, Back, a touch beside it), which the module hears.
function dismissList(node) {
  closeList(node);
  send('_trivelda_dropdown_closed', node.name);
}

// The entry is chosen: the face shows it, the list closes, the module hears both.
function chooseItem(item) {
  const node = item.parentElement.listOwner;
  const index = Number(item.dataset.index);
  node.selected = index;
  drawLabel(node);
  closeList(node);
  send('_trivelda_dropdown_chosen', node.name, index);
  send('_trivelda_dropdown_closed', node.name);
}

// Keys in an open list: Up and Down move to the next entry, Home and End to the first and last,
// Enter and Space choose, Escape and Tab close it without a choice.
function listKey(node, event) {
  const items = [...node.list.list.children];
  const at = items.indexOf(document.activeElement);
  const moves = { ArrowDown: at + 1, ArrowUp: at - 1, Home: 0, End: items.length - 1 };
  if (event.key in moves) {
    items[Math.max(0, Math.min(items.length - 1, moves[event.key]))]?.focus();
  } else if ((event.key === 'Enter' || event.key === ' ') && at >= 0) {
    chooseItem(items[at]);
  } else if (event.key === 'Escape' || event.key === 'Tab') {
    dismissList(node);
  } else {
    return;
  }
  event.preventDefault();
}

function setOpen(id, open) {
  const node = nodes.get(id);
  if (!node) return;
  if (open) openList(node);
  else closeList(node);
}

// ---------------------------------------------------------------------------------------------
// What the module asks of the page: device facts, the look, the language and what to say,
// storage, addresses.

// The window is the layout viewport, which a pinch zoom leaves as it is; the visible area is
// the visual viewport without the pinch zoom's scale, so only the system's bars shorten it.
function deviceSize(which) {
  const scale = ratio();
  const viewport = window.visualViewport;
  const page = document.documentElement;
  const [width, height] =
    which === 1 && viewport ? [viewport.width * viewport.scale, viewport.height * viewport.scale]
      : which === 2 ? [window.screen.width, window.screen.height]
        : [page.clientWidth, page.clientHeight];
  return [Math.round(width * scale), Math.round(height * scale)];
}

const darkMode = window.matchMedia('(prefers-color-scheme: dark)');
const darkLook = () => darkMode.matches;

function setLanguage(tag) {
  document.documentElement.lang = tag;
}

// The live region: each announcement is a new paragraph in it, so that a screen reader says
// it even when it is the same text as the last one.
const announcer = document.getElementById('announcer');

function announce(text) {
  const paragraph = document.createElement('p');
  paragraph.textContent = text;
  announcer.replaceChildren(paragraph);
}

function deviceText(which) {
  return [navigator.userAgent, navigator.vendor, navigator.language][which] ?? '';
}

// The clipboard takes a text only while the page has the focus and a touch has just been
// made; the share sheet may be cancelled. Either way nothing more is to be done.
function copyText(text) {
  navigator.clipboard?.writeText(text).catch(() => {});
}

const canShare = () => typeof navigator.share === 'function';

function shareText(title, text) {
  navigator.share({ title, text }).catch(() => {});
}

// Web pages open in a new window; a mailto: address replaces nothing, the mail program takes it.
function openUrl(url, target) {
  if (url.startsWith('mailto:') || target === '') window.open(url, '_self');
  else window.open(url, target, 'noopener');
}

// ---------------------------------------------------------------------------------------------
// Touches. A tap reaches the module when the finger is lifted inside the node that it went
// down on (already on touch-down where the node's behaviour says so); the node shows its
// pressed look meanwhile.

// Calls an entry point of the module with strings copied into its memory; its answer, if any.
function send(entry, ...args) {
  if (!app) return;
  const copies = args.map((arg) => {
    if (typeof arg !== 'string') return { value: arg };
    const size = app.lengthBytesUTF8(arg) + 1;
    const pointer = app._malloc(size);
    app.stringToUTF8(arg, pointer, size);
    return { value: pointer, pointer };
  });
  try {
    return app[entry](...copies.map((copy) => copy.value));
  } finally {
    for (const copy of copies) if (copy.pointer) app._free(copy.pointer);
  }
}

// A node still on the screen and enabled; usable by touch too when it is not hidden (the
// keyboard presses keypad keys that the result hides).
const live = (node) => node && nodes.get(node.id) === node && node.enabled;
const usable = (node) => live(node) && !node.element.hidden;

function showPressed(node, pressed) {
  const style = node.style;
  if (!style || nodes.get(node.id) !== node) return;
  const css = node.element.style;
  css.opacity = String(pressed ? style.pressedOpacity : style.opacity);
  const wider = pressed && style.pressedBorderWidth > 0;
  const recoloured = pressed && style.pressedBorderColor >= 0;
  css.border = border(wider ? style.pressedBorderWidth : style.borderWidth,
    recoloured ? style.pressedBorderColor : style.borderColor);
}

function tap(node) {
  const label = node.kind === kind.dropdown ? (node.items[node.selected] ?? '') : node.text;
  send('_trivelda_tap', node.name, label);
  if (node.kind === kind.dropdown && usable(node) && !node.list) {
    openList(node);
    send('_trivelda_dropdown_opened', node.name);
  }
}

let pressed = null;  // { node, pointerId, tapped }

function nodeAt(target) {
  return target instanceof Element ? target.closest('.node')?.nodeRecord ?? null : null;
}

screen.addEventListener('pointerdown', (event) => {
  if (pressed || (event.pointerType === 'mouse' && event.button !== 0)) return;
  const owner = event.target.closest?.('.backdrop')?.listOwner;
  if (owner) {  // a touch beside an open list closes it and does nothing else
    event.preventDefault();
    dismissList(owner);
    return;
  }
  if (event.target.closest?.('.list')) return;
  const node = nodeAt(event.target);
  if (!node || !tappable.has(node.kind) || !usable(node)) return;
  event.preventDefault();
  pressed = { node, pointerId: event.pointerId, tapped: node.behaviour.tapsOnTouchDown };
  showPressed(node, true);
  if (pressed.tapped) tap(node);
});

function inside(element, event) {
  const box = element.getBoundingClientRect();
  return event.clientX >= box.left && event.clientX <= box.right &&
    event.clientY >= box.top && event.clientY <= box.bottom;
}

function lift(event, cancelled) {
  if (!pressed || event.pointerId !== pressed.pointerId) return;
  const { node, tapped } = pressed;
  pressed = null;
  showPressed(node, false);
  if (!cancelled && !tapped && usable(node) && inside(node.element, event)) tap(node);
  send('_trivelda_touch_end', node.name);
}

window.addEventListener('pointerup', (event) => lift(event, false));
window.addEventListener('pointercancel', (event) => lift(event, true));

// An entry of an open list is chosen when the finger is lifted on it without scrolling.
let itemDown = null;
screen.addEventListener('pointerdown', (event) => {
  const item = event.target.closest?.('.list .item');
  itemDown = item ? { item, x: event.clientX, y: event.clientY } : null;
});
screen.addEventListener('pointerup', (event) => {
  const item = event.target.closest?.('.list .item');
  if (!item || !itemDown || itemDown.item !== item ||
      Math.hypot(event.clientX - itemDown.x, event.clientY - itemDown.y) > 10) return;
  itemDown = null;
  chooseItem(item);
});

// Screen readers activate elements with a click that no pointer made: a node as if tapped, an
// entry of an open list as if chosen.
screen.addEventListener('click', (event) => {
  if (event.detail !== 0) return;
  const item = event.target.closest?.('.list .item');
  if (item) {
    chooseItem(item);
    return;
  }
  const node = nodeAt(event.target);
  if (!node || !tappable.has(node.kind) || !usable(node)) return;
  press(node);
});

// ---------------------------------------------------------------------------------------------
// Keys. A physical keyboard presses the keypad key with the same label, so every entry rule of
// the keypad applies to it too, also while the result hides the keys; "-" changes the sign.
// Enter and Space press the control that has the focus, and Enter elsewhere the node that is
// the default action (Solve). The arrow keys on an entry field go to the module, which moves
// the selection; Page Up and Page Down scroll the result; Escape takes one step back.

const keyLabels = { Backspace: '←', Delete: 'C', '-': '+/-' };
// The decimal key shows the language's sign; either sign on the keyboard presses it.
const decimalSigns = ['.', ','];

function keypadKey(label) {
  for (const node of nodes.values()) {
    if (node.behaviour.keypadKey && node.text === label) return node;
  }
  return null;
}

const defaultAction = () => [...nodes.values()].find((node) => node.behaviour.defaultAction);
const openDropdown = () => [...nodes.values()].find((node) => node.list);

// A tap and its end at once, as the keyboard and a screen reader's activation press a node.
function press(node) {
  tap(node);
  send('_trivelda_touch_end', node.name);
}

// Escape and the system's Back: an open list closes, then the module takes its own
// step back (the result, the settings screen). False when there was nothing to go back from.
function goBack() {
  const open = openDropdown();
  if (open) {
    dismissList(open);
    return true;
  }
  return send('_trivelda_back') === 1;
}

// Page Up and Page Down move the result shown by most of its height.
function scrollResult(direction) {
  for (const node of nodes.values()) {
    const view = node.kind === kind.htmlView && !node.element.hidden && node.element.contentWindow;
    if (view) view.scrollBy({ top: direction * view.innerHeight * 0.85 });
  }
}

const arrows = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown']);

function pressKey(event) {
  if (event.ctrlKey || event.metaKey || event.altKey) return;
  const open = openDropdown();
  if (open) {
    listKey(open, event);
    return;
  }
  const focused = nodeAt(document.activeElement);
  let handled = true;
  if (event.key === 'Escape') {
    if (!goBack()) handled = pressLabel('CE');
  } else if (event.key === 'PageUp' || event.key === 'PageDown') {
    scrollResult(event.key === 'PageUp' ? -1 : 1);
  } else if (arrows.has(event.key) && focused?.behaviour.entryField) {
    send('_trivelda_key', focused.name, event.key);
  } else if ((event.key === 'Enter' || event.key === ' ') && focused &&
             controls.has(focused.kind)) {
    if (usable(focused)) tap(focused);
    send('_trivelda_touch_end', focused.name);
  } else if (event.key === 'Enter') {
    const solve = defaultAction();
    if (live(solve)) press(solve);
  } else if (decimalSigns.includes(event.key)) {
    handled = decimalSigns.some((sign) => pressLabel(sign));
  } else {
    const label = keyLabels[event.key] ?? (/^[0-9/_]$/.test(event.key) ? event.key : null);
    handled = label !== null && pressLabel(label);
  }
  if (handled) event.preventDefault();
}

function pressLabel(label) {
  const key = keypadKey(label);
  if (!live(key)) return false;
  press(key);
  return true;
}

window.addEventListener('keydown', pressKey);

// Tab, or a screen reader's cursor, onto an entry field selects it.
screen.addEventListener('focusin', (event) => {
  const node = nodeAt(event.target);
  if (node?.behaviour.entryField && !focusingForModule) send('_trivelda_focus', node.name);
});

// ---------------------------------------------------------------------------------------------
// The system's Back (Android's Back button, the browser's) goes through the session history:
// the page holds one entry more for each step back there is, each marked with its depth: the
// steps the module said it can take, and one more while a list is open. Back then comes here
// as a popstate, and the step is taken as Escape takes it; with no step left Back leaves the
// page, as it leaves any page. The depth is the address's fragment ("#back1"), not a state
// object: WebKit does not let the service worker answer the reload of an entry that holds
// one, so offline the page would not open again.

let backSteps = 0;   // as the module said last
let moving = false;  // the shell moves through the history itself, or takes the user's steps

const wantedDepth = () => backSteps + (openDropdown() ? 1 : 0);
const shownDepth = () => Number(/^#back(\d+)$/.exec(window.location.hash)?.[1] ?? 0);

// The history made to hold as many entries as there are steps: new ones are pushed (while the
// touch that opened the step counts, so that the browser keeps them for Back), spare ones
// gone back over.
function followSteps() {
  if (moving) return;
  const wanted = wantedDepth();
  const shown = shownDepth();
  for (let depth = shown + 1; depth <= wanted; ++depth) {
    window.history.pushState(null, '', `#back${depth}`);
  }
  if (wanted < shown) {
    moving = true;
    window.history.go(wanted - shown);
  }
}

function setBackSteps(steps) {
  backSteps = steps;
  followSteps();
}

window.addEventListener('popstate', () => {
  if (!moving) {
    // The user went back over some entries (or forward): a step for each one.
    moving = true;
    for (let steps = wantedDepth() - shownDepth(); steps > 0 && goBack(); --steps);
  }
  moving = false;
  followSteps();
});

// ---------------------------------------------------------------------------------------------
// Page events: size changes, coming back into view, going away, the system's dark mode,
// another tab's files, a new version.

const resize = () => send('_trivelda_resize');
const activate = () => {
  send('_trivelda_activate');
  resize();  // the size may have changed while the page was hidden
};
const exit = () => send('_trivelda_exit');

window.addEventListener('resize', resize);
window.addEventListener('orientationchange', resize);
window.visualViewport?.addEventListener('resize', resize);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'visible') activate();
  else exit();  // a phone may end a hidden page without another word: save now
});
window.addEventListener('pagehide', exit);
window.addEventListener('pageshow', (event) => {
  if (event.persisted) activate();
});
darkMode.addEventListener('change', () => send('_trivelda_look_changed'));

// Another tab of this copy of the app wrote one of its files (its key is the folder's and the
// file's name; a copy in a folder below has keys with a further "/").
window.addEventListener('storage', (event) => {
  if (event.storageArea !== localStorage || !event.key?.startsWith(storagePrefix)) return;
  const name = event.key.slice(storagePrefix.length);
  if (!name.includes('/')) send('_trivelda_file_changed', name);
});

// ---------------------------------------------------------------------------------------------
// Start-up

const shell = {
  create, place, readsStyleFields, setStyle, setBehaviour, setText, setVisible, setEnabled,
  clearItems, addItem, setSelected, setOpen, focus, remove, attach, loadHtml,
  surfaceReady: () => window.innerWidth > 0 && window.innerHeight > 0,
  deviceSize, deviceText, darkLook, readFile, writeFile, openUrl, setLanguage, announce,
  setBackSteps, copyText, canShare, shareText, reload: () => window.location.reload(),
};

// A new visit (not a reload or a return through the history) starts with no step back, even
// at an address that names one (a bookmark made while a result was shown).
if (performance.getEntriesByType('navigation')[0]?.type === 'navigate' && shownDepth() > 0) {
  window.history.replaceState(null, '', window.location.pathname + window.location.search);
}
app = await createApp({ shell });
performance.mark('trivelda-module-ready');
app._trivelda_start();
performance.mark('trivelda-main-screen');
requestAnimationFrame(() => setTimeout(() => performance.mark('trivelda-drawn')));

if ('serviceWorker' in navigator) {
  // A worker of a new version takes over from the one this page started with: the module
  // offers a reload. (On a first visit there was none, and nothing is new.)
  const startedWith = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (startedWith) send('_trivelda_update_ready');
  });
  navigator.serviceWorker.register('service-worker.js').catch(() => {
    // Without a worker the app still runs; it only cannot open offline.
  });
}
