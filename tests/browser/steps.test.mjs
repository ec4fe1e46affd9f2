// Loads each step-by-step page in headless Chromium and checks that it shows
// what the run shows: the address postaviBroj gets is broj's, the store
// through it changes broj, a copy does not, and the output pane follows.
//   node tests/browser/steps.test.mjs                    (CI: Chromium must be there)
//   node tests/browser/steps.test.mjs --skip-if-missing  (exits 77 without Chromium)
import assert from "node:assert/strict";
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath, pathToFileURL } from "node:url";

import {
  goTo, launch, missing, openTab, pageNames, pageUrl, readTrace, root, snapshot, stepsDir, transcript, transcriptFile,
} from "../../tools/browser/browser.mjs";

const lacking = await missing();
if (lacking) {
  // CI sets POKAZIVAC_BROWSER_REQUIRED, where a missing browser is a failure.
  const skipping = process.argv.includes("--skip-if-missing") && !process.env.POKAZIVAC_BROWSER_REQUIRED;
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
const caption = (page) => page.$$eval("#caption > *", (parts) => parts.map((part) => part.textContent.trim()));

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
// share that walk. The tests of a group whose tests each open tabs of their
// own run side by side, to keep the suite well within its deadline.
const walks = new Map();
function stepsByKeys(name, lang) {
  const key = `${name}.${lang}`;
  if (!walks.has(key)) walks.set(key, walk(name, lang));
  return walks.get(key);
}

const screens = [
  { label: "a desktop's", viewport: { width: 1280, height: 900 } },
  { label: "a phone's", viewport: { width: 390, height: 844, isMobile: true } },
];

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

describe("the by-value page", () => {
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

describe("the by-reference page", () => {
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
test("each page whose run stores 505 tells the one store once, in one sentence", async () => {
  const stores = (name) => traces[name].steps.some((step) => step.frames.some((f) => f.variables.some((v) => v.value === "505")));
  for (const name of pageNames.filter(stores)) {
    for (const lang of languages) {
      const { captions } = await stepsByKeys(name, lang);
      const told = captions.flat().filter((sentence) => sentence.includes("→ 505"));
      assert.equal(told.length, 1, `${name} (${lang}): ${JSON.stringify(told)}`);
      if (name === "by-reference") assert.match(told[0], /referenca.*broj/, `${name} (${lang})`);
    }
  }
});

describe("stepping", { concurrency: true }, () => {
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

  for (const { label, viewport } of screens) {
    test(`at ${label} width, no source line is cut and the marked lines stay in view`, async () => {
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
              // A call's line is in view in the pane, or named under it.
              const pane = source.getBoundingClientRect();
              const named = [...document.querySelectorAll("#calls li")].map((call) => call.dataset.line);
              return [...source.querySelectorAll(".current, .waiting")].some((marked) => {
                const line = marked.getBoundingClientRect();
                const out = line.top < pane.top || line.bottom > pane.bottom;
                return out && !(marked.classList.contains("waiting") && named.includes(marked.dataset.line));
              });
            });
            assert.equal(hidden, false, `${name} (${lang}), step ${n}: a marked line, the current one or a call's, is out of view`);
          }
          assert.deepEqual(problems, []);
          await page.close();
        }
      }
    });
  }
});

// ---- Saying why ---------------------------------------------------------

const traces = Object.fromEntries(pageNames.map((name) => [name, readTrace(name)]));
// A line's number in a page's source, found by its code, so that a reworded
// comment above it moves no expectation here.
const lineOf = (name, code) => String(traces[name].source.findIndex((line) => line.trim().startsWith(code)) + 1);
const storeLine = lineOf("pokazivac", "*adresa = 505;");
const callLine = lineOf("pokazivac", "postaviBroj(pokBroj);");
const firstNumberLine = lineOf("pokazivac", "std::cout << broj << std::endl;");
const storeStep = (run) => run.seen.findLast(inCall).step;

