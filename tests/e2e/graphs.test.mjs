// The graph at the end of a result on a phone, in portrait and landscape and in two themes:
// crossing lines with their point, parallel lines with their note, one line drawn once, and a
// vertical with a horizontal line; each photographed for a person to look at.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const systems = [
  { name: 'crossing', rows: [['2', '3', '7'], ['4', '~1', '5']], lines: 2, point: '(11/7, 9/7)',
    spoken: 'The lines 2x + 3y = 7 and 4x - y = 5 meet at (11/7, 9/7).' },
  // The steps say that the lines are parallel: the graph does not repeat it.
  { name: 'parallel', rows: [['1', '1', '3'], ['1', '1', '4']], lines: 2, point: null,
    spoken: 'The lines x + y = 3 and x + y = 4 are parallel: no common point.' },
  { name: 'one-line', rows: [['2', '3', '5'], ['4', '6', '10']], lines: 1, point: null,
    note: 'The lines coincide: every point of the line is a solution.',
    spoken: 'The lines 2x + 3y = 5 and 4x + 6y = 10 are the same line.' },
  { name: 'vertical-horizontal', rows: [['2', '0', '5'], ['0', '2', '3']], lines: 2,
    point: '(5/2, 3/2)', spoken: 'The lines 2x = 5 and 2y = 3 meet at (5/2, 3/2).' },
];

// The graph of the shown result: how many lines it draws and the texts it writes.
async function graph(page) {
  const svg = page.locator('.node[data-name="result_view"]:not([hidden])').locator('svg');
  await svg.scrollIntoViewIfNeeded();
  return svg.evaluate((node) => ({
    lines: node.querySelectorAll('line[stroke-width="2.5"]').length,
    texts: [...node.querySelectorAll('text')].map((text) => text.textContent),
  }));
}

for (const { landscape, theme } of [{ landscape: false, theme: 1 }, { landscape: true, theme: 3 }]) {
  const device = e2e.devices.phone;
  const orientation = landscape ? 'landscape' : 'portrait';
  describe(`graphs on the phone in ${orientation}, theme ${theme}`, () => {
    const session = e2e.browserSession();
    let page;
    let errors;

    before(async () => {
      ({ page, errors } = await e2e.openApp(session.browser, device, session.served.url));
      if (theme !== 1) {
        await e2e.tap(page, 'btn_info');
        await e2e.tap(page, 'btn_settings');
        await e2e.tap(page, `btncolor_${theme}_0`);
        await e2e.tap(page, 'btn_ok');
        await e2e.mainScreen(page);
      }
      if (landscape) {
        // Turned, the phone shows three equations; the switch brings two back.
        const { width, height } = device.options.viewport;
        await page.setViewportSize({ width: height, height: width });
        await e2e.settles(() => e2e.isShown(page, 'btn_2x2'), true);
        await e2e.tap(page, 'btn_2x2');
        await e2e.settles(() => e2e.isShown(page, 'Coeff_2_0'), false);
      }
      await e2e.plusSigns(page);
    });

    for (const system of systems) {
      it(`draws the ${system.name} graph`, async () => {
        if (await e2e.isShown(page, 'show_hide')) await e2e.tap(page, 'show_hide');
        await e2e.typeSystem(page, system.rows);
        await e2e.tap(page, 'Solve');
        await e2e.settles(async () => (await e2e.shownText(page)).length > 0, true);
        const drawn = await graph(page);
        assert.equal(drawn.lines, system.lines);
        if (system.point) assert.ok(drawn.texts.includes(system.point), drawn.texts.join(' | '));
        if (system.note) assert.ok(drawn.texts.includes(system.note), drawn.texts.join(' | '));
        // A screen reader finds one image, named by what it shows, and no loose text in it.
        const { images } = await assistive.outline(page);
        assert.deepEqual(images, [{ name: system.spoken, texts: [] }]);
        await e2e.screenshot(page, `phone-graph-${orientation}-${system.name}`);
        assert.deepEqual(errors, []);
      });
    }
  });
}

// In the dark look the graph is drawn on the result's dark grey, its grid, axes and texts in
// light greys; axe finds nothing in the shown result, in either look.
describe('the graph in the light and the dark look', () => {
  const session = e2e.browserSession();

  for (const look of ['light', 'dark']) {
    it(`draws the graph in the ${look} look's colours`, async () => {
      const device = { ...e2e.devices.phone,
        options: { ...e2e.devices.phone.options, colorScheme: look } };
      const { page, errors } = await e2e.openApp(session.browser, device, session.served.url);
      await e2e.plusSigns(page);
      for (const system of [systems[0], systems[2]]) {
        if (await e2e.isShown(page, 'show_hide')) await e2e.tap(page, 'show_hide');
        await e2e.typeSystem(page, system.rows);
        await e2e.tap(page, 'Solve');
        await e2e.settles(async () => (await graph(page)).lines, system.lines);
        const paints = await page.locator(assistive.resultView).locator('svg').evaluate((svg) => {
          const paint = (selector, property) =>
            getComputedStyle(svg.querySelector(selector))[property];
          return { paper: paint('.graph-paper', 'fill'), grid: paint('.graph-grid', 'stroke'),
            axes: paint('.graph-axes', 'stroke'), ticks: paint('.graph-ticks text', 'fill'),
            halo: paint('.graph-ticks text', 'stroke') };
        });
        assert.deepEqual(paints, look === 'dark'
          ? { paper: 'rgb(28, 28, 30)', grid: 'rgb(58, 58, 60)', axes: 'rgb(160, 160, 165)',
            ticks: 'rgb(199, 199, 204)', halo: 'rgb(28, 28, 30)' }
          : { paper: 'rgb(255, 255, 255)', grid: 'rgb(228, 228, 228)',
            axes: 'rgb(110, 110, 110)', ticks: 'rgb(85, 85, 85)', halo: 'rgb(255, 255, 255)' });
        assert.deepEqual(await assistive.contrastFailures(page, assistive.resultView), []);
        assert.deepEqual(await assistive.documentAxeViolations(page), []);
        await e2e.screenshot(page, `phone-graph-${look}-${system.name}`);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
