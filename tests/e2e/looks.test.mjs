// The light and the dark look on the smallest phone (320 x 568), a phone (390 x 844) and a
// tablet, each screen photographed for a person to look at: the dark look follows the system
// with the theme's own colour kept, every text meets AA, and the selected field stands out by a
// frame of at least 2 CSS pixels and a tinted fill.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const sizes = [e2e.devices.smallPhone, e2e.devices.phone, e2e.devices.tablet];
const themeFill = 0x0189cd;  // the default theme's colour: the Solve key keeps its hue

for (const device of sizes) {
  for (const look of ['light', 'dark']) {
    describe(`the ${look} look on the ${device.name}`, () => {
      const session = e2e.browserSession();
      let page;
      let errors;
      const shot = (state) => e2e.screenshot(page, `looks/${device.name}-${look}-${state}`);
      const lookDevice = { ...device, options: { ...device.options, colorScheme: look } };

      before(async () => {
        ({ page, errors } = await e2e.openApp(session.browser, lookDevice, session.served.url));
      });

      it('draws the main screen in the look, the selected field plain to see', async () => {
        const plate = await e2e.fill(page, 'plate_screen');
        assert.equal(plate === 0xffffff, look === 'light', `plate ${plate.toString(16)}`);
        // The theme's blue, darkened just enough for the key's white label, in both looks.
        const solve = await e2e.fill(page, 'Solve');
        const channels = (rgb) => [rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff];
        assert.ok(channels(solve).every((value, i) => value <= channels(themeFill)[i]),
          solve.toString(16));
        assert.ok(channels(solve)[2] > channels(solve)[1], `${solve.toString(16)} is blue`);
        const frames = await page.evaluate(() => ['Rect_0_0', 'Rect_0_1'].map((name) => {
          const style = getComputedStyle(document.querySelector(`[data-name="${name}"]`));
          return { width: parseFloat(style.borderTopWidth), fill: style.backgroundColor };
        }));
        assert.ok(frames[0].width >= 2, `a frame of ${frames[0].width} CSS pixels`);
        assert.notEqual(frames[0].fill, frames[1].fill, 'the selected field is tinted');
        assert.deepEqual(await assistive.contrastFailures(page), []);
        await shot('main');
      });

      it('draws a solved result in the look', async () => {
        await e2e.tap(page, 'Solve');
        await e2e.settles(() => e2e.answer(page).then((text) => text.startsWith('x = ')), true);
        const background = await page.evaluate((view) => getComputedStyle(
          document.querySelector(view).shadowRoot.querySelector('body')).backgroundColor,
        assistive.resultView);
        assert.equal(background === 'rgb(255, 255, 255)', look === 'light', background);
        assert.deepEqual(await assistive.contrastFailures(page, assistive.resultView), []);
        await shot('solved');
        await e2e.tap(page, 'show_hide');
      });

      it('draws the settings screen in the look', async () => {
        await e2e.tap(page, 'btn_info');
        assert.deepEqual(await assistive.contrastFailures(page), []);
        await shot('settings');
        await e2e.tap(page, 'btn_about');
        assert.deepEqual(await assistive.contrastFailures(page), []);
        await shot('about');
        await e2e.tap(page, 'btn_ok');
        await e2e.mainScreen(page);
        assert.deepEqual(errors, []);
      });
    });
  }
}

describe('the look changing while the app runs', () => {
  const session = e2e.browserSession();

  it('turns dark and light again with the system, keeping grid and result', async () => {
    const { page } = await e2e.openApp(session.browser, e2e.devices.phone, session.served.url);
    await e2e.tap(page, 'Solve');
    await page.emulateMedia({ colorScheme: 'dark' });
    await e2e.settles(() => e2e.fill(page, 'plate_screen').then((fill) => fill !== 0xffffff), true);
    assert.equal(await e2e.isShown(page, 'result_view'), true);
    assert.equal(await e2e.text(page, 'Coeff_0_0'), '2.8');
    await page.emulateMedia({ colorScheme: 'light' });
    await e2e.settles(() => e2e.fill(page, 'plate_screen'), 0xffffff);
  });
});
