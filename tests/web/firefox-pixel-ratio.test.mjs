// The lab in Debian's Firefox ESR on a screen at 125 % and at 150 % (the profile's
// layout.css.devPixelsPerPx): the picture lines up with the controls as in chromium
// (pixel-ratio.mjs), read from Firefox's own screenshot.
// Run by scripts/web-test.sh when firefox-esr is installed.
import { describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { firefoxForFile } from './firefox.mjs';
import { load } from './lab-actions.mjs';
import { assertInLine } from './pixel-ratio.mjs';

for (const ratio of [1.25, 1.5]) {
  describe(`at a device pixel ratio of ${ratio}`, () => {
    let server;
    let firefox;
    firefoxForFile((opened) => ({ firefox, server } = opened),
                   { prefs: { 'layout.css.devPixelsPerPx': String(ratio) } });

    test('the picture lines up with the controls in Firefox', async () => {
      await load(firefox, server.url);
      const { data } = await firefox.command('browsingContext.captureScreenshot',
                                             { context: firefox.context });
      await assertInLine(firefox, ratio, data);
      assert.deepEqual(firefox.problems, []);
    });
  });
}
