// A run of pokazivac.cpp under gdb, step by step, for the page beside
// this file. Made by `python3 tools/update.py`; do not edit.
window.TRACE = {
 "source": [
  "// A dangling pointer can seem to work: read at once, it still gives the old",
  "// value; after a call it gives what that call left there.",
  "#include <cstdint>",
  "#include <iostream>",
  "",
  "// Called from main as napraviBroj is, its frame stands where napraviBroj's",
  "// stood: adresa takes the bytes where lokalni was.",
  "static void postaviBroj(std::int32_t* adresa)",
  "{",
  "    *adresa = 505;",
  "}",
  "",
  "static std::int32_t* napraviBroj()",
  "{",
  "    std::int32_t lokalni = 5;",
  "    return &lokalni;",
  "}",
  "",
  "int main()",
  "{",
  "    std::int32_t broj = 5;",
  "    // pokBroj holds the address of lokalni, whose call has returned: the",
  "    // address dangles.",
  "    std::int32_t* const pokBroj = napraviBroj();",
  "    // Read at once, before any other call has used that memory.",
  "    const std::int32_t odmah = *pokBroj;",
  "    // postaviBroj's frame now takes the memory where lokalni was.",
  "    postaviBroj(&broj);",
  "    // Read again, after postaviBroj's frame has stood on that memory.",
  "    const std::int32_t poslije = *pokBroj;",
  "",
  "    std::cout << odmah << std::endl;   // 5: it seems to work",
  "    std::cout << poslije << std::endl; // what postaviBroj's frame left there",
  "    std::cout << broj << std::endl;",
  "    return 0;",
  "}"
 ],
 "steps": [
  {
   "line": 21,
   "frames": [
    {
     "function": "main",
     "line": 21,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": false,
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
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
   "line": 24,
   "frames": [
    {
     "function": "main",
     "line": 24,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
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
   "line": 15,
   "frames": [
    {
     "function": "main",
     "line": 24,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      }
     ]
    },
    {
     "function": "napraviBroj",
     "line": 15,
     "variables": [
      {
       "name": "lokalni",
       "type": "std::int32_t",
       "set": false,
       "address": "0x7fffffffec6c",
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
   "line": 16,
   "frames": [
    {
     "function": "main",
     "line": 24,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": false,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "00 00 00 00 00 00 00 00",
       "value": "0x0",
       "points_to": "0x0"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      }
     ]
    },
    {
     "function": "napraviBroj",
     "line": 16,
     "variables": [
      {
       "name": "lokalni",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec6c",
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
   "line": 26,
   "frames": [
    {
     "function": "main",
     "line": 26,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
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
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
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
   "line": 10,
   "frames": [
    {
     "function": "main",
     "line": 28,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      }
     ]
    },
    {
     "function": "postaviBroj",
     "line": 10,
     "variables": [
      {
       "name": "adresa",
       "type": "std::int32_t*",
       "set": true,
       "address": "0x7fffffffec68",
       "size": 8,
       "bytes": "98 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec98",
       "points_to": "0x7fffffffec98"
      }
     ]
    }
   ],
   "output": []
  },
  {
   "line": 11,
   "frames": [
    {
     "function": "main",
     "line": 28,
     "variables": [
      {
       "name": "broj",
       "type": "std::int32_t",
       "set": true,
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "f9 01 00 00",
       "value": "505"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "00 00 00 00",
       "value": "0"
      }
     ]
    },
    {
     "function": "postaviBroj",
     "line": 11,
     "variables": [
      {
       "name": "adresa",
       "type": "std::int32_t*",
       "set": true,
       "address": "0x7fffffffec68",
       "size": 8,
       "bytes": "98 ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec98",
       "points_to": "0x7fffffffec98"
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
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "f9 01 00 00",
       "value": "505"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": false,
       "address": "0x7fffffffec88",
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
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "f9 01 00 00",
       "value": "505"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "ff 7f 00 00",
       "value": "32767"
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
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "f9 01 00 00",
       "value": "505"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "ff 7f 00 00",
       "value": "32767"
      }
     ]
    }
   ],
   "output": [
    "5"
   ]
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
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "f9 01 00 00",
       "value": "505"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "ff 7f 00 00",
       "value": "32767"
      }
     ]
    }
   ],
   "output": [
    "5",
    "32767"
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
       "address": "0x7fffffffec98",
       "size": 4,
       "bytes": "f9 01 00 00",
       "value": "505"
      },
      {
       "name": "pokBroj",
       "type": "std::int32_t* const",
       "set": true,
       "address": "0x7fffffffec90",
       "size": 8,
       "bytes": "6c ec ff ff ff 7f 00 00",
       "value": "0x7fffffffec6c",
       "points_to": "0x7fffffffec6c"
      },
      {
       "name": "odmah",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec8c",
       "size": 4,
       "bytes": "05 00 00 00",
       "value": "5"
      },
      {
       "name": "poslije",
       "type": "const std::int32_t",
       "set": true,
       "address": "0x7fffffffec88",
       "size": 4,
       "bytes": "ff 7f 00 00",
       "value": "32767"
      }
     ]
    }
   ],
   "output": [
    "5",
    "32767",
    "505"
   ]
  },
  {
   "line": null,
   "frames": [],
   "output": [
    "5",
    "32767",
    "505"
   ],
   "exit_status": 0
  }
 ],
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
 },
 "compiler": "clang++",
 "croatian": {
  "1": "// Viseći pokazivač može se činiti ispravnim: pročitan odmah, još daje staru",
  "2": "// vrijednost; nakon poziva daje ono što je taj poziv ondje ostavio.",
  "6": "// Funkciju poziva main, kao i funkciju napraviBroj, pa njezin okvir stoji ondje",
  "7": "// gdje je stajao okvir funkcije napraviBroj: adresa zauzima bajtove varijable lokalni.",
  "22": "    // pokBroj sadrži adresu varijable lokalni, čija je funkcija završila: ta je",
  "23": "    // adresa viseća.",
  "25": "    // Čitanje odmah, prije nego što je ijedan drugi poziv upotrijebio tu memoriju.",
  "27": "    // Okvir funkcije postaviBroj sada zauzima memoriju u kojoj je bila varijabla lokalni.",
  "29": "    // Ponovno čitanje, nakon što je okvir funkcije postaviBroj zauzeo tu memoriju.",
  "32": "    std::cout << odmah << std::endl;   // 5: čini se da radi",
  "33": "    std::cout << poslije << std::endl; // ono što je ondje ostavio okvir funkcije postaviBroj"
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
   "step": 8,
   "shot": "3-in-postaviBroj-after-the-store"
  },
  {
   "step": 9,
   "shot": "4-after-the-call"
  },
  {
   "step": 8,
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
