// What the accessibility tests read back from Chromium: the text of the result document's
// accessibility tree, the contrast of every text drawn on a page or in the result document,
// and the serious and critical violations axe-core (pinned in package.json) finds.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// The shown result view, whose shadow root holds the result document.
export const resultView = '.node[data-name="result_view"]:not([hidden])';

// The result document as the accessibility tree says it: its texts in tree order, line breaks
// as new lines, a heading on a line of its own, blanks run together.
export async function accessibleText(page) {
  const session = await page.context().newCDPSession(page);
  try {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const view = nodes.find((node) => !node.ignored && node.role?.value === 'document');
    if (!view) return '';
    const texts = [];
    const walk = (node) => {
      if (!node) return;
      const role = node.role?.value;
      if (!node.ignored && role === 'StaticText') texts.push(node.name?.value ?? '');
      if (!node.ignored && role === 'LineBreak') texts.push('\n');
      const heading = !node.ignored && role === 'heading';
      if (heading) texts.push('\n');
      for (const child of node.childIds ?? []) walk(byId.get(child));
      if (heading) texts.push('\n');
    };
    walk(view);
    return texts.join('').split('\n').map((line) => line.replace(/\s+/g, ' ').trim())
      .filter(Boolean).join('\n');
  } finally {
    await session.detach();
  }
}

// What keeps the shown result from reflowing to the view's width, as texts: the page scrolling
// sideways, a run of text reaching past the view's right edge, and a row of working (which
// keeps to one line) whose box does, or that scrolls in its box out of the keyboard's reach.
export function reflowFaults(page) {
  return page.evaluate((selector) => {
    const view = document.querySelector(selector);
    const edge = view.getBoundingClientRect().left + view.clientWidth + 0.5;
    const faults = [];
    const page = document.scrollingElement;
    if (page.scrollWidth > page.clientWidth) {
      faults.push(`the page scrolls: ${page.scrollWidth} > ${page.clientWidth}`);
    }
    // A row of working may be wider than the view inside its own box, which then scrolls and
    // is a stop of Tab; every other text stays inside the view.
    for (const row of view.shadowRoot.querySelectorAll('span.row')) {
      const right = row.getBoundingClientRect().right;
      if (right > edge) faults.push(`a row's box past the edge: ${row.textContent}`);
      if (row.scrollWidth > row.clientWidth + 1 && row.tabIndex !== 0) {
        faults.push(`a row scrolls out of the keyboard's reach: ${row.textContent}`);
      }
    }
    const walker = document.createTreeWalker(view.shadowRoot, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      if (text.parentElement.closest('span.row, svg') || !text.textContent.trim()) continue;
      const range = document.createRange();
      range.selectNodeContents(text);
      const right = Math.max(...[...range.getClientRects()].map((rect) => rect.right));
      if (right > edge) faults.push(`cut at ${right.toFixed(1)} > ${edge}: ${text.textContent}`);
    }
    return faults;
  }, resultView);
}

// The answer block of the shown result as a copy of it gives it: selected in the result
// document and copied with the keyboard, as a pupil does it, then read back from the clipboard,
// a line each with its blanks run together.
export async function copiedAnswer(page) {
  await page.context().grantPermissions(['clipboard-read', 'clipboard-write']);
  await page.evaluate((view) => {
    const range = document.createRange();
    range.selectNodeContents(document.querySelector(view).shadowRoot.querySelector('div.font1'));
    getSelection().removeAllRanges();
    getSelection().addRange(range);
  }, resultView);
  await page.keyboard.press('ControlOrMeta+C');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  await page.evaluate(() => getSelection().removeAllRanges());
  return copied.split('\n').map((line) => line.replace(/\s+/g, ' ').trim()).filter(Boolean)
    .join('\n');
}

