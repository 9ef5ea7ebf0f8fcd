/*
 * Places controls in their container's units and turns Qt's mouse, key and drop events into calls
 * of the handler functions that forms attach. Pixel positions are converted through the
 * container's Scale on the way in and out, so handlers see the same units as the layout. A press,
 * a release and a click share the pressed_ flag, while an automatic drag takes its own path from
 * press to finishDrag and dropOnto. Inner Qt widgets join in through forwardMouseOf and
 * eventFilter, and the free functions at the end translate Qt's modifiers, buttons and keys.
 */
#include "ui/Control.h"
#include "ui/Controls.h"
#include "ui/Form.h"
#include <QAbstractScrollArea>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace ui {

Control::Control(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held, and MouseMove could not serve
    // as mouse-over.
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover, false);
}

Control::~Control() = default;

Form* Control::form() const {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* fw = qobject_cast<FormWindow*>(w)) return &fw->form();
    return nullptr;
}

const Scale& Control::containerScale() const {
    static const Scale twips;
    // controls inside a picture box, panel or tab use twips; on the form, the form's scale
    if (qobject_cast<FormWindow*>(parentWidget()))
        if (Form* f = form()) return f->scale();
    return twips;
}

// A negative width or height keeps the current one, which is how setLeft and setTop move a control
// without resizing it.
void Control::Move(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    if (width >= 0) width_ = width;
    if (height >= 0) height_ = height;
    applyGeometry();
}

void Control::applyGeometry() {
    QRect r = containerScale().rect(left_, top_, width_, height_);
    // A bordered picture box counts from inside its border, so its children are shifted by
    // clientOrigin.
    if (auto* pb = qobject_cast<PictureBox*>(parentWidget())) r.translate(pb->clientOrigin());
    setGeometry(r);
}

double Control::unitsX(int px) const {
    const Scale& s = containerScale();
    return pxToTwips(px) / s.twipsPerUnit;
}
double Control::unitsY(int px) const {
    const Scale& s = containerScale();
    return pxToTwips(px) / s.twipsPerUnit;
}

void Control::ZOrder() {
    raise();
    if (!lightweight() || !parentWidget()) return;
    for (QObject* o : parentWidget()->children())
        if (auto* c = qobject_cast<Control*>(o))
            if (!c->lightweight() && !c->isHidden()) c->raise();
}

// Goes through the virtual onClickedByMouse, so a subclass's override runs as for a real click; a
// disabled control ignores it.
void Control::click() {
    if (!isEnabled()) return;
    onClickedByMouse();
}

void Control::onClickedByMouse() {
    if (Click) Click();
}

void Control::hover(double x, double y) {
    if (MouseMove && isEnabled()) MouseMove(0, 0, x, y);
}

// A target without a DragDrop handler swallows the drop; the form hears of it only when the target
// is null.
void Control::dropOnto(Control* target, double x, double y) {
    if (target) {
        if (target->DragDrop) target->DragDrop(this, x, y);
    } else if (Form* f = form()) {
        if (f->DragDrop) f->DragDrop(this, x, y);
    }
}

void Control::mousePressEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    // The early return leaves pressed_ unset and MouseDown silent, so an automatic drag does not
    // end in a Click.
    if (e->button() == Qt::LeftButton && DragMode == vbAutomatic) {
        dragging_ = true;
        grabMouse(DragIcon.isNull() ? Qt::ClosedHandCursor : QCursor(DragIcon));
        return;
    }
    pressed_ = true;
    if (MouseDown) MouseDown(buttonOf(e->button()), shiftState(e->modifiers()), unitsX(p.x()), unitsY(p.y()));
}

void Control::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    if (dragging_) {
        dragging_ = false;
        releaseMouse();
        finishDrag(e->globalPosition().toPoint());
        return;
    }
    // The flag is saved and cleared before handlers run. MouseUp comes before Click, and a release
    // outside the control gives MouseUp alone.
    const bool wasPressed = pressed_;
    pressed_ = false;
    update();
    if (MouseUp) MouseUp(buttonOf(e->button()), shiftState(e->modifiers()), unitsX(p.x()), unitsY(p.y()));
    if (wasPressed && e->button() == Qt::LeftButton && rect().contains(p)) onClickedByMouse();
}

void Control::mouseMoveEvent(QMouseEvent* e) {
    if (dragging_) return;
    const QPoint p = e->position().toPoint();
    if (MouseMove) MouseMove(buttonOf(e->buttons()), shiftState(e->modifiers()), unitsX(p.x()), unitsY(p.y()));
}

