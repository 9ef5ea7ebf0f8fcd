/*
 * Takes a form through load, show and unload, and hands its window's events to the handlers set on
 * the form. Load creates the window, lets build() fill it, then sizes, places and stacks
 * everything before Form_Load runs. Each member tied to a control or timer leaves a function in
 * slots_, and each tracked vector one in arrays_; unloading runs them so that none keeps pointing
 * at what is being destroyed. A non-null window_ means loaded, and Show and Unload test it again
 * after a handler has run. The registry makes a form on first request and keeps it for later ones.
 */
#include "ui/Form.h"
#include "ui/FormPart.h"
#include "ui/Control.h"
#include "ui/Timer.h"
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include <pthread.h>
#include <cstdint>
#include <stdexcept>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

namespace ui {

namespace {

struct Range {
    uintptr_t from = 0, to = 0;
    bool holds(uintptr_t a) const { return a >= from && a < to; }
};

// Worked out once per thread. If the system can't tell, the range stays empty and holds no
// address, so the stack test then refuses nothing.
Range threadStack() {
    thread_local const Range r = [] {
        Range out;
        pthread_attr_t a;
        if (pthread_getattr_np(pthread_self(), &a) != 0) return out;
        void* base = nullptr;
        size_t size = 0;
        if (pthread_attr_getstack(&a, &base, &size) == 0) out = {uintptr_t(base), uintptr_t(base) + size};
        pthread_attr_destroy(&a);
        return out;
    }();
    return r;
}

// A place in a stack frame newer than the form's own: a local of the routine building it.
// A form that itself lives on the stack (as in tests) owns what lies at and after it.
bool inBuildFrame(const void* slot, const void* form) {
    const auto s = uintptr_t(slot), f = uintptr_t(form);
#if defined(__SANITIZE_ADDRESS__)
    // frames moved off the stack to catch uses after return
    if (void* fake = __asan_get_current_fake_stack()) {
        // Frames moved to the fake stack have no useful address order between them, so a slot
        // there is accepted only when the form lies in the same frame, at or before it.
        void *beg = nullptr, *end = nullptr;
        if (__asan_addr_is_in_fake_stack(fake, const_cast<void*>(slot), &beg, &end))
            return !(Range{uintptr_t(beg), uintptr_t(end)}.holds(f) && s >= f);
    }
#endif
    const Range stack = threadStack();
    if (!stack.holds(s)) return false;
    // The stack grows downwards, so newer frames have lower addresses. With a stack of 1000 to
    // 2000 and the form at 1400, a slot at 1500 is taken as the form's own and one at 1300 as a
    // local. With the form on the heap, any slot on the stack counts as a local.
    return !(stack.holds(f) && s >= f);
}

}  // namespace

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(Form& form) : QWidget(nullptr), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setMouseTracking(true);
    // The form's background, like its labels and pictures, never takes the focus from the
    // control that holds it: a click there leaves the keys where they were. With no control
    // holding the focus, keys still come to the window.
    setFocusPolicy(Qt::NoFocus);
}

void FormWindow::closeEvent(QCloseEvent* e) {
    e->ignore();  // the form decides: a form with no close box ignores the window manager
    form_.windowCloseRequested();
}

void FormWindow::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    form_.paintBackground(p, e->rect());
}

// A form with a KeyDown handler consumes the key; what the handler writes into the code is dropped
// here. Without one, Qt's own handling runs.
void FormWindow::keyPressEvent(QKeyEvent* e) {
    if (form_.KeyDown) {
        int code = vbKeyCode(e->key(), e->modifiers());
        form_.KeyDown(code, shiftState(e->modifiers()));
        return;
    }
    QWidget::keyPressEvent(e);
}

void FormWindow::mouseMoveEvent(QMouseEvent* e) {
    if (form_.MouseMove) {
        const Scale& s = form_.scale();
        const QPoint p = e->position().toPoint();
        form_.MouseMove(buttonOf(e->buttons()), shiftState(e->modifiers()), s.fromPxX(p.x()), s.fromPxY(p.y()));
    }
}

void FormWindow::mousePressEvent(QMouseEvent* e) {
    if (form_.MouseDown) {
        const Scale& s = form_.scale();
        const QPoint p = e->position().toPoint();
        form_.MouseDown(buttonOf(e->button()), shiftState(e->modifiers()), s.fromPxX(p.x()), s.fromPxY(p.y()));
    }
}

void FormWindow::mouseReleaseEvent(QMouseEvent* e) {
    // Dragging out of the window before letting go of the button cancels the click.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && form_.Click) form_.Click();
}

// ---------------------------------------------------------------- Form

Form::Form(GameContext& ctx, const QString& name) : ctx_(ctx), name_(name) {}

// Form_Unload is not run: the derived class is already gone, so the call would reach only the
// empty base version. The window is deleted in the body because parts_ is destroyed after it, and
// the controls must go before the part they belong to.
Form::~Form() {
    if (window_) {
        for (auto& t : timers_)
            if (t) t->setEnabled(false);
        for (auto& s : slots_) s();
        for (auto& a : arrays_) a();
        delete window_;
        window_ = nullptr;
    }
}

