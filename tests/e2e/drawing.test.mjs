// How the main screen is drawn on phones and a tablet in either orientation, at pixel ratios
// of 2 and 3: every gap between two keys is still on the screen's pixels (read back from a
// screenshot), the fields' texts stay clear of their frames, the layout keeps to the safe area
// the browser reports (none, some, and a change of it), and every control is as large as a
// finger needs where the screen has room for that, and never small or touching anywhere.
import assert from 'node:assert/strict';
import { before, describe, it } from 'node:test';
import * as e2e from './support.mjs';

const iPhoneAgent = e2e.devices.phone.options.userAgent;
const androidAgent = e2e.devices.android.options.userAgent;
const screen = (name, width, height, ratio, userAgent = iPhoneAgent) => ({
  name, landscape: width > height,
  options: { viewport: { width, height }, deviceScaleFactor: ratio, isMobile: true,
    hasTouch: true, userAgent },
});
const screens = [
  screen('small-portrait', 320, 568, 2),
  screen('android-portrait', 360, 740, 3, androidAgent),
  screen('tall-portrait', 390, 844, 3),
  screen('small-landscape', 568, 320, 2),
  screen('tall-landscape', 844, 390, 3),
  screen('tablet-landscape', 1180, 820, 2, e2e.devices.tablet.options.userAgent),
];

const keySelector = '.node[data-keypad-key]:not([hidden]), .node[data-name="Solve"]:not([hidden])';
const controlSelector = '.node.button:not([hidden]), .node.dropdown:not([hidden]), ' +
  '.node[role="button"]:not([hidden]), .node.link:not([hidden])';

// The boxes of the nodes a selector finds, by name, in CSS pixels.
function boxes(page, selector) {
  return page.evaluate((wanted) => [...document.querySelectorAll(wanted)].map((node) => {
    const { left, top, right, bottom } = node.getBoundingClientRect();
    return { name: node.dataset.name, left, top, right, bottom };
  }), selector);
}

const overlapping = (a, b, from, to) => Math.min(a[to], b[to]) - Math.max(a[from], b[from]);

// Pairs of keys side by side or one above the other, with the segment across the gap between
// them (CSS pixels) a little inside the shorter edge, where no label is drawn.
function neighbours(keys) {
  const pairs = [];
  for (const a of keys) {
    for (const b of keys) {
      if (b.left >= a.right - 0.01 && b.left - a.right < 8 && overlapping(a, b, 'top', 'bottom') > 6) {
        const y = Math.max(a.top, b.top) + 3;
        pairs.push({ names: `${a.name}|${b.name}`, from: [a.right - 2, y], to: [b.left + 2, y],
          gap: b.left - a.right });
      }
      if (b.top >= a.bottom - 0.01 && b.top - a.bottom < 8 && overlapping(a, b, 'left', 'right') > 6) {
        const x = Math.max(a.left, b.left) + 3;
        pairs.push({ names: `${a.name}/${b.name}`, from: [x, a.bottom - 2], to: [x, b.top + 2],
          gap: b.top - a.bottom });
      }
    }
  }
  return pairs;
}

// For each segment, whether a screenshot of the page has a pixel of `colour` on it: the image
// is decoded by a blank page of the same browser.
async function colourOnSegments(browser, page, ratio, segments, colour) {
  const png = (await page.screenshot()).toString('base64');
  const reader = await browser.newPage();
  try {
    return await reader.evaluate(async ({ png, ratio, segments, colour }) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, image.width, image.height).data;
      return segments.map(({ from, to }) => {
        const [x0, y0, x1, y1] = [...from, ...to].map((length) => Math.round(length * ratio));
        const steps = Math.max(Math.abs(x1 - x0), Math.abs(y1 - y0));
        for (let step = 0; step <= steps; step++) {
          const x = Math.round(x0 + ((x1 - x0) * step) / steps);
          const y = Math.round(y0 + ((y1 - y0) * step) / steps);
          const at = 4 * (y * image.width + x);
          if (pixels[at] === colour[0] && pixels[at + 1] === colour[1] &&
              pixels[at + 2] === colour[2]) return true;
        }
        return false;
      });
    }, { png, ratio, segments, colour });
  } finally {
    await reader.close();
  }
}

// The plate behind the keys, as [r, g, b].
function plateColour(page) {
  return page.locator('.node[data-name="plate_keypad"]').evaluate((node) =>
    getComputedStyle(node).backgroundColor.match(/\d+/g).slice(0, 3).map(Number));
}

// The room between a field's text and the inner edge of its frame on either side, in CSS
// pixels (negative where the text runs under the frame).
function textRoom(page, place) {
  return page.evaluate((at) => {
    const frame = document.querySelector(`.node[data-name="Rect_${at}"]`);
    const label = document.querySelector(`.node[data-name="Coeff_${at}"] .label`);
    const border = parseFloat(getComputedStyle(frame).borderLeftWidth);
    const outer = frame.getBoundingClientRect();
    const text = label.getBoundingClientRect();
    return { left: text.left - (outer.left + border), right: outer.right - border - text.right };
  }, place);
}

// The safe area's insets, as a browser of a notched phone reports them, given to the probe the
// shell reads them from: before the shell starts, or at once.
const insetStyle = ({ top, right, bottom, left }) =>
  `#safe-area { padding: ${top}px ${right}px ${bottom}px ${left}px !important; }`;
