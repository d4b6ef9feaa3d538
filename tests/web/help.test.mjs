// The help books in the browser edition, in Debian's headless chromium: Help Index and
// Using Help open the program's books beside the lab, which goes on running beneath them;
// the contents links move within a book; Escape and the close button give the lab back;
// Exit closes every book; and a book's HTML is shown inert.
// Run by scripts/web-test.sh over build/web/site.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { labForFile } from './browser.mjs';
import { barTexts, choose } from './lab-actions.mjs';

let page;
let problems;
let shot;
labForFile((lab) => ({ page, problems, shot } = lab));

// The books that show, as assistive technology names them, with where each stands: its
// scroll position, whether it holds the focus, and which is on top.
const books = () => page.evaluate(() => [...document.querySelectorAll('.help-book')]
  .filter((frame) => !frame.hidden)
  .map((frame) => {
    const book = frame.querySelector('.book');
    return {
      name: document.getElementById(frame.getAttribute('aria-labelledby'))?.textContent,
      role: frame.getAttribute('role'),
      scrollTop: book.scrollTop,
      focused: frame.contains(document.activeElement),
      raised: frame.classList.contains('raised'),
    };
  }));

// How far below the top of the book's view the heading with `text` stands, in pixels.
const headingOffset = (text) => page.evaluate((text) => {
  const book = document.querySelector('.help-book:not([hidden]) .book');
  const heading = [...book.shadowRoot.querySelectorAll('h1, h2, h3')]
    .find((element) => element.textContent.trim() === text);
  return heading.getBoundingClientRect().top - book.getBoundingClientRect().top;
}, text);

// The canvas inside the beaker's walls, hashed: it changes while the molecules move.
const beakerPicture = () => page.evaluate(() => {
  const canvas = document.getElementById('scene');
  const { width, height } = canvas;
  const { data } = canvas.getContext('2d').getImageData(0, Math.floor(height / 2), width,
                                                        height - Math.floor(height / 2));
  let hash = 2166136261;
  for (let i = 0; i < data.length; ++i) hash = Math.imul(hash ^ data[i], 16777619);
  return hash >>> 0;
});

const molesText = async () => (await barTexts(page))[1];

test('Help Index opens the program\'s book at its contents while the molecules go on', async () => {
  assert.deepEqual(await books(), [], 'no book before one is asked for');
  // Molecules to move: moles up by the keyboard, then Start.
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  for (let i = 0; i < 10; ++i) await page.keyboard.press('PageDown');
  assert.equal(await molesText(), '0.040');
  await page.keyboard.press('Alt+s');
  const barWithFocus = await page.evaluate(() => document.activeElement.getAttribute('aria-label'));

  await choose(page, 'Help', 'Help Index');
  assert.deepEqual(await books(), [{ name: 'Molvap Help', role: 'dialog', scrollTop: 0,
                                     focused: true, raised: true }]);
  const dialog = page.getByRole('dialog', { name: 'Molvap Help' });
  await dialog.waitFor();
  assert.equal(await dialog.getAttribute('aria-modal'), 'false', 'not modal, as on the desktop');
  assert.ok(await page.getByRole('heading', { name: 'Molvap Help', level: 1 }).isVisible());
  assert.equal(await page.getByRole('link', { name: 'The guided tour' }).count(), 1);
  await shot('help-index');

  // The lab beneath goes on: its pictures change while the book is open.
  const seen = new Set();
  for (let i = 0; i < 5; ++i) {
    seen.add(await beakerPicture());
    await page.waitForTimeout(150);
  }
  assert.ok(seen.size >= 3, `the molecules move beneath the book: ${seen.size} pictures`);
  assert.ok(barWithFocus, 'a bar had the focus before');
});

