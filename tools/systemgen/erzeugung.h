#pragma once
// One table for one built-in entry: prescribed rows, a design or covering with
// a small automorphism group, a neighbouring table with values struck, or the
// annealing search.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "exakte_paarueberdeckung.h"
#include "gruppendesign.h"
#include "paargluehen.h"
#include "reparatur.h"
#include "reihen.h"
#include "systems/katalog.h"

namespace systemgen {

struct Vorgaben {
    std::uint64_t saat = 1;
    std::int64_t schritte = 5'000'000;  // moves per entry for the tabu search and again for the annealing
    bool bahnen = false;                // also anneal coverings with a cyclic symmetry
    bool weiter = false;                // searches start from the entry's own table in the file, if it has its form
    std::optional<Gruppenform> gruppe;  // pair coverings: only this group shape instead of the usual ones
    std::optional<Gruppe> erzeugt;      // a group given by its generators: the orbit searches take it alone
    // The exact repair of a table that leaves at most `reparaturAb` subsets open: rounds, rows taken out per
    // round, time limit.
    Reparaturvorgaben reparatur;
    std::int64_t reparaturAb = 30;
    // Called with each table the repair finds that leaves fewer subsets open than any it saw before.
    std::function<void(const Reihen&)> zwischenstand;
    bool nurGruppe = false;             // pair coverings: the group annealing's table, without the free search after it
    bool nurPlan = false;               // pair coverings: the transversal design's table, repaired, nothing after it
    std::int64_t knoten = 1'000'000;    // search nodes per group and try of the depth-first search over orbits
    int programmSekunden = 0;           // > 0: the integer program (cbc) instead of that search, seconds per group
    std::map<int, std::int64_t> grade;  // the program: these values in exactly so many rows, the others in the least
    // The program over cycle types (at most .first cycles, group order at least .second) and surplus places.
    std::optional<std::pair<int, int>> gradsuche;
    // The program over the affine groups of finite fields with at least this many elements (AffinSuche).
    std::optional<int> affinsuche;
    bool gewichte = false;              // the tabu search with weights on subsets that stay uncovered
    bool lokal = false;                 // the local search over the group's orbits before the program or the
                                        // depth-first search (`schritte` moves per group)
    int frei = 0;                       // rows the local search leaves outside the group, to finish exactly
    // Pair coverings: only the exact search over this group shape (--knoten bounds its nodes, in millions)
    std::optional<ExakteForm> exakt;
    int schaetzen = 0;  // > 0: instead of that search, its tree size estimated from this many random walks
};

struct Erzeugnis {
    Reihen reihen;
    std::string methode;
};

// `tabellen`: the tables there are so far; complete ones of neighbouring entries can be built upon.
Erzeugnis Erzeuge(int index, const quintaro::TSysteme& s, const Vorgaben& vorgaben,
                  const std::vector<Reihen>& tabellen);

// Subsets that the rows leave uncovered: GA-subsets, for GA = 0 pairs.
std::int64_t Unbedeckt(const Reihen& reihen, const quintaro::TSysteme& s);
// TR rows of RG distinct ascending values in 1..WZ, every value used.
bool FormGueltig(const Reihen& reihen, const quintaro::TSysteme& s);

}  // namespace systemgen
