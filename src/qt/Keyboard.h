// The keyboard in the real window: which controls Tab stops at, where the keyboard lands by itself (when a
// screen opens, after the player's step, after a window or a message box goes) and what Return and Escape do.
// The view draws the screens; this unit alone decides where the keyboard is.
//
// The one rule behind it: Return (or Space) acts only where the player put the keyboard, and the player puts it
// only where he sees it: Tab and Shift+Tab pass a control that a dialog in front of its screen covers, and the
// keyboard never lands there by itself. Nor does it land by itself on a control the player cannot use now, on
// a read-only box, on the N button, on a control marked as reached by Tab only (NEXT DAY, which passes a day),
// and never, when a screen opens, on a button that acts at once unless the screen names it (going on from the
// splash or the menu). A screen shown again gives the keyboard back to the button that took the player away,
// where pressing it again only opens a screen. A list that takes the keyboard has no cursor row until an arrow,
// a letter or a click puts one there, and a list whose pick cannot be taken back loses its cursor after each
// pick. A key held down acts once. A screen that has nothing safe to open on keeps the keyboard on its window,
// where Return does nothing until the player Tabs to a choice. When a window goes (a screen's or a message
// box), a game window has the keyboard: the one that had it, or the topmost one left (the windows' order says
// which).
//
// The mouse has one rule here too, the key filter's twin: a double click acts once, where it was aimed. Its
// second press never acts on a window other than the one its first press went to, as a screen that the first
// click brought up lies under the pointer by then.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include "forms/Form.h"

class QKeyEvent;

namespace forms {
class Program;
}

namespace varnholt {

class FocusRing;
class WindowOrder;

// The widgets the view built for one screen: its window, the widget of each control and the control of each.
struct ScreenWidgets {
    QPointer<QWidget> window;
    std::unordered_map<const forms::Control*, QWidget*> widgets;
    std::unordered_map<const QWidget*, forms::Control*> controls;
};

class Keyboard : public QObject {
public:
    // Runs a player's action on a screen's window, as the view runs a click: the control it came from, if any.
    using Act = std::function<void(const forms::Form* form, const QWidget* window, forms::Control* control,
                                   const std::function<void()>& action)>;
    Keyboard(forms::Program& program, WindowOrder& order, Act act);
    ~Keyboard() override;
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // A screen's window has been built: its default button, Return in its boxes, Escape and the focus ring.
    void adopt(forms::Form& form, ScreenWidgets& screen);
    // Its window has gone for good.
    void forget(const forms::Form& form);

    // Around the view's applying the game's state to a control's widget: whether the widget had the keyboard
    // before; then its Tab stop, and where the keyboard goes when the change took the control from under it.
    bool holds(const ScreenWidgets& screen, const QWidget* w) const;
    void applied(const forms::Form& form, const forms::Control& control, QWidget* w, bool held);

    // A screen's window is up, and on top; `opening` when it was not up before.
    void shown(forms::Form& form, bool opening);

    // Around one player's action on a screen's window: where the keyboard was and what the player could use,
    // then where the keyboard goes when the action turned its control off.
    struct Step {
        QPointer<QWidget> had;
        std::unordered_set<const QWidget*> usable;
        forms::Control* control = nullptr;  // the control the player acted on, if any
        std::string screen, acted;          // the names of the screen and of that control
    };
    Step before(const forms::Form& form, forms::Control* control) const;
    void after(const forms::Form& form, const Step& step);
    // The action unloaded its screen.
    void unloaded(const Step& step) { leftBy(step); }
    // Once no action runs any more: when a window went (a screen's or a message box), a game window has the
    // keyboard: the one that had it, or the topmost one still up.
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Custody {
        ScreenWidgets* screen = nullptr;
        FocusRing* ring = nullptr;
        bool stray = false;  // the control that had the keyboard went off and none could take it
    };
    Custody* custody(const forms::Form& form);
    const Custody* custody(const forms::Form& form) const;

    bool canLand(const ScreenWidgets& screen, const QWidget* w) const;
    std::unordered_set<const QWidget*> landable(const ScreenWidgets& screen) const;
    void setTabStop(const forms::Control& control, QWidget* w) const;
    void opening(Custody& custody, forms::Form& form);
    bool landAfter(const ScreenWidgets& screen, QWidget* from);
    void focusMoved(QWidget* now);
    void pressDefaultButton(forms::Form& form, QWidget* box);
    // Tab (or Shift+Tab, `back`) from the control that has the keyboard, in a window of the game: on to the next
    // Tab stop the player can see, in the order Qt's own Tab takes. False for a window not the game's.
    bool tab(QWidget* from, bool back);
    // The player's action took its screen away (hid or unloaded it).
    void leftBy(const Step& step);
    // A key's press that is only its repeat while it is held down.
    bool held(const QKeyEvent* e) const;
    // Whether a mouse event that reaches a window of the program is the second click of a double click that
    // began on another window, or the rest of that click.
    bool strayClick(QObject* window, const QEvent* e);

    forms::Program& program_;
    WindowOrder& order_;
    Act act_;
    std::unordered_map<const forms::Form*, Custody> custody_;
    std::unordered_map<const QObject*, forms::Form*> boxes_;  // the one-line boxes whose Return presses a button
    QMetaObject::Connection focusWatch_;
    std::unordered_map<int, quint64> released_;  // each key's last release, by the window system's clock
    // The first press of a possible double click: when, by the window system's clock, where, and the window it
    // went to.
    struct Press {
        quint64 time = 0;
        QPointF at;
        Qt::MouseButton button = Qt::NoButton;
        QPointer<QObject> window;
    };
    std::optional<Press> firstPress_;
    bool strayClick_ = false;  // a second press was dropped: its release goes too
    // By screen, the control whose press took the screen away, until the screen is shown again: kept by
    // name, as the screen may be unloaded meanwhile (the menu while the credits are up).
    std::unordered_map<std::string, std::string> awayBy_;
};

}  // namespace varnholt
