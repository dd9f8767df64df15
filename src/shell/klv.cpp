/*
 * Builds everything that a run needs, lets the user work with one rule base and reports failures
 * on the screen. Control goes from run through run_session to a temporary session, whose consult
 * loads the rule base and then either carries out one command or follows the menus. State lies in
 * two layers: groundwork has the windows, keyboard, messages and alerts, and session has the rest
 * and refers to groundwork. An exception destroys the session first, so run can still tell the
 * user through groundwork before it passes the exception on.
 */
#include "shell/klv.h"

#include <new>

#include "data/files/worksheet_files.h"
#include "shell/child_programs.h"
#include "shell/commands.h"
#include "shell/dialogue.h"
#include "shell/graphics_link.h"
#include "shell/popup.h"
#include "shell/rule_base_name.h"

namespace kelvora::shell {
namespace {

/// What it takes to tell the user of an error. It outlives the session that fails.
struct groundwork {
    platform::machine& pc;
    // Members are constructed in this order: keys takes windows, and errors takes windows, keys
    // and messages, so errors has to come after all three.
    winlib::window_stack windows{pc.console};
    winlib::keyboard keys{pc.console, windows};
    const message_table messages = engine::loadmsgs(pc.files);
    alerts errors{pc.console, windows, keys, messages};
};

/// Everything that one run on a rule base is made of, each piece after those that it needs.
class session {
public:
    session(groundwork& on, const std::string& kbname, const std::string& datadir)
        : on_(on), opener_(pc_.files, datadir), kb_(on.messages, kbname) {
        // Done in the constructor's body because inference_ is built before the objects handed to
        // it here, and several of those take inference_ in their own constructors. By now all of
        // them exist.
        inference_.connect(
            {dialogue_, text_, programs_, databases_, worksheets_, graphics_, objects_});
        // The callback captures this session but is kept by the keyboard, which belongs to
        // groundwork and lives longer, so the destructor has to take it out again.
        keys_.setmovearea([this](window_number w) { return desk_.move_area(w); });
    }
    // The error window that follows a failure outlives the desk.
    ~session() { keys_.setmovearea({}); }
    // In a copy, the references between members and the callback's `this` would still point into
    // the original session.
    session(const session&) = delete;
    session& operator=(const session&) = delete;

    void run() {
        try {
            consult();
        } catch (const std::exception&) {
            // Has to happen here, while graphics_ still exists; once the exception leaves run, the
            // session is destroyed. The bare throw then passes on the original exception.
            leave_graphics();
            throw;
        }
    }

private:
    void consult() {
        rule_base_.load();
        desk_.say(on_.messages.format(msg::loaded, kb_.kbname()));
        // The options count only after load, which fills kb_ from the text of the rule base.
        if (kb_.options.autorun) {
            // The menu that docommand returns is ignored here, so an autorun session ends after
            // this one command.
            commands_.docommand(on_.messages[msg::autorun_command], menu::main);
        } else {
            follow_menus();
        }
        desk_.restorescrn();
    }

    /// A failure is told over the windows that leaving a picture gives back, as TMODE does.
    void leave_graphics() {
        try {
            if (graphics_.in_graphics()) graphics_.textmode();
        } catch (const std::exception&) {
            // The failure is told on a bare text screen instead.
        }
    }

    void follow_menus() {
        // The command decides where to go on: picked.next is only handed to docommand, and the
        // loop ends when docommand returns menu::top.
        for (menu shown = menu::main; shown != menu::top;) {
            const menu_pick picked = menus_.runmenu(shown);
            shown = commands_.docommand(picked.label, picked.next);
            consultation_.return_to_windows();
        }
    }

    // Members are constructed from here downwards and destroyed in reverse. Many take members
    // above them, as graphics_ takes link_ and link_ takes desk_, so moving one can hand a
    // constructor an object that is not built yet.
    groundwork& on_;
    platform::machine& pc_ = on_.pc;
    winlib::keyboard& keys_ = on_.keys;

    dbase::file_opener opener_;
    engine::knowledge_base kb_;
    engine::inference inference_{kb_, opener_};
    desk desk_{on_.windows, pc_.files, kb_.options};

    data::database_files databases_{kb_, inference_, opener_};
    data::worksheet_files worksheets_{kb_, inference_, opener_};
    graphics_link link_{desk_};
    data::graphics_screen graphics_{pc_.console, inference_, link_};
    data::object_list objects_{{graphics_, pc_.console, keys_, on_.windows, link_, inference_,
                                kb_.variables, opener_, databases_.slots()}};
    text_statements text_{pc_.console, pc_.printer, keys_, desk_, on_.errors, kb_};
    child_programs programs_{pc_.programs, pc_.files, desk_, databases_.slots()};

    status_bar status_{desk_, on_.messages};
    help_launcher help_{pc_.files, pc_.programs, on_.windows, keys_, status_};
    menu_bar menus_{status_, keys_, help_, on_.messages};
    search_display display_{pc_.console, desk_, on_.messages};
    trace_file trace_{pc_.files, kb_.kbname()};
    question_menu explanations_{menus_, keys_, desk_, display_, kb_, inference_};
    interviewer questions_{{keys_, desk_, status_, on_.errors, text_, explanations_, trace_,
                            graphics_, kb_, inference_}};
    dialogue dialogue_{display_, questions_, trace_};

    consultation consultation_{
        {keys_, desk_, questions_, trace_, graphics_, objects_, databases_, kb_, inference_}};
    rule_base_file rule_base_{pc_.files, pc_.programs, desk_, on_.errors, kb_, objects_};
    commands commands_{
        {pc_.files, keys_, desk_, on_.errors, display_, trace_, consultation_, rule_base_, kb_}};
};

void run_session(groundwork& on, const platform::arguments& args) {
    // The same type as for a rule base that does not open, so run answers both with the usage
    // text.
    if (args.empty()) throw no_rule_base_error(on.messages[msg::usage]);
    try {
        session(on, kbname_of(args[0]), args.size() > 1 ? args[1] : "").run();
    } catch (const std::bad_alloc&) {
        // The session has been unwound by the time this handler runs, so its memory is given back
        // before the message is made.
        throw base::fatal_error(on.messages[msg::out_of_memory]);
    }
}

}  // namespace

int run(platform::machine& pc, const platform::arguments& args) {
    groundwork on{pc};
    on.keys.setmovekey(0);
    // no_rule_base_error and no_window_error derive from base::fatal_error, so their handlers have
    // to stand before the one for the base class. Each handler rethrows, so 0 is returned only
    // when no exception came out of the session.
    try {
        run_session(on, args);
        return 0;
    } catch (const no_rule_base_error&) {
        on.errors.usage();
        throw;
    } catch (const engine::syntax_error& error) {
        on.errors.kberror(error);
        throw;
    } catch (const no_window_error&) {
        on.errors.nomemexit();
        throw;
    } catch (const base::fatal_error& error) {
        on.errors.fatalerror(error.what());
        throw;
    }
}

}  // namespace kelvora::shell
