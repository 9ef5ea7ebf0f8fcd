/*
 * Plays and stops sounds through the context and opens documents that lie inside the game folder;
 * playSound records the ID even when TocaSom finds no sound for it.
 */
#include "media/Routines.h"

#include "media/Sounds.h"
#include "state/GameVariables.h"
#include "context/GameContext.h"

#include <QDir>
#include <QFileInfo>

namespace media {

void TocaSom(ui::GameContext& ctx, int16_t id)
{
    if (!hasSound(id)) return;
    ctx.sound.play(id);
}

void playSound(ui::GameContext& ctx, int16_t id)
{
    ctx.vars.SomActual = id;
    TocaSom(ctx, ctx.vars.SomActual);
}

void ParaSom(ui::GameContext& ctx) { ctx.sound.stop(); }

QString PastaDoCaminho(const QString& path)
{
    qsizetype at = path.lastIndexOf(kPathSeparator);
    return at < 0 ? QString() : path.left(at + 1);
}

bool AbreDocumento(ui::GameContext& ctx, const QString& path)
{
    if (path.isEmpty()) return false;
    const QDir folder(ctx.gameFolder.isEmpty() ? QDir::currentPath() : ctx.gameFolder);
    const QFileInfo file(folder.absoluteFilePath(path));
    if (!file.isFile()) return false;
    // Canonical paths have links and ".." resolved, and the added separator keeps /game2 from
    // matching /game. A missing folder gives an empty path, so root is one character long and is
    // refused.
    const QString root = folder.canonicalPath() + kPathSeparator;
    const QString target = file.canonicalFilePath();
    if (root.size() < 2 || !target.startsWith(root)) return false;
    ctx.documents.open(target);
    return true;
}

}  // namespace media
