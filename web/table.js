// The program's tables (platform/TableView.h) as ARIA grids. The page keeps every cell the
// program sent and puts in the DOM only the rows in view and a few more, so that ten
// thousand rows scroll as lightly as ten; a screen reader still hears the grid's full
// size from aria-rowcount and each row's place from aria-rowindex. The program never
// hears of the scrolling and is never asked for a cell: it may be suspended under a
// message box while the reader scrolls.
//
// One cell is the grid's stop in the page's Tab round (a roving tabindex): the arrows,
// Page Up/Down, Home/End and Ctrl+Home/End move it and bring it into view. The header row
// is the grid's first row and can be reached too, as a screen reader expects.
import { moveFocus } from './focus.js';

// Rows drawn beyond each edge of the view, so that a small scroll shows drawn rows at once.
const ROWS_BEYOND = 8;
// Rows measured for the columns' widths when rows come: enough to meet the widest of values
// that are all of a width, without measuring ten thousand.
const ROWS_MEASURED = 50;
// The cells' padding on each side (molvap.css) and a little room, in CSS pixels.
const CELL_ROOM = 8;

// A number stays on the right in either direction, lined up on its last digit.
const NUMBER = /^[-+\d.,eE ]*\d[-+\d.,eE ]*$/;

const ruler = document.createElement('canvas').getContext('2d');

function div(className, role) {
  const element = document.createElement('div');
  if (className) element.className = className;
  if (role) element.setAttribute('role', role);
  return element;
}

export class TableView {
  constructor(id, x, y, width, height) {
    this.id = id;
    this.headers = [];
    this.rows = [];
    this.widths = [];
    // The active cell: row 0 is the header row, data row i is row i + 1.
    this.active = { row: 0, column: 0 };
    // The data rows in the DOM, by index: a row stays the same element while it is drawn,
    // so that the focus and a screen reader's place in it survive a scroll.
    this.drawn = new Map();
    this.rowHeight = 0;
    this.frame = 0;

    this.element = div('table-view', 'grid');
    this.element.dataset.control = id;
    this.element.setAttribute('aria-readonly', 'true');
    // The lab keeps left to right; the table runs as the page's language does.
    this.element.dir = document.documentElement.dir === 'rtl' ? 'rtl' : 'ltr';
    // Focus given to the grid as a whole (the Tab round's stop) goes on to its active cell.
    this.element.tabIndex = -1;
    Object.assign(this.element.style, {
      left: `${x}px`, top: `${y}px`, width: `${width}px`, height: `${height}px`,
    });
    this.head = div('head', 'rowgroup');
    this.headRow = div('row', 'row');
    this.headRow.setAttribute('aria-rowindex', '1');
    this.head.append(this.headRow);
    this.body = div('body', 'rowgroup');
    this.element.append(this.head, this.body);

    this.element.addEventListener('focus', () => this.focusActive());
    this.element.addEventListener('scroll', () => this.drawSoon());
    this.element.addEventListener('keydown', (event) => this.keyDown(event));
    this.element.addEventListener('pointerdown', (event) => this.pointerDown(event));
    new ResizeObserver(() => this.drawSoon()).observe(this.element);
    this.update();
  }

  setName(name) {
    this.element.setAttribute('aria-label', name);
  }

  setColumns(headers) {
    this.headers = headers;
    this.rows = [];
    this.widths = headers.map(() => 0);
    this.active = { row: 0, column: 0 };
    this.forgetRows();
    this.headRow.replaceChildren(...headers.map((header, column) => {
      const cell = div('cell', 'columnheader');
      cell.textContent = header;
      cell.setAttribute('aria-colindex', column + 1);
      return cell;
    }));
    this.measure(headers);
    this.update();
  }

  // Rows at the end; a grid scrolled to its bottom stays there, to show them.
  appendRows(rows) {
    const atBottom = this.atBottom();
    const first = this.rows.length;
    for (const row of rows) {
      while (row.length < this.headers.length) row.push('');
      this.rows.push(row);
    }
    for (const row of rows.slice(0, ROWS_MEASURED)) this.measure(row);
    for (const row of rows.slice(Math.max(ROWS_MEASURED, rows.length - ROWS_MEASURED))) {
      this.measure(row);
    }
    if (first === 0 && rows.length > 0 && this.active.row === 0 &&
        !this.element.contains(document.activeElement)) {
      this.active.row = 1;
    }
    this.update();
    if (atBottom) this.element.scrollTop = this.element.scrollHeight;
    this.draw();
  }

