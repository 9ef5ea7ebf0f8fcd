/*
 * Builds the game's controls, some painted by hand (labels, pictures, panels, buttons, tabs) and
 * some wrapped around an inner Qt widget that fills them. Wrapped controls turn Qt signals into
 * Click or Change, and flags such as silent_ and settingFromData_ separate changes made by the
 * program or the data from those made by the player. Bound controls clear DataChanged when a row's
 * value is shown. Pictures may be held back until the first paint, and folder and file lists are
 * read from disk only when shown or asked for. Sizes measured in pixels are converted to the
 * container's units before they are stored.
 */
#include "ui/Controls.h"
#include "ui/FolderFile.h"
#include "ui/Form.h"
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStorageInfo>
#include <QTextOption>
#include <algorithm>
#include <utility>

namespace ui {

namespace {

// Draws one-pixel rings inwards, light on the top and left and dark on the bottom and right; a
// sunken bevel swaps the two. The dark lines come second, so the corners they share with the light
// ones are dark.
void bevel(QPainter& p, QRect r, int width, bool raised) {
    const QColor light = raised ? QColor(255, 255, 255) : QColor(128, 128, 128);
    const QColor dark = raised ? QColor(128, 128, 128) : QColor(255, 255, 255);
    for (int i = 0; i < width; ++i) {
        p.setPen(light);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(dark);
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

// Takes two pixels on each side, a figure that PictureBox::clientOrigin and the AutoSize allowance
// of 4 depend on.
void sunkenBorder(QPainter& p, const QRect& r) {
    bevel(p, r, 1, false);
    bevel(p, r.adjusted(1, 1, -1, -1), 1, false);
}

// Gives the horizontal part only, with left for unknown values; callers add the vertical flag
// where they need one.
Qt::Alignment textAlign(int a) {
    switch (a) {
    case vbRightJustify: return Qt::AlignRight;
    case vbCenter: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// The inner Qt widget is born with the game's font: laid out in the default font first, it
// would load a second font for nothing.
void inheritGameFont(QWidget* w) { w->setFont(gameFont()); }

// Starts from the widget's own palette, so roles not named here, such as the selection colours,
// stay as they were. Several roles are set because edit fields, lists and buttons read different
// ones.
QPalette paletteFor(QWidget* w, const QColor& fore, const QColor& back) {
    QPalette pal = w->palette();
    for (auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) pal.setColor(role, fore);
    for (auto role : {QPalette::Base, QPalette::Window, QPalette::Button}) pal.setColor(role, back);
    return pal;
}

// A list that reports a choice moved by hand other than by a press: the arrow, page and letter
// keys, and a drag with the button held. A press on a row has a signal of its own.
class ChoiceList : public QListWidget {
public:
    explicit ChoiceList(QWidget* parent) : QListWidget(parent) {}
    std::function<void()> moved;
    // Qt can keep a current item that is not selected; that counts as no choice, -1.
    int chosen() const {
        auto* it = currentItem();
        return it && it->isSelected() ? row(it) : -1;
    }

protected:
    void keyPressEvent(QKeyEvent* e) override { watch([&] { QListWidget::keyPressEvent(e); }); }
    void mouseMoveEvent(QMouseEvent* e) override { watch([&] { QListWidget::mouseMoveEvent(e); }); }

private:
    template <class F>
    void watch(F handle) {
        // Compares the choice before and after Qt's own handling. The Down key on the last row
        // changes nothing and reports nothing, and a choice that merely disappears is not reported
        // either.
        const int before = chosen();
        handle();
        if (chosen() != before && chosen() >= 0 && moved) moved();
    }
};

}  // namespace

// ---------------------------------------------------------------- Label

Label::Label(QWidget* parent) : Control(parent) {
    setFont(gameFont());
    setAttribute(Qt::WA_TranslucentBackground, false);
}

void Label::setCaption(const QString& s) {
    if (s == caption_) return;
    caption_ = s;
    // The size is measured only here, when the text really changes, so the font and AutoSize must
    // be set before the caption. The two extra pixels leave the text a little room across.
    if (AutoSize) {
        const QFontMetrics fm(font());
        const QSize sz = fm.size(0, caption_);
        setWidth(pxToTwips(sz.width() + 2) / containerScale().twipsPerUnit);
        setHeight(pxToTwips(sz.height()) / containerScale().twipsPerUnit);
    }
    update();
}

void Label::setFontSpec(const QString& family, double points, bool bold, bool italic, bool underline) {
    setFont(gameFont(family, points, bold, italic, underline));
    update();
}

void Label::setBoundValue(const QVariant& v) {
    // A null field shows as an empty caption.
    setCaption(v.isNull() ? QString() : v.toString());
    DataChanged = false;
}

namespace {

QTextOption captionLayout(int alignment, bool breakLongWords) {
    QTextOption o(textAlign(alignment) | Qt::AlignTop);
    // With plain word wrap a word wider than the label runs past its edge; the other mode cuts it.
    // Both measuring and painting take their layout from here, so textBounds agrees with what is
    // drawn.
    o.setWrapMode(breakLongWords ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::WordWrap);
    return o;
}

}  // namespace

QRectF Label::textArea() const {
    QRectF r = rect();
    // Keeps the text clear of the one-pixel border that paintEvent draws.
    if (BorderStyle == 1) r.adjust(2, 1, -2, -1);
    return r;
}

QColor Label::textColor() const { return isEnabled() ? ForeColor : QColor(128, 128, 128); }

QRectF Label::textBounds() const {
    // A painter needs a device, and a one-pixel image serves for measuring outside a paint event.
    QImage scratch(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&scratch);
    p.setFont(font());
    return p.boundingRect(textArea(), caption_, captionLayout(Alignment, breakLongWords));
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A label that is not opaque skips the fill, so whatever lies beneath shows through. The order
    // matters after this: paintFace covers the background, and the border and the text go over
    // both.
    if (BackStyle == vbOpaque) p.fillRect(rect(), BackColor);
    const QColor fg = textColor();
    if (paintFace) paintFace(p, rect(), fg);
    if (BorderStyle == 1) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    p.setPen(fg);
    p.setFont(font());
    p.drawText(textArea(), caption_, captionLayout(Alignment, breakLongWords));
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* parent) : Control(parent) {}

void Image::setPicture(const QPixmap& p) {
    // A pending picture must be dropped, or the next settle would replace the one just set.
    later_ = nullptr;
    picture_ = p;
    fitToPicture();
    update();
}

void Image::setPicture(LaterPicture p) {
    // Keeps only the function that makes the picture, and its size. With the size known in
    // advance, an unstretched control can take its final dimensions before the picture exists.
    picture_ = QPixmap();
    later_ = std::move(p.make);
    laterSize_ = p.size;
    fitToPicture();
    update();
}

void Image::settle() const {
    if (!later_) return;
    // The function is moved out and cleared before it runs, so it runs once and a nested call
    // finds nothing pending.
    const auto make = std::move(later_);
    later_ = nullptr;
    picture_ = make();
}

void Image::fitToPicture() {
    const QSize s = later_ ? laterSize_ : picture_.size();
    // A stretched image keeps the size it was given, and so does one whose picture is empty or of
    // unknown size.
    if (Stretch || s.isEmpty()) return;
    const double tpu = containerScale().twipsPerUnit;
    width_ = pxToTwips(s.width()) / tpu;
    height_ = pxToTwips(s.height()) / tpu;
    applyGeometry();
}

QVariant Image::boundValue() const {
    // A picture still pending would otherwise be stored as empty. The result is always encoded as
    // PNG, so the bytes can differ from those that setBoundValue received.
    settle();
    if (picture_.isNull()) return QVariant(QByteArray());
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    picture_.save(&buf, "PNG");
    return bytes;
}

void Image::setBoundValue(const QVariant& v) {
    const QByteArray bytes = v.toByteArray();
    // The bytes are captured by value because the function may run at the first paint, long after
    // this call has returned. Data that cannot be decoded gives a null pixmap, which draws
    // nothing.
    auto decode = [bytes] {
        QPixmap p;
        if (!bytes.isEmpty()) p.loadFromData(bytes);
        return p;
    };
    // A stretched control needs no size from the picture: it is unpacked when first shown.
    if (Stretch && !bytes.isEmpty()) setPicture(LaterPicture{QSize(), decode});
    else setPicture(decode());
    DataChanged = false;
}

void Image::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    settle();
    if (!picture_.isNull()) {
        const QPixmap& shown = Stretch ? stretched_.shown(picture_, size()) : picture_;
        // a large picture under a moving control is repainted a strip at a time
        const QRect r = e->rect() & shown.rect();
        // The picture starts at 0,0, so one rectangle serves as both target and source. An
        // unstretched picture larger than the control is cut at the right and bottom.
        if (!r.isEmpty()) p.drawPixmap(r.topLeft(), shown, r);
    }
    if (BorderStyle == 1) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* parent) : Control(parent) {}

void PictureBox::setPicture(const QPixmap& p) {
    picture_ = p;
    if (AutoSize && !p.isNull()) {
        // The border takes two pixels on each side: a bordered box fitted to a 100 by 50 picture
        // becomes 104 by 54 pixels. BorderStyle and AutoSize must therefore be set before the
        // picture.
        const int b = BorderStyle == 1 ? 4 : 0;
        const double tpu = containerScale().twipsPerUnit;
        Move(left_, top_, pxToTwips(p.width() + b) / tpu, pxToTwips(p.height() + b) / tpu);
    }
    update();
}

QPoint PictureBox::clientOrigin() const { return BorderStyle == 1 ? QPoint(2, 2) : QPoint(0, 0); }

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), BackColor);
    const QPoint o = clientOrigin();
    if (!picture_.isNull()) p.drawPixmap(o, picture_);
    // Drawn last, so a picture that reaches the edges does not cover the border.
    if (BorderStyle == 1) sunkenBorder(p, rect());
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* parent, bool multiLine, int scrollBars)
    : Control(parent), multiLine_(multiLine), scrollBars_(scrollBars) {
    inheritGameFont(this);
    // A box has either edit_ or line_, fixed here for its whole life; the other methods choose
    // between them by testing line_.
    if (multiLine_) {
        edit_ = new QPlainTextEdit(this);
        // The value holds two bits: 1 for the horizontal bar, which also turns wrapping off, and 2
        // for the vertical one; 3 gives both.
        edit_->setLineWrapMode(scrollBars_ & 1 ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
        edit_->setHorizontalScrollBarPolicy(scrollBars_ & 1 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit_->setVerticalScrollBarPolicy(scrollBars_ & 2 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        edit_->setFont(gameFont());
        connect(edit_, &QPlainTextEdit::textChanged, this, [this] {
            // QPlainTextEdit has no length limit of its own, so the text is cut after the fact.
            // With a limit of 5, "abcdefg" becomes "abcde". The blocker stops setPlainText from
            // entering this handler again, and the cursor is put back at the end because
            // setPlainText moves it to the start.
            if (maxLength_ > 0 && edit_->toPlainText().size() > maxLength_) {
                QString t = edit_->toPlainText().left(maxLength_);
                QSignalBlocker b(edit_);
                edit_->setPlainText(t);
                edit_->moveCursor(QTextCursor::End);
            }
            changed();
        });
        forwardMouseOf(edit_);
    } else {
        line_ = new QLineEdit(this);
        line_->setFont(gameFont());
        line_->setFrame(true);
        connect(line_, &QLineEdit::textChanged, this, [this] { changed(); });
        forwardMouseOf(line_);
    }
}

QWidget* TextBox::inner() const { return line_ ? static_cast<QWidget*>(line_) : edit_; }

void TextBox::applyGeometry() {
    // The base call comes first because rect() must already have the new size.
    Control::applyGeometry();
    inner()->setGeometry(rect());
}

QString TextBox::Text() const { return line_ ? line_->text() : edit_->toPlainText(); }

void TextBox::setText(const QString& s) {
    // Setting the same text raises no Change and leaves the cursor where it is.
    if (s == Text()) return;
    if (line_) line_->setText(s);
    else edit_->setPlainText(s);
}

void TextBox::changed() {
    // Text that comes from the data is not an edit, so it leaves DataChanged alone; Change is
    // raised in either case.
    if (!settingFromData_) DataChanged = true;
    if (Change) Change();
}

void TextBox::setBoundValue(const QVariant& v) {
    settingFromData_ = true;
    setText(v.isNull() ? QString() : v.toString());
    settingFromData_ = false;
    // Needed even when the text was the same and no signal came: an edit made on the previous row
    // must not carry over to this one.
    DataChanged = false;
}

void TextBox::setMaxLength(int n) {
    maxLength_ = std::max(0, n);
    // Zero or less means no limit, which for QLineEdit is its own default of 32767. A multi-line
    // box applies a new limit at its next text change, not here.
    if (line_) line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    if (line_) line_->setReadOnly(on);
    else edit_->setReadOnly(on);
}

void TextBox::setAlignment(int a) {
    if (line_) line_->setAlignment(textAlign(a) | Qt::AlignVCenter);
    else {
        // The option is read, altered and put back, so the document's other layout settings are
        // kept.
        QTextOption opt = edit_->document()->defaultTextOption();
        opt.setAlignment(textAlign(a));
        edit_->document()->setDefaultTextOption(opt);
    }
}

void TextBox::setFontSpec(const QString& family, double points, bool bold, bool italic) {
    inner()->setFont(gameFont(family, points, bold, italic));
}

void TextBox::setColors(const QColor& fore, const QColor& back) {
    inner()->setPalette(paletteFor(inner(), fore, back));
    inner()->setAutoFillBackground(true);
}

void TextBox::setBorderStyle(int b) {
    if (line_) line_->setFrame(b != 0);
    else edit_->setFrameShape(b ? QFrame::StyledPanel : QFrame::NoFrame);
}

void TextBox::SetFocus() { inner()->setFocus(Qt::OtherFocusReason); }
bool TextBox::hasFocusNow() const { return inner()->hasFocus(); }

int TextBox::SelStart() const { return line_ ? line_->cursorPosition() : edit_->textCursor().position(); }
void TextBox::setSelStart(int pos) {
    if (line_) line_->setCursorPosition(pos);
    else {
        QTextCursor c = edit_->textCursor();
        // QTextCursor refuses a position beyond the text, so it is clamped first: 50 in a text of
        // 12 characters becomes 12. textCursor() returns a copy, which has to be set back to take
        // effect.
        c.setPosition(std::clamp(pos, 0, int(edit_->toPlainText().size())));
        edit_->setTextCursor(c);
    }
}

void TextBox::type(const QString& s) {
    // Qt's read-only mode stops the keyboard but not insert calls, so the lock is checked here.
    if (locked_ || !isEnabled()) return;
    if (line_) line_->insert(s);
    else edit_->insertPlainText(s);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(QWidget* parent) : Control(parent) {
    inheritGameFont(this);
    auto* list = new ChoiceList(this);
    list_ = list;
    list_->setFont(gameFont());
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setUniformItemSizes(true);
    // every click fires, also on the row already chosen, and so does every choice moved by a key
    connect(list_, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
        // Made current before Click, so that ListIndex and Text already give the pressed row
        // inside the handler.
        list_->setCurrentItem(it);
        if (!silent_ && Click) Click();
    });
    list->moved = [this] {
        if (!silent_ && Click) Click();
    };
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem*) {
        if (DblClick) DblClick();
    });
    forwardMouseOf(list_);
}

void ListBox::applyGeometry() {
    Control::applyGeometry();
    list_->setGeometry(rect());
}

void ListBox::AddItem(const QString& item, int index) {
    // A sorted list ignores the index asked for. Case does not count, and an item equal to one
    // already there goes after it.
    if (Sorted) {
        int pos = 0;
        while (pos < list_->count() && QString::compare(list_->item(pos)->text(), item, Qt::CaseInsensitive) <= 0) ++pos;
        list_->insertItem(pos, item);
    } else if (index < 0 || index >= list_->count()) {
        list_->addItem(item);
    } else {
        list_->insertItem(index, item);
    }
}

void ListBox::RemoveItem(int index) {
    // takeItem hands the item over to the caller, so it has to be deleted here.
    if (index >= 0 && index < list_->count()) delete list_->takeItem(index);
}

void ListBox::Clear() {
    // Emptying the list must not look like a choice made by the player.
    silent_ = true;
    list_->clear();
    silent_ = false;
}

int ListBox::ListCount() const { return list_->count(); }
QString ListBox::List(int index) const {
    auto* it = list_->item(index);
    return it ? it->text() : QString();
}
int ListBox::ListIndex() const {
    auto* it = list_->currentItem();
    return it && it->isSelected() ? list_->row(it) : -1;
}

void ListBox::setListIndex(int index) {
    // Any index out of range means no choice, and ListIndex then gives -1.
    if (index < 0 || index >= list_->count()) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
    } else {
        list_->setCurrentRow(index);
        list_->item(index)->setSelected(true);
    }
    // Raised by hand, because setCurrentRow does not emit itemPressed. It comes even when the
    // index is unchanged or -1, so a Click handler that sets the index every time would call
    // itself without end.
    if (Click) Click();
}

QString ListBox::Text() const {
    const int i = ListIndex();
    return i < 0 ? QString() : List(i);
}

void ListBox::setFontSpec(const QString& family, double points, bool bold) { list_->setFont(gameFont(family, points, bold)); }
void ListBox::setColors(const QColor& fore, const QColor& back) {
    list_->setPalette(paletteFor(list_, fore, back));
}

void ListBox::clickItem(int index) {
    // Follows the player's hand: a disabled list or a row that does not exist does nothing, where
    // setListIndex would clear the choice.
    if (!isEnabled() || index < 0 || index >= list_->count()) return;
    list_->setCurrentRow(index);
    list_->item(index)->setSelected(true);
    if (Click) Click();
}

// ---------------------------------------------------------------- ComboBox

ComboBox::ComboBox(QWidget* parent, bool sorted) : Control(parent), sorted_(sorted) {
    inheritGameFont(this);
    combo_ = new QComboBox(this);
    combo_->setFont(gameFont());
    combo_->setEditable(false);
    // activated comes only from the player, and also when the entry already shown is picked again.
    connect(combo_, &QComboBox::activated, this, [this](int) {
        if (!silent_ && Click) Click();
    });
    forwardMouseOf(combo_);
}

void ComboBox::applyGeometry() {
    Control::applyGeometry();
    combo_->setGeometry(rect());
}

void ComboBox::AddItem(const QString& item) {
    silent_ = true;
    if (sorted_) {
        int pos = 0;
        while (pos < combo_->count() && QString::compare(combo_->itemText(pos), item, Qt::CaseInsensitive) <= 0) ++pos;
        combo_->insertItem(pos, item);
    } else {
        combo_->addItem(item);
    }
    // QComboBox chooses the first entry added to an empty box by itself; this undoes it, so
    // nothing is chosen until the player or the program does so.
    if (combo_->count() == 1) combo_->setCurrentIndex(-1);
    silent_ = false;
}

void ComboBox::Clear() {
    silent_ = true;
    combo_->clear();
    silent_ = false;
}
int ComboBox::ListCount() const { return combo_->count(); }
QString ComboBox::List(int index) const { return combo_->itemText(index); }
int ComboBox::ListIndex() const { return combo_->currentIndex(); }
void ComboBox::setListIndex(int index) {
    silent_ = true;
    combo_->setCurrentIndex(index);
    silent_ = false;
    // The program's choice raises Click too, once, and even when the index has not changed.
    if (Click) Click();
}
QString ComboBox::Text() const { return combo_->currentIndex() < 0 ? QString() : combo_->currentText(); }
void ComboBox::setText(const QString& s) {
    // The search ignores case. Text that is not in the list gives -1 and clears the choice, and
    // unlike setListIndex no Click follows.
    const int i = combo_->findText(s, Qt::MatchFixedString);
    silent_ = true;
    combo_->setCurrentIndex(i);
    silent_ = false;
}
void ComboBox::setFontSpec(const QString& family, double points, bool bold) { combo_->setFont(gameFont(family, points, bold)); }

// ---------------------------------------------------------------- HScrollBar

HScrollBar::HScrollBar(QWidget* parent) : Control(parent) {
    bar_ = new QScrollBar(Qt::Horizontal, this);
    bar_->setRange(min_, max_);
    connect(bar_, &QScrollBar::valueChanged, this, [this](int v) { userMoved(v); });
    connect(bar_, &QScrollBar::sliderMoved, this, [this](int) {
        if (Scroll) Scroll();
    });
    forwardMouseOf(bar_);
}

void HScrollBar::applyGeometry() {
    Control::applyGeometry();
    bar_->setGeometry(rect());
}

void HScrollBar::userMoved(int v) {
    // value_ is the value last reported; a signal that repeats it, or one caused by the program's
    // own change, raises nothing.
    if (silent_ || v == value_) return;
    value_ = v;
    if (Change) Change();
}

void HScrollBar::setValue(int v) {
    // Min may be greater than Max, so the limits are put in order first: with Min 10 and Max 0, a
    // value of 15 becomes 10.
    v = std::clamp(v, std::min(min_, max_), std::max(min_, max_));
    if (v == value_) return;  // a set to the same value raises no change
    value_ = v;
    // The bar's own signal is held back, and Change is raised once below, after value_ and the bar
    // agree.
    silent_ = true;
    bar_->setValue(v);
    silent_ = false;
    if (Change) Change();
}

void HScrollBar::setMin(int v) {
    min_ = v;
    // Qt moves the bar by itself when the range shrinks; that signal is silenced, and setValue
    // corrects value_ and raises the one Change. With a value of 3, raising Min to 5 gives 5.
    silent_ = true;
    bar_->setRange(std::min(min_, max_), std::max(min_, max_));
    silent_ = false;
    if (value_ < std::min(min_, max_)) setValue(std::min(min_, max_));
}

void HScrollBar::setMax(int v) {
    max_ = v;
    silent_ = true;
    bar_->setRange(std::min(min_, max_), std::max(min_, max_));
    silent_ = false;
    // Works as in setMin: with a value of 50 in a range of 0 to 100, lowering Max to 20 gives 20
    // and one Change.
    if (value_ > std::max(min_, max_)) setValue(std::max(min_, max_));
}

void HScrollBar::setSteps(int small, int large) {
    SmallChange = small;
    LargeChange = large;
    bar_->setSingleStep(small);
    bar_->setPageStep(large);
}

// ---------------------------------------------------------------- Line

Line::Line(QWidget* parent) : Control(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Line::setPoints(double x1, double y1, double x2, double y2) {
    X1 = x1; Y1 = y1; X2 = x2; Y2 = y2;
    // Two pixels are added on every side. A level or upright line would otherwise have a control
    // with no height or width, and nothing could be painted.
    const double pad = 2 * kTwipsPerPixel / containerScale().twipsPerUnit;
    Move(std::min(x1, x2) - pad, std::min(y1, y2) - pad, std::abs(x2 - x1) + 2 * pad, std::abs(y2 - y1) + 2 * pad);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    QPen pen(BorderColor, BorderWidth);
    if (BorderStyle == 2) pen.setStyle(Qt::DashLine);
    if (BorderStyle == 3) pen.setStyle(Qt::DotLine);
    p.setPen(pen);
    const Scale& s = containerScale();
    auto px = [&](double x, double y) {
        // Turns container units back into pixels from the control's own corner. The leftmost end
        // lies one pad inside left_, so it is drawn at x = 2.
        return QPointF(pxToTwips(0) + (x - left_) * s.twipsPerUnit / kTwipsPerPixel,
                       (y - top_) * s.twipsPerUnit / kTwipsPerPixel);
    };
    p.drawLine(px(X1, Y1), px(X2, Y2));
}

// ---------------------------------------------------------------- Shape

Shape::Shape(QWidget* parent) : Control(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Relies on the order of the Kind values: those from vbShapeOval upwards get smoothed edges.
    p.setRenderHint(QPainter::Antialiasing, Kind >= vbShapeOval);
    // The pen is centred on the outline, so half its width is taken off each side to keep the
    // border inside the control.
    QRectF r = QRectF(rect()).adjusted(BorderWidth / 2.0, BorderWidth / 2.0, -BorderWidth / 2.0 - 0.5, -BorderWidth / 2.0 - 0.5);
    if (Kind == vbShapeSquare || Kind == vbShapeCircle || Kind == vbShapeRoundedSquare) {
        // The equal-sided kinds use the largest square that fits, centred. A control of 100 by 60
        // pixels with a border of 2 leaves 97.5 by 57.5, so the side is 57.5.
        const double side = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    QPainterPath path;
    if (Kind == vbShapeOval || Kind == vbShapeCircle) path.addEllipse(r);
    else if (Kind == vbShapeRoundedRectangle || Kind == vbShapeRoundedSquare) path.addRoundedRect(r, r.width() / 8, r.height() / 8);
    else path.addRect(r);
    // The fill goes over the background, so BackColor shows only where FillStyle is not 0. A
    // BorderStyle of 0 leaves the outline out.
    if (BackStyle == vbOpaque) p.fillPath(path, BackColor);
    if (FillStyle == 0) p.fillPath(path, FillColor);
    if (BorderStyle != 0) {
        p.setPen(QPen(BorderColor, BorderWidth));
        p.drawPath(path);
    }
}

// ---------------------------------------------------------------- SSPanel

SSPanel::SSPanel(QWidget* parent) : Control(parent) { setFont(gameFont()); }

void SSPanel::setBevels(int outer, int inner, int bevelWidth, int borderWidth) {
    BevelOuter = outer;
    BevelInner = inner;
    BevelWidth = bevelWidth;
    BorderWidth = borderWidth;
    update();
}

void SSPanel::setFontSpec(const QString& family, double points, bool bold, bool italic) {
    setFont(gameFont(family, points, bold, italic));
    update();
}

void SSPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), BackColor);
    // exchange clears later_ before the function runs, so the picture is made once, at the first
    // paint that needs it.
    if (later_) Picture = std::exchange(later_, nullptr)();
    if (!Picture.isNull()) p.drawPixmap(0, 0, stretched_.shown(Picture, size()));
    QRect r = rect();
    // Zero draws no bevel, 2 a raised one and any other value a sunken one.
    if (BevelOuter) {
        bevel(p, r, BevelWidth, BevelOuter == 2);
        r.adjust(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
    }
    if (BevelInner) {
        // BorderWidth is the gap between the two bevels. With BevelWidth 1 and BorderWidth 3, the
        // inner bevel starts 4 pixels in and the caption's area 5.
        r.adjust(BorderWidth, BorderWidth, -BorderWidth, -BorderWidth);
        bevel(p, r, BevelWidth, BevelInner == 2);
        r.adjust(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
    }
    if (caption_.isEmpty()) return;
    Qt::Alignment a;
    // Counts down the left side, then the right, then the middle; 7 and unknown values centre the
    // caption both ways.
    switch (Alignment) {
    case 0: a = Qt::AlignLeft | Qt::AlignTop; break;
    case 1: a = Qt::AlignLeft | Qt::AlignVCenter; break;
    case 2: a = Qt::AlignLeft | Qt::AlignBottom; break;
    case 3: a = Qt::AlignRight | Qt::AlignTop; break;
    case 4: a = Qt::AlignRight | Qt::AlignVCenter; break;
    case 5: a = Qt::AlignRight | Qt::AlignBottom; break;
    case 6: a = Qt::AlignHCenter | Qt::AlignTop; break;
    case 8: a = Qt::AlignHCenter | Qt::AlignBottom; break;
    default: a = Qt::AlignCenter; break;
    }
    p.setPen(isEnabled() ? ForeColor : QColor(128, 128, 128));
    p.setFont(font());
    p.drawText(r.adjusted(2, 1, -2, -1), int(a | Qt::TextWordWrap), caption_);
}

// ---------------------------------------------------------------- SSCommand

SSCommand::SSCommand(QWidget* parent) : Control(parent) {
    setFont(gameFont());
    // Lets the button take focus by Tab as well as by a click, which Space and Enter need in order
    // to reach it.
    setFocusPolicy(Qt::StrongFocus);
}

void SSCommand::setFontSpec(const QString& family, double points, bool bold, bool italic) {
    setFont(gameFont(family, points, bold, italic));
    update();
}

void SSCommand::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The button looks pressed only while the pointer is over it, in keeping with a release
    // outside giving no Click.
    const bool down = pressed_ && underMouse();
    p.fillRect(rect(), BackColor);
    QRect r = rect();
    if (Outline) {
        p.setPen(Qt::black);
        p.drawRect(r.adjusted(0, 0, -1, -1));
        r.adjust(1, 1, -1, -1);
    }
    bevel(p, r, BevelWidth, !down);
    QRect inner = r.adjusted(BevelWidth, BevelWidth, -BevelWidth, -BevelWidth);
    if (down) inner.translate(1, 1);
    if (!Picture.isNull()) {
        QPixmap face = Picture;
        if (!isEnabled()) {
            QImage img = face.toImage().convertToFormat(QImage::Format_Grayscale8);
            face = QPixmap::fromImage(img);
        }
        // The picture is never scaled, only cropped about its centre. A 40 by 40 picture in a
        // space of 30 by 20 shows the part of that size starting at 5,10.
        const QSize s = face.size().boundedTo(inner.size());
        const QRect target(inner.center().x() - s.width() / 2 + 1, inner.center().y() - s.height() / 2 + 1, s.width(), s.height());
        p.drawPixmap(target, face, QRect(QPoint(0, 0), face.size()).intersected(QRect(QPoint((face.width() - s.width()) / 2, (face.height() - s.height()) / 2), s)));
    }
    if (!caption_.isEmpty()) {
        p.setFont(font());
        p.setPen(isEnabled() ? ForeColor : QColor(128, 128, 128));
        p.drawText(inner, int(Qt::AlignCenter | Qt::TextWordWrap), caption_);
    }
    if (hasFocus()) {
        p.setPen(QPen(Qt::black, 1, Qt::DotLine));
        p.drawRect(inner.adjusted(2, 2, -3, -3));
    }
}

bool SSCommand::event(QEvent* e) {
    // Tab and arrows reach the key handler before focus moves
    if (e->type() == QEvent::KeyPress) {
        keyPressEvent(static_cast<QKeyEvent*>(e));
        return true;
    }
    return Control::event(e);
}

void SSCommand::keyPressEvent(QKeyEvent* e) {
    int code = vbKeyCode(e->key(), e->modifiers());
    // The handler gets the code by reference and runs before the test below, so setting it to 0
    // keeps Space or Enter from clicking the button.
    if (KeyDown) KeyDown(code, shiftState(e->modifiers()));
    if (code == 32 || code == 13) click();
}

void SSCommand::pressKey(int qtKey, Qt::KeyboardModifiers m) {
    QKeyEvent e(QEvent::KeyPress, qtKey, m);
    // Calls the key handler directly, so the button needs no focus and no event passes through the
    // queue.
    keyPressEvent(&e);
}

void SSCommand::onClickedByMouse() {
    update();
    if (Click) Click();
}

// ---------------------------------------------------------------- SSTab

SSTab::SSTab(QWidget* parent, int tabs, int tabsPerRow) : Control(parent), perRow_(tabsPerRow > 0 ? tabsPerRow : tabs) {
    setFont(gameFont());
    // Pages, captions, pictures and enabled flags are parallel lists with one entry per tab, so
    // they must grow together. Only the first page starts visible, matching the tab that is
    // current at the start.
    for (int i = 0; i < tabs; ++i) {
        auto* page = new QWidget(this);
        page->setMouseTracking(true);
        page->setVisible(i == 0);
        pages_.push_back(page);
        captions_ << QString("Tab %1").arg(i);
        pictures_.emplace_back();
        shownPictures_.emplace_back();
        enabled_.push_back(true);
    }
}

void SSTab::setFontSpec(const QString& family, double points, bool bold) {
    setFont(gameFont(family, points, bold));
    update();
}

// Rounds up, so a part-filled row counts: 7 tabs at 3 per row need 3 rows.
int rowsFor(int tabs, int perRow) { return (tabs + perRow - 1) / perRow; }

QRect SSTab::headerRect(int i) const {
    const int h = twipsToPx(TabHeight);
    const int rows = rowsFor(Tabs(), perRow_);
    const int row = i / perRow_, col = i % perRow_;
    const int w = width() / perRow_;
    // the row holding the current tab sits next to the pages, as a tab dialog draws it
    const int curRow = current_ / perRow_;
    // The current row drops to the bottom and the rows after it move up by one. With three rows
    // and the current tab in row 0, row 0 is drawn at 2, row 1 at 0 and row 2 at 1.
    int drawRow = row;
    if (row == curRow) drawRow = rows - 1;
    else if (row > curRow) drawRow = row - 1;
    // The last column takes what the division left over: 200 pixels in 3 columns give 66, 66 and
    // 68.
    return QRect(col * w, drawRow * h, (col == perRow_ - 1) ? width() - col * w : w, h);
}

void SSTab::layoutPages() {
    const int top = twipsToPx(TabHeight) * rowsFor(Tabs(), perRow_);
    // The height stops at zero when the control is shorter than its headers.
    for (QWidget* p : pages_) p->setGeometry(0, top, width(), std::max(0, height() - top));
}

void SSTab::applyGeometry() {
    Control::applyGeometry();
    layoutPages();
}

void SSTab::setTab(int i) {
    // Only the range is checked, so the program can open a disabled tab; the check for the player
    // is in mousePressEvent.
    if (i < 0 || i >= Tabs()) return;
    const int prev = current_;
    if (i != prev) {
        pages_[prev]->setVisible(false);
        current_ = i;
        pages_[i]->setVisible(true);
        update();
    }
    // Raised even when the tab was already current, and then the previous index equals the present
    // one.
    if (TabClick) TabClick(prev);
}

void SSTab::setTabCaption(int i, const QString& s) { captions_[i] = s; update(); }
void SSTab::setTabPicture(int i, const QPixmap& p) { pictures_[i] = p; update(); }
void SSTab::setTabEnabled(int i, bool on) { enabled_[i] = on; update(); }

void SSTab::mousePressEvent(QMouseEvent* e) {
    for (int i = 0; i < Tabs(); ++i)
        if (headerRect(i).contains(e->position().toPoint())) {
            if (enabled_[i] && isEnabled()) setTab(i);
            // A press on a header ends here, even on a disabled tab, so it raises no MouseDown and
            // leads to no Click. Presses elsewhere are handled as for any control.
            return;
        }
    Control::mousePressEvent(e);
}

void SSTab::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int top = twipsToPx(TabHeight) * rowsFor(Tabs(), perRow_);
    QRect body(0, top, width(), height() - top);
    p.fillRect(body, BackColor);
    bevel(p, body, 1, true);
    p.setFont(font());
    for (int i = 0; i < Tabs(); ++i) {
        QRect h = headerRect(i);
        const bool cur = i == current_;
        // The current tab reaches two pixels down over the body's top edge, so it looks joined to
        // its page; the others are drawn smaller and lower.
        QRect face = cur ? h.adjusted(0, -1, 0, 2) : h.adjusted(1, 2, -1, 0);
        p.fillRect(face, BackColor);
        p.setPen(QColor(255, 255, 255));
        p.drawLine(face.bottomLeft(), face.topLeft());
        p.drawLine(face.topLeft(), face.topRight());
        p.setPen(QColor(128, 128, 128));
        p.drawLine(face.topRight(), face.bottomRight());
        QRect content = face.adjusted(3, 2, -3, -2);
        if (!pictures_[i].isNull()) {
            const QPixmap& pic = pictures_[i];
            // A picture is shrunk to the header's height but never enlarged, and its width follows
            // in proportion: 32 by 32 in a height of 16 becomes 16 by 16.
            const int ph = std::min(pic.height(), content.height());
            const int pw = pic.width() * ph / std::max(1, pic.height());
            const int textW = p.fontMetrics().horizontalAdvance(captions_[i]);
            // Picture and caption are centred as one block with 3 pixels between them; without a
            // caption the gap is left out.
            const int x = content.center().x() - (pw + (textW ? textW + 3 : 0)) / 2;
            p.drawPixmap(x, content.center().y() - ph / 2, shownPictures_[size_t(i)].shown(pic, QSize(pw, ph)));
            content.setLeft(x + pw + 3);
            p.setPen(enabled_[i] ? ForeColor : QColor(128, 128, 128));
            p.drawText(content, int(Qt::AlignLeft | Qt::AlignVCenter), captions_[i]);
        } else {
            p.setPen(enabled_[i] ? ForeColor : QColor(128, 128, 128));
            p.drawText(content, int(Qt::AlignCenter), captions_[i]);
        }
    }
}

