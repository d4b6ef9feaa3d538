// On an upright phone the lab, laid out for a wide screen, is drawn at six tenths of its
// size or less; turned on its side, the phone shows it a third larger. A small hint above
// the lab says so, until the phone is turned or the reader closes it (for the rest of the
// visit in this tab). It takes its room from the lab, which is laid out again beneath it.
import { tr } from './catalogue.js';

const CLOSED_KEY = 'molvap.turn-hint-closed';
const UPRIGHT_PHONE = '(pointer: coarse) and (orientation: portrait) and (max-width: 600px)';

function closedBefore() {
  try {
    return window.sessionStorage?.getItem(CLOSED_KEY) === '1';
  } catch {
    return false;
  }
}

// Shows the hint before `lab` while the page is an upright phone's; `relayout()` lays the
// lab out again when the hint comes or goes.
export function offerTurning(lab, relayout) {
  if (closedBefore()) return;
  const upright = matchMedia(UPRIGHT_PHONE);
  const hint = document.createElement('div');
  hint.className = 'turn-hint';
  hint.setAttribute('role', 'note');
  const words = document.createElement('span');
  // TRANSLATORS: a hint above the lab on a phone held upright.
  words.textContent = tr('phone hint', 'Turn the phone on its side to see the lab larger.');
  const close = document.createElement('button');
  close.type = 'button';
  // TRANSLATORS: the button that puts the hint about turning the phone away.
  close.textContent = tr('phone hint', 'Close');
  hint.append(words, close);
  const follow = () => {
    const show = upright.matches && lab.isConnected;
    if (show && !hint.isConnected) lab.before(hint);
    else if (!show && hint.isConnected) hint.remove();
    else return;
    relayout();
  };
  close.addEventListener('click', () => {
    try {
      window.sessionStorage?.setItem(CLOSED_KEY, '1');
    } catch {
      // Kept for this page only.
    }
    upright.removeEventListener('change', follow);
    hint.remove();
    relayout();
  });
  upright.addEventListener('change', follow);
  follow();
}

// The hint's height, which the lab leaves to it; 0 when it is not shown.
export const hintHeight = () => document.querySelector('.turn-hint')?.offsetHeight ?? 0;
