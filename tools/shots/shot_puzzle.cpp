// The satellite repair at the start, part-way and solved.
#include "Shots.h"
#include "data/Database.h"
#include "data/View.h"
#include "flight/ReparaSatelitePuzzle1.h"

ORX_SHOT(puzzle) {
    data::Database* db = env.openDatabase("puzzle shots");
    if (!db) return;
    {
        // The technician is written before the form is shown, and the block closes the view first.
        data::View crew(*db, "Contratados");
        crew.AddNew();
        crew.set("Nome", QStringLiteral("Técnico de Ensaio"));
        crew.set("Profissao", QStringLiteral("Eng. Sis. Comunicação"));
        crew.Update();
    }
    auto* f = env.c().forms().get<ReparaSatelitePuzzle1>(screens::ReparaSatelitePuzzle1);
    f->Show();
    env.save(*f, "puzzle_start");
    f->SSCommand2->click();
    // Two of the three components dropped give the part-way picture; the third, Componente1,
    // completes the repair.
    f->Componente3->dropOnto(f->Resistor);
    f->Componente2->dropOnto(f->Resistor);
    env.save(*f, "puzzle_partway");
    f->Componente1->dropOnto(f->Resistor);
    f->SSCommand1->hover();
    env.save(*f, "puzzle_solved");
    // The form is unloaded before the context loses its database.
    f->Unload();
    env.c().db = nullptr;
}