// ---------------------------------------------------------------- PictureClip

QPixmap PictureClip::GraphicCell(int index) const {
    // Any bad index or an unset grid gives a null pixmap.
    if (picture_.isNull() || rows_ <= 0 || cols_ <= 0 || index < 0 || index >= rows_ * cols_) return {};
    const int w = picture_.width() / cols_, h = picture_.height() / rows_;
    // Cells are numbered from 0 along each row: with 4 columns, cell 5 is the second cell of the
    // second row. Pixels left over by the division belong to no cell.
    return picture_.copy((index % cols_) * w, (index / cols_) * h, w, h);
}

// ---------------------------------------------------------------- RichTextBox

RichTextBox::RichTextBox(QWidget* parent) : Control(parent) {
    inheritGameFont(this);
    edit_ = new QPlainTextEdit(this);
    edit_->setReadOnly(true);
    edit_->setFont(gameFont());
    edit_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    forwardMouseOf(edit_);
}

void RichTextBox::applyGeometry() {
    Control::applyGeometry();
    edit_->setGeometry(rect());
}

QString RichTextBox::Text() const { return edit_->toPlainText(); }
void RichTextBox::setText(const QString& s) { edit_->setPlainText(s); }

RichTextBox::LoadResult RichTextBox::LoadFile(const QString& path, const char* encoding, qint64 maxBytes) {
    // only the game folder's own regular files
    const Form* f = form();
    QByteArray bytes;
    // The text changes only after a successful read; on any failure what was shown before stays. A
    // refused path and an unreadable file look the same to the caller.
    switch (readFolderFile(path, f ? f->ctx().gameFolder : QString(), maxBytes, &bytes)) {
    case FolderFileRead::Read: break;
    case FolderFileRead::TooLarge: return LoadResult::TooLarge;
    case FolderFileRead::Refused:
    case FolderFileRead::Unreadable: return LoadResult::Unreadable;
    }
    // The Latin-1 fallback below differs from Windows-1252 only for bytes 0x80 to 0x9F, such as
    // curly quotes; accented Portuguese letters come out the same.
    QStringDecoder dec(encoding);
    // Qt without the ICU codecs knows only the Unicode and Latin-1 ones
    edit_->setPlainText(dec.isValid() ? dec.decode(bytes) : QString::fromLatin1(bytes));
    return LoadResult::Loaded;
}
void RichTextBox::setFontSpec(const QString& family, double points, bool bold) { edit_->setFont(gameFont(family, points, bold)); }
void RichTextBox::setColors(const QColor& fore, const QColor& back) {
    edit_->setPalette(paletteFor(edit_, fore, back));
}

