// Steps through a recorded run of the program: window.TRACE, loaded by the
// page from its <name>.trace.js beside this file. Plain script, no modules:
// a page opened from file:// may not load modules.
"use strict";

(function () {
  const TEXT = {
    en: {
      heading: "pokazivac, step by step",
      pages: {
        pokazivac: "The program",
        "by-value": "Exercise 1: by value",
        "by-reference": "Exercise 2: by reference",
      },
      sourceNote: {
        pokazivac: "src/pokazivac.cpp",
        "by-value": "src/pokazivac.cpp with exercise 1's change",
        "by-reference": "src/pokazivac.cpp with exercise 2's change",
      },
      intro:
        "A real run of the program under gdb, one line at a time. Step with the buttons, " +
        "the slider, or the ← and → keys.",
      otherLanguage: "Hrvatski",
      first: "First",
      back: "← Back",
      next: "Next →",
      last: "Last",
      slider: "Step",
      stepOf: (n, m) => `Step ${n} of ${m}`,
      source: "Source",
      legend: "▶ the line about to run · ▷ a call still running",
      stack: "Stack",
      stackNote: "Each call has a frame on the stack with its own variables.",
      // The function's name comes as an element, the code it names.
      frame: (f) => ["frame of ", f],
      output: "Output so far",
      noOutput: "(nothing yet)",
      memory: "Memory, byte by byte",
      memoryNote:
        "Memory is a row of numbered bytes, and an address is a byte's number. " +
        "A variable takes as many bytes as its size: a std::int32_t 4, a pointer 8 on x86-64. " +
        "x86-64 keeps a number's lowest byte at the lowest address (it is little-endian): " +
        "505, hexadecimal 1F9, is the bytes F9 01 00 00. " +
        "The rows run from the lowest address up.",
      address: "address",
      bytes: (n) => (n === 1 ? "1 byte" : `${n} bytes`),
      gap: (n) => (n === 1 ? "1 byte not shown" : `${n} bytes not shown`),
      notSet: "not initialized yet",
      was: (v) => `(was ${v})`,
      held: (v) => `the memory held ${v}`,
      pointsTo: (name) => `points to ${name}`,
      pointsElsewhere: "points to no variable shown here",
      namesAlso: (name) => `another name for ${name}`,
      nextLine: (line, f) => `Next to run: line ${line}, in ${f}.`,
      called: (f, line) => `${f} has been called from line ${line}: its frame is on the stack.`,
      returned: (f) => `${f} has returned: its frame is gone from the stack.`,
      changed: (name, from, to, aliases) =>
        `${name} changed: ${from} → ${to}${aliases.map((alias) => ` (${alias} is another name for ${name})`).join("")}.`,
      initialized: (name, to) => `${name} is initialized to ${to}.`,
      wrote: (n, text) => `Output line ${n} was written: "${text}".`,
      ended: (status) => `The program has ended with exit status ${status}.`,
      cell: (label) => `byte at ${label}`,
    },
    hr: {
      heading: "pokazivac, korak po korak",
      pages: {
        pokazivac: "Program",
        "by-value": "Vježba 1: prijenos po vrijednosti",
        "by-reference": "Vježba 2: prijenos po referenci",
      },
      sourceNote: {
        pokazivac: "src/pokazivac.cpp",
        "by-value": "src/pokazivac.cpp s izmjenom iz vježbe 1",
        "by-reference": "src/pokazivac.cpp s izmjenom iz vježbe 2",
      },
      intro:
        "Stvarno izvođenje programa u gdb-u, redak po redak. Korake birate gumbima, " +
        "klizačem ili tipkama ← i →.",
      otherLanguage: "English",
      first: "Prvi",
      back: "← Natrag",
      next: "Dalje →",
      last: "Posljednji",
      slider: "Korak",
      stepOf: (n, m) => `Korak ${n} od ${m}`,
      source: "Izvorni kod",
      legend: "▶ redak koji se sljedeći izvodi · ▷ poziv koji još traje",
      stack: "Stog",
      stackNote: "Svaki poziv funkcije ima na stogu svoj okvir sa svojim varijablama.",
      frame: (f) => ["okvir funkcije ", f],
      output: "Dosadašnji ispis",
      noOutput: "(još ništa)",
      memory: "Memorija, bajt po bajt",
      memoryNote:
        "Memorija je niz numeriranih bajtova, a adresa je redni broj bajta. " +
        "Varijabla zauzima onoliko bajtova kolika joj je veličina: std::int32_t 4, " +
        "a pokazivač 8 na x86-64. Procesor x86-64 najniži bajt broja sprema na najnižu adresu " +
        "(poredak bajtova little-endian): 505, heksadekadski 1F9, zapisuje se bajtovima F9 01 00 00. " +
        "Retci idu od najniže adrese prema višima.",
      address: "adresa",
      bytes: (n) => `${n} ${bajtova(n)}`,
      gap: (n) => `${n} ${nijePrikazano(n)}`,
      // Beside a pointer as well as a number, so it agrees with vrijednost.
      notSet: "vrijednost još nije inicijalizirana",
      was: (v) => `(prije: ${v})`,
      held: (v) => `u memoriji je zatečena vrijednost ${v}`,
      pointsTo: (name) => `pokazuje na ${name}`,
      pointsElsewhere: "ne pokazuje ni na jednu prikazanu varijablu",
      namesAlso: (name) => `drugo ime za ${name}`,
      nextLine: (line, f) => `Sljedeći se izvodi redak ${line}, u funkciji ${f}.`,
      called: (f, line) =>
        `Funkcija ${f} pozvana je iz retka ${line}: njezin je okvir na stogu.`,
      returned: (f) => `Funkcija ${f} je završila: njezina okvira više nema na stogu.`,
      changed: (name, from, to, aliases) =>
        `Varijabla ${name} promijenila je vrijednost: ${from} → ${to}` +
        `${aliases.map((alias) => ` (${alias} je drugo ime za ${name})`).join("")}.`,
      initialized: (name, to) => `Varijabla ${name} inicijalizirana je vrijednošću ${to}.`,
      wrote: (n, text) => `Ispisan je ${n}. redak: „${text}”.`,
      ended: (status) => `Program je završio; izlazni status je ${status}.`,
      cell: (label) => `bajt na adresi ${label}`,
    },
  };

  // Croatian counts agree with the number: 1 (21, 31...) takes the singular,
  // 2-4 (22-24...) the paucal, the rest (11-14 too) the genitive plural.
  function countForm(n) {
    if (n % 10 === 1 && n % 100 !== 11) return "one";
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14)) return "few";
    return "many";
  }
  const bajtova = (n) => ({ one: "bajt", few: "bajta", many: "bajtova" })[countForm(n)];
  const nijePrikazano = (n) =>
    ({ one: "bajt nije prikazan", few: "bajta nisu prikazana", many: "bajtova nije prikazano" })[countForm(n)];

  // The names the READMEs give these addresses.
  const LETTERS = { broj: "A", pokBroj: "P" };

  const trace = window.TRACE;
  const lang = document.documentElement.lang === "hr" ? "hr" : "en";
  const t = TEXT[lang];
  const pageName = document.body.dataset.page;
  const pageFile = (name, language) => (language === "en" ? `${name}.html` : `${name}.${language}.html`);
  const steps = trace.steps;

  function element(tag, attributes, ...children) {
    const made = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes || {})) {
      if (key === "class") made.className = value;
      else made.setAttribute(key, value);
    }
    for (const child of children) {
      if (child !== null && child !== undefined) {
        made.append(typeof child === "string" ? document.createTextNode(child) : child);
      }
    }
    return made;
  }

  function code(text) {
    return element("code", {}, text);
  }

  function svg(tag, attributes, ...children) {
    const made = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    made.append(...children);
    return made;
  }

  // ---- The page's fixed parts -------------------------------------------

  document.title = `${t.pages[pageName]} · ${t.heading}`;
  const otherLang = lang === "en" ? "hr" : "en";
  const languageLink = element("a", { href: pageFile(pageName, otherLang), hreflang: otherLang, lang: otherLang }, t.otherLanguage);
  const nav = element("nav", { "aria-label": t.heading });
  for (const name of Object.keys(t.pages)) {
    const label = t.pages[name];
    nav.append(
      name === pageName
        ? element("strong", { "aria-current": "page" }, label)
        : element("a", { href: pageFile(name, lang) }, label),
    );
  }
  nav.append(languageLink);

  const buttons = {
    first: element("button", { type: "button", id: "first" }, t.first),
    back: element("button", { type: "button", id: "back" }, t.back),
    next: element("button", { type: "button", id: "next" }, t.next),
    last: element("button", { type: "button", id: "last" }, t.last),
  };
  const slider = element("input", {
    type: "range", min: "1", max: String(steps.length), value: "1", "aria-label": t.slider, id: "slider",
  });
  const counter = element("span", { class: "counter", id: "counter" });
  const caption = element("p", { class: "caption", id: "caption", "aria-live": "polite" });

  // Where a line's comment starts, outside any string or character literal;
  // -1 where it has none.
  function commentStart(text) {
    let quote = null;
    for (let i = 0; i < text.length; i += 1) {
      const c = text[i];
      if (quote) {
        if (c === "\\") i += 1;
        else if (c === quote) quote = null;
      } else if (c === '"' || c === "'") {
        quote = c;
      } else if (text.startsWith("//", i)) {
        return i;
      }
    }
    return -1;
  }

  // A line too long for the pane wraps, and its rest hangs under the text of
  // a comment, or one indent deeper than code: no line is cut, and its
  // number still stands beside its first row alone. A comment after code
  // moves to the next row whole rather than leave its // behind.
  function sourceLine(text) {
    const indent = text.length - text.trimStart().length;
    const comment = commentStart(text);
    const hang = indent + (comment === indent ? 3 : 4);
    const line = element("code", { style: `--hang: ${hang}ch` });
    if (comment > indent) {
      line.append(text.slice(0, comment), element("span", { class: "comment" }, text.slice(comment)));
    } else {
      line.append(text || " ");
    }
    return line;
  }

  const sourceList = element("ol", { class: "source" });
  trace.source.forEach((text, index) => {
    sourceList.append(
      element("li", { "data-line": String(index + 1) },
        element("span", { class: "number", "aria-hidden": "true" }, String(index + 1)),
        element("span", { class: "marker", "aria-hidden": "true" }),
        sourceLine(text)),
    );
  });

  const frames = element("div", { class: "frames", id: "frames" });
  const arrows = svg("svg", { class: "arrows", "aria-hidden": "true" },
    svg("defs", {},
      svg("marker", {
        id: "head", viewBox: "0 0 10 10", refX: "9", refY: "5", markerWidth: "7", markerHeight: "7", orient: "auto-start-reverse",
      }, svg("path", { d: "M 0 0 L 10 5 L 0 10 z" }))));
  const stackArea = element("div", { class: "stack-area" }, frames);
  stackArea.append(arrows);
  const outputList = element("ol", { class: "output", id: "output" });
  const memoryTable = element("div", { class: "memory", id: "memory" });

  document.body.append(
    element("header", {},
      element("h1", {}, t.heading),
      nav,
      element("p", {}, t.intro)),
    // The four buttons are one group, which a narrow screen keeps on one row.
    element("div", { class: "controls" },
      element("div", { class: "buttons" }, buttons.first, buttons.back, buttons.next, buttons.last),
      counter, slider),
    caption,
    element("main", {},
      element("section", { class: "source-pane", "aria-labelledby": "source-heading" },
        element("h2", { id: "source-heading" }, t.source, " ", element("small", {}, t.sourceNote[pageName])),
        element("p", { class: "note" }, t.legend),
        // Focusable, so that the keyboard can scroll it.
        element("div", { class: "source-scroll", id: "source", tabindex: "0", "aria-label": t.source }, sourceList)),
      element("div", { class: "state" },
        element("section", { "aria-labelledby": "stack-heading" },
          element("h2", { id: "stack-heading" }, t.stack),
          element("p", { class: "note" }, t.stackNote),
          stackArea),
        element("section", { "aria-labelledby": "output-heading" },
          element("h2", { id: "output-heading" }, t.output),
          outputList),
        element("section", { "aria-labelledby": "memory-heading", id: "memory-section" },
          element("h2", { id: "memory-heading" }, t.memory),
          element("p", { class: "note" }, t.memoryNote),
          memoryTable))),
  );

  // ---- One step ----------------------------------------------------------

  // Every variable of a step, with the frame it belongs to.
  function variablesOf(step) {
    const found = [];
    for (const frame of step.frames) {
      for (const variable of frame.variables) found.push({ frame: frame.function, variable });
    }
    return found;
  }

  // The variable, with its frame, that starts at an address, if the step
  // shows one.
  function variableAt(present, address) {
    return present.find(({ variable }) => variable.address === address && !variable.refers_to) || null;
  }

  // A variable of a step's frame; none where the step has no such frame.
  function findVariable(step, frameName, name) {
    const frame = step.frames.find((f) => f.function === frameName);
    return frame ? frame.variables.find((v) => v.name === name) : null;
  }

  // " (A)" after a variable whose address the READMEs name; "" after others.
  const letterOf = (name) => (LETTERS[name] ? ` (${LETTERS[name]})` : "");

  // An address as the READMEs name it, where they do: A, A+1, ...
  function label(present, address, offset) {
    for (const { variable } of present) {
      const letter = LETTERS[variable.name];
      if (letter && !variable.refers_to) {
        const distance = BigInt(address) + BigInt(offset) - BigInt(variable.address);
        if (distance === 0n) return letter;
        if (distance > 0n && distance < BigInt(variable.size)) return `${letter}+${distance}`;
      }
    }
    return null;
  }

  // " (A)" where a pointer holds an address the READMEs name.
  function pointedLetter(present, address) {
    const target = variableAt(present, address);
    return target ? letterOf(target.variable.name) : "";
  }

  function variableBox(present, frameName, variable, was) {
    const box = element("div", {
      class: "variable",
      "data-frame": frameName,
      "data-variable": variable.name,
      "data-address": variable.address,
      "data-value": variable.set ? variable.value : "",
      "data-set": String(variable.set),
    });
    const value = element("div", { class: variable.set ? "value" : "value unset" });
    if (variable.set) {
      value.append(code(variable.value));
      // A reference's value is its variable's, whose box shows the change.
      if (was && was.set && was.value !== variable.value && !variable.refers_to) {
        value.append(" ", element("strong", { class: "was" }, t.was(was.value)));
      }
    } else {
      value.append(element("em", {}, t.notSet), " ", element("span", { class: "held" }, `(${t.held(variable.value)})`));
    }
    if (variable.points_to && variable.set) {
      const target = variableAt(present, variable.points_to);
      value.append(" ", element("span", { class: "points" },
        target ? t.pointsTo(target.variable.name) : t.pointsElsewhere));
    }
    if (variable.refers_to) {
      const target = variableAt(present, variable.refers_to);
      if (target) value.append(" ", element("span", { class: "points" }, t.namesAlso(target.variable.name)));
    }
    box.append(
      element("div", { class: "name" }, code(variable.name), " ", element("span", { class: "type" }, code(variable.type))),
      value,
      element("div", { class: "meta" },
        `${t.address} `, code(variable.address), letterOf(variable.name), ` · ${t.bytes(variable.size)}`),
    );
    return box;
  }

  function showFrames(step, before, present) {
    frames.replaceChildren();
    step.frames.forEach((frame, index) => {
      const box = element("section", { class: "frame", "data-function": frame.function },
        element("h3", {}, ...t.frame(code(frame.function))));
      for (const variable of frame.variables) {
        const was = before && findVariable(before, frame.function, variable.name);
        box.append(variableBox(present, frame.function, variable, was));
      }
      if (index === step.frames.length - 1) box.classList.add("running");
      frames.append(box);
    });
    if (step.frames.length === 0) {
      frames.append(element("p", { class: "ended" }, t.ended(step.exit_status)));
    }
    drawArrows(present);
  }

  // An arrow from each pointer's box to the box of the variable whose
  // address it holds, and a dashed one from each reference to the variable
  // it names; each end is labelled with the address, so the arrows read
  // without colour too.
  function drawArrows(present) {
    for (const arrow of arrows.querySelectorAll(".arrow")) arrow.remove();
    const area = stackArea.getBoundingClientRect();
    arrows.setAttribute("width", String(area.width));
    arrows.setAttribute("height", String(area.height));
    arrows.setAttribute("viewBox", `0 0 ${area.width} ${area.height}`);
    const boxOf = (frame, name) => frames.querySelector(`.variable[data-frame="${frame}"][data-variable="${name}"]`);
    let lane = 0;
    for (const { frame, variable } of present) {
      const pointed = variable.set && (variable.points_to || variable.refers_to);
      const target = pointed && variableAt(present, pointed);
      if (!target) continue;
      const a = boxOf(frame, variable.name).getBoundingClientRect();
      const b = boxOf(target.frame, target.variable.name).getBoundingClientRect();
      const x1 = a.right - area.left;
      const y1 = a.top + a.height / 2 - area.top;
      const x2 = b.right - area.left;
      const y2 = b.top + b.height / 2 - area.top;
      lane += 1;
      const out = Math.max(x1, x2) + 14 + 22 * lane;
      arrows.append(svg("path", {
        d: `M ${x1} ${y1} C ${out} ${y1}, ${out} ${y2}, ${x2 + 2} ${y2}`,
        class: variable.refers_to ? "arrow alias" : "arrow",
        "marker-end": "url(#head)",
        "data-from": variable.refers_to ? "" : variable.address,
        "data-to": pointed,
        "data-variable": variable.name,
      }, svg("title", {}, variable.refers_to ? t.namesAlso(target.variable.name) : t.pointsTo(target.variable.name))));
    }
  }

  function showSource(step) {
    for (const item of sourceList.querySelectorAll(".current, .waiting")) {
      item.classList.remove("current", "waiting");
      item.removeAttribute("aria-current");
      item.querySelector(".marker").textContent = "";
    }
    step.frames.forEach((frame, index) => {
      const item = sourceList.querySelector(`[data-line="${frame.line}"]`);
      if (index === step.frames.length - 1) {
        item.classList.add("current");
        item.setAttribute("aria-current", "step");
        item.querySelector(".marker").textContent = "▶";
      } else {
        item.classList.add("waiting");
        item.querySelector(".marker").textContent = "▷";
      }
    });
    const current = sourceList.querySelector(".current");
    if (current) {
      const scroller = document.getElementById("source");
      const top = current.offsetTop - scroller.clientHeight / 2;
      scroller.scrollTop = Math.max(0, top);
    }
  }

  function showOutput(step) {
    outputList.replaceChildren();
    for (const line of step.output) outputList.append(element("li", {}, code(line)));
    if (step.output.length === 0) outputList.append(element("li", { class: "none" }, t.noOutput));
  }

  function showMemory(present) {
    memoryTable.replaceChildren();
    const held = present
      .filter(({ variable }) => !variable.refers_to)
      .sort((x, y) => (BigInt(x.variable.address) < BigInt(y.variable.address) ? -1 : 1));
    let end = null;
    for (const { frame, variable } of held) {
      const start = BigInt(variable.address);
      if (end !== null && start > end) {
        memoryTable.append(element("div", { class: "gap" }, `… ${t.gap(Number(start - end))} …`));
      }
      end = start + BigInt(variable.size);
      const cells = element("div", { class: "cells" });
      variable.bytes.split(" ").forEach((byte, offset) => {
        const name = label(present, variable.address, offset);
        const where = "0x" + (start + BigInt(offset)).toString(16);
        cells.append(element("span", { class: "cell", title: t.cell(name || where) },
          element("span", { class: "byte" }, byte.toUpperCase()),
          element("span", { class: "offset" }, name || `+${offset}`)));
      });
      memoryTable.append(element("div", {
        class: variable.set ? "row" : "row unset", "data-variable": variable.name, "data-frame": frame, "data-address": variable.address,
      },
        element("div", { class: "where" },
          code(variable.address), `${letterOf(variable.name)} `,
          code(variable.name), " ", element("small", {}, `(${frame})`)),
        cells,
        element("div", { class: "equals" }, "= ", variable.set ? code(variable.value) : element("em", {}, t.notSet),
          variable.set && variable.points_to ? pointedLetter(present, variable.points_to) : "")));
    }
  }

  function describe(step, before, present) {
    const said = [];
    if (before) {
      const names = (s) => s.frames.map((f) => f.function);
      for (const frame of step.frames) {
        if (!names(before).includes(frame.function)) {
          const caller = step.frames[step.frames.indexOf(frame) - 1];
          if (caller) said.push(t.called(frame.function, caller.line));
        }
      }
      for (const frame of before.frames) {
        if (step.frames.length > 0 && !names(step).includes(frame.function)) said.push(t.returned(frame.function));
      }
      for (const { frame, variable } of present) {
        const was = findVariable(before, frame, variable.name);
        // A reference is another name for its variable: that variable's
        // change is told once, under its own name.
        if (!was || !variable.set || variable.refers_to) continue;
        if (!was.set) said.push(t.initialized(variable.name, variable.value));
        else if (was.value !== variable.value) {
          const aliases = present
            .filter(({ variable: other }) => other.refers_to === variable.address)
            .map(({ variable: other }) => other.name);
          said.push(t.changed(variable.name, was.value, variable.value, aliases));
        }
      }
      for (let n = before.output.length; n < step.output.length; n += 1) said.push(t.wrote(n + 1, step.output[n]));
    }
    if (step.line !== null) {
      const running = step.frames[step.frames.length - 1];
      said.push(t.nextLine(step.line, running.function));
    } else {
      said.push(t.ended(step.exit_status));
    }
    return said;
  }

  let shown = -1;
  function show(index) {
    index = Math.max(0, Math.min(steps.length - 1, index));
    if (index === shown) return;
    shown = index;
    const step = steps[index];
    const before = index > 0 ? steps[index - 1] : null;
    const present = variablesOf(step);
    counter.textContent = t.stepOf(index + 1, steps.length);
    slider.value = String(index + 1);
    slider.setAttribute("aria-valuetext", t.stepOf(index + 1, steps.length));
    buttons.first.disabled = buttons.back.disabled = index === 0;
    buttons.next.disabled = buttons.last.disabled = index === steps.length - 1;
    caption.replaceChildren(...describe(step, before, present).map((sentence) => element("span", {}, sentence, " ")));
    showSource(step);
    showOutput(step);
    showMemory(present);
    showFrames(step, before, present);
    document.body.dataset.step = String(index + 1);
    if (location.hash !== `#${index + 1}`) history.replaceState(null, "", `#${index + 1}`);
    languageLink.setAttribute("href", `${pageFile(pageName, otherLang)}#${index + 1}`);
  }

  function fromHash() {
    const wanted = Number.parseInt(location.hash.slice(1), 10);
    return Number.isInteger(wanted) ? wanted - 1 : 0;
  }

  buttons.first.addEventListener("click", () => show(0));
  buttons.back.addEventListener("click", () => show(shown - 1));
  buttons.next.addEventListener("click", () => show(shown + 1));
  buttons.last.addEventListener("click", () => show(steps.length - 1));
  slider.addEventListener("input", () => show(Number(slider.value) - 1));
  window.addEventListener("hashchange", () => show(fromHash()));
  document.addEventListener("keydown", (event) => {
    // The slider and the links handle their own keys.
    if (event.target === slider || event.altKey || event.ctrlKey || event.metaKey) return;
    const moves = { ArrowLeft: shown - 1, ArrowRight: shown + 1, Home: 0, End: steps.length - 1 };
    if (event.key in moves) {
      event.preventDefault();
      show(moves[event.key]);
    }
  });
  window.addEventListener("resize", () => drawArrows(variablesOf(steps[shown])));

  show(fromHash());
})();
