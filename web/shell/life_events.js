// The page's life events, passed on to the module: size changes, coming back into view, going
// away, the system's dark mode, another tab's files.
import { storagePrefix } from '../files.js';
import { send } from './module_calls.js';
import { darkMode, fontProbe, safeAreaProbe } from './page_services.js';

const resize = () => send('_trivelda_resize');
const activate = () => {
  send('_trivelda_activate');
  resize();  // the size may have changed while the page was hidden
};
const exit = () => send('_trivelda_exit');

window.addEventListener('resize', resize);
window.addEventListener('orientationchange', resize);
window.visualViewport?.addEventListener('resize', resize);
// The safe area may change without a new window size (a turn by 180 degrees): the probe's
// padding, and so its size, follows it.
new ResizeObserver(resize).observe(safeAreaProbe, { box: 'border-box' });
// The reader's default font changes no window size: the probe, one root font size wide, does.
new ResizeObserver(resize).observe(fontProbe);
document.addEventListener('visibilitychange', () => {
  if (document.visibilityState === 'visible') activate();
  else exit();  // a phone may end a hidden page without another word: save now
});
window.addEventListener('pagehide', exit);
window.addEventListener('pageshow', (event) => {
  if (event.persisted) activate();
});
darkMode.addEventListener('change', () => send('_trivelda_look_changed'));

// Another tab of this copy of the app wrote one of its files (its key is the folder's and the
// file's name; a copy in a folder below has keys with a further "/").
window.addEventListener('storage', (event) => {
  if (event.storageArea !== localStorage || !event.key?.startsWith(storagePrefix)) return;
  const name = event.key.slice(storagePrefix.length);
  if (!name.includes('/')) send('_trivelda_file_changed', name);
});
