#pragma once
// The form lifecycle the screens rely on. A Form object lives for the whole run and
// holds the form's own variables; its window and controls exist from load to unload.
#include "ui/Geometry.h"
#include "ui/Screens.h"
#include "context/GameContext.h"
#include <QColor>
#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace ui {

class Control;
class Form;
class FormPart;
class Timer;

enum BorderStyle : int {
    bsNone = 0, bsFixedSingle = 1, bsSizable = 2, bsFixedDialog = 3,
    bsFixedToolWindow = 4, bsSizableToolWindow = 5,
};

// The top-level window of a loaded form; controls are its children.
class FormWindow : public QWidget {
    Q_OBJECT
public:
    explicit FormWindow(Form& form);
    Form& form() { return form_; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    Form& form_;
};

class Form : public QObject {
    Q_OBJECT
public:
    Form(GameContext& ctx, const QString& name);
    ~Form() override;

    const QString& name() const { return name_; }
    GameContext& ctx() const { return ctx_; }

    // Lifecycle
    bool isLoaded() const { return window_ != nullptr; }
    void Load();                 // creates the controls and runs the load handler
    void Show();                 // modeless; loads if needed, brings an open window to the front unchanged
    void Hide();
    bool Visible() const;
    void setVisible(bool on);    // making a form visible loads it
    void Unload();               // runs the unload handler, then destroys the controls
    FormWindow* window() const { return window_; }
    QWidget* surface() const { return window_; }

    // Properties set while building
    void setCaption(const QString& caption);
    QString Caption() const { return caption_; }
    void setBorderStyle(BorderStyle s) { borderStyle_ = s; }
    void setControlBox(bool on) { controlBox_ = on; }
    void setMinMaxButtons(bool minButton, bool maxButton) { minButton_ = minButton; maxButton_ = maxButton; }
    void setShowInTaskbar(bool on) { showInTaskbar_ = on; }
    bool controlBox() const { return controlBox_; }
    // Position of the window and size of its inner area, in twips, as the forms give them.
    void setTwipsGeometry(double left, double top, double width, double height);
    void centreOnScreen() { centred_ = true; }
    void setBackColor(const QColor& c);
    QColor BackColor() const { return backColor_; }
    void setPicture(const QPixmap& p);
    void setScale(const Scale& s) { scale_ = s; }
    const Scale& scale() const { return scale_; }

    // Inner size in pixels.
    QSize clientSizePx() const;
    // One point on the form's own drawing surface, under its controls, at a place in the
    // form's units; the surface keeps what was drawn on it until the window closes.
    void PSet(double x, double y, const QColor& colour);
    // What the surface shows there: a drawn point's colour, else the form's back colour.
    QColor Point(double x, double y) const;

    // Events of the form itself
    std::function<void(int& keyCode, int shift)> KeyDown;
    std::function<void(int button, int shift, double x, double y)> MouseMove;
    std::function<void(int button, int shift, double x, double y)> MouseDown;
    std::function<void()> Click;
    std::function<void(Control* source, double x, double y)> DragDrop;

    // Called by the window
    void windowCloseRequested();
    void paintBackground(QPainter& p, const QRect& dirty = QRect());  // null: the whole window

    // The controls of the open window, by their names; for tests and screenshots.
    Control* control(const QString& name) const;
    template <class T> T* control(const QString& n) const { return dynamic_cast<T*>(control(n)); }
    const std::vector<QPointer<Control>>& controls() const { return controls_; }

protected:
    virtual void build() = 0;        // creates the controls
    virtual void Form_Load() {}
    virtual void Form_Unload(int& cancel) {}
    virtual void Form_Activate() {}