// Every text drawn in the document of `target` (a page or a frame), or in the shadow root of
// its element `scope` if given, whose contrast with what
// lies behind it falls short of WCAG AA: 4.5 to 1, or 3 to 1 for large text (24 CSS pixels, or
// 18.66 bold). Texts of disabled controls are exempt, as the guidelines say; a text covered by
// another node, or clipped away, is not drawn. Each as { text, colour, background, ratio }.
export function contrastFailures(target, scope = null) {
  return target.evaluate((scopeSelector) => {
    const root = scopeSelector ? document.querySelector(scopeSelector).shadowRoot : document;
    const parse = (value) => {
      const [r, g, b, a = 1] = value.match(/[\d.]+/g).map(Number);
      return { r, g, b, a };
    };
    const over = (front, back) => ({
      r: front.r * front.a + back.r * (1 - front.a),
      g: front.g * front.a + back.g * (1 - front.a),
      b: front.b * front.a + back.b * (1 - front.a),
      a: 1,
    });
    const luminance = ({ r, g, b }) => [r, g, b].map((channel) => {
      const value = channel / 255;
      return value <= 0.04045 ? value / 12.92 : ((value + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, value, i) => sum + value * [0.2126, 0.7152, 0.0722][i], 0);
    const ratio = (a, b) => {
      const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
      return (light + 0.05) / (dark + 0.05);
    };
    const hex = ({ r, g, b }) =>
      `#${[r, g, b].map((c) => Math.round(c).toString(16).padStart(2, '0')).join('')}`;
    // The fills under the text's element at a point, from it down until one is opaque: the
    // background colours of boxes, the fills of an SVG's shapes.
    const behind = (stack) => {
      const layers = [];
      for (const under of stack) {
        const style = getComputedStyle(under);
        const paint = under instanceof SVGGeometryElement ? style.fill : style.backgroundColor;
        if (!/\d/.test(paint ?? '')) continue;
        const layer = parse(paint);
        if (layer.a === 0) continue;
        layers.push(layer);
        if (layer.a === 1) break;
      }
      return layers.reduceRight((back, front) => over(front, back),
        { r: 255, g: 255, b: 255, a: 1 });
    };
    // Plates and labels let touches through; here every box must be found under a point.
    const hitAll = (scopeSelector ? root : document.head)
      .appendChild(document.createElement('style'));
    hitAll.textContent = '* { pointer-events: auto !important; }';
    const failures = [];
    const walker = document.createTreeWalker(scopeSelector ? root : document.body,
      NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      const element = text.parentElement;
      if (!text.data.trim() || !element || element.closest('[aria-disabled="true"]')) continue;
      if (!element.checkVisibility({ opacityProperty: true, visibilityProperty: true })) continue;
      const range = document.createRange();
      range.selectNodeContents(text);
      let box = range.getBoundingClientRect();
      if (box.right < 0 || box.bottom < 0 || box.left > innerWidth || box.top > innerHeight) {
        element.scrollIntoView({ block: 'center', inline: 'center' });
        box = range.getBoundingClientRect();
      }
      const stack = root.elementsFromPoint(box.left + box.width / 2, box.top + box.height / 2);
      const at = stack.indexOf(element);
      if (at < 0) continue;
      const style = getComputedStyle(element);
      const background = behind(stack.slice(at));
      const colour = over(parse(element instanceof SVGElement ? style.fill : style.color),
        background);
      const size = parseFloat(style.fontSize);
      const large = size >= 24 || (size >= 18.66 && Number(style.fontWeight) >= 700);
      const found = ratio(colour, background);
      if (found < (large ? 3 : 4.5)) {
        failures.push({ text: text.data.trim().slice(0, 40), colour: hex(colour),
          background: hex(background), ratio: Math.round(found * 100) / 100 });
      }
    }
    hitAll.remove();
    scrollTo(0, 0);
    return failures;
  }, scope);
}

// The serious and critical violations axe-core finds in the page's document (not entering its
// frames), each as "rule: the elements it names"; `rules` turns rules on or off.
export async function axeViolations(page, rules = {}) {
  await page.evaluate(axeSource);
  const violations = await page.evaluate(async (options) => {
    const results = await window.axe.run(document, options);
    return results.violations.map((violation) => ({
      id: violation.id, impact: violation.impact,
      targets: violation.nodes.map((node) => node.target.join(' ')),
    }));
  }, { iframes: false, resultTypes: ['violations'], rules });
  return violations.filter(({ impact }) => impact === 'serious' || impact === 'critical')
    .map(({ id, targets }) => `${id}: ${targets.join(', ')}`);
}

// Every violation, of any impact, that axe-core finds in the page's document under the rules of
// WCAG 2.0, 2.1 and 2.2 (A and AA) and its best practices, each as "rule: the elements it names".
export async function axeFindings(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const results = await window.axe.run(document, { iframes: false, resultTypes: ['violations'],
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21aa', 'wcag22aa',
        'best-practice'] } });
    return results.violations.map((violation) =>
      `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
  });
}

// The same for the result document the page shows, checked as a page of its own (its style
// sheet and body), at the view's size and in the page's look and language; being a part of the
// page, it is named by the view's label (which the page's own check covers), not a title.
export async function documentAxeViolations(page) {
  const view = page.locator(resultView);
  const { document, language, width, height } = await view.evaluate((element) => ({
    document: `<!DOCTYPE html><head><style>${[...element.shadowRoot.adoptedStyleSheets]
      .flatMap((sheet) => [...sheet.cssRules].map((rule) => rule.cssText)).join('\n')}` +
      `</style></head>${element.shadowRoot.innerHTML}`,
    language: window.document.documentElement.lang,
    width: element.clientWidth, height: element.clientHeight,
  }));
  const copy = await page.context().newPage();
  try {
    await copy.setViewportSize({ width, height });
    await copy.setContent(document);
    await copy.evaluate((tag) => { window.document.documentElement.lang = tag; }, language);
    return await axeViolations(copy, { 'document-title': { enabled: false } });
  } finally {
    await copy.close();
  }
}

// What a screen reader finds to move by on the page and in the result document it shows, in
// reading order: its headings as "level text", and its images, each as { name, texts }, the
// texts it would read inside the image.
export async function outline(page) {
  const session = await page.context().newCDPSession(page);
  try {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map(nodes.map((node) => [node.nodeId, node]));
    const headings = [];
    const images = [];
    const textsUnder = (node, texts = []) => {
      if (!node) return texts;
      if (!node.ignored && node.role?.value === 'StaticText') texts.push(node.name?.value ?? '');
      for (const child of node.childIds ?? []) textsUnder(byId.get(child), texts);
      return texts;
    };
    const walk = (node) => {
      if (!node) return;
      const role = node.role?.value;
      if (!node.ignored && role === 'heading') {
        const level = node.properties?.find((property) => property.name === 'level');
        headings.push(`${level?.value.value} ${(node.name?.value ?? '').trim()}`);
      }
      if (!node.ignored && role === 'image') {
        images.push({ name: node.name?.value ?? '',
          texts: (node.childIds ?? []).flatMap((child) => textsUnder(byId.get(child))) });
        return;
      }
      for (const child of node.childIds ?? []) walk(byId.get(child));
    };
    walk(nodes.find((node) => !node.parentId));
    return { headings, images };
  } finally {
    await session.detach();
  }
}