  clearRows() {
    this.rows = [];
    this.active.row = 0;
    this.forgetRows();
    this.update();
  }

  atBottom() {
    const { scrollTop, clientHeight, scrollHeight } = this.element;
    return scrollTop + clientHeight >= scrollHeight - 1;
  }

  // Widens the columns to `texts` in the grid's font; a column never narrows while the
  // reader looks at it. A header of two lines is as wide as its wider line: the canvas
  // would measure its line break as a space.
  measure(texts) {
    if (!this.font) {
      const style = getComputedStyle(this.element);
      this.font = `${style.fontSize} ${style.fontFamily}`;
    }
    ruler.font = this.font;
    texts.forEach((text, column) => {
      if (column >= this.widths.length) return;
      const widest = Math.max(...text.split('\n').map((line) => ruler.measureText(line).width));
      const wide = Math.ceil(widest) + 2 * CELL_ROOM;
      if (wide > this.widths[column]) this.widths[column] = wide;
    });
  }

  // The grid's size and columns after a change of its rows or columns, then its rows.
  update() {
    this.element.setAttribute('aria-rowcount', this.rows.length + 1);
    this.element.setAttribute('aria-colcount', this.headers.length);
    const columns = this.widths.map((width) => `${width}px`).join(' ');
    this.element.style.setProperty('--table-columns', columns || 'none');
    this.active.row = Math.min(this.active.row, this.rows.length);
    this.active.column = Math.max(0, Math.min(this.active.column, this.headers.length - 1));
    this.measureRows();
    this.body.style.height = `${this.rows.length * this.rowHeight}px`;
    this.draw();
  }

  // The height of a data row as drawn now (the reader's font may be larger than ours); the
  // header row may be taller, with its units on a line of their own.
  measureRows() {
    const sample = this.drawn.values().next().value;
    const height = sample ? sample.getBoundingClientRect().height / this.scale() : 0;
    if (height > 0) this.rowHeight = height;
    else if (this.rowHeight === 0) this.rowHeight = Math.ceil(this.fontSize() * 1.25) + 5;
  }

  fontSize() {
    return parseFloat(getComputedStyle(this.element).fontSize) || 12;
  }

  // The lab may be drawn shrunk (main.js): the grid's own pixels against the screen's.
  scale() {
    const shown = this.element.getBoundingClientRect().height;
    return this.element.offsetHeight > 0 && shown > 0 ? shown / this.element.offsetHeight : 1;
  }

