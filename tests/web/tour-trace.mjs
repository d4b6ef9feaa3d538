// Where the tour's state graph must put its dots, worked out here from the gas law and the
// graph's scales, tick by tick, independently of the program: the box of every dot in
// client pixels, B being the client area's bottom.
const R = 0.0821;

// Halves away from zero; every value here is positive.
const round = (x) => Math.floor(x + 0.5);

// Pixels on the graph: x from the axes' corner at 70, y above the axis line at B - 45.
const scale = {
  moles: { x: (n) => round(70 + 500 * n) },
  volume: { x: (v) => round(70 + 67 * (v - 0.5)), y: (v) => round(67 * (v - 0.5)) },
  temperature: { x: (t) => 70 + round((t - 200) / 2), y: (t) => round((t - 200) / 2) },
  pressure: { y: (p) => round((100 * p) / 15) },
};

// The states of each step's ticks, from the start-up state on, as the bars move them.
function tourStates() {
  const steps = [];
  let state = { volume: 0.5, moles: 0, temperature: 298, pressure: 0 };
  const run = (ticks, next) => {
    const states = [];
    for (let i = 1; i <= ticks; ++i) {
      state = { ...state, ...next(i, state) };
      states.push(state);
    }
    steps.push(states);
  };
  const pressureOf = (s) => (s.moles * R * s.temperature) / s.volume;
  const volumeOf = (s) => (s.moles * R * s.temperature) / s.pressure;
  // One: moles up by a bar step of 1 in 500 to 0.2 mol.
  run(100, (i, s) => {
    const moles = i / 500;
    return { moles, pressure: pressureOf({ ...s, moles }) };
  });
  // Two: volume up by 5 bar steps to 2.0 L.
  run(30, (i, s) => {
    const volume = (5 * i) / 100 + 0.5;
    return { volume, pressure: pressureOf({ ...s, volume }) };
  });
  // Three: temperature down by 5 K; the bar stops at 200 K, so the last step is 3 K.
  run(20, (i, s) => {
    const temperature = Math.max(98 - 5 * i, 0) + 200;
    return { temperature, volume: volumeOf({ ...s, temperature }) };
  });
  // Four: temperature up by 5 K to 400 K.
  run(40, (i, s) => {
    const temperature = 5 * i + 200;
    return { temperature, pressure: pressureOf({ ...s, temperature }) };
  });
  // Five: moles down by 5 bar steps to 0.1 mol.
  run(10, (i, s) => {
    const moles = (100 - 5 * i) / 500;
    return { moles, volume: volumeOf({ ...s, moles }) };
  });
  // Six: moles up by 5 bar steps to 0.2 mol; the temperature follows, in whole kelvin.
  run(10, (i, s) => {
    const moles = (50 + 5 * i) / 500;
    return { moles, temperature: round((s.pressure * s.volume) / (R * moles)) };
  });
  return steps;
}

// Each step's pair of quantities: the one along the x axis, the one up the y axis. The
// moles-volume dot sits 2 pixels lower than the others.
const PAIRS = [
  { x: 'moles', y: 'pressure' },
  { x: 'volume', y: 'pressure' },
  { x: 'temperature', y: 'volume' },
  { x: 'temperature', y: 'pressure' },
  { x: 'moles', y: 'volume', lower: 2 },
  { x: 'moles', y: 'temperature' },
];

// For each of the six steps, the boxes (left, top, right, bottom; right and bottom left
// out) of its dots.
export function tourTraces(B) {
  return tourStates().map((states, step) => {
    const { x, y, lower = 0 } = PAIRS[step];
    return states.map((state) => {
      const px = scale[x].x(state[x]);
      const py = scale[y].y(state[y]);
      return { left: px - 2, top: B - 47 + lower - py, right: px + 2, bottom: B - 43 + lower - py };
    });
  });
}

// The states at the end of each step, for the bars and texts.
export const tourEnds = () => tourStates().map((states) => states.at(-1));

// The graph's plot area, right of the y axis and above the x axis (right and bottom left
// out): only dots are drawn there; the axis names lie outside it and are blue.
export const plotArea = (B) => ({ left: 71, top: B - 152, right: 180, bottom: B - 45 });

// The dark pixels ([x, y]) of the plot area against `dots`, the expected boxes: those that
// lie in no box (one pixel of slack), and the boxes with no dark pixel in them; at most
// five of each, to read in a failure.
export function traceErrors(dark, dots, area) {
  const inBox = ([x, y], box, slack) => x >= box.left - slack && x < box.right + slack &&
                                        y >= box.top - slack && y < box.bottom + slack;
  const stray = dark.filter((pixel) => !dots.some((box) => inBox(pixel, box, 1)));
  const missing = dots.filter((box) => box.right > area.left &&
                                       !dark.some((pixel) => inBox(pixel, box, 0)));
  return { stray: stray.slice(0, 5), missing: missing.slice(0, 5) };
}