// ---------------------------------------------------------------- file choosers

bool matchesPattern(const QString& fileName, const QString& patterns) {
    // Patterns are separated by semicolons, as in "*.cos;*.txt", and one match is enough. An empty
    // list matches nothing.
    for (QString pat : patterns.split(';', Qt::SkipEmptyParts)) {
        pat = pat.trimmed();
        if (pat.isEmpty()) continue;
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pat, QRegularExpression::UnanchoredWildcardConversion),
                                    QRegularExpression::CaseInsensitiveOption);
        // The whole name has to match, in either case: "*.cos" takes "A.COS" but not "a.cos.bak".
        // The group keeps the anchors applied to the entire pattern.
        const QRegularExpression anchored("\\A(?:" + re.pattern() + ")\\z", QRegularExpression::CaseInsensitiveOption);
        if (anchored.match(fileName).hasMatch()) return true;
    }
    return false;
}

DriveListBox::DriveListBox(QWidget* parent) : Control(parent) {
    inheritGameFont(this);
    combo_ = new QComboBox(this);
    combo_->setFont(gameFont());
    for (const QString& d : drives()) combo_->addItem(d);
    // The home folder comes first in drives(), so it is the drive chosen at the start, with no
    // Change raised.
    drive_ = combo_->count() ? combo_->itemText(0) : QString("/");
    connect(combo_, &QComboBox::activated, this, [this](int i) {
        if (silent_) return;
        drive_ = combo_->itemText(i);
        if (Change) Change();
    });
    forwardMouseOf(combo_);
}

