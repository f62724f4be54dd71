// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/colours/colour_search.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <vector>

namespace colours {

namespace {

// Finds the grid colours with the least total shift from the PC's, under the rule that colours
// shown together stay far enough apart. The pair tests are worked out once into a bit table and
// each colour's candidates are ranked by shift; a depth-first search then reads both. Colours
// shared by several sets are fixed first, after which each set's remaining colours can be solved
// alone. The best total so far cuts off branches that cannot beat it.
constexpr int kLevels = 16;
constexpr int kStep = 255 / (kLevels - 1);  // 17: 0, 17, .. 255, with 55h and AAh among them
constexpr int kCandidates = kLevels * kLevels * kLevels;
constexpr double kNone = std::numeric_limits<double>::infinity();

// Reads the candidate number as three base-16 digits, red first, each times 17: 165 is 0, 10, 5,
// which gives 00AA55h.
std::uint32_t CandidateRgb(int c) {
  const auto r = static_cast<std::uint32_t>(c / (kLevels * kLevels) * kStep);
  const auto g = static_cast<std::uint32_t>(c / kLevels % kLevels * kStep);
  const auto b = static_cast<std::uint32_t>(c % kLevels * kStep);
  return r << 16 | g << 8 | b;
}

// Which candidates may stand beside which: a bit for each pair, far enough apart
// to both viewers.
class Compatibility {
 public:
  // Works out both Lab values once for each candidate, then tries each of the 8,386,560 pairs once
  // and sets the bit both ways, so Fits takes its arguments in either order. The bit of a
  // candidate with itself is never set: two colours shown together cannot get the same candidate,
  // whatever is required. The bits take 4096 rows of 64 words, 2 MiB.
  Compatibility(Vision vision, double required) : bits_(std::size_t{kCandidates} * kWords) {
    std::vector<Lab> normal(kCandidates), seen(kCandidates);
    for (int c = 0; c < kCandidates; ++c) {
      const LinearRgb linear = ToLinear(CandidateRgb(c));
      normal[c] = LinearToLab(linear);
      seen[c] = LinearToLab(Simulate(vision, linear));
    }
    for (int one = 0; one < kCandidates; ++one) {
      for (int two = one + 1; two < kCandidates; ++two) {
        if (Ciede2000(normal[one], normal[two]) >= required &&
            Ciede2000(seen[one], seen[two]) >= required) {
          Set(one, two);
          Set(two, one);
        }
      }
    }
  }
  bool Fits(int one, int two) const { return (bits_[Word(one, two)] >> (two % 64) & 1) != 0; }

 private:
  static constexpr int kWords = kCandidates / 64;
  static std::size_t Word(int one, int two) {
    return static_cast<std::size_t>(one) * kWords + static_cast<std::size_t>(two / 64);
  }
  void Set(int one, int two) { bits_[Word(one, two)] |= std::uint64_t{1} << (two % 64); }
  std::vector<std::uint64_t> bits_;
};

// For each colour number, every candidate with its shift from the PC's colour,
// nearest first.
struct Ranked {
  std::vector<int> candidates;
  std::vector<double> shifts;
};

std::array<Ranked, 16> RankCandidates() {
  std::vector<Lab> labs(kCandidates);
  for (int c = 0; c < kCandidates; ++c) labs[c] = ToLab(CandidateRgb(c));
  std::array<Ranked, 16> ranked;
  for (int colour = 0; colour < 16; ++colour) {
    const Lab pc = ToLab(PcTable()[colour]);
    std::vector<double> shift(kCandidates);
    for (int c = 0; c < kCandidates; ++c) shift[c] = Ciede2000(pc, labs[c]);
    std::vector<int> order(kCandidates);
    std::iota(order.begin(), order.end(), 0);
    // Stable, so candidates with equal shifts keep their number order and the search meets them in
    // the same order on every run.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return shift[a] < shift[b]; });
    ranked[colour].candidates = order;
    for (int c : order) ranked[colour].shifts.push_back(shift[c]);
  }
  return ranked;
}

class Search {
 public:
  Search(Vision vision, double required, std::span<const ShownTogether> shown)
      : fits_(vision, required), ranked_(RankCandidates()), shown_(shown) {
    // A colour in more than one set becomes a hub; a colour in a single set goes into that set's
    // own list, and own_ runs parallel to shown_. Colours in no set go into neither, so their
    // choice stays -1 and Run leaves them the PC's colour.
    std::array<int, 16> sets{};
    for (const ShownTogether& set : shown_) {
      for (int colour : set.colours) ++sets[colour];
    }
    for (int colour = 0; colour < 16; ++colour) {
      if (sets[colour] > 1) hubs_.push_back(colour);
    }
    for (const ShownTogether& set : shown_) {
      std::vector<int> own;
      for (int colour : set.colours) {
        if (sets[colour] == 1) own.push_back(colour);
      }
      own_.push_back(own);
    }
    chosen_.fill(-1);
    bestChoice_.fill(-1);
  }

