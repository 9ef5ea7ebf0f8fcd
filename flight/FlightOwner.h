#pragma once
// What the flight screen's two other owners share: the navigation (navigation/) and the crew
// life (life/) each keep their controls, timers, variables and routines in a class of their
// own folder, owned by the flight screen. They reach the frame's controls, its views and its
// routines through form(), and each other through form().navigation() and form().crewLife().
#include "ui/FormPart.h"

class RotasNavegacao;

class FlightOwner : public ui::FormPart {
public:
    explicit FlightOwner(RotasNavegacao& form);
    RotasNavegacao& form() const { return form_; }

    // The owner's controls, made in the form's build: first what lies on the sector picture,
    // under the console; later what goes on or over the console, once the frame's panels exist.
    virtual void buildOnSector() {}
    virtual void buildOnConsole() {}
    // The owner's variables take their values in the form's load (which runs once per run),
    // after the frame's own, with the form's views open.
    virtual void load() {}

private:
    RotasNavegacao& form_;
};
