// The grid and the result on the smallest phone (320 x 568), a tall phone (390 x 844) and a
// tablet: the selection is always a shown, highlighted field, also after a count switch and a
// rotation (which keeps the equation count); the undo of CE puts the text back where it was
// cleared; the longest entries fit their fields; three equations fit a portrait screen; the
// method list stays under the result, and a short result does not scroll sideways. Every state is photographed for a person to
// look at.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

// The field whose frame is drawn thicker than the others, the selected one.
function highlighted(page) {
  return page.evaluate(() => {
    const frames = [...document.querySelectorAll('.node[data-name^="Rect_"]:not([hidden])')]
      .map((node) => ({ name: node.dataset.name, width: parseFloat(getComputedStyle(node).borderTopWidth) }));
    const widest = Math.max(...frames.map((frame) => frame.width));
    const thick = frames.filter((frame) => frame.width === widest);
    return thick.length === 1 ? thick[0].name.replace('Rect_', 'Coeff_') : null;
  });
}

// How far the label of a field reaches past the field, in CSS pixels (0 when it fits).
function overflow(page, name) {
  return page.locator(`.node[data-name="${name}"]:not([hidden])`).evaluate((node) => {
    const field = node.getBoundingClientRect();
    const label = node.querySelector('.label').getBoundingClientRect();
    return Math.max(0, field.left - label.left, label.right - field.right);
  });
}

// How far the shown result scrolls sideways, in CSS pixels.
function sideways(page) {
  return page.evaluate(() => {
    const view = document.querySelector('.node[data-name="result_view"]:not([hidden])');
    return view.scrollWidth - view.clientWidth;
  });
}

const turned = (device) => ({ width: device.options.viewport.height,
  height: device.options.viewport.width });

for (const device of [e2e.devices.smallPhone, e2e.devices.phone, e2e.devices.tablet]) {
  describe(`the grid and the result on the ${device.name}`, () => {
    const session = e2e.browserSession();
    let page;
    let errors;
    const shot = (state) => e2e.screenshot(page, `layout/${device.name}-${state}`);

    before(async () => {
      ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url));
    });

    it('fits the longest entries into their fields', async () => {
      await e2e.tap(page, 'Coeff_0_0');
      await e2e.type(page, 'C1234567');
      await e2e.tap(page, 'Coeff_1_0');
      await e2e.type(page, '1_23/456~');
      assert.equal(await e2e.text(page, 'Coeff_0_0'), '1234567');
      assert.equal(await e2e.text(page, 'Coeff_1_0'), '-1_23/456');
      for (const name of ['Coeff_0_0', 'Coeff_1_0']) {
        const over = await overflow(page, name);
        assert.ok(over < 0.5, `${name} overflows by ${over} px`);
      }
      await shot('longest-entries');
    });

    it('shows a short result without scrolling sideways, the method list under it', async () => {
      if (device.landscape) await e2e.tap(page, 'btn_2x2');
      await e2e.typeSystem(page, [['2', '3', '8'], ['1', '~1', '~1']]);  // C: the signs "+"
      const list = await e2e.box(page, 'btn_Method');
      await e2e.tap(page, 'Solve');
      await e2e.settles(() => e2e.answer(page), 'x = 1\ny = 2');
      const scrolled = await sideways(page);
      assert.ok(scrolled < 1, `scrolls ${scrolled} px`);
      if (!device.landscape) {  // the result begins where the list stood, hidden under it
        const view = await e2e.box(page, 'result_view');
        assert.ok(view.y <= list.y, `the list at ${list.y}, the result from ${view.y}`);
        assert.equal(await e2e.isShown(page, 'btn_Method'), false);
      }
      await shot('short-result');
      await e2e.tap(page, 'btn_history');
      await shot('history');
      await e2e.tap(page, 'btn_history');
      assert.deepEqual(errors, []);
    });
  });
}

describe('the selection and the undo of CE on the phone', () => {
  const session = e2e.browserSession();
  let page;
  let errors;
  const device = e2e.devices.phone;

  before(async () => {
    ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url));
  });

  it('puts the text back into the field CE cleared, whichever is selected now', async () => {
    await e2e.tap(page, 'Coeff_0_1');
    await e2e.type(page, '1234567');
    await e2e.tap(page, 'Coeff_1_1');
    await page.keyboard.press('Escape');  // nothing to go back from: CE
    assert.equal(await e2e.text(page, 'Coeff_1_1'), '');
    await e2e.tap(page, 'Coeff_0_1');
    await e2e.tap(page, 'btn_undo');
    assert.equal(await e2e.text(page, 'Coeff_1_1'), '1/2');
    assert.equal(await e2e.text(page, 'Coeff_0_1'), '1234567');
    assert.equal(await highlighted(page), 'Coeff_1_1');
  });

  it('keeps a third row\'s selected field selected and in sight when the screen turns', async () => {
    await page.setViewportSize(turned(device));
    await e2e.settles(() => e2e.isShown(page, 'btn_3x3'), true);
    if (await e2e.enabled(page, 'btn_3x3')) await e2e.tap(page, 'btn_3x3');
    await e2e.tap(page, 'Coeff_2_1');
    await page.setViewportSize(device.options.viewport);
    await e2e.settles(() => e2e.isShown(page, 'btn_2x2'), true);  // the upright switch
    assert.equal(await e2e.isShown(page, 'Coeff_2_1'), true);
    assert.equal(await highlighted(page), 'Coeff_2_1');
    await e2e.screenshot(page, 'layout/phone-selection-after-rotation');
  });

  it('selects the first field when the switch to two equations hides the selected one', async () => {
    await page.setViewportSize(turned(device));
    await e2e.settles(() => e2e.isShown(page, 'btn_3x3'), true);
    if (await e2e.enabled(page, 'btn_3x3')) await e2e.tap(page, 'btn_3x3');
    await e2e.tap(page, 'Coeff_1_3');
    await e2e.tap(page, 'btn_2x2');
    assert.equal(await highlighted(page), 'Coeff_0_0');
    const before = await e2e.text(page, 'Coeff_0_0');
    await e2e.type(page, '7');  // into the field in sight, which it was
    assert.equal(await e2e.text(page, 'Coeff_0_0'), `${before}7`);
    await page.setViewportSize(device.options.viewport);
  });

  it('fits three equations browsed from the history into the portrait screen', async () => {
    await page.setViewportSize(turned(device));
    await e2e.settles(() => e2e.isShown(page, 'btn_3x3'), true);
    await e2e.tap(page, 'btn_3x3');
    await e2e.tap(page, 'Solve');
    await e2e.tap(page, 'show_hide');
    await page.setViewportSize(device.options.viewport);
    await e2e.settles(() => e2e.isShown(page, 'btn_3x3'), false);
    await e2e.type(page, '1');
    await e2e.tap(page, 'btn_back');  // the three equations just solved
    await e2e.settles(() => e2e.isShown(page, 'Coeff_2_3'), true);
    const width = device.options.viewport.width;
    for (const [name, text] of Object.entries(await e2e.grid(page))) {
      const { x, width: w } = await e2e.box(page, name);
      assert.ok(x >= 0 && x + w <= width, `${name} (${text}) at ${x} to ${x + w}`);
    }
    await e2e.screenshot(page, 'layout/phone-three-equations-portrait');
    assert.deepEqual(errors, []);
  });
});
