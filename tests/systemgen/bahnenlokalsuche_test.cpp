#include <gtest/gtest.h>

#include "bahnenfaelle.h"
#include "bahnenlokalsuche.h"
#include "bahnenmodell.h"
#include "reparatur.h"

using namespace systemgen;

// What exists must be found and be a covering within the budget; below the Schoenheim bound the search
// must come back empty-handed and still hand over its best state: within the budget, leaving open exactly
// as many t-subsets as it says.
TEST(BahnenLokalsuche, FindsInvariantCoveringsWithinTheBudget) {
    for (const auto& f : GemeinsameBahnenfaelle()) {
        const auto m = Modell(f.k, f.t, f.gruppe);
        const auto e = BahnenLokalsuche(m, f.zeilen, 200'000, 1);
        ASSERT_EQ(e.gewaehlt.has_value(), f.gibtEs) << f.name;
        if (!e.gewaehlt) {
            EXPECT_GT(e.wenigsteOffen, 0) << f.name;
            const auto beste = Ausrollen(m, e.beste);
            EXPECT_LE(beste.size(), std::size_t(f.zeilen)) << f.name;
            EXPECT_EQ(Offen(beste, f.gruppe.v, f.t), e.wenigsteOffen) << f.name;
            continue;
        }
        const auto r = Ausrollen(m, *e.gewaehlt);
        EXPECT_LE(r.size(), std::size_t(f.zeilen)) << f.name;
        EXPECT_EQ(Offen(r, f.gruppe.v, f.t), 0) << f.name;
    }
}

// The affine plane of order 3 under Z3 on three cycles, with one of its 12 lines left to the exact completion:
// the orbits may take 11 rows, and the search must hand over a state that one free row finishes.
TEST(BahnenLokalsuche, LeavesWhatTheFreeRowsCanTakeToTheCompletion) {
    const auto g = Zyklisch(3, 3);
    const auto m = Modell(3, 2, g);
    Reihen fertig;
    Abschluss abschluss;
    abschluss.schwelle = 3;
    abschluss.versuchen = [&](const std::vector<int>& gewaehlt) {
        auto reihen = Ausrollen(m, gewaehlt);
        const auto rest = Ergaenzen(9, 3, 2, reihen, 12 - int(reihen.size()), {}, 100'000, 1);
        if (!rest) return false;
        reihen.insert(reihen.end(), rest->begin(), rest->end());
        fertig = reihen;
        return true;
    };
    const auto e = BahnenLokalsuche(m, 11, 200'000, 1, abschluss);
    ASSERT_TRUE(e.gewaehlt);
    ASSERT_FALSE(fertig.empty());
    EXPECT_LE(fertig.size(), 12u);
    EXPECT_EQ(Offen(fertig, 9, 2), 0);
}
