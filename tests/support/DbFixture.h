#pragma once
// Game databases for tests: a fresh file with the schema and the rows whose keys the game
// assumes (keys only; every other column empty), in any folder or in a TestGame's folder.
#include "TestGame.h"
#include "data/Database.h"
#include "data/Schema.h"
#include "data/View.h"
#include <QString>
#include <memory>
#include <utility>
#include <vector>

namespace testing_support {

using RowValues = std::vector<std::pair<QString, QVariant>>;

// Writes folder/stshv11.zqa with the 17 tables; with fixedRows, also one row per fixed key,
// the single Comandante and StocksORX rows and two Orbital1 frames. Contratados stays empty.
// Fails (false, with the reason) if the file exists.
bool makeGameDatabase(const QString& folder, bool fixedRows = true, QString* error = nullptr);
QString gameDatabasePath(const QString& folder);

// The database the build installs, when the build has made it.
QString installedDatabasePath();
bool installedDatabaseExists();
// Copies the installed file into folder (false when there is none).
bool copyInstalledDatabase(const QString& folder);
// Copies the installed file into g's folder and opens it there as g's database (false when
// there is none or it does not open).
bool openInstalledDatabase(TestGame& g, std::unique_ptr<data::Database>& db);

// A TestGame whose folder holds a fresh fixture database, open as ctx.db.
struct TestGameWithDb : TestGame {
    std::unique_ptr<data::Database> db;
    explicit TestGameWithDb(bool fixedRows = true);
    ~TestGameWithDb();
    data::Database& d() { return *db; }
    // Adds a row straight into the file (not through a view).
    void insert(const QString& table, const RowValues& values);
};

// A crew row for Contratados with the columns the tests use most.
RowValues crewRow(const QString& nome, const QString& profissao, const QString& area, int saude = 100);

// A fit, hired crew member written straight into the file (health 90, stress and fatigue 10,
// intelligence 100, experience 20, a contract of 15000), as a hire at the station leaves one.
void addCrewMember(data::Database& db, const QString& name, const QString& profession, const QString& post);

// Fifteen specialists, each at the post of his trade: with the commander, a full ship, whose
// studies, treatment, supervision and maintenance all have someone to work with.
struct CrewPost {
    const char* name;
    const char* profession;
    const char* post;
};
extern const CrewPost kFullCrew[15];

}  // namespace testing_support
