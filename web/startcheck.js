// Where Molvap cannot start, the page says why in plain words instead of staying blank. This
// is a plain script in the oldest form of the language, which every browser reads, unlike
// the program's modules; it runs before them. The words are the page's own (index.html,
// #cannot-start), in the reader's language where there is one; this picks which to show:
// - the modules never ran (a browser too old for them, or a page that did not load whole):
//   main.js marks the page as soon as it runs;
// - the browser has no <dialog> (Safari before 15.4);
// - the program could not be made (main.js tells with the event below): no WebAssembly in
//   this browser, a security policy that forbids it, or molvap.wasm not loaded as a program.
(function () {
  'use strict';

  // The page's words in the reader's language, where the modules ran and brought one in
  // (language.js); otherwise, and without scripts, the page's English stands.
  function tr(context, english) {
    return typeof window.molvapTr === 'function' ? window.molvapTr(context, english) : english;
  }

  function translated(reason) {
    switch (reason) {
      case 'webassembly':
        return tr('cannot start', 'Molvap cannot start in this browser. Molvap is a WebAssembly program, and this browser has no WebAssembly or has it switched off (some security settings do that, such as Lockdown Mode on an iPad, iPhone or Mac). Open this page in a current Chrome, Edge, Firefox or Safari, or allow WebAssembly for it.');
      case 'policy':
        return tr('cannot start', "Molvap cannot start on this web site. The site's security policy (its Content-Security-Policy) does not allow WebAssembly, and Molvap is a WebAssembly program. Whoever looks after the web server can allow it by adding 'wasm-unsafe-eval' to the policy's script-src. Molvap's README gives the whole setting.");
      case 'scripts':
        return tr('cannot start', 'Molvap cannot start in this browser: its scripts did not run. The browser may be too old for them (Molvap needs one from 2022 or later), or the page did not load completely. Reload the page, or open it in a current Chrome, Edge, Firefox or Safari.');
      case 'dialog':
        return tr('cannot start', 'Molvap cannot start in this browser: it lacks the dialog boxes Molvap shows its messages in. On an iPad or iPhone, update to iPadOS or iOS 15.4 or later (Settings, General, Software Update); elsewhere, open this page in a current Chrome, Edge, Firefox or Safari.');
      case 'program':
        return tr('cannot start', "Molvap could not load its program, molvap.wasm. Reload the page. If it stays like this, the web server may be missing the file, or may not send it as application/wasm: Molvap's README says how to set that.");
    }
    return null;
  }

  function say(reason, detail) {
    var box = document.getElementById('cannot-start');
    if (!box || !box.hidden) return;
    var parts = box.querySelectorAll('[data-reason]');
    for (var i = 0; i < parts.length; ++i) {
      parts[i].hidden = parts[i].getAttribute('data-reason') !== reason;
      if (!parts[i].hidden && typeof window.molvapTr === 'function') {
        parts[i].textContent = translated(reason) || parts[i].textContent;
      }
    }
    var said = box.querySelector('.detail');
    // TRANSLATORS: %1 is the browser's own message, in the browser's language.
    if (said) said.textContent = detail ? tr('cannot start', 'The browser said: %1').replace('%1', detail) : '';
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