void Control::mouseDoubleClickEvent(QMouseEvent* e) {
    // Qt sends a double-click event in place of the second press. Setting the flag lets the second
    // release count, so the order is Click, DblClick, Click.
    pressed_ = true;
    if (DblClick) DblClick();
}

void Control::finishDrag(const QPoint& globalPos) {
    Form* f = form();
    if (!f || !f->window()) return;
    QWidget* top = f->window();
    QWidget* w = top->childAt(top->mapFromGlobal(globalPos));
    Control* target = nullptr;
    for (; w; w = w->parentWidget()) {
        // Climbing the parents passes over inner Qt widgets and tab pages, which are not Controls.
        // The source is skipped too, so a drop on itself reaches its container or the form.
        if (auto* c = qobject_cast<Control*>(w); c && c != this && c->isVisible()) {
            target = c;
            break;
        }
        if (w == top) break;
    }
    // labels and images under the pointer count too, though they sit under windowed controls
    const QPoint local = target ? target->mapFromGlobal(globalPos) : top->mapFromGlobal(globalPos);
    if (target)
        dropOnto(target, target->unitsX(local.x()), target->unitsY(local.y()));
    else
        dropOnto(nullptr, f->scale().fromPxX(local.x()), f->scale().fromPxY(local.y()));
}

void Control::forwardMouseOf(QWidget* inner) {
    inner->setMouseTracking(true);
    inner->installEventFilter(this);
    // A scroll area receives mouse events on its viewport but keys on itself, so both are
    // filtered.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(inner)) {
        area->viewport()->setMouseTracking(true);
        area->viewport()->installEventFilter(this);
    }
}

bool Control::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseMove && MouseMove) {
        auto* me = static_cast<QMouseEvent*>(e);
        // The event's position is relative to the inner widget or viewport, so it is mapped again
        // through global coordinates.
        QPoint p = mapFromGlobal(me->globalPosition().toPoint());
        MouseMove(buttonOf(me->buttons()), shiftState(me->modifiers()), unitsX(p.x()), unitsY(p.y()));
    } else if (e->type() == QEvent::MouseButtonPress && MouseDown) {
        auto* me = static_cast<QMouseEvent*>(e);
        QPoint p = mapFromGlobal(me->globalPosition().toPoint());
        MouseDown(buttonOf(me->button()), shiftState(me->modifiers()), unitsX(p.x()), unitsY(p.y()));
    } else if (e->type() == QEvent::KeyPress && KeyDown) {
        auto* ke = static_cast<QKeyEvent*>(e);
        int code = vbKeyCode(ke->key(), ke->modifiers());
        KeyDown(code, shiftState(ke->modifiers()));
        // KeyDown gets the code by reference; a zero afterwards keeps the key from the inner
        // widget.
        if (code == 0) return true;
    }
    return QWidget::eventFilter(o, e);
}

int shiftState(Qt::KeyboardModifiers m) {
    int s = 0;
    if (m & Qt::ShiftModifier) s |= vbShiftMask;
    if (m & Qt::ControlModifier) s |= vbCtrlMask;
    if (m & Qt::AltModifier) s |= vbAltMask;
    return s;
}

int buttonOf(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= vbLeftButton;
    if (b & Qt::RightButton) r |= vbRightButton;
    if (b & Qt::MiddleButton) r |= vbMiddleButton;
    return r;
}

int vbKeyCode(int k, Qt::KeyboardModifiers m) {
    // Qt gives the keypad's 5 and the top row's 5 the same key value; the modifier separates them
    // into 101 and 53. Keypad keys not listed here, such as Enter, go on to the general table.
    if (m & Qt::KeypadModifier) {
        if (k >= Qt::Key_0 && k <= Qt::Key_9) return 96 + (k - Qt::Key_0);
        switch (k) {
        case Qt::Key_Asterisk: return 106;
        case Qt::Key_Plus: return 107;
        case Qt::Key_Minus: return 109;
        case Qt::Key_Period: case Qt::Key_Comma: return 110;
        case Qt::Key_Slash: return 111;
        default: break;
        }
    }
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return 48 + (k - Qt::Key_0);
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return 65 + (k - Qt::Key_A);
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    // accented and other letters on a Portuguese keyboard keep their Latin-1 codes' letter keys
    default: break;
    }
    // Letters in this range share one code, so a KeyDown handler cannot tell ç from ã.
    if (k >= Qt::Key_Agrave && k <= Qt::Key_ydiaeresis) return 0xBA;
    return 0;
}

}  // namespace ui
