// The equation mode on phones from 320 px wide, turned and on a tablet: the switch between
// the coefficients and the equations is a group of two radios; the equation keypad's keys are
// touch targets that neither overlap nor leave the screen; equations typed by taps, by the
// keyboard or pasted stand in their fields as typed (markup shown as text, never run), a long
// one scrolls inside its field, and a typed system survives a reload.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const { smallPhone, phone, tablet } = e2e.devices;
const screens = [smallPhone, phone, e2e.turned(phone), tablet];

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
  a.y < b.y + b.height && b.y < a.y + a.height;

async function equationMode(page) {
  await e2e.tap(page, 'btn_equations');
  await page.locator('.node[data-name="Equation_0"]:not([hidden])').waitFor();
}

// Opens the app on `device` in the equation mode and runs `body` on its page, which must meet
// no error on the way.
async function inEquationMode(session, device, body) {
  const { page, errors, context } = await e2e.openApp(session.browser, device,
    session.served.url);
  try {
    await equationMode(page);
    await body(page);
    assert.deepEqual(errors, []);
  } finally {
    await context.close();
  }
}

// Taps "y = 2x − 1" into the first equation, cleared first.
async function tapFirstEquation(page) {
  await e2e.tap(page, 'Equation_0');
  await e2e.tap(page, 'key_clear_all');
  for (const key of ['key_y', 'key_equals', 'key_2', 'key_x', 'key_minus', 'key_1']) {
    await e2e.tap(page, key);
  }
}

// The shown keys, the equation fields and the switch, with their boxes.
function controls(page) {
  return page.evaluate(() => [...document.querySelectorAll('.node:not([hidden])')]
    .filter((node) => node.matches('[data-keypad-key]') || node.dataset.name === 'Solve' ||
      /^(Equation_|btn_coefficients|btn_equations|btn_Method)/.test(node.dataset.name))
    .map((node) => {
      const { x, y, width, height } = node.getBoundingClientRect();
      const label = node.querySelector('.label');
      return { name: node.dataset.name, x, y, width, height,
        labelWidth: label?.scrollWidth ?? 0, clientWidth: node.clientWidth,
        font: parseFloat(getComputedStyle(label ?? node).fontSize) };
    }));
}

const typedText = (page, row) => page.locator(`.node[data-name="Equation_${row}"] .label`)
  .textContent();

// Puts `text` on the clipboard's place of a paste event at the focused node, as a paste does.
function paste(page, text) {
  return page.evaluate((pasted) => {
    const data = new DataTransfer();
    data.setData('text/plain', pasted);
    const target = document.activeElement ?? document.body;
    target.dispatchEvent(new ClipboardEvent('paste', { clipboardData: data, bubbles: true,
      cancelable: true }));
  }, text);
}

// Every key, field and switch on the screen, a touch target (44 px upright, 24 turned) with a
// readable label, none over another. Under three equations upright the method list's row, the
// switch's too, shares the room left between the rows and the keys: 24 px at the least there, as
// on the coefficient grid.
async function checkLayout(page, viewport, upright, count) {
  const methodRow = /^(btn_Method|btn_coefficients|btn_equations)$/;
  const shown = await controls(page);
  const names = shown.map((c) => c.name);
  for (const key of ['key_x', 'key_y', 'key_z', 'key_plus', 'key_minus', 'key_times',
    'key_open', 'key_close', 'key_equals', 'key_0', 'key_9', 'key_point', 'key_bar',
    'key_backspace', 'key_clear_entry', 'key_clear_all', 'Solve', 'Equation_0',
    'Equation_1']) {
    assert.ok(names.includes(key), `${key} is shown`);
  }
  for (const c of shown) {
    const least = upright && !(count === 3 && methodRow.test(c.name)) ? 44 : 24;
    assert.ok(c.x >= -0.5 && c.y >= -0.5 && c.x + c.width <= viewport.width + 0.5 &&
      c.y + c.height <= viewport.height + 0.5, `${c.name} off the screen`);
    assert.ok(c.height >= least - 0.5 && c.width >= least - 0.5,
      `${c.name} is ${c.width} x ${c.height}`);
    assert.ok(c.font >= 12, `${c.name} has a ${c.font} px font`);
  }
  for (const [i, a] of shown.entries()) {
    for (const b of shown.slice(i + 1)) assert.ok(!overlap(a, b), `${a.name} and ${b.name}`);
  }
}

