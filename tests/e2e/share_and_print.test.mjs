// Copy, Share and print of the shown result: Copy puts the mail's plain text on the clipboard
// (read back), Share hands the same text to the system's share sheet where the browser has one
// (a stub of navigator.share here), and a print gives the whole result on as many sheets as it
// takes, not the screen.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import { pdfPages, pdfText } from './pdf_text.mjs';
import * as e2e from './support.mjs';

// The body of the last mail the app opened, as plain text.
async function mailedText(page) {
  const { url } = (await e2e.openedUrls(page)).at(-1);
  return decodeURIComponent(url.slice(url.indexOf('&body=') + '&body='.length));
}

const clipboard = (page) => page.evaluate(() => navigator.clipboard.readText());

describe('copy and share on the phone', () => {
  const session = e2e.browserSession();
  let page;
  let errors;

  before(async () => {
    let context;
    ({ context, page, errors } = await e2e.openApp(session.browser, e2e.devices.phone,
      session.served.url));
    await context.grantPermissions(['clipboard-read', 'clipboard-write']);
  });

  it('copies the shown result as the text of its mail', async () => {
    await e2e.tap(page, 'Solve');
    await e2e.tap(page, 'copy');
    await e2e.tap(page, 'email');
    const mailed = await mailedText(page);
    assert.ok(mailed.includes('x = 37/6'), mailed);
    await e2e.settles(() => clipboard(page), mailed);
    // Share only where the browser has a share sheet (Chromium on Linux has none).
    const canShare = await page.evaluate(() => typeof navigator.share === 'function');
    assert.equal(await e2e.isShown(page, 'share'), canShare);
    await e2e.screenshot(page, 'phone-copy');
  });

  it('copies the history in the history view', async () => {
    await e2e.tap(page, 'btn_history');
    await e2e.tap(page, 'copy');
    await e2e.tap(page, 'email');
    await e2e.settles(() => clipboard(page), await mailedText(page));
    assert.deepEqual(errors, []);
  });
});

describe('share on a phone with a share sheet', () => {
  const session = e2e.browserSession();
  let page;

  before(async () => {
    ({ page } = await e2e.openApp(session.browser, e2e.devices.android, session.served.url, () => {
      window.shared = [];
      navigator.share = async (data) => {
        window.shared.push(data);
      };
    }));
  });

  it('hands the shown result to the share sheet', async () => {
    await e2e.tap(page, 'Solve');
    await e2e.tap(page, 'share');
    await e2e.tap(page, 'email');
    const shared = await page.evaluate(() => window.shared);
    assert.deepEqual(shared, [{ title: 'Trivelda', text: await mailedText(page) }]);
    const bar = await Promise.all(['email', 'copy', 'share', 'show_hide'].map((name) =>
      e2e.box(page, name)));
    for (let i = 1; i < bar.length; ++i) assert.ok(bar[i].x > bar[i - 1].x, 'side by side');
    await e2e.screenshot(page, 'android-share');
  });
});

describe('print on the tablet', () => {
  const session = e2e.browserSession();
  let page;

  before(async () => {
    ({ page } = await e2e.openApp(session.browser, e2e.devices.tablet, session.served.url));
  });

  it('prints the whole of a long result, not the screen', async () => {
    // The three equations at the start, with decimals, fractions and mixed numbers, by
    // Gaussian elimination: many steps, then the check of each equation, the last line.
    await e2e.tap(page, 'btn_Method');
    await e2e.tapItem(page, 'btn_Method', 'Gauss');
    await e2e.tap(page, 'Solve');
    const checked = (lines) => lines.filter((line) => line.includes('\u2713')).length;
    await e2e.settles(async () => checked(await e2e.shownText(page)), 3);
    const shown = await e2e.shownText(page);
    const pdf = await page.pdf();
    const printed = pdfText(pdf);
    const pages = pdfPages(pdf);
    assert.ok(pages >= 2, `${pages} page(s)`);
    // The first line's start, the title, and the check through its last line, whose mark ends
    // the result; none of the screen's texts (fractions print their parts apart, as drawn).
    assert.equal(printed[0].trim(), '2.8x + y +');  // of 2.8x + y + 2 3/5 z = 1/5
    assert.ok(shown[0].startsWith(printed[0].trim()));
    assert.ok(printed.includes('Solution:'));
    assert.equal(checked(printed), 3);
    // The toolbar's and the keypad's labels stand alone; a step's sentence may say "Solve".
    assert.ok(!printed.some((run) => /^(Settings|Solve)$/.test(run.trim())),
      'no toolbar, no keypad');
  });
});
