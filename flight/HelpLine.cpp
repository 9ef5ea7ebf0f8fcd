/*
 * Painting asks drawnIn for a pixmap in the current ForeColor. That method lays the text out again
 * only when the caption, size or pixel ratio has changed, and tints the layout once for each
 * colour it keeps. Resize and font events just drop the layout, so the next paint makes a new one.
 */
#include "flight/HelpLine.h"
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

HelpLine::HelpLine(QWidget* parent) : ui::Label(parent) {}

const QPixmap& HelpLine::drawnIn(QRgb colour) {
    // A null mask is how resizeEvent and changeEvent ask for a new layout; the font is not
    // compared here.
    if (mask_.isNull() || maskText_ != Caption() || mask_.size() != size() * devicePixelRatio()) {
        const qreal dpr = devicePixelRatio();
        mask_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        mask_.setDevicePixelRatio(dpr);
        mask_.fill(Qt::transparent);
        QPainter p(&mask_);
        p.setFont(font());
        p.setPen(Qt::white);
        p.drawText(rect(), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), Caption());
        maskText_ = Caption();
        byColour_.clear();
    }
    auto it = byColour_.find(colour);
    if (it != byColour_.end()) return *it;
    // Bounds the memory while colours keep changing: with 65 kept, the next new one empties the
    // table first.
    if (byColour_.size() > 64) byColour_.clear();
    QImage tinted = mask_;
    QPainter p(&tinted);
    // SourceIn keeps the mask's alpha and replaces only its white, so smoothed letter edges
    // survive.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), QColor::fromRgb(colour));
    p.end();
    return *byColour_.insert(colour, QPixmap::fromImage(tinted));
}

void HelpLine::paintEvent(QPaintEvent*) {
    // the plain label's way for what the help line never uses
    if (BackStyle == ui::vbOpaque || BorderStyle == 1 || Alignment != ui::vbLeftJustify || !isEnabled()) {
        QPaintEvent e(rect());
        ui::Label::paintEvent(&e);
        return;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawnIn(ForeColor.rgb()));
}

void HelpLine::resizeEvent(QResizeEvent* e) {
    mask_ = QImage();
    ui::Label::resizeEvent(e);
}

void HelpLine::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) mask_ = QImage();
    ui::Label::changeEvent(e);
}
