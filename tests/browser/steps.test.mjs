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

// Every step of a page, reached by pressing → from the first.
async function stepsByKeys(name, lang) {
  const { page, problems } = await openTab(browser);
  await goTo(page, name, lang, 1);
  const count = await page.evaluate(() => window.TRACE.steps.length);
  const seen = [await snapshot(page)];
  for (let n = 2; n <= count; n += 1) {
    await page.keyboard.press("ArrowRight");
    seen.push(await snapshot(page));
  }
  await page.close();
  return { seen, problems };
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

    test("a variable read before it is set is shown as not set yet", () => {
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
    assert.deepEqual(calls.map((state) => variable(state, "postaviBroj", "referenca").value).at(-1), "505");
    assert.equal(variable(run.seen.at(-1).frames.length ? run.seen.at(-1) : run.seen.at(-2), "main", "broj").value, "505");
    assert.deepEqual(run.problems, []);
  });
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

  test("at a phone's width, no page is wider than the screen", async () => {
    for (const name of pageNames) {
      for (const lang of languages) {
        const { page, problems } = await openTab(browser, { width: 360, height: 740, isMobile: true });
        await goTo(page, name, lang, 9);
        const width = await page.evaluate(() => document.documentElement.scrollWidth);
        assert.ok(width <= 360, `${name} (${lang}) is ${width} pixels wide`);
        assert.deepEqual(problems, []);
        await page.close();
      }
    }
  });
});
