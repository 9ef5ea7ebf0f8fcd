#pragma once
// The controls the forms are built from.
#include "ui/Control.h"
#include "ui/Colors.h"
#include "ui/Fonts.h"
#include "ui/Stretch.h"
#include <QFont>
#include <QStringList>
#include <functional>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QListWidget;
class QComboBox;
class QScrollBar;

namespace ui {

enum Alignment : int { vbLeftJustify = 0, vbRightJustify = 1, vbCenter = 2 };
enum BackStyleKind : int { vbTransparent = 0, vbOpaque = 1 };

// Text drawn on its container; wraps within its width.
class Label : public Control, public Bindable {
    Q_OBJECT
public:
    explicit Label(QWidget* parent);
    bool lightweight() const override { return true; }
    QString Caption() const { return caption_; }
    void setCaption(const QString& s);
    int Alignment = vbLeftJustify;
    int BackStyle = vbTransparent;
    QColor BackColor = colors::buttonFace();
    QColor ForeColor = colors::windowText();
    int BorderStyle = 0;
    bool AutoSize = false;
    bool WordWrap = false;
    void setAlignment(int a) { Alignment = a; update(); }
    void setBackStyle(int b) { BackStyle = b; update(); }
    void setBackColor(const QColor& c) { BackColor = c; BackStyle = vbOpaque; update(); }
    void setForeColor(const QColor& c) { ForeColor = c; update(); }
    void setFontSpec(const QString& family, double points, bool bold = false, bool italic = false, bool underline = false);
    QVariant boundValue() const override { return caption_; }
    void setBoundValue(const QVariant& v) override;
    // A word longer than the label's width is broken to the next line rather than cut.
    bool breakLongWords = false;
    // Where the caption stands as painted: laid out in the label's width, broken at blanks (and
    // inside a word too long for a line, with breakLongWords). What passes the label is cut.
    QRectF textBounds() const;
    QRectF textArea() const;   // the rectangle the caption is laid out in
    // The colour the caption is painted in (grey while disabled).
    QColor textColor() const;
    // Paints a face of the label's own under its caption (a key's art), given the caption's colour.
    std::function<void(QPainter&, const QRect&, const QColor& text)> paintFace;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
};

// A picture on its container; without Stretch it takes the picture's size.
class Image : public Control, public Bindable {
    Q_OBJECT
public:
    explicit Image(QWidget* parent);
    bool lightweight() const override { return true; }
    const QPixmap& Picture() const {
        settle();
        return picture_;
    }
    void setPicture(const QPixmap& p);
    void setPicture(LaterPicture p);
    void clearPicture() { setPicture(QPixmap()); }
    bool Stretch = false;
    void setStretch(bool s) { Stretch = s; fitToPicture(); update(); }
    int BorderStyle = 0;
    QVariant boundValue() const override;       // the picture as PNG bytes
    void setBoundValue(const QVariant& v) override;
    // Stores a picture from the player or another image, marking the row to be written.
    void assignPicture(const QPixmap& p) { setPicture(p); DataChanged = true; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void fitToPicture();
    void settle() const;
    mutable QPixmap picture_;
    mutable std::function<QPixmap()> later_;
    QSize laterSize_;
    StretchedPicture stretched_;
};

// A framed container with an optional picture; a drag source with its tag.
class PictureBox : public Control {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent);
    const QPixmap& Picture() const { return picture_; }
    void setPicture(const QPixmap& p);
    QColor BackColor = colors::buttonFace();
    QColor ForeColor = colors::windowText();
    int BorderStyle = 1;
    bool AutoSize = false;
    void setBackColor(const QColor& c) { BackColor = c; update(); }
    void setBorderStyle(int b) { BorderStyle = b; update(); }
    // The inner area children are placed in.
    QPoint clientOrigin() const;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QPixmap picture_;
};

// One-line or multi-line text entry; Locked makes it read-only.
class TextBox : public Control, public Bindable {
    Q_OBJECT
public:
    explicit TextBox(QWidget* parent, bool multiLine = false, int scrollBars = 0);
    QString Text() const;
    void setText(const QString& s);
    int MaxLength() const { return maxLength_; }
    void setMaxLength(int n);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    bool MultiLine() const { return multiLine_; }
    void setAlignment(int a);
    void setFontSpec(const QString& family, double points, bool bold = false, bool italic = false);
    void setColors(const QColor& fore, const QColor& back);
    void setBorderStyle(int b);
    void SetFocus();
    bool hasFocusNow() const;
    int SelStart() const;
    void setSelStart(int pos);
    std::function<void()> Change;
    QVariant boundValue() const override { return Text(); }
    void setBoundValue(const QVariant& v) override;
    // Types text as the player would (respects MaxLength and Locked).
    void type(const QString& s);
    QWidget* inner() const;

protected:
    void applyGeometry() override;

private:
    void changed();
    bool multiLine_;
    int scrollBars_;
    int maxLength_ = 0;
    bool locked_ = false;
    bool settingFromData_ = false;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* edit_ = nullptr;
};

// A list of texts kept exactly (trailing blanks included); every click fires Click, and so does
// every change of the chosen row by the keys.
class ListBox : public Control {
    Q_OBJECT
public:
    explicit ListBox(QWidget* parent);
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index);   // fires Click, as a selection by hand does
    QString Text() const;           // the selected item
    bool Sorted = false;
    void setFontSpec(const QString& family, double points, bool bold = false);
    void setColors(const QColor& fore, const QColor& back);
    void clickItem(int index);      // a click by hand on a row
    QListWidget* inner() const { return list_; }

protected:
    void applyGeometry() override;

private:
    QListWidget* list_;
    bool silent_ = false;
};

