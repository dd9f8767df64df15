// Backward chaining and the storing of values. Statement lists are in statement_list.cpp.

#include "engine/inference.h"

#include <algorithm>
#include <new>
#include <utility>

#include "engine/evaluation.h"
#include "engine/executor.h"
#include "engine/expression.h"

namespace kelvora::engine {
namespace {

/// Counts one level more for as long as it lives.
class nesting {
public:
    // The count goes down in the destructor, so the depths come back right even when a fatal_error
    // unwinds through several levels.
    explicit nesting(int& depth) : depth_(++depth) {}
    ~nesting() { --depth_; }
    nesting(const nesting&) = delete;
    nesting& operator=(const nesting&) = delete;

private:
    int& depth_;
};

}  // namespace

inference::inference(knowledge_base& kb, const dbase::file_opener& opener)
    : kb_(kb), opener_(opener) {}

inference::~inference() = default;

void inference::connect(const host& surroundings) {
    host_.emplace(surroundings);
    executor_ = std::make_unique<executor>(kb_, *this, surroundings, opener_);
}

void inference::consult() {
    try {
        // An exception in an earlier run skips the resize in seek_premises, so entries of its
        // rules may still be here.
        premise_tables_.clear();
        backchain(kb_.variables.findormakevar(kb_.goal()), kb_.goal());
        executor_->files().close_input();
    } catch (const std::bad_alloc&) {
        kb_.fail(kb_.msgtab[msg::out_of_memory], line_);
    }
}

void inference::close_report() {
    executor_->files().close_report();
}

void inference::backchain(std::string_view name) {
    backchain(kb_.variables.findormakevar(name), name);
}

void inference::backchain(variable& wanted, std::string_view name) {
    // whyref_ has max_depth + 1 slots. Searches use 1 to 20, and slot 0 stays null because no rule
    // stands behind the outermost search.
    if (finddepth_ == max_depth) kb_.fail(kb_.msgtab[msg::find_too_deep], line_);
    if (wanted.state == search_state::sought) return;

    const nesting find_level(finddepth_);
    const nesting name_level(tracedepth_);
    whyref_[finddepth_] = nullptr;
    host_->user.showfinding(name);
    // Marked before any rule is tried, so a rule that needs the very variable it concludes returns
    // at once instead of recursing.
    wanted.state = search_state::sought;
    if (host_->user.traceon()) host_->user.traceline(tracedepth_, name);

    const nesting rule_level(tracedepth_);
    if (!try_rules(wanted, name)) host_->user.askvar(wanted);
}

/// Returns whether the variable has a value afterwards.
bool inference::try_rules(const variable& wanted, std::string_view name) {
    std::uint32_t from = 0;
    while (const rule* const candidate = nextrulefor(wanted, name, from)) {
        try_rule(*candidate);
        // A plural variable goes through all its rules to collect values, while another stops at
        // its first value.
        if (!wanted.plural && !wanted.values.empty()) break;
    }
    return !wanted.values.empty();
}

/// The first rule that concludes the variable from position `from` on, which moves past that rule.
const rule* inference::nextrulefor(const variable& wanted, std::string_view name,
                                   std::uint32_t& from) {
    // The rule tried last may have changed what a subscript stands for.
    variable_store& variables = kb_.variables;
    const std::vector<std::uint32_t>& concluders =
        findbracket(name)
            ? variables.record_for(variables.intern(variables.substindex(name))).concluders
            : wanted.concluders;
    // The list holds ascending rule positions, so resuming by position stays right even if a
    // subscript now selects another list. With {2, 5, 9}, `from` goes 0, 3, 6, 10.
    for (auto at = std::ranges::lower_bound(concluders, from); at != concluders.end(); ++at) {
        const rule& candidate = kb_.rules()[*at];
        // Without this, seeking an ordinary variable that the ACTIONS block assigns could run the
        // block again from within itself.
        if (candidate.kind == RT_ACTIONS && name.find('.') == std::string_view::npos) continue;
        from = *at + 1;
        return &candidate;
    }
    return nullptr;
}

void inference::try_rule(const rule& tried) {
    // A search that this rule starts runs one level deeper and finds the rule at finddepth_ - 1,
    // as `whyref` does.
    whyref_[finddepth_] = &tried;
    if (host_->user.traceon()) {
        host_->user.traceline(tracedepth_, kb_.msgtab[msg::trying_rule] + std::string(tried.name));
    }
    host_->user.showrule(tried);

    // A failed rule without ELSE still writes its explanation to the report.
    if (const auto cf = seek_premises(tried.premises)) {
        runlist(tried, tried.conclist, *cf);
    } else {
        runlist(tried, tried.altlist, certain);
    }
}

/// The certainty of a rule with these premises. Nothing as soon as one group fails.
std::optional<int> inference::seek_premises(std::span<const premise> premises) {
    // The vector is a stack: searches nested in the loop push and pop above this point. An index
    // is kept because growth may move the elements.
    const std::size_t table_start = premise_tables_.size();
    int group_best = 0;
    int weakest_group = certain;
    bool has_alternatives = false;
    for (const premise& test : premises) {
        line_ = test.line;
        backchain(kb_.variables.findormakevar(test.varname), test.varname);
        premise_tables_.push_back(testpremise(kb_, test));
        // The best premise counts for an OR group and the weakest group for the rule: (40 OR 70)
        // AND 60 gives min(70, 60) = 60. Each alternative is sought, even after one has held.
        group_best = std::max(group_best, premise_tables_.back());
        has_alternatives |= test.or_follows;
        if (!test.or_follows) {
            premise_tables_.push_back(end_of_group);
            weakest_group = std::min(weakest_group, std::exchange(group_best, 0));
        }
        if (weakest_group < kb_.options.truthmin) break;
    }

    std::optional<int> cf;
    if (weakest_group >= kb_.options.truthmin) {
        const auto table = std::span(premise_tables_).subspan(table_start);
        // After an early break the table is incomplete, but then this line is not reached. Without
        // premises, weakest_group is still `certain`.
        cf = has_alternatives ? rulecf(table) : weakest_group;
    }
    premise_tables_.resize(table_start);
    return cf;
}

void inference::assignval(variable& target, std::string_view value, int cf) {
    // The result is stored, but the text as given is shown.
    const value_text given(value);
    store(target, result_of_data(given).value_or(given), given.text(), cf, nullptr);
}

void inference::assignval(std::string_view name, std::string_view value, int cf) {
    const value_text given(value);
    // Calculated before the variable is made: "(X+1)" given to a new X stays text, because X is
    // not yet a variable.
    const value_text stored = result_of_data(given).value_or(given);
    store(kb_.variables.findormakevar(name), stored, given.text(), cf, nullptr);
}

std::optional<value_text> inference::result_of_data(const value_text& given) {
    if (!given.text().starts_with('(')) return std::nullopt;
    const auto formula = expression::of_data(given.text(), kb_.msgtab, kb_.variables);
    if (!formula) return std::nullopt;
    return formula->evaluate(kb_.variables);
}

/// Neither `value` nor `shown` may lie in a value list.
void inference::store(variable& target, const value_text& value, std::string_view shown, int cf,
                      const rule* source) {
    // The objects are told first, while the value list still holds the old values.
    if (!target.objects.empty()) host_->objects.drawobjs(target, value.text());
    const int stored_cf = target.plural ? target.values.add(value, cf, source)
                                        : target.values.replace_front(value, cf, source);
    // Set before the WHENEVER rules fire, so that a search they start for this variable returns at
    // once.
    target.state = search_state::sought;
    host_->user.showresult(target, shown, stored_cf);
    if (!target.whenrules.empty()) firewhen(target);
}

void inference::firewhen(const variable& changed) {
    // Rules attached last fire first. Each list runs to its end before the next rule is tested, so
    // later tests see what it stored.
    for (std::size_t i = changed.whenrules.size(); i-- > 0;) {
        const rule& whenever = *changed.whenrules[i];
        const auto list = evalcond(kb_, whenever.premises) ? whenever.conclist : whenever.altlist;
        if (list.empty()) continue;
        // A list that assigns a variable its own rule tests comes back here through `store`.
        // Twenty levels may be open, and the next one fails.
        if (whendepth_ == max_depth) {
            kb_.fail(base::format("WHENEVER %s calls itself infinitely", whenever.name), line_);
        }
        const nesting level(whendepth_);
        runlist(whenever, list, certain);
    }
}

}  // namespace kelvora::engine
