// Loads each step-by-step page in headless Chromium and checks that it shows
// what the run shows: the address postaviBroj gets is broj's, the store
// through it changes broj, a copy does not, and the output pane follows.
//   node tests/browser/steps.test.mjs                    (CI: Chromium must be there)
//   node tests/browser/steps.test.mjs --skip-if-missing  (exits 77 without Chromium)
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";

import { goTo, launch, missing, openTab, pageNames, snapshot } from "./browser.mjs";

const lacking = await missing();
if (lacking) {
  const skipping = process.argv.includes("--skip-if-missing");
  console.log(`browser tests ${skipping ? "skipped" : "cannot run"}: ${lacking}`);
  process.exit(skipping ? 77 : 1);
}

const languages = ["en", "hr"];
let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
});

// The sentences of the caption on screen.
const caption = (page) => page.$$eval("#caption span", (spans) => spans.map((span) => span.textContent.trim()));

// Every step of a page, reached by pressing → from the first, with each
// step's caption and the problems the walk met.
async function walk(name, lang) {
  const { page, problems } = await openTab(browser);
  await goTo(page, name, lang, 1);
  const count = await page.evaluate(() => window.TRACE.steps.length);
  const seen = [await snapshot(page)];
  const captions = [await caption(page)];
  for (let n = 2; n <= count; n += 1) {
    await page.keyboard.press("ArrowRight");
    seen.push(await snapshot(page));
    captions.push(await caption(page));
  }
  await page.close();
  return { seen, captions, problems };
}

// Each page is walked once in each language; the tests that read its steps
// share that walk.
const walks = new Map();
function stepsByKeys(name, lang) {
  const key = `${name}.${lang}`;
  if (!walks.has(key)) walks.set(key, walk(name, lang));
  return walks.get(key);
}

const variable = (state, frame, name) =>
  state.variables.find((v) => v.frame === frame && v.name === name);
const inCall = (state) => state.frames.includes("postaviBroj");

for (const lang of languages) {
  describe(`the program's page (${lang})`, () => {
    let run;
    before(async () => {
      run = await stepsByKeys("pokazivac", lang);
    });

    test("inside postaviBroj, adresa holds broj's address and an arrow runs from adresa to broj", () => {
      const calls = run.seen.filter(inCall);
      assert.ok(calls.length > 0, "no step shows postaviBroj's frame");
      for (const state of calls) {
        const broj = variable(state, "main", "broj");
        const adresa = variable(state, "postaviBroj", "adresa");
        assert.equal(adresa.value, broj.address, `step ${state.step}`);
        assert.notEqual(adresa.address, broj.address, `step ${state.step}`);
        assert.ok(state.arrows.some((a) => a.from === adresa.address && a.to === broj.address),
          `step ${state.step}: no arrow from adresa to broj: ${JSON.stringify(state.arrows)}`);
      }
    });

    test("broj shows 5 before the store and 505 after it, in the call and after it returns", () => {
      const values = run.seen.filter(inCall).map((state) => variable(state, "main", "broj").value);
      assert.deepEqual([values[0], values.at(-1)], ["5", "505"]);
      const lastInCall = run.seen.findLastIndex(inCall);
      const afterwards = run.seen.slice(lastInCall + 1).filter((state) => state.frames.length > 0);
      assert.ok(afterwards.length > 0, "no step after the call");
      for (const state of afterwards) {
        assert.deepEqual(state.frames, ["main"], `step ${state.step}`);
        assert.equal(variable(state, "main", "broj").value, "505", `step ${state.step}`);
      }
    });

    test("the output pane holds lines 1 to 4 before the call and all seven at the end", () => {
      const beforeCall = run.seen[run.seen.findIndex(inCall) - 1];
      const address = variable(beforeCall, "main", "broj").address;
      assert.deepEqual(beforeCall.output, ["Prije pozivanja funkcije", "5", "5", address]);
      assert.deepEqual(run.seen.at(-1).output,
        ["Prije pozivanja funkcije", "5", "5", address, "505", "505", address]);
    });

    test("memory shows broj's bytes at A to A+3, lowest first, and each pointer's bytes hold its address", () => {
      const state = run.seen.findLast(inCall);
      const row = (name) => state.memory.find((r) => r.name === name);
      assert.deepEqual(row("broj").bytes, ["F9", "01", "00", "00"]);
      assert.deepEqual(row("broj").labels, ["A", "A+1", "A+2", "A+3"]);
      const broj = variable(state, "main", "broj").address;
      const littleEndian = BigInt(broj).toString(16).padStart(16, "0").toUpperCase().match(/../g).reverse();
      for (const name of ["pokBroj", "adresa"]) assert.deepEqual(row(name).bytes, littleEndian, name);
      const addresses = state.memory.map((r) => BigInt(r.address));
      assert.deepEqual(addresses, [...addresses].sort((x, y) => (x < y ? -1 : 1)), "rows from the lowest address up");
    });

    test("a variable read before it is initialized is shown as not initialized yet", () => {
      const first = variable(run.seen[0], "main", "broj");
      assert.equal(first.set, false);
      assert.equal(first.value, "");
    });

    test("no script error, no console error, no request beyond file://", () => {
      assert.deepEqual(run.problems, []);
    });
  });
}

