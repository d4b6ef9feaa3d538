// The lab's picture as the user sees it. The program's store holds the scene; the scroll
// bars and value texts are elements over it, which a page cannot read back as pixels. So the
// picture is composed: the store's pixels as they are, and over them each control that shows
// drawn as the page draws it, from its computed style and its box on the page, at the
// store's scale. Only the window's own controls go in: the owned windows, the menus and the
// help book are windows of their own. Focus rings and shadows are left out: they belong to
// using the page, not to a worksheet.

// The canvas that shows a store of `width` x `height` device pixels: the main window's
// first, then an owned window's.
function canvasShowing(width, height) {
  const canvases = [document.getElementById('scene'),
                    ...document.querySelectorAll('.owned-window canvas')];
  return canvases.find((canvas) => canvas && canvas.width === width && canvas.height === height);
}

// The element holding the window's controls, beside its canvas.
function controlsBeside(canvas) {
  return [...canvas.parentElement.children].find((element) =>
    element !== canvas && (element.id === 'controls' || element.classList.contains('controls')));
}

const shows = (element) => element.getClientRects().length > 0 &&
  getComputedStyle(element).visibility !== 'hidden';

// Whether a computed colour puts anything on the picture.
const painted = (colour) => colour && colour !== 'transparent' && !/^rgba\(.*,\s*0\)$/.test(colour);

// Logical lengths of a computed value: px as they are, a percentage of `whole`.
function length(value, whole) {
  if (value.endsWith('%')) return (parseFloat(value) / 100) * whole;
  const number = parseFloat(value);
  return Number.isFinite(number) ? number : 0;
}

// Where the page's boxes land in the picture. The lab may be drawn shrunk (a transform), so
// a box on the screen is divided by the shrink back into the lab's own pixels, which the
// store draws at `scale` device pixels each. Boxes snap to device pixels as the browser
// draws them.
class Placement {
  constructor(canvas, width) {
    const box = canvas.getBoundingClientRect();
    this.left = box.left;
    this.top = box.top;
    this.shrink = canvas.offsetWidth > 0 ? box.width / canvas.offsetWidth : 1;
    this.scale = canvas.offsetWidth > 0 ? Math.max(1, Math.round(width / canvas.offsetWidth)) : 1;
  }

  x(pageX) { return ((pageX - this.left) / this.shrink) * this.scale; }
  y(pageY) { return ((pageY - this.top) / this.shrink) * this.scale; }

  // A page rectangle as snapped device pixels { left, top, right, bottom }.
  box(rect) {
    return { left: Math.round(this.x(rect.left)), top: Math.round(this.y(rect.top)),
             right: Math.round(this.x(rect.right)), bottom: Math.round(this.y(rect.bottom)) };
  }
}

