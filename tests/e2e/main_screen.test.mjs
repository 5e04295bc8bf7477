// The web app's main screen in Chromium on a phone in portrait, a tablet in landscape and an
// Android phone: the default grid, typing by touch and by keyboard, both methods with the
// result read from the result view, the keypad bar, rotation, history, mail, the settings
// file and the work across a reload and the start without a server.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

const twoEquations = {
  Coeff_0_0: '2.8', Coeff_0_1: '', Coeff_0_2: '2_3/5', Sign_0_0: '+',
  Coeff_1_0: '-2', Coeff_1_1: '1/2', Coeff_1_2: '-5', Sign_1_0: '-',
};
const threeEquations = {
  Coeff_0_0: '2.8', Coeff_0_1: '', Coeff_0_2: '2_3/5', Coeff_0_3: '1/5',
  Sign_0_0: '+', Sign_0_1: '+',
  Coeff_1_0: '-2', Coeff_1_1: '1/2', Coeff_1_2: '-5', Coeff_1_3: '2', Sign_1_0: '-', Sign_1_1: '+',
  Coeff_2_0: '-', Coeff_2_1: '1.2', Coeff_2_2: '', Coeff_2_3: '4', Sign_2_0: '+', Sign_2_1: '+',
};
// 2.8x + y = 2 3/5 and -2x - 1/2 y = -5, by each method (substitution writes the decimal in
// brackets, Cramer's rule after "≈").
const bySubstitution = 'x = 37/6 = 6 1/6 (x ≈ 6.1666667)\ny = - 44/3 = - 14 2/3 (y ≈ - 14.6666667)';
const byCramer = 'x = 37/6 = 6 1/6 ≈ 6.1666667\ny = - 44/3 = - 14 2/3 ≈ - 14.6666667';
const threeByCramer = [
  'x = - 473/743 ≈ - 0.6366083', 'y = 2370/743 = 3 141/743 ≈ 3.1897712',
  'z = - 345/743 ≈ - 0.4643338',
].join('\n');
const typed = {
  Coeff_0_0: '2', Coeff_0_1: '3', Coeff_0_2: '8', Sign_0_0: '+',
  Coeff_1_0: '1', Coeff_1_1: '1', Coeff_1_2: '-1', Sign_1_0: '-',
};
// The mail of 2x + 3y = 8, x - y = -1 solved by Cramer's rule, with its check, the line of its
// graph and the default signature.
const mailBody = [
  '', '', '2x + 3y = 8', 'x - y = - 1', 'x = 1', 'y = 2', '', 'Solution:',
  'The system as it is given.', '2x + 3y = 8', 'x - y = - 1', '',
  'Work out the determinant \u2206 of the coefficients.',
  '\u2206 = 2 \u00b7 (- 1) - 3 \u00b7 1', '\u2206 =  - 2 - 3 = -5', '',
  'For \u2206\u2081, replace the column of x by the right-hand sides.',
  '\u22061 = 8 \u00b7 (- 1) - 3 \u00b7 (- 1)', '\u22061 =  - 8 + 3 = -5', '',
  'For \u2206\u2082, replace the column of y by the right-hand sides.',
  '\u22062 = 2 \u00b7 (- 1) - 8 \u00b7 1', '\u22062 =  - 2 - 8 = -10', '',
  'By Cramer\'s rule, x = \u2206\u2081 / \u2206.', 'x = \u22061/\u2206 = 5/5 = 1', '',
  'By Cramer\'s rule, y = \u2206\u2082 / \u2206.', 'y = \u22062/\u2206 = 10/5 = 2', '', '',
  'Put the values found into every equation: both sides must come out equal.', 'Check:',
  '2 \u00b7 1 + 3 \u00b7 2 = 2 + 6 = 8 \u2713', '1 - 2 = - 1 \u2713', '', '(x, y) = (1, 2)', '', '',
  'Trivelda - step-by-step solutions of linear systems',
  'Solve it, then understand it.', '',
].join('\r\n');

// The Android phone's system bars cover this many CSS pixels at the foot of the window: the
// visual viewport is made that much shorter than the window before the app starts (Chromium
// offers no way to shrink it from outside), and taller again later.
const androidBars = 48;
function coverFoot(covered) {
  window.coveredFoot = covered;
  Object.defineProperty(window.visualViewport, 'height', {
    get: () => window.innerHeight - window.coveredFoot,
  });
}

const cases = [
  // The orange of theme 3 (0xf27b03) darkened until the Solve key's white label reads on it.
  { device: e2e.devices.phone, theme: 3, themeFill: 0xb85d02 },
  { device: e2e.devices.tablet, theme: 4, themeFill: 0xd51320 },
  { device: e2e.devices.android, theme: 5, themeFill: 0x871963, prepare: coverFoot },
];