function withInsets(css) {
  document.addEventListener('readystatechange', () => {
    if (document.readyState !== 'interactive') return;
    const style = document.createElement('style');
    style.id = 'emulated-insets';
    style.textContent = css;
    document.head.append(style);
  });
}

async function usableArea(page) {
  const [line, keys] = [await e2e.box(page, 'top_line'), await boxes(page, keySelector)];
  return { top: line.y, bottom: Math.max(...keys.map((key) => key.bottom)),
    left: Math.min(...keys.map((key) => key.left)), right: Math.max(...keys.map((key) => key.right)) };
}

for (const device of screens) {
  describe(`drawing on the ${device.name} screen`, () => {
    const session = e2e.browserSession();
    const ratio = device.options.deviceScaleFactor;
    let page;
    const shot = (state) => e2e.screenshot(page, `drawing/${device.name}-${state}`);

    before(async () => {
      ({ page } = await e2e.openApp(session.browser, device, session.served.url));
    });

    it('leaves every gap between two keys on the screen', async () => {
      const pairs = neighbours(await boxes(page, keySelector));
      assert.ok(pairs.length >= 12, `${pairs.length} neighbouring keys found`);
      for (const pair of pairs) {
        assert.ok(pair.gap * ratio >= 1 - 0.05, `${pair.names}: ${pair.gap * ratio} device px`);
      }
      const seen = await colourOnSegments(session.browser, page, ratio, pairs,
        await plateColour(page));
      const closed = pairs.filter((_, index) => !seen[index]).map((pair) => pair.names);
      assert.deepEqual(closed, [], 'gaps not drawn');
      await shot('keypad');
    });

    it('keeps the texts of the fields clear of their frames', async () => {
      await e2e.tap(page, 'Coeff_0_0');
      await e2e.type(page, 'C2.8');
      await e2e.tap(page, 'Coeff_0_1');
      await e2e.type(page, 'C1234567');
      await e2e.tap(page, 'Coeff_1_0');
      await e2e.type(page, 'C1_23/456~');
      await e2e.tap(page, 'Coeff_0_0');  // the thick frame round a short text
      for (const place of ['0_0', '0_1', '1_0']) {
        const room = await textRoom(page, place);
        assert.ok(room.left >= 1 && room.right >= 1,
          `Coeff_${place}: ${room.left.toFixed(2)} px left, ${room.right.toFixed(2)} px right`);
      }
      await shot('fields');
    });

    it('gives every control a finger\'s size where there is room, and none touches another',
      async () => {
        for (const state of ['keypad', 'result']) {
          if (state === 'result') {
            await e2e.tap(page, 'Solve');
            await page.locator('.node[data-name="email"]:not([hidden])').waitFor();
          }
          const controls = await boxes(page, controlSelector);
          // The grid's fields and signs have sizes of their own on a portrait screen.
          const large = controls.filter((control) => !device.landscape &&
            !/^(Coeff|Sign)_/.test(control.name));
          for (const control of controls) {
            const [w, h] = [control.right - control.left, control.bottom - control.top];
            const least = large.includes(control) ? 44 : 24;
            assert.ok(w >= least - 0.5 && h >= least - 0.5,
              `${state}: ${control.name} is ${w} x ${h}, less than ${least}`);
          }
          for (const a of controls) {
            for (const b of controls) {
              if (a === b) continue;
              const apart = Math.max(b.left - a.right, a.left - b.right, b.top - a.bottom,
                a.top - b.bottom);
              assert.ok(apart > 0.3, `${state}: ${a.name} and ${b.name} touch`);
            }
          }
          await shot(`controls-${state}`);
        }
      });
  });
}

describe('the safe area the browser reports', () => {
  const session = e2e.browserSession();

  for (const [device, insets] of [
    [screen('notched-portrait', 390, 844, 3), { top: 47, right: 0, bottom: 34, left: 0 }],
    [screen('notched-landscape', 844, 390, 3), { top: 0, right: 47, bottom: 21, left: 47 }],
  ]) {
    it(`keeps the ${device.name} layout inside it, and follows when it changes`, async () => {
      const { width, height } = device.options.viewport;
      const { page } = await e2e.openApp(session.browser, device, session.served.url, withInsets,
        insetStyle(insets));
      const inside = await usableArea(page);
      assert.deepEqual(
        [inside.top, height - inside.bottom, inside.left, width - inside.right].map(Math.round),
        [insets.top, insets.bottom, insets.left, insets.right]);
      for (const control of await boxes(page, controlSelector)) {
        assert.ok(control.left >= insets.left - 0.5 && control.right <= width - insets.right + 0.5 &&
          control.top >= insets.top - 0.5 && control.bottom <= height - insets.bottom + 0.5,
        `${control.name} reaches into the inset`);
      }
      await e2e.screenshot(page, `drawing/${device.name}-insets`);
      // The phone turned by half a circle, or the browser's bars gone: no insets any more.
      await page.evaluate(() => document.getElementById('emulated-insets').remove());
      await e2e.settles(async () => {
        const area = await usableArea(page);
        return [area.top, height - area.bottom, area.left, width - area.right].map(Math.round);
      }, [0, 0, 0, 0]);
      await page.context().close();
    });
  }
});
