// The result step by step on the phone: the switch in the row over the bar opens the solution
// on the system and its first block; Next step (a tap, Space or →) reveals one block more, ←
// takes one back, Show all the rest, and the answer comes last, after the check; a screen
// reader hears each revealed block (its sentence, then its lines) and finds the answer by its
// heading; the copy, the mail and (on the tablet) the print carry the whole solution at its
// first stage; switched off, the result shows whole. The settings switch "Explain the steps" off leaves every block's sentence
// out of the result and of what is said, after a reload too; on, brings them back.
// The row is photographed upright, turned and in the dark look, its buttons inside the screen,
// none over another, the view or the bar, their labels whole.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import { pdfText } from './pdf_text.mjs';
import * as e2e from './support.mjs';

const row = ['btn_step_by_step', 'btn_next_step', 'btn_show_all'];
const answerLines = ['x = 37/6 = 6 1/6 (x ≈ 6.1666667)', 'y = - 44/3 = - 14 2/3 (y ≈ - 14.6666667)'];

// What the live region says now, a line each, its blanks run together.
const live = (page) => page.locator('#announcer').evaluate((region) => region.textContent
  .split('\n').map((line) => line.replace(/\s+/g, ' ').trim()).join('\n'));

const switchedOn = (page) => page.getAttribute('[data-name="btn_step_by_step"]', 'aria-checked');

// The shown result's lines once they differ from `before`.
async function changedFrom(page, before) {
  let lines = before;
  await e2e.settles(async () => {
    lines = await e2e.shownText(page);
    return lines.join('\n') !== before.join('\n');
  }, true, 'the result changed');
  return lines;
}

// The result's lines once Next step is `more` (enabled) or not: the stage is drawn by then.
async function stageShown(page, more) {
  await e2e.settles(() => e2e.enabled(page, 'btn_next_step'), more);
  return e2e.shownText(page);
}

// Which end of the result is in sight: 'foot' (its last line, also when all of it fits),
// 'top' or 'between'.
const scrolled = (page) => page.$eval('[data-name="result_view"]', (view) => {
  if (view.scrollTop + view.clientHeight >= view.scrollHeight - 1) return 'foot';
  return view.scrollTop === 0 ? 'top' : 'between';
});

// The accessible text of the result's answer: the lines under its heading.
async function spokenAnswer(page) {
  const lines = (await assistive.accessibleText(page)).split('\n');
  const heading = lines.indexOf('Answer');
  return heading < 0 ? [] : lines.slice(heading + 1, heading + 3);
}

