// The smoke session in Firefox: Debian's firefox-esr, headless, driven through WebDriver BiDi
// by puppeteer-core (which downloads no browser). Firefox keeps its own user agent: the
// browser of a school computer, in a window of a phone's size.
import puppeteer from 'puppeteer-core';
import { smokeSession } from './smoke.mjs';

const firefoxPath = process.env.FIREFOX_PATH ?? '/usr/bin/firefox-esr';

async function launch(device) {
  const { viewport, deviceScaleFactor, isMobile, hasTouch } = device.options;
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: firefoxPath });
  const page = (await browser.pages())[0] ?? await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  const setViewportSize = ({ width, height }) =>
    page.setViewport({ width, height, deviceScaleFactor, isMobile, hasTouch });
  await setViewportSize(viewport).catch(async (error) => {
    await browser.close();
    throw error;
  });
  return {
    goto: (url) => page.goto(url),
    reload: () => page.reload(),
    evaluate: (fn, arg) => page.evaluate(fn, arg),
    touchscreen: page.touchscreen,
    setViewportSize,
    screenshot: ({ path }) => page.screenshot({ path }),
    // A sandboxed frame runs no scripts of its own; BiDi's scripts run in it all the same.
    inFrame: async (selector, fn, arg) => {
      const frames = await page.$$(selector);
      if (frames.length === 0) throw new Error(`no frame ${selector}`);
      return (await frames.at(-1).contentFrame()).evaluate(fn, arg);
    },
    errors: async () => errors.splice(0),
    close: () => browser.close(),
  };
}

smokeSession('firefox', launch);