for (const { device, theme, themeFill, prepare } of cases) {
  describe(`main screen on the ${device.name}`, () => {
    const session = e2e.browserSession();
    let page;
    let errors;
    const shot = (state) => e2e.screenshot(page, `${device.name}-${state}`);
    const keypadShown = () => e2e.isShown(page, 'Solve');

    before(async () => {
      ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url, prepare,
        androidBars));
    });

    it('starts with the default grid and an empty history', async () => {
      assert.deepEqual(await e2e.grid(page), device.landscape ? threeEquations : twoEquations);
      for (const name of ['btn_history', 'btn_back', 'btn_forward', 'btn_undo']) {
        assert.equal(await e2e.enabled(page, name), false, name);
      }
      assert.deepEqual(await e2e.unnamedControls(page), []);
      assert.equal(await page.getAttribute('[data-name="btn_history"]', 'aria-label'), 'History');
      assert.equal(await e2e.isShown(page, 'result_view'), false);
      await shot('start');
    });

    if (prepare) {
      it('lays the screen out to the visible area', async () => {
        const foot = async () => {
          const zero = await e2e.box(page, await e2e.keyName(page, '0'));
          return Math.round(zero.y + zero.height);
        };
        const height = device.options.viewport.height;
        assert.equal(await foot(), height - androidBars);
        await page.evaluate(() => {
          window.coveredFoot = 0;
          window.visualViewport.dispatchEvent(new Event('resize'));
        });
        await e2e.settles(foot, height, 'the keypad reaches the foot once the bars are gone');
      });
    }

    if (device.landscape) {
      it('solves three equations by Cramer\'s rule', async () => {
        await e2e.tap(page, 'Solve');
        await e2e.settles(() => e2e.answer(page), threeByCramer);
        await shot('three-equations');
        await e2e.tap(page, 'show_hide');
        await e2e.tap(page, 'btn_2x2');
        assert.deepEqual(await e2e.grid(page), twoEquations);
      });
    }

    it('solves by substitution and hides the keypad for the result', async () => {
      await e2e.tap(page, 'Solve');
      await e2e.settles(() => e2e.answer(page), bySubstitution);
      assert.equal(await keypadShown(), false);
      assert.equal(await e2e.isShown(page, 'email'), true);
      await shot('substitution');
    });

    it('brings the keypad back with the bar', async () => {
      await e2e.tap(page, 'show_hide');
      assert.equal(await keypadShown(), true);
      assert.equal(await e2e.isShown(page, 'result_view'), false);
      assert.equal(await e2e.isShown(page, 'show_hide'), false);
    });

    it('takes keys again after a touch on the result view', async () => {
      await e2e.tap(page, 'Solve');  // shows the same result again
      await e2e.tap(page, 'result_view');  // the touch moves focus into the view's frame
      await e2e.tap(page, 'show_hide');  // the focus leaves the view for the selected field
      await e2e.settles(() => page.evaluate(() =>
        document.activeElement.closest('.node')?.dataset.name), 'Coeff_0_0');
      await page.keyboard.press('Backspace');
      assert.equal(await e2e.text(page, 'Coeff_0_0'), '2.');
      await page.keyboard.type('8');
      assert.equal(await e2e.text(page, 'Coeff_0_0'), '2.8');
    });

    it('solves by Cramer\'s rule once it is chosen', async () => {
      await e2e.tap(page, 'btn_Method');
      await shot('method-list');
      await e2e.tapItem(page, 'btn_Method', 'Cramer');
      assert.equal(await e2e.text(page, 'btn_Method'), 'Cramer\'s rule');
      await e2e.tap(page, 'Solve');
      await e2e.settles(() => e2e.answer(page), byCramer);
      await shot('cramer');
      await e2e.tap(page, 'show_hide');
    });

    it('types a system by touch and by keyboard under the entry rules', async () => {
      await page.keyboard.press('Delete');  // C: every text empty, every sign "+"
      assert.ok(Object.entries(await e2e.grid(page))
        .every(([name, shown]) => shown === (name.startsWith('Sign_') ? '+' : '')));
      await e2e.tap(page, 'Sign_1_0');
      await e2e.tapItem(page, 'Sign_1_0', '-');
      await e2e.settles(() => e2e.text(page, 'Sign_1_0'), '-');
      await e2e.tap(page, 'Coeff_0_0');
      // A key shows its pressed look under the finger and types only when the finger is
      // lifted on it: sliding off first types nothing.
      const seven = await e2e.pressDown(page, await e2e.keyName(page, '7'));
      assert.equal(await page.locator(`[data-name="${await e2e.keyName(page, '7')}"]`)
        .evaluate((key) => getComputedStyle(key).opacity), '0.9');
      await page.mouse.move(seven.x, seven.y - 400);
      await page.mouse.up();
      assert.equal(await e2e.text(page, 'Coeff_0_0'), '');
      await e2e.type(page, '2');
      await page.keyboard.type('//');  // the second bar is refused, as on the keypad
      assert.equal(await e2e.text(page, 'Coeff_0_0'), '2/');
      await page.keyboard.press('Backspace');
      await e2e.tap(page, 'Coeff_0_1');
      await page.keyboard.type('3');
      await e2e.tap(page, 'Coeff_0_2');
      await e2e.type(page, '8');
      await e2e.tap(page, 'Coeff_1_0');
      await page.keyboard.type('12');
      await page.keyboard.press('Backspace');
      await e2e.tap(page, 'Coeff_1_1');
      await e2e.type(page, '5');
      await page.keyboard.press('Escape');  // CE
      await e2e.type(page, '1');
      await e2e.tap(page, 'Coeff_1_2');
      await e2e.type(page, '~1');
      assert.deepEqual(await e2e.grid(page), typed);
      // The sign list's choice left the focus on a list; Enter in a field solves.
      await page.focus('.node[data-name="Coeff_1_2"]:not([hidden])');
      await page.keyboard.press('Enter');  // Solve
      await e2e.settles(() => e2e.answer(page), 'x = 1\ny = 2');
      await shot('typed');
    });

    it('mails the shown result', async () => {
      await e2e.tap(page, 'email');
      const opened = await e2e.openedUrls(page);
      assert.deepEqual(opened.at(-1), {
        url: `mailto: ?subject=Trivelda&body=${encodeURIComponent(mailBody)}`,
        target: '_self',
      });
    });

    it('rebuilds the screen when it turns, keeping grid and result', async () => {
      const { width, height } = device.options.viewport;
      await page.setViewportSize({ width: height, height: width });
      await e2e.settles(() => e2e.isShown(page, 'btn_2x2'), !device.landscape);
      // The rebuilt grid keeps its entries, in sight or under the result.
      assert.equal(await page.locator('.node[data-name="Coeff_1_2"]').last().textContent(), '-1');
      // Landscape: the result covers the grid, which is hidden under it. Portrait: the grid
      // stays above it.
      if (device.landscape) {
        const view = await e2e.box(page, 'result_view');
        const field = await e2e.box(page, 'Coeff_0_0');
        assert.ok(view.y > field.y + field.height, 'grid above the result');
      } else {
        assert.equal(await e2e.isShown(page, 'Coeff_0_0'), false, 'result over the grid');
      }
      await e2e.settles(() => e2e.answer(page), 'x = 1\ny = 2');
      await shot('turned');
      await page.setViewportSize({ width, height });
      await e2e.settles(() => e2e.isShown(page, 'btn_2x2'), device.landscape);
      const kept = await page.evaluate(() => Object.fromEntries(  // in sight or under the result
        [...document.querySelectorAll('.node')].filter((node) => /^(Coeff|Sign)_/.test(
          node.dataset.name)).map((node) => [node.dataset.name, node.textContent])));
      assert.deepEqual(kept, typed);
    });

    it('browses the history back and forward', async () => {
      await e2e.tap(page, 'show_hide');
      await e2e.tap(page, 'btn_back');  // the newest record: the typed system
      assert.deepEqual(await e2e.grid(page), typed);
      await e2e.tap(page, 'btn_back');
      assert.deepEqual(await e2e.grid(page), twoEquations);
      await e2e.tap(page, 'btn_forward');
      assert.deepEqual(await e2e.grid(page), typed);
      await e2e.tap(page, 'btn_history');
      await e2e.settles(() => e2e.answer(page), 'x = 1\ny = 2');  // the newest first
      assert.equal(await e2e.isShown(page, 'btn_clearhistory'), true);
      await shot('history');
      await e2e.tap(page, 'btn_history');
    });

    it('keeps the chosen theme in the settings file and the grid across a reload', async () => {
      await e2e.tap(page, 'btn_info');
      await e2e.tap(page, 'btn_settings');
      await e2e.tap(page, `btncolor_${theme}_0`);
      await e2e.tap(page, 'btn_ok');
      await e2e.mainScreen(page);
      assert.equal(await e2e.fill(page, 'Solve'), themeFill);
      await page.reload();
      await e2e.mainScreen(page);
      assert.equal(await e2e.savedSettings(page), e2e.settingsFile({ theme, language: 1 }));
      assert.equal(await e2e.fill(page, 'Solve'), themeFill);
      // The work is kept too: the grid as it was typed.
      assert.deepEqual(await e2e.grid(page), typed);
      await shot('reloaded');
    });

    it('opens and solves with the server stopped', async () => {
      await e2e.offlineReady(page);
      await session.served.stop();
      await page.reload();
      await e2e.mainScreen(page);
      await e2e.tap(page, 'Solve');
      await e2e.settles(() => e2e.answer(page), 'x = 1\ny = 2');
      await shot('offline');
      // The bundled pages that the About page opens are kept too, folders as their index.
      for (const url of ['site', 'site/en/support/', 'site/cz/eula.html']) {
        const status = await page.evaluate((address) => fetch(address).then((r) => r.status), url);
        assert.equal(status, 200, url);
      }
      assert.deepEqual(errors, []);
    });
  });
}