describe('step by step on the phone', () => {
  const session = e2e.browserSession();
  let page;
  let errors;
  let whole;

  before(async () => {
    let context;
    ({ context, page, errors } = await e2e.openApp(session.browser, e2e.devices.phone,
      session.served.url));
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
    await e2e.tap(page, 'Solve');
    await e2e.settles(async () => (await e2e.shownText(page)).includes('Check:'), true);
    whole = await e2e.shownText(page);
  });

  it('opens on the system and its first block and reveals a block a tap, the answer last',
    async () => {
      assert.equal(await e2e.isShown(page, 'btn_next_step'), false, 'off: no Next step');
      assert.equal(await switchedOn(page), 'false');
      await e2e.tap(page, 'btn_step_by_step');
      await e2e.settles(() => switchedOn(page), 'true');
      let lines = await stageShown(page, true);
      assert.ok(lines.length < whole.length, lines.join('\n'));
      assert.ok(!lines.includes('Check:'), 'the check comes later');
      assert.equal(await e2e.enabled(page, 'btn_show_all'), true);
      await e2e.screenshot(page, 'step-by-step/phone-first');
      // Each tap adds lines under the ones shown; the answer stands after the check.
      for (let taps = 0; await e2e.enabled(page, 'btn_next_step'); ++taps) {
        assert.ok(taps < 40, 'Next step comes to an end');
        await e2e.tap(page, 'btn_next_step');
        const next = await changedFrom(page, lines);
        assert.deepEqual(next.slice(0, lines.length), lines, 'the lines shown stay');
        // The lines just revealed, at the foot, stay in sight.
        await e2e.settles(() => scrolled(page), 'foot');
        lines = next;
      }
      assert.equal(await e2e.enabled(page, 'btn_show_all'), false);
      const check = lines.indexOf('Check:');
      assert.ok(check > 0, lines.join('\n'));
      // The check's lines hold no approximation; the answer's do.
      assert.ok(lines.slice(check).some((line) => line.endsWith('(x ≈ 6.1666667)')),
        'the answer after the check');
      assert.deepEqual(await spokenAnswer(page), answerLines);
      await e2e.screenshot(page, 'step-by-step/phone-last');
      assert.deepEqual(errors, []);
    });

  it('reveals by Space and →, takes one back by ←, and Show all reveals the rest', async () => {
    // From the first stage again: the switch off and on; the keys from outside the fields.
    await e2e.tap(page, 'btn_step_by_step');
    await e2e.settles(() => switchedOn(page), 'false');
    await e2e.tap(page, 'btn_step_by_step');
    const first = await stageShown(page, true);
    await page.focus('[data-name="result_view"]');
    await page.keyboard.press(' ');
    const second = await changedFrom(page, first);
    assert.ok(second.length > first.length);
    await page.keyboard.press('ArrowRight');
    const third = await changedFrom(page, second);
    assert.ok(third.length > second.length);
    await page.keyboard.press('ArrowLeft');
    assert.deepEqual(await changedFrom(page, third), second);
    await e2e.tap(page, 'btn_show_all');
    const all = await stageShown(page, false);
    assert.ok(all.includes('Check:'));
    assert.deepEqual(await spokenAnswer(page), answerLines);
    assert.deepEqual(errors, []);
  });

  it('says each revealed block, and the answer at the last', async () => {
    await e2e.tap(page, 'btn_step_by_step');
    await e2e.tap(page, 'btn_step_by_step');
    const first = await stageShown(page, true);
    await e2e.tap(page, 'btn_next_step');
    const second = await changedFrom(page, first);
    // The block is said as a pupil reads it: its sentence, then its line (the first equation
    // times 5) as the mail writes it; not the whole result.
    await e2e.settles(() => live(page), 'Multiply equation (1) by 5, the least common multiple ' +
      'of its denominators, to clear the fractions.\n2.8x + y = 2 3/5 | · 5');
    assert.ok(second.at(-1).endsWith('· 5'), second.join('\n'));
    await e2e.tap(page, 'btn_show_all');
    await stageShown(page, false);
    await e2e.settles(() => live(page), answerLines.join('\n'));
  });

  it('copies and mails the whole solution while it shows its first block', async () => {
    await e2e.tap(page, 'btn_step_by_step');
    await e2e.tap(page, 'btn_step_by_step');
    const first = await stageShown(page, true);
    assert.ok(!first.includes('Check:'));
    await e2e.tap(page, 'copy');
    await e2e.tap(page, 'email');
    const { url } = (await e2e.openedUrls(page)).at(-1);
    const mailed = decodeURIComponent(url.slice(url.indexOf('&body=') + '&body='.length));
    for (const part of ['Check:', 'x = 37/6', '\u2713']) assert.ok(mailed.includes(part), mailed);
    await e2e.settles(() => page.evaluate(() => navigator.clipboard.readText()), mailed);
  });

  it('shows the whole result again once switched off', async () => {
    await e2e.tap(page, 'btn_step_by_step');
    await e2e.settles(() => switchedOn(page), 'false');
    await e2e.settles(() => e2e.shownText(page), whole);
    assert.equal(await e2e.isShown(page, 'btn_next_step'), false);
    assert.equal(await e2e.isShown(page, 'btn_show_all'), false);
    assert.ok((await e2e.savedSettings(page)).includes('mg_steps_0'));
    assert.deepEqual(errors, []);
  });
});

