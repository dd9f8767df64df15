/*
 * Checks form fields, which are typed into or, in graphics mode with CHOICES, filled from a list
 * that opens over the picture. Keys and clicks are queued first and play works through them; then
 * the stored value and the screen are compared. Most fields start with old, so a refused or
 * abandoned entry can be told from a stored one.
 */
#include "graphics_fixture.h"
#include "support/data_fixtures.h"
#include "support/screen_text.h"

namespace kelvora::data {
namespace {

struct Forms : testing::Test, graphics_rig {
    /// The middle of a cell of mode 16, counted from 1.
    static point cell(int column, int row) { return {column * 8 - 4, row * 14 - 7}; }

    void show_choices(const std::string& place) {
        // The text on row 7 lies where the list opens, so a list that does not restore the picture
        // shows up.
        run("FORMFIELD v: " + place + ", 5; CHOICES v: red, green, turquoise;" +
            "ACTIONS GMODE 16 GLOCATE 1, 7 GDISPLAY \"text beneath the list\" v = old;");
    }
};

// The field holds 5 characters, so z is dropped in the first case; the comma, quote, bracket and
// \xE9 of the second are refused. Backspace, Left and Del all take away the last character: abcd
// shrinks to a, and x makes ax. Blanks around a value are cut off, and an entry of blanks alone
// keeps old.
TEST_F(Forms, AFieldTakesWhatIsTypedAndShowsWhatItHolds) {
    const struct {
        std::string keys, stored;
    } cases[] = {
        {"a1 .\\z<Enter>", "a1 .\\"},
        {"a,\"(<Up><F5>\xE9<Enter>", "a"},
        {"<Del>abcd<Backspace><Left><Del>x<Enter>", "ax"},
        {"new<Esc>", "old"},
        {"new<Tab>", "old"},
        {"<Enter>", "old"},
        {"  7  <Enter>", "7"},
        {"   <Enter>", "old"},
    };
    for (const auto& each : cases) {
        run("FORMFIELD v: 10, 2, 5; ASK v: \"Name\"; ACTIONS GMODE 16 v = old;");
        user.click(cell(12, 2)).type(each.keys);
        play();
        EXPECT_EQ(values("v"), each.stored) << each.keys;
        EXPECT_EQ(row(2), "   Name  " + each.stored) << each.keys;
    }
}

TEST_F(Forms, CtrlCInAFieldOrAListEndsTheProgram) {
    for (const std::string choices : {"", "CHOICES v: a;"}) {
        run("FORMFIELD v: 10, 2, 5; ACTIONS GMODE 16 v = old;" + choices);
        user.type_ahead("<Tab><Ctrl-C><Enter>");
        EXPECT_THROW(play(), base::program_exit);
        // The exit leaves Enter in the queue, and it must not reach the next round.
        console.read_key();
    }
}

// The fields were declared in the order c, b, a, so a is the newest and Tab leads from a to b to
// c. The button between them is passed over, and the place is kept from one play to the next.
TEST_F(Forms, TabGoesFromTheNewestFieldToTheOldestAndStaysAtTheEnds) {
    run(R"(FORMFIELD c: 9, 3, 4; FORMFIELD b: 9, 2, 4; BUTTON other: 0, 99; FORMFIELD a: 9, 1, 4;
           ACTIONS GMODE 16 a = 0 b = 0 c = 0;)");
    const struct {
        std::string keys, values;
    } steps[] = {{"<Shift-Tab>1", "100"}, {"<Shift-Tab>2", "200"}, {"<Tab>3", "230"},
                 {"<Tab>4", "234"},       {"<Tab>5", "235"},       {"<Shift-Tab>6", "265"}};
    for (const auto& step : steps) {
        user.type_ahead(step.keys + "<Enter>");
        play();
        EXPECT_EQ(values("a") + values("b") + values("c"), step.values);
    }
}

TEST_F(Forms, InATextModeAFieldIsTypedEvenIfItHasChoices) {
    run("FORMFIELD v: 3, 2, 8; CHOICES v: a; ACTIONS GMODE 16 TMODE v = longest;");
    user.click({20, 12}).type("new<Enter>");
    play();
    EXPECT_EQ(test::row_text(console.text(), 1), "  new");
}

TEST_F(Forms, ADatabaseFormHasALabelledFieldForEachOfTheFilesFields) {
    files.put("stock.dbf", test::dbf_file({{"ITEM", 'C', 6}, {"QTY", 'N', 3}}, {}));
    run("DBFORM stock: 10, 2; ACTIONS GMODE 16 item = sprockets qty = 12;");
    EXPECT_EQ(row(2), "   ITEM  sprock");
    EXPECT_EQ(row(4), "    QTY  12");
    EXPECT_THROW(run("DBFORM missing: 10, 2;"), base::fatal_error);
}

// The choices lie on rows 5 to 7. P and H move like Down and Up, and there is one position below
// the last choice, which keeps the old value. PPP ends there and H returns to turquoise, stored as
// the 5 characters that fit. Dragging above the list picks its first choice.
TEST_F(Forms, AChoiceIsPickedByKeysOrByDraggingAndThePictureComesBack) {
    const struct {
        std::string keys;
        int row;
        std::string stored;
    } cases[] = {
        {"<Up><Enter>", 0, "red"},
        {"<Down>PPPH<Enter>", 0, "turqu"},
        {"<Down><Down><Down><Enter>", 0, "old"},
        {"", 1, "red"},
        {"", 7, "turqu"},
        {"", 20, "old"},
    };
    for (const auto& each : cases) {
        show_choices("10, 5");
        if (each.keys.empty()) {
            user.press(cell(11, 5)).release(cell(30, each.row));
        } else {
            user.type_ahead("<Tab>").type(each.keys);
        }
        play();
        EXPECT_EQ(values("v"), each.stored) << each.keys << each.row;
        const platform::pixel_screen after = picture();
        // Builds the expected picture without opening a list.
        show_choices("10, 5");
        set("v", each.stored);
        EXPECT_TRUE(picture() == after);
    }
}

TEST_F(Forms, AfterMouseoffAClickOpensTheListForTheKeys) {
    show_choices("10, 5");
    screen.gstmt(engine::OP_MOUSEOFF, 0, 0, 0, 0);
    user.click(cell(11, 5)).type("<Down>").on_wait([&] {
        EXPECT_EQ(row(6), "          green");
        EXPECT_EQ(picture().at(cell(10, 6)), colour::cyan);
        EXPECT_EQ(picture().at(cell(10, 5)), colour::black);
    });
    user.type("<Enter>");
    play();
    EXPECT_EQ(values("v"), "green");
}

// The list takes rows 1 to 24 and moves left to column 77 to fit the width. Thirty P stop one
// position below c24, and H goes back to it, so the choices from c25 on cannot be reached.
TEST_F(Forms, AListMovesOntoTheScreenAndHoldsWhatFitsThere) {
    std::string choices = "CHOICES v: c1";
    for (int n = 2; n <= 40; ++n) choices += ", c" + std::to_string(n);
    run(choices + "; FORMFIELD v: 79, 24, 3; ACTIONS GMODE 16 v = old;");
    user.type_ahead("<Tab>").on_wait([&] {
        EXPECT_EQ(row(1), std::string(76, ' ') + "c1");
        EXPECT_EQ(row(24), std::string(76, ' ') + "c24");
        EXPECT_EQ(row(25), "");
    });
    user.type(std::string(30, 'P') + "H<Enter>");
    play();
    EXPECT_EQ(values("v"), "c24");
}

}  // namespace
}  // namespace kelvora::data
