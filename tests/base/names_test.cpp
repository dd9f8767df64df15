/*
 * Checks the comparison of names without regard to case, the cutting of file name extensions and
 * the matching of wildcards.
 */
#include <gtest/gtest.h>

#include "base/ascii.h"
#include "base/file_name.h"

namespace kelvora::base {
namespace {

TEST(Nocasecmp, FoldsOnlyAsciiAndSortsTheUpperHalfFirst) {
    EXPECT_EQ(nocasecmp("Consult", "CONSULT"), 0);
    // The result is the difference of the folded letters: z is 122 and a is 97.
    EXPECT_EQ(nocasecmp("Z", "a"), 25);
    EXPECT_LT(nocasecmp("abc", "abcd"), 0);
    EXPECT_LT(nocasecmp("a\x84", "aa"), 0);
    EXPECT_NE(nocasecmp("\x84", "\x8E"), 0);
    EXPECT_EQ(nocase_hash{}("Price"), nocase_hash{}("PRICE"));
}

TEST(FileName, HasItsExtensionInTheLastComponent) {
    const struct {
        const char* name;
        const char* stem;
        const char* without_last;
    } cases[] = {
        {"./demo", "./demo", "./demo"},
        {"../rules.d/demo.old.kbs", "../rules.d/demo", "../rules.d/demo.old"},
        {"v1.0\\demo", "v1.0\\demo", "v1.0\\demo"},
        {"b:demo.kbs", "b:demo", "b:demo"},
        {"my.d/.bashrc", "my.d/", "my.d/.bashrc"},
        {"b:.x", "b:", "b:.x"},
    };
    // without_extension cuts at the first dot of the last component and without_last_extension at
    // the last one, so demo.old.kbs gives demo and demo.old. A leading dot, as in .bashrc, starts
    // an extension for the first function but not for the second.
    for (const auto& c : cases) {
        EXPECT_EQ(without_extension(c.name), c.stem);
        EXPECT_EQ(without_last_extension(c.name), c.without_last) << c.name;
    }
    EXPECT_EQ(last_component("b:demo.kbs"), "demo.kbs");
}

TEST(FileName, MatchesWildcards) {
    EXPECT_TRUE(matches_wildcards("Makefile", "*.*"));
    EXPECT_TRUE(matches_wildcards("notes.TXT", "no*.t?t"));
    EXPECT_TRUE(matches_wildcards("a.b.txt", "*.txt"));
    EXPECT_FALSE(matches_wildcards("notes.txt2", "*.txt"));
    EXPECT_FALSE(matches_wildcards("notes", "a*.*"));
}

}  // namespace
}  // namespace kelvora::base
