// Drop-down lists: the face shows the selected entry; the open list lies over everything,
// `visibleItems` entries of `itemHeight` at once, on a backdrop that closes it when touched.
// Its entries are options, each marked with the language it is written in: a touch, a screen
// reader's activation or Enter chooses one, and the arrow keys move between them. An open list
// is a step back of its own (back.js).
import { colour, px, ratio, textFonts } from './drawing_units.js';
import { drawLabel, fittingScale, plainLines } from './labels.js';
import { send } from './module_calls.js';
import { nodes, screen, usable } from './node_records.js';

// Told whenever a list opens or closes.
let openedOrClosed = () => {};

export function whenOpenedOrClosed(listener) {
  openedOrClosed = listener;
}

export const openDropdown = () => [...nodes.values()].find((node) => node.list);

// An entry is a touch target of its own: at least 44 CSS pixels high where the list then still
// fits on the screen, else at least 24, however small its face.
const roomyEntry = 44;
const smallestEntry = 24;

function entryHeight(style, face, shown) {
  const given = style.itemHeight > 0 ? style.itemHeight : face;
  const roomy = roomyEntry * ratio();
  const least = shown * roomy + 2 * ratio() <= window.innerHeight * ratio() ? roomy
    : smallestEntry * ratio();
  return Math.max(given, least);
}

export function openList(node) {
  if (node.list || !node.frame) return;
  const style = node.style ?? {};
  const shown = style.visibleItems > 0 ? Math.min(node.items.length, style.visibleItems)
    : node.items.length;
  const itemHeight = entryHeight(style, node.frame.height, shown);
  const backdrop = document.createElement('div');
  backdrop.className = 'backdrop';
  const list = document.createElement('div');
  list.className = 'list';
  list.setAttribute('role', 'listbox');
  list.id = `list-${node.id}`;
  // The list is named as its face is, and the face says which list it opens.
  list.setAttribute('aria-label', node.element.getAttribute('aria-label') ?? '');
  node.element.setAttribute('aria-controls', list.id);
  list.dataset.list = node.name;
  // The list's frame (1 CSS pixel, index.html) lies around its entries, not over them: a list
  // whose entries all fit does not scroll, and shows no scroll bar that would take the touches
  // meant for them (WebKit's overlay bar covers a narrow list's entries).
  const screenHeight = window.innerHeight * ratio();
  const height = Math.min(shown * itemHeight + 2 * ratio(), screenHeight);
  let top = node.frame.y + node.frame.height;
  if (top + height > screenHeight) {
    top = node.frame.y - height >= 0 ? node.frame.y - height : screenHeight - height;
  }
  // The selected entry is drawn in the list's colours the other way round, so that it reads as
  // well as the others do.
  const text = colour(style.itemTextColor >= 0 ? style.itemTextColor : style.textColor ?? 0);
  const fill = style.listFill >= 0 ? colour(style.listFill) : '#ffffff';
  Object.assign(list.style, {
    left: px(node.frame.x), top: px(top), width: px(node.frame.width), height: px(height),
    fontSize: style.fontSize > 0 ? px(style.fontSize) : '', fontFamily: textFonts,
    color: text, backgroundColor: fill,
  });
  node.items.forEach(({ label, language }, index) => {
    const item = list.appendChild(document.createElement('div'));
    item.className = 'item';
    item.setAttribute('role', 'option');
    item.setAttribute('aria-selected', String(index === node.selected));
    item.tabIndex = -1;
    item.dataset.index = String(index);
    item.style.height = px(itemHeight);
    item.style.justifyContent = ['flex-start', 'center', 'flex-end'][style.align ?? 1];
    item.textContent = plainLines(label);
    if (language) item.lang = language;  // a screen reader says the entry in its language
    if (index === node.selected) Object.assign(item.style, { color: fill, backgroundColor: text });
    fitItem(item, style, node.frame.width, index === node.selected);
  });
  node.list = { backdrop, list };
  backdrop.listOwner = node;
  list.listOwner = node;
  screen.append(backdrop, list);
  node.element.setAttribute('aria-expanded', 'true');
  // The selected entry in sight, at the foot of the list if it lies further down, and in the
  // focus when the list was opened from the face that had it.
  list.scrollTop = Math.max(0, ((node.selected + 1) * itemHeight + 2 * ratio() - height) / ratio());
  if (document.activeElement === node.element) {
    (list.children[node.selected] ?? list.firstElementChild)?.focus({ preventScroll: true });
  }
  openedOrClosed();  // Back closes the list
}

// An entry of an open list too wide for it is drawn smaller until it fits; the selected entry
// is bold. The list's border is 1 px and an
// entry's padding 0.4 em on either side (index.html).
function fitItem(item, style, width, bold) {
  if (!(style.fontSize > 0)) return;
  const room = (width - 2 * ratio() - 0.8 * style.fontSize) * 0.94;
  const scale = fittingScale(item.textContent.split('\n'), style.fontSize, bold, room);
  if (scale < 1) item.style.fontSize = `${scale}em`;
}

export function closeList(node) {
  if (!node.list) return;
  const hadFocus = node.list.list.contains(document.activeElement);
  node.list.backdrop.remove();
  node.list.list.remove();
  node.list = null;
  node.element.setAttribute('aria-expanded', 'false');
  node.element.removeAttribute('aria-controls');
  if (hadFocus && usable(node)) node.element.focus({ preventScroll: true });
  openedOrClosed();
}

// The list closed by the user (Escape, Back, a touch beside it), which the module hears.
export function dismissList(node) {
  closeList(node);
  send('_trivelda_dropdown_closed', node.name);
}

// The entry is chosen: the face shows it, the list closes, the module hears both.
export function chooseItem(item) {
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
export function listKey(node, event) {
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

export function setOpen(id, open) {
  const node = nodes.get(id);
  if (!node) return;
  if (open) openList(node);
  else closeList(node);
}