// A sorted drop-down list; choosing an item fires Click.
class ComboBox : public Control {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent, bool sorted = true);
    void AddItem(const QString& item);
    void Clear();
    int ListCount() const;
    QString List(int index) const;
    int ListIndex() const;
    void setListIndex(int index);
    QString Text() const;
    void setText(const QString& s);
    void setFontSpec(const QString& family, double points, bool bold = false);
    QComboBox* inner() const { return combo_; }

protected:
    void applyGeometry() override;

private:
    QComboBox* combo_;
    bool sorted_;
    bool silent_ = false;
};

// Change fires when the value moves, by hand or by a set that alters it.
class HScrollBar : public Control {
    Q_OBJECT
public:
    explicit HScrollBar(QWidget* parent);
    int Value() const { return value_; }
    void setValue(int v);
    int Min() const { return min_; }
    int Max() const { return max_; }
    void setMin(int v);
    void setMax(int v);
    void setRange(int mn, int mx) { setMin(mn); setMax(mx); }
    int SmallChange = 1;
    int LargeChange = 1;
    void setSteps(int small, int large);
    std::function<void()> Change;
    std::function<void()> Scroll;
    QScrollBar* inner() const { return bar_; }

protected:
    void applyGeometry() override;

private:
    void userMoved(int v);
    QScrollBar* bar_;
    int value_ = 0, min_ = 0, max_ = 32767;
    bool silent_ = false;
};