for (const device of screens) {
  describe(`the equation mode on ${device.name}`, () => {
    const session = e2e.browserSession();
    const { viewport } = device.options;
    const upright = viewport.width < viewport.height;

    it('lays out the equation keypad, the fields and the switch', async () => {
      await inEquationMode(session, device, async (page) => {
        for (const count of [2, 3]) {
          if (count === 3) {
            await e2e.tap(page, 'btn_3x3');
            await page.locator('.node[data-name="Equation_2"]:not([hidden])').waitFor();
          } else if (await e2e.isShown(page, 'Equation_2')) {
            await e2e.tap(page, 'btn_2x2');
            await e2e.settles(() => e2e.isShown(page, 'Equation_2'), false);
          }
          await e2e.drawn(page);
          await checkLayout(page, viewport, upright, count);
          await e2e.screenshot(page, `equation-mode/${device.name}-${count}`);
        }
      });
    });
  });
}

describe('the equation mode on the phone', () => {
  const session = e2e.browserSession();

  it('switches as a group of two radios, the chosen one checked', async () => {
    const { page, errors, context } = await e2e.openApp(session.browser, phone,
      session.served.url);
    const checked = (name) => page.locator(`.node[data-name="${name}"]`)
      .getAttribute('aria-checked');
    const group = page.locator('[role="radiogroup"]', {
      has: page.locator('.node[data-name="btn_equations"]') });
    assert.equal(await group.count(), 1);
    assert.equal(await page.locator('.node[data-name="btn_equations"]').getAttribute('role'),
      'radio');
    assert.equal(await checked('btn_coefficients'), 'true');
    assert.equal(await checked('btn_equations'), 'false');
    await equationMode(page);
    await e2e.settles(() => checked('btn_equations'), 'true');
    assert.equal(await checked('btn_coefficients'), 'false');
    assert.deepEqual(await e2e.unnamedControls(page), []);
    assert.deepEqual(await assistive.axeViolations(page), []);
    // Screen readers hear the keys whose sign says little by name, the fields by number.
    assert.equal(await page.locator('.node[data-name="key_minus"]').getAttribute('aria-label'),
      'Minus');
    assert.match(await page.locator('.node[data-name="Equation_0"]').getAttribute('aria-label'),
      /^Equation 1: /);
    await e2e.tap(page, 'btn_coefficients');
    await e2e.mainScreen(page);
    assert.equal(await e2e.isShown(page, 'Equation_0'), false);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('types an equation by taps and by the keyboard, as typed', async () => {
    await inEquationMode(session, phone, async (page) => {
      await tapFirstEquation(page);
      await e2e.settles(() => typedText(page, 0), 'y=2x−1');
      await e2e.tap(page, 'Equation_1');
      await page.keyboard.type('3x+2y=12');
      await e2e.settles(() => typedText(page, 1), '3x+2y=12');
      await page.keyboard.press('Backspace');
      await e2e.settles(() => typedText(page, 1), '3x+2y=1');
      const name = await page.locator('.node[data-name="Equation_1"]').getAttribute('aria-label');
      assert.match(name, /2.*: 3x\+2y=1$/);
    });
  });

  it('solves equations typed by taps: the answer and the lines to the standard form',
    async () => {
      await inEquationMode(session, phone, async (page) => {
        await tapFirstEquation(page);
        await e2e.tap(page, 'Equation_1');
        for (const key of ['key_3', 'key_x', 'key_plus', 'key_2', 'key_y', 'key_equals', 'key_1',
          'key_2']) {
          await e2e.tap(page, key);
        }
        await e2e.tap(page, 'Solve');
        await e2e.settles(() => e2e.answer(page), 'x = 2\ny = 3');
        // The lines without their blanks, every minus sign as "-".
        const lines = (await e2e.shownText(page)).map((line) => line.replace(/\s+/g, '')
          .replace(/[−–]/g, '-'));
        for (const line of ['y=2x-1', '-2x+y=-1', '3x+2y=12']) {
          assert.ok(lines.includes(line), `${line} in\n${lines.join('\n')}`);
        }
        await e2e.screenshot(page, 'equation-mode/phone-solved');
      });
    });

  it('keeps a bad equation\'s text and names it in the message', async () => {
    await inEquationMode(session, phone, async (page) => {
      await e2e.tap(page, 'Equation_0');
      await paste(page, 'x + y = 3\nx*y = 2');
      await e2e.settles(() => typedText(page, 1), 'x*y = 2');
      await e2e.tap(page, 'Solve');
      await e2e.settles(async () => (await e2e.shownText(page)).join('\n')
        .includes('Equation (2) is not linear'), true);
      await e2e.tap(page, 'show_hide');
      await e2e.settles(() => typedText(page, 1), 'x*y = 2');
    });
  });

  it('pastes a system into the equations, separated by new lines or by ";"', async () => {
    await inEquationMode(session, phone, async (page) => {
      await e2e.tap(page, 'Equation_0');
      for (const [pasted, first, second] of [
        ['y = 2x - 1\n3x + 2y = 12', 'y = 2x - 1', '3x + 2y = 12'],
        ['x + y = 5; x - y = 1', 'x + y = 5', 'x - y = 1'],
      ]) {
        await paste(page, pasted);
        await e2e.settles(() => typedText(page, 0), first);
        await e2e.settles(() => typedText(page, 1), second);
      }
    });
  });

  it('shows pasted markup as text and runs nothing of it', async () => {
    const { page, errors, context } = await e2e.openApp(session.browser, phone,
      session.served.url);
    const dialogs = [];
    page.on('dialog', (dialog) => {
      dialogs.push(dialog.message());
      dialog.dismiss();
    });
    const fetched = [];
    page.on('request', (request) => fetched.push(request.url()));
    await equationMode(page);
    await e2e.tap(page, 'Equation_0');
    // A ";" parts equations, so the entity's ";" ends the third: "&lt" stays as it is.
    const pasted = ['<img src=x onerror=alert(1)>', '</div><script>window.hacked=1</script>',
      '&lt'];
    await paste(page, `${pasted.join('\n')};`);
    for (const [row, text] of pasted.entries()) {
      await e2e.settles(() => typedText(page, row), text);
      const inside = page.locator(`.node[data-name="Equation_${row}"] .label *`);
      assert.equal(await inside.count(), 0, 'no element made of the text');
    }
    await e2e.tap(page, 'Solve');
    await e2e.drawn(page);
    assert.equal(await page.evaluate(() => window.hacked), undefined);
    assert.deepEqual(dialogs, []);
    assert.deepEqual(fetched.filter((url) => /\/x$/.test(url)), []);
    assert.equal(await page.locator('img[src="x"]').count(), 0);
    assert.deepEqual(errors, []);
    await context.close();
  });

  it('scrolls a long equation inside its field, its end in view', async () => {
    await inEquationMode(session, smallPhone, async (page) => {
      await e2e.tap(page, 'Equation_0');
      const long = '3(x - 2) + y/2 + 4(2x - 3y) - (x + 1)/3 + 5x - 7y = 7';
      await paste(page, long);
      await e2e.settles(() => typedText(page, 0), long);
      await e2e.drawn(page);
      const field = await page.locator('.node[data-name="Equation_0"]').evaluate((node) => ({
        scrollWidth: node.scrollWidth, clientWidth: node.clientWidth, scrollLeft: node.scrollLeft,
        right: node.getBoundingClientRect().right }));
      assert.ok(field.scrollWidth > field.clientWidth, 'the equation is longer than its field');
      assert.ok(field.scrollLeft + field.clientWidth >= field.scrollWidth - 1, 'its end in view');
      assert.ok(field.right <= smallPhone.options.viewport.width + 0.5, 'the field on the screen');
      await e2e.screenshot(page, 'equation-mode/small-phone-long-equation');
    });
  });

  it('keeps a typed system through a reload', async () => {
    await inEquationMode(session, phone, async (page) => {
      await e2e.tap(page, 'Equation_0');
      await paste(page, 'y = 2x - 1\n3x + 2y = 12');
      await e2e.settles(() => typedText(page, 1), '3x + 2y = 12');
      await page.reload();
      await page.locator('.node[data-name="Equation_1"]:not([hidden])').waitFor();
      assert.equal(await typedText(page, 0), 'y = 2x - 1');
      assert.equal(await typedText(page, 1), '3x + 2y = 12');
    });
  });
});
