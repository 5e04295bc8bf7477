// The smoke session of the web app that runs in every engine besides Chromium: on a phone in
// portrait, the first visit, a system typed by taps and solved by each two-equation method,
// the keypad brought back, a turn to landscape, a language and a theme chosen in Settings and
// kept across a reload, a start with the server stopped, and three equations solved upright;
// a screenshot of each state in build/e2e-screenshots/ENGINE/.
//
// An engine's driver module opens a browser through `launch(device)`, which resolves to a
// session with a small part of a Playwright page's interface, so that the page-side helpers
// of tests/e2e/support.mjs work on it as they are: goto(url), reload(), evaluate(fn, arg),
// touchscreen.tap(x, y), setViewportSize({ width, height }), screenshot({ path }), plus
// errors() (what the page reported as errors so far) and close().
import assert from 'node:assert/strict';
import { after, before, describe, it } from 'node:test';
import * as e2e from '../e2e/support.mjs';
import { misplaced, readNodes } from '../e2e/reading_order.mjs';

// 2.8x + y = 2 3/5 and -2x - 1/2 y = -5 (the default system), by each method.
const defaultSystem = {
  Coeff_0_0: '2.8', Coeff_0_1: '', Coeff_0_2: '2_3/5', Sign_0_0: '+',
  Coeff_1_0: '-2', Coeff_1_1: '1/2', Coeff_1_2: '-5', Sign_1_0: '-',
};
const keys = [['2.8', '', '2_3/5'], ['~2', '1/2', '~5']];
const methods = [
  { method: 'Substitution',
    answer: 'x = 37/6 = 6 1/6 (x ≈ 6.1666667)\ny = - 44/3 = - 14 2/3 (y ≈ - 14.6666667)' },
  { method: 'Cramer\'s rule',
    answer: 'x = 37/6 = 6 1/6 ≈ 6.1666667\ny = - 44/3 = - 14 2/3 ≈ - 14.6666667' },
  { method: 'Elimination',
    answer: 'x = 37/6 = 6 1/6 (x ≈ 6.1666667)\ny = - 44/3 = - 14 2/3 (y ≈ - 14.6666667)' },
];
// x + y + z = 6, x + 2y + 3z = 14, 2x + y + z = 7: x = 1, y = 2, z = 3.
const threeKeys = [['1', '1', '1', '6'], ['1', '2', '3', '14'], ['2', '1', '1', '7']];
const korean = {
  language: 14, name: '한국어', settings: '설정', solve: '풀기', substitution: '대입법',
};
const plum = { theme: 5, fill: 0x871963 };

// Page-side readers of the shown node of a name (the last one, as in support.mjs).
function shownNode(name) {
  const nodes = document.querySelectorAll(`.node[data-name="${name}"]:not([hidden])`);
  const node = nodes[nodes.length - 1];
  if (!node) return null;
  const { x, y, width, height } = node.getBoundingClientRect();
  const [r, g, b] = getComputedStyle(node).backgroundColor.match(/\d+/g).map(Number);
  return { x, y, width, height, text: node.textContent, fill: (r << 16) | (g << 8) | b };
}

// The entry of the open list of `list` that shows `label`, scrolled into sight.
function listEntry({ list, label }) {
  const entry = [...document.querySelectorAll(`.list[data-list="${list}"] .item`)]
    .find((item) => item.textContent.includes(label));
  if (!entry) return null;
  entry.scrollIntoView({ block: 'nearest' });
  const { x, y, width, height } = entry.getBoundingClientRect();
  return { x, y, width, height };
}

// The markup of the answer block of the shown result view's document, null while none is drawn.
function answerMarkup() {
  const view = document.querySelector('.node[data-name="result_view"]:not([hidden])');
  const block = view?.shadowRoot.querySelector('div.font1');
  return block && block.getClientRects().length > 0 ? block.innerHTML : null;
}

const node = (page, name) => page.evaluate(shownNode, name);
const isShown = async (page, name) => (await node(page, name)) !== null;
const text = async (page, name) => (await node(page, name))?.text;
const fill = async (page, name) => (await node(page, name))?.fill;

