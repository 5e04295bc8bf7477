// The page's reading order against the screen: what Tab reaches and what a screen reader reads
// (page-side, for evaluate), and the pairs of them read against where they stand.

// What Tab reaches and what a screen reader reads, in the page's order, with their boxes.
export function readNodes() {
  // A heading that is read but not shown has no place on the screen to be read against.
  const seen = (node) => !node.hidden && !node.closest('[inert]') &&
    node.getAttribute('aria-hidden') !== 'true' && node.getClientRects().length > 0 &&
    getComputedStyle(node).opacity !== '0';
  const describe = (node) => {
    const { x, y, width, height } = node.getBoundingClientRect();
    return { name: node.dataset.name, x, y, width, height, tab: node.tabIndex >= 0 };
  };
  // A group (a tab list, a page, the swatches) is read as its members, in their order.
  return [...document.querySelectorAll('#screen .node:not(.group)')]
    .filter((node) => seen(node) && (node.tabIndex >= 0 || node.textContent.trim() !== ''))
    .map(describe);
}

// The pairs in which a node is read after one that stands wholly below it, or wholly right of
// it beside it.
export function misplaced(read) {
  const faults = [];
  for (let i = 0; i < read.length; ++i) {
    for (let j = i + 1; j < read.length; ++j) {
      const [earlier, later] = [read[i], read[j]];
      const above = later.y + later.height <= earlier.y + 0.5;
      const beside = later.y < earlier.y + earlier.height && earlier.y < later.y + later.height;
      if (above || (beside && later.x + later.width <= earlier.x + 0.5)) {
        faults.push(`${later.name} after ${earlier.name}`);
      }
    }
  }
  return faults;
}
