/*
 * Keeps the display objects newest first, while variables hold numbers counted from the oldest, so
 * an addition at the front leaves earlier numbers valid. Drawing goes from a variable through its
 * numbers to the objects. Input goes the other way: pollobjs handles one key or one press at a
 * time, and Tab becomes a click inside a form field. Both end in clickobj, which assigns what an
 * object returns to the variable it is bound to.
 */
#include "data/graphics/object_list.h"

#include "base/ascii.h"
#include "data/graphics/buttons.h"
#include "data/graphics/formfield.h"
#include "data/graphics/gauges.h"
#include "data/graphics/hypertext.h"
#include "data/graphics/meter.h"

namespace kelvora::data {
namespace {

using engine::object_type;

constexpr std::string_view database_extension = ".dbf";
constexpr int rows_per_form_field = 2;

bool is_region(const dispobj* object) {
    return object->type() == object_type::hotregion;
}

}  // namespace

void object_list::makeobj(engine::variable& bound, object_type type,
                          const engine::object_operands& operands) {
    // The size before the insertion is the new object's number, so this has to come before
    // push_front. With three objects made, number 0 is found at index 2. The variable's own list
    // is newest first too, which drawobjs relies on.
    bound.objects.insert(bound.objects.begin(), dispobjs_.size());
    dispobjs_.push_front(make({type, bound, operands}));
}

std::unique_ptr<dispobj> object_list::make(const declaration& declared) const {
    const canvas surface(with_.screen.layer(), with_.windows);
    switch (declared.type) {
    case object_type::button: return std::make_unique<button>(declared, surface);
    case object_type::lbutton: return std::make_unique<lbutton>(declared, surface);
    case object_type::meter: return std::make_unique<meter>(declared, surface);
    case object_type::hgauge: return std::make_unique<hgauge>(declared, surface);
    case object_type::vgauge: return std::make_unique<vgauge>(declared, surface);
    case object_type::track: return std::make_unique<track>(declared, surface);
    case object_type::hypertext:
        return std::make_unique<hypertext>(declared, surface, with_.opener);
    case object_type::formfield:
        return std::make_unique<formfield>(
            declared, surface, formfield::input{with_.console, with_.keys, with_.shell});
    case object_type::hotregion: break;
    }
    return std::make_unique<hotregion>(declared, surface);
}

void object_list::makedbform(std::string_view name, int column, int row,
                             const std::optional<std::string>& colour) {
    const dbase::dbslot& file =
        with_.databases.dbopen(std::string(name).append(database_extension));
    for (const dbase::field& field : file.fields()) {
        // A field's name serves both as its variable and as an operand of the form field. Starting
        // at row 5, the fields land on rows 5, 7, 9 and so on.
        makeobj(with_.variables.findormakevar(field.name), object_type::formfield,
                {std::to_string(column), std::to_string(row), std::to_string(field.length),
                 field.name, colour});
        row += rows_per_form_field;
    }
}

void object_list::drawobjs(engine::variable& bound, std::string_view value) {
    // The variable must have at least one object here. The newest one alone decides whether a
    // repeated value is drawn again.
    const object_type newest = numbered(bound.objects.front()).type();
    const bool shows_repeats = newest == object_type::formfield || newest == object_type::track;
    const engine::valnode* held = engine::first_value(&bound);
    // A value that differs from the held one only in case counts as unchanged.
    if (held && !shows_repeats && base::nocase_equal(held->text(), value)) return;

    for (const std::size_t number : bound.objects) {
        dispobj& object = numbered(number);
        // Tracks alone do not turn the mouse on. Asking again while it is on costs nothing, as
        // listen returns at once.
        if (object.type() != object_type::track) with_.screen.mouse().listen(true);
        object.draw(value);
    }
}

void object_list::eraseobjs(engine::variable& bound) {
    for (const std::size_t number : bound.objects) numbered(number).eraseobj();
}

void object_list::eraseobjs() {
    for (const auto& object : dispobjs_) object->eraseobj();
    leave_fields();
}

void object_list::pollobjs() {
    mouse_driver& mouse = with_.screen.mouse();
    // A busy mouse counts as input even when the console has nothing waiting, because a press
    // noted earlier may still be untaken.
    if (!with_.console.input_waiting() && !mouse.busy()) return;

    // A press that GETMOUSE has seen is older than any key that waits.
    if (!mouse.busy() && with_.console.key_waiting()) {
        take_key();
        return;
    }
    if (const std::optional<mouse_state> press = mouse.take_press()) clickobj(*press);
    // Waits for the release, so that holding the button down does not keep the next poll busy.
    mouse.mousewaitup();
}

void object_list::await_input() {
    // A press that GETMOUSE has seen is waiting already.
    if (!with_.screen.mouse().busy()) with_.console.await_input();
}

void object_list::take_key() {
    switch (with_.console.read_key()) {
    case platform::key::ctrl_c: platform::end_by_interrupt();
    case platform::key::tab: tab_to(curfield_ + 1); break;
    // Going back stops at the first field instead of wrapping round.
    case platform::key::shift_tab: tab_to(std::max(curfield_ - 1, 1)); break;
    default: break;
    }
}

void object_list::tab_to(int number) {
    const dispobj* field = nullptr;
    // Recounts from the newest object. If the number is past the end, the loop runs out with the
    // last field chosen and curfield_ set to its position: with three fields, asking for 4 gives
    // 3. Without form fields it stays 0 and nothing is clicked.
    curfield_ = 0;
    for (const auto& object : dispobjs_) {
        if (object->type() != object_type::formfield) continue;
        field = object.get();
        if (++curfield_ == number) break;
    }
    if (!field || !field->drawn()) return;
    // Far enough in to miss the box of a field in the row above.
    const point inside{field->hit_box().left + 3, field->hit_box().top + 4};
    clickobj({.where = inside, .reach = {inside.x, inside.y, inside.x, inside.y}});
}

void object_list::clickobj(const mouse_state& press) {
    // The list is fixed before the first click, so objects drawn by rules that fire on the way are
    // not added to it.
    for (dispobj* object : objects_under(press)) {
        // The rules that an earlier object's value fired may have erased this one.
        if (!object->drawn()) continue;
        if (const std::optional<std::string> value = object->click(press, with_.screen.mouse())) {
            with_.inference.assignval(object->bound(), *value);
        }
    }
}

/// A terminal's click reaches over several pixels, and so perhaps over the neighbours of what it
/// hits squarely. Those give way. Hot regions lie under other objects on purpose, so they give way
/// only to each other.
std::vector<dispobj*> object_list::objects_under(const mouse_state& press) const {
    std::vector<dispobj*> reached;
    for (const auto& object : dispobjs_) {
        if (object->drawn() && object->hit_box().overlaps(press.reach)) {
            reached.push_back(object.get());
        }
    }
    const auto is_hit = [&](const dispobj* object) {
        return object->hit_box().contains(press.where);
    };
    std::vector<dispobj*> clicked;
    std::ranges::copy_if(reached, std::back_inserter(clicked), [&](const dispobj* object) {
        // An object stays if it is hit squarely, or if no object of its own kind is. Say the reach
        // touches two buttons and a hot region, and only the first button is hit squarely: the
        // second button drops out, but the region stays. The newest-first order is kept.
        return is_hit(object) || std::ranges::none_of(reached, [&](const dispobj* rival) {
                   return is_hit(rival) && is_region(rival) == is_region(object);
               });
    });
    return clicked;
}

}  // namespace kelvora::data
