// The contrast of every text the app draws, computed from the colours Chromium paints and
// asserted against WCAG AA, in all seven themes in the light and the dark look, on a phone and
// on the smallest phone in landscape: the main screen with its method list and a sign list
// open, a solved result with its document (its marked terms too) and graph, the About page and
// the Settings page with its language list open.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const themes = [0, 1, 2, 3, 4, 5, 6];

// A phone, and the smallest phone turned to landscape, where the lists' entries are smallest.
const smallLandscape = { ...e2e.devices.smallPhone, name: 'small-landscape', landscape: true,
  options: { ...e2e.devices.smallPhone.options, viewport: { width: 568, height: 320 } } };

for (const [look, screen] of [['light', e2e.devices.phone], ['dark', e2e.devices.phone],
  ['light', smallLandscape], ['dark', smallLandscape]]) {
  describe(`contrast of every text in the ${look} look on the ${screen.name}`, () => {
    const session = e2e.browserSession();
    const device = { ...screen, options: { ...screen.options, colorScheme: look } };

    for (const theme of themes) {
      it(`meets AA in theme ${theme}`, async () => {
        const { context, page } = await e2e.openApp(session.browser, device, session.served.url,
          e2e.withSettings, e2e.settingsFile({ theme, language: 1 }));
        const failures = {};
        const check = async (state, target = page, scope = null) => {
          await e2e.drawn(page);
          const found = await assistive.contrastFailures(target, scope);
          if (found.length > 0) failures[state] = found;
        };
        await check('main');
        await e2e.tap(page, 'btn_Method');
        await check('method list');
        await page.keyboard.press('Escape');
        await e2e.tap(page, 'Sign_0_0');
        await check('sign list');
        await page.keyboard.press('Escape');

        await e2e.tap(page, 'Solve');
        await e2e.settles(() => e2e.answer(page).then((text) => text.startsWith('x = ')), true);
        await check('solved');
        // The terms a step changes have their own colour: the document checked holds them.
        assert.ok(await page.evaluate((view) => document.querySelector(view).shadowRoot
          .querySelector('b.changed') !== null, assistive.resultView));
        await check('result document', page, assistive.resultView);
        await e2e.tap(page, 'show_hide');

        await e2e.tap(page, 'btn_info');
        await check('settings');
        await e2e.tap(page, 'btn_about');
        await check('about');
        await e2e.tap(page, 'btn_settings');
        await e2e.tap(page, 'btn_language');
        await check('language list');
        await context.close();
        assert.deepEqual(failures, {});
      });
    }
  });
}
