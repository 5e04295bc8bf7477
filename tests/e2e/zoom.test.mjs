// Zoom: the page lets a pupil zoom; the browser's zoom at 200 % (to the page: twice the pixel
// ratio in half the CSS pixels) leaves the screens laid out as they were and doubles the result
// text, as a default font size of 32 px does; a pinch zoom leaves the layout alone; and on a
// tablet the result text is larger than on a phone, as its fields are.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import * as assistive from './assistive.mjs';
import * as e2e from './support.mjs';

const open = (session, device) => e2e.openApp(session.browser, device, session.served.url);

// The Solve key's frame and the result text's size, both in device pixels, after a solve.
async function solvedSizes(session, device) {
  const { context, page } = await open(session, device);
  const ratio = device.options.deviceScaleFactor;
  const key = await e2e.box(page, 'Solve');
  await e2e.tap(page, 'Solve');
  await e2e.settles(() => e2e.answer(page).then((text) => text.startsWith('x = ')), true);
  const text = await page.evaluate((view) => parseFloat(getComputedStyle(
    document.querySelector(view).shadowRoot.querySelector('div.font1')).fontSize),
  assistive.resultView);
  // A grid the result view reaches into is still there to see and use above it.
  const gridShown = await e2e.isShown(page, 'Coeff_0_0');
  await e2e.screenshot(page, `zoom/${device.name}-solved`);
  await context.close();
  return { key: [key.x, key.y, key.width, key.height].map((v) => Math.round(v * ratio)),
    text: text * ratio, gridShown };
}

describe('zoom', () => {
  const session = e2e.browserSession();

  it('lets the page be zoomed', async () => {
    const { context, page } = await open(session, e2e.devices.phone);
    const viewport = await page.getAttribute('meta[name="viewport"]', 'content');
    assert.doesNotMatch(viewport, /user-scalable\s*=\s*no|maximum-scale/);
    await context.close();
  });

  it('enlarges the result text at 200 % and keeps the screen as it is laid out', async () => {
    const normal = await solvedSizes(session, e2e.devices.phone);
    const zoomedPhone = e2e.zoomed(e2e.devices.phone);
    const large = await solvedSizes(session, zoomedPhone);
    assert.equal(large.gridShown, true, 'the grid above the result');
    // The same frame but for the keypad's gaps, which are one CSS pixel at the least and so
    // grow with the zoom: by less than a CSS pixel for each of the keypad's five rows.
    const grown = 5 * zoomedPhone.options.deviceScaleFactor;
    large.key.forEach((length, at) => assert.ok(Math.abs(length - normal.key[at]) <= grown,
      `the Solve key at ${large.key} zoomed, at ${normal.key}`));
    assert.ok(large.text >= 1.9 * normal.text, `${large.text} against ${normal.text}`);
  });

  it("enlarges the result text with the browser's default font size at 32 px", async () => {
    const normal = await solvedSizes(session, e2e.devices.phone);
    const large = await solvedSizes(session, e2e.largeText(e2e.devices.phone));
    assert.ok(large.text >= 1.9 * normal.text, `${large.text} against ${normal.text}`);
  });

  // On Android the app lays itself out to the visible area, which a pinch zoom shrinks.
  it('keeps the layout under a pinch zoom', async () => {
    const { context, page } = await open(session, e2e.devices.android);
    const unzoomed = await e2e.box(page, 'Solve');
    const devtools = await context.newCDPSession(page);
    await devtools.send('Emulation.setPageScaleFactor', { pageScaleFactor: 2 });
    await e2e.settles(() => page.evaluate(() => window.visualViewport.scale), 2);
    await page.evaluate(() => window.visualViewport.dispatchEvent(new Event('resize')));
    await e2e.drawn(page);
    assert.deepEqual(await e2e.box(page, 'Solve'), unzoomed);
    await context.close();
  });

  it('writes the result larger on a tablet than on a phone', async () => {
    const phone = await solvedSizes(session, e2e.devices.phone);
    const tablet = await solvedSizes(session, e2e.devices.tablet);
    const css = (sizes, device) => sizes.text / device.options.deviceScaleFactor;
    assert.equal(css(phone, e2e.devices.phone), 16);
    assert.ok(css(tablet, e2e.devices.tablet) >= 22, `${css(tablet, e2e.devices.tablet)} px`);
  });
});
