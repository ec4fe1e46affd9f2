// A run of pokazivac.cpp under gdb, step by step, for the page beside
// this file. Made by `python3 tools/update.py`; do not edit.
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
  "std::int32_t* napraviBroj()",
  "{",
  "    std::int32_t lokalni = 5;",
  "    return &lokalni;",
  "}",
  "",
  "} // namespace",
  "",
  "int main()",
  "{",
  "    std::int32_t broj = 5;",
  "    // napraviBroj returns the address of its own local variable, which ends",
  "    // when the function returns: pokBroj holds an address left dangling.",
  "    std::int32_t* const pokBroj = napraviBroj();",
  "",
  "    // std::endl ends the line and flushes it. The cast prints the pointer",
  "    // as an address, whatever it points to: a char* would print as text.",
  "    std::cout << \"Prije pozivanja funkcije\" << std::endl;",
  "    std::cout << broj << std::endl;                              // read directly",
  "    std::cout << *pokBroj << std::endl;                          // read through the address",
  "    std::cout << static_cast<const void*>(pokBroj) << std::endl; // the address itself",
  "",
  "    // Hands over the dangling address, not the address of broj.",
  "    postaviBroj(pokBroj);",
  "",
  "    std::cout << broj << std::endl; // postaviBroj never had the address of broj",
  "    std::cout << *pokBroj << std::endl;",
  "    std::cout << static_cast<const void*>(pokBroj) << std::endl;",
  "",
  "    // Output that was lost must not end as success (CONTRIBUTING.md says why).",
  "    if (std::cout.fail()) {",
  "        std::cerr << \"pokazivac: pogreška: ispis na standardni izlaz nije uspio\\n\";",
  "        return EXIT_FAILURE;",
  "    }",
  "    return 0;",
  "}"
 ],
 "steps": [
  {
   "line": 26,
   "frames": [
    {
     "function": "main",
     "line": 26,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": false,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffeca0",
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
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffeca0",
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
   "line": 18,
   "frames": [
    {
     "function": "main",
     "line": 29,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      }
     ]
    },
    {
     "function": "napraviBroj",
     "line": 18,
     "variables": [
      {
       "name": "lokalni",
       "type": "std::int32_t",
       "set": false,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 19,
   "frames": [
    {
     "function": "main",
     "line": 29,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      }
     ]
    },
    {
     "function": "napraviBroj",
     "line": 19,
     "variables": [
      {
       "name": "lokalni",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 33,
   "frames": [
    {
     "function": "main",
     "line": 33,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 34,
   "frames": [
    {
     "function": "main",
     "line": 34,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije"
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
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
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
   "line": 36,
   "frames": [
    {
     "function": "main",
     "line": 36,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767"
   ]
  },
  {
   "line": 39,
   "frames": [
    {
     "function": "main",
     "line": 39,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c"
   ]
  },
  {
   "line": 13,
   "frames": [
    {
     "function": "main",
     "line": 39,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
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
       "address": "0x7fffffffec88",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c"
   ]
  },
  {
   "line": 14,
   "frames": [
    {
     "function": "main",
     "line": 39,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    },
    {
     "function": "postaviBroj",
     "line": 14,
     "variables": [
      {
       "name": "adresa",
       "type": "std::int32_t*",
       "set": true,
       "address": "0x7fffffffec88",
       "size": 8,
       "bytes": "8c ec ff ff f9 01 00 00",
       "value": "0x1f9ffffec8c",
       "points_to": "0x1f9ffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c"
   ]
  },
  {
   "line": 41,
   "frames": [
    {
     "function": "main",
     "line": 41,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c"
   ]
  },
  {
   "line": 42,
   "frames": [
    {
     "function": "main",
     "line": 42,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c",
    "5"
   ]
  },
  {
   "line": 43,
   "frames": [
    {
     "function": "main",
     "line": 43,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c",
    "5",
    "32767"
   ]
  },
  {
   "line": 46,
   "frames": [
    {
     "function": "main",
     "line": 46,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c",
    "5",
    "32767",
    "0x7fffffffec8c"
   ]
  },
  {
   "line": 50,
   "frames": [
    {
     "function": "main",
     "line": 50,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c",
    "5",
    "32767",
    "0x7fffffffec8c"
   ]
  },
  {
   "line": 51,
   "frames": [
    {
     "function": "main",
     "line": 51,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca0",
       "size": 8,
       "bytes": "8c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec8c",
       "points_to": "0x7fffffffec8c"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c",
    "5",
    "32767",
    "0x7fffffffec8c"
   ]
  },
  {
   "line": null,
   "frames": [],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "32767",
    "0x7fffffffec8c",
    "5",
    "32767",
    "0x7fffffffec8c"
   ],
   "exit_status": 0
  }
 ],
 "exercise": {
  "number": 12,
  "title": {
   "en": "Return the address of a local variable",
   "hr": "Vratite adresu lokalne varijable"
  }
 },
 "compiler": "clang++",
 "croatian": {
  "1": "// Funkcija koja dobije adresu varijable svojeg pozivatelja može tu",
  "2": "// varijablu promijeniti, a sama adresa pritom ostaje ista.",
  "9": "// adresa sadrži adresu pozivateljeve varijable, a ne kopiju njezine",
  "10": "// vrijednosti, pa pozivatelj nakon poziva vidi 505 upisan na tu adresu.",
  "22": "} // kraj imenskog prostora",
  "27": "    // napraviBroj vraća adresu svoje lokalne varijable, koja prestaje postojati",
  "28": "    // kad funkcija završi: pokBroj ostaje s visećom adresom.",
  "31": "    // std::endl završava redak i prazni međuspremnik. Zbog pretvorbe se pokazivač",
  "32": "    // ispisuje kao adresa, na što god pokazivao: char* bi se ispisao kao tekst.",
  "34": "    std::cout << broj << std::endl;                              // izravno čitanje",
  "35": "    std::cout << *pokBroj << std::endl;                          // čitanje preko adrese",
  "36": "    std::cout << static_cast<const void*>(pokBroj) << std::endl; // sama adresa",
  "38": "    // Predaje viseću adresu, a ne adresu varijable broj.",
  "41": "    std::cout << broj << std::endl; // funkcija postaviBroj nikad nije dobila adresu varijable broj",
  "45": "    // Izgubljeni ispis ne smije završiti kao uspjeh (zašto, piše u CONTRIBUTING.md)."
 },
 "key_steps": [
  {
   "step": 2,
   "shot": "1-before-the-call"
  },
  {
   "step": 3,
   "shot": "2-in-napraviBroj-before-the-store"
  },
  {
   "step": 11,
   "shot": "3-in-postaviBroj-after-the-store"
  },
  {
   "step": 12,
   "shot": "4-after-the-call"
  },
  {
   "step": 11,
   "shot": "memory-bytes",
   "part": "memory"
  }
 ],
 "lesson": {
  "en": {
   "href": "../watching.md",
   "title": "Watching it run, step by step"
  },
  "hr": {
   "href": "../watching.hr.md",
   "title": "Izvođenje korak po korak"
  }
 },
 "pages": [
  {
   "name": "pokazivac",
   "exercise": null
  },
  {
   "name": "by-value",
   "exercise": {
    "number": 1,
    "title": {
     "en": "Pass the number by value",
     "hr": "Prijenos po vrijednosti"
    }
   }
  },
  {
   "name": "by-reference",
   "exercise": {
    "number": 2,
    "title": {
     "en": "Pass by reference: `std::int32_t&`",
     "hr": "Prijenos po referenci: `std::int32_t&`"
    }
   }
  },
  {
   "name": "null",
   "exercise": {
    "number": 11,
    "title": {
     "en": "Hand over no address: `nullptr`",
     "hr": "Ne predajte nikakvu adresu: `nullptr`"
    }
   }
  },
  {
   "name": "dangling",
   "exercise": {
    "number": 12,
    "title": {
     "en": "Return the address of a local variable",
     "hr": "Vratite adresu lokalne varijable"
    }
   }
  },
  {
   "name": "seems-to-work",
   "exercise": {
    "number": 12,
    "title": {
     "en": "Return the address of a local variable",
     "hr": "Vratite adresu lokalne varijable"
    },
    "run": {
     "en": "a run that seems to work",
     "hr": "izvođenje koje se čini ispravnim"
    }
   }
  }
 ]
};
