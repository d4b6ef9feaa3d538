// Lighthouse's scores for the served site, on a phone (its default: a mid-range phone on a
// slow network, both simulated) and on a desktop, in Debian's chromium. For the bench only
// (scripts/web-bench.mjs): the packages come from this folder's lock, which the bench
// installs (npm ci) when they are missing.
//   node bench/web/lighthouse.mjs URL
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import desktopConfig from 'lighthouse/core/config/desktop-config.js';
import { fileURLToPath } from 'node:url';

const CATEGORIES = ['performance', 'accessibility', 'best-practices'];

// Lighthouse's scores swing from run to run (its blocking time by 100 ms on a machine with
// other work): each form is run RUNS times and the run with the median performance reported,
// as Lighthouse's own advice has it, with every run's performance beside it.
const RUNS = 3;

// { phone: { performance, accessibility, 'best-practices', metrics, runs }, desktop: {...} }
// in points of 100, and what kept each category from 100.
export async function lighthouseScores(url, chromePath = process.env.MOLVAP_CHROMIUM ?? '/usr/bin/chromium') {
  const chrome = await chromeLauncher.launch({
    chromePath, chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--no-first-run'] });
  try {
    const scores = {};
    for (const [form, config] of [['phone', undefined], ['desktop', desktopConfig]]) {
      const reports = [];
      for (let run = 0; run < RUNS; ++run) {
        reports.push((await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error',
                                              onlyCategories: CATEGORIES }, config)).lhr);
      }
      const performanceOf = (report) => report.categories.performance.score;
      const runs = reports.map((report) => Math.round(performanceOf(report) * 100));
      const lhr = [...reports].sort((a, b) => performanceOf(a) - performanceOf(b))[Math.floor(RUNS / 2)];
      scores[form] = Object.fromEntries(CATEGORIES.map((category) => {
        const { score, auditRefs } = lhr.categories[category];
        const short = auditRefs.filter(({ id, weight }) => weight > 0 && lhr.audits[id].score !== null &&
                                                          lhr.audits[id].score < 1).map(({ id }) => id);
        return [category, { score: Math.round(score * 100), short }];
      }));
      scores[form].runs = runs;
      scores[form].metrics = Object.fromEntries(['first-contentful-paint', 'largest-contentful-paint',
        'total-blocking-time', 'speed-index'].map((id) => [id, lhr.audits[id].displayValue]));
    }
    return scores;
  } finally {
    await chrome.kill();
  }
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  console.log(JSON.stringify(await lighthouseScores(process.argv[2]), null, 2));
}
