// The browser side of Trivelda: loads the WebAssembly module and shows what it builds.
import createApp from './trivelda.js';

const app = await createApp();
const version = app.UTF8ToString(app._trivelda_version());
document.getElementById('version').textContent = 'Version ' + version;