QSize Form::clientSizePx() const {
    // the forms' sizes are their inner areas: every control they place fits inside them
    const QRect r = twipsRect(left_, top_, width_, height_);
    return QSize(std::max(1, r.width()), std::max(1, r.height()));
}

void Form::setTwipsGeometry(double left, double top, double width, double height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (window_) {
        window_->setFixedSize(clientSizePx());
        window_->move(twipsToPx(left_), twipsToPx(top_));
    }
}

void Form::setCaption(const QString& caption) {
    caption_ = caption;
    if (window_) window_->setWindowTitle(caption_);
}

void Form::setBackColor(const QColor& c) {
    backColor_ = c;
    if (window_) window_->update();
}

void Form::setPicture(const QPixmap& p) {
    picture_ = p;
    if (window_) window_->update();
}

void Form::paintBackground(QPainter& p, const QRect& dirty) {
    // only what is exposed: the flight screen repaints a strip of itself every 16 ms
    const QRect r = dirty.isNull() ? window_->rect() : dirty;
    p.fillRect(r, backColor_);
    // The exposed rectangle serves as source and target alike, which pins the picture to the
    // window's top left corner. The drawing goes last, and its transparent pixels let the picture
    // show through.
    if (!picture_.isNull()) p.drawPixmap(r.topLeft(), picture_, r);
    if (!drawing_.isNull()) p.drawImage(r.topLeft(), drawing_, r);
}

QColor Form::Point(double x, double y) const {
    const QPoint at(twipsToPx(scale_.toTwipsX(x)), twipsToPx(scale_.toTwipsY(y)));
    if (drawing_.valid(at) && qAlpha(drawing_.pixel(at)) != 0) return drawing_.pixelColor(at);
    return backColor_;
}

void Form::PSet(double x, double y, const QColor& colour) {
    if (!window_) return;
    const QPoint at(twipsToPx(scale_.toTwipsX(x)), twipsToPx(scale_.toTwipsY(y)));
    if (!window_->rect().contains(at)) return;
    // The surface is made at the first point drawn and remade when the window's size differs.
    // Older points are copied over from the top left corner; those beyond a smaller window are
    // lost.
    if (drawing_.size() != window_->size()) {
        QImage resized(window_->size(), QImage::Format_ARGB32_Premultiplied);
        resized.fill(Qt::transparent);
        if (!drawing_.isNull()) QPainter(&resized).drawImage(0, 0, drawing_);
        drawing_ = resized;
    }
    drawing_.setPixelColor(at, colour);
    window_->update(QRect(at, QSize(1, 1)));
}

// Qt hides a window when its flags change, so Load calls this before the window is first shown.
// Border and button settings changed after that take effect at the next load.
void Form::applyWindowFlags() {
    Qt::WindowFlags f = Qt::Window;
    if (borderStyle_ == bsNone) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (controlBox_) {
            f |= Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
            if (minButton_) f |= Qt::WindowMinimizeButtonHint;
            if (maxButton_) f |= Qt::WindowMaximizeButtonHint;
        }
    }
    if (borderStyle_ == bsFixedToolWindow || borderStyle_ == bsSizableToolWindow || !showInTaskbar_)
        f |= Qt::Tool;
    window_->setWindowFlags(f);
}

void Form::Load() {
    if (window_) return;
    window_ = new FormWindow(*this);
    window_->setObjectName(name_);
    window_->setWindowTitle(caption_);
    // window_ is already set here, since the controls need it as their parent and a nested Load()
    // must return at once.
    build();
    applyWindowFlags();
    window_->setWindowTitle(caption_);
    window_->setFixedSize(clientSizePx());
    if (centred_) {
        if (QScreen* s = QGuiApplication::primaryScreen()) {
            const QRect avail = s->availableGeometry();
            const QSize outer = twipsRect(0, 0, width_, height_).size();
            window_->move(avail.center() - QPoint(outer.width() / 2, outer.height() / 2));
        }
    } else {
        window_->move(twipsToPx(left_), twipsToPx(top_));
    }
    // Needs every control that build() made; those a handler adds later are not restacked.
    restackAll();
    Form_Load();
}

void Form::Show() {
    if (ctx_.ended()) return;
    Load();
    if (!window_) return;  // the load handler may have unloaded it
    const bool wasVisible = window_->isVisible();
    window_->show();
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        window_->raise();
        window_->activateWindow();
    }
    // Runs only when this call took the window from hidden to shown. If Form_Load has already
    // shown it, or it was open before, Form_Activate is skipped.
    if (!wasVisible) Form_Activate();
}

void Form::Hide() {
    if (window_) window_->hide();
}

bool Form::Visible() const { return window_ && window_->isVisible(); }

// Unlike Show, this neither raises the window nor runs Form_Activate, and it doesn't ask whether
// the game has ended.
void Form::setVisible(bool on) {
    if (on) {
        Load();
        if (window_ && !window_->isVisible()) window_->show();
    } else {
        Hide();
    }
}

