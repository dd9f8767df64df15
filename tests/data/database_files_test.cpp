/*
 * Runs database statements on small dbf and ndx files and compares what GDISPLAY shows, or the
 * bytes left in a file, with what is expected. Within a run a file keeps its place: a get goes on
 * after the record last found, DBREWRITE changes that record, and DBCLOSE makes reading start
 * again. A new run resets databases and variables but not the files, so loops that write put a
 * fresh file in place first.
 */
#include <gmock/gmock.h>

#include "data_file_session.h"
#include "support/data_fixtures.h"

namespace kelvora::data {
namespace {

using test::dbf_file;
using test::ndx_file;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

// A record is one character for the deletion mark, then 5, 6 and 5 for the fields, so shorter
// texts must be filled up with blanks.
std::string people(const std::vector<std::string>& records) {
    return dbf_file({{"NAME", 'C', 5}, {"TOWN", 'C', 6}, {"AGE", 'N', 5}}, records);
}

const std::vector<std::string> residents{
    " SMITHLeeds    20",  // 1
    "*BROWNYork     30",  // 2, deleted
    " JONESYork   30.5",  // 3
    " Smithyork       ",  // 4
    " SMYTH         -4",  // 5
    " *    Leeds    70",  // 6
};

/// Statements that show the number of every record for which `get` succeeds, in turn.
std::string every(const std::string& get) {
    // The 0 lets LOOPKNOWN begin. FORGET has to precede the get, because a get that fails leaves
    // record_number as it was and the loop would not end. The last pass still shows a blank, which
    // numbers_shown drops.
    return " record_number = 0 LOOPKNOWN record_number FORGET record_number " + get +
           " GDISPLAY \"{record_number}\" END";
}

class DatabaseFiles : public testing::Test, protected data_file_session {
protected:
    DatabaseFiles() { files.put("people.dbf", people(residents)); }

    /// What the statements show, as one text with nothing for variables without a value.
    std::string numbers_shown(const std::string& actions) {
        std::string numbers;
        for (const std::string& text : run(actions, "MULTIVALUED: many;")) {
            if (text != " ") numbers += (numbers.empty() ? "" : " ") + text;
        }
        return numbers;
    }

    std::string stored() const { return *files.get("people.dbf"); }

