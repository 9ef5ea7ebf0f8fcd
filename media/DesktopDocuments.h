#pragma once
#include "context/GameContext.h"

namespace media {

// Opens documents with the desktop's default application, never through a shell.
class DesktopDocuments : public ui::DocumentOpener {
public:
    void open(const QString& path) override;
};

}  // namespace media
