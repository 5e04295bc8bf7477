// A whole session by keyboard alone on a tablet with a keyboard: Tab through the main screen
// in reading order with a visible focus ring, type into a field, the arrows to the next, "-"
// for the sign, a method from its list, Enter to solve, Page Down through the result, Escape
// back to the keypad, the settings screen, a language from its list, and Escape back.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

const focusedName = (page) => page.evaluate(() =>
  document.activeElement?.closest('.node')?.dataset.name ?? null);

// Presses Tab (or Shift+Tab, `back`) until the named node has the focus; the names passed on
// the way, in order.
async function tabTo(page, name, back = false) {
  const passed = [];
  for (let step = 0; step < 60; ++step) {
    await page.keyboard.press(back ? 'Shift+Tab' : 'Tab');
    const focused = await focusedName(page);
    passed.push(focused);
    if (focused === name) return passed;
  }
  assert.fail(`Tab never reached ${name}: ${passed.join(', ')}`);
}

describe('a session by keyboard alone on the tablet', () => {
  const session = e2e.browserSession();
  let page;
  let errors;
  const shot = (state) => e2e.screenshot(page, `keyboard-${state}`);

  before(async () => {
    ({ page, errors } = await e2e.openApp(session.browser, e2e.devices.tablet,
      session.served.url));
  });

  it('goes through the main screen in reading order with a visible ring', async () => {
    const order = await tabTo(page, await e2e.keyName(page, 'C'));
    // The toolbar first, then the grid row by row with the signs between its fields, then the
    // method list and the keypad; disabled buttons are passed over.
    const fields = order.filter((name) => /^(Coeff|Sign)_/.test(name));
    assert.deepEqual(fields.slice(0, 6),
      ['Coeff_0_0', 'Sign_0_0', 'Coeff_0_1', 'Sign_0_1', 'Coeff_0_2', 'Coeff_0_3']);
    assert.ok(order.indexOf('btn_info') < order.indexOf('Coeff_0_0'));
    assert.ok(order.indexOf('Coeff_2_3') < order.indexOf('btn_Method'));
    assert.ok(!order.includes('btn_history'), 'the empty history is passed over');
    const ring = await page.evaluate(() => {
      const style = getComputedStyle(document.activeElement);
      return { style: style.outlineStyle, width: parseFloat(style.outlineWidth) };
    });
    assert.deepEqual(ring, { style: 'solid', width: 3 });
    await shot('focus-ring');
  });

  it('types, moves with the arrows, changes a sign and solves with Enter', async () => {
    await tabTo(page, 'btn_2x2', true);
    await page.keyboard.press('Enter');
    await e2e.settles(() => e2e.isShown(page, 'Coeff_2_0'), false);
    await page.keyboard.press('Delete');  // C: every field empty, every sign "+"
    await tabTo(page, 'Coeff_0_0');
    assert.equal(await page.getAttribute('[data-name="Coeff_0_0"]', 'aria-current'), 'true');
    for (const entry of ['2', '3', '8', '1', '1', '1-']) {
      await page.keyboard.type(entry);
      await page.keyboard.press('ArrowRight');
    }
    assert.deepEqual(await e2e.grid(page), {
      Coeff_0_0: '2', Coeff_0_1: '3', Coeff_0_2: '8', Sign_0_0: '+',
      Coeff_1_0: '1', Coeff_1_1: '1', Coeff_1_2: '-1', Sign_1_0: '+',
    });
    assert.equal(await focusedName(page), 'Coeff_1_2', 'the last field keeps the focus');
    await page.keyboard.press('ArrowUp');
    assert.equal(await focusedName(page), 'Coeff_0_2');
    await tabTo(page, 'Sign_1_0');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await e2e.settles(() => e2e.text(page, 'Sign_1_0'), '-');

    await tabTo(page, 'btn_Method');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');
    await shot('method-list');
    await page.keyboard.press('Enter');
    assert.equal(await e2e.text(page, 'btn_Method'), 'Cramer\'s rule');
    assert.equal(await focusedName(page), 'btn_Method');

    await page.keyboard.press('Enter');  // on the list's face: opens it again
    await page.keyboard.press('Escape');
    assert.equal(await e2e.isShown(page, 'Solve'), true);
    await tabTo(page, 'Coeff_0_0', true);
    await page.keyboard.press('Enter');  // Solve
    await e2e.settles(() => e2e.answer(page), 'x = 1\ny = 2');
    await shot('solved');
  });

  it('scrolls the result with Page Down, from its focus too, and leaves it with Escape', async () => {
    const view = page.locator('.node[data-name="result_view"]:not([hidden])');
    const scrolled = () => view.evaluate((element) => element.scrollTop);
    assert.equal(await scrolled(), 0);
    await page.keyboard.press('PageDown');
    await e2e.settles(async () => (await scrolled()) > 0, true);
    await page.keyboard.press('PageUp');
    await e2e.settles(scrolled, 0);
    // The view, a region that scrolls, is a stop of Tab with the ring and its name.
    await tabTo(page, 'result_view');
    assert.deepEqual(await view.evaluate((element) => {
      const style = getComputedStyle(element);
      return { ring: style.outlineStyle, name: element.getAttribute('aria-label') !== '' };
    }), { ring: 'solid', name: true });
    await page.keyboard.press('PageDown');
    await e2e.settles(async () => (await scrolled()) > 0, true);
    await page.keyboard.press('PageUp');
    await e2e.settles(scrolled, 0);
    await page.keyboard.press('Escape');
    await e2e.settles(() => e2e.isShown(page, 'Solve'), true);
    assert.equal(await e2e.isShown(page, 'result_view'), false);
  });

  it('chooses a language on the settings screen and comes back with Escape', async () => {
    await tabTo(page, 'btn_info', true);
    await page.keyboard.press('Enter');
    await tabTo(page, 'btn_settings');
    await page.keyboard.press('Enter');
    // The screen is made anew for the page; the focus stays on its tab.
    await e2e.settles(() => e2e.isShown(page, 'btn_language'), true);
    assert.equal(await focusedName(page), 'btn_settings');
    await tabTo(page, 'btn_language');
    await page.keyboard.press('Enter');
    await page.keyboard.press('ArrowDown');  // from English to Русский
    await page.keyboard.press('ArrowDown');  // and Deutsch
    await shot('language-list');
    await page.keyboard.press('Enter');
    assert.equal(await e2e.text(page, 'btn_language'), 'Deutsch');
    await page.keyboard.press('Escape');  // leaves the settings as OK does
    await e2e.mainScreen(page);
    assert.equal(await e2e.text(page, 'Solve'), 'Lösen');
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    await shot('back-in-german');
    assert.deepEqual(errors, []);
  });
});
