// Nothing is lost on a phone: the grid, the method, the shown result and the history come back
// after a reload; a second tab takes up what the first one did instead of overwriting it; two
// copies of the app at two folders of one host keep their own settings and both start offline;
// settings kept under the key of older versions are moved to the new one; and a new build
// shows a notice that offers a reload.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

const plum = 0x871963;  // theme 5
// The theme's own colour, as the main screen's background layer has it.
const themeColour = (page) => e2e.fill(page, 'plate_bg');

// The app copied into each of `folders` of a new folder and served from there, with a browser,
// for the tests of one describe block; `root` is that folder.
function servedCopies(folders) {
  const copies = {};
  before(async () => {
    copies.root = mkdtempSync(join(tmpdir(), 'trivelda-copies-'));
    for (const folder of folders) {
      cpSync(e2e.appFolder, join(copies.root, folder), { recursive: true });
    }
    copies.browser = await e2e.launch();
    copies.served = await e2e.serveApp(copies.root);
  });
  after(async () => {
    await copies.browser?.close();
    await copies.served?.stop();
    rmSync(copies.root, { recursive: true, force: true });
  });
  return copies;
}

async function chooseTheme(page, theme) {
  await e2e.tap(page, 'btn_info');
  await e2e.tap(page, 'btn_settings');
  await e2e.tap(page, `btncolor_${theme}_0`);
  await e2e.tap(page, 'btn_ok');
  await e2e.mainScreen(page);
}

describe('the work on a phone across reloads and tabs', () => {
  const session = e2e.browserSession();
  let page;
  let context;

  before(async () => {
    ({ context, page } = await e2e.openApp(session.browser, e2e.devices.phone, session.served.url));
  });

  it('keeps grid, method, result and history through a reload', async () => {
    await e2e.tap(page, 'btn_Method');
    await e2e.tapItem(page, 'btn_Method', 'Cramer');
    await e2e.tap(page, 'Coeff_0_1');
    await e2e.type(page, '3');
    await e2e.tap(page, 'Solve');
    const answer = await e2e.answer(page);
    await e2e.tap(page, 'show_hide');
    await e2e.tap(page, 'Coeff_1_2');
    await e2e.type(page, '~');  // -5 becomes 5
    await e2e.tap(page, 'Solve');
    await page.reload();
    await e2e.settles(() => e2e.isShown(page, 'result_view'), true);  // still in sight
    assert.equal(await e2e.text(page, 'Coeff_0_1'), '3');
    assert.equal(await e2e.text(page, 'Coeff_1_2'), '5');
    await e2e.screenshot(page, 'phone-reloaded-result');
    await e2e.tap(page, 'show_hide');
    assert.equal(await e2e.text(page, 'btn_Method'), 'Cramer\'s rule');  // under the result
    await e2e.tap(page, 'btn_back');
    await e2e.tap(page, 'btn_back');  // the first solve, before the reload
    assert.equal(await e2e.text(page, 'Coeff_1_2'), '-5');
    await e2e.tap(page, 'Solve');
    await e2e.settles(() => e2e.answer(page), answer);
    await e2e.tap(page, 'show_hide');
  });

  it('takes up in one tab what the other did, and closing it overwrites nothing', async () => {
    const other = await context.newPage();
    await other.goto(session.served.url);
    await e2e.mainScreen(other);
    await page.bringToFront();  // a tab in the background draws no frames to tap on
    await e2e.tap(page, 'Coeff_0_0');
    await e2e.type(page, '<<<7');
    await e2e.settles(() => e2e.text(other, 'Coeff_0_0'), '7');  // without a reload
    await chooseTheme(page, 3);
    const orange = await themeColour(page);
    await e2e.settles(() => themeColour(other), orange);
    const settings = await e2e.savedSettings(page);
    const work = await e2e.savedFile(page, 'systems_work.txt');
    // The older tab goes away last: it has its last chance to save, and saves nothing.
    await other.evaluate(() => window.dispatchEvent(new PageTransitionEvent('pagehide')));
    await other.close();
    assert.equal(await e2e.savedSettings(page), settings);
    assert.equal(await e2e.savedFile(page, 'systems_work.txt'), work);
    await page.reload();
    await e2e.mainScreen(page);
    assert.equal(await e2e.text(page, 'Coeff_0_0'), '7');
    assert.equal(await themeColour(page), orange);
  });
});

