// The contact chain: after every step of the ship each object in turn is asked whether the
// ship has met it, always in this order and each to its end, whatever the earlier ones did (a
// contact that stops the ship does not stop the chain).
#include "navigation/Navigation.h"
#include "ui/Controls.h"

// Each slot is a routine of its group's file (navigation/<Group>.cpp), empty until that group
// is built: hazards (Perigos.cpp) and the station and satellite (EstacaoSatelite.cpp) and the
// encounters (Encontros.cpp) by issue 21; the portals and the conductor (Portais.cpp) and the
// other commander's ship (NaveCmd2.cpp) by issue 20; the rescue (Resgate.cpp) by issue 22.
const std::vector<Navigation::ContactSlot>& Navigation::contactSlots() {
    static const std::vector<ContactSlot> chain{
        {"DescobreBNegro", &Navigation::DescobreBNegro},            // Buraco1
        {"DescobreAsteroide4", &Navigation::DescobreAsteroide4},    // Asteroide4
        {"DescobrePoeira1", &Navigation::DescobrePoeira1},          // Poeira1
        {"DescobrePoeira2", &Navigation::DescobrePoeira2},          // Poeira2
        {"DescobreORX", &Navigation::DescobreORX},                  // the station, ORX
        {"DescobreVentoSolar1", &Navigation::DescobreVentoSolar1},  // VentoSolar1
        {"DescobreVentoSolar2", &Navigation::DescobreVentoSolar2},  // VentoSolar2
        {"DescobreVentoSolar3", &Navigation::DescobreVentoSolar3},  // VentoSolar3
        {"DescobreAsteroide1", &Navigation::DescobreAsteroide1},    // Asteroide1
        {"DescobreAsteroide2", &Navigation::DescobreAsteroide2},    // Asteroide2
        {"DescobreAsteroide3", &Navigation::DescobreAsteroide3},    // Asteroide3
        {"DescobreSatelite", &Navigation::DescobreSatelite},        // Satelite
        {"DescobreHP", &Navigation::DescobreHP},                    // ImageHPon
        {"DescobreCondutor", &Navigation::DescobreCondutor},        // ImgCondutor
        {"DescobreCampMag", &Navigation::DescobreCampMag},          // ImgCampMag
        {"DescobreCapsula", &Navigation::DescobreCapsula},          // ImgCapsula
        {"DescobreObjSOS", &Navigation::DescobreObjSOS},            // ObjSos
        {"DescobreNavSos", &Navigation::DescobreNavSos},            // NavSOS
        {"DescobreZonaXorx", &Navigation::DescobreZonaXorx},        // ZonaX
        {"DescobrePortal1", &Navigation::DescobrePortal1},          // Portal
        {"DescobrePortal2", &Navigation::DescobrePortal2},          // Portal2
        {"DescobrePortal3", &Navigation::DescobrePortal3},          // Portal3
        {"DescobreNavCmd2", &Navigation::DescobreNavCmd2},          // ImgNavCmd2
        {"DescobreEqSobrevive", &Navigation::DescobreEqSobrevive},  // ImgEqSobrevive
        {"DescobreMedikit", &Navigation::DescobreMedikit},          // ImgMedKit
    };
    return chain;
}

void Navigation::contactChain() {
    for (const ContactSlot& slot : contactSlots()) runContact(slot);
}

void Navigation::runContact(const ContactSlot& slot) {
    if (onContact) onContact(slot.name);
    (this->*slot.test)();
}

bool Navigation::metShip(const ui::Control* object) const { return object && Nave && nav::meet(*object, *Nave); }
