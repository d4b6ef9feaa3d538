// Whether a box's texts fit, measured in the page: run with page.evaluate(boxFaults,
// { selector, texts }). `selector` names the box; `texts` the elements whose texts it shows.
// A text fits when nothing of it is cut off (its element's content is no wider or taller
// than the element), it lies inside the box, and it meets no other text. The faults are
// returned as words, an empty list when all fit. It uses nothing outside itself.
export function boxFaults({ selector, texts }) {
  const box = document.querySelector(selector);
  if (!box) return [`no ${selector} on the page`];
  const outer = box.getBoundingClientRect();
  const SLACK = 1;
  const faults = [];
  const measured = [];
  for (const element of (box.matches('body') ? document : box).querySelectorAll(texts)) {
    if (element.getClientRects().length === 0 || !element.textContent.trim()) continue;
    const name = `${element.className || element.localName} "${element.textContent.trim().slice(0, 40)}"`;
    if (element.clientWidth > 0 && (element.scrollWidth > element.clientWidth + SLACK ||
                                    element.scrollHeight > element.clientHeight + SLACK)) {
      faults.push(`${name} is cut off: ${element.scrollWidth}x${element.scrollHeight} in ` +
                  `${element.clientWidth}x${element.clientHeight}`);
    }
    const range = document.createRange();
    range.selectNodeContents(element);
    const text = range.getBoundingClientRect();
    if (text.width === 0) continue;
    if (text.left < outer.left - SLACK || text.right > outer.right + SLACK ||
        text.top < outer.top - SLACK || text.bottom > outer.bottom + SLACK) {
      faults.push(`${name} runs out of ${selector}`);
    }
    measured.push({ name, text });
  }
  for (let i = 0; i < measured.length; ++i) {
    for (let j = i + 1; j < measured.length; ++j) {
      const a = measured[i].text;
      const b = measured[j].text;
      const across = Math.min(a.right, b.right) - Math.max(a.left, b.left);
      const down = Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top);
      if (across > SLACK && down > SLACK) faults.push(`${measured[i].name} meets ${measured[j].name}`);
    }
  }
  return faults;
}
