// A run of pokazivac.cpp under gdb, step by step, for the page beside
// this file. Made by `cmake -P tools/trace/remake.cmake`; do not edit.
window.TRACE = {
 "source": [
  "// A function handed the address of its caller's variable can change that",
  "// variable, and the address itself stays the same.",
  "#include <cstdint>",
  "#include <cstdlib>",
  "#include <iostream>",
  "",
  "namespace {",
  "",
  "// adresa holds the address of the caller's variable, not a copy of its",
  "// value, so the 505 stored there is what the caller sees after the call.",
  "void postaviBroj(std::int32_t* adresa)",
  "{",
  "    *adresa = 505;",
  "}",
  "",
  "} // namespace",
  "",
  "int main()",
  "{",
  "    std::int32_t broj = 5;",
  "    // &broj is the address of broj. The const keeps pokBroj on that one",
  "    // address; broj itself can still change.",
  "    std::int32_t* const pokBroj = &broj;",
  "",
  "    // std::endl ends each line and flushes it: each line is out, on a pipe",
  "    // too, before the next step runs. The cast to const void* makes no",
  "    // difference for std::int32_t*, but without it a character pointer",
  "    // (char*, std::int8_t*) would print as text, not as an address.",
  "    std::cout << \"Prije pozivanja funkcije\" << std::endl;",
  "    std::cout << broj << std::endl;                              // read directly",
  "    std::cout << *pokBroj << std::endl;                          // read through the address",
  "    std::cout << static_cast<const void*>(pokBroj) << std::endl; // the address itself",
  "",
  "    // Hands over no address at all: nullptr points to no object.",
  "    postaviBroj(nullptr);",
  "",
  "    std::cout << broj << std::endl; // never runs: the store through nullptr ends the program",
  "    std::cout << *pokBroj << std::endl;",
  "    std::cout << static_cast<const void*>(pokBroj) << std::endl;",
  "",
  "    // A lost write (a full disk, a closed descriptor) must not end as",
  "    // success. The message is one write, its newline included, so it cannot",
  "    // be split by another program writing to the same standard error.",
  "    if (std::cout.fail()) {",
  "        std::cerr << \"pokazivac: pogreška: ispis na standardni izlaz nije uspio\\n\";",
  "        return EXIT_FAILURE;",
  "    }",
  "    return 0;",
  "}"
 ],
 "steps": [
  {
   "line": 20,
   "frames": [
    {
     "function": "main",
     "line": 20,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": false,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 23,
   "frames": [
    {
     "function": "main",
     "line": 23,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 29,
   "frames": [
    {
     "function": "main",
     "line": 29,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "94 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec94",
       "points_to": "0x7fffffffec94"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 30,
   "frames": [
    {
     "function": "main",
     "line": 30,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "94 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec94",
       "points_to": "0x7fffffffec94"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije"
   ]
  },
  {
   "line": 31,
   "frames": [
    {
     "function": "main",
     "line": 31,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "94 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec94",
       "points_to": "0x7fffffffec94"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5"
   ]
  },
  {
   "line": 32,
   "frames": [
    {
     "function": "main",
     "line": 32,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "94 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec94",
       "points_to": "0x7fffffffec94"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5"
   ]
  },
  {
   "line": 35,
   "frames": [
    {
     "function": "main",
     "line": 35,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "94 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec94",
       "points_to": "0x7fffffffec94"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffec94"
   ]
  },
  {
   "line": 13,
   "frames": [
    {
     "function": "main",
     "line": 35,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "94 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec94",
       "points_to": "0x7fffffffec94"
      }
     ]
    },
    {
     "function": "postaviBroj",
     "line": 13,
     "variables": [
      {
       "name": "adresa",
       "type": "std::int32_t*",
       "set": true,
       "address": "0x7fffffffec78",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffec94"
   ]
  },
  {
   "line": 13,
   "frames": [
    {
     "function": "main",
     "line": 35,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec94",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 8,
       "bytes": "94 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec94",
       "points_to": "0x7fffffffec94"
      }
     ]
    },
    {
     "function": "postaviBroj",
     "line": 13,
     "variables": [
      {
       "name": "adresa",
       "type": "std::int32_t*",
       "set": true,
       "address": "0x7fffffffec78",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffec94"
   ],
   "signal": "SIGSEGV"
  },
  {
   "line": null,
   "frames": [],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffec94"
   ],
   "signal": "SIGSEGV"
  }
 ],
 "exercise": {
  "number": 11,
  "title": {
   "en": "Hand over no address: `nullptr`",
   "hr": "Ne predajte nikakvu adresu: `nullptr`"
  }
 },
 "croatian": {
  "1": "// Funkcija koja dobije adresu varijable svojeg pozivatelja može tu",
  "2": "// varijablu promijeniti, a sama adresa pritom ostaje ista.",
  "9": "// adresa sadrži adresu pozivateljeve varijable, a ne kopiju njezine",
  "10": "// vrijednosti, pa pozivatelj nakon poziva vidi 505 upisan na tu adresu.",
  "16": "} // kraj imenskog prostora",
  "21": "    // &broj je adresa varijable broj. Zbog const pokBroj ostaje na toj jednoj",
  "22": "    // adresi; sama varijabla broj i dalje se može mijenjati.",
  "25": "    // std::endl završava redak i odmah ga ispisuje: svaki je redak ispisan, i kroz",
  "26": "    // cjevovod, prije nego što se izvede sljedeći korak. Pretvorba u const void*",
  "27": "    // za std::int32_t* ništa ne mijenja, ali bez nje bi se pokazivač na znakove",
  "28": "    // (char*, std::int8_t*) ispisao kao tekst, a ne kao adresa.",
  "30": "    std::cout << broj << std::endl;                              // izravno čitanje",
  "31": "    std::cout << *pokBroj << std::endl;                          // čitanje preko adrese",
  "32": "    std::cout << static_cast<const void*>(pokBroj) << std::endl; // sama adresa",
  "34": "    // Ne predaje nikakvu adresu: nullptr ne pokazuje ni na jedan objekt.",
  "37": "    std::cout << broj << std::endl; // nikad se ne izvodi: upis preko nullptr završava program",
  "41": "    // Izgubljeni ispis (pun disk, zatvoren opisnik datoteke) ne smije završiti kao",
  "42": "    // uspjeh. Poruka se piše odjednom, sa znakom za novi redak, pa je ne može",
  "43": "    // razdvojiti drugi program koji piše na isti standardni izlaz za greške."
 },
 "key_steps": [
  {
   "step": 7,
   "shot": "1-before-the-call"
  },
  {
   "step": 8,
   "shot": "2-in-postaviBroj-before-the-store"
  },
  {
   "step": 9,
   "shot": "3-in-postaviBroj-after-the-store"
  },
  {
   "step": 10,
   "shot": "4-after-the-call"
  },
  {
   "step": 9,
   "shot": "memory-bytes",
   "part": "memory"
  }
 ]
};
