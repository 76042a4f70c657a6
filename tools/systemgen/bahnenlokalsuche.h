#pragma once
// Coverings made of whole orbits, found by a weighted local search over the orbits of k-subsets: a set of
// orbits within the row budget, a weight on every t-orbit that rises while it stays open, and a move that
// takes in the orbit covering most open weight of one open t-orbit after taking out the orbits that cost
// least. Where the integer program neither finds a covering nor proves that there is none, this often finds
// one within seconds.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "bahnenmodell.h"

namespace systemgen {

struct Lokalergebnis {
    std::optional<std::vector<int>> gewaehlt;  // orbits (indices into the model's k-orbits) covering every t-orbit
    std::int64_t wenigsteOffen = 0;            // otherwise: the fewest t-subsets the search ever left open
    std::vector<int> beste;                    // the orbits of the state that left the fewest open
};

// A way to finish the covering outside the group: asked with the chosen orbits whenever they leave at most
// `schwelle` t-subsets open and no more than the best state so far (each different set of open t-orbits
// once); true when it has covered the rest.
struct Abschluss {
    std::int64_t schwelle = 0;
    std::function<bool(const std::vector<int>&)> versuchen;
};

// Orbits of at most `zeilen` blocks in all that cover every t-orbit (or that `abschluss` finished), or nothing
// after `schritte` moves. Repeatable for the same `saat`.
Lokalergebnis BahnenLokalsuche(const Bahnenmodell& m, std::int64_t zeilen, std::int64_t schritte, std::uint64_t saat,
                               const Abschluss& abschluss = {});

}  // namespace systemgen
