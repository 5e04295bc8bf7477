// The display tree as the module builds it: each node an absolutely positioned element
// carrying `data-name`, made, placed, styled, given its behaviour (a tap on touch-down, Enter,
// a keyboard key, a spoken name, an entry field, the current one of its kind, its place in the
// reading order, a view that a print gives whole, a heading level), its text and its state, and
// removed, each
// when the module says so.
import { border, colour, px } from './drawing_units.js';
import { drawLabel, fitLabel, paintText, scrollToEnd } from './labels.js';
import { closeList } from './lists.js';
import { focusable, kind, nodeAt, nodes, putInReadingOrder, usable } from './node_records.js';
import { attach, markPrinted, prepareView } from './result_view.js';

const kindClass = ['rectangle', 'triangle', 'text', 'html-text', 'button', 'dropdown', 'link',
  'html-view'];
// What a node does beyond its kind, until the module sets its behaviour (setBehaviour).
const noBehaviour = { tapsOnTouchDown: false, defaultAction: false, keypadKey: false,
  spokenName: '', entryField: false, current: false, readingOrder: 0, printed: false, role: 0,
  group: 0, related: 0, headingLevel: 0 };
// The roles a behaviour gives, by its number (platform.h's node_role; 0: the kind's own), the
// state that `current` sets in each, and the roles of the groups that hold other nodes.
const roles = [null, 'tablist', 'tab', 'tabpanel', 'radiogroup', 'radio', 'switch'];
const kindRoles = { [kind.button]: 'button', [kind.link]: 'link', [kind.dropdown]: 'combobox' };
const currentStates = { tab: 'aria-selected', radio: 'aria-checked', switch: 'aria-checked' };
const groupRoles = new Set(['tablist', 'tabpanel', 'radiogroup']);
// A tab names its panel as the one it shows, a panel its tab as the one that names it.
const relations = { tab: 'aria-controls', tabpanel: 'aria-labelledby' };

export function create(id, nodeKind, name) {
  const element = document.createElement('div');
  element.className = `node ${kindClass[nodeKind]}`;
  element.dataset.name = name;
  element.id = `node-${id}`;  // what other nodes' relations and an open list refer to
  element.hidden = true;
  const node = {
    id, kind: nodeKind, name, element, style: null, behaviour: noBehaviour, text: '',
    enabled: true, items: [], selected: -1, list: null,
  };
  if (nodeKind === kind.htmlView) {
    prepareView(element);
  } else {
    node.label = element.appendChild(document.createElement('span'));
    node.label.className = 'label';
    if (kindRoles[nodeKind]) element.setAttribute('role', kindRoles[nodeKind]);
    // A list's arrow opens it like its face does; the face alone is named to screen readers.
    if (nodeKind === kind.triangle) element.setAttribute('aria-hidden', 'true');
    if (nodeKind === kind.dropdown) element.setAttribute('aria-expanded', 'false');
  }
  element.nodeRecord = node;
  nodes.set(id, node);
  focusable(node);
  // The view joins the page only when first shown.
  if (nodeKind !== kind.htmlView) putInReadingOrder(node);
}

export function place(id, x, y, width, height) {
  const node = nodes.get(id);
  if (!node) return;
  node.frame = { x, y, width, height };
  Object.assign(node.element.style,
    { left: px(x), top: px(y), width: px(width), height: px(height) });
  if (node.label) fitLabel(node);
  scrollToEnd(node);
}

// The fields of a style record that setStyle reads. The module names the fields it sends at
// start-up (web_platform.cpp); any difference and the app does not start.
const styleFields = ['fill', 'borderColor', 'borderWidth', 'opacity', 'font', 'fontSize',
  'textColor', 'align', 'bold', 'textTop', 'point', 'pressedOpacity', 'pressedBorderColor',
  'pressedBorderWidth', 'disabledTextColor', 'visibleItems', 'itemTextColor', 'itemHeight',
  'labelInset', 'listFill', 'fitLabel', 'scrollsToEnd'];

