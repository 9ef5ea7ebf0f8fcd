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
QRect DataNavigator::rectBotao(int b) const
{
    const int livre = (width() - fontMetrics().horizontalAdvance(caption_) - 2 * kMargem) / 4;
    const int w = std::clamp(livre, 7, std::max(7, height() * 3 / 4));
    switch (b) {
    case Primeiro: return QRect(0, 0, w, height());
    case Anterior: return QRect(w, 0, w, height());
    case Seguinte: return QRect(width() - 2 * w, 0, w, height());
    default: return QRect(width() - w, 0, w, height());
    }
}

int DataNavigator::botaoEm(const QPoint& p) const
{
    for (int b = Primeiro; b <= Ultimo; ++b)
        if (rectBotao(b).contains(p)) return b;
    return -1;
}

// At either end the view stays on the end row, as a navigator does.
void DataNavigator::move(int b)
{
    if (!view_ || !view_->isOpen()) return;
    switch (b) {
    case Primeiro: view_->MoveFirst(); break;
    case Anterior:
        view_->MovePrevious();
        if (view_->Bof()) view_->MoveFirst();
        break;
    case Seguinte:
        view_->MoveNext();
        if (view_->Eof()) view_->MoveLast();
        break;
    case Ultimo: view_->MoveLast(); break;
    default: break;
    }
}

void DataNavigator::prime(Botao b)
{
    if (!isEnabled()) return;
    const QPoint c = rectBotao(b).center();
    if (MouseDown) MouseDown(ui::vbLeftButton, 0, unitsX(c.x()), unitsY(c.y()));
    if (MouseUp) MouseUp(ui::vbLeftButton, 0, unitsX(c.x()), unitsY(c.y()));
    move(b);
}

void DataNavigator::mousePressEvent(QMouseEvent* e)
{
    premido_ = e->button() == Qt::LeftButton ? botaoEm(e->position().toPoint()) : -1;
    update();
    Control::mousePressEvent(e);
}

void DataNavigator::mouseReleaseEvent(QMouseEvent* e)
{
    const int b = premido_;
    premido_ = -1;
    update();
    Control::mouseReleaseEvent(e);
    if (b >= 0 && botaoEm(e->position().toPoint()) == b) move(b);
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
    for (int b = Primeiro; b <= Ultimo; ++b) {
        const QRect r = rectBotao(b).adjusted(1, 1, -2, -2);
        p.setRenderHint(QPainter::Antialiasing, false);
        bevel(r, premido_ == b);
        p.setRenderHint(QPainter::Antialiasing, true);
        const QPointF c = QRectF(r).center();
        // the arrow, and the end mark of the outer buttons, stay inside a narrowed button
        const double s = std::max(1.5, std::min(r.height() * 0.22, (r.width() - 1) / 2.8));
        const bool esquerda = b == Primeiro || b == Anterior;
        const double d = esquerda ? -1 : 1;
        QPainterPath tri;
        const double off = (b == Primeiro || b == Ultimo) ? s * 0.45 : 0;
        tri.moveTo(c.x() + d * s + d * off, c.y());
        tri.lineTo(c.x() - d * s + d * off, c.y() - s * 1.1);
        tri.lineTo(c.x() - d * s + d * off, c.y() + s * 1.1);
        tri.closeSubpath();
        p.fillPath(tri, isEnabled() ? ForeColor : QColor(128, 128, 128));
        if (b == Primeiro || b == Ultimo) {
            const double x = c.x() + d * s + d * off + d * 0.8;
            p.fillRect(QRectF(std::min(x, x + d * 1.6), c.y() - s * 1.1, 1.6, s * 2.2), ForeColor);
        }
    }
    p.setPen(isEnabled() ? ForeColor : QColor(128, 128, 128));
    p.drawText(captionRect(), int(Qt::AlignCenter), caption_);
}

QRect DataNavigator::captionRect() const
{
    const int esquerda = rectBotao(Anterior).right() + 1 + kMargem;
    return QRect(esquerda, 0, rectBotao(Seguinte).left() - kMargem - esquerda, height());
}

}  // namespace crew
