// Opens the step-by-step pages in Debian's Chromium, for the screenshots that
// tools/trace/screenshots.mjs takes and for the browser tests. Its packages
// (puppeteer-core, axe-core) are installed beside it: npm ci --prefix tools/browser.
import { spawnSync } from "node:child_process";
import { copyFileSync, existsSync, mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";

export const root = join(dirname(fileURLToPath(import.meta.url)), "..", "..");
// The pages' folder: docs/steps/, or where POKAZIVAC_STEPS_DIR says (the
// update takes its screenshots of the pages it has made in its own folder).
export const stepsDir = process.env.POKAZIVAC_STEPS_DIR ?? join(root, "docs", "steps");
export const chromiumPath = process.env.CHROMIUM ?? "/usr/bin/chromium";

// The pages, each with its trace, as tools/trace/pages.txt lists them: a
// page is named by its line's first word's last part.
export const pageNames = readFileSync(join(root, "tools", "trace", "pages.txt"), "utf8")
  .split("\n")
  .map((line) => line.trim())
  .filter((line) => line && !line.startsWith("#"))
  .map((line) => line.split(/\s+/)[0].split("/").pop())
  // A page of a run of its own of an exercise's program: page.<name>.
  .map((name) => name.replace(/^page\./, ""));

export function pageUrl(name, lang, step) {
  const file = lang === "en" ? `${name}.html` : `${name}.${lang}.html`;
  const url = pathToFileURL(join(stepsDir, file)).href;
  return step === undefined ? url : `${url}#${step}`;
}

// What is missing to run Chromium here, or null when nothing is.
export async function missing() {
  if (!existsSync(chromiumPath)) return `no Chromium at ${chromiumPath} (on Debian: apt install chromium)`;
  try {
    await import("puppeteer-core");
  } catch {
    return "no puppeteer-core (npm ci --prefix tools/browser)";
  }
  return null;
}

export async function launch() {
  const { default: puppeteer } = await import("puppeteer-core");
  return puppeteer.launch({
    executablePath: chromiumPath,
    headless: true,
    // Chromium's sandbox refuses to run as root, which CI is.
    args: process.getuid?.() === 0 ? ["--no-sandbox"] : [],
  });
}

// A tab that records every script error and console error, and stops and
// records every request for anything but a file:// URL.
export async function openTab(browser, viewport = { width: 1240, height: 900 }) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  const problems = [];
  page.on("pageerror", (error) => problems.push(`script error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console error: ${message.text()}`);
  });
  await page.setRequestInterception(true);
  page.on("request", (request) => {
    if (request.url().startsWith("file://")) {
      request.continue();
    } else {
      problems.push(`request for ${request.url()}`);
      request.abort();
    }
  });
  return { page, problems };
}

// The trace a page shows, read from its file as the page reads it.
export function readTrace(name) {
  const text = readFileSync(join(stepsDir, `${name}.trace.js`), "utf8");
  return JSON.parse(text.slice(text.indexOf("=") + 1).trim().replace(/;$/, ""));
}

// Loads a page at a step and waits until it shows that step.
export async function goTo(page, name, lang, step) {
  await page.goto(pageUrl(name, lang, step), { waitUntil: "load" });
  await page.waitForFunction((n) => document.body.dataset.step === String(n), {}, step);
}

// What the page shows for the step on screen, read from its data attributes.
export function snapshot(page) {
  return page.evaluate(() => ({
    step: Number(document.body.dataset.step),
    frames: [...document.querySelectorAll(".frame:not(.gone)")].map((frame) => frame.dataset.function),
    gone: [...document.querySelectorAll(".frame.gone")].map((frame) => frame.dataset.function),
    variables: [...document.querySelectorAll(".variable")].map((box) => ({
      frame: box.dataset.frame,
      name: box.dataset.variable,
      address: box.dataset.address,
      value: box.dataset.value,
      set: box.dataset.set === "true",
    })),
    arrows: [...document.querySelectorAll(".arrows [data-to]")].map((arrow) => ({
      from: arrow.dataset.from,
      to: arrow.dataset.to,
      variable: arrow.dataset.variable,
    })),
    output: [...document.querySelectorAll("#output li:not(.none) > code")].map((line) => line.textContent),
    memory: [...document.querySelectorAll("#memory .row")].map((row) => ({
      name: row.dataset.variable,
      address: row.dataset.address,
      bytes: [...row.querySelectorAll(".byte")].map((cell) => cell.textContent),
      labels: [...row.querySelectorAll(".offset")].map((cell) => cell.textContent),
    })),
    source: document.querySelector(".source .current")?.dataset.line ?? null,
    ran: document.querySelector(".source .ran")?.dataset.line ?? null,
    waiting: [...document.querySelectorAll(".source .waiting")].map((line) => line.dataset.line),
  }));
}