    // Creates a control in a container (the window when none) and ties it to a member,
    // which unload sets back to null. The member must outlive the build: one of the form's
    // own, or of an object the form keeps; a local of the build routine is refused (throws
    // std::logic_error), since unload would write into its dead place.
    template <class T, class... Args>
    T* make(T*& slot, const QString& name, QWidget* container = nullptr, Args&&... args) {
        requireLastingSlot(&slot, name);
        T* c = new T(container ? container : window_, std::forward<Args>(args)...);
        adopt(c, name);
        slot = c;
        slots_.push_back([&slot] { slot = nullptr; });
        return c;
    }
    Timer* makeTimer(Timer*& slot, const QString& name, int intervalMs, bool enabled);
    // A named control with no member of its own (an element of a control array, kept in a
    // tracked vector): the layer alone keeps it, by its name.
    template <class T, class... Args>
    T* makeElement(const QString& name, QWidget* container, Args&&... args) {
        T* c = new T(container ? container : window_, std::forward<Args>(args)...);
        adopt(c, name);
        return c;
    }
    // An unnamed control with no member: decorative pieces.
    template <class T, class... Args>
    T* makeLoose(QWidget* container, Args&&... args) {
        return makeElement<T>(QString(), container, std::forward<Args>(args)...);
    }
    // Keeps pointers in a vector (control arrays) null after unload; the vector is the form's.
    template <class T>
    void track(std::vector<T*>& v) {
        requireLastingSlot(&v, QStringLiteral("a control array"));
        arrays_.push_back([&v] { v.clear(); });
    }
    // Takes a part of the form's code (ui/FormPart.h); the form keeps it for the whole run and
    // destroys its window, which holds the part's controls, before the part.
    template <class P>
    P* addPart(std::unique_ptr<P> part) {
        P* p = part.get();
        parts_.push_back(std::move(part));
        return p;
    }

private:
    friend class FormPart;

    void requireLastingSlot(const void* slot, const QString& name) const;
    void adopt(Control* c, const QString& name);
    void applyWindowFlags();
    void restackAll();

    GameContext& ctx_;
    QString name_;
    FormWindow* window_ = nullptr;
    QString caption_;
    BorderStyle borderStyle_ = bsFixedSingle;
    bool controlBox_ = true, minButton_ = false, maxButton_ = false, showInTaskbar_ = true;
    bool centred_ = false;
    double left_ = 0, top_ = 0, width_ = 4800, height_ = 3600;
    QColor backColor_ = QColor(0xC0, 0xC0, 0xC0);
    QPixmap picture_;
    QImage drawing_;  // what PSet drew; transparent elsewhere
    Scale scale_;
    std::vector<std::function<void()>> slots_;
    std::vector<std::function<void()>> arrays_;
    std::vector<QPointer<Control>> controls_;
    std::vector<QPointer<Timer>> timers_;
    QHash<QString, Control*> byName_;
    QHash<QString, Timer*> timersByName_;
    std::vector<std::unique_ptr<FormPart>> parts_;
public:
    Timer* timer(const QString& name) const { return timersByName_.value(name); }
};

// The forms of one game, created on first use from the factories that screens register.
class FormRegistry {
public:
    using Factory = std::function<std::unique_ptr<Form>(GameContext&)>;
    explicit FormRegistry(GameContext& ctx) : ctx_(ctx) {}
    ~FormRegistry();

    static void registerFactory(const QString& name, Factory f);
    static bool known(const QString& name);

    // Null when no such screen has been built: its exits stay inactive.
    Form* find(const QString& name);
    template <class T> T* get(const QString& name) { return dynamic_cast<T*>(find(name)); }
    bool exists(const QString& name) const { return known(name); }
    Form* created(const QString& name) const;  // null unless already made
    // Unloads every form that is loaded (the program's end).
    void unloadAll();

private:
    GameContext& ctx_;
    std::map<QString, std::unique_ptr<Form>> forms_;
};

// Put in a screen's .cpp: ORX_REGISTER_FORM(PonteComando); the name must be one of ui/Screens.h.
#define ORX_REGISTER_FORM(Class)                                                          \
    namespace {                                                                           \
    const bool orx_registered_##Class = [] {                                              \
        ::ui::FormRegistry::registerFactory(QString::fromLatin1(::screens::Class), [](::ui::GameContext& c) { \
            return std::unique_ptr<::ui::Form>(new Class(c));                             \
        });                                                                               \
        return true;                                                                      \
    }();                                                                                  \
    }

}  // namespace ui
