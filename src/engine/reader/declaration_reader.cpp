/*
 * Reads a rule base one declaration at a time and fills the knowledge base and the display
 * objects. readdecls takes a word and finds its row in the keyword table, and read_declaration
 * calls the method for that kind, which leaves the lexer where the next declaration word is looked
 * for. Rules of all three kinds go through readrule. What was stored before a mistake stays there
 * when the syntax_error is thrown, so the result counts only if readdecls returns.
 */
#include "engine/reader/declaration_reader.h"

#include <utility>

#include "base/numbers.h"
#include "engine/reader/object_reader.h"

namespace kelvora::engine {
namespace {

constexpr std::size_t most_names = 9;
constexpr int highest_bgcolor = 7;

enum class declaration_kind {
    plain_rule,
    whenever,
    actions,
    choices,
    ask,
    multivalued,
    range,
    askall,
    autorun,
    runtimemode,
    noconfirm,
    bgcolor,
    object,
    dbform,
};

}  // namespace

// One row of the keyword table. The type matters only where the kind is object.
struct declaration_reader::declaration {
    keyword key;
    declaration_kind kind;
    object_type type{};
};

void declaration_reader::readdecls() {
    using enum declaration_kind;
    static constexpr declaration decltab[] = {
        {msg::rule_word, plain_rule},
        {msg::choices_word, choices},
        {msg::ask_word, ask},
        {msg::multivalued_word, multivalued},
        {msg::askall_word, askall},
        {msg::autorun_word, autorun},
        {msg::runtimemode_word, runtimemode},
        {msg::actions_word, actions},
        {msg::bgcolor_word, bgcolor},
        {msg::noconfirm_word, noconfirm},
        {"range", range},
        {"whenever", whenever},
        {"button", object, object_type::button},
        {"meter", object, object_type::meter},
        {"hgauge", object, object_type::hgauge},
        {"vgauge", object, object_type::vgauge},
        {"formfield", object, object_type::formfield},
        {"dbform", dbform},
        {"hotregion", object, object_type::hotregion},
        {"lbutton", object, object_type::lbutton},
        {"hypertext", object, object_type::hypertext},
        {"track", object, object_type::track},
    };

    // Built at run time because many of the words come from the loaded message file.
    const keyword_index<declaration> keywords(decltab, kb_.msgtab);
    while (const auto token = tokens_.read_declaration_word()) {
        const declaration* const found = keywords.find(*token);
        // kberror throws, so the row is not null below.
        if (!found) tokens_.kberror(msg::no_declaration);
        read_declaration(*found);
    }
}

void declaration_reader::read_declaration(const declaration& found) {
    using enum declaration_kind;
    switch (found.kind) {
    case plain_rule: read_named_rule(RT_RULE); break;
    case whenever: read_named_rule(RT_WHENEVER); break;
    case actions: readrule(kb_.kbname(), RT_ACTIONS); break;
    case choices: read_choices(); break;
    case ask: read_ask(); break;
    case multivalued: read_multivalued(); break;
    case range: read_range(); break;
    case askall: read_option(kb_.options.askall, true); break;
    case autorun: read_option(kb_.options.autorun, true); break;
    case runtimemode: read_option(kb_.options.runtimemode, true); break;
    // This word turns its option off, where the other option words turn theirs on.
    case noconfirm: read_option(kb_.options.confirmans, false); break;
    case bgcolor: read_bgcolor(); break;
    case object: read_object(found.type, tokens_, kb_.variables, objects_); break;
    case dbform: read_dbform(tokens_, objects_); break;
    }
}

void declaration_reader::read_named_rule(rule_kind kind) {
    const std::string name = tokens_.readword();
    tokens_.expecttok(kb_.msgtab[msg::if_word]);
    readrule(name, kind);
}

void declaration_reader::readrule(std::string_view name, rule_kind kind) {
    rule read = {.name = name, .kind = kind, .hidden = kind == RT_ACTIONS};
    list_.clear();
    // An actions block has no premises: its statements follow the opening word directly.
    if (kind == RT_ACTIONS) {
        // This makes the block the one rule that concludes the goal.
        list_.push_back(
            {.line = tokens_.errline(), .op1 = kb_.goal(), .op2 = kb_.variables.intern("yes")});
    } else {
        read.premises = premises_.readpremises();
    }

    // The word that ended the list comes back and tells what follows. The else word opens the
    // alternatives, which give back an ending word of their own, and the explain word opens a
    // quoted text closed by ';'. After any other ending the rule is complete.
    std::string ending = statements_.readstmtlist(list_kind::conclusions, list_);
    read.conclist = kb_.keep(list_);
    if (kb_.msgtab.is(ending, msg::else_word)) {
        list_.clear();
        ending = statements_.readstmtlist(list_kind::alternatives, list_);
        read.altlist = kb_.keep(list_);
    }
    if (kb_.msgtab.is(ending, msg::explain_word)) {
        read.explain = kb_.variables.intern(tokens_.readquoted());
        tokens_.expecttok(";");
    }
    // Comes last, so a rule with a mistake in it is not added.
    kb_.add_rule(read);
}

// In "a, b: x, y;" read_variables stops at the ':' and the second list at the ';', and both a and
// b get the choices x and y. They replace choices that an earlier declaration gave.
void declaration_reader::read_choices() {
    const std::vector<variable*> named = read_variables(msg::too_many_choice_names);
    std::vector<std::string> choices = {tokens_.read_first_item()};
    while (auto choice = tokens_.readlistitem()) choices.push_back(std::move(*choice));
    for (variable* const each : named) {
        each->choices = choices;
        each->choicesrun = false;
    }
}

void declaration_reader::read_ask() {
    const std::vector<variable*> named = read_variables(msg::too_many_ask_names);
    const word question = kb_.variables.intern(tokens_.readquoted());
    for (variable* const each : named) each->question = question;
    tokens_.expecttok(";");
}

void declaration_reader::read_multivalued() {
    tokens_.expecttok(":");
    std::optional<std::string> name = tokens_.read_first_item();
    // Names are marked as they are read, so a tenth one is made plural as well before the count of
    // 10 ends the loop.
    for (std::size_t count = 1; name; ++count) {
        kb_.variables.findormakevar(*name).plural = true;
        // A tenth name ends the declaration, and what follows it is then refused as the next one.
        if (count > most_names) return;
        name = tokens_.readlistitem();
    }
}

void declaration_reader::read_range() {
    variable& ranged = kb_.variables.findormakevar(tokens_.readword());
    tokens_.expecttok(":");
    // Both bounds are kept as words. One such as -2.5 is a single word to the lexer, because '-'
    // and a '.' before a digit are word characters.
    ranged.low = kb_.variables.intern(tokens_.readword());
    tokens_.expecttok(",");
    ranged.high = kb_.variables.intern(tokens_.readword());
    tokens_.expecttok(";");
    ranged.hasrange = true;
    ranged.plural = true;
}

void declaration_reader::read_bgcolor() {
    tokens_.expecttok("=");
    const std::int64_t colour = base::read_integer(tokens_.readword());
    // Checked while the number still has 64 bits. Cast to a 32-bit int first, 4294967296 would
    // become 0 and pass.
    if (colour < 0 || colour > highest_bgcolor) tokens_.kberror(msg::bgcolor_bad);
    kb_.options.bgcolor = static_cast<int>(colour);
    tokens_.expecttok(";");
}

void declaration_reader::read_option(bool& option, bool setting) {
    tokens_.expecttok(";");
    // Set only once the ';' has been found, so a mistake there leaves the option as it was.
    option = setting;
}

// The pointers are held while more variables are made, so findormakevar must not move the ones it
// has already returned.
std::vector<variable*> declaration_reader::read_variables(msg too_many) {
    std::vector<variable*> named = {&kb_.variables.findormakevar(tokens_.read_first_item())};
    while (const auto name = tokens_.readlistitem()) {
        // Nine names pass. The tenth is refused after it is read but before a variable is made for
        // it.
        if (named.size() == most_names) tokens_.kberror(too_many);
        named.push_back(&kb_.variables.findormakevar(*name));
    }
    return named;
}

}  // namespace kelvora::engine
