// Included first by every header of the checker's: check.cmake compiles
// the learner's file with POKAZIVAC_LEARNER_FILE defined, so that a file
// that includes one of them is refused in these words.
#pragma once

#ifdef POKAZIVAC_LEARNER_FILE
#error "The checker's own files are not for the exercise's file: the checker calls it itself."
#endif
