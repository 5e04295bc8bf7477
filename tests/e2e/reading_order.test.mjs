// Reading order, Tab order and focus on every screen: the page holds the nodes in the order
// the screen shows them, top to bottom and left to right, on a phone in portrait and in
// landscape, the smallest phone and a tablet, fresh and after a change of the equation count
// (by touch and by keyboard), a rotation and a return from the settings screen; Tab follows
// that order and reaches nothing a result or the update notice covers; the focus goes onto
// what opens and back to what opened what closes, with a visible ring.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import { misplaced, readNodes } from './reading_order.mjs';
import * as e2e from './support.mjs';

const focusedName = (page) => page.evaluate(() =>
  document.activeElement?.closest('.node')?.dataset.name ?? null);

async function expectScreenOrder(page, where) {
  await e2e.drawn(page);
  const read = await page.evaluate(readNodes);
  assert.ok(read.length > 0, where);
  assert.deepEqual(misplaced(read), [], where);
  return read;
}

// Tab from the first stop goes through the others in the page's order.
async function expectTabFollows(page, read, where) {
  const stops = read.filter((node) => node.tab).map((node) => node.name);
  await page.focus(`.node[data-name="${stops[0]}"]:not([hidden])`);
  const reached = [stops[0]];
  while (reached.length < Math.min(stops.length, 14)) {
    await page.keyboard.press('Tab');
    reached.push(await focusedName(page));
  }
  assert.deepEqual(reached, stops.slice(0, reached.length), where);
}

const turned = ({ width, height }) => ({ width: height, height: width });

// The app's main screen on `device`, turned a quarter from its own orientation if `turn`.
async function openScreen(session, device, turn) {
  const opened = await e2e.openApp(session.browser, device, session.served.url);
  if (turn) {
    await opened.page.setViewportSize(turned(device.options.viewport));
    await e2e.mainScreen(opened.page);
  }
  return opened;
}

const screens = [
  { device: e2e.devices.phone, turn: false },
  { device: e2e.devices.phone, turn: true },
  { device: e2e.devices.smallPhone, turn: false },
  { device: e2e.devices.tablet, turn: false },
];

describe('the reading order follows the screen', () => {
  const session = e2e.browserSession();

  for (const { device, turn } of screens) {
    const label = `${device.name}${turn ? ' turned' : ''}`;
    it(`on the ${label}`, async () => {
      const { page, context } = await openScreen(session, device, turn);
      const read = await expectScreenOrder(page, `${label} fresh`);
      await expectTabFollows(page, read, `${label} fresh`);
      // The count switch offers the count not shown: wide both counts stand side by side, the
      // one shown disabled; upright only the other one stands.
      const offered = async () => (await e2e.isShown(page, 'btn_3x3')) &&
        (await e2e.enabled(page, 'btn_3x3')) ? 'btn_3x3' : 'btn_2x2';
      if (await e2e.isShown(page, 'btn_3x3') || await e2e.isShown(page, 'btn_2x2')) {
        await e2e.tap(page, await offered());
        await expectScreenOrder(page, `${label} count switched by touch`);
        const byKeyboard = await offered();
        await page.focus(`.node[data-name="${byKeyboard}"]:not([hidden])`);
        await page.keyboard.press('Enter');
        await e2e.settles(async () => (await offered()) !== byKeyboard, true);
        const again = await expectScreenOrder(page, `${label} count switched by keyboard`);
        await expectTabFollows(page, again, `${label} count switched by keyboard`);
      }
      await page.setViewportSize(turned(page.viewportSize()));
      await e2e.mainScreen(page);
      await expectScreenOrder(page, `${label} rotated`);
      await page.setViewportSize(turned(page.viewportSize()));
      await e2e.mainScreen(page);
      await e2e.tap(page, 'btn_info');
      await page.locator('.node[data-name="btn_ok"]:not([hidden])').waitFor();
      await expectScreenOrder(page, `${label} about`);
      await e2e.tap(page, 'btn_settings');
      await e2e.settles(() => e2e.isShown(page, 'btn_language'), true);
      await expectScreenOrder(page, `${label} settings`);
      await e2e.tap(page, 'btn_ok');
      await e2e.mainScreen(page);
      const back = await expectScreenOrder(page, `${label} back from the settings`);
      await expectTabFollows(page, back, `${label} back from the settings`);
      await context.close();
    });
  }
});

