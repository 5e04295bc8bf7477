// Results reflowed to the view's width, on phones upright and turned and on a tablet, at
// 100 % and 200 % zoom and with large default text, in languages of long words: messages wrap
// at the view's edge, rows of working keep to one line, the page never scrolls sideways. Each
// result is photographed.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const looks = [(device) => device, e2e.zoomed, e2e.largeText];
const reflowDevices = [e2e.devices.smallPhone, e2e.devices.phone, e2e.turned(e2e.devices.phone),
  e2e.devices.tablet];
const reflowLanguages = [{ index: 1, code: 'en' }, { index: 4, code: 'fr' },
  { index: 2, code: 'ru' }];
const reflowSystems = [
  { name: 'no-solution', rows: [['1', '1', '3'], ['1', '1', '4']] },
  { name: 'infinitely-many', rows: [['2', '3', '5'], ['4', '6', '10']] },
  { name: 'fractions', rows: [['7', '3', '5'], ['4', '9', '2']] },
];

for (const device of reflowDevices.flatMap((plain) => looks.map((look) => look(plain)))) {
  describe(`results reflowed on the ${device.name}`, () => {
    const session = e2e.browserSession();

    for (const { index, code } of reflowLanguages) {
      it(`keeps every text of a result in ${code} inside the view`, async () => {
        const { context, page, errors } = await e2e.openApp(session.browser, device,
          session.served.url, e2e.withSettings, e2e.settingsFile({ theme: 1, language: index }));
        if (await e2e.isShown(page, 'Coeff_2_0')) {
          // Turned, the screen shows three equations; the switch brings two back.
          await e2e.tap(page, 'btn_2x2');
          await e2e.settles(() => e2e.isShown(page, 'Coeff_2_0'), false);
        }
        await e2e.plusSigns(page);
        for (const { name, rows } of reflowSystems) {
          await e2e.typeSystem(page, rows);
          await e2e.tap(page, 'Solve');
          await page.locator(assistive.resultView).waitFor();
          await e2e.drawn(page);
          assert.deepEqual(await assistive.reflowFaults(page), [], name);
          await e2e.screenshot(page, `reflow/${device.name}-${code}-${name}`);
          await e2e.tap(page, 'show_hide');
          await page.locator(assistive.resultView).waitFor({ state: 'detached' });
        }
        assert.deepEqual(errors, []);
        await context.close();
      });
    }
  });
}
