/*
 * Draws a captioned strip with two buttons at each end and steps a data view through its rows.
 * rectOf is the one source of the button geometry: painting, hit tests and the caption area derive
 * from it, so they stay in step when the width, font or caption changes. A mouse press is
 * remembered and carried out on release, while prime does the whole press for a caller; both paths
 * end in move, which alone touches the view.
 */
#include "crew/DataNavigator.h"

#include "data/View.h"
#include "ui/Fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace crew {

DataNavigator::DataNavigator(QWidget* parent) : Control(parent) { setFont(ui::gameFont(QStringLiteral("MS Sans Serif"), 6.75)); }

// The four buttons narrow, down to 7 pixels, so that the caption stands whole between them.
QRect DataNavigator::rectOf(int b) const
{
    // A quarter of what the caption and its margins leave over: width 200 and a 100-pixel caption
    // give (200 - 100 - 4) / 4 = 24. A caption wider than the strip makes this negative, and the
    // clamp lifts it to 7.
    const int spare = (width() - fontMetrics().horizontalAdvance(caption_) - 2 * kMargin) / 4;
    // The upper limit is three quarters of the height, 15 at height 20. The inner max holds that
    // limit at 7 or more, since std::clamp is undefined when its low bound exceeds its high one.
    const int w = std::clamp(spare, 7, std::max(7, height() * 3 / 4));
    switch (b) {
    case First: return QRect(0, 0, w, height());
    case Previous: return QRect(w, 0, w, height());
    case Next: return QRect(width() - 2 * w, 0, w, height());
    default: return QRect(width() - w, 0, w, height());
    }
}

int DataNavigator::buttonAt(const QPoint& p) const
{
    for (int b = First; b <= Last; ++b)
        if (rectOf(b).contains(p)) return b;
    return -1;
}

// At either end the view stays on the end row, as a navigator does.
void DataNavigator::move(int b)
{
    // Without an open view the buttons still react to the mouse, but no row changes.
    if (!view_ || !view_->isOpen()) return;
    switch (b) {
    case First: view_->MoveFirst(); break;
    case Previous:
        view_->MovePrevious();
        if (view_->Bof()) view_->MoveFirst();
        break;
    case Next:
        view_->MoveNext();
        if (view_->Eof()) view_->MoveLast();
        break;
    case Last: view_->MoveLast(); break;
    default: break;
    }
}

void DataNavigator::prime(Button b)
{
    if (!isEnabled()) return;
    const QPoint c = rectOf(b).center();
    // Both handlers run before the row changes.
    if (MouseDown) MouseDown(ui::vbLeftButton, 0, unitsX(c.x()), unitsY(c.y()));
    if (MouseUp) MouseUp(ui::vbLeftButton, 0, unitsX(c.x()), unitsY(c.y()));
    move(b);
}

void DataNavigator::mousePressEvent(QMouseEvent* e)
{
    // Any mouse button but the left stores -1, so its release moves nothing.
    premido_ = e->button() == Qt::LeftButton ? buttonAt(e->position().toPoint()) : -1;
    update();
    Control::mousePressEvent(e);
}

void DataNavigator::mouseReleaseEvent(QMouseEvent* e)
{
    const int b = premido_;
    premido_ = -1;
    update();
    Control::mouseReleaseEvent(e);
    // The release must fall on the button that was pressed; dragging off it cancels the step.
    if (b >= 0 && buttonAt(e->position().toPoint()) == b) move(b);
}

void DataNavigator::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(rect(), BackColor);
    auto bevel = [&p](const QRect& r, bool down) {
        p.setPen(down ? QColor(128, 128, 128) : QColor(255, 255, 255));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(down ? QColor(255, 255, 255) : QColor(64, 64, 64));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    };
    bevel(rect().adjusted(0, 0, -1, -1), true);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (int b = First; b <= Last; ++b) {
        const QRect r = rectOf(b).adjusted(1, 1, -2, -2);
        p.setRenderHint(QPainter::Antialiasing, false);
        bevel(r, premido_ == b);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF c = QRectF(r).center();
        // the arrow, and the end mark of the outer buttons, stay inside a narrowed button
        const double s = std::max(1.5, std::min(r.height() * 0.22, (r.width() - 1) / 2.8));
        const bool esquerda = b == First || b == Previous;
        // The sign mirrors one set of coordinates: -1 puts the arrow's tip on the left, 1 on the
        // right.
        const double d = esquerda ? -1 : 1;
        QPainterPath tri;
        const double off = (b == First || b == Last) ? s * 0.45 : 0;
        tri.moveTo(c.x() + d * s + d * off, c.y());
        tri.lineTo(c.x() - d * s + d * off, c.y() - s * 1.1);
        tri.lineTo(c.x() - d * s + d * off, c.y() + s * 1.1);
        tri.closeSubpath();
        p.fillPath(tri, isEnabled() ? ForeColor : QColor(128, 128, 128));
        if (b == First || b == Last) {
            const double x = c.x() + d * s + d * off + d * 0.8;
            p.fillRect(QRectF(std::min(x, x + d * 1.6), c.y() - s * 1.1, 1.6, s * 2.2), ForeColor);
        }
    }
    p.setPen(isEnabled() ? ForeColor : QColor(128, 128, 128));
    p.drawText(captionRect(), int(Qt::AlignCenter), caption_);
}

QRect DataNavigator::captionRect() const
{
    // QRect::right() is the last pixel inside the button, hence the 1 to get past it.
    const int esquerda = rectOf(Previous).right() + 1 + kMargin;
    return QRect(esquerda, 0, rectOf(Next).left() - kMargin - esquerda, height());
}

}  // namespace crew
