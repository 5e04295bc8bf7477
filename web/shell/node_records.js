// The records of the display tree's nodes, by the id the module gives each: its kind, name,
// element, style, behaviour, text, entries and state. The page holds their elements in reading
// order. Which node is which is the module's to know; the shell only passes the names back.

export const screen = document.getElementById('screen');
export const nodes = new Map();  // node id -> node record

export const kind = {
  rectangle: 0, triangle: 1, text: 2, htmlText: 3, button: 4, dropdown: 5, link: 6, htmlView: 7,
};
export const tappable = new Set([kind.triangle, kind.text, kind.button, kind.dropdown, kind.link]);
// Controls: named to screen readers, their labels drawn smaller where too wide for them.
export const controls = new Set([kind.button, kind.dropdown, kind.link]);

// A node still on the screen and enabled; usable by touch too when it is not hidden (the
// keyboard presses keypad keys that the result hides).
export const live = (node) => node && nodes.get(node.id) === node && node.enabled;
export const usable = (node) => live(node) && !node.element.hidden;

// The node whose element holds the target of an event, if any.
export function nodeAt(target) {
  return target instanceof Element ? target.closest('.node')?.nodeRecord ?? null : null;
}

// The page holds the nodes in reading order, which Tab and screen readers follow: by the order
// the module gives, and by creation within an order; a node that stands in a group (a tab list,
// a tab panel, a radio group) is held by the group's element, in that order among its members.
export function putInReadingOrder(node) {
  const order = node.behaviour.readingOrder;
  const holder = nodes.get(node.behaviour.group)?.element ?? screen;
  for (let element = holder.firstElementChild; element; element = element.nextElementSibling) {
    if (element !== node.element && (element.nodeRecord?.behaviour.readingOrder ?? -1) > order) {
      holder.insertBefore(node.element, element);
      return;
    }
  }
  holder.appendChild(node.element);
}

// The tabs of a tab list and the radios of a radio group are one stop of Tab: the one in force
// (the arrow keys, Home and End move among them, keyInGroup).
export const oneStopRoles = new Set(['tab', 'radio']);

// Tab reaches the controls and the entry fields that can be used now.
export function focusable(node) {
  if (!controls.has(node.kind) && !node.behaviour.entryField) return;
  const oneStop = oneStopRoles.has(node.element.getAttribute('role'));
  node.element.tabIndex = node.enabled && (!oneStop || node.behaviour.current) ? 0 : -1;
}

// The arrow keys on a tab or a radio move to the previous or next one of its group, round
// from the last to the first, Home and End to its first and last: that one is pressed (a tab
// shows its page, a radio is chosen). Null for another key or node.
export function keyInGroup(node, key) {
  const step = { ArrowLeft: -1, ArrowUp: -1, ArrowRight: 1, ArrowDown: 1 }[key];
  const end = { Home: 'first', End: 'last' }[key];
  if ((!step && !end) || !node || !oneStopRoles.has(node.element.getAttribute('role'))) {
    return null;
  }
  const members = [...node.element.parentElement.children]
    .map((element) => element.nodeRecord)
    .filter((member) => member && member.element.getAttribute('role') ===
      node.element.getAttribute('role') && usable(member));
  if (end) return (end === 'first' ? members[0] : members.at(-1)) ?? null;
  const at = members.indexOf(node);
  return members[(at + step + members.length) % members.length] ?? null;
}
