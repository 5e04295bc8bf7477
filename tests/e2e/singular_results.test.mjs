// Results of systems without a single solution on a phone: the elimination, the case and,
// for infinitely many, the general solution, read from the result view and photographed.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

describe('results without a single solution on the phone', () => {
  const session = e2e.browserSession();
  let page;
  let errors;

  before(async () => {
    ({ page, errors } = await e2e.openApp(session.browser, e2e.devices.phone, session.served.url));
    await e2e.plusSigns(page);
  });

  it('shows parallel lines as having no solution', async () => {
    await e2e.typeSystem(page, [['1', '1', '3'], ['1', '1', '4']]);
    await e2e.tap(page, 'Solve');
    await e2e.settles(async () => (await e2e.shownText(page)).includes('No solutions'), true);
    const lines = await e2e.shownText(page);
    assert.ok(lines.includes('(2′) = (2) - (1): 0 = 1'), lines.join('\n'));
    assert.ok(lines.some((line) => line.includes('the lines are parallel')), lines.join('\n'));
    await e2e.screenshot(page, 'phone-no-solution');
    await e2e.tap(page, 'show_hide');
  });

  it('shows the same line twice as infinitely many solutions with the general one', async () => {
    await e2e.typeSystem(page, [['2', '3', '5'], ['4', '6', '10']]);
    await e2e.tap(page, 'Solve');
    await e2e.settles(
      async () => (await e2e.shownText(page)).includes('Infinite number of solutions'), true);
    const lines = await e2e.shownText(page);
    assert.ok(lines.includes('All solutions lie on one line: 2x + 3y = 5'), lines.join('\n'));
    assert.ok(lines.includes('x = t'), lines.join('\n'));
    assert.ok(lines.includes('t ∈ ℝ'), lines.join('\n'));
    await e2e.screenshot(page, 'phone-infinitely-many');
    assert.deepEqual(errors, []);
  });
});
