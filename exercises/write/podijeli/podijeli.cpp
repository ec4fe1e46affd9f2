// Write podijeli: it divides djeljenik by djelitelj, stores the quotient at
// the address kolicnik and the remainder at the address ostatak, as C++'s /
// and % give them, and returns true. When there is no answer to store, it
// returns false and stores nothing: when djelitelj is 0, when kolicnik or
// ostatak is nullptr, or when the quotient does not fit in a std::int32_t
// (INT32_MIN / -1). Then run
//     cmake --workflow --preset check
//
// Napišite funkciju podijeli: ona dijeli djeljenik djeliteljem, sprema
// količnik na adresu kolicnik, a ostatak na adresu ostatak, onako kako ih
// daju operatori / i % u C++-u, i vraća true. Kad nema odgovora koji bi
// spremila, mora vratiti false i ne smije ništa spremiti: kad je djelitelj
// jednak 0, kad je kolicnik ili ostatak jednak nullptr ili kad količnik ne
// stane u std::int32_t (INT32_MIN / -1). Zatim pokrenite
//     cmake --workflow --preset check
#include <cstdint>

bool podijeli(std::int32_t djeljenik, std::int32_t djelitelj, std::int32_t* kolicnik,
              std::int32_t* ostatak)
{
    // Replace these lines with your code; the first four only tell the
    // compiler that the parameters are not used yet.
    // Zamijenite ove retke svojim kodom; prva četiri retka samo kažu
    // prevoditelju da se parametri još ne upotrebljavaju.
    static_cast<void>(djeljenik);
    static_cast<void>(djelitelj);
    static_cast<void>(kolicnik);
    static_cast<void>(ostatak);
    return false;
}