QStringList DriveListBox::drives() const {
    QStringList out{QDir::homePath(), "/"};
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes()) {
        const QString root = s.rootPath();
        // Only volumes under the usual places for mounted disks are offered, which leaves out the
        // system's own mounts.
        if (root.startsWith("/media/") || root.startsWith("/mnt/") || root.startsWith("/run/media/"))
            if (!out.contains(root)) out << root;
    }
    return out;
}

void DriveListBox::applyGeometry() {
    Control::applyGeometry();
    combo_->setGeometry(rect());
}

void DriveListBox::setDrive(const QString& d) {
    drive_ = d;
    silent_ = true;
    int i = combo_->findText(d);
    // A path not in the list is added, so the box can show it; whether it exists is not checked.
    if (i < 0) {
        combo_->addItem(d);
        i = combo_->count() - 1;
    }
    combo_->setCurrentIndex(i);
    silent_ = false;
    if (Change) Change();
}

DirListBox::DirListBox(QWidget* parent) : Control(parent) {
    inheritGameFont(this);
    list_ = new QListWidget(this);
    list_->setFont(gameFont());
    connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* it) { chooseEntry(list_->row(it)); });
    forwardMouseOf(list_);
}

void DirListBox::applyGeometry() {
    Control::applyGeometry();
    list_->setGeometry(rect());
}