async function answer(page) {
  const markup = await page.evaluate(answerMarkup);
  return markup === null ? 'no answer drawn' : e2e.answerLines(markup);
}

async function touch(page, box) {
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

// Touches the middle of the named node once it is shown, on the screen as it is drawn now.
async function tap(page, name) {
  await e2e.settles(() => isShown(page, name), true, `${name} is shown`);
  await e2e.drawn(page);
  await touch(page, await node(page, name));
}

async function tapItem(page, list, label) {
  await e2e.settles(async () => (await page.evaluate(listEntry, { list, label })) !== null, true,
    `${label} is in the list`);
  await e2e.drawn(page);
  await touch(page, await page.evaluate(listEntry, { list, label }));
}

// Taps keypad keys; "~" stands for "+/-".
async function type(page, keys) {
  for (const key of keys) await tap(page, await e2e.keyName(page, key === '~' ? '+/-' : key));
}

async function mainScreen(page) {
  await e2e.settles(() => isShown(page, 'Coeff_0_0'), true, 'the main screen is shown');
}

export function smokeSession(engine, launch) {
  describe(`the app in ${engine} on a phone`, () => {
    let served;
    let page;
    const shot = (state) => e2e.screenshot(page, `${engine}/${state}`);

    before(async () => {
      served = await e2e.serveApp();
      page = await launch(e2e.devices.phone);
    });
    after(async () => {
      await page?.close();
      await served?.stop();
    });

    it('starts, asking for every file once', async (t) => {
      await e2e.asksForEachFileOnce(t, served.server, async () => {
        await page.goto(served.url);
        await mainScreen(page);
        await e2e.offlineReady(page);
      });
      assert.deepEqual(await e2e.grid(page), defaultSystem);
      await shot('start');
    });

    it('takes a system typed by taps', async () => {
      await tap(page, await e2e.keyName(page, 'C'));
      await e2e.settles(async () => Object.entries(await e2e.grid(page))
        .every(([name, shown]) => shown === (name.startsWith('Sign_') ? '+' : '')), true,
      'C empties every field and sets every sign to "+"');
      await tap(page, 'Sign_1_0');
      await tapItem(page, 'Sign_1_0', '-');
      await e2e.settles(() => text(page, 'Sign_1_0'), '-', 'the sign chosen from its list');
      for (const [r, row] of keys.entries()) {
        for (const [c, entry] of row.entries()) {
          await tap(page, `Coeff_${r}_${c}`);
          await type(page, entry);
        }
      }
      await e2e.settles(() => e2e.grid(page), defaultSystem, 'the typed system');
      await shot('typed');
    });

    for (const { method, answer: expected } of methods) {
      it(`solves it by ${method}, then brings the keypad back`, async () => {
        await tap(page, 'btn_Method');
        await tapItem(page, 'btn_Method', method);
        await e2e.settles(async () => (await text(page, 'btn_Method'))?.trim(), method);
        await tap(page, 'Solve');
        await e2e.settles(() => answer(page), expected);
        assert.equal(await isShown(page, 'Solve'), false);
        await shot(`${method.split(/\W/)[0].toLowerCase()}`);
        await tap(page, 'show_hide');
        await e2e.settles(() => isShown(page, 'Solve'), true, 'the keypad is back');
        assert.equal(await isShown(page, 'result_view'), false);
      });
    }

    it('turns to landscape and back, keeping the grid', async () => {
      const { width, height } = e2e.devices.phone.options.viewport;
      await page.setViewportSize({ width: height, height: width });
      // A turn keeps the equation count: the two rows typed, both count buttons side by side.
      await e2e.settles(() => isShown(page, 'btn_2x2'), true, 'the landscape screen');
      assert.equal(await text(page, 'Coeff_0_2'), '2_3/5');
      assert.equal(await text(page, 'Coeff_1_2'), '-5');
      await shot('landscape');
      assert.deepEqual(misplaced(await page.evaluate(readNodes)), [], 'read as it stands');
      await page.setViewportSize({ width, height });
      await e2e.settles(() => isShown(page, 'btn_2x2'), false, 'the portrait screen');
      assert.deepEqual(await e2e.grid(page), defaultSystem);
      assert.deepEqual(misplaced(await page.evaluate(readNodes)), [], 'read as it stands');
    });

    it('solves equations typed on the equation keypad, then goes back to the grid', async () => {
      await tap(page, 'btn_equations');
      await e2e.settles(() => isShown(page, 'Equation_0'), true, 'the equation mode');
      for (const [row, typed] of [['key_y', 'key_equals', 'key_2', 'key_x', 'key_minus', 'key_1'],
        ['key_3', 'key_x', 'key_plus', 'key_2', 'key_y', 'key_equals', 'key_1', 'key_2']]
        .entries()) {
        await tap(page, `Equation_${row}`);
        await tap(page, 'key_clear_entry');
        for (const key of typed) await tap(page, key);
      }
      await e2e.settles(() => text(page, 'Equation_1'), '3x+2y=12', 'the typed equation');
      await tap(page, 'Solve');
      await e2e.settles(() => answer(page), 'x = 2\ny = 3');
      await shot('typed-equations');
      await tap(page, 'show_hide');
      await tap(page, 'btn_coefficients');
      await e2e.settles(() => e2e.grid(page), defaultSystem, 'the grid as it was');
    });

    it('takes a language and a theme in Settings', async () => {
      await tap(page, 'btn_info');
      await tap(page, 'btn_settings');
      await tap(page, 'btn_language');
      await e2e.settles(() => isShown(page, 'btn_ok'), false, 'the list covers OK');
      await shot('language-list');
      await tapItem(page, 'btn_language', korean.name);
      await e2e.settles(async () => (await text(page, 'btn_language'))?.trim(), korean.name);
      await tap(page, `btncolor_${plum.theme}_0`);
      await e2e.settles(() => fill(page, 'tab_bar'), plum.fill);
      await shot('settings');
      assert.deepEqual(misplaced(await page.evaluate(readNodes)), [], 'settings read as they stand');
      await tap(page, 'btn_ok');
      await mainScreen(page);
      assert.equal(await text(page, 'Solve'), korean.solve);
      assert.equal(await fill(page, 'Solve'), plum.fill);
      await shot('chosen');
    });

    it('keeps them across a reload', async () => {
      await page.reload();
      await mainScreen(page);
      assert.equal(await e2e.savedSettings(page),
        e2e.settingsFile({ theme: plum.theme, language: korean.language }));
      assert.equal(await text(page, 'btn_info'), korean.settings);
      assert.equal(await fill(page, 'Solve'), plum.fill);
      await shot('reloaded');
    });

    it('opens and solves with the server stopped', async () => {
      await e2e.offlineReady(page);
      await served.stop();
      await page.reload();
      await mainScreen(page);
      await tap(page, 'btn_Method');
      await tapItem(page, 'btn_Method', korean.substitution);
      await tap(page, 'Solve');
      await e2e.settles(() => answer(page), methods[0].answer);
      await shot('offline');
      assert.deepEqual(await page.errors(), []);
    });

    it('solves three equations upright, switched to them there', async () => {
      await tap(page, 'btn_3x3');
      await e2e.settles(() => isShown(page, 'Coeff_2_3'), true, 'the third row upright');
      await tap(page, await e2e.keyName(page, 'C'));
      for (const [r, row] of threeKeys.entries()) {
        for (const [c, entry] of row.entries()) {
          await tap(page, `Coeff_${r}_${c}`);
          await type(page, entry);
        }
      }
      await e2e.settles(async () => (await text(page, 'Coeff_2_3')), '7', 'the typed system');
      await tap(page, 'Solve');
      await e2e.settles(() => answer(page), 'x = 1\ny = 2\nz = 3');
      await shot('three-upright');
      assert.deepEqual(await page.errors(), []);
    });
  });
}