describe('the steps explained or not on the phone', () => {
  const session = e2e.browserSession();
  const sentence = 'Multiply equation (1) by 5, the least common multiple of its denominators, ' +
    'to clear the fractions.';
  // The sentences the result shows, in the whole result or the stages revealed.
  const shownSentences = (page) => page.locator(`${e2e.shown('result_view')} span.why`)
    .evaluateAll((spans) => spans.filter((span) => span.checkVisibility())
      .map((span) => span.innerText.trim()));

  // Taps the settings switch "Explain the steps" to `on` and solves again.
  async function explain(page, on) {
    await e2e.tap(page, 'show_hide');
    await e2e.tap(page, 'btn_info');
    await e2e.tap(page, 'btn_settings');
    await e2e.tap(page, 'btn_explain_steps');
    await e2e.settles(() => e2e.text(page, 'btn_explain_steps'),
      `${on ? '\u2611' : '\u2610'} Explain the steps`);
    await e2e.tap(page, 'btn_ok');
    await e2e.mainScreen(page);
    await e2e.tap(page, 'Solve');
  }

  it('leaves every sentence out while switched off, in the result and its stages, kept ' +
    'across a reload, and brings them back switched on', async () => {
    const { page, errors } = await e2e.openApp(session.browser, e2e.devices.phone,
      session.served.url);
    await e2e.tap(page, 'Solve');
    await e2e.settles(async () => (await shownSentences(page)).includes(sentence), true);

    await explain(page, false);
    await e2e.settles(async () => (await e2e.shownText(page)).includes('Check:'), true);
    assert.deepEqual(await shownSentences(page), []);
    assert.ok(!(await e2e.shownText(page)).includes(sentence));
    // Step by step: the block is said by its line alone.
    await e2e.tap(page, 'btn_step_by_step');
    await stageShown(page, true);
    await e2e.tap(page, 'btn_next_step');
    await e2e.settles(() => live(page), '2.8x + y = 2 3/5 | · 5');
    assert.deepEqual(await shownSentences(page), []);
    await e2e.screenshot(page, 'step-by-step/phone-unexplained');

    await page.reload();
    await e2e.mainScreen(page);
    assert.ok((await e2e.savedSettings(page)).includes('mg_reasons_0;'));
    await stageShown(page, true);
    assert.deepEqual(await shownSentences(page), []);
    await e2e.tap(page, 'btn_step_by_step');
    await e2e.settles(() => switchedOn(page), 'false');

    await explain(page, true);
    await e2e.settles(async () => (await shownSentences(page)).includes(sentence), true);
    assert.ok((await e2e.savedSettings(page)).includes('mg_reasons_1;'));
    assert.deepEqual(errors, []);
  });
});

describe('step by step on the tablet', () => {
  const session = e2e.browserSession();

  it('prints the whole solution while the screen shows its first block', async () => {
    // The three equations at the start, by Gaussian elimination: each checked on paper.
    const { page, errors } = await e2e.openApp(session.browser, e2e.devices.tablet,
      session.served.url);
    await e2e.tap(page, 'btn_Method');
    await e2e.tapItem(page, 'btn_Method', 'Gauss');
    await e2e.tap(page, 'Solve');
    await e2e.tap(page, 'btn_step_by_step');
    assert.ok(!(await stageShown(page, true)).includes('Check:'));
    const printed = pdfText(await page.pdf());
    assert.ok(printed.includes('Check:'), printed.join(' '));
    assert.equal(printed.filter((run) => run.includes('\u2713')).length, 3);
    assert.ok(!printed.some((run) => /Next step|Show all/.test(run)), 'no step row on paper');
    await e2e.screenshot(page, 'step-by-step/tablet-first');
    assert.deepEqual(errors, []);
  });
});

const overlap = (a, b) => a.x < b.x + b.width && b.x < a.x + a.width &&
  a.y < b.y + b.height && b.y < a.y + a.height;

// The names of the nodes whose label is wider than the node: a label is drawn smaller to fit,
// never cut.
const cutLabels = (page, names) => page.evaluate((shownNames) => shownNames.filter((name) => {
  const node = document.querySelector(`.node[data-name="${name}"]`);
  const label = node.querySelector('.label') ?? node;
  return label.scrollWidth > node.clientWidth + 1 ||
    label.getBoundingClientRect().width > node.getBoundingClientRect().width + 0.5;
}), names);

