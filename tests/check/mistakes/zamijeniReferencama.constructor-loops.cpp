// A global variable whose constructor never ends, so no main begins and the
// case's call is never reached.
#include <cstdint>

void zamijeniReferencama(std::int32_t& prvi, std::int32_t& drugi)
{
    const std::int32_t pomocna = prvi;
    prvi = drugi;
    drugi = pomocna;
}

namespace {
struct Spinner {
    Spinner()
    {
        for (volatile bool spinning = true; spinning;) {
        }
    }
};
const Spinner spinner;
} // namespace
