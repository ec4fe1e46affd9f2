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
  "// kopija is a copy of the caller's value, not its address, so the 505",
  "// stored in it stays here: the caller's variable keeps what it had.",
  "void postaviBroj(std::int32_t kopija)",
  "{",
  "    kopija = 505;",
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
  "    // std::endl ends the line and flushes it. The cast prints the pointer",
  "    // as an address, whatever it points to: a char* would print as text.",
  "    std::cout << \"Prije pozivanja funkcije\" << std::endl;",
  "    std::cout << broj << std::endl;                              // read directly",
  "    std::cout << *pokBroj << std::endl;                          // read through the address",
  "    std::cout << static_cast<const void*>(pokBroj) << std::endl; // the address itself",
  "",
  "    // Hands over a copy of broj's value, not its address.",
  "    postaviBroj(broj);",
  "",
  "    std::cout << broj << std::endl; // still 5: postaviBroj changed its copy",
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
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffeca8",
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
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffeca8",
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
   "line": 27,
   "frames": [
    {
     "function": "main",
     "line": 27,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 28,
   "frames": [
    {
     "function": "main",
     "line": 28,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije"
   ]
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
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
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
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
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
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4"
   ]
  },
  {
   "line": 13,
   "frames": [
    {
     "function": "main",
     "line": 33,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    },
    {
     "function": "postaviBroj",
     "line": 13,
     "variables": [
      {
       "name": "kopija",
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
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4"
   ]
  },
  {
   "line": 14,
   "frames": [
    {
     "function": "main",
     "line": 33,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    },
    {
     "function": "postaviBroj",
     "line": 14,
     "variables": [
      {
       "name": "kopija",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "f9 01 00 00",
       "value": "505"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4"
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
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4"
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
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4",
    "5"
   ]
  },
  {
   "line": 37,
   "frames": [
    {
     "function": "main",
     "line": 37,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4",
    "5",
    "5"
   ]
  },
  {
   "line": 40,
   "frames": [
    {
     "function": "main",
     "line": 40,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4",
    "5",
    "5",
    "0x7fffffffeca4"
   ]
  },
  {
   "line": 44,
   "frames": [
    {
     "function": "main",
     "line": 44,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4",
    "5",
    "5",
    "0x7fffffffeca4"
   ]
  },
  {
   "line": 45,
   "frames": [
    {
     "function": "main",
     "line": 45,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffeca4",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffeca8",
       "size": 8,
       "bytes": "a4 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffeca4",
       "points_to": "0x7fffffffeca4"
      }
     ]
    }
   ],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4",
    "5",
    "5",
    "0x7fffffffeca4"
   ]
  },
  {
   "line": null,
   "frames": [],
   "output": [
    "Prije pozivanja funkcije",
    "5",
    "5",
    "0x7fffffffeca4",
    "5",
    "5",
    "0x7fffffffeca4"
   ],
   "exit_status": 0
  }
 ],
 "exercise": {
  "number": 1,
  "title": {
   "en": "Pass the number by value",
   "hr": "Prijenos po vrijednosti"
  }
 },
 "croatian": {
  "1": "// Funkcija koja dobije adresu varijable svojeg pozivatelja može tu",
  "2": "// varijablu promijeniti, a sama adresa pritom ostaje ista.",
  "9": "// kopija je kopija pozivateljeve vrijednosti, a ne njezina adresa, pa 505",
  "10": "// upisan u nju ostaje ovdje: pozivateljeva varijabla zadržava što je imala.",
  "16": "} // kraj imenskog prostora",
  "21": "    // &broj je adresa varijable broj. Zbog riječi const pokBroj uvijek sadrži",
  "22": "    // baš tu adresu; samu varijablu broj i dalje je moguće mijenjati.",
  "25": "    // std::endl završava redak i prazni međuspremnik. Zbog pretvorbe se pokazivač",
  "26": "    // ispisuje kao adresa, na što god pokazivao: char* bi se ispisao kao tekst.",
  "28": "    std::cout << broj << std::endl;                              // izravno čitanje",
  "29": "    std::cout << *pokBroj << std::endl;                          // čitanje preko adrese",
  "30": "    std::cout << static_cast<const void*>(pokBroj) << std::endl; // sama adresa",
  "32": "    // Predaje kopiju vrijednosti varijable broj, a ne njezinu adresu.",
  "35": "    std::cout << broj << std::endl; // i dalje 5: funkcija postaviBroj promijenila je svoju kopiju",
  "39": "    // Izgubljeni ispis ne smije završiti kao uspjeh (zašto, piše u CONTRIBUTING.md)."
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