bool DirListBox::setPath(const QString& p) {
    QDir d(p);
    // A refusal leaves the old path and list in place and raises no Change, so callers should look
    // at the result. Being readable is not enough: a folder also needs execute permission to be
    // entered, which is tested below.
    if (!d.exists() || !d.isReadable()) return false;
    d.setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    // a folder the player cannot list is refused, not shown empty
    if (!QFileInfo(d.absolutePath()).isExecutable()) return false;
    path_ = QDir::cleanPath(d.absolutePath());
    refill();
    if (Change) Change();
    return true;
}

void DirListBox::showEvent(QShowEvent* e) {
    // The disk is read when the list comes into view, and a list that stays hidden costs nothing
    // until its entries are asked for.
    fill();
    Control::showEvent(e);
}

QStringList DirListBox::entries() const {
    fill();
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

void DirListBox::fill() const {
    // stale_ marks a list that no longer matches path_. Every reader calls fill first, so a hidden
    // list still answers correctly, and repeated calls cost nothing.
    if (!stale_) return;
    stale_ = false;
    list_->clear();
    QDir d(path_);
    // Only the root goes without ".."; the second test keeps the entry when the parent cannot be
    // opened.
    if (d.cdUp() || path_ != "/") list_->addItem("..");
    const QStringList subs = QDir(path_).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& s : subs) list_->addItem(s);
}