void Form::Unload() {
    if (!window_) return;
    int cancel = 0;
    Form_Unload(cancel);
    // A handler that sets cancel to anything but zero keeps the form loaded. The window is tested
    // too because the handler may have finished an unload of its own.
    if (cancel || !window_) return;
    FormWindow* w = window_;
    // The window and its children live on until the event loop deletes them, so the timers are
    // stopped here.
    for (auto& t : timers_)
        if (t) t->setEnabled(false);
    timers_.clear();
    timersByName_.clear();
    for (auto& s : slots_) s();
    slots_.clear();
    for (auto& a : arrays_) a();
    arrays_.clear();
    controls_.clear();
    byName_.clear();
    drawing_ = QImage();
    // Cleared before hiding, so code that hiding sets off already finds the form unloaded.
    window_ = nullptr;
    w->hide();
    // the handler that asked for the unload may still be running inside one of these controls
    w->deleteLater();
}

void Form::windowCloseRequested() {
    if (!controlBox_ || borderStyle_ == bsNone) return;
    Unload();
}

void Form::requireLastingSlot(const void* slot, const QString& name) const {
    if (inBuildFrame(slot, this))
        throw std::logic_error("the member for " + name.toStdString() + " of form " + name_.toStdString() +
                               " is a local of the routine that builds it");
}

Timer* Form::makeTimer(Timer*& slot, const QString& name, int intervalMs, bool enabled) {
    // Checked before the timer is created, so a refused slot leaves nothing half made.
    requireLastingSlot(&slot, name);
    Timer* t = new Timer(ctx_, window_, intervalMs, false);
    t->setObjectName(name);
    slot = t;
    // Holds a reference to the member itself and writes through it at unload, which is why the
    // slot has to outlast the build.
    slots_.push_back([&slot] { slot = nullptr; });
    timers_.push_back(t);
    if (!name.isEmpty()) timersByName_.insert(name, t);
    // the handler is wired after make; start once it can run
    if (enabled) t->setEnabled(true);
    return t;
}

void Form::adopt(Control* c, const QString& name) {
    c->Name = name;
    if (!name.isEmpty()) {
        c->setObjectName(name);
        // A repeated name replaces the earlier entry, so lookup finds the newest control, while
        // controls_ keeps both.
        byName_.insert(name, c);
    }
    controls_.push_back(c);
    // Qt doesn't show a child added to a window that is already visible unless asked; before that,
    // it simply appears with the window.
    c->show();
}

Control* Form::control(const QString& name) const { return byName_.value(name); }

void Form::restackAll() {
    // labels, images, lines and shapes are painted on their container, under every windowed control
    QList<QWidget*> containers{window_};
    for (auto& c : controls_)
        if (c && !containers.contains(c->parentWidget())) containers.push_back(c->parentWidget());
    for (QWidget* container : containers) {
        std::vector<Control*> light, heavy;
        for (auto& c : controls_) {
            if (!c || c->parentWidget() != container) continue;
            (c->lightweight() ? light : heavy).push_back(c);
        }
        // Each raise puts a control on top of its siblings, so raising in creation order keeps
        // that order within a group. Label A, button B and label C end up as A, C, B from bottom
        // to top.
        for (Control* c : light) c->raise();
        for (Control* c : heavy) c->raise();
    }
}

// ---------------------------------------------------------------- FormRegistry

namespace {
// A static inside a function is built at first use, so screens can register during static
// initialisation whatever order their files are initialised in.
std::map<QString, FormRegistry::Factory>& factories() {
    static std::map<QString, FormRegistry::Factory> f;
    return f;
}
}  // namespace

FormRegistry::~FormRegistry() { forms_.clear(); }

FormRegistry& GameContext::forms() {
    if (!forms_) forms_ = std::make_shared<FormRegistry>(*this);
    return *forms_;
}

// A second registration of a name replaces the factory, but a form already made from the first one
// stays.
void FormRegistry::registerFactory(const QString& name, Factory f) { factories()[name] = std::move(f); }
bool FormRegistry::known(const QString& name) { return factories().count(name) > 0; }
// Creates the object only; its window waits for Load or Show. An unknown name gives null and
// stores nothing.
Form* FormRegistry::find(const QString& name) {
    auto it = forms_.find(name);
    if (it != forms_.end()) return it->second.get();
    auto f = factories().find(name);
    if (f == factories().end()) return nullptr;
    auto [pos, ok] = forms_.emplace(name, f->second(ctx_));
    return pos->second.get();
}

Form* FormRegistry::created(const QString& name) const {
    auto it = forms_.find(name);
    return it == forms_.end() ? nullptr : it->second.get();
}

// The form objects stay in the map with their variables, and one whose handler cancels stays
// loaded.
void FormRegistry::unloadAll() {
    for (auto& [k, f] : forms_)
        if (f) f->Unload();
}

}  // namespace ui
