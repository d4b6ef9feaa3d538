// The page once the program has ended (Exit, Alt+X) or stopped on an error: said in the
// page's own style, in place of the lab, with a button that starts the program again
// without a reload; it has the focus, so Enter starts again too. It runs in the page's
// language and direction.
import { format, tr } from './catalogue.js';
//
// A stored speed that is not a whole number stops the program at every start, and a
// reload only repeats it. Then the page also offers to store the speed of a first visit in
// its place, and does so only when the user asks.

function words(code, fatal) {
  return fatal ? format(tr('end', 'Molvap has stopped with error %1.'), code)
               : tr('end', 'Molvap has ended.');
}

function button(face, className) {
  const element = document.createElement('button');
  element.type = 'button';
  element.textContent = face;
  if (className) element.className = className;
  return element;
}

// Shows the end; `startAgain({ resetSetting })` is called once, when the user chooses.
// `storedSettingUnreadable`: the stored speed is what stopped the program.
export function showEnd({ code, fatal, storedSettingUnreadable }, startAgain) {
  const panel = document.createElement('div');
  panel.className = 'program-ended';
  const caption = document.createElement('div');
  caption.className = 'caption';
  caption.textContent = 'Molvap';
  const body = document.createElement('div');
  body.className = 'body';
  // Read out at once: the lab the user was in has gone from under the screen reader.
  body.setAttribute('role', 'alert');
  const said = document.createElement('p');
  said.textContent = words(code, fatal);
  body.append(said);
  const buttons = document.createElement('div');
  buttons.className = 'buttons';
  const again = button(tr('end', 'Start again'), 'default');
  buttons.append(again);
  let reset = null;
  if (storedSettingUnreadable) {
    const why = document.createElement('p');
    why.textContent = tr('end', 'The speed saved in this browser is not a whole number, so Molvap stops each time it starts. Setting it back to 50, the speed Molvap starts with on a first visit, lets it start again.');
    body.append(why);
    reset = button(tr('end', 'Set the speed to 50 and start again'));
    buttons.append(reset);
  }
  panel.append(caption, body, buttons);

  // Enter starts again wherever the focus has gone on the page, unless it is on a button,
  // which answers Enter itself.
  const onKey = (event) => {
    if (event.key !== 'Enter' || event.target instanceof HTMLButtonElement) return;
    event.preventDefault();
    choose(false);
  };
  function choose(resetSetting) {
    document.removeEventListener('keydown', onKey);
    panel.remove();
    startAgain({ resetSetting });
  }
  again.addEventListener('click', () => choose(false));
  reset?.addEventListener('click', () => choose(true));
  document.addEventListener('keydown', onKey);
  document.body.append(panel);
  again.focus();
}
