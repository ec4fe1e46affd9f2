// Writes all the words of the step-by-step pages in POKAZIVAC_STEPS_DIR
// (docs/steps/), one plain-text transcript a language: every caption,
// question, label and no-JavaScript text of every page, in text.en.txt and
// text.hr.txt beside them. A reader reads them whole, and a change to any
// message shows as a diff; the browser tests keep them current.
//   node tools/trace/transcript.mjs
// Run by tools/update.py where Chromium and tools/browser's packages are.
import { writeFileSync } from "node:fs";

import { launch, missing, transcript, transcriptFile } from "../browser/browser.mjs";

const lacking = await missing();
if (lacking) {
  console.error(`transcript: ${lacking}`);
  process.exit(1);
}
const browser = await launch();
try {
  for (const lang of ["en", "hr"]) {
    writeFileSync(transcriptFile(lang), await transcript(browser, lang));
    console.log(`transcript: ${transcriptFile(lang)}`);
  }
} finally {
  await browser.close();
}