describe("exercise 1's page, by value", () => {
  let run;
  before(async () => {
    run = await stepsByKeys("by-value", "en");
  });

  test("kopija stands at another address than broj, and broj shows 5 at every step", () => {
    const calls = run.seen.filter(inCall);
    assert.ok(calls.length > 0, "no step shows postaviBroj's frame");
    for (const state of calls) {
      const kopija = variable(state, "postaviBroj", "kopija");
      assert.notEqual(kopija.address, variable(state, "main", "broj").address, `step ${state.step}`);
    }
    assert.equal(variable(calls.at(-1), "postaviBroj", "kopija").value, "505");
    for (const state of run.seen.filter((s) => s.frames.length > 0).slice(1)) {
      assert.equal(variable(state, "main", "broj").value, "5", `step ${state.step}`);
    }
    assert.deepEqual(run.seen.at(-1).output.slice(4, 6), ["5", "5"]);
    assert.deepEqual(run.problems, []);
  });
});

describe("exercise 2's page, by reference", () => {
  test("the store through referenca changes broj", async () => {
    const run = await stepsByKeys("by-reference", "en");
    const calls = run.seen.filter(inCall);
    assert.ok(calls.length > 0, "no step shows postaviBroj's frame");
    assert.equal(variable(calls.at(-1), "postaviBroj", "referenca").value, "505");
    // The last step is the program's end, with no frame.
    assert.equal(variable(run.seen.at(-2), "main", "broj").value, "505");
    assert.deepEqual(run.problems, []);
  });
});

// The program stores 505 once; a reference is another name for broj, not a
// second variable that changes with it.
test("each page tells the one store of 505 once, in one sentence", async () => {
  for (const name of pageNames) {
    for (const lang of languages) {
      const { captions } = await stepsByKeys(name, lang);
      const told = captions.flat().filter((sentence) => sentence.includes("→ 505"));
      assert.equal(told.length, 1, `${name} (${lang}): ${JSON.stringify(told)}`);
      if (name === "by-reference") assert.match(told[0], /referenca.*broj/, `${name} (${lang})`);
    }
  }
});

describe("stepping", () => {
  for (const name of pageNames) {
    test(`${name}: the keys, #N, the buttons and the slider show the same steps`, async () => {
      const { seen } = await stepsByKeys(name, "en");
      const { page, problems } = await openTab(browser);
      for (const expected of seen) {
        await goTo(page, name, "en", expected.step);
        assert.deepEqual(await snapshot(page), expected, `#${expected.step}`);
      }
      await page.click("#first");
      assert.deepEqual(await snapshot(page), seen[0], "the First button");
      await page.click("#next");
      assert.deepEqual(await snapshot(page), seen[1], "the Next button");
      await page.keyboard.press("ArrowLeft");
      assert.deepEqual(await snapshot(page), seen[0], "the ← key");
      await page.$eval("#slider", (slider, n) => {
        slider.value = String(n);
        slider.dispatchEvent(new Event("input"));
      }, seen.length);
      assert.deepEqual(await snapshot(page), seen.at(-1), "the slider at its end");
      assert.deepEqual(problems, []);
      await page.close();
    });
  }

  test("the Croatian pages show the same steps as the English ones", async () => {
    for (const name of pageNames) {
      const english = await stepsByKeys(name, "en");
      const croatian = await stepsByKeys(name, "hr");
      assert.deepEqual(croatian.seen, english.seen, name);
    }
  });

  test("at a phone's width, no page is wider than the screen, and the four buttons share a row", async () => {
    for (const name of pageNames) {
      for (const lang of languages) {
        const { page, problems } = await openTab(browser, { width: 360, height: 740, isMobile: true });
        await goTo(page, name, lang, 9);
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 360, `${name} (${lang}) is ${width} pixels wide`);
        const tops = await page.$$eval("#first, #back, #next, #last",
          (buttons) => buttons.map((button) => button.getBoundingClientRect().top));
        assert.equal(new Set(tops).size, 1, `${name} (${lang}): the buttons stand at ${tops}`);
        assert.deepEqual(problems, []);
        await page.close();
      }
    }
  });

  const screens = [
    { label: "a desktop's", viewport: { width: 1280, height: 900 } },
    { label: "a phone's", viewport: { width: 390, height: 844, isMobile: true } },
  ];
  for (const { label, viewport } of screens) {
    test(`at ${label} width, no source line is cut and the marked line stays in view`, async () => {
      for (const name of pageNames) {
        for (const lang of languages) {
          const { page, problems } = await openTab(browser, viewport);
          await goTo(page, name, lang, 1);
          const cut = await page.$$eval(".source li", (lines) => lines
            .filter((line) => line.querySelector("code").scrollWidth > line.querySelector("code").clientWidth)
            .map((line) => line.dataset.line));
          assert.deepEqual(cut, [], `${name} (${lang}): lines cut`);
          const pane = await page.$eval("#source", (source) => [source.scrollWidth, source.clientWidth]);
          assert.ok(pane[0] <= pane[1], `${name} (${lang}): the source pane scrolls sideways: ${pane}`);
          const count = await page.evaluate(() => window.TRACE.steps.length);
          for (let n = 1; n <= count; n += 1) {
            if (n > 1) await page.keyboard.press("ArrowRight");
            const hidden = await page.$eval("#source", (source) => {
              const marked = source.querySelector(".current");
              if (!marked) return false;
              const line = marked.getBoundingClientRect();
              const pane = source.getBoundingClientRect();
              return line.top < pane.top || line.bottom > pane.bottom;
            });
            assert.equal(hidden, false, `${name} (${lang}), step ${n}: the marked line is out of view`);
          }
          assert.deepEqual(problems, []);
          await page.close();
        }
      }
    });
  }
});