  SearchResult Run() {
    SearchHubs(0, 0.0);
    SearchResult result;
    result.table = PcTable();
    // If nothing was found, best_ is still infinity, and the result carries the PC's table with
    // found false and an infinite total shift.
    result.found = best_ < kNone;
    result.totalShift = best_;
    for (int colour = 0; colour < 16; ++colour) {
      if (bestChoice_[colour] >= 0) result.table[colour] = CandidateRgb(bestChoice_[colour]);
    }
    return result;
  }

 private:
  bool FitsChosen(int candidate, const std::vector<int>& beside) const {
    for (int other : beside) {
      if (chosen_[other] >= 0 && !fits_.Fits(candidate, chosen_[other])) return false;
    }
    return true;
  }

  // The colours shown with `colour` in any set.
  std::vector<int> Beside(int colour) const {
    std::vector<int> out;
    for (const ShownTogether& set : shown_) {
      if (std::find(set.colours.begin(), set.colours.end(), colour) == set.colours.end()) continue;
      for (int other : set.colours) {
        if (other != colour) out.push_back(other);
      }
    }
    return out;
  }

  // The colours shared by several sets first, each nearest first.
  void SearchHubs(std::size_t at, double shift) {
    if (shift >= best_) return;
    if (at == hubs_.size()) {
      SolveSets(shift);
      return;
    }
    const int colour = hubs_[at];
    const Ranked& ranked = ranked_[colour];
    const std::vector<int> beside = Beside(colour);
    for (std::size_t i = 0; i < ranked.candidates.size(); ++i) {
      // The shifts only rise from here, so no later candidate can do better: the loop ends,
      // whereas a candidate that merely does not fit is skipped.
      if (shift + ranked.shifts[i] >= best_) break;
      const int candidate = ranked.candidates[i];
      if (!FitsChosen(candidate, beside)) continue;
      chosen_[colour] = candidate;
      SearchHubs(at + 1, shift + ranked.shifts[i]);
    }
    chosen_[colour] = -1;
  }

  // With the shared colours chosen, each set's own colours are a search of their own.
  void SolveSets(double shift) {
    const std::array<int, 16> saved = chosen_;
    bool solved = true;
    for (std::size_t set = 0; set < shown_.size() && solved; ++set) {
      const std::vector<int>& own = own_[set];
      if (own.empty()) continue;
      // What is left below the best total is this set's budget. With best_ at 20 and 12 already
      // spent, the set has to cost less than 8. If setChoice_ is still empty after SolveOwn, no
      // such choice exists and these hubs are given up.
      setBest_ = best_ - shift;
      setChoice_.clear();
      SolveOwn(own, 0, 0.0, shown_[set].colours);
      solved = !setChoice_.empty();
      shift += setBest_;
      for (std::size_t i = 0; i < setChoice_.size(); ++i) chosen_[own[i]] = setChoice_[i];
    }
    if (solved && shift < best_) {
      best_ = shift;
      bestChoice_ = chosen_;
    }
    // Takes the sets' own colours out again; left in, they would restrict the hubs tried next,
    // since Beside lists them too.
    chosen_ = saved;
  }

  void SolveOwn(const std::vector<int>& own, std::size_t at, double shift,
                const std::vector<int>& set) {
    if (shift >= setBest_) return;
    if (at == own.size()) {
      setBest_ = shift;
      setChoice_.clear();
      for (int colour : own) setChoice_.push_back(chosen_[colour]);
      return;
    }
    const int colour = own[at];
    const Ranked& ranked = ranked_[colour];
    for (std::size_t i = 0; i < ranked.candidates.size(); ++i) {
      if (shift + ranked.shifts[i] >= setBest_) break;
      const int candidate = ranked.candidates[i];
      if (!FitsChosen(candidate, set)) continue;
      chosen_[colour] = candidate;
      SolveOwn(own, at + 1, shift + ranked.shifts[i], set);
      chosen_[colour] = -1;
    }
  }

  Compatibility fits_;
  std::array<Ranked, 16> ranked_;
  std::span<const ShownTogether> shown_;
  std::vector<int> hubs_;
  std::vector<std::vector<int>> own_;
  std::array<int, 16> chosen_{};
  std::array<int, 16> bestChoice_{};
  double best_ = kNone;
  double setBest_ = kNone;
  std::vector<int> setChoice_;
};

}  // namespace

SearchResult SearchTable(Vision vision, double required, std::span<const ShownTogether> shown) {
  return Search(vision, required, shown).Run();
}

double SmallestDifference(const Table& table, Vision vision, std::span<const ShownTogether> shown) {
  // Stays infinity when no set has two colours, as no pair is then compared.
  double smallest = kNone;
  for (const ShownTogether& set : shown) {
    for (std::size_t i = 0; i < set.colours.size(); ++i) {
      for (std::size_t j = i + 1; j < set.colours.size(); ++j) {
        smallest =
            std::min(smallest, Difference(vision, table[set.colours[i]], table[set.colours[j]]));
      }
    }
  }
  return smallest;
}

}  // namespace colours