// Runs the exercise check, as a learner runs it, on zamijeni.cpp as
// tests/check/mistakes/zamijeni.<mistake>.cpp holds it, in a tree of its own
// under work, in a language (en or hr): its report, and the address of the
// step page that the report's one line gives (null if none does). CMAKE,
// CXX_COMPILER and CMAKE_GENERATOR name the tools (ctest passes the build's
// own); without them, cmake, c++ and Unix Makefiles. A hang fails within
// its deadline. env, where given, is the whole environment the check runs in.
export function checkSwap(mistake, lang, work, env = process.env) {
  const dir = join(work, `${mistake}.${lang}`);
  mkdirSync(join(dir, "exercises", "write", "zamijeni"), { recursive: true });
  writeFileSync(join(dir, "exercises", "list.txt"), "write/zamijeni\n");
  copyFileSync(join(root, "tests", "check", "mistakes", `zamijeni.${mistake}.cpp`),
    join(dir, "exercises", "write", "zamijeni", "zamijeni.cpp"));
  const run = spawnSync(process.env.CMAKE ?? "cmake", [
    `-DEXERCISES_DIR=${join(dir, "exercises")}`, `-DWORK_DIR=${join(dir, "work")}`,
    `-DGENERATOR=${process.env.CMAKE_GENERATOR || "Unix Makefiles"}`,
    `-DCXX_COMPILER=${process.env.CXX_COMPILER ?? "c++"}`,
    "-P", join(root, "exercises", "write", "check", "check.cmake"),
  ], { encoding: "utf8", timeout: 120_000, env: { ...env, LANGUAGE: lang } });
  if (run.error) throw new Error(`the check did not end within 120 seconds: ${run.error}`);
  const report = run.stdout + run.stderr;
  const said = lang === "hr" ? "Korak po korak: " : "Step by step: ";
  const lines = report.split("\n").filter((line) => line.trim().startsWith(said));
  return { report, url: lines.length === 1 ? lines[0].trim().slice(said.length) : null };
}

// Every sentence and label a page shows a reader, in one language, as plain
// text: with JavaScript on, the fixed parts, then each step's caption, then
// every label the steps show (each once, in the order first met); with
// JavaScript off, what the page shows instead. The update writes one for
// each language (docs/steps/text.<lang>.txt), which the browser tests keep
// current, so that all of the pages' words can be read at once, and a change
// to any shows as a diff.
export async function transcript(browser, lang) {
  // Each page in a tab of its own, the tabs side by side; the text in the pages' order.
  const parts = await Promise.all(pageNames.map(async (name) => {
    const { page, problems } = await openTab(browser);
    await goTo(page, name, lang, 1);
    const count = await page.evaluate(() => window.TRACE.steps.length);
    const fixed = await page.evaluate(() => {
      const texts = [document.title];
      for (const found of document.querySelectorAll("header h1, header nav a, header nav strong, header p, footer p, h2, .note, .file-name, .controls button, .controls label")) {
        texts.push(found.textContent.replace(/\s+/g, " ").trim());
      }
      return texts;
    });
    const captions = [];
    const labels = [];
    for (let n = 1; n <= count; n += 1) {
      if (n > 1) await page.keyboard.press("ArrowRight");
      const seen = await page.evaluate(() => ({
        caption: document.querySelector("#caption").textContent.replace(/\s+/g, " ").trim(),
        labels: [...document.querySelectorAll(".frame h3, .frame .status, .variable .value, .variable .meta, #output li, #calls li, " +
          ".source .mark-text, #memory .where, #memory caption, #memory .equals, #memory .changed-mark, #memory .byte-was, #memory .gap, .frames .ended, #counter")]
          .map((found) => found.textContent.replace(/\s+/g, " ").trim()).filter((text) => text !== ""),
      }));
      captions.push(seen.caption);
      for (const text of seen.labels) if (!labels.includes(text)) labels.push(text);
    }
    await page.setJavaScriptEnabled(false);
    await page.goto(pageUrl(name, lang), { waitUntil: "load" });
    const off = await page.evaluate(() => [document.title,
      ...[...document.querySelectorAll("nav a, nav strong, main > p, h1, h2, figcaption")].map((found) => found.textContent.replace(/\s+/g, " ").trim()),
      ...[...document.querySelectorAll("img")].map((img) => `[${img.alt}]`)]);
    await page.close();
    if (problems.length > 0) throw new Error(`${name} (${lang}) had problems: ${problems.join("; ")}`);
    return [`=== ${name} (${lang}) ===`, "", "--- With JavaScript: the page ---", ...fixed, "",
      "--- The steps ---", ...captions, "", "--- The labels of the steps ---", ...labels, "",
      "--- Without JavaScript ---", ...off, ""];
  }));
  return parts.flat().join("\n");
}

export const transcriptFile = (lang) => join(stepsDir, `text.${lang}.txt`);
