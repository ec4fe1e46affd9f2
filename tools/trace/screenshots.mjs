// Takes the screenshots of each step-by-step page in docs/steps/, in English
// and Croatian: the steps each trace names as its key steps (key_steps), which
// the READMEs show for the program's page and every page shows where
// JavaScript is off. Run by tools/trace/remake.cmake; it needs Chromium and
// tests/browser's packages (npm ci --prefix tests/browser).
import { mkdir } from "node:fs/promises";
import { join } from "node:path";

import { goTo, launch, missing, openTab, pageNames, stepsDir } from "../../tests/browser/browser.mjs";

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

const browser = await launch();
try {
  const { page, problems } = await openTab(browser, { width, height: 900 });
  // Shots of a steady page: no glide, and the questions, which change with
  // the reader's choice, left out.
  await page.emulateMediaFeatures([{ name: "prefers-reduced-motion", value: "reduce" }]);
  for (const name of pageNames) {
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
  if (problems.length > 0) throw new Error(problems.join("\n"));
  await page.close();
} finally {
  await browser.close();
}
