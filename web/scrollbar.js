// A classic horizontal scroll bar as DOM elements: two arrows and a track with a thumb.
// It reports the user's actions to the program (ScrollBar::Action's order) and shows
// whatever state the program sends back; it never moves itself.
//   arrow: one step at once, repeating while held over the arrow
//   track: one page towards the pointer, repeating until the thumb reaches it
//   thumb: every position while dragged
//   release, and after each key: the end of the scroll
// To assistive technology it is a slider, not a scroll bar: it sets a quantity and scrolls
// nothing. Its value is the program's words for the quantity where the program gives them.
import { ScrollAction as Action } from './constants.js';

// As the desktop's style: the first repeat after a pause, then a steady rate.
const REPEAT_DELAY_MS = 250;
const REPEAT_INTERVAL_MS = 50;
const SHORTEST_THUMB = 26;
// The bar's border (molvap.css): the arrows and the track lie inside it.
const BORDER = 1;

const KEY_ACTIONS = {
  ArrowLeft: Action.LineLeft, ArrowRight: Action.LineRight, PageUp: Action.PageLeft,
  PageDown: Action.PageRight, Home: Action.Left, End: Action.Right,
};

function part(className) {
  const element = document.createElement('div');
  element.className = className;
  return element;
}

export class ScrollBar {
  // `act(action, thumbPosition)` reports a user action.
  constructor(id, x, y, width, height, act) {
    this.id = id;
    this.width = width;
    this.height = height;
    this.act = act;
    this.state = { min: 0, max: 100, position: 0, page: 1 };
    this.repeat = null;

    this.element = part('scroll-bar');
    this.element.dataset.control = id;
    this.element.setAttribute('role', 'slider');
    this.element.setAttribute('aria-orientation', 'horizontal');
    this.element.tabIndex = 0;
    Object.assign(this.element.style, {
      left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`,
    });
    this.leftArrow = part('arrow left');
    this.rightArrow = part('arrow right');
    this.track = part('track');
    this.thumb = part('thumb');
    this.track.append(this.thumb);
    // The arrows and the track are the slider's own drawing, nothing of their own to a
    // screen reader.
    for (const drawn of [this.leftArrow, this.track, this.rightArrow]) {
      drawn.setAttribute('aria-hidden', 'true');
    }
    this.element.append(this.leftArrow, this.track, this.rightArrow);
    for (const arrow of [this.leftArrow, this.rightArrow]) {
      Object.assign(arrow.style, { width: `${height}px` });
    }
    Object.assign(this.track.style, { left: `${height}px`, right: `${height}px` });

    this.element.addEventListener('pointerdown', (event) => this.pointerDown(event));
    this.element.addEventListener('keydown', (event) => this.keyDown(event));
    this.layout();
  }

  // "0.50 litres, constant": what a screen reader says instead of the position.
  setAccessibleValue(words) {
    this.element.setAttribute('aria-valuetext', words);
  }

  setState(min, max, position, page) {
    this.state = { min, max, position, page };
    this.element.setAttribute('aria-valuemin', Math.min(min, max));
    this.element.setAttribute('aria-valuemax', Math.max(min, max));
    this.element.setAttribute('aria-valuenow', position);
    this.layout();
  }

  // The thumb's length: a tenth of the range as the visible part, and never shorter than the
  // desktop style's shortest thumb. The track is what the arrows leave inside the border, so
  // that the thumb at either end meets its arrow and does not cover it.
  geometry() {
    const low = Math.min(this.state.min, this.state.max);
    const span = Math.max(this.state.min, this.state.max) - low;
    const track = Math.max(this.width - 2 * BORDER - 2 * this.height, 0);
    const shown = Math.max(Math.floor(span / 10), 1);
    const thumb = Math.min(track, Math.max(SHORTEST_THUMB, Math.round(track * shown / (span + shown))));
    return { low, span, track, thumb, travel: Math.max(track - thumb, 0) };
  }

  layout() {
    const { low, span, thumb, travel } = this.geometry();
    const offset = span > 0 ? Math.round((this.state.position - low) / span * travel) : 0;
    Object.assign(this.thumb.style, { left: `${offset}px`, width: `${thumb}px` });
  }

  pointerDown(event) {
    if (event.button !== 0) return;
    event.preventDefault();
    this.element.focus();
    this.element.setPointerCapture(event.pointerId);
    const end = () => {
      this.stopRepeat();
      this.element.onpointermove = null;
      this.element.onpointerup = null;
      this.element.onpointercancel = null;
      this.act(Action.EndScroll, 0);
    };
    this.element.onpointerup = end;
    this.element.onpointercancel = end;

    if (event.target === this.thumb) {
      this.dragThumb(event);
    } else if (event.target === this.leftArrow || event.target === this.rightArrow) {
      const arrow = event.target;
      const action = arrow === this.leftArrow ? Action.LineLeft : Action.LineRight;
      // Repeats only while the pointer is over the arrow it pressed.
      let over = true;
      this.element.onpointermove = (move) => { over = this.isOver(arrow, move); };
      this.startRepeat(() => over && this.act(action, 0));
    } else if (event.target === this.track) {
      let pointerX = event.clientX;
      this.element.onpointermove = (move) => { pointerX = move.clientX; };
      const towards = () => {
        const box = this.thumb.getBoundingClientRect();
        if (pointerX < box.left) return Action.PageLeft;
        if (pointerX >= box.right) return Action.PageRight;
        return null;
      };
      const first = towards();
      this.startRepeat(() => {
        // Stops once the thumb has reached the pointer, and never turns back.
        if (towards() === first && first !== null) this.act(first, 0);
      });
    }
  }

  dragThumb(event) {
    const grabbedAt = event.clientX - this.thumb.getBoundingClientRect().left;
    const trackLeft = () => this.track.getBoundingClientRect().left;
    // The lab may be drawn shrunk (main.js): the pointer's travel on the screen is in the
    // shrunk pixels, the thumb's in the bar's own.
    const shown = this.track.getBoundingClientRect().width;
    const scale = this.track.offsetWidth > 0 && shown > 0 ? shown / this.track.offsetWidth : 1;
    let reported = this.state.position;
    this.element.onpointermove = (move) => {
      const { low, span, travel } = this.geometry();
      if (travel <= 0) return;
      const offset = Math.min(Math.max((move.clientX - grabbedAt - trackLeft()) / scale, 0),
                              travel);
      const position = low + Math.round(offset / travel * span);
      if (position === reported) return;
      reported = position;
      this.act(Action.Thumb, position);
    };
  }

  // Over the arrow as a press would find it, so that on a touch screen its margin beyond
  // what is drawn counts too (molvap.css).
  isOver(element, event) {
    return document.elementFromPoint(event.clientX, event.clientY)?.closest('.arrow') === element;
  }

  startRepeat(step) {
    this.stopRepeat();
    step();
    this.repeat = setTimeout(() => {
      this.repeat = setInterval(step, REPEAT_INTERVAL_MS);
    }, REPEAT_DELAY_MS);
  }

  stopRepeat() {
    clearTimeout(this.repeat);
    clearInterval(this.repeat);
    this.repeat = null;
  }

  keyDown(event) {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const action = KEY_ACTIONS[event.key];
    if (action === undefined) return;
    event.preventDefault();
    this.act(action, 0);
    this.act(Action.EndScroll, 0);
  }
}
