#pragma once
// A record navigator: the captioned strip with first / previous / next / last buttons that
// moves a view over its table. The forms layer has none, so the crew screen keeps its own.
#include "ui/Control.h"
#include <QString>

namespace data { class View; }

namespace crew {

class DataNavigator : public ui::Control {
    Q_OBJECT
public:
    enum Button { First = 0, Previous = 1, Next = 2, Last = 3 };

    explicit DataNavigator(QWidget* parent);
    void setView(data::View* v) { view_ = v; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& s) { caption_ = s; update(); }
    QColor BackColor{0xC0, 0xC0, 0xC0};
    QColor ForeColor{0, 0, 0};

    // A press of one of the four buttons, as the player's hand gives it (mouse events too).
    void prime(Button b);
    // Where the caption is drawn, between the inner buttons, and where each button stands.
    QRect captionRect() const;
    QRect buttonRect(Button b) const { return rectOf(b); }

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    static constexpr int kMargin = 2;      // pixels between the caption and a button
    int buttonAt(const QPoint& p) const;   // -1 over the caption
    QRect rectOf(int b) const;
    void move(int b);

    data::View* view_ = nullptr;
    QString caption_;
    int premido_ = -1;
};

}  // namespace crew
