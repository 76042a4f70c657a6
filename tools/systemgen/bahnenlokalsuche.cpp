#include "bahnenlokalsuche.h"

#include <algorithm>
#include <random>

namespace systemgen {

namespace {
class Lokalsuche {
public:
    Lokalsuche(const Bahnenmodell& m, std::int64_t zeilen, std::uint64_t saat)
        : m_(m), zeilen_(zeilen), zufall_(saat), anzahl_(m.tGroesse.size(), 0), gewicht_(m.tGroesse.size(), 1),
          gewaehlt_(m.groesse.size(), false), gesperrt_(m.groesse.size(), -1), durch_(m.tGroesse.size()),
          stelle_(m.tGroesse.size()) {
        for (std::size_t b = 0; b < m.spalten.size(); ++b)
            for (int s : m.spalten[b]) durch_[std::size_t(s)].push_back(int(b));
        for (std::size_t s = 0; s < durch_.size(); ++s) Oeffnen(int(s));
        Gierig();
        Merken();
    }

    Lokalergebnis Suche(std::int64_t schritte, const Abschluss& abschluss) {
        std::uint64_t gefragt = 0;  // the open set `abschluss` was last asked about
        for (std::int64_t schritt = 0; schritt < schritte && !offen_.empty(); ++schritt) {
            // Only states as good as the best so far are handed over: the completion is far dearer than a move.
            if (abschluss.versuchen && offeneTeilmengen_ <= std::min(abschluss.schwelle, wenigste_) &&
                offenKennung_ != gefragt) {
                gefragt = offenKennung_;
                if (abschluss.versuchen(Gewaehlt())) return {Gewaehlt(), 0, Gewaehlt()};
            }
            const int u = offen_[std::uniform_int_distribution<std::size_t>(0, offen_.size() - 1)(zufall_)];
            const int neu = BesteHinzunahme(u, schritt);
            if (neu < 0) continue;
            while (benutzt_ + m_.groesse[std::size_t(neu)] > zeilen_) {
                const int weg = BilligsteWegnahme(neu, schritt);
                if (weg < 0) break;
                Setzen(weg, false);
                gesperrt_[std::size_t(weg)] = schritt + 2;  // not straight back in
            }
            if (benutzt_ + m_.groesse[std::size_t(neu)] > zeilen_) continue;
            Setzen(neu, true);
            gesperrt_[std::size_t(neu)] = schritt + 2;  // not straight out again
            for (int s : offen_) ++gewicht_[std::size_t(s)];
            if (offeneTeilmengen_ < wenigste_) Merken();
        }
        if (!offen_.empty()) return {std::nullopt, wenigste_, beste_};
        return {Gewaehlt(), 0, Gewaehlt()};
    }

private:
    void Merken() {
        wenigste_ = offeneTeilmengen_;
        beste_ = Gewaehlt();
    }
    std::vector<int> Gewaehlt() const {
        std::vector<int> gewaehlt = drin_;
        std::sort(gewaehlt.begin(), gewaehlt.end());
        return gewaehlt;
    }
    // A fingerprint of the open t-orbits that moves with every one opened or closed.
    static std::uint64_t Kennung(int s) {
        std::uint64_t x = std::uint64_t(s) + 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

    // Open weight an orbit would cover.
    std::int64_t Gewinn(int b) const {
        std::int64_t g = 0;
        for (int s : m_.spalten[std::size_t(b)])
            if (anzahl_[std::size_t(s)] == 0) g += gewicht_[std::size_t(s)];
        return g;
    }
    // Weight that would open if the chosen orbit b went, apart from what `neu` covers anyway.
    std::int64_t Verlust(int b, int neu) const {
        std::int64_t v = 0;
        const auto& n = m_.spalten[std::size_t(neu)];
        for (int s : m_.spalten[std::size_t(b)])
            if (anzahl_[std::size_t(s)] == 1 && !std::binary_search(n.begin(), n.end(), s)) v += gewicht_[std::size_t(s)];
        return v;
    }

    // Start: orbits by open t-orbits per block, while the budget lasts.
    void Gierig() {
        for (;;) {
            int beste = -1;
            double wert = 0;
            for (std::size_t b = 0; b < gewaehlt_.size(); ++b) {
                if (gewaehlt_[b] || benutzt_ + m_.groesse[b] > zeilen_) continue;
                const double w = double(Gewinn(int(b))) / double(m_.groesse[b]);
                if (w > wert) wert = w, beste = int(b);
            }
            if (beste < 0) return;
            Setzen(beste, true);
        }
    }

    int BesteHinzunahme(int u, std::int64_t schritt) {
        int beste = -1;
        std::int64_t wert = -1, gleich = 0;
        for (int b : durch_[std::size_t(u)]) {
            if (gewaehlt_[std::size_t(b)] || gesperrt_[std::size_t(b)] > schritt) continue;
            const std::int64_t g = Gewinn(b);
            if (g > wert) wert = g, beste = b, gleich = 1;
            else if (g == wert && std::uniform_int_distribution<std::int64_t>(0, gleich++)(zufall_) == 0) beste = b;
        }
        return beste;
    }

    int BilligsteWegnahme(int neu, std::int64_t schritt) {
        int beste = -1;
        double wert = 0;
        std::int64_t gleich = 0;
        for (int b : drin_) {
            if (gesperrt_[std::size_t(b)] > schritt) continue;
            // Cost per freed row: a large orbit that opens little makes the most room.
            const double w = double(Verlust(b, neu)) / double(m_.groesse[std::size_t(b)]);
            if (beste < 0 || w < wert) wert = w, beste = b, gleich = 1;
            else if (w == wert && std::uniform_int_distribution<std::int64_t>(0, gleich++)(zufall_) == 0) beste = b;
        }
        return beste;
    }

    void Setzen(int b, bool rein) {
        gewaehlt_[std::size_t(b)] = rein;
        if (rein)
            drin_.push_back(b);
        else
            drin_.erase(std::find(drin_.begin(), drin_.end(), b));
        benutzt_ += rein ? m_.groesse[std::size_t(b)] : -m_.groesse[std::size_t(b)];
        for (int s : m_.spalten[std::size_t(b)]) {
            auto& a = anzahl_[std::size_t(s)];
            if (rein && a++ == 0) Schliessen(s);
            if (!rein && --a == 0) Oeffnen(s);
        }
    }
    void Oeffnen(int s) {
        stelle_[std::size_t(s)] = offen_.size();
        offen_.push_back(s);
        offeneTeilmengen_ += m_.tGroesse[std::size_t(s)];
        offenKennung_ ^= Kennung(s);
    }
    void Schliessen(int s) {
        offeneTeilmengen_ -= m_.tGroesse[std::size_t(s)];
        offenKennung_ ^= Kennung(s);
        const std::size_t i = stelle_[std::size_t(s)];
        offen_[i] = offen_.back();
        stelle_[std::size_t(offen_[i])] = i;
        offen_.pop_back();
    }

    const Bahnenmodell& m_;
    const std::int64_t zeilen_;
    std::mt19937_64 zufall_;
    std::vector<int> anzahl_;              // chosen orbits that cover each t-orbit
    std::vector<std::int64_t> gewicht_;    // per t-orbit, grows while it stays open
    std::vector<bool> gewaehlt_;
    std::vector<int> drin_;                // the chosen orbits
    std::vector<std::int64_t> gesperrt_;   // per orbit: the step until which it must not change sides
    std::vector<std::vector<int>> durch_;  // per t-orbit: the k-orbits that cover it
    std::vector<int> offen_;               // open t-orbits
    std::vector<std::size_t> stelle_;      // their places in offen_
    std::int64_t benutzt_ = 0;             // blocks in the chosen orbits
    std::int64_t offeneTeilmengen_ = 0;    // t-subsets in the open t-orbits
    std::int64_t wenigste_ = 0;            // the fewest open t-subsets seen
    std::vector<int> beste_;               // the orbits that left them open
    std::uint64_t offenKennung_ = 0;       // fingerprint of offen_
};
}  // namespace

Lokalergebnis BahnenLokalsuche(const Bahnenmodell& m, std::int64_t zeilen, std::int64_t schritte, std::uint64_t saat,
                               const Abschluss& abschluss) {
    Lokalsuche suche(m, zeilen, saat);
    return suche.Suche(schritte, abschluss);
}

}  // namespace systemgen