test('the contents links move within the book, and Alt+Left and Alt+Right go back and forth', async () => {
  const address = page.url();
  // The contents are taller than the book's view: the link is brought into it first.
  const link = page.getByRole('link', { name: 'The guided tour' });
  await link.scrollIntoViewIfNeeded();
  const from = (await books())[0].scrollTop;
  await link.click();
  const at = await headingOffset('12. The guided tour');
  assert.ok(at >= 0 && at < 12, `the section's heading at the top of the view: ${at} px`);
  assert.equal(page.url(), address, 'the page stays where it is');
  const [reached] = await books();
  assert.ok(reached.scrollTop > 1000, `scrolled down the book: ${reached.scrollTop}`);
  assert.equal(reached.focused, true);
  await shot('help-link');

  // Back to the contents where they were, and forward to the section again.
  await page.keyboard.press('Alt+ArrowLeft');
  assert.equal((await books())[0].scrollTop, from);
  await page.keyboard.press('Alt+ArrowRight');
  assert.equal((await books())[0].scrollTop, reached.scrollTop);
  assert.equal(page.url(), address);

  // By the keyboard: Tab reaches a link of the section, Return follows it.
  await page.keyboard.press('Alt+ArrowLeft');
  let focused = '';
  for (let i = 0; i < 40 && focused !== 'The state graph'; ++i) {
    await page.keyboard.press('Tab');
    focused = await page.evaluate(() => document.querySelector('.help-book .book')
      .shadowRoot.activeElement?.textContent ?? '');
  }
  assert.equal(focused, 'The state graph', 'Tab walks the book\'s links');
  await page.keyboard.press('Enter');
  const graph = await headingOffset('13. The state graph');
  assert.ok(graph >= 0 && graph < 12, `Return followed the link: ${graph} px`);
});

test('Escape gives the lab back, which answers the keyboard again', async () => {
  await page.keyboard.press('Escape');
  assert.deepEqual(await books(), []);
  // The focus went back to the bar it came from: End takes the moles bar to its end.
  await page.keyboard.press('End');
  assert.equal(await molesText(), '0.200');
  // Help Index by the keyboard, and at the contents again, not where the book was left.
  await page.keyboard.press('Alt+h');
  await page.keyboard.press('i');
  assert.deepEqual((await books()).map(({ name, scrollTop, focused }) => ({ name, scrollTop, focused })),
                   [{ name: 'Molvap Help', scrollTop: 0, focused: true }]);
});

test('Using Help opens the engine\'s book beside the program\'s, on top; the close button', async () => {
  await choose(page, 'Help', 'Using Help');
  assert.deepEqual((await books()).map(({ name, raised, focused }) => ({ name, raised, focused })), [
    { name: 'Molvap Help', raised: false, focused: false },
    { name: 'Using Help', raised: true, focused: true },
  ]);
  assert.ok(await page.getByRole('heading', { name: 'Using Help', level: 1 }).isVisible());
  await shot('using-help');
  // Choosing Help Index again brings the program's book on top, without a second copy.
  await choose(page, 'Help', 'Help Index');
  assert.deepEqual((await books()).map(({ name, raised }) => ({ name, raised })), [
    { name: 'Molvap Help', raised: true },
    { name: 'Using Help', raised: false },
  ]);
  await page.getByRole('button', { name: 'Close Molvap Help' }).click();
  assert.deepEqual((await books()).map(({ name }) => name), ['Using Help']);
  // The lab still answers its menu: Pause stops the molecules.
  await choose(page, 'Pause');
  const still = await beakerPicture();
  await page.waitForTimeout(300);
  assert.equal(await beakerPicture(), still, 'Pause reached the program');
});

test('a book moves by its caption, and stays wholly within the lab', async () => {
  const frame = page.getByRole('dialog', { name: 'Using Help' });
  const box = async () => frame.boundingBox();
  const before = await box();
  const caption = frame.locator('.caption');
  const from = { x: before.x + 60, y: before.y + 8 };
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  await page.mouse.move(from.x + 120, from.y - 40, { steps: 4 });
  await page.mouse.up();
  const moved = await box();
  assert.deepEqual([moved.x - before.x, moved.y - before.y], [120, -40]);
  // Dragged far off, the book stops at the lab's edges, where its caption can be taken again.
  await caption.dragTo(page.locator('#menubar'), { sourcePosition: { x: 4, y: 8 },
                                                    targetPosition: { x: 1020, y: 5 } });
  const edge = await box();
  const labBox = await page.locator('#lab').boundingBox();
  assert.deepEqual([edge.x + edge.width, edge.y], [labBox.x + labBox.width, labBox.y],
                   'the book\'s right edge at the lab\'s, its top at the lab\'s');
  assert.equal(await frame.getAttribute('aria-modal'), 'false');
});

