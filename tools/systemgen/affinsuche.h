#pragma once
// Coverings invariant under the affine maps x -> a * x + b of a finite field GF(q), acting alike on several
// copies of the field with some points fixed. Such groups are far larger than a single permutation on the
// same points, so the integer program over their orbits is small and mostly decided within seconds.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "reihen.h"

namespace systemgen {

struct Affinform {
    int q = 0, ordnung = 1, kopien = 1, fest = 0;  // as for AffinUeberKoerper
    int Gruppenordnung() const { return q * ordnung; }
};

// Every shape on v points (q * kopien + fest = v, ordnung dividing q - 1) whose group has at least
// `mindestOrdnung` elements; largest group first, and among equal ones fewer fixed points first.
std::vector<Affinform> Affinformen(int v, int mindestOrdnung);

// Goes through those shapes for C(v, k, t) in `zeilen` rows until the program finds a covering (its rows,
// values 1..v); `bericht` hears of every shape with the group's name and what the program made of it.
using Affinbericht = std::function<void(const std::string& gruppe, const std::string& meldung)>;
std::optional<Reihen> AffinSuche(int v, int k, int t, std::int64_t zeilen, int mindestOrdnung, int sekunden,
                                 const Affinbericht& bericht);

}  // namespace systemgen
