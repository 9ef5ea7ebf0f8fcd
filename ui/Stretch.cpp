/*
 * Fits pictures to the size they are shown at. A request goes first to the installed source of
 * ready-made sizes and falls back to smooth scaling through QImage. StretchedPicture keeps the
 * last result, so repaints at the same size cost no scaling.
 */
#include "ui/Stretch.h"

#include <QPainter>
#include <atomic>

namespace ui {
namespace {

std::atomic<ReadyMadeSizes> readyMade{nullptr};

}  // namespace

QImage stretchedImage(const QImage& image, QSize size)
{
    if (image.isNull() || size.isEmpty()) return {};
    if (image.size() == size) return image;
    QImage out(size, QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    {
        // The inner block ends the painter before the image it draws on is converted or returned.
        QPainter p(&out);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(QPoint(0, 0), size), image);
    }
    return image.hasAlphaChannel() ? out : out.convertToFormat(QImage::Format_RGB32);
}

void setReadyMadeSizes(ReadyMadeSizes source) { readyMade = source; }

QPixmap stretchedPicture(const QPixmap& picture, QSize size)
{
    if (picture.isNull() || size.isEmpty() || picture.size() == size) return picture;
    if (ReadyMadeSizes source = readyMade.load()) {
        QPixmap ready = source(picture, size);
        if (!ready.isNull()) return ready;
    }
    return QPixmap::fromImage(stretchedImage(picture.toImage(), size));
}

// The reference is to the caller's own picture or to the kept copy, which a later call may
// replace.
const QPixmap& StretchedPicture::shown(const QPixmap& picture, QSize size)
{
    if (picture.isNull() || picture.size() == size) return picture;
    if (shown_.isNull() || key_ != picture.cacheKey() || size_ != size) {
        shown_ = stretchedPicture(picture, size);
        key_ = picture.cacheKey();
        size_ = size;
    }
    return shown_;
}

}  // namespace ui
