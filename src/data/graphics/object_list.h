#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "data/graphics/dispobj.h"
#include "data/graphics/graphics_screen.h"
#include "dbase/slot_table.h"
#include "winlib/keyboard.h"

namespace kelvora::data {

/// The display objects of a rule base: makes them, draws them, and passes on clicks and Tab.
class object_list final : public engine::display_objects {
public:
    /// All of these must outlive the list.
    struct collaborators {
        graphics_screen& screen;
        platform::console& console;
        winlib::keyboard& keys;
        winlib::window_stack& windows;
        const shell_services& shell;
        engine::inference& inference;
        engine::variable_store& variables;
        const dbase::file_opener& opener;
        dbase::slot_table& databases;
    };

    explicit object_list(const collaborators& with) : with_(with) {}

    void dropobjs() override { dispobjs_.clear(); }
    void makeobj(engine::variable& bound, engine::object_type type,
                 const engine::object_operands& operands) override;
    void makedbform(std::string_view name, int column, int row,
                    const std::optional<std::string>& colour) override;
    void drawobjs(engine::variable& bound, std::string_view value) override;
    void eraseobjs(engine::variable& bound) override;
    void pollobjs() override;
    void await_input() override;

    /// Before a consultation or an edit: erases every object, and no form field is current.
    void eraseobjs();
    /// The next Tab goes to the first form field.
    void leave_fields() { curfield_ = 0; }

private:
    std::unique_ptr<dispobj> make(const declaration& declared) const;
    /// Variables know their objects by the order in which they were made, from 0.
    dispobj& numbered(std::size_t number) const {
        return *dispobjs_[dispobjs_.size() - 1 - number];
    }
    void take_key();
    void tab_to(int number);
    void clickobj(const mouse_state& press);
    std::vector<dispobj*> objects_under(const mouse_state& press) const;

    collaborators with_;
    /// Newest first, which is the order for clicks and for Tab.
    std::deque<std::unique_ptr<dispobj>> dispobjs_;
    /// Counted from 1; 0 before the first Tab.
    int curfield_ = 0;
};

}  // namespace kelvora::data