describe('two copies of the app at two folders of one host', () => {
  const copies = servedCopies(['a', 'b']);

  it('keep their own settings and caches, and both start offline', async () => {
    const { served } = copies;
    const { context, page: first } = await e2e.openApp(copies.browser, e2e.devices.phone,
      `${served.url}a/`);
    await chooseTheme(first, 3);
    const second = await context.newPage();
    await second.goto(`${served.url}b/`);
    await e2e.mainScreen(second);
    await chooseTheme(second, 5);
    await first.bringToFront();
    const orange = await themeColour(first);
    assert.notEqual(orange, await themeColour(second));
    await e2e.offlineReady(first);
    await e2e.offlineReady(second);
    const caches = await first.evaluate(() => caches.keys());
    assert.deepEqual(caches.map((name) => name.split(' ').slice(0, 2).join(' ')).sort(),
      ['trivelda /a/', 'trivelda /b/']);
    await served.stop();
    for (const [page, theme, fill] of [[first, 3, orange], [second, 5, plum]]) {
      await page.reload();
      await e2e.mainScreen(page);
      assert.equal(await themeColour(page), fill);
      assert.match(await e2e.savedSettings(page), new RegExp(`^btncolor_${theme}_1;`));
    }
  });
});

describe('settings kept by an older version', () => {
  const session = e2e.browserSession();

  it('are read from their old key and moved to the new one once', async () => {
    const { page } = await e2e.openApp(session.browser, e2e.devices.phone, session.served.url,
      () => {
        if (sessionStorage.getItem('kept')) return;
        sessionStorage.setItem('kept', '1');
        localStorage.setItem('systems_dat.txt',
          'btncolor_5_1;mg_language_3;mg_DP_max_3;mg_RF_max_3;mg_format_1;');
      });
    assert.equal(await e2e.text(page, 'Solve'), 'Lösen');
    assert.equal(await themeColour(page), plum);
    assert.equal(await page.evaluate(() => localStorage.getItem('systems_dat.txt')), null);
    assert.match(await e2e.savedSettings(page), /^btncolor_5_1;mg_language_3;/);
    await page.reload();
    await e2e.mainScreen(page);
    assert.equal(await e2e.text(page, 'Solve'), 'Lösen');
  });
});

describe('a new build', () => {
  const copies = servedCopies(['.']);

  it('shows a notice at the next start that offers a reload into it', async () => {
    const { page, errors } = await e2e.openApp(copies.browser, e2e.devices.phone,
      copies.served.url);
    await e2e.offlineReady(page);
    assert.equal(await e2e.isShown(page, 'notice_reload'), false);
    // A new build is a new version in app-files.js.
    const files = join(copies.root, 'app-files.js');
    writeFileSync(files, readFileSync(files, 'utf8').replace(/appVersion = '([^']*)'/,
      'appVersion = \'$1-next\''));
    await page.reload();
    await e2e.mainScreen(page);
    await page.locator('.node[data-name="notice_reload"]:not([hidden])').waitFor();
    assert.equal(await e2e.text(page, 'notice_text'), 'A new version is ready.');
    await e2e.screenshot(page, 'phone-update-notice');
    const reloaded = page.waitForEvent('load');
    await e2e.tap(page, 'notice_reload');
    await reloaded;
    await e2e.mainScreen(page);
    assert.deepEqual((await page.evaluate(() => caches.keys())).map((name) =>
      name.endsWith('-next')), [true]);
    assert.equal(await e2e.isShown(page, 'notice_reload'), false);
    assert.deepEqual(errors, []);
  });
});
