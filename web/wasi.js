// The few WASI calls the C and C++ libraries make: writes to stdout and stderr go to the
// console; there are no files.
export function wasiImports(memory) {
  const decoder = new TextDecoder();
  const pending = { 1: '', 2: '' };
  const EBADF = 8, ESPIPE = 70;
  return {
    fd_write(fd, iovs, count, written) {
      const view = new DataView(memory().buffer);
      let total = 0;
      for (let i = 0; i < count; ++i) {
        const base = view.getUint32(iovs + i * 8, true);
        const length = view.getUint32(iovs + i * 8 + 4, true);
        if (fd === 1 || fd === 2) {
          pending[fd] += decoder.decode(new Uint8Array(memory().buffer, base, length));
          const lines = pending[fd].split('\n');
          pending[fd] = lines.pop();
          for (const line of lines) (fd === 2 ? console.error : console.log)(line);
        }
        total += length;
      }
      view.setUint32(written, total, true);
      return fd === 1 || fd === 2 ? 0 : EBADF;
    },
    fd_seek() { return ESPIPE; },
    fd_close() { return 0; },
    fd_fdstat_get(fd, stat) {
      if (fd > 2) return EBADF;
      const view = new DataView(memory().buffer);
      for (let i = 0; i < 24; i += 4) view.setUint32(stat + i, 0, true);
      view.setUint8(stat, 2);  // a character device
      return 0;
    },
    proc_exit(code) { throw new Error(`the program ended with ${code}`); },
  };
}
