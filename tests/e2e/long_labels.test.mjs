// The longest texts of the languages drawn whole on the narrowest phones: every entry of the
// open method list in Polish, Danish and Greek, and the buttons of the update notice in Polish,
// each photographed.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

// Every element whose text is wider than the room inside it (its width less its padding), as
// "text: text width > room"; a text clipped by its own box or by a scrolling list is one.
function cutOffTexts(page, selector) {
  return page.evaluate((chosen) => [...document.querySelectorAll(chosen)].flatMap((element) => {
    const range = document.createRange();
    range.selectNodeContents(element);
    const textWidth = range.getBoundingClientRect().width;
    const style = getComputedStyle(element);
    const room = element.getBoundingClientRect().width - parseFloat(style.paddingLeft) -
      parseFloat(style.paddingRight) - parseFloat(style.borderLeftWidth) -
      parseFloat(style.borderRightWidth);
    const scrolls = element.scrollWidth > element.clientWidth;
    return textWidth > room + 0.5 || scrolls
      ? [`${element.textContent.trim()}: ${textWidth.toFixed(1)} > ${room.toFixed(1)}`] : [];
  }), selector);
}

const phones = [e2e.devices.smallPhone, e2e.devices.phone];
const languages = [
  { index: 18, code: 'pl', longest: 'Metoda przeciwnych współczynników' },
  { index: 7, code: 'da', longest: 'Lige store koefficienters metode' },
  { index: 11, code: 'el', longest: 'Μέθοδος αντίθετων συντελεστών' },
];

for (const device of phones) {
  for (const { index, code, longest } of languages) {
    describe(`the open method list in ${code} on the ${device.name}`, () => {
      const session = e2e.browserSession();
      let page;
      let errors;

      before(async () => {
        ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url,
          e2e.withSettings, e2e.settingsFile({ theme: 1, language: index })));
      });

      it('draws every method name whole', async () => {
        await e2e.tap(page, 'btn_Method');
        const list = '.list[data-list="btn_Method"]';
        await page.locator(`${list} .item`, { hasText: longest }).waitFor();
        await e2e.drawn(page);
        assert.deepEqual(await cutOffTexts(page, `${list} .item`), []);
        assert.deepEqual(await cutOffTexts(page, list), []);
        await e2e.screenshot(page, `${device.name}-open-method-list-${code}`);
        assert.deepEqual(errors, []);
      });
    });
  }

  describe(`the update notice in pl on the ${device.name}`, () => {
    const session = e2e.browserSession();
    let page;
    let errors;

    before(async () => {
      ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url,
        e2e.withSettings, e2e.settingsFile({ theme: 1, language: 18 })));
      // The notice comes when a worker of a new version takes over a page that started under
      // one: the page is reloaded under the worker, which then announces a takeover.
      await e2e.offlineReady(page);
      await page.reload();
      await e2e.mainScreen(page);
      await e2e.offlineReady(page);
      await page.evaluate(() =>
        navigator.serviceWorker.dispatchEvent(new Event('controllerchange')));
    });

    it('draws its text and its Reload button whole', async () => {
      await page.locator('.node[data-name="notice_reload"]:not([hidden])').waitFor();
      // Too long for one line even at its smallest, the name may take two.
      assert.equal((await e2e.text(page, 'notice_reload')).replace('\n', ' '), 'Wczytaj ponownie');
      await e2e.drawn(page);
      const notice = ['notice_text', 'notice_reload', 'notice_close']
        .map((name) => `.node[data-name="${name}"]`).join(', ');
      assert.deepEqual(await cutOffTexts(page, notice), []);
      await e2e.screenshot(page, `${device.name}-update-notice-pl`);
      assert.deepEqual(errors, []);
    });
  });
}
