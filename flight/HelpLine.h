#pragma once
// The flight screen's help line: a label that its timer moves and recolours every 16 ms. Its
// text is laid out once and kept, one picture per colour it has shown, so that a step costs
// a blit and not a text layout.
#include "ui/Controls.h"
#include <QHash>
#include <QImage>
#include <QPixmap>

class HelpLine : public ui::Label {
    Q_OBJECT
public:
    explicit HelpLine(QWidget* parent);

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void changeEvent(QEvent* e) override;

private:
    const QPixmap& drawnIn(QRgb colour);
    QImage mask_;  // the text in white, laid out for this size and caption
    QString maskText_;
    QHash<QRgb, QPixmap> byColour_;
};
