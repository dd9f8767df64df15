#pragma once

// Test cases as data: a rule base, and what running it must come to.

#include <gmock/gmock.h>

#include <initializer_list>

#include "support/headless_engine.h"

namespace kelvora::test {

struct scenario {
    std::string rule_base;
    /// In the form of headless_engine::facts.
    std::string facts;
    std::multimap<std::string, headless_engine::answer> answers;
};

inline void expect_facts(std::initializer_list<scenario> scenarios) {
    for (const scenario& each : scenarios) {
        SCOPED_TRACE(each.rule_base);
        headless_engine klv;
        klv.answers = each.answers;
        EXPECT_NO_THROW(klv.run(each.rule_base));
        EXPECT_EQ(klv.facts(), each.facts);
    }
}

inline std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += (all.empty() ? "" : " ") + line;
    return all;
}

/// Pairs of a rule base and the calls that the host gets, with blanks between them.
inline void expect_calls(std::initializer_list<std::pair<std::string, std::string>> cases) {
    for (const auto& each : cases) {
        SCOPED_TRACE(each.first);
        headless_engine klv;
        EXPECT_NO_THROW(klv.run(each.first));
        EXPECT_EQ(joined(klv.host.calls), each.second);
    }
}

inline const std::string& message(engine::msg line) {
    static const engine::message_table shipped(shipped_message_file());
    return shipped[line];
}

/// "line: text" of the fatal error that running a rule base ends in; empty if there is none.
inline std::string failure_of(headless_engine& klv, std::string_view rule_base) {
    try {
        klv.run(rule_base);
        return "";
    } catch (const base::fatal_error& error) {
        return base::format("%d: %s", error.where().line, error.what());
    }
}

inline std::string failure_of(std::string_view rule_base) {
    headless_engine klv;
    return failure_of(klv, rule_base);
}

}  // namespace kelvora::test
