// The settings screen's tabs, switches and swatches and the open lists, as assistive technology
// and the keyboard meet them in Chromium: their roles, names and states, the arrow keys, Home
// and End on the tabs and the swatches, the lists' entries as touch targets, and axe-core finding nothing on
// the settings screen's two pages or with a list open, on phones either way up, the smallest
// phones and a tablet; a screenshot of the Settings page and of the open lists on each.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const turned = (device, name, width, height) => ({ ...device, name, landscape: true,
  options: { ...device.options, viewport: { width, height } } });
const devices = [
  e2e.devices.phone,
  turned(e2e.devices.phone, 'phone-landscape', 844, 390),
  turned(e2e.devices.smallPhone, 'small-landscape', 568, 320),
  e2e.devices.smallPhone,
  e2e.devices.tablet,
];

// The page-side facts of the named shown node's element that assistive technology reads.
function semantics(page, name) {
  return page.locator(`.node[data-name="${name}"]:not([hidden])`).last().evaluate((element) => {
    const attribute = (key) => element.getAttribute(key);
    return { role: attribute('role'), name: attribute('aria-label'),
      selected: attribute('aria-selected'), checked: attribute('aria-checked'),
      controls: attribute('aria-controls'), expanded: attribute('aria-expanded'),
      holder: element.parentElement.getAttribute('role'),
      holderName: element.parentElement.getAttribute('aria-label'),
      panel: element.closest('[role="tabpanel"]')?.getAttribute('aria-labelledby') ?? null,
      id: element.id };
  });
}

const focusedName = (page) => page.evaluate(() =>
  document.activeElement?.closest('.node')?.dataset.name ?? null);

async function focusOn(page, name) {
  await page.locator(`.node[data-name="${name}"]:not([hidden])`).last().focus();
}

