#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>

#include "bahnenfaelle.h"
#include "reparatur.h"

using namespace systemgen;

namespace {

// The affine plane of order 3: its 12 lines cover every pair of 1..9 exactly once.
Reihen AffineEbene3() {
    return {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9},
            {1, 5, 9}, {2, 6, 7}, {3, 4, 8}, {1, 6, 8}, {2, 4, 9}, {3, 5, 7}};
}

// The Steiner quadruple system on 8 points: the 14 planes of the binary affine space cover every triple once.
Reihen Quadrupelsystem8() {
    Reihen r;
    for (int a = 0; a < 8; ++a)
        for (int b = a + 1; b < 8; ++b)
            for (int c = b + 1; c < 8; ++c)
                if (int d = a ^ b ^ c; d > c) r.push_back({a + 1, b + 1, c + 1, d + 1});
    return r;
}

// Each listed row gets its smallest value replaced by the smallest value it does not hold.
Reihen Beschaedigt(Reihen reihen, std::initializer_list<std::size_t> zeilen) {
    for (std::size_t z : zeilen) {
        auto& r = reihen[z];
        int neu = 1;
        while (std::find(r.begin(), r.end(), neu) != r.end()) ++neu;
        r.front() = neu;
        std::sort(r.begin(), r.end());
    }
    return reihen;
}

struct Reparaturfall {
    const char* name;
    int v, k, t;
    Reihen reihen;
};

}  // namespace

// A design with two rows spoilt is repaired completely, and every table reported on the way leaves exactly
// as many subsets open as the report says, fewer each time, down to the repaired table itself.
TEST(Reparatur, RepairsSpoiltDesignsAndReportsEachBetterTable) {
    const Reparaturfall faelle[] = {
        {"AG(2,3)", 9, 3, 2, Beschaedigt(AffineEbene3(), {0, 7})},
        {"SQS(8)", 8, 4, 3, Beschaedigt(Quadrupelsystem8(), {2, 11})},
    };
    for (const auto& f : faelle) {
        const auto vorher = Offen(f.reihen, f.v, f.t);
        ASSERT_GT(vorher, 0) << f.name;
        std::vector<std::int64_t> gemeldet;
        Reparaturvorgaben vorgaben;
        vorgaben.verbessert = [&](const Reihen& reihen, std::size_t offen, int) {
            EXPECT_EQ(Offen(reihen, f.v, f.t), std::int64_t(offen)) << f.name;
            EXPECT_LT(std::int64_t(offen), gemeldet.empty() ? vorher : gemeldet.back()) << f.name;
            gemeldet.push_back(std::int64_t(offen));
        };
        std::mt19937_64 zufall(3);
        const auto e = Reparieren(f.v, f.k, f.t, f.reihen, vorgaben, zufall);
        EXPECT_EQ(e.reihen.size(), f.reihen.size()) << f.name;
        EXPECT_EQ(Offen(e.reihen, f.v, f.t), 0) << f.name;
        ASSERT_FALSE(gemeldet.empty()) << f.name;
        EXPECT_EQ(gemeldet.back(), 0) << f.name;
    }
}

// Six triples cover at most 18 of the 21 pairs of 1..7, so these leave 3 open for good: without a time limit
// this repair would run its rounds for ever, with one it must come back.
TEST(Reparatur, StopsWhenItsTimeIsUp) {
    const Reihen sechs{{1, 2, 3}, {1, 4, 5}, {1, 6, 7}, {2, 4, 6}, {2, 5, 7}, {3, 4, 7}};
    Reparaturvorgaben vorgaben;
    vorgaben.runden = INT_MAX;
    vorgaben.sekunden = 0.2;
    std::mt19937_64 zufall(1);
    const auto e = Reparieren(7, 3, 2, sechs, vorgaben, zufall);
    EXPECT_EQ(Offen(e.reihen, 7, 2), 3);
}