  drawSoon() {
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.measureRows();
      this.body.style.height = `${this.rows.length * this.rowHeight}px`;
      this.draw();
    });
  }

  forgetRows() {
    this.drawn.clear();
    this.body.replaceChildren();
  }

  // The data rows in view and a few beyond, and always the active one, so that the focus
  // never falls out of the grid with its row.
  draw() {
    const height = this.rowHeight || 20;
    const top = Math.max(0, this.element.scrollTop);
    const first = Math.max(0, Math.floor(top / height) - ROWS_BEYOND);
    const last = Math.min(this.rows.length - 1,
                          Math.ceil((top + this.element.clientHeight) / height) + ROWS_BEYOND);
    const activeData = this.active.row - 1;
    const wanted = (row) => (row >= first && row <= last) || row === activeData;
    for (const [row, element] of this.drawn) {
      if (!wanted(row)) {
        element.remove();
        this.drawn.delete(row);
      }
    }
    for (let row = first; row <= last; ++row) this.drawRow(row, height);
    if (activeData >= 0) this.drawRow(activeData, height);
    // The roving tabindex: the active cell is the grid's one stop.
    for (const [row, element] of this.drawn) {
      const active = row === activeData;
      if (active) element.setAttribute('aria-selected', 'true');
      else element.removeAttribute('aria-selected');
      [...element.children].forEach((cell, column) => {
        cell.tabIndex = active && column === this.active.column ? 0 : -1;
      });
    }
    [...this.headRow.children].forEach((cell, column) => {
      cell.tabIndex = this.active.row === 0 && column === this.active.column ? 0 : -1;
    });
  }

  drawRow(row, height) {
    const top = `${row * height}px`;
    const drawn = this.drawn.get(row);
    if (drawn) {
      drawn.style.top = top;
      return;
    }
    const element = div('row', 'row');
    element.setAttribute('aria-rowindex', row + 2);
    element.style.top = top;
    element.append(...this.rows[row].map((text, column) => {
      const cell = div(NUMBER.test(text) ? 'cell number' : 'cell', 'gridcell');
      cell.textContent = text;
      cell.setAttribute('aria-colindex', column + 1);
      cell.tabIndex = -1;
      return cell;
    }));
    this.drawn.set(row, element);
    this.body.append(element);
  }

  activeCell() {
    const row = this.active.row === 0 ? this.headRow : this.drawn.get(this.active.row - 1);
    return row?.children[this.active.column] ?? null;
  }

  focusActive({ scroll = true } = {}) {
    const cell = this.activeCell();
    if (!cell) return;
    if (document.activeElement !== cell) moveFocus(cell);
    if (scroll) this.scrollToActive(cell);
  }

  // The active cell in full view: below the header row, which stays at the top.
  scrollToActive(cell) {
    if (this.active.row > 0) {
      const header = this.head.offsetHeight;
      const top = (this.active.row - 1) * this.rowHeight;
      const view = this.element.clientHeight - header;
      if (top < this.element.scrollTop) this.element.scrollTop = top;
      else if (top + this.rowHeight > this.element.scrollTop + view) {
        this.element.scrollTop = top + this.rowHeight - view;
      }
    }
    // Across, the browser knows which way the columns run.
    const { left, right } = cell.getBoundingClientRect();
    const box = this.element.getBoundingClientRect();
    if (left < box.left || right > box.right) {
      cell.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
  }

  moveTo(row, column) {
    this.active = { row: Math.max(0, Math.min(row, this.rows.length)),
                    column: Math.max(0, Math.min(column, this.headers.length - 1)) };
    // The new row is drawn first, then brought into view with the rows around it.
    this.draw();
    this.focusActive();
    this.draw();
  }

  // The data rows that fit below the header row, less one, so that a page keeps one row of
  // the page before in sight.
  pageRows() {
    const view = this.element.clientHeight - this.head.offsetHeight;
    return Math.max(1, Math.floor(view / (this.rowHeight || 20)) - 1);
  }

  keyDown(event) {
    if (event.altKey || event.metaKey || this.headers.length === 0) return;
    const { row, column } = this.active;
    const rtl = this.element.dir === 'rtl';
    const control = event.ctrlKey;
    const moves = {
      ArrowDown: [row + 1, column], ArrowUp: [row - 1, column],
      ArrowRight: [row, column + (rtl ? -1 : 1)], ArrowLeft: [row, column + (rtl ? 1 : -1)],
      PageDown: [row + this.pageRows(), column], PageUp: [row - this.pageRows(), column],
      Home: control ? [0, 0] : [row, 0],
      End: control ? [this.rows.length, this.headers.length - 1] : [row, this.headers.length - 1],
    };
    const move = moves[event.key];
    if (!move || (control && event.key !== 'Home' && event.key !== 'End')) return;
    event.preventDefault();
    this.moveTo(...move);
  }

  pointerDown(event) {
    const cell = event.target.closest?.('.cell');
    if (!cell || !this.element.contains(cell)) return;
    const rowElement = cell.parentElement;
    const row = Number(rowElement.getAttribute('aria-rowindex')) - 1;
    const column = [...rowElement.children].indexOf(cell);
    this.active = { row, column };
    this.draw();
    this.focusActive({ scroll: false });
  }
}

// The page's side of platform/web/TableView.cpp, for main.js's imports. `text(pointer,
// length)` reads a string from the module's memory; `controlsOf(window)` is the element
// that holds that window's controls; `tables` gets each table under its id, for the
// page's other imports that name a control by id (its accessible name).
export function tableImports({ text, controlsOf, tables = new Map() }) {
  return {
    create_table: (window, id, x, y, width, height) => {
      const table = new TableView(id, x, y, width, height);
      controlsOf(window).append(table.element);
      tables.set(id, table);
    },
    table_name: (id, pointer, length) => tables.get(id)?.setName(text(pointer, length)),
    table_columns: (id, count, pointer, length) => {
      const headers = count > 0 ? text(pointer, length).split('\t') : [];
      tables.get(id)?.setColumns(headers);
    },
    table_rows: (id, pointer, length) => {
      const rows = text(pointer, length).split('\n').map((row) => row.split('\t'));
      tables.get(id)?.appendRows(rows);
    },
    table_clear: (id) => tables.get(id)?.clearRows(),
  };
}