void DirListBox::chooseEntry(int index) {
    fill();
    if (index < 0 || index >= list_->count()) return;
    const QString name = list_->item(index)->text();
    // From "/a/b", ".." leads to "/a". The target is worked out before setPath, which replaces the
    // list that the name came from.
    const QString target = name == ".." ? QFileInfo(path_).absolutePath() : QDir(path_).filePath(name);
    setPath(target);
}

FileListBox::FileListBox(QWidget* parent) : Control(parent) {
    inheritGameFont(this);
    auto* list = new ChoiceList(this);
    list_ = list;
    list_->setFont(gameFont());
    connect(list_, &QListWidget::itemPressed, this, [this](QListWidgetItem* it) {
        // The row becomes current before Click, so FileName is already right inside the handler.
        list_->setCurrentItem(it);
        if (Click) Click();
    });
    list->moved = [this] {
        if (Click) Click();
    };
    forwardMouseOf(list_);
}

void FileListBox::applyGeometry() {
    Control::applyGeometry();
    list_->setGeometry(rect());
}

void FileListBox::setPath(const QString& p) {
    // Unlike DirListBox, the folder is not checked; one that does not exist simply lists no files.
    path_ = QDir::cleanPath(p);
    refill();
}

void FileListBox::setPattern(const QString& p) {
    pattern_ = p;
    refill();
}

void FileListBox::showEvent(QShowEvent* e) {
    fill();
    Control::showEvent(e);
}

void FileListBox::fill() const {
    if (!stale_) return;
    stale_ = false;
    list_->clear();
    // An empty path would make QDir read the working directory, so it lists nothing instead.
    if (path_.isEmpty()) return;
    const QStringList files = QDir(path_).entryList(QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files)
        if (matchesPattern(f, pattern_)) list_->addItem(f);
}

QString FileListBox::FileName() const {
    // Filling first matters because a new path or pattern may not have been read yet. The result
    // is the bare name without its folder, and empty when nothing is chosen.
    fill();
    auto* it = list_->currentItem();
    return it ? it->text() : QString();
}
int FileListBox::ListCount() const {
    fill();
    return list_->count();
}
QString FileListBox::List(int i) const {
    fill();
    auto* it = list_->item(i);
    return it ? it->text() : QString();
}
int FileListBox::ListIndex() const {
    fill();
    return list_->currentRow();
}

void FileListBox::clickItem(int index) {
    fill();
    if (index < 0 || index >= list_->count()) return;
    // setCurrentRow emits no itemPressed, so Click is raised by hand, once.
    list_->setCurrentRow(index);
    if (Click) Click();
}

}  // namespace ui