    std::vector<std::string> residents_with(std::size_t number, const std::string& record) const {
        std::vector<std::string> records = residents;
        records.resize(std::max(records.size(), number));
        records[number - 1] = record;
        return records;
    }
};

// The second get skips the deleted record 2 and, asking for town alone, leaves name and age
// without values. The fifth fails because the variable nothing has no value: the fields are
// forgotten, but record_number stays 5.
TEST_F(DatabaseFiles, GetGivesTheFieldsOfOneRecordAfterAnother) {
    const std::string show = " GDISPLAY \"{record_number}|{name}|{town}|{age}\" ";
    EXPECT_THAT(run("DBGET ANY, people, ALL" + show +             //
                    "DBGET ANY, people, town" + show +            //
                    "f = age DBGET ANY, PEOPLE, ALL" + show +     //
                    "DBGET ANY, people, @f" + show +              //
                    "DBGET nothing = name, people, ALL" + show +  //
                    "DBCLOSE people DBGET ANY, people, name" + show),
                ElementsAre("1|SMITH|Leeds|20", "3| |York| ", "4|Smith|york| ", "5| | |-4",
                            "5| | | ", "1|SMITH| | "));
}

// Text is compared without regard to case, and * is a wildcard in the file too, so record 6 equals
// smith. SMITHSON is cut to the 5 characters of NAME and so finds SMITH. With several values one
// is enough for =, but > and <> must hold for them all: 20 is not above the 20 of record 1, so
// many > age leaves record 5.
TEST_F(DatabaseFiles, ConditionsChooseTheRecords) {
    const struct {
        std::string values;
        std::string conditions;
        std::string records;
    } cases[] = {
        {"v = smith", "v = name", "1 4 6"},
        {"v = SM*", "v = name", "1 4 5 6"},
        {"v = SMITHSON", "v = name", "1 4 6"},
        {"v = Lee", "v = town", ""},
        {"v = smith", "v <> name", "3 5"},
        {"v = Leeds", "v >= town", ""},
        {"v = *", "v < town", "1 3 4 5 6"},
        {"", "v = town", ""},
        {"", "v <> name", "1 3 4 5 6"},
        {"v = 20.0", "v = age", "1"},
        {"v = 30.5", "v = age", "3"},
        {"v = 20", "v < age", "3 6"},
        {"v = 20", "v <= age", "1 3 6"},
        {"v = -3", "v > age", "5"},
        {"v = 30.5", "v >= age", "1 3 5"},
        {"v = 0", "v <> age", "1 3 4 5 6"},
        {"v = 20x", "v >= age", ""},
        {"v = 20x", "v <> age", "1 3 4 5 6"},
        {"many = 70 many = 20", "many = age", "1 6"},
        {"many = 70 many = 20", "many > age", "5"},
        {"many = york many = leeds", "many <> town", "5"},
        {"v = york f = town", "v = (f)", "3 4"},
        {"v = york", "v = town AND v = absent AND v = name", "3 4"},
        {"a = jones b = leeds c = 25", "a = name OR b = town AND c < age", "3 6"},
        {"a = york b = x c = 0", "a = town OR b = absent OR b = absent AND c < age", "1 3 5 6"},
    };
    // A blank age is not 0, or record 4 would be among those for 30.5 >= age. A variable without a
    // value fails = but satisfies <>.
    for (const auto& [values, conditions, records] : cases) {
        EXPECT_EQ(numbers_shown(values + every("DBGET " + conditions + ", people, ALL")), records)
            << values << "; " << conditions;
    }
}

TEST_F(DatabaseFiles, AConditionMayUseTheVariableOfItsOwnField) {
    EXPECT_THAT(run("name = jones DBGET name = name, people, ALL GDISPLAY \"{name} {town}\""),
                ElementsAre("JONES York"));
}

// In single precision 123456789 and 123456790 are the same number, and the two values near 1e20
// are the same even in double precision, so whole numbers must not pass through either. Fractions
// are compared less strictly: 0.1 equals 0.1000000001.
TEST_F(DatabaseFiles, WholeNumbersAreComparedExactly) {
    files.put("accounts.dbf",
              dbf_file({{"ID", 'N', 21}},
                       {" 123456790", " 123456789.00", " 99999999999999999998",
                        " 99999999999999999999", " -123456790", " 0.1000000001", " -0"}));
    const std::pair<std::string, std::string> cases[] = {
        {"v = 123456789 DBGET v = id", "2"},  {"v = 099999999999999999999 DBGET v = id", "4"},
        {"v = -123456789 DBGET v > id", "5"}, {"v = 0.1 DBGET v = id", "6"},
        {"v = 0 DBGET v = id", "7"},
    };
    for (const auto& [get, records] : cases) {
        EXPECT_EQ(numbers_shown(every(get + ", accounts, ALL")), records) << get;
    }
}

TEST_F(DatabaseFiles, ChoicesAreTheDistinctTextsOfAField) {
    const std::string show = " GDISPLAY \"{choice_count}\"";
    EXPECT_THAT(run("DBCHOICES place, ANY, people, town" + show, "CHOICES place: Hull;"),
                ElementsAre("4"));
    EXPECT_THAT(variable("place").choices, ElementsAre("Leeds", "York", "york", " "));

    EXPECT_THAT(run("v = 25 DBCHOICES who, v > age, people, name" + show), ElementsAre("2"));
    EXPECT_THAT(variable("who").choices, ElementsAre("SMITH", "SMYTH"));
    EXPECT_THAT(variable("place").choices, IsEmpty());

    EXPECT_THAT(run("DBCHOICES who, ANY, people, absent" + show), ElementsAre("0"));
    // After a get that found no record, DBCHOICES leaves choice_count without a value, whereas a
    // field the file lacks gives 0.
    EXPECT_THAT(run("DBGET v = name, people, ALL DBCHOICES who, ANY, people, name" + show),
                ElementsAre(" "));
}

// The first case writes 30.5 + 0.5 as 31 but keeps York, because a variable without a value leaves
// its field alone. The last three change nothing: after DBCLOSE or a failed get there is no
// current record to rewrite.
TEST_F(DatabaseFiles, RewriteChangesTheRecordFoundAndNoOther) {
    const std::string jones = "v = jones DBGET v = name, people, ALL ";
    const std::pair<std::string, std::string> cases[] = {
        {jones + "age = (age + 0.5) FORGET town DBREWRITE people", " JONESYork     31"},
        {jones + "age = 1 DBREWRITE people age = 30.5 DBREWRITE people", residents[2]},
        {jones + "age = 1 DBCLOSE people DBREWRITE people", residents[2]},
        {jones + "DBGET none = name, people, ALL age = 1 DBREWRITE people", residents[2]},
        {"DBGET none = name, people, ALL age = 1 DBREWRITE people", residents[2]},
    };
    for (const auto& [actions, record] : cases) {
        files.put("people.dbf", people(residents));
        run(actions);
        EXPECT_EQ(stored(), people(residents_with(3, record))) << actions;
    }
}

// Testing phone in a rule does not count as changing it, so its bytes stay; assigning none does.
// The blanks before ex survive in all cases.
TEST_F(DatabaseFiles, RewriteKeepsTheBytesOfWhatWasOnlyRead) {
    const auto phones = [](const std::string& record) {
        return dbf_file({{"PHONE", 'C', 10}, {"NOTE", 'C', 4}, {"CALLS", 'N', 2}}, {record});
    };
    const std::string get = "DBGET ANY, phones, ALL ";
    const struct {
        std::string actions;
        std::string rules;
        std::string record;
    } cases[] = {
        {get + "calls = 8 DBREWRITE phones", "", " (555)-1234  ex 8"},
        {get, "WHENEVER w IF phone <> UNKNOWN THEN calls = 8 DBREWRITE phones;",
         " (555)-1234  ex 8"},
        {get + "DBREWRITE phones", "WHENEVER w IF phone < 0 THEN phone = none;",
         " none        ex 7"},
    };
    for (const auto& [actions, rules, record] : cases) {
        files.put("phones.dbf", phones(" (555)-1234  ex 7"));
        run(actions, rules);
        EXPECT_EQ(files.get("phones.dbf"), phones(record)) << actions << rules;
    }
}

// The file is already open under the longer path when record 3 changes, so the last get must not
// give bytes kept from before.
TEST_F(DatabaseFiles, ARewriteIsSeenUnderAnotherNameOfTheFile) {
    EXPECT_THAT(run("DBGET ANY, \\work\\people, ALL v = jones DBGET v = name, people, ALL "
                    "age = 31 DBREWRITE people DBGET ANY, \\work\\people, ALL GDISPLAY \"{age}\""),
                ElementsAre("31"));
}

TEST_F(DatabaseFiles, AppendAddsARecordAndReadingStartsAgain) {
    EXPECT_EQ(numbers_shown("DBGET ANY, people, age name = Evans DBAPPEND people v = 20" +
                            every("DBGET v = age, people, ALL")),
              "1 7");
    EXPECT_EQ(stored(), people(residents_with(7, " Evans         20")));
}

// The rule runs when name gets its value, in the middle of the get. The rest of record 1 must
// still arrive, and the rewrite then finds no open record.
TEST_F(DatabaseFiles, ARuleMayCloseTheFileWhileARecordIsGiven) {
    EXPECT_THAT(run("DBGET ANY, people, ALL GDISPLAY \"{town} {age}\" age = 1 DBREWRITE people",
                    "WHENEVER w IF name = smith THEN DBCLOSE people;"),
                ElementsAre("Leeds 20"));
    EXPECT_EQ(stored(), people(residents));
}

TEST_F(DatabaseFiles, AReadOnlyFileIsReadButNotWritten) {
    files.make_read_only("people.dbf");
    EXPECT_THAT(run("DBGET ANY, people, ALL GDISPLAY \"{name}\""), ElementsAre("SMITH"));
    for (const char* write : {"DBREWRITE people", "DBAPPEND people"}) {
        EXPECT_THAT([&] { run(std::string("DBGET ANY, people, ALL age = 1 ") + write); },
                    ThrowsMessage<base::fatal_error>(HasSubstr("people.dbf")));
    }
}

TEST_F(DatabaseFiles, AHeaderThatEndsInsideAFieldDescriptorIsNeitherReadNorWritten) {
    const std::string sound = people(residents);
    // The header length at byte 8 is 32 + 3 * 32 + 1 = 129 for three fields; 0x64 makes it 100,
    // inside the third descriptor, which starts at 96. The other case removes byte 128, the mark
    // that ends the descriptors.
    const std::string damaged[] = {std::string(sound).replace(8, 1, "\x64"),
                                   std::string(sound).erase(128, 1)};
    for (const std::string& bytes : damaged) {
        files.put("people.dbf", bytes);
        for (const char* statement : {"DBGET ANY, people, ALL", "name = Evans DBAPPEND people"}) {
            EXPECT_THAT([&] { run(statement); },
                        ThrowsMessage<base::fatal_error>(HasSubstr(
                            "people.dbf is damaged: its header ends inside a field descriptor")));
            EXPECT_EQ(stored(), bytes) << statement;
        }
    }
}

/// Record n has the tag n. The index has three levels, and the KIM entries lie in three leaves.
class IndexedFile : public DatabaseFiles {
protected:
    // An entry is a page, a record and a key, with pages counted from 1. Where it leads to a page,
    // its key is the highest one there, or empty at the end of the root. KIM is reached through
    // pages 1, 2 and 5, and its run goes on in leaves 6 and 7 under another parent. The run is not
    // in record order and includes the deleted record 11.
    IndexedFile() {
        files.put("crew.dbf", dbf_file({{"NAME", 'C', 4}, {"TAG", 'C', 2}},
                                       {" ZOE 1", " KIM 2", " ANN 3", " KIM 4", " KIM 5", " BO  6",
                                        " KIM 7", " LEE 8", " BOB 9", " KIM 10", "*KIM 11"}));
        files.put("names.ndx", ndx_file(4, {{{2, 0, "KIM"}, {3, 0, ""}},
                                            {{4, 0, "BOB"}, {5, 0, "KIM"}},
                                            {{6, 0, "KIM"}, {7, 0, "ZOE"}},
                                            {{0, 3, "ANN"}, {0, 6, "BO"}, {0, 9, "BOB"}},
                                            {{0, 7, "KIM"}, {0, 11, "KIM"}, {0, 2, "KIM"}},
                                            {{0, 10, "KIM"}, {0, 4, "KIM"}},
                                            {{0, 5, "KIM"}, {0, 8, "LEE"}, {0, 1, "ZOE"}}}));
    }

