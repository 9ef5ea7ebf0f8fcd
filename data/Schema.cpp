/*
 * Describes the game's tables once, in build(), and derives from that description the SQL that
 * creates them, the integer ranges and the row inserts. Text columns that carry an index get a
 * second column holding a folded form of the text, and the index stands on that one, so searches
 * and uniqueness ignore case. Code that writes such a text must write its folded form too, as
 * insertRow does. schema() keeps the tables for the whole run, so pointers to them and to their
 * columns can be held. The functions here work on a raw sqlite3 handle and open no Database.
 */
#include "data/Schema.h"
#include "data/SqlValue.h"
#include <sqlite3.h>
#include <algorithm>

namespace data {

// Number counts as an integer: it has the 32-bit range of Int32 and is stored as INTEGER.
bool isInteger(Kind k) { return k == Kind::Int16 || k == Kind::Int32 || k == Kind::Number; }
bool isText(Kind k) { return k == Kind::Text || k == Kind::YesNo || k == Kind::Memo; }

// The 0 for other kinds is not a limit, so test isInteger first, as schemaStatements does.
int64_t minOf(Kind k) {
    switch (k) {
    case Kind::Int16: return INT16_MIN;
    case Kind::Int32:
    case Kind::Number: return INT32_MIN;
    default: return 0;
    }
}

int64_t maxOf(Kind k) {
    switch (k) {
    case Kind::Int16: return INT16_MAX;
    case Kind::Int32:
    case Kind::Number: return INT32_MAX;
    default: return 0;
    }
}

const char* kindName(Kind k) {
    switch (k) {
    case Kind::Text: return "text";
    case Kind::YesNo: return "yes/no";
    case Kind::Memo: return "memo";
    case Kind::Int16: return "int16";
    case Kind::Int32: return "int32";
    case Kind::Number: return "number";
    case Kind::Picture: return "picture";
    }
    return "?";
}

namespace {

// Widths of the texts: 25 where the enrolment limits them, else wide enough for every
// post, state and description the game writes.
constexpr int kName = 25;
constexpr int kText = 255;
// Wide enough for "OFF", which the new game writes to Estado in ModulosORX, as well as for "S" and
// "N".
constexpr int kYesNo = 3;

Column text(const char* n, int size = kText) { return {QString::fromUtf8(n), Kind::Text, size}; }
Column yesno(const char* n) { return {QString::fromUtf8(n), Kind::YesNo, kYesNo}; }
// Only text and yesno columns carry a width; a memo has size 0, like the numbers and pictures.
Column memo(const char* n) { return {QString::fromUtf8(n), Kind::Memo, 0}; }
Column i16(const char* n) { return {QString::fromUtf8(n), Kind::Int16, 0}; }
Column i32(const char* n) { return {QString::fromUtf8(n), Kind::Int32, 0}; }
Column number(const char* n) { return {QString::fromUtf8(n), Kind::Number, 0}; }
Column picture(const char* n) { return {QString::fromUtf8(n), Kind::Picture, 0}; }
Index key(const char* n, const char* col) { return {QString::fromUtf8(n), QString::fromUtf8(col), true}; }
// For columns where several rows may share a value. schemaStatements adds the row number to such
// an index instead of making it unique.
Index repeated(const char* n, const char* col) { return {QString::fromUtf8(n), QString::fromUtf8(col), false}; }

QStringList list(std::initializer_list<const char*> items) {
    QStringList out;
    for (const char* s : items) out << QString::fromUtf8(s);
    return out;
}

// Where a table lists its keys, the first of the two numbers before the list is the length of that
// list, so a new key changes both. The column and index names are used as literals by the views,
// the saves and the new game, and a renamed one is no longer found there.
std::vector<Table> build() {
    std::vector<Table> t;

    // With no index, Comandante has no key to search by: writeRow reaches its single row with a
    // null key, and Nome gets no folded column.
    t.push_back({"Comandante",
                 {text("Nome", kName), i16("Idade"), text("NomeNave", kName), text("Companhia", kName),
                  i32("Verba"), i16("Experiencia"), i16("Conhecimentos"), i16("TotElementos")},
                 {}, 1, 1, {}});

    // Three of the texts are indexed, so each row also stores Nome__key, Profissao__key and
    // Area__key. Nome is unique, so two members whose names differ only in case cannot both be
    // stored.
    t.push_back({"Contratados",
                 {text("Nome"), text("Profissao"), text("Area"), text("StatusA"), text("StatusB"),
                  i16("Saude"), i16("Stress"), i16("Fadiga"), i16("QI"), i16("ExpTrip"), i32("Valor"),
                  picture("Foto")},
                 {key("IndContratado", "Nome"), repeated("IndProf", "Profissao"), repeated("IndArea", "Area")},
                 0, -1, {}});

    // Area has no index here, unlike in Contratados, so it has no folded column and a search by
    // area has to walk the table.
    t.push_back({"Disponiveis",
                 {text("Nome"), text("Profissao"), text("Area"), text("StatusA"), text("StatusB"),
                  i16("Saude"), i16("Stress"), i16("Fadiga"), i32("Valor"), picture("Foto")},
                 {key("IndNomDisp", "Nome")},
                 32, -1,
                 list({"Karim Haddad", "Gaspar Meireles", "Daniela Rebelo", "Marta Quintela", "Helga Strand",
                       "Teodoro Salgado", "Edgar Vlahos", "Wei Haotian", "Brent Holloway", "Elias Monforte",
                       "Teresa Godinho", "Nadine Carrel", "Artur Cabral", "Silvio Brandao", "Rosana Fonseca",
                       "Kenji Arakawa", "Yolanda Tomaz", "Tiago Pacheco", "Judite Montemor", "Dmitri Volkan",
                       "Amadeu Falcao", "Kiara Lindqvist", "Megan Whitlock", "Hao Mingyu", "Leopoldo Antunes",
                       "Paloma Echeverri", "Dieter Haussmann", "Lupita Ocampo", "Ignacio Belmonte",
                       "Vasco Barreto", "Sabrina Mourao", "Ettore Rinaldi"})});

    // IndPesquisa is the index on Nome; it has nothing to do with the column Pesquisa.
    t.push_back({"Nave",
                 {text("Nome"), i16("QuantUnid"), i16("Estado"), yesno("Activo"), yesno("Pesquisa"),
                  text("TipoID"), number("UnidRequeridas"), picture("Imagem")},
                 {key("IndPesquisa", "Nome")},
                 22, 22,
                 list({"CPU1", "CPU2", "CPU3", "DSM", "EPS", "IA", "LPExtractores", "Laser", "ModMedicina",
                       "ModNatureza", "ModRecriativo", "ModTreino", "ModHP", "Laboratorio", "PS", "Reactores",
                       "Sondas", "SRM", "SV1", "SV2", "SV3", "IP"})});

    // Stock is an Int16, so a value above 32767 is refused by the column's CHECK.
    t.push_back({"NaveStocks",
                 {text("Nome"), i16("Stock")},
                 {key("IndStock", "Nome")},
                 33, 33,
                 list({"BMinerais", "BVitaminas", "DECosmica", "RAgua", "ROxigenio", "DVDs", "Jogos",
                       "CDs Audio", "Eq. Digital", "Eq. Audio", "Livros", "Revistas", "Medicamentos",
                       "Mobiliario", "Decorativas", "Vestuario", "Cosmeticos", "Robots Engenheiros",
                       "Robots Reparadores", "Robots Cientistas", "Software", "Hardware", "Modulos",
                       "Componentes", "Ferramentas", "ModGer", "ModEsc", "ModDep", "ModEng", "ModRob",
                       "ModHab", "Aerogel", "Upgrades"})});

    {
        std::vector<Column> c{text("Base")};
        // These 44 names must cover the fields the new game writes to a platform; a field missing
        // here would make that write fail.
        for (const char* n : {"Astronautas", "Negociantes", "Engenheiros", "Cientistas", "Reparadores", "Agua",
                              "Oxigenio", "Energia", "Alimentos", "Minerais", "Dvds", "Jogos", "CdsAudio",
                              "EqDigital", "EqAudio", "Livros", "Revistas", "Medicamentos", "Mobiliario",
                              "Decorativas", "Vestuario", "Cosmeticos", "Software", "Hardware", "Modulos",
                              "Componentes", "Ferramentas", "Aerogel", "Geradores", "Escudos", "Depositos",
                              "Engenharia", "Robotica", "Habitat", "ModInst_G", "ModInst_E2", "ModInst_D",
                              "ModInst_E", "ModInst_R", "ModInst_H", "Extructura", "Defesa", "Actividade",
                              "MoralBas"})
            c.push_back(i16(n));
        t.push_back({"Plataformas", std::move(c), {key("IndPC", "Base")}, 6, 6,
                     list({"TARSA", "JUPITER", "SATURNO", "NEPTUNO", "PLUTÃO", "PIRATA"})});
    }

    t.push_back({"StocksORX", {i16("Oxigenio"), i16("Agua"), i16("Vitaminas")}, {}, 1, 1, {}});

    // Estado is a yes/no text here and holds "ON" or "OFF", while the column of the same name in
    // Nave is a number.
    t.push_back({"ModulosORX",
                 {text("Nome"), yesno("Estado"), yesno("PremioAtr"), number("PremioVal"), i16("QtMinStk"),
                  number("QtMinTot"), number("QtMinUnit"), i16("PartesStk"), number("PartesReq"),
                  memo("DescreveMods"), text("ModMsg"), picture("FotoMods")},
                 {key("IndMods", "Nome")},
                 11, 11,
                 list({"Experimental", "Geradores Energia", "Habitat", "Laboratorio", "Medico", "Paineis Solares",
                       "Plataformas Termicas", "Reciclagem", "Robotica", "Suporte Alimentar", "Suporte Geral"})});

    // The new game builds these names from the numbers 1 to 10, so the pattern has to stay.
    t.push_back({"Artefactos",
                 {text("Nome"), i16("NumArt"), text("Descreve"), picture("Imagem")},
                 {key("IndArt", "Nome")},
                 10, 10,
                 list({"Artefacto1", "Artefacto2", "Artefacto3", "Artefacto4", "Artefacto5", "Artefacto6",
                       "Artefacto7", "Artefacto8", "Artefacto9", "Artefacto10"})});

    // Each row has both value columns, and the type of the game variable decides which one is
    // used. The keys are those of kGuardadas in the saves.
    t.push_back({"Variaveis",
                 {text("Nome"), number("ValorNum"), text("ValorChar")},
                 {key("IndVar", "Nome")},
                 18, 18,
                 list({"dia", "mes", "ano", "AlertaDE", "AlertaRO", "AlertaBV", "AlertaRA", "diaDE", "diaRO",
                       "diaBV", "diaRA", "ExtractorPousado", "Virus", "IA", "LPE", "PE", "TotalSaude",
                       "MediaSaude"})});

    // The key is the place and not the player, so one name can hold several places.
    t.push_back({"Recordes",
                 {text("Lugar"), text("Nome"), i16("Idade"), i16("Conhecimentos"), i16("Experiencia"), i32("Verba"),
                  number("TotPontos")},
                 {key("IndLugar", "Lugar")},
                 3, 3, list({"1ª Posição", "2ª Posição", "3ª Posição"})});

    t.push_back({"GenteSos",
                 {text("Nome"), picture("Foto")},
                 {key("IndNomSos", "Nome")},
                 21, -1,
                 list({"Androide", "Androide2", "LugardoMorto", "Duarte Lemos", "Olinda Ribas", "Heitor Caldas",
                       "Marisa Ferraz", "Sofia Arrais", "Beatriz Moura", "Rodrigo Sampaio", "Telma Rosado",
                       "Bruno Maltez", "Natan Queiroga", "Ursula Mendes", "Vanda Pimentel", "Otavio Barcelos",
                       "Greta Nunes", "Henrik Wolter", "Odette Fabre", "Iracema Quental", "Ramiro Ibarra"})});

    t.push_back({"Sondas",
                 {text("Nome"), memo("InfoPlaneta"), picture("FotoPlaneta")},
                 {key("IndSonda", "Nome")},
                 11, -1,
                 list({"SOL", "TERRA", "LUA", "JUPITER", "SATURNO", "TARSA", "VENUS", "URANO", "PLUTÃO", "NEPTUNO",
                       "MERCURIO"})});

    {
        // The keys are listed as text although Ref is an Int16. Being a number, Ref has no folded
        // column, and IndRef stands on Ref itself.
        QStringList refs;
        for (int i = 1; i <= 20; ++i) refs << QString::number(i);
        t.push_back({"InfoCosmo",
                     {i16("Ref"), memo("Assunto"), text("Tema"), yesno("Valida"), picture("Foto")},
                     {key("IndRef", "Ref")},
                     20, -1, refs});
    }

    t.push_back({"Contactos",
                 {text("Nome"), memo("Info"), text("DescreveAccao"), picture("Imagem")},
                 {key("IndContacto", "Nome")},
                 12, -1,
                 list({"Satelite Z5", "Melhoramentos", "Melhoramentos - Missão mal sucedida",
                       "Melhoramentos - Missão bem sucedida", "Reforço na Defesa", "Projecto Musical",
                       "Financiamento em Plutão", "Reportagem", "Construção de Módulos", "Via Jupiter",
                       "Via Jupiter - Missão bem sucedida", "Via Jupiter - Missão mal sucedida"})});

    t.push_back({"ImagensCamera",
                 {text("Nome"), picture("Imagem")},
                 {key("IndCamera", "Nome")},
                 13, -1,
                 list({"CameraORX", "CameraORX2", "CameraSatelite", "CameraJupiter", "CameraTarsa", "CameraMercurio",
                       "CameraNeptuno", "CameraPlutao", "CameraSaturno", "CameraSol", "CameraTerra", "CameraUrano",
                       "CameraVenus"})});

    // Without an index, a single row can be updated only by its place, through writeRowAt.
    t.push_back({"Orbital1", {picture("Imagem")}, {}, 2, -1, {}});
    return t;
}

// Returns false so that callers can report and leave in one statement; error may be null when
// nobody wants the reason.
bool fail(QString* error, const QString& why) {
    if (error) *error = why;
    return false;
}

bool exec(sqlite3* db, const QByteArray& sql, QString* error) {
    char* msg = nullptr;
    if (sqlite3_exec(db, sql.constData(), nullptr, nullptr, &msg) == SQLITE_OK) return true;
    // The message is copied into a QString before it is freed, since SQLite allocated it.
    // sqlite3_free accepts null, so the fallback to sqlite3_errmsg needs no case of its own.
    const QString why = QString::fromUtf8(msg ? msg : sqlite3_errmsg(db));
    sqlite3_free(msg);
    return fail(error, why);
}

const char* sqlType(Kind k) {
    if (isInteger(k)) return "INTEGER";
    if (k == Kind::Picture) return "BLOB";
    return "TEXT";
}

}  // namespace

// Ignores case but does not normalize accents as foldKey does, so a name must use the same
// characters as build(). The pointer leads into this table's own columns, which lets insertRow
// compare columns by address.
const Column* Table::column(QStringView n) const {
    for (const Column& c : columns)
        if (c.name.compare(n, Qt::CaseInsensitive) == 0) return &c;
    return nullptr;
}

// Gives the position instead of a pointer, which actualiza uses as part of the key to its stored
// statements; -1 when there is no such column.
int Table::columnIndex(QStringView n) const {
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name.compare(n, Qt::CaseInsensitive) == 0) return int(i);
    return -1;
}

