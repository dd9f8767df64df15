#include "engine/certainty.h"

#include <algorithm>
#include <vector>

namespace kelvora::engine {
namespace {

/// One alternative chosen from each group, counting like an odometer whose first wheel is fastest.
class combination {
public:
    explicit combination(std::span<const int> table) {
        for (auto first = table.begin(); first != table.end();) {
            const auto last = std::find(first, table.end(), end_of_group);
            groups_.push_back({.first = first, .last = last, .chosen = first});
            first = last + 1;
        }
    }

    int combomin() const {
        int smallest = certain;
        for (const group& each : groups_) smallest = std::min(smallest, *each.chosen);
        return smallest;
    }

    /// Moves on to the next combination in which every CF is at least `least`, if there is one.
    bool nextcombo(int least) {
        const auto will_do = [least](int cf) { return cf >= least; };
        for (std::size_t turned = slowest_below(least); turned < groups_.size(); ++turned) {
            group& wheel = groups_[turned];
            wheel.chosen = std::find_if(wheel.chosen + 1, wheel.last, will_do);
            if (wheel.chosen == wheel.last) continue;

            for (group& faster : std::span(groups_).first(turned)) {
                faster.chosen = std::find_if(faster.first, faster.last, will_do);
                if (faster.chosen == faster.last) return false;
            }
            return true;
        }
        return false;
    }

private:
    struct group {
        std::span<const int>::iterator first, last, chosen;
    };

    /// The slowest wheel that has to turn; the fastest if all would do.
    std::size_t slowest_below(int least) const {
        for (std::size_t i = groups_.size(); i-- > 0;) {
            if (*groups_[i].chosen < least) return i;
        }
        return 0;
    }

    std::vector<group> groups_;
};

/// The smallest CF that raises `result` when it is combined with it.
int least_that_raises(int result) {
    const int room = certain - result;
    return (certain + room - 1) / room;
}

}  // namespace

int rulecf(std::span<const int> premise_table) {
    // Only the combinations that raise the result are visited, and it can rise 100 times at most.
    combination chosen(premise_table);
    int result = 0;
    do {
        result = combinecf(result, chosen.combomin());
    } while (result < certain && chosen.nextcombo(least_that_raises(result)));
    return result;
}

}  // namespace kelvora::engine
