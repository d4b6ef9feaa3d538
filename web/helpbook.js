// A help book's HTML made safe to show in the page. The books are the program's own, but
// the page treats them as text from elsewhere all the same: the parser runs no script, and
// what is kept of the result is only what a book needs — headings, paragraphs, lists,
// tables, emphasis, anchors — with no handler, no style and no link that leaves the book
// except to a web address, which opens in a tab of its own.
import { tr } from './catalogue.js';

// Elements a book may use; any other is replaced by its content.
const KEPT = new Set([
  'a', 'abbr', 'b', 'big', 'blockquote', 'br', 'caption', 'center', 'code', 'dd', 'div', 'dl',
  'dt', 'em', 'font', 'h1', 'h2', 'h3', 'h4', 'h5', 'h6', 'hr', 'i', 'kbd', 'li', 'ol', 'p',
  'pre', 'samp', 'small', 'span', 'strong', 'sub', 'sup', 'table', 'tbody', 'td', 'tfoot',
  'th', 'thead', 'tr', 'tt', 'u', 'ul', 'var',
]);
// Elements whose content is no text for the reader: dropped whole.
const DROPPED = new Set([
  'script', 'style', 'template', 'noscript', 'iframe', 'frame', 'frameset', 'object', 'embed',
  'applet', 'form', 'input', 'button', 'select', 'textarea', 'link', 'meta', 'base', 'svg',
  'math', 'img', 'video', 'audio', 'canvas', 'head', 'title',
]);
// Attributes that only lay out or name: nothing here can run, load or navigate.
const ATTRIBUTES = new Set([
  'align', 'valign', 'border', 'cellpadding', 'cellspacing', 'colspan', 'rowspan', 'width',
  'height', 'start', 'type', 'summary', 'title', 'name', 'id',
]);
const OUTSIDE = /^(https?:|mailto:)/i;

function clean(node) {
  for (const child of [...node.childNodes]) {
    if (child.nodeType === Node.TEXT_NODE) continue;
    if (child.nodeType !== Node.ELEMENT_NODE) {
      child.remove();
      continue;
    }
    const tag = child.localName;
    if (DROPPED.has(tag) || child.namespaceURI !== 'http://www.w3.org/1999/xhtml') {
      child.remove();
      continue;
    }
    clean(child);
    if (!KEPT.has(tag)) {
      child.replaceWith(...child.childNodes);
      continue;
    }
    const href = tag === 'a' ? (child.getAttribute('href') ?? '').trim() : '';
    for (const { name } of [...child.attributes]) {
      if (!ATTRIBUTES.has(name)) child.removeAttribute(name);
    }
    if (href.startsWith('#')) {
      child.setAttribute('href', href);
    } else if (OUTSIDE.test(href)) {
      child.setAttribute('href', href);
      child.setAttribute('target', '_blank');
      child.setAttribute('rel', 'noopener noreferrer');
    }
  }
}

// The book's title (its <title>, or "Help") and its body as a fragment to show.
export function inertBook(html) {
  const document = new DOMParser().parseFromString(html, 'text/html');
  const title = document.title.trim() || tr('help', 'Help');
  clean(document.body);
  const fragment = new DocumentFragment();
  fragment.append(...document.body.childNodes);
  return { title, fragment };
}