const Index* Table::index(QStringView n) const {
    for (const Index& i : indexes)
        if (i.name.compare(n, Qt::CaseInsensitive) == 0) return &i;
    return nullptr;
}

// Built on the first call and constant from then on. The maps in the saves use the addresses of
// these tables as keys, so the vector must not be rebuilt or grow later.
const std::vector<Table>& schema() {
    static const std::vector<Table> tables = build();
    return tables;
}

const Table* findTable(QStringView name) {
    for (const Table& t : schema())
        if (t.name.compare(name, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Composing first makes "Ã" the same whether it came as one character or as A with a combining
// tilde; case folding then turns "PLUTÃO" into "plutão". Stored keys were made with this function,
// so changing it would leave the rows of existing files unfindable.
QString foldKey(const QString& s) {
    return s.normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString foldColumnName(const QString& column) { return column + QStringLiteral("__key"); }

// The names are compared exactly, so an index in build() must spell its column just as the column
// is declared, or the text silently gets no folded column.
bool hasFoldColumn(const Table& t, const Column& c) {
    if (!isText(c.kind)) return false;
    for (const Index& i : t.indexes)
        if (i.column == c.name) return true;
    return false;
}

std::vector<SchemaStatement> schemaStatements() {
    std::vector<SchemaStatement> out;
    for (const Table& t : schema()) {
        // An INTEGER PRIMARY KEY is SQLite's own row number, which gives the stored order that
        // walks and writeRowAt rely on.
        QByteArray sql = "CREATE TABLE " + quoted(t.name) + " (" + kRowColumn + " INTEGER PRIMARY KEY";
        for (const Column& c : t.columns) {
            sql += ", " + quoted(c.name) + " " + sqlType(c.kind);
            // The range is enforced by the database itself: for an Int16, BETWEEN -32768 AND
            // 32767. A null passes, because SQLite rejects a row only when the check is false.
            if (isInteger(c.kind))
                sql += " CHECK (" + quoted(c.name) + " BETWEEN " + QByteArray::number(qlonglong(minOf(c.kind))) +
                       " AND " + QByteArray::number(qlonglong(maxOf(c.kind))) + ")";
            if (hasFoldColumn(t, c)) sql += ", " + quoted(foldColumnName(c.name)) + " TEXT";
        }
        // The table goes out before its indexes, which could not be created without it.
        out.push_back({t.name, sql + ")"});
        for (const Index& i : t.indexes) {
            // c is used without a test, so every index in build() has to name a column of its own
            // table.
            const Column* c = t.column(i.column);
            const QString indexed = hasFoldColumn(t, *c) ? foldColumnName(c->name) : c->name;
            // Rows that share a key stay in the order they were added.
            if (i.unique)
                out.push_back({i.name, "CREATE UNIQUE INDEX " + quoted(i.name) + " ON " + quoted(t.name) + " (" +
                                           quoted(indexed) + ")"});
            else
                out.push_back({i.name, "CREATE INDEX " + quoted(i.name) + " ON " + quoted(t.name) + " (" +
                                           quoted(indexed) + ", " + kRowColumn + ")"});
        }
    }
    return out;
}

bool createTables(sqlite3* db, QString* error) {
    // One script in one transaction. The two marks that identify the file are written inside it as
    // well, so a creation that fails leaves no file marked but lacking tables.
    QByteArray sql = "BEGIN;\n";
    for (const SchemaStatement& s : schemaStatements()) sql += s.sql + ";\n";
    sql += "PRAGMA application_id = " + QByteArray::number(kApplicationId) + ";\n";
    sql += "PRAGMA user_version = " + QByteArray::number(kSchemaVersion) + ";\n";
    sql += "COMMIT;\n";
    if (!exec(db, sql, error)) {
        // sqlite3_exec stops at the first error and leaves the transaction open, so it is ended
        // here. The null keeps the first reason in error from being replaced.
        exec(db, "ROLLBACK", nullptr);
        return false;
    }
    // SQLite cannot switch to WAL inside a transaction, so this comes after COMMIT. If only this
    // step fails, the result is false although the tables are already stored.
    return exec(db, "PRAGMA journal_mode = WAL", error);
}

// Lists what an insert must add for the columns its caller left out. given receives a column's
// position in the table. The folded column of a given text is left to the caller.
std::vector<std::pair<QString, QVariant>> unwrittenColumns(const Table& t, const std::function<bool(int)>& given,
                                                           bool numbersAtZero) {
    std::vector<std::pair<QString, QVariant>> out;
    for (size_t i = 0; i < t.columns.size(); ++i) {
        if (given(int(i))) continue;
        const Column& c = t.columns[i];
        // Without numbersAtZero an omitted number is not listed and stays null in the new row.
        if (numbersAtZero && isInteger(c.kind)) out.emplace_back(c.name, QVariant(qlonglong(0)));
        if (hasFoldColumn(t, c)) out.emplace_back(foldColumnName(c.name), QString());
    }
    return out;
}

bool insertRow(sqlite3* db, const Table& table, const std::vector<std::pair<QString, QVariant>>& values,
               QString* error) {
    QByteArray names, params;
    std::vector<QVariant> stored;
    // Name, placeholder and value are added together, so the nth "?" belongs to the nth stored
    // value.
    auto add = [&](const QString& col, const QVariant& v) {
        if (!names.isEmpty()) { names += ", "; params += ", "; }
        names += quoted(col);
        params += "?";
        stored.push_back(v);
    };
    for (const auto& [name, value] : values) {
        // The stored name comes from the schema's column and not from the caller, so the caller
        // may write it in any case.
        const Column* c = table.column(name);
        if (!c) return fail(error, QStringLiteral("%1 has no column %2").arg(table.name, name));
        auto v = toStored(*c, value, error);
        if (!v) return false;
        add(c->name, *v);
        // A null text gets an empty QString as its key, the same value unwrittenColumns gives when
        // the text is left out.
        if (hasFoldColumn(table, *c)) add(foldColumnName(c->name), v->isNull() ? QString() : foldKey(v->toString()));
    }
    const auto given = [&](int i) {
        // Both sides point into table.columns, so a column counts as given however the caller
        // spelled its case.
        return std::any_of(values.begin(), values.end(),
                           [&](const auto& p) { return table.column(p.first) == &table.columns[size_t(i)]; });
    };
    for (const auto& [name, value] : unwrittenColumns(table, given, false)) add(name, value);
    // An empty column list is not valid SQL. This happens when no values are given and no text is
    // indexed, as with an empty row of Orbital1.
    const QByteArray sql = names.isEmpty()
        ? "INSERT INTO " + quoted(table.name) + " DEFAULT VALUES"
        : "INSERT INTO " + quoted(table.name) + " (" + names + ") VALUES (" + params + ")";
    sqlite3_stmt* st = nullptr;
    // When preparing fails, st stays null, so there is nothing to finalize on that way out.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &st, nullptr) != SQLITE_OK)
        return fail(error, QString::fromUtf8(sqlite3_errmsg(db)));
    // SQLite numbers its parameters from 1, hence the + 1.
    for (size_t i = 0; i < stored.size(); ++i) bindStored(st, int(i) + 1, stored[i]);
    const int rc = sqlite3_step(st);
    // The result of the step is kept in rc, so the statement is released on success and failure
    // alike before it is judged.
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) return fail(error, QString::fromUtf8(sqlite3_errmsg(db)));
    return true;
}

}  // namespace data
