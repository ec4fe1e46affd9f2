// The step page the exercise check makes of a learner's own file: the check
// is run, as a learner runs it, on the classic lost-number swap, on a swap
// that never returns and on one that raises SIGTRAP, and the page whose address its report gives is
// read in headless Chromium. It needs what the check needs (CMake and a C++
// compiler) and gdb.
//   node tests/browser/own.test.mjs                    (CI: Chromium must be there)
//   node tests/browser/own.test.mjs --skip-if-missing  (exits 77 without Chromium)
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import { fileURLToPath } from "node:url";

import { checkSwap, launch, missing, openTab, snapshot } from "../../tools/browser/browser.mjs";

const lacking = await missing();
if (lacking) {
  // CI sets POKAZIVAC_BROWSER_REQUIRED, where a missing browser is a failure.
  const skipping = process.argv.includes("--skip-if-missing") && !process.env.POKAZIVAC_BROWSER_REQUIRED;
  console.log(`browser tests ${skipping ? "skipped" : "cannot run"}: ${lacking}`);
  process.exit(skipping ? 77 : 1);
}

const work = mkdtempSync(join(tmpdir(), "pokazivac-own-"));

// The check's report on a swap, and the page whose address its one line gives.
// Each mistake's check is run once in each language; the tests that read its
// pages share that run.
const checked = new Map();
function check(mistake, lang) {
  const key = `${mistake}.${lang}`;
  if (!checked.has(key)) checked.set(key, checkSwap(mistake, lang, work));
  const { report, url } = checked.get(key);
  assert.ok(url, `one line gives the page's address:\n${report}`);
  assert.ok(fileURLToPath(url).startsWith(work), `the page is in the check's work folder: ${url}`);
  return { report, url };
}

let browser;
before(async () => {
  browser = await launch();
});
after(async () => {
  await browser?.close();
  rmSync(work, { recursive: true, force: true });
});

// Every step of a page, reached by pressing →, as the page shows it; or,
// with End, its first and last.
async function walk(url, { every = true } = {}) {
  const { page, problems } = await openTab(browser);
  await page.goto(`${url}#1`, { waitUntil: "load" });
  await page.waitForFunction(() => document.body.dataset.step === "1");
  const count = await page.evaluate(() => window.TRACE.steps.length);
  const seen = [await snapshot(page)];
  const caption = () => page.$eval("#caption", (said) => said.textContent);
  // Each name the captions give as code, at every step.
  // Each name the captions give as code, at every step where two frames stand.
  const names = [];
  const named = async () => names.push(...await page.$$eval("#caption code", (found) =>
    (document.querySelectorAll(".frame:not(.gone)").length > 1 ? found.map((c) => c.textContent) : [])));
  await named();
  const captions = [await caption()];
  if (!every) {
    await page.focus("#next");
    await page.keyboard.press("End");
    seen.push(await snapshot(page));
  }
  for (let n = 2; every && n <= count; n += 1) {
    await page.keyboard.press("ArrowRight");
    seen.push(await snapshot(page));
    captions.push(await caption());
    await named();
  }
  const shown = await page.evaluate(() => ({
    files: [...document.querySelectorAll(".file-name code")].map((name) => name.textContent),
    checker: [...document.querySelectorAll(".file-name")].map((name) => name.classList.contains("checker")),
    lines: [...document.querySelectorAll(".source li")].map((line) => [line.querySelector(".number [aria-hidden]").textContent, line.querySelector("code").textContent]),
    // The check's comments are English; a Croatian page marks them so.
    unmarked: [...document.querySelectorAll(".source.checker code > span")].filter((comment) => comment.closest("[lang]").lang !== "en").length,
    output: document.querySelector("#output") !== null,
    title: document.title,
    note: [...document.querySelectorAll("header .own")].map((note) => note.textContent),
    caption: document.querySelector("#caption").textContent,
    // The mark on the line that ran last: ✓, or ✗ where it did not finish.
    ranMark: document.querySelector(".source li.ran .marker")?.textContent,
    // Text straight in the body, outside any element, such as a "null".
    loose: [...document.body.childNodes].filter((node) => node.nodeType === Node.TEXT_NODE && node.textContent.trim())
      .map((node) => node.textContent),
  }));
  await page.close();
  return { seen, captions, names, shown, problems };
}

