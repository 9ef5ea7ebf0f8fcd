#include "flight/HelpLine.h"
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

HelpLine::HelpLine(QWidget* parent) : ui::Label(parent) {}

const QPixmap& HelpLine::desenhoNaCor(QRgb cor) {
    if (mascara_.isNull() || textoDaMascara_ != Caption() || mascara_.size() != size() * devicePixelRatio()) {
        const qreal dpr = devicePixelRatio();
        mascara_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        mascara_.setDevicePixelRatio(dpr);
        mascara_.fill(Qt::transparent);
        QPainter p(&mascara_);
        p.setFont(font());
        p.setPen(Qt::white);
        p.drawText(rect(), int(Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap), Caption());
        textoDaMascara_ = Caption();
        porCor_.clear();
    }
    auto it = porCor_.find(cor);
    if (it != porCor_.end()) return *it;
    if (porCor_.size() > 64) porCor_.clear();
    QImage tinta = mascara_;
    QPainter p(&tinta);
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinta.rect(), QColor::fromRgb(cor));
    p.end();
    return *porCor_.insert(cor, QPixmap::fromImage(tinta));
}

void HelpLine::paintEvent(QPaintEvent*) {
    // the plain label's way for what the help line never uses
    if (BackStyle == ui::vbOpaque || BorderStyle == 1 || Alignment != ui::vbLeftJustify || !isEnabled()) {
        QPaintEvent e(rect());
        ui::Label::paintEvent(&e);
        return;
    }
    QPainter p(this);
    p.drawPixmap(0, 0, desenhoNaCor(ForeColor.rgb()));
}

void HelpLine::resizeEvent(QResizeEvent* e) {
    mascara_ = QImage();
    ui::Label::resizeEvent(e);
}

void HelpLine::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) mascara_ = QImage();
    ui::Label::changeEvent(e);
}
