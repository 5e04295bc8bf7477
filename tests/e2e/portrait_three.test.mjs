// Three equations upright, on phones from 320 px wide and on a tablet held upright: entered
// wide and turned, or switched to upright, Solve solves the whole system; the grid's fields,
// its sign lists and the count switch are touch targets of 44 CSS px (no less than 24 and
// apart where the screen has no room for 44), and nothing overlaps or leaves the screen.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import * as e2e from './support.mjs';

// x + y + z = 6, x + 2y + 3z = 14, 2x + y + z = 7: x = 1, y = 2, z = 3.
const system = [['1', '1', '1', '6'], ['1', '2', '3', '14'], ['2', '1', '1', '7']];
const answer = 'x = 1\ny = 2\nz = 3';

const upright = (width, height, like) => ({
  name: `upright-${width}x${height}`,
  options: { ...like.options, viewport: { width, height } },
});
const { phone, tablet } = e2e.devices;
const screens = [upright(320, 568, phone), upright(390, 844, phone), upright(430, 932, phone),
  upright(820, 1180, tablet)];

// The shown touch targets of the grid and the count switch, with their boxes.
function targets(page) {
  return page.evaluate(() => [...document.querySelectorAll('.node:not([hidden])')]
    .filter((node) => /^(Coeff_|Sign_|btn_2x2|btn_3x3|btn_Method)/.test(node.dataset.name))
    .map((node) => {
      const { x, y, width, height } = node.getBoundingClientRect();
      return { name: node.dataset.name, x, y, width, height };
    }));
}

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
  a.y < b.y + b.height && b.y < a.y + a.height;

async function checkTargets(page, viewport) {
  const shown = await targets(page);
  assert.ok(shown.some((t) => t.name === 'Coeff_2_3'), 'the third row is shown');
  for (const t of shown) {
    assert.ok(t.x >= 0 && t.y >= 0 && t.x + t.width <= viewport.width + 0.5 &&
      t.y + t.height <= viewport.height + 0.5, `${t.name} off the screen`);
    if (t.name === 'btn_Method') continue;
    assert.ok(t.height >= 44, `${t.name} is ${t.height} px high`);
    assert.ok(t.width >= 24, `${t.name} is ${t.width} px wide`);
  }
  for (const [i, a] of shown.entries()) {
    for (const b of shown.slice(i + 1)) {
      assert.ok(!overlap(a, b), `${a.name} and ${b.name} overlap`);
      // A target under 44 px stands clear of the others: no touching.
      if (a.width < 44 || b.width < 44) {
        const apart = Math.max(b.x - (a.x + a.width), a.x - (b.x + b.width),
          b.y - (a.y + a.height), a.y - (b.y + b.height));
        assert.ok(apart > 0, `${a.name} touches ${b.name}`);
      }
    }
  }
  // The method list under the grid, over the keypad.
  const list = shown.find((t) => t.name === 'btn_Method');
  const lowest = shown.filter((t) => t.name.startsWith('Coeff_2_'));
  assert.ok(list && lowest.every((t) => t.y + t.height < list.y), 'the method list under the grid');
  const key = await e2e.box(page, await e2e.keyName(page, '7'));
  assert.ok(list.y + list.height <= key.y, 'the method list over the keypad');
}

async function enterSystem(page) {
  await e2e.typeSystem(page, system);
}

for (const screen of screens) {
  describe(`three equations upright on ${screen.name}`, () => {
    const session = e2e.browserSession();
    const { viewport } = screen.options;
    const wide = { width: viewport.height, height: viewport.width };

    it('solves a system entered wide and turned upright whole', async () => {
      const { page, errors, context } = await e2e.openApp(session.browser, screen,
        session.served.url);
      await page.setViewportSize(wide);
      await e2e.settles(() => e2e.isShown(page, 'btn_3x3'), true);
      if (await e2e.enabled(page, 'btn_3x3')) await e2e.tap(page, 'btn_3x3');
      await enterSystem(page);
      await page.setViewportSize(viewport);
      await e2e.settles(async () => (await e2e.box(page, 'Coeff_2_3'))?.width < viewport.width,
        true);
      await e2e.settles(() => e2e.isShown(page, 'btn_2x2'), true);
      await e2e.drawn(page);
      await checkTargets(page, viewport);
      await e2e.screenshot(page, `portrait-three/${screen.name}-turned`);
      await e2e.tap(page, 'Solve');
      await e2e.settles(() => e2e.answer(page), answer);
      const [view, lowest] = [await e2e.box(page, 'result_view'), await e2e.box(page, 'Coeff_2_3')];
      assert.ok(lowest.y + lowest.height <= view.y, 'the result leaves the grid in sight');
      await e2e.screenshot(page, `portrait-three/${screen.name}-turned-solved`);
      assert.deepEqual(errors, []);
      await context.close();
    });

    it('switches to three equations upright and solves them', async () => {
      const { page, errors, context } = await e2e.openApp(session.browser, screen,
        session.served.url);
      await e2e.settles(() => e2e.isShown(page, 'btn_3x3'), true);
      assert.equal(await e2e.isShown(page, 'Coeff_2_0'), false);
      await e2e.tap(page, 'btn_3x3');
      await e2e.settles(() => e2e.isShown(page, 'Coeff_2_3'), true);
      await enterSystem(page);
      await e2e.drawn(page);
      await checkTargets(page, viewport);
      await e2e.screenshot(page, `portrait-three/${screen.name}-switched`);
      await e2e.tap(page, 'Solve');
      await e2e.settles(() => e2e.answer(page), answer);
      await e2e.screenshot(page, `portrait-three/${screen.name}-switched-solved`);
      await e2e.tap(page, 'show_hide');
      await e2e.tap(page, 'btn_2x2');
      await e2e.settles(() => e2e.isShown(page, 'Coeff_2_0'), false);
      assert.equal(await e2e.isShown(page, 'btn_3x3'), true);
      assert.deepEqual(errors, []);
      await context.close();
    });
  });
}
