// Touches, keys and pastes, turned into the taps, touch ends, keys, pasted texts and focus
// changes the module hears.
// The module's own focus calls (focus) are told apart from the keyboard's.
import {goBack} from './back.js';
import {border} from './drawing_units.js';
import {chooseItem, dismissList, listKey, openDropdown, openList} from './lists.js';
import {send} from './module_calls.js';
import {
  controls, keyInGroup, kind, live, nodeAt, nodes, screen, tappable, usable,
} from './node_records.js';
import {scrollResult} from './result_view.js';

// ---------------------------------------------------------------------------------------------
// Touches. A tap reaches the module when the finger is lifted inside the node that it went
// down on (already on touch-down where the node's behaviour says so); the node shows its
// pressed look meanwhile.

function showPressed(node, pressed) {
  const style = node.style;
  if (!style || nodes.get(node.id) !== node) return;
  const css = node.element.style;
  css.opacity = String(pressed ? style.pressedOpacity : style.opacity);
  const wider = pressed && style.pressedBorderWidth > 0;
  const recoloured = pressed && style.pressedBorderColor >= 0;
  css.border = border(
      wider ? style.pressedBorderWidth : style.borderWidth,
      recoloured ? style.pressedBorderColor : style.borderColor);
}

function tap(node) {
  const label = node.kind === kind.dropdown ? (node.items[node.selected]?.label ?? '') : node.text;
  send('_trivelda_tap', node.name, label);
  if (node.kind === kind.dropdown && usable(node) && !node.list) {
    openList(node);
    send('_trivelda_dropdown_opened', node.name);
  }
}

let pressed = null;  // { node, pointerId, tapped }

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
  pressed = {node, pointerId: event.pointerId, tapped: node.behaviour.tapsOnTouchDown};
  showPressed(node, true);
  if (pressed.tapped) tap(node);
});

function inside(element, event) {
  const box = element.getBoundingClientRect();
  return event.clientX >= box.left && event.clientX <= box.right && event.clientY >= box.top &&
      event.clientY <= box.bottom;
}

function lift(event, cancelled) {
  if (!pressed || event.pointerId !== pressed.pointerId) return;
  const {node, tapped} = pressed;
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
  itemDown = item ? {item, x: event.clientX, y: event.clientY} : null;
});
screen.addEventListener('pointerup', (event) => {
  const item = event.target.closest?.('.list .item');
  if (!item || !itemDown || itemDown.item !== item ||
      Math.hypot(event.clientX - itemDown.x, event.clientY - itemDown.y) > 10)
    return;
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
// Keys. Every key the shell does not use itself goes to the module with the node that has the
// focus; the module decides what it does (the arrows move the selection of the grid, the keys
// of the keypad type as the keypad does, also while the result hides the keys). Enter and
// Space press the control that has the focus, and Enter elsewhere the node that is the default
// action (Solve); Page Up and Page Down scroll the result; Escape takes one step back, and
// where there is none goes to the module too.

const defaultAction = () => [...nodes.values()].find((node) => node.behaviour.defaultAction);

// A tap and its end at once, as the keyboard and a screen reader's activation press a node.
function press(node) {
  tap(node);
  send('_trivelda_touch_end', node.name);
}

// True when the module took the key.
const sendKey = (focused, key) => send('_trivelda_key', focused?.name ?? '', key) === 1;

function pressKey(event) {
  if (event.ctrlKey || event.metaKey || event.altKey) return;
  const open = openDropdown();
  if (open) {
    listKey(open, event);
    return;
  }
  const focused = nodeAt(document.activeElement);
  const neighbour = keyInGroup(focused, event.key);
  let handled = true;
  if (event.key === 'Escape') {
    if (!goBack()) handled = sendKey(focused, event.key);
  } else if (event.key === 'PageUp' || event.key === 'PageDown') {
    scrollResult(event.key === 'PageUp' ? -1 : 1);
  } else if (
      (event.key === 'Enter' || event.key === ' ') && focused && controls.has(focused.kind)) {
    if (usable(focused)) tap(focused);
    send('_trivelda_touch_end', focused.name);
  } else if (event.key === 'Enter') {
    const solve = defaultAction();
    if (live(solve)) press(solve);
  } else if (neighbour) {
    // Home on the first, End on the last: it stays as it is.
    if (neighbour !== focused) {
      neighbour.element.focus({preventScroll: true});
      press(neighbour);
    }
  } else {
    handled = sendKey(focused, event.key);
  }
  if (handled) event.preventDefault();
}

window.addEventListener('keydown', pressKey);

// The module's own focus calls are not reported back to it as the keyboard's.
let focusingForModule = false;

export function focus(id) {
  focusingForModule = true;
  try {
    nodes.get(id)?.element.focus({preventScroll: true});
  } finally {
    focusingForModule = false;
  }
}

// Tab, or a screen reader's cursor, onto an entry field selects it.
screen.addEventListener('focusin', (event) => {
  const node = nodeAt(event.target);
  if (node?.behaviour.entryField && !focusingForModule) send('_trivelda_focus', node.name);
});

// ---------------------------------------------------------------------------------------------
// Paste. The clipboard's plain text goes to the module with the node that has the focus; the
// module decides where it goes (the typed equations). The page itself inserts nothing.
window.addEventListener('paste', (event) => {
  const text = event.clipboardData?.getData('text/plain') ?? '';
  event.preventDefault();
  if (text) send('_trivelda_paste', nodeAt(document.activeElement)?.name ?? '', text);
});
