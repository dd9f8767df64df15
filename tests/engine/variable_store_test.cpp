/*
 * Checks the store of variables, the value lists they hold and the expansion of text fields. Some
 * tests call variable_store or value_list directly; the others run a rule base and look at what it
 * leaves in the store. The store is compared with a plain model of a search tree, because the
 * order in which it lists variables depends on the order in which they were made.
 */
#include <random>

#include "scenario.h"

namespace kelvora::test {
namespace {

using engine::value_text;
using engine::variable;

std::vector<std::string> names(const std::vector<const variable*>& variables) {
    std::vector<std::string> result;
    for (const variable* each : variables) result.push_back(each->name);
    return result;
}

TEST(VariableNames, IgnoreCaseAndResolveSubscripts) {
    // A variable keeps the spelling of its first use, and reading the rule is no use, hence Price
    // and not PRICE. A subscript with a value is replaced from the inside out: c is 1, b[1] is 2,
    // so a[b[c]] is a[2]. One without a value stays as written, like p[j].
    expect_facts({
        {"RULE r IF a = 1 THEN PRICE = 0; ACTIONS Price = 1 price = 2;", "Price = 2"},
        {"ACTIONS i = 3 p[i] = x p[j] = y q = (P[3]);", "i = 3; p[3] = x; p[j] = y; q = x"},
        {"ACTIONS c = 1 b[c] = 2 a[b[c]] = x;", "a[2] = x; b[1] = 2; c = 1"},
        {"ACTIONS x = 1 [x] = a y[] = b y[x]z = c;", "[x] = a; x = 1; y[] = b; y[x]z = c"},
        {"ACTIONS FOR i = 1 TO 2 sq[i] = (i * i + sq[i]) END;", "i = 3; sq[1] = 1; sq[2] = 4"},
    });
}

TEST(VariableNames, AreCutAtFortyCharactersUnlessComposed) {
    headless_engine klv;
    const std::string forty(40, 'n');
    klv.inference.assignval(forty + "abcde", "1");
    EXPECT_EQ(klv.values(forty + "x"), "1");

    // The two keys differ only in their 42nd character, so a cut at forty would make both elements
    // one variable.
    for (const char* last : {"1", "2"}) {
        klv.inference.assignval("key", "k" + forty + last);
        klv.inference.assignval("a[key]", last);
    }
    EXPECT_EQ(klv.values("a[k" + forty + "1]"), "1");
    EXPECT_EQ(klv.values("a[k" + forty + "2]"), "2");
}

TEST(VariableNames, MayNestSubscriptsWithoutEnd) {
    std::string name;
    for (int i = 0; i < 100'000; ++i) name += "a[";
    name += 'i' + std::string(100'000, ']');
    // None of the names has a value, so the text must come back unchanged. Handling each of the
    // 100,000 levels by a nested call could exhaust the stack.
    EXPECT_EQ(engine::variable_store().findormakevar(name).name, name);
}

TEST(VariableStore, AnAnswerGoesToTheElementThatWasAskedFor) {
    // apple has a value of its own as a trap: resolving the subscript twice would ask for
    // price[red].
    expect_facts({{"ACTIONS fruit = apple apple = red FIND price[fruit];",
                   "apple = red; fruit = apple; price[apple] = 5",
                   {{"price[apple]", {"5"}}}}});
}

/// The pre-order of the search tree that the names build when added in this order.
void add_in_tree_order(const std::vector<std::string>& added, std::vector<std::string>& order) {
    if (added.empty()) return;
    order.push_back(added.front());
    for (const bool below : {true, false}) {
        std::vector<std::string> side;
        for (const std::string& name : added) {
            // A name equal to the root but for case lands on neither side, so repeats drop out.
            // The names m, c, x, a give m, c, a, x.
            const int difference = base::nocasecmp(name, added.front());
            if (below ? difference < 0 : difference > 0) side.push_back(name);
        }
        add_in_tree_order(side, order);
    }
}

TEST(VariableStore, ListsVariablesInThePreOrderOfTheirSearchTree) {
    std::mt19937 random(1);
    engine::variable_store store;
    std::vector<std::string> added;
    for (int i = 0; i < 300; ++i) {
        // Two characters, the second from 0 to z, give 300 possible names. Some differ only in
        // case, and \xE9 tests the order of characters beyond ASCII.
        added.push_back({"aBc\xE9"[random() % 4], static_cast<char>('0' + random() % 75)});
        store.findormakevar(added.back());
    }
    std::vector<std::string> expected;
    add_in_tree_order(added, expected);
    EXPECT_EQ(names(store.in_tree_order()), expected);
}

TEST(VariableStore, TakesManyNamesInSortedOrder) {
    engine::variable_store store;
    // Sorted names would make a plain search tree 100,000 levels deep, one for each name.
    for (int i = 0; i < 100'000; ++i) store.findormakevar(base::format("v%06d", i));
    EXPECT_EQ(store.in_tree_order().back()->name, "v099999");
}

TEST(VariableStore, MakesAVariableWhenItIsFirstUsedNotWhenItIsRead) {
    headless_engine klv;
    klv.run("RULE r IF never = 1 THEN unused = 1; ACTIONS m = 1 c = (absent) a = 1; ASK b: \"?\";");
    // b is made by its declaration and test.kbs before the first statement. The rule's names are
    // never used, and assigning the unknown (absent) makes neither variable.
    EXPECT_EQ(joined(names(klv.kb.variables.in_tree_order())), "b a test.kbs m");
}

TEST(VariableStore, WhatIfKeepsAnswersAndSeeksTheRestAgain) {
    headless_engine klv;
    klv.answers = {{"a", {"1"}}};
    klv.run(R"(ACTIONS FIND x FIND y;
               RULE one IF a = 1 THEN x = one;
               RULE two IF a = 2 THEN y = two;)");
    // a was answered and stays, while x was concluded and goes.
    klv.kb.variables.forgetderived();
    EXPECT_EQ(klv.facts(), "a = 1");

    klv.inference.assignval("a", "2");
    klv.inference.consult();
    EXPECT_EQ(klv.facts(), "a = 2; y = two");
}

TEST(VariableStore, AFreshStartDropsOnlyTheChoicesThatCameFromData) {
    headless_engine klv;
    klv.run("CHOICES declared, collected: yes; ACTIONS declared = yes;");
    variable& collected = *klv.kb.variables.findvar("collected");
    // This marks the choices as collected from data. The load below declares new ones, which
    // clears the mark, so they survive the next fresh start.
    collected.choicesrun = true;
    klv.kb.variables.freetreevals();
    EXPECT_EQ(klv.facts(), "");
    EXPECT_THAT(collected.choices, testing::IsEmpty());
    EXPECT_THAT(klv.kb.variables.findvar("declared")->choices, testing::ElementsAre("yes"));

    klv.load("CHOICES collected: now_declared;");
    klv.kb.variables.freetreevals();
    EXPECT_THAT(collected.choices, testing::ElementsAre("now_declared"));
}

TEST(ValueList, ALongListFindsItsValuesAfterEveryKindOfChange) {
    engine::value_list list;
    const auto add = [&](int number) { return list.add(value_text::of_integer(number), 50); };
    for (int i = 0; i < 100; ++i) add(i);
    // Adding a value again combines the certainties: 50 + 50 * 50 / 100 = 75. A result of 50
    // therefore means the value was not found. A third time gives 87, cut from 87.5.
    EXPECT_EQ(add(7), 75);

    list.remove("99");
    EXPECT_EQ(add(99), 50);
    list.remove("3");
    EXPECT_EQ(add(60), 75);
    list.sortvals();
    EXPECT_EQ(add(7), 87);
    // The list now holds 8 twice. Removing it must drop the front one alone, so that the other,
    // still at 50, rises to 75.
    list.rewrite_front(value_text("8"));
    list.remove("8");
    EXPECT_EQ(add(8), 75);
    EXPECT_EQ(list.size(), 98U);
    list.clear();
    EXPECT_EQ(add(7), 50);
}

TEST(TextExpansion, ReplacesFieldsByValues) {
    headless_engine klv;
    klv.run("MULTIVALUED: many; ACTIONS sum = 1_2 many = a many = b;");
    // Blanks and line breaks inside braces are ignored, and several values are joined, newest
    // first. A field left open, or one with a name of 41 characters, ends the text there.
    const std::pair<std::string, std::string> cases[] = {
        {"a_b {sum} units", "a_b 1_2 units"},
        {"[{missing}]", "[ ]"},
        {"{ m a\rny }", "ba"},
        {"cut {sum", "cut "},
        {"cut {" + std::string(41, 'n') + "} here", "cut "},
    };
    for (const auto& [text, expanded] : cases) EXPECT_EQ(klv.kb.expandtext(text), expanded);

    klv.kb.options.runtimemode = true;
    // In runtime mode underscores in the text become blanks, but those in a value stay.
    EXPECT_EQ(klv.kb.expandtext("a_b {sum}"), "a b 1_2");
}

}  // namespace
}  // namespace kelvora::test