    std::vector<std::string> tags_found(const std::string& start) {
        run(start + " DBINDEX names, name DBCHOICES tags, v = name, crew, tag");
        return variable("tags").choices;
    }
};

TEST_F(IndexedFile, FindsEveryEqualKeyInIndexOrder) {
    EXPECT_THAT(tags_found("v = KIM"), ElementsAre("7", "2", "10", "4", "5"));
    EXPECT_THAT(tags_found("v = ANN"), ElementsAre("3"));
    EXPECT_THAT(tags_found("v = BOB"), ElementsAre("9"));
    EXPECT_THAT(tags_found("v = ZOE"), ElementsAre("1"));
    // These lie before, between and after the keys. The index also tells kim from KIM, unlike a
    // comparison without one.
    for (const char* start : {"v = AL", "v = JO", "v = ZZ", "v = kim", ""}) {
        EXPECT_THAT(tags_found(start), IsEmpty()) << start;
    }
}

// 65541 is 65536 + 5, so a key cut to 16 bits would pass for 5. The value 05 finds the key 5
// because numbers are compared, not texts.
TEST_F(IndexedFile, NumericKeysAreWholeNumbersOfAnySize) {
    files.put("crew.dbf", dbf_file({{"NAME", 'N', 9}, {"TAG", 'C', 1}},
                                   {"     65541a", "         5b", " 123456789c", "         0d"}));
    files.put("names.ndx",
              ndx_file(9, {{{0, 4, "0"}, {0, 2, "    5"}, {0, 1, "65541"}, {0, 3, "123456789"}}}));
    EXPECT_THAT(tags_found("v = 05"), ElementsAre("b"));
    EXPECT_THAT(tags_found("v = 65541"), ElementsAre("a"));
    EXPECT_THAT(tags_found("v = 123456789"), ElementsAre("c"));

    files.put("names.ndx", ndx_file(9, {{{0, 4, "0"}}}));
    EXPECT_THAT(tags_found("v = 0"), ElementsAre("d"));
}

// The index leads to record 7; the next get goes on from there in the file, where 8 and 9 do not
// match and 10 does. Naming the index again has no effect until DBCLOSE. When the indexed read
// fails, as for JO, a later get for KIM finds nothing either.
TEST_F(IndexedFile, ServesOneReadAndLaterOnesGoOnInFileOrder) {
    const std::string index = " DBINDEX names, name ";
    const std::string get = " DBGET v = name, crew, ALL GDISPLAY \"{tag}\" ";
    EXPECT_EQ(numbers_shown("v = KIM" + index + get + get), "7 10");
    EXPECT_EQ(numbers_shown("v = KIM" + index + get + index + get), "7 10");
    EXPECT_EQ(numbers_shown("v = KIM" + index + get + "DBCLOSE crew" + index + get), "7 7");
    EXPECT_EQ(numbers_shown("v = JO" + index + get + "v = KIM" + get), "");
    EXPECT_EQ(
        numbers_shown("name = KIM" + index + "DBGET name = name, crew, tag GDISPLAY \"{tag}\""),
        "7");
}

TEST_F(IndexedFile, AMisusedOrDamagedIndexIsFatal) {
    const auto fails_with = [](const std::string& text) {
        return ThrowsMessage<base::fatal_error>(HasSubstr(text));
    };
    EXPECT_THAT([&] { run("DBINDEX names, name DBGET v = tag, crew, ALL"); },
                fails_with("name, the key of names.ndx"));
    EXPECT_THAT([&] { run("DBINDEX names, name DBGET v <> name, crew, ALL"); },
                fails_with("\"=\""));
    EXPECT_THAT([&] { run("DBINDEX other, name DBGET v = name, crew, ALL"); },
                fails_with("other.ndx"));

    // The search for KIM must follow an entry for ZOE, since that key is not lower, and so meets
    // the fault. In the second case page 2 leads back to page 1, an endless loop if not noticed.
    // Page 1 begins at byte 512, where 0xFF claims 255 entries, more than fit. The records of
    // crew.dbf run from 1 to 11.
    const std::pair<std::string, std::string> damaged[] = {
        {"", "no header"},
        {ndx_file(4, {{{2, 0, "ZOE"}}, {{1, 0, "ZOE"}}}), "page 1 twice"},
        {ndx_file(4, {{{9, 0, "ZOE"}}}), "page 9"},
        {ndx_file(4, {{{0, 2, "KIM"}}}).replace(512, 1, "\xFF"), "page 1"},
        {ndx_file(4, {{{0, 12, "KIM"}}}), "no record 12"},
        {ndx_file(4, {{{0, 0, "KIM"}}}), "no record 0"},
    };
    for (const auto& [bytes, fault] : damaged) {
        files.put("names.ndx", bytes);
        EXPECT_THAT([&] { tags_found("v = KIM"); },
                    AllOf(fails_with("names.ndx"), fails_with(fault)));
    }
}

}  // namespace
}  // namespace kelvora::data
