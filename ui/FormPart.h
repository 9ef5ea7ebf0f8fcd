#pragma once
// A part of a form's code in a class of its own, for a form that several folders fill in: it
// makes controls on the form's window (unload sets their members back to null, as it does the
// form's own) and reaches the game context. The form owns its parts (Form::addPart) and builds
// and loads them in its own build and load, where their controls and values belong.
#include "ui/Form.h"
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

class FormPart {
public:
    explicit FormPart(Form& form) : form_(form) {}
    virtual ~FormPart() = default;
    FormPart(const FormPart&) = delete;
    FormPart& operator=(const FormPart&) = delete;

    GameContext& ctx() const { return form_.ctx(); }

protected:
    // As the form's own: a control in a container (the window when none) tied to a member.
    template <class T, class... Args>
    T* make(T*& slot, const QString& name, QWidget* container = nullptr, Args&&... args) {
        return form_.make(slot, name, container, std::forward<Args>(args)...);
    }
    Timer* makeTimer(Timer*& slot, const QString& name, int intervalMs, bool enabled) {
        return form_.makeTimer(slot, name, intervalMs, enabled);
    }
    template <class T, class... Args>
    T* makeLoose(QWidget* container, Args&&... args) {
        return form_.makeLoose<T>(container, std::forward<Args>(args)...);
    }
    template <class T>
    void track(std::vector<T*>& v) { form_.track(v); }

private:
    Form& form_;
};

// The one maker of a part that another folder provides, for forms of type F. The folder
// registers it at start (ORX_REGISTER_FORM_PART); without one the form gets the part's own
// class, whose routines do nothing. The last registration wins.
template <class Owner, class F>
class PartFactory {
public:
    using Maker = std::function<std::unique_ptr<Owner>(F&)>;
    static void set(Maker m) { maker() = std::move(m); }
    static std::unique_ptr<Owner> make(F& form) {
        return maker() ? maker()(form) : std::make_unique<Owner>(form);
    }

private:
    static Maker& maker() {
        static Maker m;
        return m;
    }
};

}  // namespace ui

// Put in the part's .cpp: ORX_REGISTER_FORM_PART(NavigationOwner, Navigation);
#define ORX_REGISTER_FORM_PART(Interface, Class)                                             \
    namespace {                                                                              \
    const bool orx_part_registered_##Class = [] {                                            \
        Interface::Factory::set([](auto& form) { return std::unique_ptr<Interface>(new Class(form)); }); \
        return true;                                                                         \
    }();                                                                                     \
    }