export function readsStyleFields(sent) {
  const key = (fields) => [...fields].sort().join(',');
  if (key(sent) === key(styleFields)) return true;
  console.error(`Trivelda does not start: the module sends the style fields ${sent.join(', ')}` +
    `, the shell reads ${styleFields.join(', ')}`);
  return false;
}

export function setStyle(id, style) {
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
  // A text that scrolls keeps as clear of its frame at the start as at the end.
  css.paddingLeft = style.scrollsToEnd && style.labelInset > 0 ? px(style.labelInset) : '';
  if (node.kind === kind.triangle) {
    css.clipPath = style.point === 0 ? 'polygon(50% 0, 100% 100%, 0 100%)'
      : 'polygon(0 0, 100% 0, 50% 100%)';
  }
  // A typed text keeps one line and its size, and scrolls inside its box.
  node.element.classList.toggle('scrolls-to-end', style.scrollsToEnd === 1);
  paintText(node);
  drawLabel(node);
}

export function setBehaviour(id, behaviour) {
  const node = nodes.get(id);
  if (!node) return;
  const reordered = behaviour.readingOrder !== node.behaviour.readingOrder ||
    behaviour.group !== node.behaviour.group;
  node.behaviour = behaviour;
  const element = node.element;
  element.toggleAttribute('data-keypad-key', behaviour.keypadKey);
  // A node of no role of its own keeps the one its kind gave it (a result view's, a button's).
  const given = behaviour.headingLevel > 0 ? 'heading'
    : roles[behaviour.role] ?? (behaviour.entryField ? 'button' : kindRoles[node.kind]);
  if (given) element.setAttribute('role', given);
  else if (element.getAttribute('role') === 'heading') element.removeAttribute('role');
  if (behaviour.headingLevel > 0) element.setAttribute('aria-level', String(behaviour.headingLevel));
  else element.removeAttribute('aria-level');
  const role = element.getAttribute('role');
  element.classList.toggle('group', groupRoles.has(role));
  for (const state of ['aria-current', ...Object.values(currentStates)]) {
    element.removeAttribute(state);
  }
  if (currentStates[role]) element.setAttribute(currentStates[role], String(behaviour.current));
  else if (behaviour.current) element.setAttribute('aria-current', 'true');
  for (const relation of Object.values(relations)) element.removeAttribute(relation);
  if (relations[role] && behaviour.related) {
    element.setAttribute(relations[role], `node-${behaviour.related}`);
  }
  focusable(node);
  if (reordered && element.isConnected) putInReadingOrder(node);
  if (node.kind === kind.htmlView) {
    element.setAttribute('aria-label', behaviour.spokenName);
    markPrinted(node);
  } else {
    drawLabel(node);
  }
}

export function setText(id, text) {
  const node = nodes.get(id);
  if (!node) return;
  node.text = text;
  drawLabel(node);
}

export function setVisible(id, visible) {
  const node = nodes.get(id);
  if (!node) return;
  if (node.kind === kind.htmlView) {
    attach(id, visible);
    return;
  }
  node.element.hidden = !visible;
  if (!visible) closeList(node);
  else scrollToEnd(node);
}

export function setEnabled(id, enabled) {
  const node = nodes.get(id);
  if (!node) return;
  node.enabled = enabled;
  node.element.classList.toggle('disabled', !enabled);
  node.element.setAttribute('aria-disabled', String(!enabled));
  focusable(node);
  paintText(node);
}

export function clearItems(id) {
  const node = nodes.get(id);
  if (node) node.items = [];
}

// An entry's label, and the language it is written in where that is not the page's (empty).
export function addItem(id, label, language) {
  nodes.get(id)?.items.push({ label, language });
}

export function setSelected(id, index) {
  const node = nodes.get(id);
  if (!node) return;
  node.selected = index;
  drawLabel(node);
}

export function remove(id) {
  const node = nodes.get(id);
  if (!node) return;
  closeList(node);
  // A group goes with the nodes it holds: the focus goes on to the heir of the one that had it.
  if (node.element.contains(document.activeElement)) keepFocusOn(nodeAt(document.activeElement).name);
  node.element.remove();
  nodes.delete(id);
  if (node.kind === kind.htmlView) markPrinted(node);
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