const variable = (step, frame, name) => step.variables.find((box) => box.frame === frame && box.name === name);

describe("the page of a swap that loses the first number", () => {
  for (const lang of ["en", "hr"]) {
    test(`in ${lang}: prvi and drugi point to main's two variables, and both hold 7 once the 3 is lost`, async () => {
      const { seen, captions, names, shown, problems } = await walk(check("first-lost", lang).url);
      assert.deepEqual(problems, []);
      // The first and the last step say what the check expected and what it
      // found, as its report says them, in the page's language.
      const found = lang === "en"
        ? /The check expected: prvi = 7, drugi = 3\. What it found: The first number, 3, is lost: both are now 7\. .*Keep \*prvi in a helper variable before you write over it\./
        : /Provjera je očekivala: prvi = 7, drugi = 3\. Našla je: Prvi broj, 3, izgubljen je: oba su broja sada 7\. .*Spremite \*prvi u pomoćnu varijablu prije nego što ga prebrišete\./;
      for (const at of [0, captions.length - 1]) assert.match(captions[at], found, `step ${at + 1}`);
      assert.doesNotMatch(captions[1], /expected|očekivala/, "a step between says it again");
      // The check's own code is marked as the check's, and shows the case inside main,
      // each line with its number in driver.cpp.
      assert.deepEqual(shown.checker, [true, false]);
      assert.match(shown.lines[0][1], /^int main\(/);
      assert.notEqual(shown.lines[0][0], "1");
      assert.equal(shown.unmarked, 0, "a comment of the check's not marked as English");
      assert.deepEqual(shown.loose, [], "text outside the page's parts");
      // The learner's swap prints nothing: no output pane stands empty beside it.
      assert.equal(shown.output, false);
      assert.match(shown.title, lang === "en" ? /^Exercise \d+: Swap / : /^Zadatak \d+: Zamjena /);
      // prvi and drugi stand in both frames: every caption that names one names its frame too.
      const bare = names.filter((name) => name === "prvi" || name === "drugi");
      assert.deepEqual(bare, [], "a caption names prvi without its frame");
      // The learner's own file, line by line with its own numbers, after the driver's call.
      assert.deepEqual(shown.files, ["driver.cpp", "exercises/write/zamijeni/zamijeni.cpp"]);
      const own = shown.lines.slice(shown.lines.findIndex(([, text]) => text.startsWith("// Writes over")));
      assert.deepEqual(own.slice(0, 1)[0][0], "1");
      assert.ok(own.some(([number, text]) => number === "7" && text.trim() === "*prvi = *drugi;"), JSON.stringify(own));
      const inside = seen.filter((step) => step.frames.includes("zamijeni"));
      assert.ok(inside.length > 0, "a step inside zamijeni");
      for (const step of inside) {
        for (const name of ["prvi", "drugi"]) {
          const parameter = variable(step, "zamijeni", name);
          const caller = variable(step, "main", name);
          assert.equal(parameter.value, caller.address, `step ${step.step}: zamijeni's ${name} holds main's ${name}'s address`);
          assert.ok(step.arrows.some((arrow) => arrow.from === parameter.address && arrow.to === caller.address),
            `step ${step.step}: an arrow from zamijeni's ${name} to main's`);
        }
      }
      const first = inside[0];
      assert.deepEqual([variable(first, "main", "prvi").value, variable(first, "main", "drugi").value], ["3", "7"]);
      // The step after line 7 ran: the 3 is gone, and both hold 7.
      const lost = inside.find((step) => variable(step, "main", "prvi").value !== "3");
      assert.ok(lost, "a step where main's prvi has changed");
      assert.deepEqual([variable(lost, "main", "prvi").value, variable(lost, "main", "drugi").value], ["7", "7"]);
      assert.equal(shown.lines[Number(lost.ran) - 1][1].trim(), "*prvi = *drugi;");
      assert.match(shown.note.join(" "), /zamijeni\(&prvi, &drugi\)/);
    });
  }
});

describe("the page of a swap that loses the first number, with JavaScript off", () => {
  test("each language's page has a title of its own, the one it has with JavaScript on", async () => {
    const { url } = check("first-lost", "en");
    for (const [lang, address] of [["en", url], ["hr", url.replace(/\.html$/, ".hr.html")]]) {
      const titles = {};
      for (const script of [true, false]) {
        const { page, problems } = await openTab(browser);
        await page.setJavaScriptEnabled(script);
        await page.goto(`${address}#1`, { waitUntil: "load" });
        if (script) await page.waitForFunction(() => document.body.dataset.step === "1");
        titles[script] = await page.evaluate(() => document.title);
        assert.deepEqual(problems, []);
        await page.close();
      }
      assert.match(titles[false], lang === "en" ? /^Exercise \d+: Swap .* · pokazivac, step by step$/ : /^Zadatak \d+: Zamjena .* · pokazivac, korak po korak$/);
      assert.equal(titles[false], titles[true], `${lang}: the title without JavaScript is not the one with it`);
    }
  });
});

describe("the page of a swap that never returns", () => {
  test("the run is stopped after a bounded number of steps, and the page says so", async () => {
    const { report, url } = check("endless", "en");
    assert.match(report, /did not return within 3 seconds/);
    const { seen, shown, problems } = await walk(url, { every: false });
    assert.deepEqual(problems, []);
    assert.match(shown.note.join(" "), /The run was stopped after \d+ steps/);
    // The last step says what ended the case, as the report's verdict does.
    assert.match(shown.caption, /What the check found: the function did not return within 3 seconds, so the check stopped it \(an endless loop is the usual cause\)\./);
    assert.ok(seen.at(-1).frames.includes("zamijeni"), "the last step is still inside zamijeni");
  });
});

describe("the page of a swap that stores through a null pointer", () => {
  test("in hr: the first and the last step say what the sanitizer found, and why it matters", async () => {
    const { report, url } = check("through-null", "hr");
    assert.match(report, /nedefinirano ponašanje/);
    const { captions, shown, problems } = await walk(url, { every: false });
    assert.deepEqual(problems, []);
    const found = /Provjera je utvrdila: funkcija je učinila nešto što je u C\+\+-u nedefinirano ponašanje\. Redak 8 sprema broj preko nul-pokazivača/;
    for (const caption of [captions[0], shown.caption]) assert.match(caption, found);
    // The last step says the sanitizer stopped the line, which did not finish, not that it ran.
    assert.match(shown.caption, /^Korak \d+ od \d+\. Redak 8 .* nije završio: alat za provjeru uz koji provjera prevodi vaš kod ondje je pronašao nedefinirano ponašanje/);
    assert.equal(shown.ranMark, "✗");
  });
});

// gdb takes a SIGTRAP for a stop of its own; one the learner's code raises
// ends the run at its line, as it does when the check runs the case.
describe("the page of a swap that raises SIGTRAP", () => {
  for (const lang of ["en", "hr"]) {
    test(`in ${lang}: the signal ends the run at the line that raised it, and zamijeni never returns`, async () => {
      const { report, url } = check("raises-sigtrap", lang);
      assert.match(report, /SIGTRAP/);
      const { seen, captions, shown, problems } = await walk(url);
      assert.deepEqual(problems, []);
      assert.deepEqual(seen.at(-1).frames, [], "the signal leaves no frame");
      const raised = seen.at(-2);
      assert.ok(raised.frames.includes("zamijeni"), "the signal stops the run inside zamijeni");
      assert.equal(shown.lines[Number(raised.source) - 1][1].trim(), "std::raise(SIGTRAP);");
      assert.match(captions.at(-2), lang === "en" ? /sent the program the signal SIGTRAP/ : /poslao je programu signal SIGTRAP/);
      assert.match(captions.at(-1), /SIGTRAP/);
      assert.ok(!seen.some((step) => step.frames.length === 1 && step.frames[0] === "main" && step.step > raised.step),
        "no step shows zamijeni returned to main");
    });
  }
});
