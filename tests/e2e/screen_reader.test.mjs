// The web app as a screen reader meets it, on a phone: a solved result read and copied with
// its fraction bars ("x = 37/6 = 6 1/6") and the grouping of a stacked fraction
// ("(13 - 5y)/14"), the live region saying a new result and an error, the fields named with
// their place and text (the empty ones too) and the selected one marked,
// a list's entry chosen by activation, the page's language and the names in German; and
// axe-core finding no serious or critical violation on the main, solved, history, settings and
// About screens, in two themes and two languages.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const answerRead = [
  'x = 37/6 = 6 1/6 (x ≈ 6.1666667)', 'y = - 44/3 = - 14 2/3 (y ≈ - 14.6666667)',
].join('\n');
// What the live region says now, a line each, its blanks run together.
const live = (page) => page.locator('#announcer').evaluate((region) => region.textContent
  .split('\n').map((line) => line.replace(/\s+/g, ' ').trim()).join('\n'));

// A click that no pointer made, as a screen reader's activation is.
const activate = (page, selector) => page.locator(selector).last()
  .evaluate((element) => element.dispatchEvent(new MouseEvent('click', { bubbles: true })));

describe('the phone with a screen reader', () => {
  const session = e2e.browserSession();
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await e2e.openApp(session.browser, e2e.devices.phone,
      session.served.url));
  });

  it('names every field by its place and text and marks the selected one', async () => {
    const named = (name) => page.getAttribute(`[data-name="${name}"]`, 'aria-label');
    assert.equal(await named('Coeff_0_0'), 'x coefficient, equation 1: 2.8');
    assert.equal(await named('Coeff_0_1'), 'y coefficient, equation 1: empty');
    assert.equal(await named('Coeff_1_2'), 'Right-hand side, equation 2: -5');
    assert.equal(await named('Sign_1_0'), 'Sign before y, equation 2');
    const current = await page.locator('[aria-current="true"]').evaluateAll((found) =>
      found.map((node) => node.dataset.name));
    assert.deepEqual(current, ['Coeff_0_0']);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'en');
    assert.deepEqual(await e2e.unnamedControls(page), []);
  });

  it('reads and copies a solved result with its fraction bars and announces it', async () => {
    await e2e.tap(page, 'Solve');
    await e2e.settles(() => assistive.accessibleText(page).then((text) =>
      text.split('\n').slice(2, 4).join('\n')), answerRead);
    assert.equal(await assistive.copiedAnswer(page), answerRead);
    // A stacked fraction of several terms is read with its grouping, not as 13 - 5y/14.
    const steps = (await assistive.accessibleText(page)).split('\n');
    assert.ok(steps.includes('x = (13 - 5y)/14'), steps.join('\n'));
    assert.equal(await live(page), answerRead);
    assert.equal(await page.getAttribute('[data-name="result_view"]', 'aria-label'), 'Solution');
  });

  it('announces an error', async () => {
    await e2e.tap(page, 'show_hide');
    await e2e.tap(page, 'Coeff_1_1');
    await page.keyboard.press('Escape');  // CE, there being nothing to go back from
    await e2e.type(page, '1/0');
    await e2e.tap(page, 'Solve');
    await e2e.settles(() => live(page), 'Incorrect coefficients!\ny coefficient, equation 2');
    await e2e.tap(page, 'show_hide');
    await page.keyboard.press('Escape');
    await e2e.type(page, '1/2');
  });

  it('chooses a list entry by activation', async () => {
    await activate(page, '[data-name="btn_Method"]');
    await activate(page, '.list[data-list="btn_Method"] .item:nth-child(2)');
    assert.equal(await page.locator('.list').count(), 0, 'the list is closed');
    assert.equal(await e2e.text(page, 'btn_Method'), 'Cramer\'s rule');
  });

  it('speaks German on the page and in every name once German is chosen', async () => {
    await e2e.tap(page, 'btn_info');
    await e2e.tap(page, 'btn_settings');
    await e2e.tap(page, 'btn_language');
    await e2e.tapItem(page, 'btn_language', 'Deutsch');
    await e2e.tap(page, 'btn_ok');
    await e2e.mainScreen(page);
    assert.equal(await page.evaluate(() => document.documentElement.lang), 'de');
    assert.equal(await page.getAttribute('[data-name="Coeff_0_1"]', 'aria-label'),
      'Koeffizient von y, Gleichung 1: leer');
    assert.equal(await page.getAttribute('[data-name="btn_history"]', 'aria-label'), 'Verlauf');
    assert.equal(await page.getAttribute(`[data-name="${await e2e.keyName(page, '←')}"]`,
      'aria-label'), 'Rücktaste');
    await e2e.tap(page, 'Solve');
    await e2e.settles(async () => (await e2e.shownText(page)).includes('Lösung:'), true);
    assert.equal(await page.evaluate((view) => document.querySelector(view).shadowRoot
      .querySelector('body').matches(':lang(de)'), assistive.resultView), true,
    'the result document speaks German');
    assert.deepEqual(errors, []);
  });
});

// Each screen of the app, reached from the one before it; the solved and history screens show
// the result, whose document axe-core checks too.
const screens = [
  { name: 'main', visit: async () => {} },
  { name: 'solved', result: true, visit: (page) => e2e.tap(page, 'Solve') },
  { name: 'history', result: true, visit: async (page) => {
    await e2e.tap(page, 'show_hide');
    await e2e.tap(page, 'btn_history');
  } },
  { name: 'about', visit: (page) => e2e.tap(page, 'btn_info') },
  { name: 'settings', visit: (page) => e2e.tap(page, 'btn_settings') },
];

for (const { theme, language } of [{ theme: 1, language: 1 }, { theme: 2, language: 3 }]) {
  describe(`axe-core in theme ${theme}, language ${language}`, () => {
    const session = e2e.browserSession();
    let page;

    before(async () => {
      ({ page } = await e2e.openApp(session.browser, e2e.devices.phone, session.served.url,
        e2e.withSettings, e2e.settingsFile({ theme, language })));
    });

    for (const { name, result, visit } of screens) {
      it(`finds no serious violation on the ${name} screen`, async () => {
        await visit(page);
        await e2e.drawn(page);
        assert.deepEqual(await assistive.axeViolations(page), [], name);
        if (result) {
          await e2e.settles(() => e2e.isShown(page, 'result_view'), true);
          await e2e.settles(async () => (await e2e.shownText(page)).length > 0, true);
          assert.deepEqual(await assistive.documentAxeViolations(page), [],
            `${name}: the result document`);
        }
      });
    }
  });
}
