// Zoom: the page lets a pupil zoom; the browser's zoom at 200 % (to the page: twice the pixel
// ratio in half the CSS pixels) doubles the result text, as a default font size of 32 px does,
// and enlarges the screens' texts where their boxes have room, each control in its own place; a pinch zoom leaves the layout alone; and on a
// tablet the result text is larger than on a phone, as its fields are.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const open = (session, device) => e2e.openApp(session.browser, device, session.served.url);

// The result text's size in device pixels after a solve, and whether the grid is still shown.
async function solvedSizes(session, device) {
  const { context, page } = await open(session, device);
  const ratio = device.options.deviceScaleFactor;
  await e2e.tap(page, 'Solve');
  await e2e.settles(() => e2e.answer(page).then((text) => text.startsWith('x = ')), true);
  const text = await page.evaluate((view) => parseFloat(getComputedStyle(
    document.querySelector(view).shadowRoot.querySelector('div.font1')).fontSize),
  assistive.resultView);
  // A grid the result view reaches into is still there to see and use above it.
  const gridShown = await e2e.isShown(page, 'Coeff_0_0');
  await e2e.screenshot(page, `zoom/${device.name}-solved`);
  await context.close();
  return { text: text * ratio, gridShown };
}

// The drawn font sizes in device pixels of a field's entry, a digit key, the Solve key, the
// Settings button and the settings screen's buttons and switch, and what is wrong with both
// screens: controls that overlap, texts that reach out of their nodes, nodes off the screen.
async function screenTexts(session, device) {
  const { context, page } = await open(session, device);
  const ratio = device.options.deviceScaleFactor;
  const fonts = {};
  const faults = [];
  const measure = async (names, screen) => {
    const seen = await page.evaluate(screenFaults);
    faults.push(...seen.faults.map((fault) => `${screen}: ${fault}`));
    for (const [kind, name] of Object.entries(names)) fonts[kind] = seen.fonts[name] * ratio;
    await e2e.screenshot(page, `zoom/${device.name}-${screen}`);
  };
  await measure({ field: 'Coeff_0_0', key: await e2e.keyName(page, '7'), solve: 'Solve',
    toolbar: 'btn_info' }, 'main');
  await e2e.tap(page, 'btn_info');
  await e2e.settles(() => e2e.isShown(page, 'btn_about'), true);
  await e2e.drawn(page);
  await measure({ tab: 'btn_about' }, 'settings');
  await context.close();
  return { fonts, faults };
}

// Runs in the page: every shown node's drawn font size (CSS pixels) by name, and the faults.
function screenFaults() {
  const nodes = [...document.querySelectorAll('.node:not([hidden])')]
    .filter((node) => node.getClientRects().length > 0 && !node.closest('[hidden]'));
  const fonts = {};
  const faults = [];
  const [width, height] = [document.documentElement.clientWidth, document.documentElement.clientHeight];
  const controlRoles = new Set(['button', 'link', 'combobox', 'tab', 'switch', 'radio']);
  const controls = [];
  for (const node of nodes) {
    const name = node.dataset.name;
    const label = node.querySelector(':scope > .label');
    if (label) fonts[name] = parseFloat(getComputedStyle(label).fontSize);
    const box = node.getBoundingClientRect();
    if (box.width === 0 || box.height === 0) continue;
    const control = controlRoles.has(node.getAttribute('role'));
    // Plates and empty letters may reach past the edge; no control or text does.
    const offScreen = box.left < -0.5 || box.top < -0.5 || box.right > width + 0.5 ||
      box.bottom > height + 0.5;
    if (offScreen && (control || node.textContent.trim())) faults.push(`${name} off the screen`);
    if (control) controls.push({ name, box });
    if (label && label.textContent.trim() && control) {
      const range = document.createRange();
      range.selectNodeContents(label);
      for (const run of range.getClientRects()) {
        if (run.width === 0) continue;
        // A run's height is its font's ascent and descent, a little more than the glyphs.
        const slack = 0.1 * box.height;
        if (run.left < box.left - 1 || run.right > box.right + 1 || run.top < box.top - slack ||
            run.bottom > box.bottom + slack) {
          faults.push(`${name}'s text out of its box: ${[run.left, run.top, run.right, run.bottom]
            .map(Math.round)} in ${[box.left, box.top, box.right, box.bottom].map(Math.round)}`);
          break;
        }
      }
    }
  }
  for (const [at, a] of controls.entries()) {
    for (const b of controls.slice(at + 1)) {
      const across = Math.min(a.box.right, b.box.right) - Math.max(a.box.left, b.box.left);
      const down = Math.min(a.box.bottom, b.box.bottom) - Math.max(a.box.top, b.box.top);
      if (across > 0.5 && down > 0.5) faults.push(`${a.name} over ${b.name}`);
    }
  }
  return { fonts, faults };
}

