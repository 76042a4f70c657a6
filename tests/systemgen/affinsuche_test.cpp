#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "affinsuche.h"
#include "bahnenfaelle.h"

using namespace systemgen;

TEST(Affinformen, ListsEveryFieldShapeOnThePointsLargestGroupFirst) {
    const auto formen = Affinformen(24, 50);
    ASSERT_FALSE(formen.empty());
    EXPECT_EQ(formen.front().q, 23);  // AGL(1,23) with one fixed point, 506 elements
    EXPECT_EQ(formen.front().ordnung, 22);
    EXPECT_TRUE(std::is_sorted(formen.begin(), formen.end(), [](const Affinform& a, const Affinform& b) {
        return a.Gruppenordnung() > b.Gruppenordnung();
    }));
    for (const auto& f : formen) {
        EXPECT_EQ(f.q * f.kopien + f.fest, 24);
        EXPECT_EQ((f.q - 1) % f.ordnung, 0);
        EXPECT_GE(f.Gruppenordnung(), 50);
    }
    const auto da = [&](int q, int ordnung, int kopien) {
        return std::any_of(formen.begin(), formen.end(), [&](const Affinform& f) {
            return f.q == q && f.ordnung == ordnung && f.kopien == kopien;
        });
    };
    EXPECT_TRUE(da(8, 7, 3));   // 56 elements
    EXPECT_TRUE(da(16, 15, 1));  // GF(16) and eight fixed points
    EXPECT_FALSE(da(8, 3, 3));   // 3 does not divide 7
    EXPECT_FALSE(da(6, 5, 4));   // no field of order 6
    EXPECT_FALSE(da(7, 6, 3));   // 42 elements, too few
}

// Needs cbc. The affine plane of order 3 is invariant under AGL(1,9), the first shape on 9 points: its 12
// lines are found at once. With 11 rows no group has a covering, and the program proves that for each.
TEST(AffinSuche, FindsTheAffinePlaneAndProvesEveryShapeBelowIt) {
    for (const std::int64_t zeilen : {12, 11}) {
        std::vector<std::string> meldungen;
        const auto reihen = AffinSuche(9, 3, 2, zeilen, 6, 60, [&](const std::string&, const std::string& m) {
            meldungen.push_back(m);
        });
        ASSERT_FALSE(meldungen.empty());
        if (zeilen == 12) {
            ASSERT_TRUE(reihen) << meldungen.back();
            EXPECT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(reihen->size(), 12u);
            EXPECT_EQ(Offen(*reihen, 9, 2), 0);
            continue;
        }
        EXPECT_FALSE(reihen);
        EXPECT_EQ(meldungen.size(), Affinformen(9, 6).size());
        for (const auto& m : meldungen) EXPECT_NE(m.find("bewiesen"), std::string::npos) << m;
    }
}
