// Where Molvap cannot start, the page says why in plain words instead of staying blank. This
// is a plain script in the oldest form of the language, which every browser reads, unlike
// the program's modules; it runs before them. The words are the page's own (index.html,
// #cannot-start); this only picks which to show:
// - the modules never ran (a browser too old for them, or a page that did not load whole):
//   main.js marks the page as soon as it runs, before the page has finished loading;
// - the program could not be made (main.js tells with the event below): no WebAssembly in
//   this browser, a security policy that forbids it, or molvap.wasm not loaded as a program.
(function () {
  'use strict';

  function say(reason, detail) {
    var box = document.getElementById('cannot-start');
    if (!box || !box.hidden) return;
    var parts = box.querySelectorAll('[data-reason]');
    for (var i = 0; i < parts.length; ++i) {
      parts[i].hidden = parts[i].getAttribute('data-reason') !== reason;
    }
    var said = box.querySelector('.detail');
    if (said) said.textContent = detail ? 'The browser said: ' + detail : '';
    box.hidden = false;
  }

  // The smallest program there is (the header alone): any browser with WebAssembly makes it
  // at once, unless a policy forbids making programs at all.
  function policyForbidsWebAssembly() {
    try {
      new WebAssembly.Module(new Uint8Array([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0]));
      return false;
    } catch (error) {
      return true;
    }
  }

  function whyNot() {
    if (typeof WebAssembly !== 'object' || WebAssembly === null) return 'webassembly';
    if (policyForbidsWebAssembly()) return 'policy';
    return 'program';
  }

  document.addEventListener('molvap-cannot-start', function (event) {
    var error = event.detail;
    var reason = whyNot();
    say(reason, reason === 'program' && error ? String(error.message || error) : '');
  });

  document.addEventListener('DOMContentLoaded', function () {
    if (document.documentElement.hasAttribute('data-scripts-ran')) return;
    say(typeof WebAssembly === 'object' && WebAssembly !== null ? 'scripts' : 'webassembly');
  });
})();
