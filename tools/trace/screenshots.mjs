// Takes the screenshots the READMEs show, from the program's page in
// docs/steps/, in English and Croatian: the steps that matter, and memory
// byte by byte inside the call. Run by tools/trace/remake.cmake; it needs
// Chromium and tests/browser's packages (npm ci --prefix tests/browser).
import { mkdir } from "node:fs/promises";
import { join } from "node:path";

import { goTo, launch, missing, openTab, stepsDir } from "../../tests/browser/browser.mjs";

const lacking = await missing();
if (lacking) {
  console.error(`screenshots: ${lacking}`);
  process.exit(1);
}

const images = join(stepsDir, "img");
await mkdir(images, { recursive: true });

// A laptop's width, at which the source shows whole, unwrapped.
const width = 1280;

const browser = await launch();
try {
  const { page, problems } = await openTab(browser, { width, height: 900 });
  await goTo(page, "pokazivac", "en", 1);
  // The steps that matter, found in the trace so that they follow the source.
  const key = await page.evaluate(() => {
    const steps = window.TRACE.steps;
    const inCall = (step) => step.frames.some((frame) => frame.function === "postaviBroj");
    const first = steps.findIndex(inCall);
    const last = steps.findLastIndex(inCall);
    return { first: first + 1, last: last + 1 };
  });
  // Each shot's name, its step, and what it shows: from the step's caption
  // down (the source, the stack and the output), or one element.
  const shots = [
    ["1-before-the-call", key.first - 1],
    ["2-in-postaviBroj-before-the-store", key.first],
    ["3-in-postaviBroj-after-the-store", key.last],
    ["4-after-the-call", key.last + 1],
    ["memory-bytes", key.last, "#memory"],
  ];
  for (const lang of ["en", "hr"]) {
    for (const [name, step, selector] of shots) {
      await goTo(page, "pokazivac", lang, step);
      const file = join(images, `${lang}-${name}.png`);
      if (selector) {
        const shown = await page.$(selector);
        await shown.screenshot({ path: file });
      } else {
        const top = await page.$eval("#caption", (caption) => caption.getBoundingClientRect().top + window.scrollY);
        await page.screenshot({ path: file, clip: { x: 0, y: top - 8, width, height: 720 } });
      }
      console.log(`screenshots: ${file} (step ${step})`);
    }
  }
  if (problems.length > 0) throw new Error(problems.join("\n"));
  await page.close();
} finally {
  await browser.close();
}
