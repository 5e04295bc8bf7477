// Starts downloading the WebAssembly module as soon as the page has been read, while the
// shell's other modules are still on their way: the page loads this file on its own, ahead of
// shell.js, which hands the download to the module's loader. The module is compiled while it
// streams in. (A preload link would start it sooner, but WebKit never hands a preloaded
// response to fetch(), so a first visit would download the file twice.)
const download = fetch(new URL('../trivelda.wasm', import.meta.url), { credentials: 'same-origin' });

// The loader's hook for instantiating the module (Emscripten's Module.instantiateWasm): with the
// imports it gives, hands the instance to `receive`. A host that sends the file under another
// type than application/wasm cannot stream it; then it is compiled once it has arrived whole.
export function instantiateWasm(imports, receive) {
  WebAssembly.instantiateStreaming(download.then((response) => response.clone()), imports)
    .catch(() => download.then((response) => response.arrayBuffer())
      .then((bytes) => WebAssembly.instantiate(bytes, imports)))
    .then(({ instance, module }) => receive(instance, module));
  return {};
}
