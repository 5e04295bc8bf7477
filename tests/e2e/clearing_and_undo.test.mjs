// The clearing keys and "Clear history" undone in the browser, and a Solve that meets an
// unreadable entry naming and selecting it.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

describe('clearing and undo on the phone', () => {
  const session = e2e.browserSession();
  let page;
  const current = () => page.locator('[aria-current="true"][data-name^="Coeff_"]')
    .evaluateAll((found) => found.map((node) => node.dataset.name));

  before(async () => {
    ({ page } = await e2e.openApp(session.browser, e2e.devices.phone, session.served.url));
  });

  it('C sets the signs back to "+" and Undo brings them back with the texts', async () => {
    const start = await e2e.grid(page);
    assert.equal(start.Sign_1_0, '-');
    await e2e.tap(page, await e2e.keyName(page, 'C'));
    await e2e.settles(() => e2e.text(page, 'Sign_1_0'), '+');
    assert.equal(await e2e.text(page, 'Coeff_0_0'), '');
    await e2e.tap(page, 'btn_undo');
    await e2e.settles(() => e2e.grid(page), start);
  });

  it('Undo brings a cleared history back until the next key', async () => {
    await e2e.tap(page, 'Solve');
    await e2e.tap(page, 'show_hide');
    await e2e.tap(page, 'btn_history');
    await e2e.settles(() => e2e.isShown(page, 'btn_clearhistory'), true);
    await e2e.tap(page, 'btn_clearhistory');
    await e2e.settles(() => e2e.enabled(page, 'btn_history'), false);
    assert.equal(await e2e.enabled(page, 'btn_undo'), true);
    await e2e.tap(page, 'btn_undo');
    await e2e.settles(() => e2e.enabled(page, 'btn_history'), true);
    assert.equal(await e2e.enabled(page, 'btn_undo'), false);
    await e2e.tap(page, 'btn_history');
    await e2e.settles(() => e2e.isShown(page, 'btn_clearhistory'), true);
    await e2e.tap(page, 'btn_clearhistory');
    await e2e.settles(() => e2e.enabled(page, 'btn_undo'), true);
    await e2e.tap(page, 'Coeff_0_1');
    await e2e.type(page, '1');
    await e2e.settles(() => e2e.enabled(page, 'btn_undo'), false);
  });

  it('names the unreadable entry under "Incorrect coefficients!" and selects it', async () => {
    await e2e.tap(page, 'Coeff_1_1');
    await page.keyboard.press('Escape');  // CE
    await e2e.type(page, '1/0');
    await e2e.tap(page, 'Coeff_0_0');
    await e2e.tap(page, 'Solve');
    await e2e.settles(async () => (await e2e.shownText(page)).join('\n'),
      'Incorrect coefficients!\ny coefficient, equation 2');
    await e2e.tap(page, 'show_hide');
    await e2e.settles(current, ['Coeff_1_1']);
  });
});