// A book's HTML as the page shows it: kept text, and nothing that runs or leaves the page.
const INERT = [
  { html: '<p>gas<script>window.ran = 1</script></p>', text: 'gas', markup: /<p>gas<\/p>/ },
  { html: '<img src="x" onerror="window.ran = 1"><b onclick="window.ran = 1">bold</b>',
    text: 'bold', markup: /^<b>bold<\/b>$/ },
  { html: '<a href="javascript:window.ran=1">link</a>', text: 'link', markup: /^<a>link<\/a>$/ },
  { html: '<a href="#tour">tour</a>', text: 'tour', markup: /^<a href="#tour">tour<\/a>$/ },
  { html: '<a href="https://example.org/">out</a>', text: 'out',
    markup: /target="_blank" rel="noopener noreferrer"/ },
  { html: '<style>body { display: none }</style><iframe srcdoc="x"></iframe><p style="position: fixed">p</p>',
    text: 'p', markup: /^<p>p<\/p>$/ },
  { html: '<form action="/x"><input name="q"></form><marquee>moving</marquee>', text: 'moving',
    markup: /^moving$/ },
  { html: '<svg><script>window.ran = 1</script></svg><h2><a name="top"></a>Top</h2>', text: 'Top',
    markup: /^<h2><a name="top"><\/a>Top<\/h2>$/ },
];

test('a book is shown inert: no script, handler, style or navigation survives', async () => {
  const before = problems.length;
  // The book reader as a module of its own, from the page's sources: the site serves it only
  // inside the page's one script.
  for (const name of ['helpbook.js', 'catalogue.js']) {
    await page.route(`**/${name}`, (route) => route.fulfill({
      contentType: 'text/javascript', body: readFileSync(new URL(`../../web/${name}`, import.meta.url)) }));
  }
  const shown = await page.evaluate(async (cases) => {
    const { inertBook } = await import('./helpbook.js');
    return cases.map(({ html }) => {
      const { title, fragment } = inertBook(`<html><head><title>T</title></head><body>${html}</body></html>`);
      const holder = document.createElement('div');
      holder.append(fragment);
      return { title, text: holder.textContent, markup: holder.innerHTML };
    });
  }, INERT.map(({ html }) => ({ html })));
  INERT.forEach(({ html, text, markup }, i) => {
    assert.equal(shown[i].title, 'T');
    assert.equal(shown[i].text, text, html);
    assert.match(shown[i].markup, markup, html);
  });
  assert.equal(await page.evaluate(() => window.ran), undefined, 'nothing ran');
  // Parsing the hostile markup already meets the page's own policy, which refuses its
  // handlers and styles and says so in the console: those are the only words there.
  const refused = problems.splice(before);
  assert.ok(refused.length > 0 && refused.every((said) => /Content Security Policy/.test(said)),
            refused.join('\n'));
});

test('Exit closes the books before the program ends', async () => {
  await choose(page, 'Help', 'Help Index');
  assert.equal((await books()).length, 2);
  // Each book taken off the lab by itself, as the program closes it, and not only with the
  // rest of the page when it says the program has ended.
  await page.evaluate(() => {
    window.closedBooks = [];
    new MutationObserver((records) => {
      for (const record of records) {
        for (const node of record.removedNodes) {
          if (node.classList?.contains('help-book')) {
            window.closedBooks.push(node.querySelector('.title').textContent);
          }
        }
      }
    }).observe(document.getElementById('lab'), { childList: true });
  });
  // Alt+X from inside a book reaches the program.
  assert.equal((await books()).find((book) => book.focused)?.name, 'Molvap Help');
  await page.keyboard.press('Alt+x');
  await page.waitForFunction(() => document.getElementById('lab') === null);
  assert.deepEqual((await page.evaluate(() => window.closedBooks)).sort(),
                   ['Molvap Help', 'Using Help']);
  assert.match(await page.textContent('body'), /Molvap has ended\./);
});

test('nothing went wrong on the page', () => {
  assert.deepEqual(problems, []);
});
