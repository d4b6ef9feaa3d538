// Where Molvap cannot start, the page says why in plain words instead of staying blank. This
// is a plain script in the oldest form of the language, which every browser reads, unlike
// the program's modules; it runs before them. The words are the page's own (index.html,
// #cannot-start); this only picks which to show:
// - the modules never ran (a browser too old for them, or a page that did not load whole):
//   main.js marks the page as soon as it runs;
// - the browser has no <dialog> (Safari before 15.4);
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

  // Safari's engine may finish loading the page before the modules have run: the page is
  // looked at once it has loaded, and what it said is taken back if they run after all.
  window.addEventListener('load', function () {
    var root = document.documentElement;
    if (root.hasAttribute('data-scripts-ran')) return;
    say(typeof WebAssembly === 'object' && WebAssembly !== null ? 'scripts' : 'webassembly');
    if (typeof MutationObserver !== 'function') return;
    new MutationObserver(function (changes, observer) {
      var box = document.getElementById('cannot-start');
      if (!root.hasAttribute('data-scripts-ran') || !box) return;
      var said = box.querySelector('[data-reason="scripts"]');
      if (said && !said.hidden) box.hidden = true;
      observer.disconnect();
    }).observe(root, { attributes: true, attributeFilter: ['data-scripts-ran'] });
  });

  // The program's boxes and dialogs are the page's <dialog> elements, which Safari has had
  // only since 15.4 (iPadOS 15.4): without them the first box would stop the program.
  // (The offline file runs this before the page's body is read.)
  document.addEventListener('DOMContentLoaded', function () {
    if (typeof HTMLDialogElement !== 'function' ||
        typeof HTMLDialogElement.prototype.showModal !== 'function') {
      say('dialog', '');
    }
  });
})();
