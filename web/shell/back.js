// The system's Back (Android's Back button, the browser's) goes through the session history:
// the page holds one entry more for each step back there is, each marked with its depth: the
// steps the module said it can take, and one more while a list is open. Back then comes here
// as a popstate, and the step is taken as Escape takes it; with no step left Back leaves the
// page, as it leaves any page. The depth is the address's fragment ("#back1"), not a state
// object: WebKit does not let the service worker answer the reload of an entry that holds
// one, so offline the page would not open again.
import { dismissList, openDropdown, whenOpenedOrClosed } from './lists.js';
import { send } from './module_calls.js';

// Escape and the system's Back: an open list closes, then the module takes its own
// step back (the result, the settings screen). False when there was nothing to go back from.
export function goBack() {
  const open = openDropdown();
  if (open) {
    dismissList(open);
    return true;
  }
  return send('_trivelda_back') === 1;
}

let backSteps = 0;   // as the module said last
let moving = false;  // the shell moves through the history itself, or takes the user's steps

const wantedDepth = () => backSteps + (openDropdown() ? 1 : 0);
const shownDepth = () => Number(/^#back(\d+)$/.exec(window.location.hash)?.[1] ?? 0);

// The history made to hold as many entries as there are steps: new ones are pushed (while the
// touch that opened the step counts, so that the browser keeps them for Back), spare ones
// gone back over.
function followSteps() {
  if (moving) return;
  const wanted = wantedDepth();
  const shown = shownDepth();
  for (let depth = shown + 1; depth <= wanted; ++depth) {
    window.history.pushState(null, '', `#back${depth}`);
  }
  if (wanted < shown) {
    moving = true;
    window.history.go(wanted - shown);
  }
}

export function setBackSteps(steps) {
  backSteps = steps;
  followSteps();
}

whenOpenedOrClosed(followSteps);  // Back closes an open list

window.addEventListener('popstate', () => {
  if (!moving) {
    // The user went back over some entries (or forward): a step for each one.
    moving = true;
    for (let steps = wantedDepth() - shownDepth(); steps > 0 && goBack(); --steps);
  }
  moving = false;
  followSteps();
});

// A new visit (not a reload or a return through the history) starts with no step back, even
// at an address that names one (a bookmark made while a result was shown).
export function forgetStepsOfAnotherVisit() {
  if (performance.getEntriesByType('navigation')[0]?.type === 'navigate' && shownDepth() > 0) {
    window.history.replaceState(null, '', window.location.pathname + window.location.search);
  }
}
