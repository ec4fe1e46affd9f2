// The functions the learner writes in exercises/write/, as the checkers call
// them. A starter file declares its function the same way; a learner who
// changes the name or a parameter gets a link error, which check.cmake
// explains. The parameters are the exercises' own, names and order, so the
// warning that two of one type are easily swapped does not apply.
#pragma once

#include <cstdint>

// NOLINTBEGIN(bugprone-easily-swappable-parameters)
void zamijeni(std::int32_t* prvi, std::int32_t* drugi);
bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak);
void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi);
// NOLINTEND(bugprone-easily-swappable-parameters)