// A straight line between two points of its container.
class Line : public Control {
    Q_OBJECT
public:
    explicit Line(QWidget* parent);
    bool lightweight() const override { return true; }
    void setPoints(double x1, double y1, double x2, double y2);
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    QColor BorderColor = colors::windowText();
    int BorderWidth = 1;
    int BorderStyle = 1;  // 1 solid, 2 dash, 3 dot
    void setBorderColor(const QColor& c) { BorderColor = c; update(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

enum ShapeKind : int { vbShapeRectangle = 0, vbShapeSquare = 1, vbShapeOval = 2, vbShapeCircle = 3,
                       vbShapeRoundedRectangle = 4, vbShapeRoundedSquare = 5 };

class Shape : public Control {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent);
    bool lightweight() const override { return true; }
    int Kind = vbShapeRectangle;
    int BackStyle = vbTransparent;
    QColor BackColor = colors::window();
    int FillStyle = 1;  // 0 solid, 1 transparent
    QColor FillColor = colors::black();
    QColor BorderColor = colors::windowText();
    int BorderWidth = 1;
    int BorderStyle = 1;  // 0 transparent
    void setKind(int k) { Kind = k; update(); }
    void setFill(const QColor& c) { FillColor = c; FillStyle = 0; update(); }
    void setBorderColor(const QColor& c) { BorderColor = c; update(); }

protected:
    void paintEvent(QPaintEvent*) override;
};

// A 3-D panel: bevels, a caption, and a container for other controls.
class SSPanel : public Control {
    Q_OBJECT
public:
    explicit SSPanel(QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& s) { caption_ = s; update(); }
    int Alignment = 7;        // 7 centre-middle; 1 left-top, 4 left-middle ...
    int BevelOuter = 2;       // 0 none, 1 inset, 2 raised
    int BevelInner = 0;
    int BevelWidth = 1;
    int BorderWidth = 3;
    QColor BackColor = colors::buttonFace();
    QColor ForeColor = colors::windowText();
    QPixmap Picture;          // drawn behind the caption when set
    void setBackColor(const QColor& c) { BackColor = c; update(); }
    void setForeColor(const QColor& c) { ForeColor = c; update(); }
    void setBevels(int outer, int inner, int bevelWidth = 1, int borderWidth = 3);
    void setFontSpec(const QString& family, double points, bool bold = false, bool italic = false);
    void setPicture(const QPixmap& p) { Picture = p; later_ = nullptr; update(); }
    // Fills Picture when the panel is first painted.
    void setPicture(LaterPicture p) { Picture = QPixmap(); later_ = std::move(p.make); update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QString caption_;
    std::function<QPixmap()> later_;
    StretchedPicture stretched_;
};

// A 3-D button with a picture face; key-down sees every key first.
class SSCommand : public Control {
    Q_OBJECT
public:
    explicit SSCommand(QWidget* parent);
    QString Caption() const { return caption_; }
    void setCaption(const QString& s) { caption_ = s; update(); }
    QPixmap Picture;
    void setPicture(const QPixmap& p) { Picture = p; update(); }
    QColor ForeColor = colors::windowText();
    QColor BackColor = colors::buttonFace();
    int BevelWidth = 2;
    bool Outline = true;
    bool AutoSize = false;   // the button takes its picture's size
    void setForeColor(const QColor& c) { ForeColor = c; update(); }
    void setFontSpec(const QString& family, double points, bool bold = false, bool italic = false);
    void pressKey(int qtKey, Qt::KeyboardModifiers m = Qt::NoModifier);

protected:
    void paintEvent(QPaintEvent*) override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void onClickedByMouse() override;

private:
    QString caption_;
};

// Tabs with caption and picture headers; each tab holds its own page of controls.
class SSTab : public Control {
    Q_OBJECT
public:
    SSTab(QWidget* parent, int tabs, int tabsPerRow = 0);
    int Tabs() const { return int(pages_.size()); }
    int Tab() const { return current_; }
    void setTab(int i);                 // fires Click with the previous tab
    QWidget* page(int i) const { return pages_.at(i); }
    void setTabCaption(int i, const QString& s);
    QString TabCaption(int i) const { return captions_.at(i); }
    void setTabPicture(int i, const QPixmap& p);
    void setTabEnabled(int i, bool on);
    bool TabEnabled(int i) const { return enabled_.at(i); }
    int TabHeight = 300;                // twips
    QColor BackColor = colors::buttonFace();
    QColor ForeColor = colors::windowText();
    void setFontSpec(const QString& family, double points, bool bold = false);
    std::function<void(int previousTab)> TabClick;
    QRect headerRect(int i) const;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void applyGeometry() override;

private:
    void layoutPages();
    int perRow_;
    int current_ = 0;
    std::vector<QWidget*> pages_;
    QStringList captions_;
    std::vector<QPixmap> pictures_;
    std::vector<StretchedPicture> shownPictures_;
    std::vector<bool> enabled_;
};

// Cuts a strip into Rows x Cols cells; not drawn itself.
class PictureClip {
public:
    PictureClip() = default;
    PictureClip(const QPixmap& strip, int rows, int cols) : picture_(strip), rows_(rows), cols_(cols) {}
    void setPicture(const QPixmap& p) { picture_ = p; }
    const QPixmap& Picture() const { return picture_; }
    int Rows() const { return rows_; }
    int Cols() const { return cols_; }
    void setCells(int rows, int cols) { rows_ = rows; cols_ = cols; }
    int cellCount() const { return rows_ * cols_; }
    // Cells run left to right, then top to bottom, from 0.
    QPixmap GraphicCell(int index) const;
    QPixmap Clip(int x, int y, int w, int h) const { return picture_.copy(x, y, w, h); }

private:
    QPixmap picture_;
    int rows_ = 1, cols_ = 1;
};

// A read-only text viewer that loads a file.
class RichTextBox : public Control {
    Q_OBJECT
public:
    explicit RichTextBox(QWidget* parent);
    QString Text() const;
    void setText(const QString& s);
    enum class LoadResult { Loaded, Unreadable, TooLarge };
    // Shows a text file of the game folder in the encoding its writer used; on a refusal (a
    // file outside the folder, or not a regular file) the text shown stays.
    LoadResult LoadFile(const QString& path, const char* encoding = "UTF-8", qint64 maxBytes = 4 * 1024 * 1024);
    void setFontSpec(const QString& family, double points, bool bold = false);
    void setColors(const QColor& fore, const QColor& back);
    QPlainTextEdit* inner() const { return edit_; }

protected:
    void applyGeometry() override;

private:
    QPlainTextEdit* edit_;
};

// Holds a file name and a filter; it never opens a dialog.
struct CommonDialog {
    QString FileName;
    QString Filter;
    QString InitDir;
    QString DialogTitle;
};

// Case-insensitive matching of patterns such as "*.Bmp;*.Wmf;*.Ico".
bool matchesPattern(const QString& fileName, const QString& patterns);

// The drives, folders and files of the photo chooser.
class DriveListBox : public Control {
    Q_OBJECT
public:
    explicit DriveListBox(QWidget* parent);
    QString Drive() const { return drive_; }
    void setDrive(const QString& d);     // fires Change
    QStringList drives() const;
    std::function<void()> Change;
    QComboBox* inner() const { return combo_; }

protected:
    void applyGeometry() override;

private:
    QComboBox* combo_;
    QString drive_;
    bool silent_ = false;
};

class DirListBox : public Control {
    Q_OBJECT
public:
    explicit DirListBox(QWidget* parent);
    QString Path() const { return path_; }
    bool setPath(const QString& p);      // false when the folder cannot be read; fires Change otherwise
    QStringList entries() const;         // what the list shows
    std::function<void()> Change;
    void chooseEntry(int index);         // a double click on a row
    QListWidget* inner() const {
        fill();
        return list_;
    }

protected:
    void applyGeometry() override;
    void showEvent(QShowEvent* e) override;

private:
    // The folder is read when the list is first shown or asked for (the enrolment's chooser
    // waits hidden in the start menu).
    void refill() { stale_ = true; }
    void fill() const;
    QListWidget* list_;
    QString path_;
    mutable bool stale_ = false;
};

class FileListBox : public Control {
    Q_OBJECT
public:
    explicit FileListBox(QWidget* parent);
    QString Path() const { return path_; }
    void setPath(const QString& p);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& p);
    QString FileName() const;            // the selected file's name
    int ListCount() const;
    QString List(int i) const;
    int ListIndex() const;
    void clickItem(int index);           // selects a file by hand; fires Click
    QListWidget* inner() const {
        fill();
        return list_;
    }

protected:
    void applyGeometry() override;
    void showEvent(QShowEvent* e) override;

private:
    // As the folder list: read when first shown or asked for.
    void refill() { stale_ = true; }
    void fill() const;
    QListWidget* list_;
    QString path_;
    QString pattern_ = "*.*";
    mutable bool stale_ = false;
};

}  // namespace ui
