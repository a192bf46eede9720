/*
 * Keeps one Place per game window, keyed by its form's address: the window, whether it is a
 * dialog, the screen it belongs to, and a stamp from the rising onTop_ counter taken each time it
 * comes forward. shown and tookKeyboard stamp and raise; topmost picks the visible window with the
 * highest stamp. belongTo hands a dialog to the window manager through the transient parent, and
 * raise also stacks by hand in stamp order. settle acts only after windowWent set its flag.
 */
#include "qt/WindowOrder.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QWindow>

namespace varnholt {

// operator[] creates the place on first adoption; adopting the same form again replaces window and
// kind but keeps its owner and stamp.
void WindowOrder::adopt(const forms::Form& form, QWidget* window) {
    Place& p = places_[&form];
    p.window = window;
    p.dialog = form.design().dialog;
}

void WindowOrder::forget(const forms::Form& form) {
    places_.erase(&form);
    // Dialogs of the forgotten form lose their owner, which makes them orphans that adoptOrphans
    // later gives to the screen on top.
    for (auto& [f, p] : places_)
        if (p.owner == &form) p.owner = nullptr;
}

const forms::Form* WindowOrder::topmost(bool dialogsToo) const {
    const forms::Form* top = nullptr;
    long last = 0;
    for (const auto& [form, p] : places_)
        if ((dialogsToo || !p.dialog) && up(p) && (!top || p.lastOnTop > last)) {
            top = form;
            last = p.lastOnTop;
        }
    return top;
}

void WindowOrder::belongTo(Place& dialog, const forms::Form* screen) {
    dialog.owner = screen;
    auto it = screen ? places_.find(screen) : places_.end();
    QWidget* win = dialog.window.data();
    // With no screen, or one without a window, only the owner is recorded.
    if (!win || it == places_.end() || !it->second.window) return;
    // A visible dialog is hidden and shown again so the new parent is read;
    // WA_ShowWithoutActivating keeps that second show from taking the keyboard.
    const bool wasUp = win->isVisible();
    if (wasUp) {
        win->setAttribute(Qt::WA_ShowWithoutActivating);
        win->hide();
    }
    // winId makes both native windows exist, so neither windowHandle is null.
    win->winId();
    it->second.window->winId();
    win->windowHandle()->setTransientParent(it->second.window->windowHandle());
    if (wasUp) {
        win->show();
        win->setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void WindowOrder::opensOver(const forms::Form& form) {
    auto it = places_.find(&form);
    if (it != places_.end() && it->second.dialog) belongTo(it->second, topmost(false));
}

void WindowOrder::raise(const forms::Form& screen, bool relink) {
    places_.at(&screen).window->raise();
    std::vector<Place*> dialogs;
    for (auto& [form, p] : places_)
        if (p.dialog && p.owner == &screen && up(p)) dialogs.push_back(&p);
    // Raised oldest stamp first, so the dialog last on top ends frontmost.
    std::sort(dialogs.begin(), dialogs.end(), [](const Place* a, const Place* b) { return a->lastOnTop < b->lastOnTop; });
    for (Place* d : dialogs) {
        // A window manager forgets what a dialog belongs to while that screen is down.
        if (relink) belongTo(*d, &screen);
        d->window->raise();
    }
}

void WindowOrder::shown(const forms::Form& form, bool opening) {
    auto it = places_.find(&form);
    if (it == places_.end() || !it->second.window) return;
    Place& p = it->second;
    p.lastOnTop = ++onTop_;
    if (p.dialog) {
        // Brought forward again from another screen: it belongs to that screen now.
        const forms::Form* over = topmost(false);
        // On opening, opensOver has already chosen the owner.
        if (!opening && over && over != p.owner) belongTo(p, over);
        p.window->raise();
    } else {
        // This screen is already stamped and up, so topmost(false) inside adoptOrphans is this
        // screen: orphans go to it.
        adoptOrphans();
        raise(form, opening);
    }
}

void WindowOrder::tookKeyboard(const QWidget* window) {
    for (auto& [form, p] : places_) {
        // A window already holding the latest stamp is skipped, so repeated focus on the front
        // window neither restamps nor raises.
        if (p.window != window || p.lastOnTop == onTop_) continue;
        p.lastOnTop = ++onTop_;
        // Without a window manager a click gives a window the keyboard but leaves it where it was: the
        // program brings it in front, as a window manager would.
        toFront(*form);
    }
}

void WindowOrder::toFront(const forms::Form& form) {
    const Place& p = places_.at(&form);
    if (p.dialog) p.window->raise();
    else raise(form, false);
}

bool WindowOrder::covered(const QWidget* control) const {
    const QWidget* window = control->window();
    // A control in a window never adopted is never covered; only dialogs of its own screen count,
    // and their frame must hold the whole control.
    auto own = std::find_if(places_.begin(), places_.end(), [window](const auto& p) { return p.second.window == window; });
    if (own == places_.end()) return false;
    const QRect area(control->mapToGlobal(QPoint(0, 0)), control->size());
    return std::any_of(places_.begin(), places_.end(), [&](const auto& p) {
        return p.second.dialog && p.second.owner == own->first && up(p.second) &&
               p.second.window->frameGeometry().contains(area);
    });
}

void WindowOrder::adoptOrphans() {
    const forms::Form* top = topmost(false);
    if (!top) return;
    for (auto& [form, p] : places_)
        if (p.dialog && !p.owner && up(p)) {
            belongTo(p, top);
            p.window->raise();
        }
}

QWidget* WindowOrder::settle() {
    if (!windowWent_) return nullptr;
    // The flag is cleared even when a modal or popup window stops the settling, so nothing more
    // happens until another window goes.
    windowWent_ = false;
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) return nullptr;
    adoptOrphans();
    const forms::Form* top = topmost(true);
    if (!top) return nullptr;
    toFront(*top);
    return places_.at(top).window.data();
}

}  // namespace varnholt
