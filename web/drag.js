// Windows over the lab (the rate window, the help books) move by their captions, as a
// desktop's window manager lets one drag a window by its title bar: with the mouse, a pen or
// a finger alike, through pointer events. A window stays wholly inside the lab, so that its
// caption can always be taken again; one larger than the lab keeps its top left corner in
// it. When the lab shrinks with the page, the windows move back inside it.

// Where a window `size` long may start in a room `room` long, as near `at` as it fits.
const within = (at, size, room) => Math.max(0, Math.min(at, room - size));

// Puts `frame` at (x, y) in the lab's pixels, moved back inside where it would stick out.
export function placeInside(frame, x, y) {
  const room = frame.parentElement;
  frame.style.left = `${within(Math.round(x), frame.offsetWidth, room.clientWidth)}px`;
  frame.style.top = `${within(Math.round(y), frame.offsetHeight, room.clientHeight)}px`;
}

// Each frame watches its own lab: a lab made afresh by Start again gets its frames kept
// inside too, and nothing here holds on to a lab that is gone (the observer is reached only
// through the lab it watches, so the two go together).
function keepInside(frame) {
  const watcher = new ResizeObserver(() => {
    if (!frame.isConnected) watcher.disconnect();
    else if (!frame.hidden) placeInside(frame, frame.offsetLeft, frame.offsetTop);
  });
  watcher.observe(frame.parentElement);
}

// The lab may be drawn scaled (a small page lays it out larger and shrinks it to fit): a
// pointer's travel on the screen is divided by that scale to move the frame as far under it.
function scaleOf(room) {
  const shown = room.getBoundingClientRect().width;
  return room.offsetWidth > 0 && shown > 0 ? shown / room.offsetWidth : 1;
}

// Lets `frame` be dragged by `caption`. Buttons on the caption stay buttons.
export function moveByCaption(frame, caption) {
  keepInside(frame);
  caption.addEventListener('pointerdown', (event) => {
    // A second finger on the caption does not take the window from the first.
    if (!event.isPrimary || event.button !== 0 || event.target.closest('button')) return;
    const scale = scaleOf(frame.parentElement);
    const from = { x: event.clientX, y: event.clientY, left: frame.offsetLeft, top: frame.offsetTop };
    const pointer = event.pointerId;
    // The caption keeps the pointer when it leaves the caption, or the page, mid-drag.
    caption.setPointerCapture(pointer);
    const move = (moved) => {
      if (moved.pointerId !== pointer) return;
      placeInside(frame, from.left + (moved.clientX - from.x) / scale,
                  from.top + (moved.clientY - from.y) / scale);
    };
    const end = (ended) => {
      if (ended.pointerId !== pointer) return;
      caption.removeEventListener('pointermove', move);
      caption.removeEventListener('pointerup', end);
      caption.removeEventListener('pointercancel', end);
      caption.removeEventListener('lostpointercapture', end);
    };
    caption.addEventListener('pointermove', move);
    caption.addEventListener('pointerup', end);
    caption.addEventListener('pointercancel', end);
    caption.addEventListener('lostpointercapture', end);
  });
}
