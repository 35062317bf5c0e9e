// Runs first of the page's scripts. The program's WebAssembly comes in the
// page gzip-compressed, as base64 text in the element #program-wasm; it is
// inflated by the browser and compiled as it streams in, from the moment this
// script runs, while the program's own script is still being read. The
// program is given its instance when it asks for it.
var Module = (globalThis.Module = globalThis.Module || {});

(function () {
  const packed = document.getElementById("program-wasm");
  // The browser decodes the text (as a data: address) and inflates it.
  const compiled = fetch("data:application/gzip;base64," + packed.textContent).then((response) => {
    packed.remove(); // the text is not needed again
    const wasm = response.body.pipeThrough(new DecompressionStream("gzip"));
    return WebAssembly.compileStreaming(new Response(wasm, { headers: { "Content-Type": "application/wasm" } }));
  });

  // Called by the program's script; the instance follows when it is ready.
  Module.instantiateWasm = function (imports, receiveInstance) {
    compiled
      .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receiveInstance(instance, module)))
      .catch((error) => {
        const line = document.getElementById("console");
        line.textContent += "The game could not start in this browser (" + error + ").\n";
        line.hidden = false;
      });
    return {}; // the exports come later
  };
})();
