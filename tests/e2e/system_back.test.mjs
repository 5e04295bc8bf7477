// The system's Back on an Android phone goes the app's own way back, one step each: an open
// list closes, a result gives way to the keypad, the settings screen to the main screen; only
// from the main screen does Back leave the app, for the page before it.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

describe('the system Back on the Android phone', () => {
  const session = e2e.browserSession();
  let page;
  let beforeApp;  // the page the app was opened from
  const listShown = (name) => page.locator(`.list[data-list="${name}"]`).count();

  // Back, as the phone's button gives it to the browser.
  async function back() {
    await e2e.drawn(page);
    await page.goBack({ waitUntil: 'commit' });
  }

  before(async () => {
    const context = await session.browser.newContext(e2e.devices.android.options);
    page = await context.newPage();
    beforeApp = `${session.served.url}site/`;
    await page.goto(beforeApp);
    await page.goto(session.served.url);
    await e2e.mainScreen(page);
  });

  it('closes an open list and stays on the main screen', async () => {
    await e2e.tap(page, 'btn_Method');
    await e2e.settles(() => listShown('btn_Method'), 1);
    await back();
    await e2e.settles(() => listShown('btn_Method'), 0);
    assert.equal(await e2e.isShown(page, 'Coeff_0_0'), true);
    await e2e.screenshot(page, 'android-back-list');
  });

  it('brings the keypad back in the place of a result', async () => {
    await e2e.tap(page, 'Solve');
    await e2e.settles(() => e2e.isShown(page, 'result_view'), true);
    await back();
    await e2e.settles(() => e2e.isShown(page, 'Solve'), true);
    assert.equal(await e2e.isShown(page, 'result_view'), false);
  });

  it('leaves the history view for the main screen', async () => {
    await e2e.tap(page, 'Solve');
    await e2e.tap(page, 'btn_history');
    await e2e.settles(() => e2e.isShown(page, 'btn_clearhistory'), true);
    await back();
    await e2e.settles(() => e2e.isShown(page, 'Solve'), true);
  });

  it('goes from the language list to the settings screen to the main screen', async () => {
    await e2e.tap(page, 'btn_info');
    await e2e.tap(page, 'btn_settings');
    await e2e.tap(page, 'btn_language');
    await e2e.settles(() => listShown('btn_language'), 1);
    await back();
    await e2e.settles(() => listShown('btn_language'), 0);
    assert.equal(await e2e.isShown(page, 'btn_ok'), true);
    await back();
    await e2e.mainScreen(page);
    assert.equal(await e2e.isShown(page, 'btn_ok'), false);
  });

  it('keeps no more entries in the history than there are steps', async () => {
    const entries = await page.evaluate(() => window.history.length);
    for (let round = 0; round < 5; ++round) {
      await e2e.tap(page, 'Solve');
      await e2e.tap(page, 'show_hide');
    }
    await e2e.tap(page, 'Solve');
    assert.ok(await page.evaluate(() => window.history.length) <= entries + 1);
    await back();
    await e2e.settles(() => e2e.isShown(page, 'Solve'), true);
  });

  it('leaves the app from the main screen', async () => {
    await back();
    await e2e.settles(async () => page.url(), beforeApp);
  });

  // An address kept while a result was shown names a step back that a new visit does not have.
  it('starts a new visit at such an address with no step back', async () => {
    await page.goto(`${session.served.url}#back1`);
    await e2e.mainScreen(page);
    assert.equal(page.url(), session.served.url);
    await back();
    await e2e.settles(async () => page.url(), beforeApp);
  });
});
