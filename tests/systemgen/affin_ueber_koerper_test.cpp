#include <gtest/gtest.h>

#include <set>

#include "bahnenfaelle.h"
#include "bahnenprogramm.h"
#include "gruppendesign.h"

using namespace systemgen;

TEST(AffinUeberKoerper, ActsOnEveryCopyAsTheAffineGroupAndFixesTheRest) {
    struct Fall {
        int q, ordnung, kopien, fest;
        std::size_t elemente;
    };
    const Fall faelle[] = {
        {8, 7, 3, 0, 56},  // AGL(1,8) on three copies
        {8, 1, 1, 2, 8},   // the translations of GF(8) alone, two points fixed
        {9, 4, 2, 1, 36},  // GF(9): translations need both basis elements
        {7, 3, 2, 1, 21},
        {4, 3, 1, 0, 12},
    };
    for (const auto& f : faelle) {
        const auto g = AffinUeberKoerper(f.q, f.ordnung, f.kopien, f.fest);
        ASSERT_TRUE(g) << f.q << ',' << f.ordnung;
        ASSERT_EQ(g->v, f.q * f.kopien + f.fest);
        const auto elemente = Elemente(*g);
        EXPECT_EQ(elemente.size(), f.elemente) << g->name;
        for (int x = 0; x < g->v; ++x) {
            std::set<int> bahn;
            for (const auto& e : elemente) bahn.insert(e[std::size_t(x)]);
            std::set<int> erwartet = {x};  // its copy of the field, or the point alone
            if (const int kopie = x / f.q; kopie < f.kopien)
                for (int y = 0; y < f.q; ++y) erwartet.insert(kopie * f.q + y);
            EXPECT_EQ(bahn, erwartet) << g->name << " Punkt " << x;
        }
    }
}

TEST(AffinUeberKoerper, RefusesWhatIsNoField) {
    EXPECT_FALSE(AffinUeberKoerper(6, 1, 1, 0));  // no prime power
    EXPECT_FALSE(AffinUeberKoerper(8, 3, 1, 0));  // 3 does not divide 7
    EXPECT_FALSE(AffinUeberKoerper(5, 2, 0, 4));
}

// Needs cbc. Under AGL(1,8) on three copies the sextuples of 24 values fall into 2431 orbits, and the program
// finds 784 rows that cover every quadruple, as few as anyone has found.
TEST(AffinUeberKoerper, GivesTheOrbitProgramACoveringOfQuadruplesBySextuples) {
    const auto g = AffinUeberKoerper(8, 7, 3, 0);
    ASSERT_TRUE(g);
    const auto e = UeberdeckungPerProgramm(6, 4, *g, 784, 120);
    ASSERT_TRUE(e.reihen) << e.meldung;
    EXPECT_EQ(e.reihen->size(), 784u);
    EXPECT_EQ(Offen(*e.reihen, 24, 4), 0);
}
