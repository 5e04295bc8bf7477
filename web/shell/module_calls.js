// Calls into the WebAssembly module: its entry points take the strings the shell hands them
// copied into the module's memory. Until the module has started, a call goes nowhere.

let app = null;  // the module, once it has started

export function connectModule(module) {
  app = module;
}

// Calls an entry point of the module with strings copied into its memory; its answer, if any.
export function send(entry, ...args) {
  if (!app) return;
  const copies = args.map((arg) => {
    if (typeof arg !== 'string') return { value: arg };
    const size = app.lengthBytesUTF8(arg) + 1;
    const pointer = app._malloc(size);
    app.stringToUTF8(arg, pointer, size);
    return { value: pointer, pointer };
  });
  try {
    return app[entry](...copies.map((copy) => copy.value));
  } finally {
    for (const copy of copies) if (copy.pointer) app._free(copy.pointer);
  }
}
