/*
 * Backs the game's timers and message boxes with Qt. The engine keeps one QTimer per Timer, made
 * at its first start and reused after that, and a timeout goes to the Timer's fire, which decides
 * whether the tick runs. Message boxes unpack one style number into icon, buttons and default,
 * then turn the clicked button into an answer code.
 */
#include "ui/SystemServices.h"
#include "ui/Timer.h"
#include <QApplication>
#include <QFontDatabase>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace ui {

void QtTimerEngine::start(Timer* t, int intervalMs) {
    QTimer*& qt = timers_[t];
    if (!qt) {
        qt = new QTimer(this);
        qt->setTimerType(Qt::PreciseTimer);
        connect(qt, &QTimer::timeout, t, [t] { t->fire(); });
        // When destroyed is emitted the Timer part of t is already gone, so t serves here only as
        // the key of its entry.
        connect(t, &QObject::destroyed, this, [this, t] {
            if (QTimer* q = timers_.take(t)) q->deleteLater();
        });
    }
    qt->start(intervalMs);
}

void QtTimerEngine::stop(Timer* t) {
    if (QTimer* qt = timers_.value(t)) qt->stop();
}

void QtTimerEngine::stopAll() {
    for (QTimer* qt : timers_) qt->stop();
}

int QtMessageBoxes::show(const QString& prompt, int style, const QString& title) {
    QMessageBox box(QApplication::activeWindow());
    box.setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    box.setWindowTitle(title);
    box.setText(prompt);
    // The icon is one value in these bits, not separate flags: 48 contains both 16 and 32. Style
    // 292 (256 + 32 + 4) gives the question icon with Sim and Não, Não being the default.
    switch (style & 0x70) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const int buttons = style & 0x7;
    QPushButton *yes = nullptr, *no = nullptr, *ok = nullptr, *cancel = nullptr;
    if (buttons == vbYesNo || buttons == vbYesNoCancel) {
        yes = box.addButton(QStringLiteral("Sim"), QMessageBox::YesRole);
        no = box.addButton(QStringLiteral("Não"), QMessageBox::NoRole);
        if (buttons == vbYesNoCancel) cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        box.setDefaultButton((style & vbDefaultButton2) ? no : yes);
        // Escape counts as this button, so a box without Cancelar then answers vbNo.
        box.setEscapeButton(cancel ? cancel : no);
    } else {
        ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        if (buttons == vbOKCancel) cancel = box.addButton(QStringLiteral("Cancelar"), QMessageBox::RejectRole);
        box.setDefaultButton((style & vbDefaultButton2) && cancel ? cancel : ok);
        box.setEscapeButton(cancel ? cancel : ok);
    }
    box.exec();
    QAbstractButton* c = box.clickedButton();
    if (c == yes) return vbYes;
    if (c == no) return vbNo;
    if (c == cancel) return vbCancel;
    return vbOK;
}

}  // namespace ui