describe('a shown result covers what it lies over', () => {
  const session = e2e.browserSession();

  for (const { device, turn } of screens) {
    const label = `${device.name}${turn ? ' turned' : ''}`;
    it(`on the ${label}`, async () => {
      const { page, context } = await openScreen(session, device, turn);
      await e2e.tap(page, 'Solve');
      await page.locator('.node[data-name="result_view"]:not([hidden])').waitFor();
      const read = await expectScreenOrder(page, label);
      const view = read.find((node) => node.name === 'result_view');
      assert.ok(view, 'the result view is read');
      const under = read.filter((node) => node !== view &&
        node.x < view.x + view.width && view.x < node.x + node.width &&
        node.y < view.y + view.height && view.y < node.y + node.height);
      assert.deepEqual(under.map((node) => node.name), [], `${label}: read under the result`);
      assert.equal(read.at(-1).name !== 'result_view', true, 'the bar is read after the result');
      await context.close();
    });
  }
});

describe('the update notice covers the toolbar it lies over', () => {
  const session = e2e.browserSession();
  const toolbar = ['btn_info', 'btn_back', 'btn_forward', 'btn_2x2', 'btn_3x3', 'btn_undo',
    'btn_history'];

  for (const { device, turn } of screens) {
    const label = `${device.name}${turn ? ' turned' : ''}`;
    it(`on the ${label}`, async () => {
      const { page, context } = await openScreen(session, device, turn);
      // A worker of a new version takes over a page that started under one.
      await e2e.offlineReady(page);
      await page.reload();
      await e2e.mainScreen(page);
      await e2e.offlineReady(page);
      const readBefore = await expectScreenOrder(page, `${label} before the notice`);
      await page.evaluate(() =>
        navigator.serviceWorker.dispatchEvent(new Event('controllerchange')));
      await page.locator('.node[data-name="notice_close"]:not([hidden])').waitFor();
      const read = await expectScreenOrder(page, `${label} notice`);
      const band = await page.locator('.node[data-name="notice_band"]').evaluate((element) => {
        const { x, y, width, height } = element.getBoundingClientRect();
        return { x, y, width, height };
      });
      const under = read.filter((node) => !node.name.startsWith('notice_') &&
        node.x < band.x + band.width && band.x < node.x + node.width &&
        node.y < band.y + band.height && band.y < node.y + node.height);
      assert.deepEqual(under.map((node) => node.name), [], `${label}: read under the notice`);
      // Tab goes from the notice's buttons on to the grid, past the covered toolbar.
      const stops = read.filter((node) => node.tab).map((node) => node.name);
      assert.deepEqual(stops.slice(0, 2), ['notice_reload', 'notice_close'], label);
      assert.deepEqual(stops.filter((name) => toolbar.includes(name)), [], label);
      await expectTabFollows(page, read, `${label} notice`);
      // Closed, it gives the toolbar back, the focus on Settings.
      await page.focus('.node[data-name="notice_close"]:not([hidden])');
      await page.keyboard.press('Enter');
      await e2e.settles(() => e2e.isShown(page, 'notice_close'), false, `${label} closed`);
      await e2e.settles(() => focusedName(page), 'btn_info', `${label} focus after closing`);
      const readAfter = await expectScreenOrder(page, `${label} notice closed`);
      assert.deepEqual(readAfter.map((node) => node.name), readBefore.map((node) => node.name),
        `${label}: read as before the notice`);
      await context.close();
    });
  }
});

describe('the focus goes where the user looks next', () => {
  const session = e2e.browserSession();
  let page;

  before(async () => {
    ({ page } = await e2e.openApp(session.browser, e2e.devices.tablet, session.served.url));
  });

  const ring = () => page.evaluate(() => {
    const style = getComputedStyle(document.activeElement);
    return style.outlineStyle === 'solid' && parseFloat(style.outlineWidth) >= 2;
  });

  // Each step by keyboard: the control focused and the key pressed, the node then focused.
  const steps = [
    { focus: 'Solve', key: 'Enter', focused: 'result_view' },
    { key: 'Escape', focused: 'Coeff_0_0' },
    { focus: 'btn_info', key: 'Enter', focused: 'btn_about' },
    { focus: 'btn_ok', key: 'Enter', focused: 'btn_info' },
    { focus: 'btn_info', key: 'Enter', focused: 'btn_about' },
    { key: 'Escape', focused: 'btn_info' },
    { focus: 'btn_info', key: 'Enter', focused: 'btn_about' },
    { back: true, focused: 'btn_info' },
  ];
  for (const { focus, key, back, focused } of steps) {
    it(`${focus ?? ''} ${key ?? 'Back'} puts the focus on ${focused}`, async () => {
      if (focus) {
        await page.locator(`.node[data-name="${focus}"]:not([hidden])`).waitFor();
        await page.focus(`.node[data-name="${focus}"]:not([hidden])`);
        await page.keyboard.press('Tab');  // by keyboard: the ring shows
        await page.keyboard.press('Shift+Tab');
      }
      if (back) await page.goBack({ waitUntil: 'commit' });
      else await page.keyboard.press(key);
      await e2e.settles(() => focusedName(page), focused);
      assert.ok(await ring(), `${focused} shows the focus ring`);
    });
  }
});
