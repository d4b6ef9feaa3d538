// A WebDriver BiDi connection: commands sent as JSON over a WebSocket and answered by id,
// and the events the browser sends unasked, handed to whoever listens for them. Nothing in
// it knows which browser is at the other end.
//
// The socket is the `ws` package, pinned in package-lock.json, rather than node's own
// WebSocket: Debian 12's node 18 has none, node 20 hides it behind a flag, and one client
// on every node means the path these tests take is the same on every machine.
import WebSocket from 'ws';

// Opens `url` (ws://host:port/session); resolves to { command, on, close, open }.
export async function connectBidi(url) {
  // No compression: the browser's answers are local, and a screenshot's base64 does not shrink.
  const socket = new WebSocket(url, { perMessageDeflate: false });
  await new Promise((resolvePromise, reject) => {
    socket.once('open', resolvePromise);
    socket.once('error', reject);
  });

  let nextId = 1;
  const waiting = new Map();
  const listeners = new Map();
  let ended = null;

  socket.on('message', (data) => {
    const message = JSON.parse(data.toString());
    if (message.id === undefined) {
      for (const listener of listeners.get(message.method) ?? []) listener(message.params);
      return;
    }
    const entry = waiting.get(message.id);
    if (!entry) return;
    waiting.delete(message.id);
    if (message.type === 'error') entry.reject(new Error(`${entry.method}: ${message.error}: ${message.message}`));
    else entry.resolvePromise(message.result);
  });
  // A browser that ends mid-command would otherwise leave the test waiting for ever.
  const endAll = (why) => {
    ended ??= why;
    for (const [, entry] of waiting) entry.reject(new Error(`${entry.method}: ${why}`));
    waiting.clear();
  };
  socket.on('close', (code) => endAll(`the connection closed (${code})`));
  socket.on('error', (error) => endAll(`the connection failed: ${error.message}`));

  return {
    command(method, params = {}) {
      if (ended) return Promise.reject(new Error(`${method}: ${ended}`));
      const id = nextId++;
      const answer = new Promise((resolvePromise, reject) =>
        waiting.set(id, { method, resolvePromise, reject }));
      socket.send(JSON.stringify({ id, method, params }));
      return answer;
    },
    // Calls `listener` with the parameters of every `method` event from now on; the browser
    // sends an event only once a session.subscribe asked for it.
    on(method, listener) {
      if (!listeners.has(method)) listeners.set(method, []);
      listeners.get(method).push(listener);
    },
    get open() {
      return socket.readyState === WebSocket.OPEN;
    },
    close() {
      if (socket.readyState === WebSocket.CLOSED) return Promise.resolve();
      const closed = new Promise((resolvePromise) => socket.once('close', resolvePromise));
      socket.close();
      return closed;
    },
  };
}
