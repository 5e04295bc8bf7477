// The browser side of Trivelda. The WebAssembly module builds a display tree of named nodes;
// this shell draws each node as an absolutely positioned element, keeps files in
// localStorage, reports the window's size and the system's dark mode, says what the module
// announces, puts texts on the clipboard and the share sheet, gives the system's Back the
// steps the module can take, and sends touches, keys, Back, other tabs' files, a new version
// and the page's life events back to the module. It holds no state of the app: every decision
// is the module's, and what a node does beyond its kind is a behaviour the module sets on it;
// the names of the nodes are only passed back.
//
// This file hands the module the shell's calls and starts it. The rest is in modules by
// concept, under shell/: the display nodes (display_nodes.js, their records in
// node_records.js, their labels in labels.js, lengths and colours in drawing_units.js), the
// result view, also what a print gives (result_view.js), drop-down lists (lists.js), touches
// and keys (input.js), the system's Back (back.js), the page's life events (life_events.js),
// what the module asks of the page (page_services.js), the calls into the module
// (module_calls.js) and the download of the module, which the page starts (module_download.js).
// The icons are in icons.js, the files in files.js.
//
// Every module is imported here, also those that only others use, so that the browser fetches
// them all at once after this file instead of one level of imports after another.
import { readFile, writeFile } from './files.js';
import { forgetStepsOfAnotherVisit, setBackSteps } from './shell/back.js';
import {
  addItem, clearItems, create, place, readsStyleFields, remove, setBehaviour, setEnabled,
  setSelected, setStyle, setText, setVisible,
} from './shell/display_nodes.js';
import './shell/drawing_units.js';
import { focus } from './shell/input.js';
import './shell/labels.js';
import './shell/life_events.js';
import { setOpen } from './shell/lists.js';
import { connectModule, send } from './shell/module_calls.js';
import { instantiateWasm } from './shell/module_download.js';
import './shell/node_records.js';
import {
  announce, canShare, copyText, darkLook, deviceSize, deviceText, fontScale, openUrl, pixelRatio,
  safeInsets, setLanguage, shareText,
} from './shell/page_services.js';
import { attach, loadHtml } from './shell/result_view.js';
import createApp from './trivelda.js';

const shell = {
  create, place, readsStyleFields, setStyle, setBehaviour, setText, setVisible, setEnabled,
  clearItems, addItem, setSelected, setOpen, focus, remove, attach, loadHtml,
  surfaceReady: () => window.innerWidth > 0 && window.innerHeight > 0,
  deviceSize, safeInsets, pixelRatio, fontScale, deviceText, darkLook, readFile, writeFile, openUrl, setLanguage, announce,
  setBackSteps, copyText, canShare, shareText, reload: () => window.location.reload(),
};

forgetStepsOfAnotherVisit();
connectModule(await createApp({ shell, instantiateWasm }));
performance.mark('trivelda-module-ready');
send('_trivelda_start');
performance.mark('trivelda-main-screen');
requestAnimationFrame(() => setTimeout(() => performance.mark('trivelda-drawn')));

if ('serviceWorker' in navigator) {
  // A worker of a new version takes over from the one this page started with: the module
  // offers a reload. (On a first visit there was none, and nothing is new.)
  const startedWith = navigator.serviceWorker.controller;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (startedWith) send('_trivelda_update_ready');
  });
  navigator.serviceWorker.register('service-worker.js').catch(() => {
    // Without a worker the app still runs; it only cannot open offline.
  });
}
