// The languages of the web app in Chromium, on a phone: each name on the language list marked
// with its own language, a chosen language in force on the settings screen and the page at
// once, and the live region emptied as the main screen gives way to the settings screen.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

// What the live region holds now.
const live = (page) => page.locator('#announcer').evaluate((region) => region.textContent);
const pageLanguage = (page) => page.evaluate(() => document.documentElement.lang);

describe('languages on the phone', () => {
  const session = e2e.browserSession();
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await e2e.openApp(session.browser, e2e.devices.phone,
      session.served.url));
  });

  it('empties the live region as the settings screen opens', async () => {
    await e2e.tap(page, 'Solve');
    await e2e.settles(async () => (await live(page)).startsWith('x = 37/6'), true);
    await e2e.tap(page, 'btn_info');
    await page.locator('.node[data-name="btn_about"]:not([hidden])').waitFor();
    assert.equal(await live(page), '');
    // Back on the main screen the keypad stands where the result was: nothing to say.
    await e2e.tap(page, 'btn_ok');
    await e2e.mainScreen(page);
    assert.equal(await e2e.isShown(page, 'Solve'), true);
    assert.equal(await live(page), '');
  });

  it('marks each language name with its own language', async () => {
    await e2e.tap(page, 'btn_info');
    await e2e.tap(page, 'btn_settings');
    await e2e.tap(page, 'btn_language');
    const entries = await page.locator('.list[data-list="btn_language"] .item').evaluateAll(
      (items) => items.map((item) => [item.textContent, item.lang]));
    assert.equal(entries.length, 19);
    const tagOf = new Map(entries);
    for (const [name, tag] of [['Čeština', 'cs'], ['English', 'en'], ['Deutsch', 'de'],
      ['Ελληνικά', 'el'], ['Norsk (bokmål)', 'nb'], ['简体中文', 'zh-Hans']]) {
      assert.equal(tagOf.get(name), tag, name);
    }
    assert.deepEqual(entries.filter(([, tag]) => !tag), []);
  });

  it('shows the settings screen in a chosen language at once', async () => {
    assert.equal(await pageLanguage(page), 'en');
    await e2e.tapItem(page, 'btn_language', 'Deutsch');
    // No other touch: the choice itself builds the screen again in German.
    assert.equal(await pageLanguage(page), 'de');
    assert.equal(await e2e.text(page, 'btn_settings'), 'Einstellungen');
    assert.equal(await e2e.text(page, 'm_LanguageTxt'), 'Sprache');
    assert.equal(await e2e.text(page, 'btn_show_check'), '\u2611 Probe anzeigen');
    assert.equal(await e2e.text(page, 'btn_language'), 'Deutsch');
    assert.equal(await page.locator('[data-name="btn_language"] .label').getAttribute('lang'),
      'de');
    assert.equal(await e2e.isShown(page, 'btn_ok'), true);
    assert.equal(await page.locator('.list').count(), 0);
    assert.deepEqual(errors, []);
  });
});
