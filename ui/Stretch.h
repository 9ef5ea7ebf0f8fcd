#pragma once
// How controls take their pictures. A picture shown stretched over a control of another size
// is scaled once for that size, never on each repaint, and not at all when it already has it;
// a picture the game carries ready-made at the shown size is taken as it is.
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <functional>

namespace ui {

// A picture given now and made the first time its control is painted or asked for it, so that
// the pictures of a panel that starts hidden cost nothing until it is opened.
struct LaterPicture {
    QSize size;
    std::function<QPixmap()> make;
};

// The picture scaled to `size` with smooth filtering (what a stretched control shows).
QImage stretchedImage(const QImage& image, QSize size);

// Where ready-made sizes come from: the version of `picture` made for `size`, or a null
// pixmap when there is none. The picture store installs one.
using ReadyMadeSizes = QPixmap (*)(const QPixmap& picture, QSize size);
void setReadyMadeSizes(ReadyMadeSizes source);

// The picture as shown over `size`: itself when it fits, a ready-made version, or a scaled copy.
QPixmap stretchedPicture(const QPixmap& picture, QSize size);

// What a control keeps of the picture it shows stretched, remade only when the picture or
// the size changes.
class StretchedPicture {
public:
    const QPixmap& shown(const QPixmap& picture, QSize size);

private:
    qint64 key_ = 0;
    QSize size_;
    QPixmap shown_;
};

}  // namespace ui