describe('the settings screen and the lists to assistive technology', () => {
  const session = e2e.browserSession();
  let page;

  before(async () => {
    ({ page } = await e2e.openApp(session.browser, e2e.devices.phone, session.served.url));
  });

  it('opens on the Settings tab of a tab list, and the arrow keys, Home and End turn the tabs',
    async () => {
    await e2e.tap(page, 'btn_info');
    const settings = await semantics(page, 'btn_settings');
    const about = await semantics(page, 'btn_about');
    assert.deepEqual([settings.role, settings.selected, settings.holder], ['tab', 'true', 'tablist']);
    assert.deepEqual([about.role, about.selected], ['tab', 'false']);
    // Each tab names its page's panel, which is labelled by it; the language list is in it.
    const language = await semantics(page, 'btn_language');
    assert.equal(language.panel, settings.id);
    const panel = await page.locator(`#${settings.controls}`).evaluate((element) =>
      [element.getAttribute('role'), element.getAttribute('aria-labelledby')]);
    assert.deepEqual(panel, ['tabpanel', settings.id]);

    await focusOn(page, 'btn_settings');
    await page.keyboard.press('ArrowLeft');
    await e2e.settles(() => e2e.isShown(page, 'btn_terms'), true, 'the About page');
    assert.equal(await focusedName(page), 'btn_about');
    const shownAbout = await semantics(page, 'btn_about');
    assert.equal(shownAbout.selected, 'true');
    assert.equal((await semantics(page, 'btn_terms')).panel, shownAbout.id);
    await page.keyboard.press('ArrowRight');
    await e2e.settles(() => e2e.isShown(page, 'btn_language'), true, 'the Settings page');
    assert.equal(await focusedName(page), 'btn_settings');
    // Home turns to the first tab, About, End to the last, Settings.
    for (const [key, tab, shown] of [['Home', 'btn_about', 'btn_terms'],
      ['End', 'btn_settings', 'btn_language']]) {
      await page.keyboard.press(key);
      await e2e.settles(() => e2e.isShown(page, shown), true, `${key}: ${tab}'s page`);
      assert.equal(await focusedName(page), tab, key);
      assert.equal((await semantics(page, tab)).selected, 'true', key);
    }
  });

  it('shows the check and the graph as switches named without their box', async () => {
    assert.deepEqual(
      await Promise.all(['btn_show_check', 'btn_show_graph'].map(async (name) => {
        const { role, name: spoken, checked } = await semantics(page, name);
        return [role, spoken, checked];
      })),
      [['switch', 'Show the check', 'true'], ['switch', 'Show the graph', 'true']]);
    await focusOn(page, 'btn_show_check');
    await page.keyboard.press(' ');
    await e2e.settles(async () => (await semantics(page, 'btn_show_check')).checked, 'false');
    await page.keyboard.press(' ');
    await e2e.settles(async () => (await semantics(page, 'btn_show_check')).checked, 'true');
  });

  it('offers the swatches as one choice, named by their colours', async () => {
    const colours = ['Dark blue', 'Light blue', 'Green', 'Orange', 'Red', 'Purple', 'Grey'];
    const swatches = await Promise.all(colours.map((_, theme) =>
      semantics(page, `btncolor_${theme}_0`)));
    assert.deepEqual(swatches.map(({ role, name, checked }) => [role, name, checked]),
      colours.map((colour, theme) => ['radio', colour, String(theme === 1)]));
    assert.deepEqual([swatches[0].holder, swatches[0].holderName.trim()],
      ['radiogroup', 'Appearance']);
    await focusOn(page, 'btncolor_1_0');
    await page.keyboard.press('ArrowRight');
    await e2e.settles(async () => (await semantics(page, 'btncolor_2_0')).checked, 'true');
    assert.equal(await focusedName(page), 'btncolor_2_0');
    await page.keyboard.press('ArrowLeft');
    await e2e.settles(async () => (await semantics(page, 'btncolor_1_0')).checked, 'true');
    // End chooses the last colour, Home the first; the arrow then goes on from there.
    for (const [key, swatch] of [['End', 'btncolor_6_0'], ['Home', 'btncolor_0_0'],
      ['ArrowRight', 'btncolor_1_0']]) {
      await page.keyboard.press(key);
      await e2e.settles(async () => (await semantics(page, swatch)).checked, 'true', key);
      assert.equal(await focusedName(page), swatch, key);
    }
    // The tabs and the swatches come before OK in the reading order.
    const order = await page.evaluate(() => [...document.querySelectorAll('.node[data-name]')]
      .map((element) => element.dataset.name));
    for (const name of ['btn_about', 'btn_settings', 'btncolor_6_0', 'btn_show_graph']) {
      assert.ok(order.indexOf(name) < order.indexOf('btn_ok'), name);
    }
  });

  it('opens a named list owned by its face, its entry selected, and closes it', async () => {
    await focusOn(page, 'btn_language');
    await page.keyboard.press('Enter');
    const face = await semantics(page, 'btn_language');
    assert.equal(face.expanded, 'true');
    const list = await page.locator(`#${face.controls}`).evaluate((element) => ({
      role: element.getAttribute('role'), name: element.getAttribute('aria-label'),
      selected: [...element.children].filter((item) =>
        item.getAttribute('aria-selected') === 'true').map((item) => item.textContent),
    }));
    assert.deepEqual(list, { role: 'listbox', name: 'Language', selected: ['English'] });
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Escape');
    await e2e.settles(async () => (await semantics(page, 'btn_language')).expanded, 'false');
    assert.equal((await semantics(page, 'btn_language')).controls, null);
    assert.equal(await e2e.text(page, 'btn_language'), 'English');
  });
});

for (const device of devices) {
  describe(`the lists and the settings screen on the ${device.name}`, () => {
    const session = e2e.browserSession();
    let page;

    before(async () => {
      ({ page } = await e2e.openApp(session.browser, device, session.served.url));
    });

    // axe-core finds nothing, and every entry of the open list is a touch target of its own.
    const check = async (state, list) => {
      await e2e.drawn(page);
      assert.deepEqual(await assistive.axeFindings(page), [], state);
      if (!list) return;
      const heights = await page.locator(`.list[data-list="${list}"] .item`).evaluateAll(
        (items) => items.map((item) => item.getBoundingClientRect().height));
      assert.ok(heights.length > 0 && heights.every((height) => height >= 24),
        `${state}: entries ${heights.join(', ')} px high`);
    };

    it('has no finding with a list of the main screen open', async () => {
      await e2e.tap(page, 'btn_Method');
      await check('method list', 'btn_Method');
      await e2e.screenshot(page, `${device.name}-method-list`);
      await page.keyboard.press('Escape');
      await e2e.tap(page, 'Sign_0_0');
      await check('sign list', 'Sign_0_0');
      await page.keyboard.press('Escape');
    });

    it('has no finding on either page of the settings screen, nor with its list open', async () => {
      await e2e.tap(page, 'btn_info');
      await check('settings page');
      await e2e.screenshot(page, `${device.name}-settings-page`);
      await e2e.tap(page, 'btn_language');
      await check('language list', 'btn_language');
      await e2e.screenshot(page, `${device.name}-settings-language-list`);
      await page.keyboard.press('Escape');
      await e2e.tap(page, 'btn_about');
      await check('about page');
      await e2e.tap(page, 'btn_ok');
      await e2e.mainScreen(page);
    });
  });
}
