// Lets the program wait for the page without giving up its synchronous shape: a handler
// that shows a message box or a dialog goes on only once it is closed, as on the desktop.
// scripts/web.sh runs binaryen's Asyncify pass over the module, which lets a call unwind
// out of the module at the waiting imports and be wound back in later. Asyncify rather than
// JavaScript Promise Integration because it needs nothing of the browser beyond plain
// WebAssembly: Chromium and Firefox ESR run it alike, with no flag.
const REWINDING = 2;

export class Suspender {
  constructor() {
    this.exports = null;
    this.pending = null;  // what the page is waiting for, while the module unwinds
    this.answer = undefined;
    this.waiting = false;  // a call is suspended: the module takes no other call meanwhile
    this.holding = false;  // ... and the wait is not a box's: the user's input is held back
    this.beside = false;  // a call made while another waits is running
    this.stopped = false;  // the program stopped itself (a fatal error): its call traps
  }

  // The program has stopped for good: the trap its call ends in is not an error of the page.
  stop() {
    this.stopped = true;
  }

  // Runs the export `name`, giving undefined once the program has stopped itself on the way.
  run(name, args) {
    try {
      return this.exports[name](...args);
    } catch (error) {
      if (this.stopped) return undefined;
      throw error;
    }
  }

  // A new instance of the program, on a start or a new start: nothing of the one before
  // (which may have stopped in the middle of a call) carries over.
  attach(exports) {
    this.exports = exports;
    this.pending = null;
    this.answer = undefined;
    this.stopped = false;
    this.area = exports.molvap_suspend_area();
    this.areaEnd = this.area + exports.molvap_suspend_area_size();
  }

  // An import whose answer comes from a promise that `start` returns. A wait that shows
  // nothing of its own (`holdsInput`) leaves the page as it is, and the page holds the
  // user's input back for the program until the call is done, as the desktop does.
  waitingImport(start, { holdsInput = false } = {}) {
    return (...args) => {
      const module = this.exports;
      // One suspended call at a time: a call beside it must run through.
      if (this.beside) throw new Error('the program waited in a call made while it waited');
      if (module.asyncify_get_state() === REWINDING) {
        // The call wound back in to here: the promise's value is the import's answer.
        module.asyncify_stop_rewind();
        const answer = this.answer;
        this.answer = undefined;
        return answer;
      }
      this.pending = start(...args);
      this.pendingHolds = holdsInput;
      const header = new Int32Array(module.memory.buffer, this.area, 2);
      header[0] = this.area + 8;
      header[1] = this.areaEnd;
      module.asyncify_start_unwind(this.area);
      return 0;  // unused: the module unwinds without looking at it
    };
  }

  // Calls the export `name` while a call waits on a box or dialog: the program's modal loop
  // at work, which paints and takes a new size but never waits itself. The suspended call
  // is unwound meanwhile and its frames stay above the stack this call uses.
  callBeside(name, ...args) {
    if (!this.waiting || this.holding) throw new Error(`${name} beside a call that is not in a box`);
    this.beside = true;
    try {
      return this.run(name, args);
    } finally {
      this.beside = false;
    }
  }

  // Calls the export `name`; returns its result, or a promise of it when the program waits
  // for the page.
  call(name, ...args) {
    const result = this.run(name, args);
    if (!this.pending || this.stopped) return result;
    return this.resume(name, args);
  }

  async resume(name, args) {
    this.waiting = true;
    try {
      let result;
      // The same handler may wait again (the warning after a refused choice, then the
      // dialog once more).
      while (this.pending) {
        this.exports.asyncify_stop_unwind();
        const pending = this.pending;
        this.pending = null;
        this.holding = this.pendingHolds;
        this.answer = await pending;
        this.holding = false;
        this.exports.asyncify_start_rewind(this.area);
        result = this.run(name, args);
      }
      return result;
    } finally {
      this.waiting = false;
      this.holding = false;
    }
  }
}
