// The settings screen of the web app in Chromium, on a phone in portrait and a tablet in
// landscape: the About page and its links, a language and a theme chosen through the screen's
// own controls, and both still in force after a reload.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

const german = {
  settings: 'Einstellungen', about: 'Info', solve: 'Lösen', method: 'Einsetzungsverfahren',
};
const plum = 0x871963;  // the background colour of theme 5

for (const device of [e2e.devices.phone, e2e.devices.tablet]) {
  describe(`settings screen on the ${device.name}`, () => {
    const session = e2e.browserSession();
    let page;
    let errors;
    const shot = (state) => e2e.screenshot(page, `${device.name}-settings-${state}`);

    before(async () => {
      ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url));
    });

    it('opens on the Settings page; the About page\'s links open the bundled pages', async () => {
      await e2e.tap(page, 'btn_info');
      assert.equal(await e2e.isShown(page, 'btn_language'), true);
      assert.equal(await e2e.isShown(page, 'btn_terms'), false);
      await e2e.tap(page, 'btn_about');
      assert.equal(await e2e.text(page, 'mb_app_version'), 'Trivelda\nVersion 0.1.0');
      assert.match(await e2e.text(page, 'm_CopyrightTxt'),
        /^© \d{4} Trivelda\nAll rights reserved\.$/);
      assert.equal(await e2e.isShown(page, 'btn_language'), false);
      await shot('about');
      for (const link of ['mb_app_version', 'm_OtherBtn', 'm_HelpBtn', 'btn_terms']) {
        await e2e.tap(page, link);
      }
      const opened = await e2e.openedUrls(page);
      assert.deepEqual(opened, [
        { url: 'site', target: '_blank' },
        { url: 'site', target: '_blank' },
        { url: 'site/en/support/', target: '_blank' },
        { url: 'site/en/eula.html', target: '_blank' },
      ]);
      for (const { url } of opened) {
        const status = await page.evaluate((address) => fetch(address).then((r) => r.status), url);
        assert.equal(status, 200, url);
      }
    });

    it('takes a language from its list and a theme from its swatches', async () => {
      await e2e.tap(page, 'btn_settings');
      await e2e.tap(page, 'btn_language');
      assert.equal(await e2e.isShown(page, 'btn_ok'), false);  // hidden while the list is open
      await shot('language-list');
      await e2e.tapItem(page, 'btn_language', 'Deutsch');
      assert.equal(await e2e.isShown(page, 'btn_ok'), true);
      assert.equal(await e2e.text(page, 'btn_language'), 'Deutsch');
      assert.deepEqual(await e2e.unnamedControls(page), []);
      // A swatch acts as soon as it is touched: the screen, already in German, is rebuilt in
      // its theme before the finger is lifted.
      await e2e.pressDown(page, 'btncolor_5_0');
      assert.equal(await e2e.fill(page, 'tab_bar'), plum);
      await page.mouse.up();
      assert.equal(await e2e.text(page, 'btn_settings'), german.settings);
      assert.equal(await e2e.text(page, 'btn_about'), german.about);
      await shot('chosen');
      await e2e.tap(page, 'btn_ok');
      await e2e.mainScreen(page);
      assert.equal(await e2e.text(page, 'btn_info'), german.settings);
      assert.equal(await e2e.text(page, 'Solve'), german.solve);
      assert.equal(await e2e.fill(page, 'Solve'), plum);
      await shot('main-in-german');
    });

    it('leaves the check and the graph out of a result while they are switched off', async () => {
      await e2e.tap(page, 'btn_info');
      await e2e.tap(page, 'btn_settings');
      assert.equal(await e2e.text(page, 'btn_show_check'), '\u2611 Probe anzeigen');
      await e2e.tap(page, 'btn_show_check');
      await e2e.tap(page, 'btn_show_graph');
      assert.equal(await e2e.text(page, 'btn_show_check'), '\u2610 Probe anzeigen');
      await shot('switched-off');
      await e2e.tap(page, 'btn_ok');
      await e2e.mainScreen(page);
      if (device.landscape) await e2e.tap(page, 'btn_2x2');
      await e2e.tap(page, 'Solve');
      await e2e.settles(async () => (await e2e.shownText(page)).includes('Lösung:'), true);
      const view = page.locator('.node[data-name="result_view"]:not([hidden])');
      assert.equal(await view.locator('svg').count(), 0);
      assert.ok(!(await e2e.shownText(page)).includes('Probe:'));
      await e2e.tap(page, 'show_hide');
      // Back on, as the rest of these tests expect.
      await e2e.tap(page, 'btn_info');
      await e2e.tap(page, 'btn_settings');
      await e2e.tap(page, 'btn_show_check');
      await e2e.tap(page, 'btn_show_graph');
      await e2e.tap(page, 'btn_ok');
      await e2e.mainScreen(page);
    });

    it('keeps language and theme after a reload', async () => {
      await page.reload();
      await e2e.mainScreen(page);
      assert.equal(await e2e.savedSettings(page), e2e.settingsFile({ theme: 5, language: 3 }));
      assert.equal(await e2e.text(page, 'btn_info'), german.settings);
      assert.equal(await e2e.fill(page, 'Solve'), plum);
      if (device.landscape) await e2e.tap(page, 'btn_2x2');
      assert.equal(await e2e.text(page, 'btn_Method'), german.method);
      await e2e.tap(page, 'btn_info');
      await e2e.tap(page, 'btn_about');
      assert.equal(await e2e.text(page, 'btn_about'), german.about);
      // "Nutzungsbedingungen" is longer than its face: it is drawn smaller, inside the face.
      const terms = await page.locator('[data-name="btn_terms"]').evaluate((button) =>
        [button.querySelector('.label').getBoundingClientRect().width, button.clientWidth]);
      assert.ok(terms[0] <= terms[1], `label ${terms[0]} px wide in a face of ${terms[1]} px`);
      await shot('reloaded');
      assert.deepEqual(errors, []);
    });
  });
}
