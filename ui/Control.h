#pragma once
// The base of every control: placement in its container's units, the mouse events of
// the original (mouse-over is a repeated mouse-move with no leave), drag and drop.
#include "ui/Geometry.h"
#include <QPixmap>
#include <QVariant>
#include <QWidget>
#include <functional>

namespace ui {

class Form;

enum MouseButton : int { vbLeftButton = 1, vbRightButton = 2, vbMiddleButton = 4 };
enum ShiftMask : int { vbShiftMask = 1, vbCtrlMask = 2, vbAltMask = 4 };
enum DragModeKind : int { vbManual = 0, vbAutomatic = 1 };

class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget* parent);
    ~Control() override;

    // Placement in the container's coordinate system (twips, or the flight form's centimetres).
    void Move(double left, double top, double width = -1, double height = -1);
    double Left() const { return left_; }
    double Top() const { return top_; }
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setLeft(double v) { Move(v, top_); }
    void setTop(double v) { Move(left_, v); }
    void setWidth(double v) { Move(left_, top_, v, height_); }
    void setHeight(double v) { Move(left_, top_, width_, v); }
    const Scale& containerScale() const;

    bool Visible() const { return !isHidden(); }
    bool Enabled() const { return isEnabled(); }
    QString Tag;
    QString Name;

    // Lightweight controls (labels, images, lines, shapes) sit under windowed ones.
    virtual bool lightweight() const { return false; }
    // Brings this control to the front of its layer.
    void ZOrder();

    int DragMode = vbManual;
    QPixmap DragIcon;

    std::function<void()> Click;
    std::function<void()> DblClick;
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void(int button, int shift, double x, double y)> MouseUp;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(Control* source, double x, double y)> DragDrop;
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int& keyAscii)> KeyPress;

    // Raises the events as the user's hand would; tests and the screenshot tool use them.
    void click();
    void hover(double x = 0, double y = 0);
    // Drops this control onto a target (a control, or null for the form under it).
    void dropOnto(Control* target, double x = 0, double y = 0);

    Form* form() const;

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    virtual void applyGeometry();
    // Units of this control's own mouse coordinates.
    double unitsX(int px) const;
    double unitsY(int px) const;
    // Inner Qt widgets forward their mouse events here.
    void forwardMouseOf(QWidget* inner);
    bool eventFilter(QObject* o, QEvent* e) override;
    virtual void onClickedByMouse();

    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool pressed_ = false;

private:
    void finishDrag(const QPoint& globalPos);
    bool dragging_ = false;
    QWidget* dragFrame_ = nullptr;
};

// Controls whose value a data view can show and store.
class Bindable {
public:
    virtual ~Bindable() = default;
    virtual QVariant boundValue() const = 0;
    virtual void setBoundValue(const QVariant& v) = 0;  // shows the row's value; clears DataChanged
    bool DataChanged = false;
};

int shiftState(Qt::KeyboardModifiers m);
int buttonOf(Qt::MouseButtons b);
// The original's key codes: digits 48-57, letters 65-90, keypad digits 96-105, F1 112...
int vbKeyCode(int qtKey, Qt::KeyboardModifiers m);

}  // namespace ui
