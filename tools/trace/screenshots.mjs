// Takes the screenshots of the step-by-step pages in POKAZIVAC_STEPS_DIR
// (docs/steps/), in English and Croatian: the steps each trace names as its
// key steps (key_steps), which the READMEs show for the program's page and
// every page shows where JavaScript is off; and, for the READMEs' check
// section, the step page the exercise check makes of the lost-number swap, at
// the step where the first number is lost (img/own.<lang>-first-number-lost.png).
//   node tools/trace/screenshots.mjs [PAGE... own]   (all, when none is named)
// Run by tools/update.py for the pages whose shots are out of date; it needs
// Chromium and tools/browser's packages (npm ci --prefix tools/browser), and
// for the check's page CMake, a C++ compiler (CXX_COMPILER, or c++) and gdb.
import { mkdtempSync, rmSync } from "node:fs";
import { mkdir } from "node:fs/promises";
import { join } from "node:path";

import { checkSwap, goTo, launch, missing, openTab, pageNames, stepsDir } from "../browser/browser.mjs";

const lacking = await missing();
if (lacking) {
  console.error(`screenshots: ${lacking}`);
  process.exit(1);
}

await mkdir(join(stepsDir, "img"), { recursive: true });

// A laptop's width, at which the source shows whole, unwrapped.
const width = 1280;

// A shot's file, as trace.py names it in the page's noscript.
const imageName = (page, lang, shot) => `img/${page === "pokazivac" ? "" : `${page}.`}${lang}-${shot}.png`;

const wanted = process.argv.slice(2);
const shoot = (name) => wanted.length === 0 || wanted.includes(name);

const browser = await launch();
try {
  const { page, problems } = await openTab(browser, { width, height: 900 });
  // Shots of a steady page: no glide, and the questions, which change with
  // the reader's choice, left out.
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  for (const name of pageNames.filter(shoot)) {
    await goTo(page, name, "en", 1);
    const keys = await page.evaluate(() => window.TRACE.key_steps);
    for (const lang of ["en", "hr"]) {
      // The memory shot is the README's, of the program's page alone.
      for (const { step, shot, part } of keys.filter((key) => !key.part || name === "pokazivac")) {
        await goTo(page, name, lang, step);
        await page.$eval("#questions", (box) => {
          if (box.checked) box.click();
        });
        const file = join(stepsDir, imageName(name, lang, shot));
        if (part) {
          const shown = await page.$(`#${part}`);
          await shown.screenshot({ path: file });
        } else {
          // From the step's caption down: the source, the stack and the output.
          const top = await page.$eval("#caption", (caption) => caption.getBoundingClientRect().top + window.scrollY);
          await page.screenshot({ path: file, clip: { x: 0, y: top - 8, width, height: 720 } });
        }
        console.log(`screenshots: ${file} (step ${step})`);
      }
    }
  }
  // The check's own page, made afresh in a folder of its own.
  // The check traces the case in the environment it is given, so the
  // addresses on the page follow it, and the path of its folder: both are
  // made the same on every machine, and so is the picture.
  const work = mkdtempSync("/tmp/pokazivac-shots-");
  const env = { PATH: "/usr/local/bin:/usr/bin:/bin", LANG: "C.UTF-8", ...(process.env.GDB ? { GDB: process.env.GDB } : {}) };
  try {
    for (const lang of shoot("own") ? ["en", "hr"] : []) {
      const { report, url } = checkSwap("first-lost", lang, work, env);
      if (!url) throw new Error(`the check made no step page:\n${report}`);
      await page.goto(url, { waitUntil: "load" });
      // The first step inside zamijeni where main's prvi no longer holds its 3.
      const step = await page.evaluate(() => 1 + window.TRACE.steps.findIndex((s) => s.frames.length > 1 &&
        s.frames[0].variables.find((v) => v.name === "prvi")?.value !== "3"));
      await page.goto(`${url.split("#")[0]}#${step}`, { waitUntil: "load" });
      await page.waitForFunction((n) => document.body.dataset.step === String(n), {}, step);
      await page.$eval("#questions", (box) => {
        if (box.checked) box.click();
      });
      const file = join(stepsDir, "img", `own.${lang}-first-number-lost.png`);
      const top = await page.$eval("#caption", (caption) => caption.getBoundingClientRect().top + window.scrollY);
      await page.screenshot({ path: file, clip: { x: 0, y: top - 8, width, height: 720 } });
      console.log(`screenshots: ${file} (step ${step})`);
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  if (problems.length > 0) throw new Error(problems.join("\n"));
  await page.close();
} finally {
  await browser.close();
}
