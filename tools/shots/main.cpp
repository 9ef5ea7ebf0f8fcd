// Writes a PNG of every form that exists, in its main states: orx_shots OUTDIR [scene...]
#include "Shots.h"
#include "data/Schema.h"
#include "data/View.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QPainter>
#include <QStringList>
#include <cstdio>
#include <map>

namespace shots {

namespace {
// ORX_SHOT registers scenes during static initialization, whose order across source files is not
// fixed; a local static is built on first use, whichever comes first. The map also makes scenes
// run in name order.
std::map<QString, Scene>& scenes() {
    static std::map<QString, Scene> s;
    return s;
}
}  // namespace

// A second scene under the same name replaces the first.
void addScene(const QString& name, Scene s) { scenes()[name] = std::move(s); }

ShotEnv::ShotEnv(const QDir& outDir) : out(outDir) {
    QDirIterator it(QStringLiteral(ORX_GAMEFILES_DIR), QDir::Files);
    while (it.hasNext()) {
        const QString src = it.next();
        QFile::copy(src, QDir(folder.path()).filePath(QFileInfo(src).fileName()));
        // A copy takes its source's permissions, so one from a read-only folder could not be
        // written to; the owner gets both rights back.
        QFile(QDir(folder.path()).filePath(QFileInfo(src).fileName()))
            .setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
}

data::Database* ShotEnv::openDatabase(const char* scene) {
    QString why;
    db = data::Database::open(ctx->pathInGameFolder(QString::fromLatin1(data::kDatabaseFile)), &why);
    if (!db) std::fprintf(stderr, "%s: %s\n", scene, qPrintable(why));
    // The context borrows the pointer while this object owns the database. After a failed open it
    // is set to null.
    ctx->db = db.get();
    return db.get();
}

// Order matters: forms go while the database is still open, and the context goes before the
// database it points to.
ShotEnv::~ShotEnv() {
    ctx->forms().unloadAll();
    ctx->db = nullptr;
    ctx.reset();
    db.reset();
}

void writeWidestCommander(data::Database& db) {
    data::View cmd(db, "Comandante");
    cmd.Edit();
    cmd.set("Nome", QStringLiteral("WILHELM MÃOZINHAS WWWWWWW"));
    cmd.set("Idade", 99);
    cmd.set("NomeNave", QString(25, QLatin1Char('W')));
    cmd.set("Companhia", QStringLiteral("ÂNCORA MUNDIAL ÇÃO ÊXODOS"));
    // Written as a subtraction because 2147483648 does not fit an int, even with a minus before
    // it.
    cmd.set("Verba", -2147483647 - 1);
    cmd.set("Conhecimentos", -32768);
    cmd.set("Experiencia", -32768);
    cmd.Update();
}

void ShotEnv::save(QWidget* w, const QString& name) {
    if (!w) {
        std::fprintf(stderr, "shot %s: no window\n", qPrintable(name));
        return;
    }
    // Lets queued events, such as pending layout, take effect before the grab.
    QCoreApplication::processEvents();
    const QPixmap p = w->grab();
    const QString path = out.filePath(name + ".png");
    if (!p.save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    else std::printf("%s\n", qPrintable(path));
}

}  // namespace shots

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    const QDir out(args.value(0, QStringLiteral("shots")));
    QDir().mkpath(out.path());
    const QStringList only = args.mid(1);
    int n = 0;
    for (auto& [name, scene] : shots::scenes()) {
        if (!only.isEmpty() && !only.contains(name)) continue;
        // Built anew for each scene and destroyed before the next, so no scene sees another's
        // changes.
        shots::ShotEnv env(out);
        scene(env);
        ++n;
    }
    std::printf("%d scenes\n", n);
    return 0;
}