describe("what each step says", { concurrency: true }, () => {
  const said = {
    en: {
      store: new RegExp(`^Line ${storeLine} \\*adresa = 505; stored 505 at A, which is broj \\(5 → 505\\): adresa holds A\\.$`),
      call: /^adresa = A, the address of broj\.$/,
      copy: /^kopija = 5, a copy of the value/,
    },
    hr: {
      store: new RegExp(`^Redak ${storeLine} \\*adresa = 505; upisao je 505 na adresu A, a to je varijabla broj \\(5 → 505\\): pokazivač adresa sadrži A\\.$`),
      call: /^adresa = A, adresa varijable broj\.$/,
      copy: /^kopija = 5: kopija vrijednosti/,
    },
  };
  for (const lang of languages) {
    test(`(${lang}) the store names its line with its code, and the call what adresa and kopija received`, async () => {
      const run = await stepsByKeys("pokazivac", lang);
      const store = storeStep(run);
      assert.ok(run.captions[store - 1].some((s) => said[lang].store.test(s)), JSON.stringify(run.captions[store - 1]));
      assert.match(run.captions[store - 1][0], new RegExp(`^\\D+ ${store} \\D+ ${run.seen.length}\\.$`), "the step number leads");
      assert.equal(run.seen[store - 1].ran, storeLine, "the line that ran is marked");
      const call = run.seen.findIndex(inCall);
      assert.ok(run.captions[call].some((s) => said[lang].call.test(s)), JSON.stringify(run.captions[call]));
      const byValue = await stepsByKeys("by-value", lang);
      const copied = byValue.seen.findIndex(inCall);
      assert.ok(byValue.captions[copied].some((s) => said[lang].copy.test(s)), JSON.stringify(byValue.captions[copied]));
    });
  }

  test("inside the call, the calling line is marked as a call still running", async () => {
    const run = await stepsByKeys("pokazivac", "en");
    for (const state of run.seen.filter(inCall)) assert.deepEqual(state.waiting, [callLine], `step ${state.step}`);
  });

  test("the store's changes are marked in words: broj's value, its bytes with what they were, and the new frame, then the gone one", async () => {
    const run = await stepsByKeys("pokazivac", "en");
    const { page, problems } = await openTab(browser);
    await goTo(page, "pokazivac", "en", storeStep(run));
    assert.match(await page.$eval('.variable[data-variable="broj"] .value', (v) => v.textContent), /505 changed, was 5/);
    const was = await page.$$eval('#memory .row[data-variable="broj"] .byte-was', (cells) => cells.map((c) => c.textContent));
    assert.deepEqual(was, ["was 05", "was 00"]);
    await goTo(page, "pokazivac", "en", run.seen.findIndex(inCall) + 1);
    assert.match(await page.$eval('.frame[data-function="postaviBroj"] .status', (s) => s.textContent), new RegExp(`running line ${storeLine} · new frame: just called`));
    assert.match(await page.$eval('.frame[data-function="main"] .status', (s) => s.textContent), new RegExp(`waiting at line ${callLine} for postaviBroj to return`));
    await goTo(page, "pokazivac", "en", storeStep(run) + 1);
    assert.match(await page.$eval(".frame.gone", (f) => f.textContent), /postaviBroj has returned: this frame is gone/);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a new output line says so and names the line that wrote it, which its button shows in the source", async () => {
    const run = await stepsByKeys("pokazivac", "en");
    const { page, problems } = await openTab(browser);
    await goTo(page, "pokazivac", "en", run.seen.find((state) => state.output.length === 2).step);
    const last = await page.$eval("#output li:last-child", (line) => line.textContent);
    assert.match(last, new RegExp(`^5 new written by line ${firstNumberLine}$`));
    await page.click("#output li:last-child button");
    assert.deepEqual(await page.evaluate(() => [document.activeElement.dataset.line, document.activeElement.classList.contains("pointed")]),
      [firstNumberLine, true]);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the stack and memory run in one direction: the lower address first in both", async () => {
    for (const name of pageNames) {
      const run = await stepsByKeys(name, "en");
      for (const state of run.seen.filter(inCall)) {
        // A frame that is gone holds no memory the step shows.
        const stack = state.variables.filter((v) => !state.gone.includes(v.frame) && !traces[name].steps[state.step - 1].frames
          .some((f) => f.variables.some((w) => w.name === v.name && w.refers_to)));
        const rows = state.memory.map((r) => r.name);
        assert.deepEqual(stack.map((v) => v.name), rows, `${name}, step ${state.step}`);
        assert.deepEqual(state.frames, ["postaviBroj", "main"], `${name}, step ${state.step}: the new frame is drawn first`);
      }
    }
  });

  test("questions at the key steps are answered by the next step, and can be turned off", async () => {
    const run = await stepsByKeys("pokazivac", "en");
    const store = storeStep(run);
    assert.ok(run.captions[store - 2].some((s) => new RegExp(`^Question .*What will broj be after line ${storeLine} runs\\?`).test(s)));
    assert.equal(run.captions[store - 1][1], "Answer: broj = 505.");
    const byValue = await stepsByKeys("by-value", "en");
    assert.equal(byValue.captions[storeStep(byValue) - 1][1], "Answer: broj = 5.");
    const { page } = await openTab(browser);
    await goTo(page, "pokazivac", "en", store - 1);
    await page.click("#questions");
    assert.equal(await page.$$eval("#caption .question", (q) => q.length), 0);
    await page.close();
  });

  test("each page's title and the other pages' links come from their traces' exercise", async () => {
    const { page, problems } = await openTab(browser);
    for (const name of pageNames) {
      for (const lang of languages) {
        await goTo(page, name, lang, 1);
        await page.waitForFunction(() => !document.querySelector("nav a:not([hreflang])")?.textContent.includes("-"), { timeout: 5000 });
        const titles = await page.$$eval("nav li", (items) => items.map((item) => item.textContent));
        const expected = pageNames.map((other) => {
          const exercise = traces[other].exercise;
          if (!exercise) return lang === "en" ? "The program" : "Program";
          const title = exercise.title[lang].replaceAll("`", "") + (exercise.run ? `, ${exercise.run[lang]}` : "");
          return `${lang === "en" ? "Exercise" : "Vježba"} ${exercise.number}: ${title}`;
        });
        assert.deepEqual(titles, expected, `${name} (${lang})`);
        assert.ok((await page.$eval("h1", (h) => h.textContent)).startsWith(expected[pageNames.indexOf(name)]));
      }
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the Croatian pages show the source's comments in Croatian, the English pages in English", async () => {
    const { page } = await openTab(browser);
    for (const name of pageNames) {
      for (const lang of languages) {
        await goTo(page, name, lang, 1);
        const shown = await page.$$eval(".source li code", (lines) => lines.map((line) => line.textContent));
        const expected = traces[name].source.map((line, i) => (lang === "hr" && traces[name].croatian[i + 1]) || line);
        assert.deepEqual(shown.map((line) => line.trimEnd()), expected.map((line) => line.trimEnd()), `${name} (${lang})`);
      }
    }
    await page.close();
  });
});

// ---- For every learner ----------------------------------------------------

const axeSource = readFileSync(join(root, "tools", "browser", "node_modules", "axe-core", "axe.min.js"), "utf8");
const axeTags = ["wcag2a", "wcag2aa", "wcag21aa", "wcag22aa", "best-practice"];

// axe-core's violations on the page as it stands, each with where it is;
// axe is loaded once into each page it reads.
async function violations(page) {
  if (await page.evaluate(() => !window.axe)) await page.evaluate(axeSource);
  // preload: false, since a page from file:// may not fetch its own styles;
  // the details are the violations' alone.
  const result = await page.evaluate((tags) => window.axe.run(document,
    { runOnly: { type: "tag", values: tags }, preload: false, resultTypes: ["violations"] }), axeTags);
  return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(" ")).join(", ")}`);
}

describe("accessibility", { concurrency: true }, () => {
  for (const { label, viewport } of screens) {
    test(`axe-core finds no violation at any step of any page, at ${label} size`, async () => {
      // Each page in each language in a tab of its own, the tabs side by side.
      const walks = pageNames.flatMap((name) => languages.map(async (lang) => {
        const found = [];
        const { page, problems } = await openTab(browser, viewport);
        await goTo(page, name, lang, 1);
        for (let n = 1; n <= traces[name].steps.length; n += 1) {
          if (n > 1) await page.keyboard.press("ArrowRight");
          found.push(...(await violations(page)).map((v) => `${name} (${lang}) step ${n}: ${v}`));
        }
        await page.close();
        return { found, problems };
      }));
      const walked = await Promise.all(walks);
      assert.deepEqual(walked.flatMap((w) => w.found), []);
      assert.deepEqual(walked.flatMap((w) => w.problems), []);
    });
  }

  test("axe-core finds no violation in the dark scheme", async () => {
    const { page } = await openTab(browser);
    await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: "dark" }]);
    for (const name of pageNames) {
      for (const step of [1, storeStep(await stepsByKeys(name, "en")), traces[name].steps.length]) {
        await goTo(page, name, "en", step);
        assert.deepEqual(await violations(page), [], `${name}, step ${step}`);
      }
    }
    await page.close();
  });

  // The contrast of two computed colours, as WCAG reckons it.
  function contrast(one, other) {
    const luminance = (colour) => {
      const [r, g, b] = colour.match(/[\d.]+/g).slice(0, 3).map((c) => {
        const v = Number(c) / 255;
        return v <= 0.03928 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      });
      return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [light, dark] = [luminance(one), luminance(other)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
  }

  test("in forced colours, the arrows and the current line stand out from the page", async () => {
    const { page } = await openTab(browser);
    // puppeteer's emulateMediaFeatures knows no forced-colors; Chromium's own protocol does.
    const session = await page.createCDPSession();
    await session.send("Emulation.setEmulatedMedia", { features: [{ name: "forced-colors", value: "active" }] });
    const run = await stepsByKeys("pokazivac", "en");
    await goTo(page, "pokazivac", "en", storeStep(run));
    assert.equal(await page.evaluate(() => matchMedia("(forced-colors: active)").matches), true);
    const colours = await page.evaluate(() => {
      const style = (selector) => getComputedStyle(document.querySelector(selector));
      return {
        page: style("body").backgroundColor === "rgba(0, 0, 0, 0)" ? style("html").backgroundColor : style("body").backgroundColor,
        arrow: style(".arrow").stroke,
        head: style("#head path").fill,
        pane: style("#source").backgroundColor,
        current: style(".source .current").backgroundColor,
        currentText: style(".source .current code").color,
        currentNumber: style(".source .current .number").color,
      };
    });
    assert.ok(contrast(colours.arrow, colours.page) >= 3, JSON.stringify(colours));
    assert.ok(contrast(colours.head, colours.page) >= 3, JSON.stringify(colours));
    assert.ok(contrast(colours.current, colours.pane) >= 3, JSON.stringify(colours));
    assert.ok(contrast(colours.currentText, colours.current) >= 4.5, JSON.stringify(colours));
    assert.ok(contrast(colours.currentNumber, colours.current) >= 4.5, JSON.stringify(colours));
    await page.close();
  });

  test("printed, the source is whole, the controls are gone and the output is dark on white", async () => {
    const { page } = await openTab(browser);
    await goTo(page, "pokazivac", "en", 9);
    await page.emulateMediaType("print");
    const printed = await page.evaluate(() => ({
      controls: getComputedStyle(document.querySelector(".controls")).display,
      whole: document.querySelector("#source").scrollHeight <= document.querySelector("#source").clientHeight + 1,
      ink: getComputedStyle(document.querySelector("#output code")).color,
      paper: getComputedStyle(document.querySelector("#output")).backgroundColor,
    }));
    assert.equal(printed.controls, "none");
    assert.equal(printed.whole, true);
    assert.ok(contrast(printed.ink, "rgb(255, 255, 255)") >= 7 && contrast(printed.paper, "rgb(255, 255, 255)") < 1.1, JSON.stringify(printed));
    await page.close();
  });
});

describe("the keyboard", () => {
  test("Enter held on Next walks to the last step and stays there, the focus on Next, which says it leads nowhere", async () => {
    const { page, problems } = await openTab(browser);
    const last = traces.pokazivac.steps.length;
    await goTo(page, "pokazivac", "en", 1);
    await page.focus("#next");
    for (let n = 0; n < last + 3; n += 1) await page.keyboard.press("Enter");
    const state = () => page.evaluate(() => [Number(document.body.dataset.step), document.activeElement.id,
      document.activeElement.getAttribute("aria-disabled")]);
    assert.deepEqual(await state(), [last, "next", "true"]);
    await page.keyboard.press("Home");
    assert.deepEqual(await state(), [1, "next", "false"]);
    await page.focus("#first");
    await page.keyboard.press("Enter");
    assert.deepEqual(await page.evaluate(() => [document.body.dataset.step, document.activeElement.id,
      document.activeElement.getAttribute("aria-disabled")]), ["1", "first", "true"]);
    await page.focus("#last");
    await page.keyboard.press("Enter");
    await page.keyboard.press("Enter");
    assert.deepEqual(await page.evaluate(() => [Number(document.body.dataset.step), document.activeElement.id]), [last, "last"]);
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("in the source pane, the arrow keys, Home and End scroll it and leave the step alone", async () => {
    const { page } = await openTab(browser);
    await goTo(page, "pokazivac", "en", 5);
    await page.focus("#source");
    for (const key of ["ArrowRight", "ArrowLeft", "Home", "End"]) {
      await page.keyboard.press(key);
      assert.equal(await page.evaluate(() => document.body.dataset.step), "5", key);
    }
    await page.close();
  });

  test("everything focusable shows a focus ring of at least 2 pixels when reached with Tab", async () => {
    const { page } = await openTab(browser);
    await goTo(page, "pokazivac", "en", 9);
    const seen = [];
    for (let n = 0; n < 40; n += 1) {
      await page.keyboard.press("Tab");
      const ring = await page.evaluate(() => {
        const focused = document.activeElement;
        if (focused === document.body) return null;
        const style = getComputedStyle(focused);
        return { what: focused.id || focused.getAttribute("href") || focused.textContent, width: parseFloat(style.outlineWidth), style: style.outlineStyle };
      });
      if (ring === null || seen.some((s) => s.what === ring.what)) break;
      seen.push(ring);
    }
    assert.ok(seen.length > 8, `only ${seen.length} stops: ${JSON.stringify(seen)}`);
    for (const ring of seen) assert.ok(ring.style !== "none" && ring.width >= 2, JSON.stringify(ring));
    await page.close();
  });
});

// One test at a time: the focus and the scrolling are a tab's in front.
describe("for every reader", () => {
  const sizes = [
    { label: "320 by 640", viewport: { width: 320, height: 640, isMobile: true } },
    { label: "390 by 844", viewport: { width: 390, height: 844, isMobile: true } },
    { label: "1280 by 900", viewport: { width: 1280, height: 900 } },
  ];

  // Once the page and the source pane have stopped gliding.
  const settled = (page) => page.waitForFunction(() => new Promise((resolve) => {
    const where = () => `${window.scrollY} ${document.querySelector("#source").scrollTop}`;
    const before = where();
    requestAnimationFrame(() => requestAnimationFrame(() => resolve(where() === before)));
  }), { polling: "raf", timeout: 5000 });

  // Whether what has the focus is, wholly or in part, under the controls
  // held at the top (and not one of them).
  const focusHidden = (page) => page.evaluate(() => {
    const focused = document.activeElement;
    const bar = document.querySelector(".controls");
    if (!focused || focused === document.body || bar.contains(focused)) return null;
    const box = focused.getBoundingClientRect();
    const held = bar.getBoundingClientRect();
    const under = box.top < held.bottom - 1 && box.bottom > held.top + 1;
    return under ? `${focused.id || focused.className || focused.tagName} at ${box.top}, under the bar at ${held.top} to ${held.bottom}` : null;
  });

  for (const { label, viewport } of sizes) {
    test(`at ${label}, nothing the focus reaches hides under the controls: a "written by" button's line, and every stop of Shift+Tab`, async () => {
      for (const [name, lang] of [["pokazivac", "en"], ["null", "hr"]]) {
        const { page, problems } = await openTab(browser, viewport);
        await goTo(page, name, lang, traces[name].steps.length - 1);
        const count = await page.$$eval("#output .from", (found) => found.length);
        assert.ok(count > 0, `${name}: no "written by" button`);
        for (let n = 0; n < count; n += 1) {
          // Reached as a keyboard reaches it, then pressed.
          await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
          await page.$$eval("#output .from", (found, i) => found[i].focus(), n);
          await page.keyboard.press("Enter");
          await page.waitForFunction(() => document.activeElement.matches(".source li"));
          await settled(page);
          assert.equal(await focusHidden(page), null, `${name} (${lang}): the line of "written by" button ${n + 1}`);
        }
        await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
        await page.focus("#output .from:last-of-type");
        for (let n = 0; n < 30; n += 1) {
          await page.keyboard.down("Shift");
          await page.keyboard.press("Tab");
          await page.keyboard.up("Shift");
          assert.equal(await focusHidden(page), null, `${name} (${lang}): Shift+Tab ${n + 1}`);
        }
        assert.deepEqual(problems, []);
        await page.close();
      }
    });
  }

  test("at 320 by 640, after each press of Next the step counter, the caption and the line it tells of are on screen together", async () => {
    for (const [name, lang] of [["pokazivac", "hr"], ["dangling", "en"], ["seems-to-work", "en"], ["seems-to-work", "hr"]]) {
      const { page, problems } = await openTab(browser, sizes[0].viewport);
      await goTo(page, name, lang, 1);
      await page.focus("#next");
      for (let n = 2; n <= traces[name].steps.length; n += 1) {
        await page.keyboard.press("Enter");
        const seen = await page.evaluate(() => {
          const inView = (selector) => {
            const found = document.querySelector(selector);
            if (!found) return true;
            const box = found.getBoundingClientRect();
            return box.height > 0 && box.top >= 0 && box.bottom <= window.innerHeight;
          };
          const bar = document.querySelector(".controls").getBoundingClientRect();
          return {
            counter: inView("#counter") && document.querySelector("#counter").textContent,
            caption: document.querySelector("#caption").getBoundingClientRect().top >= bar.bottom - 1 && inView("#caption .step-number"),
            line: inView(document.querySelector(".source .current") ? ".source .current" : ".source .ran"),
          };
        });
        assert.deepEqual(seen, { counter: seen.counter || "hidden", caption: true, line: true }, `${name} (${lang}), step ${n}`);
        assert.notEqual(seen.counter, false, `${name} (${lang}), step ${n}: the counter is off screen`);
      }
      assert.deepEqual(problems, []);
      await page.close();
    }
  });

  test("at 320 pixels wide, no step of any page is wider than the screen, in either language (WCAG 1.4.10)", async () => {
    // A pointer's eight bytes, each with the byte it held before ("prije 00"), are the widest.
    const { page, problems } = await openTab(browser, sizes[0].viewport);
    for (const name of pageNames) {
      for (const lang of languages) {
        const wide = [];
        for (let n = 1; n <= traces[name].steps.length; n += 1) {
          await goTo(page, name, lang, n);
          const width = await page.evaluate(() => document.documentElement.scrollWidth);
          if (width > 320) wide.push(`step ${n}: ${width} pixels`);
        }
        assert.deepEqual(wide, [], `${name} (${lang})`);
      }
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("at 320 pixels wide with the text spaced as WCAG 1.4.12 allows, no button's word is cut and the page is no wider than the screen", async () => {
    const spaced = "* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }"
      + " p { margin-bottom: 2em !important; }";
    const { page, problems } = await openTab(browser, sizes[0].viewport);
    for (const name of ["pokazivac", "null"]) {
      for (const lang of languages) {
        // Step 3 shows a pointer's eight bytes, each with the byte it held before.
        await goTo(page, name, lang, 3);
        await page.addStyleTag({ content: spaced });
        const seen = await page.evaluate(() => ({
          width: document.documentElement.scrollWidth,
          cut: [...document.querySelectorAll("#first, #back, #next, #last")]
            .filter((button) => button.scrollWidth > button.clientWidth || button.getBoundingClientRect().right > 320)
            .map((button) => button.textContent),
        }));
        assert.deepEqual(seen, { width: 320, cut: [] }, `${name} (${lang})`);
      }
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("a screen reader hears each source line's number, as the file numbers it", async () => {
    const { page } = await openTab(browser);
    for (const name of pageNames) {
      for (const lang of languages) {
        await goTo(page, name, lang, 1);
        const heard = await page.$$eval(".source li", (lines) => lines.map((line) => {
          const copy = line.cloneNode(true);
          for (const silent of copy.querySelectorAll("[aria-hidden=true]")) silent.remove();
          return copy.textContent;
        }));
        heard.forEach((text, i) => assert.ok(text.startsWith(`${lang === "en" ? "line" : "redak"} ${i + 1}: `), `${name} (${lang}): ${text}`));
      }
    }
    await page.close();
  });

  test("every page has a title of its own, and links to the lesson, to the other pages and to the next and previous, with JavaScript on and off", async () => {
    const titles = new Set();
    for (const script of [true, false]) {
      const { page } = await openTab(browser);
      await page.setJavaScriptEnabled(script);
      for (const name of pageNames) {
        for (const lang of languages) {
          await page.goto(pageUrl(name, lang), { waitUntil: "load" });
          const shown = await page.evaluate(() => ({
            title: document.title,
            links: [...document.querySelectorAll("a[href]")].map((a) => [a.textContent.trim(), a.href]),
          }));
          if (!script) titles.add(shown.title);
          const at = pageNames.indexOf(name);
          const lesson = shown.links.find(([text]) => text === (lang === "en" ? "← Back to the lesson: Watching it run, step by step"
            : "← Natrag na lekciju: Izvođenje korak po korak"));
          assert.ok(lesson && lesson[1].endsWith(lang === "en" ? "/docs/watching.md" : "/docs/watching.hr.md"), `${name} (${lang}): ${JSON.stringify(shown.links)}`);
          for (const [, href] of shown.links) {
            assert.ok(existsSync(fileURLToPath(href.split("#")[0])), `${name} (${lang}), script ${script}: ${href} leads nowhere`);
          }
          const linked = shown.links.map(([, href]) => href.split("#")[0]);
          for (const other of pageNames.filter((o) => o !== name)) assert.ok(linked.includes(pageUrl(other, lang)), `${name} (${lang}) links ${other}`);
          const sayings = lang === "en" ? ["Previous page:", "Next page:"] : ["Prethodna stranica:", "Sljedeća stranica:"];
          const pager = await page.$$eval(script ? "footer .pager p" : "noscript ~ * .pager p, main > p", (found) => found.map((p) => p.textContent));
          if (at > 0) assert.ok(pager.some((text) => text.startsWith(sayings[0])), `${name} (${lang}): ${pager}`);
          if (at < pageNames.length - 1) assert.ok(pager.some((text) => text.startsWith(sayings[1])), `${name} (${lang}): ${pager}`);
        }
      }
      await page.close();
    }
    assert.equal(titles.size, pageNames.length * languages.length, [...titles].join("\n"));
  });

  test("with JavaScript off, each picture says in words what it shows, and the null page's never says postaviBroj returned", async () => {
    const { page } = await openTab(browser);
    await page.setJavaScriptEnabled(false);
    for (const name of pageNames) {
      for (const lang of languages) {
        await page.goto(pageUrl(name, lang), { waitUntil: "load" });
        const figures = await page.$$eval("figure", (found) => found.map((f) => [f.querySelector("img").alt, f.textContent]));
        for (const [alt] of figures) assert.match(alt, lang === "en" ? /^Picture of step \d+ of \d+\. .*(stack|program has ended)/ : /^Slika koraka \d+ od \d+\. .*(stog|program)/, `${name} (${lang})`);
        if (name === "null") {
          assert.doesNotMatch(figures.map(([, text]) => text).join(" "), lang === "en" ? /postaviBroj has returned/ : /postaviBroj je završila/);
          assert.match(figures.at(-1)[1], /SIGSEGV/);
        }
      }
    }
    await page.close();
  });

  test("text in the other language is marked so: the program's Croatian output and strings on the English pages", async () => {
    const { page } = await openTab(browser);
    for (const name of pageNames.filter((shown) => traces[shown].source.some((line) => line.includes('"Prije pozivanja')))) {
      await goTo(page, name, "en", traces[name].steps.length);
      const unmarked = await page.$$eval("#output code, #caption code", (found) => found
        .filter((c) => /Prije pozivanja/.test(c.textContent) && c.closest("[lang]").lang !== "hr").map((c) => c.textContent));
      assert.deepEqual(unmarked, [], name);
      const literals = await page.$$eval(".source span[lang=hr]", (found) => found.map((s) => s.textContent));
      assert.ok(literals.includes('"Prije pozivanja funkcije"'), `${name}: ${literals}`);
    }
    await page.setJavaScriptEnabled(false);
    await page.goto(pageUrl("pokazivac", "en"), { waitUntil: "load" });
    assert.ok(await page.$$eval("pre.noscript-source span[lang=hr]", (found) => found.length > 0), "the no-JavaScript source marks its Croatian");
    await page.close();
  });

  test("memory is a table for each variable: each byte under the address that heads its column", async () => {
    const run = await stepsByKeys("pokazivac", "hr");
    const { page } = await openTab(browser);
    await goTo(page, "pokazivac", "hr", storeStep(run));
    const tables = await page.$$eval("#memory .row", (rows) => rows.map((row) => ({
      caption: row.querySelector("table caption").textContent,
      heads: [...row.querySelectorAll("thead th[scope=col]")].map((th) => th.textContent),
      bytes: [...row.querySelectorAll("tbody td .byte")].map((byte) => byte.textContent),
    })));
    const broj = tables.find((table) => table.caption.includes("broj (main)"));
    assert.deepEqual(broj, { caption: "Bajtovi varijable broj (main), po adresama", heads: ["A", "A+1", "A+2", "A+3"], bytes: ["F9", "01", "00", "00"] });
    for (const table of tables) assert.equal(table.heads.length, table.bytes.length, table.caption);
    await page.close();
  });

  test("the transcripts of every page's words, docs/steps/text.en.txt and text.hr.txt, are current", async () => {
    for (const lang of languages) {
      const made = (await transcript(browser, lang)).split("\n");
      const kept = existsSync(transcriptFile(lang)) ? readFileSync(transcriptFile(lang), "utf8").split("\n") : [];
      const differ = made.map((line, n) => [n + 1, kept[n], line]).filter(([, was, now]) => was !== now).slice(0, 5);
      assert.ok(differ.length === 0 && kept.length === made.length,
        `${transcriptFile(lang)} is stale (remake it with: cmake -P tools/update.cmake); first differences, as line: kept → made:\n` +
        differ.map(([n, was, now]) => `${n}: ${was} → ${now}`).join("\n"));
    }
  });

  test("printed, the key hints are gone and no heading is left at a page's foot", async () => {
    const { page } = await openTab(browser);
    await goTo(page, "pokazivac", "en", 9);
    await page.emulateMediaType("print");
    const printed = await page.evaluate(() => ({
      keys: getComputedStyle(document.querySelector(".keys")).display,
      headings: [...document.querySelectorAll("h2")].map((h) => getComputedStyle(h).breakAfter),
    }));
    assert.equal(printed.keys, "none");
    assert.ok(printed.headings.every((rule) => rule === "avoid"), JSON.stringify(printed.headings));
    await page.close();
  });
});

describe("the address, the window and the files", { concurrency: true }, () => {
  test("a step number out of range or not a number opens the nearest step, and the address then shows it", async () => {
    const { page, problems } = await openTab(browser);
    const last = traces.pokazivac.steps.length;
    const cases = [["0", 1], ["-1", 1], ["1e3", last], ["0x3", 3], ["abc", 1], ["99", last], ["7", 7]];
    for (const [hash, step] of cases) {
      await page.goto(`${pageUrl("pokazivac", "en")}#${hash}`, { waitUntil: "load" });
      await page.waitForFunction(() => document.body.dataset.step !== undefined);
      assert.deepEqual(await page.evaluate(() => [Number(document.body.dataset.step), location.hash]), [step, `#${step}`], `#${hash}`);
    }
    assert.deepEqual(problems, []);
    await page.close();
  });

  test("the arrows are drawn again when the width changes", async () => {
    const { page } = await openTab(browser);
    await goTo(page, "pokazivac", "en", 9);
    for (const width of [1000, 700, 1280]) {
      await page.setViewport({ width, height: 900 });
      await page.waitForFunction(() => {
        const arrow = document.querySelector('.arrow[data-variable="adresa"]');
        const area = document.querySelector(".stack-area").getBoundingClientRect();
        const box = document.querySelector('.variable[data-variable="adresa"]').getBoundingClientRect();
        const [x, y] = arrow.getAttribute("d").split(" ").slice(1, 3).map(Number);
        return Math.abs(x - (box.right - area.left)) < 1 && Math.abs(y - (box.top + box.height / 2 - area.top)) < 1;
      }, { timeout: 5000 });
    }
    await page.close();
  });

  test("where the window is short the controls do not stay at the top", async () => {
    const { page } = await openTab(browser, { width: 1280, height: 500 });
    await goTo(page, "pokazivac", "en", 1);
    assert.equal(await page.$eval(".controls", (c) => getComputedStyle(c).position), "static");
    await page.close();
  });

  test("on a phone, after a step, the stack's top frame is on the first screen", async () => {
    for (const lang of languages) {
      const { page } = await openTab(browser, { width: 390, height: 844, isMobile: true });
      await goTo(page, "pokazivac", lang, 8);
      await page.click("#next");
      const top = await page.$eval(".frame", (frame) => frame.getBoundingClientRect().top);
      assert.ok(top < 844 - 60, `${lang}: the first frame starts at ${top}`);
      await page.close();
    }
  });

  test("with JavaScript off, the page shows the source and the key steps' screenshots, and says what JavaScript adds", async () => {
    const { page } = await openTab(browser);
    await page.setJavaScriptEnabled(false);
    for (const name of pageNames) {
      for (const lang of languages) {
        await page.goto(pageUrl(name, lang), { waitUntil: "load" });
        const shown = await page.evaluate(() => ({
          source: document.querySelector("pre.noscript-source")?.textContent,
          images: [...document.querySelectorAll("figure img")].map((img) => img.naturalWidth),
          said: document.querySelector("noscript + *, main p")?.textContent ?? "",
        }));
        const expected = traces[name].source.map((line, i) => (lang === "hr" && traces[name].croatian[i + 1]) || line);
        assert.equal(shown.source, expected.join("\n"), `${name} (${lang})`);
        assert.equal(shown.images.length, 4, `${name} (${lang})`);
        assert.ok(shown.images.every((width) => width > 0), `${name} (${lang}): a screenshot is missing`);
        assert.match(shown.said, lang === "en" ? /JavaScript on/ : /Kad je JavaScript uključen/);
      }
    }
    await page.close();
  });

  test("a page whose trace is missing says so, and shows the source", async () => {
    const folder = mkdtempSync(join(tmpdir(), "steps-"));
    try {
      for (const file of ["pokazivac.html", "steps.js", "steps.css", "img"]) cpSync(join(stepsDir, file), join(folder, file), { recursive: true });
      const { page, problems } = await openTab(browser);
      await page.goto(pathToFileURL(join(folder, "pokazivac.html")).href, { waitUntil: "load" });
      await page.waitForSelector(".missing");
      assert.match(await page.$eval(".missing", (p) => p.textContent), /pokazivac\.trace\.js, did not load/);
      assert.ok(await page.$("pre.noscript-source"), "no source");
      // The one problem is the missing file itself.
      assert.deepEqual(problems, ["console error: Failed to load resource: net::ERR_FILE_NOT_FOUND"]);
      await page.close();
    } finally {
      rmSync(folder, { recursive: true, force: true });
    }
  });
});

describe("the null pointer's page", () => {
  for (const lang of languages) {
    test(`(${lang}) adresa holds 0x0 with no arrow, the store is stopped by SIGSEGV, and the signal ends the run`, async () => {
      const run = await stepsByKeys("null", lang);
      const calls = run.seen.filter(inCall);
      assert.ok(calls.length > 0, "no step shows postaviBroj's frame");
      for (const state of calls) {
        assert.equal(variable(state, "postaviBroj", "adresa").value, "0x0", `step ${state.step}`);
        assert.ok(!state.arrows.some((a) => a.variable === "adresa"), `step ${state.step}: an arrow from adresa`);
      }
      const stopped = calls.at(-1).step;
      const line = lineOf("null", "*adresa = 505;");
      const words = lang === "en"
        ? [new RegExp(`^Line ${line} \\*adresa = 505; did not finish: the system stopped the program with the signal SIGSEGV \\(a segmentation fault\\)`), /^The signal SIGSEGV has ended the program/]
        : [new RegExp(`^Redak ${line} \\*adresa = 505; nije se izveo do kraja: sustav je zaustavio program signalom SIGSEGV \\(pogreška segmentacije\\)`), /^Signal SIGSEGV prekinuo je program/];
      assert.ok(run.captions[stopped - 1].some((s) => words[0].test(s)), JSON.stringify(run.captions[stopped - 1]));
      assert.equal(variable(calls.at(-1), "main", "broj").value, "5", "nothing was stored");
      assert.ok(run.captions.at(-1).some((s) => words[1].test(s)), JSON.stringify(run.captions.at(-1)));
      assert.equal(run.seen.at(-1).output.length, 4, "lines 5 to 7 never come");
      assert.deepEqual(run.problems, []);
    });
  }
});

describe("the dangling pointer's page", () => {
  for (const lang of languages) {
    test(`(${lang}) once napraviBroj has returned, pokBroj points into its frame, drawn as gone`, async () => {
      const run = await stepsByKeys("dangling", lang);
      const inMaker = (state) => state.frames.includes("napraviBroj");
      const returned = run.seen.findIndex((state, n) => n > 0 && inMaker(run.seen[n - 1]) && !inMaker(state));
      assert.ok(returned > 0, "a step where napraviBroj has just returned");
      const after = run.seen.slice(returned).filter((state) => state.frames.includes("main"));
      assert.ok(after.length > 1);
      for (const state of after) {
        const pokBroj = variable(state, "main", "pokBroj");
        const lokalni = variable(state, "napraviBroj", "lokalni");
        assert.ok(lokalni, `step ${state.step}: lokalni is drawn where it was`);
        assert.equal(pokBroj.value, lokalni.address, `step ${state.step}: pokBroj holds lokalni's address`);
        assert.ok(state.gone.includes("napraviBroj"), `step ${state.step}: napraviBroj's frame is drawn as gone`);
        assert.ok(state.arrows.some((arrow) => arrow.from === pokBroj.address && arrow.to === lokalni.address),
          `step ${state.step}: an arrow from pokBroj to where lokalni was`);
        // Drawn where it was, the stack keeps its direction: the lower address first.
        const addresses = state.variables.map((v) => BigInt(v.address));
        assert.ok(addresses.every((a, n) => n === 0 || addresses[n - 1] < a), `step ${state.step}: the boxes by address`);
      }
      const dangles = lang === "en" ? /a dangling pointer: points to where lokalni of napraviBroj was/
        : /viseći pokazivač: pokazuje na mjesto na kojem je bila varijabla lokalni funkcije napraviBroj/;
      const { page, problems } = await openTab(browser);
      await goTo(page, "dangling", lang, after[0].step);
      assert.match(await page.$eval('.variable[data-frame="main"][data-variable="pokBroj"]', (box) => box.textContent), dangles);
      assert.match(await page.$eval(".built-by", (note) => note.textContent), /clang\+\+/);
      assert.deepEqual([...run.problems, ...problems], []);
      await page.close();
    });
  }
});

describe("the page of a dangling pointer that seems to work", () => {
  for (const lang of languages) {
    test(`(${lang}) read at once it gives lokalni's 5, read after postaviBroj's call something else, and the captions say why`, async () => {
      const run = await stepsByKeys("seems-to-work", lang);
      const valueAfter = (name) => run.seen.map((state) => variable(state, "main", name)).find((v) => v?.set)?.value;
      assert.equal(valueAfter("odmah"), "5");
      assert.notEqual(valueAfter("poslije"), "5");
      assert.deepEqual(run.seen.at(-1).output.slice(0, 2), [valueAfter("odmah"), valueAfter("poslije")]);
      const told = (name) => run.captions[run.seen.findIndex((state) => variable(state, "main", name)?.set)];
      const words = lang === "en"
        ? [/pokBroj dangles, so reading through it is undefined behaviour\. This time it gave 5, the value lokalni held when napraviBroj returned: nothing has written to that memory since/,
          /This time it gave \d+, not the 5 that lokalni held when napraviBroj returned: calls made since then have put their frames on that memory/]
        : [/Pokazivač pokBroj je viseći, pa je čitanje preko njega nedefinirano ponašanje\. Ovaj je put čitanje dalo 5, vrijednost koju je varijabla lokalni imala kad je funkcija napraviBroj završila: otada u tu memoriju ništa nije upisano/,
          /Ovaj je put čitanje dalo \d+, a ne 5, koliko je varijabla lokalni imala kad je funkcija napraviBroj završila: pozivi nakon toga zauzeli su tu memoriju/];
      assert.ok(told("odmah").some((said) => words[0].test(said)), JSON.stringify(told("odmah")));
      assert.ok(told("poslije").some((said) => words[1].test(said)), JSON.stringify(told("poslije")));
      // postaviBroj's frame stands where lokalni was: the gone variable says so.
      const inCall = run.seen.find((state) => state.frames.includes("postaviBroj"));
      assert.ok(inCall.gone.includes("napraviBroj"), `step ${inCall.step}: lokalni is drawn where it was`);
      assert.deepEqual(run.problems, []);
    });
  }
});