// A box with its background and its four borders, each border the trapezium CSS draws (so
// that a box of no size with one coloured border is the triangle the arrows are made of).
// `outer` is the border box in device pixels; widths are in device pixels.
function paintBox(context, style, outer, scale) {
  const widths = ['Top', 'Right', 'Bottom', 'Left'].map((side) =>
    (style[`border${side}Style`] === 'none' || style[`border${side}Style`] === 'hidden')
      ? 0 : parseFloat(style[`border${side}Width`]) * scale);
  const [top, right, bottom, left] = widths;
  const inner = { left: outer.left + left, top: outer.top + top,
                  right: outer.right - right, bottom: outer.bottom - bottom };
  if (painted(style.backgroundColor)) {
    context.fillStyle = style.backgroundColor;
    context.fillRect(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
  }
  const sides = [
    [top, style.borderTopColor, [[outer.left, outer.top], [outer.right, outer.top],
                                 [inner.right, inner.top], [inner.left, inner.top]]],
    [right, style.borderRightColor, [[outer.right, outer.top], [outer.right, outer.bottom],
                                     [inner.right, inner.bottom], [inner.right, inner.top]]],
    [bottom, style.borderBottomColor, [[outer.right, outer.bottom], [outer.left, outer.bottom],
                                       [inner.left, inner.bottom], [inner.right, inner.bottom]]],
    [left, style.borderLeftColor, [[outer.left, outer.bottom], [outer.left, outer.top],
                                   [inner.left, inner.top], [inner.left, inner.bottom]]],
  ];
  // Borders of one colour all round are a frame: drawn as one, their corners are whole
  // pixels, where two trapezia meeting on the diagonal would each half-cover them.
  const colours = new Set(sides.filter(([width]) => width > 0).map(([, colour]) => colour));
  if (colours.size === 1 && widths.every((width) => width > 0)) {
    const [colour] = colours;
    if (!painted(colour)) return;
    context.fillStyle = colour;
    context.beginPath();
    context.rect(outer.left, outer.top, outer.right - outer.left, outer.bottom - outer.top);
    context.rect(inner.left, inner.top, inner.right - inner.left, inner.bottom - inner.top);
    context.fill('evenodd');
    return;
  }
  for (const [width, colour, corners] of sides) {
    if (width <= 0 || !painted(colour)) continue;
    context.fillStyle = colour;
    context.beginPath();
    for (const [x, y] of corners) context.lineTo(x, y);
    context.closePath();
    context.fill();
  }
}

// A generated box (::before, ::after) of an element, placed absolutely in its padding box as
// the scroll bars' arrows are: its border box in device pixels, or null when it shows nothing.
function pseudoBox(style, parentOuter, parentStyle, scale) {
  if (style.content === 'none' || style.content === 'normal' || style.display === 'none') return null;
  const padLeft = parentOuter.left + parseFloat(parentStyle.borderLeftWidth) * scale;
  const padTop = parentOuter.top + parseFloat(parentStyle.borderTopWidth) * scale;
  const padWidth = (parentOuter.right - parentOuter.left) / scale -
    parseFloat(parentStyle.borderLeftWidth) - parseFloat(parentStyle.borderRightWidth);
  const padHeight = (parentOuter.bottom - parentOuter.top) / scale -
    parseFloat(parentStyle.borderTopWidth) - parseFloat(parentStyle.borderBottomWidth);
  const borders = style.boxSizing === 'border-box' ? [0, 0] : [
    parseFloat(style.borderLeftWidth) + parseFloat(style.borderRightWidth),
    parseFloat(style.borderTopWidth) + parseFloat(style.borderBottomWidth)];
  const width = length(style.width, padWidth) + borders[0];
  const height = length(style.height, padHeight) + borders[1];
  const x = length(style.left, padWidth) + length(style.marginLeft, padWidth);
  const y = length(style.top, padHeight) + length(style.marginTop, padWidth);
  // Snapped to device pixels as the browser draws it: a triangle at half a pixel would
  // come out blurred.
  const left = Math.round(padLeft + x * scale);
  const top = Math.round(padTop + y * scale);
  return { left, top, right: left + Math.round(width * scale),
           bottom: top + Math.round(height * scale) };
}

// Each line of the element's own text where the page laid it out, in its computed font and
// colour: the alignment and padding are in where the line stands.
function paintText(context, element, style, place) {
  for (const node of element.childNodes) {
    if (node.nodeType !== Node.TEXT_NODE || node.textContent.trim() === '') continue;
    const range = document.createRange();
    range.selectNodeContents(node);
    const lines = [...range.getClientRects()];
    const texts = node.textContent.split('\n');
    const pairs = lines.length === texts.length ? texts.map((text, i) => [text, lines[i]])
                                                : [[node.textContent, lines[0]]];
    const size = parseFloat(style.fontSize) * place.scale;
    context.font = `${style.fontStyle} ${style.fontWeight} ${size}px ${style.fontFamily}`;
    context.fillStyle = style.color;
    context.direction = style.direction;
    context.textAlign = 'left';
    context.textBaseline = 'alphabetic';
    for (const [text, line] of pairs) {
      if (!line) continue;
      // A line's box is its font's ascent over its descent, as the canvas measures them.
      const metrics = context.measureText(text);
      const ascent = metrics.fontBoundingBoxAscent ?? metrics.actualBoundingBoxAscent;
      const descent = metrics.fontBoundingBoxDescent ?? metrics.actualBoundingBoxDescent;
      const top = place.y(line.top);
      const height = place.y(line.bottom) - top;
      context.fillText(text, place.x(line.left), top + (height - ascent - descent) / 2 + ascent);
    }
  }
}

// The element, its generated boxes and its children, in the order the page paints them.
function paintElement(context, element, place) {
  if (!shows(element)) return;
  const style = getComputedStyle(element);
  const outer = place.box(element.getBoundingClientRect());
  paintBox(context, style, outer, place.scale);
  paintText(context, element, style, place);
  const before = pseudoBox(getComputedStyle(element, '::before'), outer, style, place.scale);
  if (before) paintBox(context, getComputedStyle(element, '::before'), before, place.scale);
  for (const child of element.children) paintElement(context, child, place);
  const after = pseudoBox(getComputedStyle(element, '::after'), outer, style, place.scale);
  if (after) paintBox(context, getComputedStyle(element, '::after'), after, place.scale);
}

// Draws the controls of the window whose store `canvas` (a copy of it, `width` x `height`
// device pixels) holds over it, as the page shows them now.
export function drawControls(canvas) {
  const shown = canvasShowing(canvas.width, canvas.height);
  const controls = shown && controlsBeside(shown);
  if (!controls) return;
  const place = new Placement(shown, canvas.width);
  const context = canvas.getContext('2d');
  for (const control of controls.children) paintElement(context, control, place);
}
