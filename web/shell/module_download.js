// The download of the WebAssembly module, which a script of the page starts while the page is
// read (index.html), long before the shell's modules have arrived, handed to the module's
// loader, which compiles the module while it streams in.
const download = self.moduleDownload;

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
