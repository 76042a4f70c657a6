#include "affinsuche.h"

#include <algorithm>

#include "bahnenprogramm.h"
#include "galoisfeld.h"
#include "gruppendesign.h"

namespace systemgen {

std::vector<Affinform> Affinformen(int v, int mindestOrdnung) {
    std::vector<Affinform> formen;
    for (int q = 2; q <= v; ++q) {
        if (!Galoisfeld::Mit(q)) continue;
        for (int ordnung = 1; ordnung < q; ++ordnung) {
            if ((q - 1) % ordnung != 0 || q * ordnung < mindestOrdnung) continue;
            for (int kopien = 1; q * kopien <= v; ++kopien) formen.push_back({q, ordnung, kopien, v - q * kopien});
        }
    }
    std::stable_sort(formen.begin(), formen.end(), [](const Affinform& a, const Affinform& b) {
        if (a.Gruppenordnung() != b.Gruppenordnung()) return a.Gruppenordnung() > b.Gruppenordnung();
        return a.fest < b.fest;
    });
    return formen;
}

std::optional<Reihen> AffinSuche(int v, int k, int t, std::int64_t zeilen, int mindestOrdnung, int sekunden,
                                 const Affinbericht& bericht) {
    for (const auto& form : Affinformen(v, mindestOrdnung)) {
        const auto gruppe = AffinUeberKoerper(form.q, form.ordnung, form.kopien, form.fest);
        const auto e = UeberdeckungPerProgramm(k, t, *gruppe, zeilen, sekunden);
        bericht(gruppe->name, e.meldung);
        if (e.reihen) return e.reihen;
    }
    return std::nullopt;
}

}  // namespace systemgen
