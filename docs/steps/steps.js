// Steps through a recorded run of the program: window.TRACE, loaded by the
// page from its <name>.trace.js beside this file. Plain script, no modules:
// a page opened from file:// may not load modules.
"use strict";

(function () {
  // Each text that holds code takes it as elements (code(...)), so a
  // sentence is a list of strings and elements. Every sentence is whole,
  // written for its language: a caption's sentence takes its subject, the
  // line that ran (lineSubject) or sameLine, as a placeholder, and in
  // Croatian both are "redak", so the verb agrees whichever it is. A
  // Croatian label names its noun ("varijabla", "okvir", "pokazivač"), so
  // its adjective and participle agree with it, not with a code name.
  const TEXT = {
    en: {
      heading: "pokazivac, step by step",
      program: "The program",
      exercise: (n) => `Exercise ${n}: `,
      run: (run) => `, ${run}`,
      task: (n) => `Exercise ${n}: `,
      sourceNote: (exercise) =>
        exercise ? `src/pokazivac.cpp with exercise ${exercise.number}'s change` : "src/pokazivac.cpp",
      intro: "A real run of the program under gdb, one line at a time.",
      keys: "Step with the buttons or the slider; ← and → step too, and Home and End on a step button.",
      otherLanguage: "Hrvatski",
      pages: "The step-by-step pages",
      lesson: (chapter) => `← Back to the lesson: ${chapter}`,
      previous: "Previous page:",
      nextPage: "Next page:",
      controls: "Steps",
      first: "First",
      back: "← Back",
      next: "Next →",
      last: "Last",
      slider: "Step",
      questions: "Ask me questions",
      stepOf: (n, m) => `Step ${n} of ${m}`,
      source: "Source",
      lineNumber: (n) => `line ${n}`,
      legend: "▶ the line about to run · ✓ the line that just ran · ▷ a call still running · ✗ the line where the program was stopped",
      markers: { current: "the line about to run", ran: "the line that just ran", waiting: "a call still running", fault: "the line where the program was stopped" },
      checkerFile: (file) => [file, ": the exercise check's code, which calls your function"],
      learnerFile: (file) => [file, ": your file"],
      stillRunning: (line, text, f, callee) => [f, `, line ${line}: `, text, " (the call of ", callee, " is still running)"],
      stack: "Stack",
      stackNote:
        "Each call has a frame on the stack with its own variables. The stack and memory below run the same " +
        "way: the lowest address at the top. A new frame takes lower addresses than its caller's, so it is " +
        "drawn above it.",
      frame: (f) => ["frame of ", f],
      running: (line) => `running line ${line}`,
      stoppedAt: (line, signal) => `the signal ${signal} stopped the program at line ${line}`,
      waitingFor: (line, f) => [`waiting at line ${line} for `, f, " to return"],
      newFrame: "new frame: just called",
      endedFrame: (f) => [f, " has returned: this frame is gone from the stack"],
      output: "Output so far",
      noOutput: "(nothing yet)",
      newLine: "new",
      fromLine: (line) => `written by line ${line}`,
      memory: "Memory, byte by byte",
      memoryNote:
        "Memory is a row of numbered bytes, and an address is a byte's number. " +
        "A variable takes as many bytes as its size: a std::int32_t 4, a pointer 8 on x86-64. " +
        "x86-64 keeps a number's least significant byte at the lowest address (it is little-endian): " +
        "505, hexadecimal 1F9, is the bytes F9 01 00 00. " +
        "The rows run from the lowest address at the top, as the stack does.",
      addressNote: (where) =>
        `The addresses are this run's: here broj (A) is at ${where}. Each page runs its own ` +
        "program, and the compiler gives each function's frame the room its own code needs, so on another " +
        "page broj may be at another address. The trace runs the program under gdb with no environment " +
        "variables, so one program gets the same addresses on every run; run on its own, it gets a stack " +
        "at a new place each time, and so prints another address.",
      address: "address",
      bytes: (n) => (n === 1 ? "1 byte" : `${n} bytes`),
      gap: (n) => (n === 1 ? "1 byte not shown" : `${n} bytes not shown`),
      bytesOf: (name, frame) => `The bytes of ${name} (${frame}), by address`,
      byteAt: "byte",
      notSet: "not initialized yet",
      was: (v) => `changed, was ${v}`,
      justSet: "just initialized",
      byteWas: (b) => `was ${b}`,
      bytesChanged: (was) => `changed bytes; they were ${was}`,
      held: (v) => `the memory held ${v}`,
      pointsTo: (name) => `points to ${name}`,
      pointsElsewhere: "points to no variable shown here",
      pointsNowhere: "the null pointer: points to no variable",
      dangles: (name, f) => `a dangling pointer: points to where ${name} of ${f} was`,
      goneVariable: (value, f) => `held ${value} when ${f} returned; this memory is free for the next call`,
      reused: (name, f) => `its bytes are now part of ${name} of ${f}`,
      builtBy: (compiler) => `This run's program was built by ${compiler} -g -O0, not by g++ as the other pages' are.`,
      namesAlso: (name) => `another name for ${name}`,
      // The caption's sentences. s is the subject: lineSubject or sameLine.
      started: (f) => ["The program has started: ", f, " is running."],
      nextLine: (line, text, f) => ["Next to run, in ", f, `: line ${line} `, text, "."],
      lineSubject: (line, text) => [`Line ${line} `, text],
      sameLine: "The same line",
      called: (s, f, caller) => [s, " called ", f, ": its new frame is on the stack, above that of ", caller, "."],
      received: {
        pointer: (p, value, target) => [p, ` = ${value}, the address of `, target, "."],
        nowhere: (p, value) => [p, ` = ${value}, the address of no variable shown here.`],
        dangling: (p, value, target, f) => [p, ` = ${value}, where `, target, " of ", f, " was: a dangling address, since that frame is gone."],
        null: (p) => [p, " = 0x0, the null pointer: the address of no variable at all."],
        reference: (r, target) => [r, " is another name for ", target, ": it has no address of its own."],
        copy: (v, value) => [v, ` = ${value}, a copy of the value, in bytes of its own.`],
      },
      returned: (s, f, caller, line) =>
        [s, " ended ", f, ": its frame is gone from the stack, and ", caller, ` goes on after line ${line}.`],
      stored: (s, value, where, target, from, to, pointer) =>
        [s, ` stored ${value} at ${where}, which is `, target, ` (${from} → ${to}): `, pointer, ` holds ${where}.`],
      storedThrough: (s, value, target, from, to, reference) =>
        [s, ` stored ${value} in `, target, ` (${from} → ${to}): `, reference, " is another name for ", target, "."],
      changed: (s, name, from, to) => [s, " changed ", name, `: ${from} → ${to}.`],
      storedDangling: (s, pointer, where, target, f, name, from, to) =>
        [s, " stored through ", pointer, ` at ${where}, where `, target, " of ", f, " was; those bytes are now part of ", name, `, which changed: ${from} → ${to}.`],
      initialized: (s, name, to) => [s, " initialized ", name, ` to ${to}.`],
      initializedPointer: (s, name, to, target) => [s, " initialized ", name, ` to ${to}, the address of `, target, "."],
      initializedDangling: (s, name, to, target, f) =>
        [s, " initialized ", name, ` to ${to}, where `, target, " of ", f, " was: that frame is gone, so ", name, " dangles."],
      wrote: (s, n, text) => [s, ` wrote output line ${n}: `, text, "."],
      readDangling: (p, value, ghost, f) =>
        [p, ` dangles, so reading through it is undefined behaviour. This time it gave ${value}, the value `, ghost, " held when ", f,
          " returned: nothing has written to that memory since, and memory a call gives back keeps its bytes until another call takes it. It seems to work, and nothing promises it will."],
      readDanglingOther: (p, value, was, ghost, f) =>
        [p, ` dangles, so reading through it is undefined behaviour. This time it gave ${value}, not the ${was} that `, ghost, " held when ", f,
          " returned: calls made since then have put their frames on that memory and left their own bytes there."],
      nothing: (s) => [s, " ran and changed nothing shown here."],
      programEnded: (status) => `The program has ended with exit status ${status}: no frame is left on the stack.`,
      // The check's sanitizers end the program with a status of their own once they have reported.
      sanitizerEnded: (status) =>
        `The checker that the check builds your code with has stopped the program, with exit status ${status}, its own: no frame is left on the stack.`,
      signalled: (line, text, signal, meaning) => meaning
        ? [`Line ${line} `, text, ` did not finish: the system stopped the program with the signal ${signal} (${meaning}), and nothing was stored.`]
        : [`Line ${line} `, text, ` did not finish: the system stopped the program with the signal ${signal}, and nothing was stored.`],
      // A signal the program sent itself (raise, kill, abort), which ends it.
      raised: (line, text, signal, meaning) => meaning
        ? [`Line ${line} `, text, ` sent the program the signal ${signal} (${meaning}), and the system stopped the program with it: the line did not finish.`]
        : [`Line ${line} `, text, ` sent the program the signal ${signal}, and the system stopped the program with it: the line did not finish.`],
      throughNull: (p) => [p, " holds 0x0, the null pointer, and address 0 belongs to no variable: nothing may be stored through a null pointer."],
      killed: (signal) =>
        `The signal ${signal} has ended the program: no line after the one it stopped ran, nothing more was printed, and the program returned no exit status.`,
      askSignal: (line) => [`What will happen when line ${line} runs?`],
      answerSignal: (signal) => [`Answer: the system stops the program with ${signal}.`],
      answerRaised: (signal) => [`Answer: the line sends the program the signal ${signal}, and the system stops the program with it.`],
      ended: (s, f, status) => [s, " ended ", f, `, and with it the program: exit status ${status}.`],
      sanitizerStopped: (s, status) =>
        [s, ` did not finish: the checker that the check builds your code with found undefined behaviour there and stopped the program, with exit status ${status}, its own.`],
      question: "Question (you may skip it): ",
      answeredNext: " The next step answers it.",
      askCall: (p, f) => ["When ", f, " is called, what will ", p, " hold?"],
      askCallReference: (r, f) => ["When ", f, " is called, which variable will ", r, " be another name for?"],
      askValue: (name, line) => ["What will ", name, ` be after line ${line} runs?`],
      askPrint: (line) => [`What will line ${line} print?`],
      answer: (name, value) => ["Answer: ", name, ` = ${value}.`],
      answerReference: (r, target) => ["Answer: ", r, " is another name for ", target, "."],
      answerPrint: (text) => ["Answer: it prints ", text, "."],
      own: (file, call, before) =>
        ["A run of your own file, ", file, ", under gdb, in the test case where the exercise check found a mistake: the call ",
          call, ", with ", before, " before it. The check's own code (driver.cpp) makes the call, in its main; your function runs as you wrote it."],
      ownCase: (expected, found) => ["The check expected: ", expected, `. What it found: ${found}`],
      ownEnded: (found) => [`What the check found: ${found}.`],
      ownStopped: (stopped) =>
        stopped.steps ? `The run was stopped after ${stopped.steps} steps, and this page shows those: does the function ever end?`
          : stopped.total ? `The run was stopped after ${stopped.total} seconds, and this page shows the steps it took: does the function ever end?`
          : `The run was stopped after a line ran for more than ${stopped.seconds} seconds, and this page shows the steps before it: an endless loop is the usual cause.`,
      missing: (file, command) =>
        [`This page's run, ${file}, did not load: the file beside the page is missing or broken. `,
          "Make it again with ", command, ". Until then, here is what the page shows in place of the steps."],
    },
    hr: {
      heading: "pokazivac, korak po korak",
      program: "Program",
      exercise: (n) => `Vježba ${n}: `,
      run: (run) => `, ${run}`,
      task: (n) => `Zadatak ${n}: `,
      sourceNote: (exercise) =>
        exercise ? `src/pokazivac.cpp s izmjenom iz vježbe ${exercise.number}` : "src/pokazivac.cpp",
      intro: "Stvarno izvođenje programa u gdb-u, redak po redak.",
      keys: "Korake birate gumbima ili klizačem; korak mijenjaju i tipke ← i →, a kad je fokus na nekom od gumba za korake, i tipke Home i End.",
      otherLanguage: "English",
      pages: "Stranice korak po korak",
      lesson: (chapter) => `← Natrag na lekciju: ${chapter}`,
      previous: "Prethodna stranica:",
      nextPage: "Sljedeća stranica:",
      controls: "Koraci",
      first: "Prvi",
      back: "← Natrag",
      next: "Dalje →",
      last: "Posljednji",
      slider: "Korak",
      questions: "Postavljajte mi pitanja",
      stepOf: (n, m) => `Korak ${n} od ${m}`,
      source: "Izvorni kod",
      lineNumber: (n) => `redak ${n}`,
      legend: "▶ redak koji se sljedeći izvodi · ✓ redak koji se upravo izveo · ▷ poziv koji još traje · ✗ redak na kojem je program zaustavljen",
      markers: {
        current: "redak koji se sljedeći izvodi", ran: "redak koji se upravo izveo",
        waiting: "poziv koji još traje", fault: "redak na kojem je program zaustavljen",
      },
      checkerFile: (file) => [file, ": kod provjere zadataka, koji poziva vašu funkciju"],
      learnerFile: (file) => [file, ": vaša datoteka"],
      stillRunning: (line, text, f, callee) => ["funkcija ", f, `, redak ${line}: `, text, " (poziv funkcije ", callee, " još traje)"],
      stack: "Stog",
      stackNote:
        "Svaki poziv funkcije ima na stogu svoj okvir sa svojim varijablama. Stog i memorija ispod njega " +
        "poredani su jednako: najniža adresa je na vrhu. Novi okvir zauzima niže adrese od okvira funkcije " +
        "koja ga je pozvala, pa je nacrtan iznad njega.",
      frame: (f) => ["okvir funkcije ", f],
      running: (line) => `izvodi se redak ${line}`,
      stoppedAt: (line, signal) => `signal ${signal} zaustavio je program u retku ${line}`,
      waitingFor: (line, f) => [`u retku ${line} čeka da funkcija `, f, " završi"],
      newFrame: "novi okvir: funkcija je upravo pozvana",
      endedFrame: (f) => ["funkcija ", f, " je završila: ovog okvira više nema na stogu"],
      output: "Dosadašnji ispis",
      noOutput: "(još ništa)",
      newLine: "novi redak",
      fromLine: (line) => `ispisao ga je redak ${line}`,
      memory: "Memorija, bajt po bajt",
      memoryNote:
        "Memorija je niz numeriranih bajtova, a adresa je redni broj bajta. " +
        "Varijabla zauzima onoliko bajtova koliko iznosi njezina veličina: std::int32_t 4, " +
        "a pokazivač na x86-64 8. Procesor x86-64 najmanje značajan bajt broja sprema na najnižu adresu " +
        "(poredak bajtova little-endian): 505, heksadekadski 1F9, zapisuje se bajtovima F9 01 00 00. " +
        "Retci idu od najniže adrese na vrhu, kao i na stogu.",
      addressNote: (where) =>
        `Adrese su adrese ovog izvođenja: ovdje je varijabla broj (A) na adresi ${where}. Svaka stranica ` +
        "izvodi svoj program, a prevoditelj svakom okviru funkcije daje onoliko mjesta koliko treba njezin " +
        "kod, pa na drugoj stranici varijabla broj može biti na drugoj adresi. Trag se snima u gdb-u bez " +
        "varijabli okruženja, pa isti program pri svakom izvođenju dobiva iste adrese; pokrenut sam, " +
        "program svaki put dobiva stog na drugom mjestu i zato ispisuje drugu adresu.",
      address: "adresa",
      bytes: (n) => `${n} ${bajtova(n)}`,
      gap: (n) => `${n} ${nijePrikazano(n)}`,
      bytesOf: (name, frame) => `Bajtovi varijable ${name} (${frame}), po adresama`,
      byteAt: "bajt",
      notSet: "varijabla još nije inicijalizirana",
      was: (v) => `nova vrijednost; prije je bila ${v}`,
      justSet: "varijabla je upravo inicijalizirana",
      byteWas: (b) => `prije ${b}`,
      bytesChanged: (was) => `bajtovi su promijenjeni; prije su bili ${was}`,
      held: (v) => `u memoriji je zatečena vrijednost ${v}`,
      pointsTo: (name) => `pokazuje na varijablu ${name}`,
      pointsElsewhere: "ne pokazuje ni na jednu prikazanu varijablu",
      pointsNowhere: "nul-pokazivač: ne pokazuje ni na jednu varijablu",
      dangles: (name, f) => `viseći pokazivač: pokazuje na mjesto na kojem je bila varijabla ${name} funkcije ${f}`,
      goneVariable: (value, f) => `varijabla je sadržavala ${value} kad je funkcija ${f} završila; ta je memorija slobodna za sljedeći poziv`,
      reused: (name, f) => `njezini su bajtovi sada dio varijable ${name} funkcije ${f}`,
      builtBy: (compiler) => `Program ovog izvođenja preveo je ${compiler} -g -O0, a ne g++ kao programe ostalih stranica.`,
      namesAlso: (name) => `drugo ime za varijablu ${name}`,
      started: (f) => ["Program je pokrenut: izvodi se funkcija ", f, "."],
      nextLine: (line, text, f) => [`Sljedeći se izvodi redak ${line} `, text, " u funkciji ", f, "."],
      lineSubject: (line, text) => [`Redak ${line} `, text],
      sameLine: "Isti redak",
      called: (s, f, caller) => [s, " pozvao je funkciju ", f, ": njezin je novi okvir na stogu, iznad okvira funkcije ", caller, "."],
      received: {
        pointer: (p, value, target) => [p, ` = ${value}, adresa varijable `, target, "."],
        nowhere: (p, value) => [p, ` = ${value}, adresa nijedne prikazane varijable.`],
        dangling: (p, value, target, f) => [p, ` = ${value}, adresa na kojoj je bila varijabla `, target, " funkcije ", f, ": viseća adresa, jer tog okvira više nema."],
        null: (p) => [p, " = 0x0, nul-pokazivač: to nije adresa nijedne varijable."],
        reference: (r, target) => [r, " je drugo ime za varijablu ", target, ": nema vlastitu adresu."],
        copy: (v, value) => [v, ` = ${value}: kopija vrijednosti, u vlastitim bajtovima.`],
      },
      returned: (s, f, caller, line) =>
        [s, " završio je funkciju ", f, ": njezina okvira više nema na stogu, a funkcija ", caller, ` nastavlja iza retka ${line}.`],
      stored: (s, value, where, target, from, to, pointer) =>
        [s, ` upisao je ${value} na adresu ${where}, a to je varijabla `, target, ` (${from} → ${to}): pokazivač `, pointer, ` sadrži ${where}.`],
      storedThrough: (s, value, target, from, to, reference) =>
        [s, ` upisao je ${value} u varijablu `, target, ` (${from} → ${to}): `, reference, " je drugo ime za tu varijablu."],
      changed: (s, name, from, to) => [s, " promijenio je varijablu ", name, `: ${from} → ${to}.`],
      storedDangling: (s, pointer, where, target, f, name, from, to) =>
        [s, " upisao je vrijednost preko pokazivača ", pointer, ` na adresu ${where}, na kojoj je bila varijabla `, target, " funkcije ", f,
          "; ti su bajtovi sada dio varijable ", name, `, koja se promijenila: ${from} → ${to}.`],
      initialized: (s, name, to) => [s, " inicijalizirao je varijablu ", name, ` vrijednošću ${to}.`],
      initializedPointer: (s, name, to, target) =>
        [s, " inicijalizirao je pokazivač ", name, ` adresom ${to}, to jest adresom varijable `, target, "."],
      initializedDangling: (s, name, to, target, f) =>
        [s, " inicijalizirao je pokazivač ", name, ` adresom ${to}, na kojoj je bila varijabla `, target, " funkcije ", f,
          ": tog okvira više nema, pa je ", name, " viseći pokazivač."],
      wrote: (s, n, text) => [s, ` ispisao je ${n}. redak ispisa: `, text, "."],
      readDangling: (p, value, ghost, f) =>
        ["Pokazivač ", p, ` je viseći, pa je čitanje preko njega nedefinirano ponašanje. Ovaj je put čitanje dalo ${value}, vrijednost koju je varijabla `,
          ghost, " imala kad je funkcija ", f, " završila: otada u tu memoriju ništa nije upisano, a memorija koju oslobodi završeni poziv zadržava svoje bajtove " +
          "dok je ne zauzme sljedeći poziv. Čini se da radi, ali to ništa ne jamči."],
      readDanglingOther: (p, value, was, ghost, f) =>
        ["Pokazivač ", p, ` je viseći, pa je čitanje preko njega nedefinirano ponašanje. Ovaj je put čitanje dalo ${value}, a ne ${was}, koliko je varijabla `,
          ghost, " imala kad je funkcija ", f, " završila: pozivi nakon toga zauzeli su tu memoriju svojim okvirima i ostavili u njoj svoje bajtove."],
      nothing: (s) => [s, " izveo se, a ništa od prikazanoga nije promijenio."],
      programEnded: (status) => `Program je završio s izlaznim statusom ${status}: na stogu nije ostao nijedan okvir.`,
      sanitizerEnded: (status) =>
        `Alat za provjeru uz koji provjera prevodi vaš kod zaustavio je program vlastitim izlaznim statusom ${status}: na stogu nije ostao nijedan okvir.`,
      signalled: (line, text, signal, meaning) => meaning
        ? [`Redak ${line} `, text, ` nije se izveo do kraja: sustav je zaustavio program signalom ${signal} (${meaning}) i ništa nije upisano.`]
        : [`Redak ${line} `, text, ` nije se izveo do kraja: sustav je zaustavio program signalom ${signal} i ništa nije upisano.`],
      raised: (line, text, signal, meaning) => meaning
        ? [`Redak ${line} `, text, ` poslao je programu signal ${signal} (${meaning}) i sustav je njime zaustavio program, pa se redak nije izveo do kraja.`]
        : [`Redak ${line} `, text, ` poslao je programu signal ${signal} i sustav je njime zaustavio program, pa se redak nije izveo do kraja.`],
      throughNull: (p) => ["Pokazivač ", p, " sadrži 0x0, nul-pokazivač, a adresa 0 ne pripada nijednoj varijabli: preko nul-pokazivača ne smije se ništa upisati."],
      killed: (signal) =>
        `Signal ${signal} prekinuo je program: nakon retka na kojem ga je zaustavio nije se izveo nijedan redak, ništa se više nije ispisalo i program nije vratio izlazni status.`,
      askSignal: (line) => [`Što će se dogoditi kad se izvede redak ${line}?`],
      answerSignal: (signal) => [`Odgovor: sustav zaustavlja program signalom ${signal}.`],
      answerRaised: (signal) => [`Odgovor: redak programu šalje signal ${signal} i sustav njime zaustavlja program.`],
      ended: (s, f, status) => [s, " završio je funkciju ", f, `, a time i program: izlazni status je ${status}.`],
      sanitizerStopped: (s, status) =>
        [s, ` nije završio: alat za provjeru uz koji provjera prevodi vaš kod ondje je pronašao nedefinirano ponašanje i zaustavio program vlastitim izlaznim statusom ${status}.`],
      question: "Pitanje (možete ga preskočiti): ",
      answeredNext: " Odgovor je u sljedećem koraku.",
      askCall: (p, f) => ["Kad se pozove funkcija ", f, ", što će sadržavati parametar ", p, "?"],
      askCallReference: (r, f) => ["Kad se pozove funkcija ", f, ", za koju će varijablu parametar ", r, " biti drugo ime?"],
      askValue: (name, line) => ["Koju će vrijednost imati varijabla ", name, ` nakon što se izvede redak ${line}?`],
      askPrint: (line) => [`Što će ispisati redak ${line}?`],
      answer: (name, value) => ["Odgovor: ", name, ` = ${value}.`],
      answerReference: (r, target) => ["Odgovor: ", r, " je drugo ime za varijablu ", target, "."],
      answerPrint: (text) => ["Odgovor: ispisuje ", text, "."],
      own: (file, call, before) =>
        ["Ovo je izvođenje vaše datoteke ", file, " u gdb-u, u testnom primjeru u kojem je provjera zadataka našla pogrešku: poziv ",
          call, ", a prije poziva ", before, ". Poziv obavlja kod provjere (driver.cpp), u svojoj funkciji main; vaša se funkcija izvodi onako kako ste je napisali."],
      ownCase: (expected, found) => ["Provjera je očekivala: ", expected, `. Našla je: ${found}`],
      ownEnded: (found) => [`Provjera je utvrdila: ${found}.`],
      ownStopped: (stopped) =>
        stopped.steps ? `Izvođenje je zaustavljeno nakon ${stopped.steps} koraka i ova stranica prikazuje te korake: završava li funkcija ikad?`
          : stopped.total ? `Izvođenje je zaustavljeno nakon ${stopped.total} ${sekundi(stopped.total)} i ova stranica prikazuje korake do tada: završava li funkcija ikad?`
          : `Izvođenje je zaustavljeno nakon što se jedan redak izvodio dulje od ${stopped.seconds} ${sekundi(stopped.seconds)}, a ova stranica prikazuje korake prije njega: uzrok je obično beskonačna petlja.`,
      missing: (file, command) =>
        [`Trag izvođenja ove stranice, ${file}, nije se učitao: datoteka pokraj stranice nedostaje ili je oštećena. `,
          "Ponovno je napravite naredbom ", command, ". Dotad stranica umjesto koraka prikazuje ono što slijedi."],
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
  // After "nakon" and "dulje od", a count of seconds is in the genitive: 1 and 2-4 sekunde, the rest sekundi.
  const sekundi = (n) => (countForm(n) === "many" ? "sekundi" : "sekunde");

  // What a signal's name means, for the ones a run of these pages may get.
  const SIGNALS = {
    SIGSEGV: { en: "a segmentation fault", hr: "pogreška segmentacije" },
    SIGFPE: { en: "an arithmetic error, such as an integer division by zero", hr: "aritmetička pogreška, primjerice cjelobrojno dijeljenje nulom" },
    SIGBUS: { en: "a bus error", hr: "pogreška sabirnice" },
    SIGILL: { en: "an illegal instruction", hr: "nedopuštena instrukcija" },
    SIGABRT: { en: "the program aborted itself", hr: "program se sam prekinuo" },
    SIGTRAP: { en: "a trap, as a breakpoint left in the code makes", hr: "zamka, kakvu postavlja prekidna točka ostavljena u kodu" },
  };

  // The names the READMEs give these addresses.
  const LETTERS = { broj: "A", pokBroj: "P" };

  const lang = document.documentElement.lang === "hr" ? "hr" : "en";
  const t = TEXT[lang];
  const pageName = document.body.dataset.page;
  const pageFile = (name, language) => (language === "en" ? `${name}.html` : `${name}.${language}.html`);

  function element(tag, attributes, ...children) {
    const made = document.createElement(tag);
    for (const [key, value] of Object.entries(attributes || {})) {
      if (key === "class") made.className = value;
      else made.setAttribute(key, value);
    }
    for (const child of children.flat(Infinity)) {
      if (child !== null && child !== undefined && child !== false) {
        // A sentence may name the same code twice: the second is a copy.
        if (typeof child === "string") made.append(document.createTextNode(child));
        else made.append(child.parentNode ? child.cloneNode(true) : child);
      }
    }
    return made;
  }

  function code(text) {
    return element("code", {}, text);
  }

  // A line the program printed: Croatian, and so marked on an English page.
  // What a learner's code prints on the check's page may be in any language.
  function outputCode(text) {
    return element("code", lang === "en" && !window.TRACE?.own ? { lang: "hr" } : {}, text);
  }

  // A title as its Markdown writes it: `code` shows as code.
  function titleParts(text) {
    return text.split("`").map((part, i) => (i % 2 === 1 ? code(part) : part));
  }

  // The page's title: the exercise's, or the program's.
  function pageTitle(exercise) {
    if (!exercise) return [t.program];
    return [(trace?.own ? t.task : t.exercise)(exercise.number), ...titleParts(exercise.title[lang]),
      exercise.run ? t.run(exercise.run[lang]) : ""];
  }

  function svg(tag, attributes, ...children) {
    const made = document.createElementNS("http://www.w3.org/2000/svg", tag);
    for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
    made.append(...children);
    return made;
  }

  const trace = window.TRACE;
  if (!trace) {
    // What the page shows without JavaScript, under a word on what is missing.
    const fallback = document.querySelector("noscript");
    const shown = element("div", {});
    shown.innerHTML = fallback ? fallback.textContent : "";
    // JavaScript is on here: the words that say it is off are left out.
    for (const off of shown.querySelectorAll(".noscript-off")) off.remove();
    const main = shown.querySelector("main") || element("main", {});
    main.prepend(element("p", { class: "missing", role: "alert" },
      t.missing(`${pageName}.trace.js`, code("python3 tools/update.py"))));
    document.body.append(main);
    return;
  }
  const steps = trace.steps;
  const source = trace.source.map((line, i) => (lang === "hr" && trace.croatian[String(i + 1)]) || line);

  // ---- The page's fixed parts -------------------------------------------

  const titleText = (parts) => parts.map((part) => (typeof part === "string" ? part : part.textContent)).join("");
  document.title = `${titleText(pageTitle(trace.exercise))} · ${t.heading}`;
  const otherLang = lang === "en" ? "hr" : "en";
  const languageLink = element("a", { href: pageFile(pageName, otherLang), hreflang: otherLang, lang: otherLang }, t.otherLanguage);
  // The lesson, the pages in the lesson's order (trace.pages; none on the
  // check's own page, which lies in the build folder) and the other language.
  const nav = element("nav", { "aria-label": t.heading });
  nav.append(element("a", { href: trace.lesson[lang].href, class: "lesson" }, t.lesson(trace.lesson[lang].title)));
  const pages = trace.pages || [];
  if (pages.length > 0) {
    nav.append(element("ul", { "aria-label": t.pages }, pages.map(({ name, exercise }) =>
      element("li", { "data-page": name },
        name === pageName
          ? element("strong", { "aria-current": "page" }, pageTitle(exercise))
          : element("a", { href: pageFile(name, lang) }, pageTitle(exercise))))));
  }
  nav.append(languageLink);
  // The previous and the next page, under the step.
  const at = pages.findIndex(({ name }) => name === pageName);
  const pager = element("nav", { class: "pager", "aria-label": t.pages },
    [[t.previous, pages[at - 1]], [t.nextPage, pages[at + 1]]].filter(([, shown]) => at >= 0 && shown)
      .map(([said, shown]) => element("p", {}, said, " ", element("a", { href: pageFile(shown.name, lang) }, pageTitle(shown.exercise)))));

  const buttons = {
    first: element("button", { type: "button", id: "first" }, t.first),
    back: element("button", { type: "button", id: "back" }, t.back),
    next: element("button", { type: "button", id: "next" }, t.next),
    last: element("button", { type: "button", id: "last" }, t.last),
  };
  const stepButtons = Object.values(buttons);
  const slider = element("input", {
    type: "range", min: "1", max: String(steps.length), value: "1", "aria-label": t.slider, id: "slider",
  });
  const counter = element("span", { class: "counter", id: "counter" });
  const asking = element("input", { type: "checkbox", id: "questions", checked: "" });
  const caption = element("p", { class: "caption", id: "caption", "aria-live": "polite" });
  // The four buttons are one group, which a narrow screen keeps on one row.
  const controls = element("div", { class: "controls", role: "group", "aria-label": t.controls },
    element("div", { class: "buttons" }, stepButtons),
    counter, slider,
    element("label", { class: "asking" }, asking, " ", t.questions));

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

  // A page the exercise check made shows two files, one after the other
  // (trace.files): the driver's call, then the learner's file. A line there
  // keeps its own file's number, and the driver's lines are named with their file.
  const fileOf = (line) => (trace.files || []).filter((file) => line >= file.first).pop();
  const lineNumber = (line) => (trace.numbers ? trace.numbers[line - 1] : line);
  function lineName(line) {
    const file = fileOf(line);
    return file && file !== trace.files[trace.files.length - 1] ? `${lineNumber(line)} (${file.name})` : String(lineNumber(line));
  }

  // A line's code as the caption quotes it: without its indent or comment.
  function lineCode(line) {
    const text = trace.source[line - 1];
    const comment = commentStart(text);
    return code((comment === -1 ? text : text.slice(0, comment)).trim());
  }

  // A line too long for the pane wraps, and its rest hangs under the text of
  // a comment, or one indent deeper than code: no line is cut, and its
  // number still stands beside its first row alone. A comment after code
  // moves to the next row whole rather than leave its // behind.
  // The program's string literals are Croatian, and so marked on an English
  // page; a comment in English (commentLang) is marked so on a Croatian one.
  function sourceLine(text, commentLang) {
    const indent = text.length - text.trimStart().length;
    const comment = commentStart(text);
    const hang = indent + (comment === indent ? 3 : 4);
    const line = element("code", { style: `--hang: ${hang}ch` });
    const marked = commentLang && commentLang !== lang ? { lang: commentLang } : {};
    const code = comment === -1 ? text : text.slice(0, comment);
    line.append(...withLiterals(code));
    if (comment > indent) {
      line.append(element("span", { class: "comment", ...marked }, text.slice(comment)));
    } else if (comment === indent) {
      line.append(element("span", marked, text.slice(comment)));
    } else if (!text) {
      line.append(" ");
    }
    return line;
  }

  // Code with each string literal in a span marked as Croatian, on an English
  // page of the program (the check's code prints no Croatian).
  function withLiterals(text) {
    if (lang === "hr" || trace.own) return [text];
    const parts = [];
    let start = 0;
    for (let i = 0; i < text.length; i += 1) {
      if (text[i] !== '"') continue;
      let end = i + 1;
      while (end < text.length && text[end] !== '"') end += text[end] === "\\" ? 2 : 1;
      parts.push(text.slice(start, i), element("span", { lang: "hr" }, text.slice(i, end + 1)));
      start = end + 1;
      i = end;
    }
    parts.push(text.slice(start));
    return parts.filter((part) => part !== "");
  }

  const sourceList = element(trace.files ? "div" : "ol", { class: trace.files ? "source-files" : "source" });
  let sourcePart = sourceList;
  source.forEach((text, index) => {
    const file = (trace.files || []).find((part) => part.first === index + 1);
    if (file) {
      sourcePart = element("ol", { class: "source", start: String(lineNumber(index + 1)) });
      // The check's own lines are marked as the check's, the learner's file as theirs.
      const own = file === trace.files[trace.files.length - 1];
      sourceList.append(element("p", { class: own ? "file-name" : "file-name checker" },
        (own ? t.learnerFile : t.checkerFile)(code(file.name))), sourcePart);
      if (!own) sourcePart.classList.add("checker");
    }
    sourcePart.append(
      // The number is heard as "line N", before the line's code.
      element("li", { "data-line": String(index + 1), id: `line-${index + 1}`, tabindex: "-1" },
        element("span", { class: "number" },
          element("span", { class: "visually-hidden" }, `${t.lineNumber(lineNumber(index + 1))}: `),
          element("span", { "aria-hidden": "true" }, String(lineNumber(index + 1)))),
        element("span", { class: "marker", "aria-hidden": "true" }),
        sourceLine(text, sourcePart.classList.contains("checker") ? "en" : null),
        element("span", { class: "visually-hidden mark-text" })),
    );
  });
  const sourceScroll = element("div", {
    class: "source-scroll", id: "source", tabindex: "0", role: "region", "aria-labelledby": "source-heading",
  }, sourceList);

  const calls = element("ul", { class: "calls", id: "calls" });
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
  const where = steps.flatMap((step) => step.frames.flatMap((frame) => frame.variables))
    .find((variable) => variable.name === "broj" && !variable.refers_to);

  document.body.append(
    element("header", {},
      element("h1", {}, pageTitle(trace.exercise), " ", element("small", {}, `· ${t.heading}`)),
      nav,
      element("p", {}, t.intro, " ", element("span", { class: "keys" }, t.keys)),
      trace.compiler ? element("p", { class: "built-by" }, t.builtBy(trace.compiler)) : null,
      trace.own ? element("p", { class: "own" }, t.own(code(trace.own.file), code(trace.own.call), code(trace.own.before))) : null,
      trace.own?.stopped ? element("p", { class: "own stopped", role: "note" }, t.ownStopped(trace.own.stopped)) : null),
    element("main", {},
      // The four buttons are one group, which a narrow screen keeps on one row.
      controls,
      caption,
      element("div", { class: "panes" },
        element("section", { class: "source-pane" },
          element("h2", { id: "source-heading" }, t.source, " ", element("small", {}, trace.own ? trace.own.file : t.sourceNote(trace.exercise))),
          element("p", { class: "note" }, t.legend),
          sourceScroll,
          calls),
        element("div", { class: "state" },
          element("section", { "aria-labelledby": "stack-heading", id: "stack-section" },
            element("h2", { id: "stack-heading" }, t.stack),
            element("p", { class: "note" }, t.stackNote),
            stackArea),
          // The check's own page shows the output only where its run printed any.
          trace.own && !steps.some((step) => step.output.length > 0) ? null
            : element("section", { "aria-labelledby": "output-heading", id: "output-section" },
              element("h2", { id: "output-heading" }, t.output),
              outputList),
          element("section", { "aria-labelledby": "memory-heading", id: "memory-section" },
            element("h2", { id: "memory-heading" }, t.memory),
            element("p", { class: "note" }, t.memoryNote),
            // The check's run keeps its environment: the note on addresses is the pages'.
            where && !trace.own ? element("p", { class: "note" }, t.addressNote(where.address)) : null,
            memoryTable)))),
    // append, unlike element, writes a null as the text "null".
    ...(pager.childElementCount > 0 ? [element("footer", {}, pager)] : []),
  );

  // ---- What a step shows ------------------------------------------------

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

  const findFrame = (step, frameName) => step.frames.find((f) => f.function === frameName);

  // A variable of a step's frame; none where the step has no such frame.
  function findVariable(step, frameName, name) {
    const frame = step && step.frames.find((f) => f.function === frameName);
    return frame ? frame.variables.find((v) => v.name === name) : null;
  }

  // The variables of frames that have returned, by step: each as it last
  // was, until its function is called again. A pointer that holds one's
  // address dangles, and the page draws the variable where it was, as gone.
  const endedBy = [];
  steps.forEach((step, index) => {
    const ended = new Map(index > 0 ? endedBy[index - 1] : []);
    const names = step.frames.map((f) => f.function);
    for (const name of names) ended.delete(name);
    if (index > 0) {
      for (const frame of steps[index - 1].frames.filter((f) => !names.includes(f.function))) {
        ended.set(frame.function, frame.variables.filter((v) => !v.refers_to));
      }
    }
    endedBy.push(ended);
  });
  // The variable of a returned frame that a pointer's address names, where
  // no variable of the step starts there.
  let ghosts = [];
  function ghostAt(present, address) {
    if (variableAt(present, address)) return null;
    return ghosts.find(({ variable }) => variable.address === address) || null;
  }
  function ghostsOf(index, present) {
    const all = [...endedBy[index]].flatMap(([frame, variables]) => variables.map((variable) => ({ frame, variable })));
    return all.filter(({ variable }) => !variableAt(present, variable.address) &&
      present.some((held) => held.variable.set && held.variable.points_to === variable.address));
  }

  // A variable's name, with its frame's where another frame of the step has
  // a variable of that name too (a learner's zamijeni and the check's main
  // both have prvi and drugi).
  function nameIn(present, frame, name) {
    return present.some((other) => other.variable.name === name && other.frame !== frame) ? `${name} (${frame})` : name;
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

  // An address as a sentence names it: its letter, or the address.
  const addressName = (present, address) => label(present, address, 0) || address;

  // " (A)" where a pointer holds an address the READMEs name.
  function pointedLetter(present, address) {
    const target = variableAt(present, address);
    return target ? letterOf(target.variable.name) : "";
  }

  // Lower addresses first: the order of the stack and of memory on the page.
  const byAddress = (x, y) => (BigInt(x.address) < BigInt(y.address) ? -1 : BigInt(x.address) > BigInt(y.address) ? 1 : 0);

  // The line each output line was written by: the line that ran in the step
  // where it first appears.
  const writtenBy = [];
  steps.forEach((step, index) => {
    while (writtenBy.length < step.output.length) writtenBy.push(index > 0 ? runningLine(steps[index - 1]) : null);
  });

  function runningLine(step) {
    return step.frames.length > 0 ? step.frames[step.frames.length - 1].line : null;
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
        value.append(" ", element("strong", { class: "was changed-mark" }, t.was(was.value)));
        box.classList.add("changed");
      } else if (was && !was.set && !variable.refers_to) {
        value.append(" ", element("strong", { class: "was changed-mark" }, t.justSet));
        box.classList.add("changed");
      }
    } else {
      value.append(element("em", {}, t.notSet), " ", element("span", { class: "held" }, `(${t.held(variable.value)})`));
    }
    if (variable.points_to && variable.set) {
      const target = variableAt(present, variable.points_to);
      const ghost = !target && ghostAt(present, variable.points_to);
      value.append(" ", element("span", { class: "points" },
        target ? t.pointsTo(nameIn(present, target.frame, target.variable.name)) : ghost ? t.dangles(ghost.variable.name, ghost.frame)
          : variable.value === "0x0" ? t.pointsNowhere : t.pointsElsewhere));
    }
    if (variable.refers_to) {
      const target = variableAt(present, variable.refers_to);
      if (target) value.append(" ", element("span", { class: "points" }, t.namesAlso(nameIn(present, target.frame, target.variable.name))));
    }
    box.append(
      element("div", { class: "name" }, code(variable.name), " ", element("span", { class: "type" }, code(variable.type))),
      value,
      element("div", { class: "meta" },
        `${t.address} `, code(variable.address), letterOf(variable.name), ` · ${t.bytes(variable.size)}`),
    );
    return box;
  }

  // The frames, the newest (at the lowest addresses) at the top; a frame
  // just ended is drawn where it was, as gone.
  function showFrames(step, before, present) {
    frames.replaceChildren();
    const running = step.frames.length - 1;
    const names = (s) => (s ? s.frames.map((f) => f.function) : []);
    // The frames just ended, and those a dangling pointer still points into.
    const goneFrames = before && step.frames.length > 0
      ? before.frames.filter((f) => !names(step).includes(f.function)).reverse().map((f) => f.function) : [];
    for (const { frame } of ghosts) if (!goneFrames.includes(frame)) goneFrames.unshift(frame);
    // A frame a dangling pointer points into is drawn where its variables
    // were, among the live frames, so that the stack keeps its direction.
    const placed = [];
    for (const gone of goneFrames) {
      const box = element("section", { class: "frame gone", "data-function": gone, "data-gone": "true" },
        element("h3", {}, t.frame(code(gone))),
        element("p", { class: "status" }, t.endedFrame(code(gone))));
      for (const { variable } of ghosts.filter((ghost) => ghost.frame === gone)) {
        const at = BigInt(variable.address);
        const over = present.find((live) => !live.variable.refers_to && BigInt(live.variable.address) <= at &&
          at < BigInt(live.variable.address) + BigInt(live.variable.size));
        box.append(element("div", {
          class: "variable gone", "data-frame": gone, "data-variable": variable.name, "data-address": variable.address,
          "data-value": "", "data-set": "false", "data-gone": "true",
        },
          element("div", { class: "name" }, code(variable.name), " ", element("span", { class: "type" }, code(variable.type))),
          element("div", { class: "value" }, element("em", {}, t.goneVariable(variable.value, gone)),
            over ? element("strong", { class: "changed-mark" }, "; ", t.reused(over.variable.name, over.frame)) : null),
          element("div", { class: "meta" }, `${t.address} `, code(variable.address), ` · ${t.bytes(variable.size)}`)));
      }
      const held = ghosts.filter((ghost) => ghost.frame === gone).map(({ variable }) => BigInt(variable.address));
      if (held.length === 0) frames.append(box);
      else placed.push({ box, lowest: held.reduce((x, y) => (x < y ? x : y)) });
    }
    const lowestOf = (frame) => frame.variables.filter((v) => !v.refers_to)
      .map((v) => BigInt(v.address)).reduce((x, y) => (x === null || y < x ? y : x), null);
    [...step.frames].reverse().forEach((frame) => {
      const index = step.frames.indexOf(frame);
      let status;
      if (index === running && step.signal) status = t.stoppedAt(lineName(frame.line), step.signal);
      else if (index === running) status = t.running(lineName(frame.line));
      else status = t.waitingFor(lineName(frame.line), code(step.frames[index + 1].function));
      const box = element("section", { class: "frame", "data-function": frame.function },
        element("h3", {}, t.frame(code(frame.function))),
        element("p", { class: "status" }, status,
          before && !names(before).includes(frame.function) ? [" · ", element("strong", { class: "changed-mark" }, t.newFrame)] : null));
      for (const variable of [...frame.variables].sort(byAddress)) {
        box.append(variableBox(present, frame.function, variable, before && findVariable(before, frame.function, variable.name)));
      }
      if (index === running) box.classList.add("running");
      if (before && !names(before).includes(frame.function)) box.classList.add("new");
      const lowest = lowestOf(frame);
      for (const ghost of placed.filter((g) => !g.done && lowest !== null && g.lowest < lowest)) {
        ghost.done = true;
        frames.append(ghost.box);
      }
      frames.append(box);
    });
    for (const ghost of placed.filter((g) => !g.done)) frames.append(ghost.box);
    if (step.frames.length === 0) {
      const ended = step.sanitizer ? t.sanitizerEnded(step.exit_status) : t.programEnded(step.exit_status);
      frames.append(element("p", { class: "ended" }, step.signal ? t.killed(step.signal) : ended));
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
    const lane = parseFloat(getComputedStyle(stackArea).fontSize) || 16;
    let count = 0;
    for (const { frame, variable } of present) {
      const pointed = variable.set && (variable.points_to || variable.refers_to);
      const target = pointed && (variableAt(present, pointed) || ghostAt(present, pointed));
      if (!target) continue;
      const dangling = !variableAt(present, pointed);
      const a = boxOf(frame, variable.name).getBoundingClientRect();
      const b = boxOf(target.frame, target.variable.name).getBoundingClientRect();
      const x1 = a.right - area.left;
      const y1 = a.top + a.height / 2 - area.top;
      const x2 = b.right - area.left;
      const y2 = b.top + b.height / 2 - area.top;
      count += 1;
      const out = Math.max(x1, x2) + lane * (0.9 + 1.4 * count);
      arrows.append(svg("path", {
        d: `M ${x1} ${y1} C ${out} ${y1}, ${out} ${y2}, ${x2 + 2} ${y2}`,
        class: variable.refers_to ? "arrow alias" : dangling ? "arrow dangling" : "arrow",
        "marker-end": "url(#head)",
        "data-from": variable.refers_to ? "" : variable.address,
        "data-to": pointed,
        "data-variable": variable.name,
      }, svg("title", {}, variable.refers_to ? t.namesAlso(nameIn(present, target.frame, target.variable.name))
        : dangling ? t.dangles(target.variable.name, target.frame) : t.pointsTo(nameIn(present, target.frame, target.variable.name)))));
    }
  }

  // Marks the line about to run, the line that just ran and each call still
  // running, and scrolls them into view, the calling line too where it fits.
  function showSource(step, before) {
    for (const item of sourceList.querySelectorAll(".current, .waiting, .ran")) {
      item.classList.remove("current", "waiting", "ran");
      item.removeAttribute("aria-current");
      item.querySelector(".marker").textContent = "";
      item.querySelector(".mark-text").textContent = "";
    }
    const mark = (line, kind, marker, said = kind) => {
      const item = sourceList.querySelector(`[data-line="${line}"]`);
      if (!item || item.classList.contains("current") || item.classList.contains("waiting")) return;
      item.classList.add(kind);
      item.querySelector(".marker").textContent = marker;
      item.querySelector(".mark-text").textContent = ` (${t.markers[said]})`;
      if (kind === "current") item.setAttribute("aria-current", "step");
    };
    step.frames.forEach((frame, index) => {
      if (index === step.frames.length - 1 && step.signal) mark(frame.line, "current", "✗", "fault");
      else if (index === step.frames.length - 1) mark(frame.line, "current", "▶");
    });
    step.frames.forEach((frame, index) => {
      if (index < step.frames.length - 1) mark(frame.line, "waiting", "▷");
    });
    // The line a sanitizer stopped did not finish.
    if (before && runningLine(before) !== null && step.sanitizer) mark(runningLine(before), "ran", "✗", "fault");
    else if (before && runningLine(before) !== null) mark(runningLine(before), "ran", "✓");
    keepInView();
    // Each call still running, by its line, under the pane: in view even
    // where the pane is too short to show it beside the line about to run.
    calls.replaceChildren(...step.frames.slice(0, -1).map((frame, index) =>
      element("li", { "data-line": String(frame.line) }, "▷ ",
        t.stillRunning(lineName(frame.line), lineCode(frame.line), code(frame.function), code(step.frames[index + 1].function)))));
  }

  function keepInView() {
    const current = sourceList.querySelector(".current") || sourceList.querySelector(".ran");
    if (!current) return;
    const height = sourceScroll.clientHeight;
    const marked = [...sourceList.querySelectorAll(".current, .waiting, .ran")];
    const top = Math.min(...marked.map((item) => item.offsetTop));
    const bottom = Math.max(...marked.map((item) => item.offsetTop + item.offsetHeight));
    const middle = bottom - top <= height * 0.9 ? (top + bottom) / 2 : current.offsetTop + current.offsetHeight / 2;
    sourceScroll.scrollTop = Math.max(0, middle - height / 2);
  }

  // Each output line, with the line of source that wrote it; a new one says so.
  function showOutput(step, before) {
    outputList.replaceChildren();
    step.output.forEach((text, n) => {
      const line = writtenBy[n];
      const isNew = before && n >= before.output.length;
      const from = line === null ? null : element("button", { type: "button", class: "from", "data-line": String(line) }, t.fromLine(lineName(line)));
      outputList.append(element("li", { class: isNew ? "new" : "" },
        outputCode(text), " ", isNew ? element("strong", { class: "changed-mark" }, t.newLine) : null, " ", from));
    });
    if (step.output.length === 0) outputList.append(element("li", { class: "none" }, t.noOutput));
  }

  outputList.addEventListener("click", (event) => {
    const button = event.target.closest("button.from");
    if (!button) return;
    const item = sourceList.querySelector(`[data-line="${button.dataset.line}"]`);
    for (const shown of sourceList.querySelectorAll(".pointed")) shown.classList.remove("pointed");
    item.classList.add("pointed");
    item.focus({ preventScroll: true });
    const still = matchMedia("(prefers-reduced-motion: reduce)").matches;
    sourceScroll.scrollTo({ top: Math.max(0, item.offsetTop - sourceScroll.clientHeight / 2), behavior: still ? "instant" : "smooth" });
    sourceScroll.scrollIntoView({ block: "nearest", behavior: still ? "instant" : "smooth" });
  });

  function showMemory(present, before) {
    memoryTable.replaceChildren();
    // What each byte held at the step before, by address.
    const earlier = new Map();
    for (const { variable } of before ? variablesOf(before) : []) {
      if (variable.refers_to) continue;
      variable.bytes.split(" ").forEach((byte, offset) => {
        earlier.set(BigInt(variable.address) + BigInt(offset), byte.toUpperCase());
      });
    }
    const held = present.filter(({ variable }) => !variable.refers_to).sort((x, y) => byAddress(x.variable, y.variable));
    let end = null;
    for (const { frame, variable } of held) {
      const start = BigInt(variable.address);
      if (end !== null && start > end) {
        memoryTable.append(element("div", { class: "gap" }, `… ${t.gap(Number(start - end))} …`));
      }
      end = start + BigInt(variable.size);
      // A table of the variable's bytes: each byte under its address, so a
      // screen reader reads each value with its address, not mixed together.
      const offsets = element("tr", {});
      const values = element("tr", {});
      const wasBytes = [];
      let changed = false;
      variable.bytes.split(" ").forEach((byte, offset) => {
        const name = label(present, variable.address, offset);
        const at = start + BigInt(offset);
        const was = earlier.get(at);
        const differs = was !== undefined && was !== byte.toUpperCase();
        changed = changed || differs;
        wasBytes.push(was || "?");
        offsets.append(element("th", { scope: "col", class: "offset", title: name || `0x${at.toString(16)}` }, name || `+${offset}`));
        values.append(element("td", { class: differs ? "cell changed" : "cell" }, element("span", { class: "byte" }, byte.toUpperCase()),
          differs ? element("span", { class: "byte-was" }, t.byteWas(was)) : null));
      });
      const cells = element("table", { class: "cells" },
        element("caption", { class: "visually-hidden" }, t.bytesOf(variable.name, frame)),
        element("thead", {}, offsets),
        element("tbody", {}, values));
      memoryTable.append(element("div", {
        class: `row${variable.set ? "" : " unset"}${changed ? " changed" : ""}`,
        "data-variable": variable.name, "data-frame": frame, "data-address": variable.address,
      },
        element("div", { class: "where" },
          code(variable.address), `${letterOf(variable.name)} `,
          code(variable.name), " ", element("small", {}, `(${frame})`)),
        cells,
        element("div", { class: "equals" }, "= ", variable.set ? code(variable.value) : element("em", {}, t.notSet),
          variable.set && variable.points_to ? pointedLetter(present, variable.points_to) : ""),
        changed ? element("div", { class: "changed-mark" }, t.bytesChanged(wasBytes.join(" "))) : null));
    }
  }

  // ---- What a step says -------------------------------------------------

  // The sentences that say what the line that ran did, and why.
  function whatRan(step, before, present) {
    const ranFrame = before.frames[before.frames.length - 1];
    const ran = t.lineSubject(lineName(ranFrame.line), lineCode(ranFrame.line));
    // Each effect is a sentence with its subject to come: the line that did
    // it, or "the same line" after a sentence on that line. A value a call
    // hands back is stored by the caller's line, which the call let finish.
    const effects = [];
    const by = (frame) => (frame === ranFrame.function ? ranFrame.line : findFrame(before, frame).line);
    const names = (s) => s.frames.map((f) => f.function);
    const extra = [];
    const named = (frame, name) => code(nameIn(present, frame, name));
    if (step.frames.length === 0) {
      if (step.signal) return [t.killed(step.signal)];
      if (step.sanitizer) return [t.sanitizerStopped(ran, String(step.exit_status))];
      return [t.ended(ran, code(ranFrame.function), String(step.exit_status))];
    }
    if (step.signal) {
      const nulls = ranFrame.variables.filter((v) => v.points_to === "0x0");
      const said = step.raised ? t.raised : t.signalled;
      return [said(lineName(ranFrame.line), lineCode(ranFrame.line), step.signal, SIGNALS[step.signal]?.[lang]),
        ...nulls.map((v) => t.throughNull(named(ranFrame.function, v.name)))];
    }
    const added = step.frames.filter((f) => !names(before).includes(f.function));
    for (const frame of added) {
      const caller = step.frames[step.frames.indexOf(frame) - 1];
      effects.push((s) => t.called(s, code(frame.function), code(caller.function)));
      for (const variable of frame.variables.filter((v) => v.set)) extra.push(received(frame.function, variable, present));
    }
    for (const frame of before.frames.filter((f) => !names(step).includes(f.function))) {
      const caller = step.frames[step.frames.length - 1];
      const callLine = before.frames[before.frames.indexOf(frame) - 1].line;
      effects.push((s) => t.returned(s, code(frame.function), code(caller.function), lineName(callLine)));
    }
    for (const { frame, variable } of present) {
      const was = findVariable(before, frame, variable.name);
      // A reference is another name for its variable: that variable's
      // change is told once, under its own name.
      if (!was || !variable.set || variable.refers_to) continue;
      const name = named(frame, variable.name);
      const line = by(frame);
      if (!was.set) {
        const target = variable.points_to && variableAt(present, variable.points_to);
        const ghost = variable.points_to && ghostAt(present, variable.points_to);
        const say = target
          ? (s) => t.initializedPointer(s, name, addressName(present, variable.value), named(target.frame, target.variable.name))
          : ghost ? (s) => t.initializedDangling(s, name, variable.value, code(ghost.variable.name), code(ghost.frame))
            : (s) => t.initialized(s, name, variable.value);
        effects.push(Object.assign(say, { line }));
      } else if (was.value !== variable.value) {
        const local = ranFrame.function === frame;
        const ranVariables = before.frames[before.frames.length - 1].variables;
        const pointer = !local && ranVariables.find((v) => v.points_to === variable.address);
        // A store through a dangling pointer, into bytes another variable now holds.
        const inside = (v) => v.points_to && BigInt(v.points_to) >= BigInt(variable.address) &&
          BigInt(v.points_to) < BigInt(variable.address) + BigInt(variable.size);
        const dangling = ranVariables.find((v) => inside(v) && ghostAt(present, v.points_to));
        const ghost = dangling && ghostAt(present, dangling.points_to);
        const reference = !local && ranVariables.find((v) => v.refers_to === variable.address);
        if (ghost) {
          effects.push((s) => t.storedDangling(s, named(ranFrame.function, dangling.name), dangling.points_to,
            code(ghost.variable.name), code(ghost.frame), name, was.value, variable.value));
        } else if (pointer) {
          const at = addressName(present, variable.address);
          effects.push((s) => t.stored(s, variable.value, at, name, was.value, variable.value, named(ranFrame.function, pointer.name)));
        } else if (reference) {
          effects.push((s) => t.storedThrough(s, variable.value, name, was.value, variable.value, named(ranFrame.function, reference.name)));
        } else {
          effects.push(Object.assign((s) => t.changed(s, name, was.value, variable.value), { line }));
        }
      }
    }
    for (let n = before.output.length; n < step.output.length; n += 1) {
      const text = outputCode(step.output[n]);
      effects.push((s) => t.wrote(s, n + 1, text));
    }
    // A read through a dangling pointer: why it gave what it gave.
    const ranText = trace.source[ranFrame.line - 1];
    const ranCode = commentStart(ranText) === -1 ? ranText : ranText.slice(0, commentStart(ranText));
    const read = ranFrame.variables.find((v) => v.set && v.points_to && ghostAt(present, v.points_to) &&
      new RegExp(`\\*\\s*${v.name}\\b`).test(ranCode));
    const value = step.output.length > before.output.length ? step.output.at(-1)
      : present.find(({ frame, variable }) => frame === ranFrame.function && variable.set && !findVariable(before, frame, variable.name)?.set)?.variable.value;
    if (read && value !== undefined) {
      const ghost = ghostAt(present, read.points_to);
      extra.push(value === ghost.variable.value
        ? t.readDangling(named(ranFrame.function, read.name), value, code(ghost.variable.name), code(ghost.frame))
        : t.readDanglingOther(named(ranFrame.function, read.name), value, ghost.variable.value, code(ghost.variable.name), code(ghost.frame)));
    }
    if (effects.length === 0) return [t.nothing(ran), ...extra];
    let previous = null;
    return [...effects.map((effect) => {
      const line = effect.line ?? ranFrame.line;
      const subject = line === previous ? t.sameLine : t.lineSubject(lineName(line), lineCode(line));
      previous = line;
      return effect(subject);
    }), ...extra];
  }

  // What a parameter received at a call.
  function received(frame, variable, present) {
    const name = code(nameIn(present, frame, variable.name));
    if (variable.refers_to) {
      const target = variableAt(present, variable.refers_to);
      return t.received.reference(name, code(target ? nameIn(present, target.frame, target.variable.name) : variable.refers_to));
    }
    if (variable.points_to) {
      const target = variableAt(present, variable.points_to);
      if (target) {
        return t.received.pointer(name, addressName(present, variable.value),
          code(nameIn(present, target.frame, target.variable.name)));
      }
      const ghost = ghostAt(present, variable.points_to);
      if (ghost) return t.received.dangling(name, variable.value, code(ghost.variable.name), code(ghost.frame));
      return variable.value === "0x0" ? t.received.null(name) : t.received.nowhere(name, variable.value);
    }
    return t.received.copy(name, variable.value);
  }

  // A question the next step answers, where the next line does what the
  // lesson is about: a call, a change to a caller's variable, or the first
  // output after a call. Each is [question, answer]. A name that stands in
  // two frames is named with its frame.
  function question(index) {
    const step = steps[index];
    const next = steps[index + 1];
    if (!next || step.frames.length === 0 || next.frames.length === 0) return null;
    const line = runningLine(step);
    if (next.signal && next.frames.length > 0) {
      return [t.askSignal(lineName(line)), (next.raised ? t.answerRaised : t.answerSignal)(next.signal)];
    }
    const later = variablesOf(next);
    if (next.frames.length > step.frames.length) {
      const frame = next.frames[next.frames.length - 1];
      const parameter = frame.variables.find((v) => v.set);
      if (!parameter) return null;
      const name = code(nameIn(later, frame.function, parameter.name));
      if (parameter.refers_to) {
        const target = variableAt(later, parameter.refers_to);
        if (!target) return null;
        return [t.askCallReference(name, code(frame.function)),
          t.answerReference(name, code(nameIn(later, target.frame, target.variable.name)))];
      }
      return [t.askCall(name, code(frame.function)), t.answer(name, addressName(later, parameter.value))];
    }
    // A line inside a call that changes a value that was set, not one that
    // only initializes a local: what becomes of the caller's variable? The
    // one the line changes, or else the caller's first number.
    const stores = step.frames.length > 1 && next.frames.length === step.frames.length &&
      next.frames.some((f, i) => f.variables.some((v) => {
        const was = step.frames[i].variables.find((w) => w.name === v.name);
        return was && was.set && v.set && was.value !== v.value;
      }));
    if (stores) {
      const caller = step.frames[0];
      const numbers = caller.variables.filter((v) => !v.points_to && !v.refers_to && v.set);
      const changed = numbers.find((v) => findVariable(next, caller.function, v.name)?.value !== v.value);
      const asked = changed || numbers[0];
      if (asked) {
        const name = code(nameIn(later, caller.function, asked.name));
        return [t.askValue(name, lineName(line)), t.answer(name, findVariable(next, caller.function, asked.name).value)];
      }
    }
    if (index === firstPrintAfterCall) {
      return [t.askPrint(lineName(line)), t.answerPrint(outputCode(next.output[next.output.length - 1]))];
    }
    return null;
  }

  const lastCall = steps.findLastIndex((step) => step.frames.length > 1);
  const firstPrintAfterCall = lastCall < 0 ? -1 : steps.findIndex((step, i) =>
    i > lastCall && step.frames.length === 1 && i + 1 < steps.length && steps[i + 1].output.length > step.output.length);

  function describe(index) {
    const step = steps[index];
    const before = index > 0 ? steps[index - 1] : null;
    const present = variablesOf(step);
    const said = [];
    const asked = index > 0 && asking.checked ? question(index - 1) : null;
    if (asked) said.push(asked[1]);
    if (before) said.push(...whatRan(step, before, present));
    else said.push(t.started(code(step.frames[0].function)));
    // A line a signal stopped has its sentence already, from whatRan.
    if (step.line !== null && !step.signal) {
      const running = step.frames[step.frames.length - 1];
      said.push(t.nextLine(lineName(step.line), lineCode(step.line), code(running.function)));
    }
    // The check's own page says, at its first and last steps, what the
    // case expected and what the check found, as its report says them; of
    // a run that did not return, what ended it, and why where the report
    // says why.
    const found = trace.own?.found;
    if (found && (index === 0 || index === steps.length - 1)) {
      said.push(found.expected ? t.ownCase(code(found.expected[lang]), found.said[lang]) : t.ownEnded(found.said[lang]));
      // Why, where the report explains it: sentences of the report's own.
      if (found.why) said.push(found.why[lang]);
    }
    const ask = asking.checked ? question(index) : null;
    return { said, ask };
  }

  // ---- Stepping ---------------------------------------------------------

  let shown = -1;
  function show(index, force) {
    index = Math.max(0, Math.min(steps.length - 1, index));
    if (index === shown && !force) return;
    shown = index;
    const step = steps[index];
    const before = index > 0 ? steps[index - 1] : null;
    const present = variablesOf(step);
    counter.textContent = t.stepOf(index + 1, steps.length);
    slider.value = String(index + 1);
    slider.setAttribute("aria-valuetext", t.stepOf(index + 1, steps.length));
    // A button made disabled would drop the focus; moving it elsewhere
    // would make Enter, pressed again, step the other way. A button that leads nowhere is marked so (aria-disabled), keeps
    // the focus, and does nothing.
    const atEnd = { first: index === 0, back: index === 0, next: index === steps.length - 1, last: index === steps.length - 1 };
    for (const [key, button] of Object.entries(buttons)) button.setAttribute("aria-disabled", String(atEnd[key]));
    ghosts = ghostsOf(index, present);
    const { said, ask } = describe(index);
    caption.replaceChildren(
      element("strong", { class: "step-number" }, `${t.stepOf(index + 1, steps.length)}.`), " ",
      ...said.map((sentence) => element("span", {}, sentence, " ")));
    if (ask) caption.append(element("span", { class: "question" }, element("strong", {}, t.question), ask[0], t.answeredNext));
    showSource(step, before);
    showOutput(step, before);
    showMemory(present, before);
    showFrames(step, before, present);
    document.body.dataset.step = String(index + 1);
    if (location.hash !== `#${index + 1}`) history.replaceState(null, "", `#${index + 1}`);
    languageLink.setAttribute("href", `${pageFile(pageName, otherLang)}#${index + 1}`);
  }

  // The step the address asks for, counted from 1, as an index: a number out
  // of range opens the nearest step, and what is no number the first.
  function fromHash() {
    const wanted = Number(location.hash.slice(1));
    if (!Number.isFinite(wanted) || location.hash.length < 2) return 0;
    return Math.max(0, Math.min(steps.length - 1, Math.round(wanted) - 1));
  }

  // Where the controls stay at the top, what the page scrolls to, the focus
  // too, stops below them (scroll-padding-top, from --bar): nothing focused
  // hides under them, at any width.
  function measureBar() {
    const sticky = getComputedStyle(controls).position === "sticky";
    document.documentElement.style.setProperty("--bar", sticky ? `${controls.getBoundingClientRect().height}px` : "0px");
  }
  new ResizeObserver(measureBar).observe(controls);
  matchMedia("(min-height: 40em)").addEventListener("change", measureBar);

  // After a step the reader asked for, the caption and the line it tells of
  // are brought into view under the controls, where they are not.
  function keepStepInView() {
    // Held at the top, the controls end at their own height.
    const top = getComputedStyle(controls).position === "sticky" ? controls.getBoundingClientRect().height : 0;
    const said = caption.getBoundingClientRect();
    const marked = [...sourceList.querySelectorAll(".current, .ran")].map((line) => line.getBoundingClientRect().bottom);
    const pane = sourceScroll.getBoundingClientRect();
    const lowest = marked.length > 0 ? Math.min(Math.max(...marked), pane.bottom) : said.bottom;
    // On a phone the header is long: a step the reader asked for brings the
    // controls to the top, so the caption, the line and the stack follow them.
    const phone = matchMedia("(max-width: 47.5em)").matches && top > 0 && controls.getBoundingClientRect().top > 1;
    if (phone || said.top < top || lowest > window.innerHeight) window.scrollBy({ top: said.top - top - 4, behavior: "instant" });
    // A long caption can leave the pane's window on the source below the
    // screen's foot: the line about to run then goes to the pane's top.
    const next = sourceList.querySelector(".current");
    if (next && next.getBoundingClientRect().bottom > window.innerHeight) {
      sourceScroll.scrollTop += next.getBoundingClientRect().top - sourceScroll.getBoundingClientRect().top - 4;
    }
  }
  const goToStep = (index) => {
    show(index);
    keepStepInView();
  };

  buttons.first.addEventListener("click", () => goToStep(0));
  buttons.back.addEventListener("click", () => goToStep(shown - 1));
  buttons.next.addEventListener("click", () => goToStep(shown + 1));
  buttons.last.addEventListener("click", () => goToStep(steps.length - 1));
  slider.addEventListener("input", () => goToStep(Number(slider.value) - 1));
  asking.addEventListener("change", () => show(shown, true));
  window.addEventListener("hashchange", () => show(fromHash(), true));
  // ← and → step where the focus is on the page itself or a step button;
  // Home and End only on a step button, since on the page they scroll it.
  // Everywhere else (the slider, the source pane, a link) the keys keep
  // their own meaning.
  document.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey || event.shiftKey) return;
    const onPage = event.target === document.body || event.target === document.documentElement;
    const onButton = stepButtons.includes(event.target);
    const moves = { ArrowLeft: shown - 1, ArrowRight: shown + 1 };
    if (onButton) Object.assign(moves, { Home: 0, End: steps.length - 1 });
    if ((onPage || onButton) && event.key in moves) {
      event.preventDefault();
      goToStep(moves[event.key]);
    }
  });
  // The arrows join boxes whose places change with the width, the text size
  // and the fonts: they are drawn again whenever the stack's area changes.
  new ResizeObserver(() => {
    if (shown >= 0) drawArrows(variablesOf(steps[shown]));
  }).observe(stackArea);
  // Print lays the page out anew, at the paper's width.
  matchMedia("print").addEventListener("change", () => drawArrows(variablesOf(steps[shown])));

  show(fromHash());
})();
