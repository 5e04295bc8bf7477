// The two elimination methods chosen from the method list: elimination on a phone with two
// equations, Gaussian elimination on a tablet with three; each result read and photographed.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

const cases = [
  { device: e2e.devices.phone, method: 'Elimination', step: '(2′) = (2) · 5:', shot: 'elimination',
    answer: 'x = 37/6 = 6 1/6 (x ≈ 6.1666667)' },
  { device: e2e.devices.tablet, method: 'Gaussian elimination', step: '(3″) = (3′) ', shot: 'gauss',
    answer: 'x = - 473/743 ≈ - 0.6366083' },
];

for (const { device, method, step, shot, answer } of cases) {
  describe(`${method} on the ${device.name}`, () => {
    const session = e2e.browserSession();
    let page;
    let errors;

    before(async () => {
      ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url));
    });

    it('solves by the method chosen from the list', async () => {
      await e2e.tap(page, 'btn_Method');
      await e2e.tapItem(page, 'btn_Method', method);
      assert.equal((await e2e.text(page, 'btn_Method')).trim(), method);
      await e2e.tap(page, 'Solve');
      await e2e.settles(async () => (await e2e.shownText(page)).some((l) => l.startsWith(step)), true);
      assert.equal((await e2e.answer(page)).split('\n')[0], answer);
      await e2e.screenshot(page, `${device.name}-${shot}`);
      assert.deepEqual(errors, []);
    });
  });
}

// The longest method names keep clear of the list's arrow on the narrowest phone: Greek
// substitution (the default) and Polish elimination.
for (const { language, code, method } of [
  { language: 11, code: 'el', method: null },
  { language: 18, code: 'pl', method: 'Metoda przeciwnych' },
]) {
  describe(`the method list in language ${code} on the Android phone`, () => {
    const session = e2e.browserSession();
    let page;

    before(async () => {
      const settings = `btncolor_1_1;mg_language_${language};mg_DP_max_3;mg_RF_max_3;mg_format_1;`;
      ({ page } = await e2e.openApp(session.browser, e2e.devices.android, session.served.url,
        (file) => localStorage.setItem('systems_dat.txt', file), settings));
    });

    it('draws the name beside the arrow, not under it', async () => {
      if (method) {
        await e2e.tap(page, 'btn_Method');
        await e2e.tapItem(page, 'btn_Method', method);
      }
      await e2e.drawn(page);
      const label = await page.locator('.node[data-name="btn_Method"] .label').boundingBox();
      const arrow = await e2e.box(page, 'method_list_arrow');
      assert.ok(label.x + label.width <= arrow.x, `label ends at ${label.x + label.width}, ` +
        `the arrow starts at ${arrow.x}`);
      await e2e.screenshot(page, `android-method-list-${code}`);
    });
  });
}