describe('zoom', () => {
  const session = e2e.browserSession();

  it('lets the page be zoomed', async () => {
    const { context, page } = await open(session, e2e.devices.phone);
    const viewport = await page.getAttribute('meta[name="viewport"]', 'content');
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
    await context.close();
  });

  it('enlarges the result text at 200 %', async () => {
    const normal = await solvedSizes(session, e2e.devices.phone);
    const large = await solvedSizes(session, e2e.zoomed(e2e.devices.phone));
    assert.equal(large.gridShown, true, 'the grid above the result');
    assert.ok(large.text >= 1.9 * normal.text, `${large.text} against ${normal.text}`);
  });

  // The screens' texts grow with the zoom and the reader's font wherever their boxes have room,
  // and every control keeps its own place. The least growth, by kind of text: a field's entry
  // already fills its field's width on the phones (on the smallest at its own size, where every
  // text is raised to what the 390-pixel phone shows), and at 200 % the smallest phone's toolbar
  // buttons narrow to the least a finger needs, so that Settings is drawn smaller to fit.
  const least = { field: 1.3, key: 1.3, solve: 1.3, toolbar: 1.3, tab: 1.3 };
  const cases = [
    [e2e.devices.phone, e2e.zoomed, { ...least, field: 1.1 }],
    [e2e.devices.phone, e2e.largeText, { ...least, field: 1.1 }],
    [e2e.devices.smallPhone, e2e.zoomed, { ...least, field: 1, key: 1.2, tab: 1.2, toolbar: 0.65 }],
    [e2e.devices.smallPhone, e2e.largeText, { ...least, field: 1, key: 1.2, tab: 1.2, toolbar: 1 }],
    [e2e.devices.tablet, e2e.zoomed, least],
    [e2e.devices.tablet, e2e.largeText, least],
  ];
  for (const [device, enlarge, growth] of cases) {
    const enlarged = enlarge(device);
    it(`enlarges the screens' texts on the ${enlarged.name}`, async () => {
      const normal = await screenTexts(session, device);
      const large = await screenTexts(session, enlarged);
      const factors = Object.fromEntries(Object.keys(growth)
        .map((kind) => [kind, large.fonts[kind] / normal.fonts[kind]]));
      console.log(`${enlarged.name}: ${JSON.stringify(factors)}`);
      for (const [kind, factor] of Object.entries(factors)) {
        assert.ok(factor >= growth[kind] - 0.005, `the ${kind} grows by ${factor.toFixed(2)} only`);
      }
      assert.deepEqual(normal.faults, []);
      assert.deepEqual(large.faults, []);
    });
  }

  it("enlarges the result text with the browser's default font size at 32 px", async () => {
    const normal = await solvedSizes(session, e2e.devices.phone);
    const large = await solvedSizes(session, e2e.largeText(e2e.devices.phone));
    assert.ok(large.text >= 1.9 * normal.text, `${large.text} against ${normal.text}`);
  });

  // On Android the app lays itself out to the visible area, which a pinch zoom shrinks.
  it('keeps the layout under a pinch zoom', async () => {
    const { context, page } = await open(session, e2e.devices.android);
    const unzoomed = await e2e.box(page, 'Solve');
    const devtools = await context.newCDPSession(page);
    await devtools.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
    await e2e.settles(() => page.evaluate(() => window.visualViewport.scale), 2);
    await page.evaluate(() => window.visualViewport.dispatchEvent(new Event('resize')));
    await e2e.drawn(page);
    assert.deepEqual(await e2e.box(page, 'Solve'), unzoomed);
    await context.close();
  });

  it('writes the result larger on a tablet than on a phone', async () => {
    const phone = await solvedSizes(session, e2e.devices.phone);
    const tablet = await solvedSizes(session, e2e.devices.tablet);
    const css = (sizes, device) => sizes.text / device.options.deviceScaleFactor;
    assert.equal(css(phone, e2e.devices.phone), 16);
    assert.ok(css(tablet, e2e.devices.tablet) >= 22, `${css(tablet, e2e.devices.tablet)} px`);
  });
});