// Solves the system at the start and reveals its second stage, then checks that the row stands
// between the result and the bar, its labels whole, every text readable, and that Next step
// and Show all look disabled once everything is revealed; photographed as `shot` at the second
// stage, at the first that marks a changed term, and with everything revealed.
async function rowStandsWhole(page, device, shot) {
  await e2e.tap(page, 'Solve');
  await e2e.tap(page, 'btn_step_by_step');
  await stageShown(page, true);
  await e2e.tap(page, 'btn_next_step');
  const { width, height } = device.options.viewport;
  const view = await e2e.box(page, 'result_view');
  const bar = await Promise.all(['email', 'copy', 'show_hide'].map((name) =>
    e2e.box(page, name)));
  const buttons = await Promise.all(row.map((name) => e2e.box(page, name)));
  for (const [i, button] of buttons.entries()) {
    assert.ok(button.x >= 0 && button.x + button.width <= width + 0.5, row[i]);
    assert.ok(button.y >= view.y + view.height - 0.5, `${row[i]} under the view`);
    assert.ok(button.height >= (device.landscape ? 24 : 44), `${row[i]} a touch target`);
    for (const other of [...buttons.slice(i + 1), ...bar]) {
      assert.ok(!overlap(button, other), `${row[i]} over another`);
    }
  }
  assert.ok(bar.every((key) => key.y + key.height <= height + 0.5));
  assert.deepEqual(await cutLabels(page, row), [], 'labels cut');
  assert.deepEqual(await assistive.contrastFailures(page), []);
  assert.deepEqual(await assistive.contrastFailures(page, assistive.resultView), []);
  await e2e.screenshot(page, `step-by-step/${shot}-second`);
  // The first stage that marks a changed term (the view scrolls to the block revealed).
  const marks = page.locator(`${e2e.shown('result_view')} div.on_screen b.changed`);
  while (await marks.count() === 0 && await e2e.enabled(page, 'btn_next_step')) {
    const before = await e2e.shownText(page);
    await e2e.tap(page, 'btn_next_step');
    await changedFrom(page, before);
  }
  assert.ok(await marks.count() > 0, 'a changed term is marked');
  await e2e.screenshot(page, `step-by-step/${shot}-marked`);
  const labelColour = () => page.locator('.node[data-name="btn_next_step"] .label')
    .evaluate((label) => getComputedStyle(label).color);
  const enabledColour = await labelColour();
  await e2e.tap(page, 'btn_show_all');
  await stageShown(page, false);
  // Nothing more to reveal: Next step and Show all look it, not only say it.
  assert.notEqual(await labelColour(), enabledColour, 'Next step greyed out');
  await e2e.screenshot(page, `step-by-step/${shot}-all`);
}

const { phone, smallPhone, tablet } = e2e.devices;
const dark = (device) => ({ ...device, name: `${device.name}-dark`,
  options: { ...device.options, colorScheme: 'dark' } });
for (const device of [phone, e2e.turned(phone), dark(phone), smallPhone, e2e.turned(smallPhone)]) {
  describe(`the step-by-step row on the ${device.name}`, () => {
    const session = e2e.browserSession();

    it('stands between the result and the bar, its labels whole, every text readable',
      async () => {
        const { page, errors, context } = await e2e.openApp(session.browser, device,
          session.served.url);
        await rowStandsWhole(page, device, device.name);
        assert.deepEqual(errors, []);
        await context.close();
      });
  });
}

// The languages whose labels of the row and of the settings switch run longest.
const longLanguages = [
  { index: 3, code: 'de' }, { index: 11, code: 'el' }, { index: 10, code: 'fi' },
  { index: 2, code: 'ru' },
];
for (const { index, code } of longLanguages) {
  describe(`the step-by-step row and the settings switch in ${code}`, () => {
    const session = e2e.browserSession();

    for (const device of [smallPhone, e2e.turned(smallPhone), tablet]) {
      it(`fit on the ${device.name}, their labels whole`, async () => {
        const { page, errors, context } = await e2e.openApp(session.browser, device,
          session.served.url, e2e.withSettings, e2e.settingsFile({ theme: 1, language: index }));
        await rowStandsWhole(page, device, `${device.name}-${code}`);
        await e2e.tap(page, 'show_hide');
        await e2e.tap(page, 'btn_info');
        await e2e.tap(page, 'btn_settings');
        const switches = ['btn_show_check', 'btn_show_graph', 'btn_explain_steps'];
        await e2e.drawn(page);
        assert.deepEqual(await cutLabels(page, switches), [], 'switches cut');
        await e2e.screenshot(page, `step-by-step/${device.name}-${code}-settings`);
        assert.deepEqual(errors, []);
        await context.close();
      });
    }
  });
}
