#pragma once

namespace kelvora::engine {

/// The lines of the message file, by number. A comment names the arguments of a format.
enum class msg {
    // Start-up
    rule_base_not_opened = 1,
    usage = 2,
    loaded = 3,  ///< rule-base name
    autorun_command = 4,

    // Menu commands and their texts
    command_move_dialog = 5,
    command_move_rules = 6,
    command_move_values = 7,
    command_top = 8,
    command_save = 9,
    command_trace = 10,
    trace_name_bad = 11,
    trace_on = 12,
    command_fast = 13,
    fast_on = 14,
    fast_on_runtime = 15,
    command_slow = 16,
    slow_on = 17,
    slow_on_runtime = 18,
    command_edit = 19,
    command_consult = 20,
    command_values = 21,
    values_title = 22,
    values_prompt = 23,
    command_whatif = 24,
    whatif_title = 25,
    whatif_prompt = 26,
    command_rules = 27,
    rules_hidden = 28,
    rules_title = 29,
    rules_prompt = 30,

    // Inference
    find_too_deep = 31,
    trying_rule = 32,  ///< stands before a rule's name
    or_word = 33,
    question_without_variable = 34,
    default_question = 35,  ///< variable name
    threshold_bad = 36,
    all_word = 37,
    fact_written = 38,  ///< name, value, CF
    fact_read = 39,     ///< scans name, separator, value, CF

    // Rules and values as they are shown
    finding = 45,       ///< variable name
    result = 46,        ///< name, value, CF
    rule_heading = 50,  ///< rule name
    rule_then = 51,
    rule_cf = 52,           ///< CF
    rule_cf_variable = 53,  ///< variable name
    rule_else = 54,
    rule_else_cf = 55,  ///< CF
    no_values = 56,
    value_line = 57,  ///< value, CF
    editor_not_started = 58,

    // Questions
    too_many_choices = 64,
    trace_typed = 65,   ///< answer, CF
    trace_chosen = 66,  ///< choice, CF
    field_cf = 67,      ///< CF
    question_fast = 68,
    question_slow = 69,
    question_how = 70,
    how_prompt = 71,
    how_heading = 72,  ///< variable name
    how_given = 73,
    how_press_key = 74,
    how_no_variable = 75,
    how_close = 76,
    question_why = 77,
    why_heading = 78,
    question_exit = 80,

    // Premises and statement lists
    unknown_word = 85,
    loop_without_end = 86,
    end_without_loop = 87,
    trace_assignment = 88,  ///< value as written, CF

    // Databases and pick lists
    choice_count_variable = 93,
    record_number_variable = 94,
    db_or_after_failure = 95,
    db_or_after_success = 96,
    db_or_skipped = 97,
    append_not_opened = 100,     ///< file name
    pick_help = 104,             ///< four arrow characters
    index_field_untested = 107,  ///< key field, index file
    index_needs_equals = 108,
    index_not_opened = 109,  ///< index file

    // Fatal errors
    null_block = 112,
    out_of_memory = 113,
    fatal_heading = 114,
    fatal_footing = 115,

    // Worksheets
    column_word = 120,
    row_word = 121,
    range_word = 122,
    first_cell_bad = 123,        ///< worksheet name
    last_cell_bad = 124,         ///< worksheet name
    worksheet_not_opened = 125,  ///< worksheet name
    integer_cell_variable = 126,
    integer_cell = 127,
    number_cell_variable = 128,
    number_cell = 129,
    label_cell_variable = 130,
    label_cell = 131,

    // Menus. Each has a label line and a help line per item, from its first line on
    help_label = 137,
    help_topic_menu1 = 138,
    help_topic_menu6 = 139,
    help_topic_menu4 = 140,
    help_topic_menu2 = 141,
    help_topic_menu5 = 142,
    help_topic_menu3 = 143,
    menu1_first = 145,
    menu6_first = 161,
    menu4_first = 173,
    menu2_first = 181,
    menu3_first = 195,
    menu7_first = 207,
    menu5_first = 219,
    escape_label = 231,
    back_label = 232,
    leave_label = 233,
    choice_help = 234,  ///< four arrow characters
    typing_help = 235,

    // Declarations. A syntax error has a tag for the error record, then the text that is shown
    rule_word = 243,
    choices_word = 244,
    ask_word = 245,
    multivalued_word = 246,
    askall_word = 247,
    autorun_word = 248,
    runtimemode_word = 249,
    actions_word = 250,
    bgcolor_word = 251,
    noconfirm_word = 252,
    if_word = 253,
    too_many_choice_names_tag = 254,
    too_many_choice_names = 255,
    too_many_ask_names_tag = 258,
    too_many_ask_names = 259,
    bgcolor_bad_tag = 262,
    bgcolor_bad = 263,
    no_declaration_tag = 264,
    no_declaration = 265,
    text_too_long_tag = 266,
    text_too_long = 267,

    // Rules
    else_word = 268,
    explain_word = 269,
    any_word = 270,
    bad_before_equals_tag = 271,
    bad_before_equals = 272,
    operator_bad_tag = 273,
    operator_bad = 274,
    then_word = 275,
    first_connective = 276,
    second_connective = 277,
    connective_bad_tag = 278,
    connective_bad = 279,
    assignment_bad_tag = 280,
    assignment_bad = 281,
    cf_word = 282,
    cf_bad_tag = 283,
    cf_bad = 284,
    ends_any_list = 285,
    ends_conclusions = 286,

    // Statements
    dbindex_word = 287,
    dbget_word = 288,
    dbrewrite_word = 289,
    dbappend_word = 290,
    dbchoices_word = 291,
    find_word = 292,
    chainkb_word = 293,
    writeval_word = 294,
    readline_word = 295,
    readfacts_word = 296,
    writefacts_word = 297,
    runexe_word = 298,
    runcom_word = 299,
    rundos_word = 300,
    display_word = 301,
    print_word = 302,
    first_worksheet_word = 303,
    second_worksheet_word = 304,
    wksread_word = 305,  ///< whichever of the two reads
    range_bad_tag = 306,
    range_bad = 307,
    forget_word = 308,
    clearchoices_word = 309,
    end_word = 310,
    sortvals_word = 311,
    loopknown_word = 312,
    dbclose_word = 313,
    textcolor_word = 314,
    textcolor_bad_tag = 315,
    textcolor_bad = 316,
    numformat_word = 317,
    clearwin_word = 318,
    formfeed_word = 319,
    echoon_word = 320,
    echooff_word = 321,
    runsheet_word = 322,
    threshold_word = 323,
    popval_word = 324,
    helptopic_word = 325,
    windef_word = 327,
    window_box_bad_tag = 328,
    window_box_bad = 329,
    winselect_word = 330,
    winclose_word = 331,
    winlocate_word = 332,
    expected = 333,  ///< the missing word
    expected_tag = 334,

    // Arithmetic
    math_first_operand = 345,
    math_operand_after_sign = 346,
    math_additive_operator = 347,
    math_left_operand = 348,
    math_right_operand = 349,
    math_operator = 350,
    abs_word = 351,
    acos_word = 352,
    asin_word = 353,
    atan_word = 354,
    cos_word = 355,
    exp_word = 356,
    log_word = 357,
    sin_word = 358,
    sqrt_word = 359,
    tan_word = 360,
};

}  // namespace kelvora::engine
