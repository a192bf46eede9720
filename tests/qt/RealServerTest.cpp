// The game's window on a real X server, with keys and clicks sent through the server as a player's keyboard and
// mouse send them: a key held down repeats there, and a window manager stacks the windows. A program of its own,
// the one that needs the X client library, run by `tests/qt/under-x` (with and without a window manager);
// anywhere else these tests are skipped.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QGuiApplication>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <xcb/xcb.h>

#include "forms/Dialogs.h"
#include "game/Game.h"
#include "game/ScreenNames.h"
#include "qt/QtDialogs.h"
#include "qt/QtView.h"
#include "scenario/ProgramFolder.h"
#include "PresetGame.h"
#include "QtApplication.h"

namespace {

namespace screens = varnholt::screens;

// Lets the program run for a while, in an event loop of its own as the game does: it handles each event as soon
// as the server delivers it.
void run(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Whether something comes true within ten seconds, the program running meanwhile: a window manager answers in
// its own time, and a machine under load (or a sanitizer) makes it slow.
bool eventually(const std::function<bool()>& holds) {
    for (int waited = 0; waited < 10000 && !holds(); waited += 50) run(50);
    return holds();
}

// Runs xdotool against the server: keys go to the window that has the keyboard, clicks to the point given.
void xdotool(const QStringList& args) { ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), args), 0) << args.join(' ').toStdString(); }

// The same, with the program handling each event meanwhile as the server delivers it, as it does beside a
// player's mouse: what the first click of a double click shows is up under the pointer before the second.
void xdotoolLive(const QStringList& args) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), args);
    ASSERT_TRUE(tool.waitForStarted());
    while (tool.state() != QProcess::NotRunning) run(10);
    ASSERT_EQ(tool.exitCode(), 0) << args.join(' ').toStdString();
    run(300);
}

QPoint centreOf(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

// xdotool's words for the mouse moved to a point of the screen and clicked there: twice makes a double click, as
// quick as a player's.
QStringList clickAt(QPoint at, int times = 1) {
    QStringList words{"mousemove", QString::number(at.x()), QString::number(at.y()), "click"};
    if (times > 1)
        words << "--repeat" << QString::number(times) << "--delay" << QString::number(QApplication::doubleClickInterval() * 3 / 4);
    return words << "1";
}

// The place of a window in the server's stacking order, counted from the bottom: the place of the top-level
// window that holds it (a window manager puts each window in a frame of its own).
int stackingPlace(const QWidget* w) {
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11->connection();
    auto tree = [c](xcb_window_t of) { return xcb_query_tree_reply(c, xcb_query_tree(c, of), nullptr); };
    xcb_window_t window = static_cast<xcb_window_t>(w->winId());
    xcb_window_t root = 0;
    for (;;) {
        xcb_query_tree_reply_t* up = tree(window);
        if (!up) return -1;
        root = up->root;
        const xcb_window_t parent = up->parent;
        free(up);
        if (parent == root) break;
        window = parent;
    }
    xcb_query_tree_reply_t* all = tree(root);
    if (!all) return -1;
    const xcb_window_t* children = xcb_query_tree_children(all);
    const int count = xcb_query_tree_children_length(all);
    const int place = static_cast<int>(std::find(children, children + count, window) - children);
    free(all);
    return place < count ? place : -1;
}

class RealServer : public ::testing::Test {
protected:
    void SetUp() override {
        if (QGuiApplication::platformName() != QStringLiteral("xcb") ||
            QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
            GTEST_SKIP() << "needs an X server and xdotool: run by tests/qt/under-x";
        program_.emplace("varnholt-qt-realserver");
        forms::Dialogs& dialogs = realBoxes_ ? static_cast<forms::Dialogs&>(boxes_) : dialogs_;
        game_ = std::make_unique<varnholt::Game>(program_->path(), dialogs);
        view_ = std::make_unique<varnholt::QtView>(*game_);
        startPresetGame(*game_, *view_);
        // The hub is up and has the keyboard, as the player sees it.
        ASSERT_TRUE(eventually([&] { return QApplication::activeWindow() == window(screens::FederationHub::Role); }));
        run(300);
    }
    void TearDown() override {
        view_.reset();
        game_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QWidget* window(const char* screen) { return view_->window(game_->form(screen)); }
    QWidget* widget(const char* screen, const char* control) { return view_->widget(game_->form(screen).c(control)); }
    void click(const char* screen, const char* control) {
        view_->perform([&] { game_->form(screen).c(control).playerClick(); });
        run(200);
    }
    // The player's own click, through the server, near the bottom-left corner of a screen's window; a window
    // manager raises the window and gives it the keyboard.
    void clickOn(const char* screen) {
        xdotool(clickAt(window(screen)->mapToGlobal(QPoint(4, window(screen)->height() - 4))));
        eventually([&] { return QApplication::activeWindow() == window(screen); });
        run(300);
    }
    // The keyboard put on a control, as by a click on its window and a Tab to it.
    void keyboardOn(const char* screen, const char* control) {
        clickOn(screen);
        widget(screen, control)->setFocus(Qt::TabFocusReason);
        ASSERT_TRUE(eventually([&] { return QApplication::focusWidget() == widget(screen, control); }));
    }
    // A key held down for a second and a half, long enough for the server to repeat it some forty times.
    void hold(const char* key) {
        xdotool({"keydown", key});
        run(1500);
        xdotool({"keyup", key});
        run(300);
    }

    // The keyboard is in a game window: a key sent through the server moves it on there.
    bool keysReachAGameWindow() {
        QWidget* before = QApplication::focusWidget();
        xdotool({"key", "Tab"});
        return eventually([&] {
            QWidget* now = QApplication::focusWidget();
            return now && now != before && gameWindow(now->window());
        });
    }
    bool gameWindow(const QWidget* w) {
        const auto forms = game_->loadedForms();
        return std::any_of(forms.begin(), forms.end(), [&](forms::Form* f) { return view_->window(*f) == w; });
    }

    std::optional<varnholt::scenario::ProgramFolder> program_;
    bool realBoxes_ = false;  // message boxes the player answers in their own windows
    varnholt::QtDialogs boxes_;
    forms::QueuedDialogs dialogs_;
    std::unique_ptr<varnholt::Game> game_;
    std::unique_ptr<varnholt::QtView> view_;
};

// Held down, Return or Space on NEXT DAY passes one day each, behind a handler as slow as the player's machine
// may make it.
TEST_F(RealServer, AKeyHeldDownOnNextDayPassesOneDay) {
    const char* hub = screens::FederationHub::Role;
    auto day = [&] { return game_->form(hub).c("Text4").text(); };
    keyboardOn(hub, "Command1");
    hold("Return");
    EXPECT_EQ(day(), "Thursday");
    hold("space");
    EXPECT_EQ(day(), "Friday");

    // A day that takes longer to pass than the server takes to repeat the key.
    struct Slow : QObject {
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) QThread::msleep(40);
            return false;
        }
    } slow;
    qApp->installEventFilter(&slow);
    hold("Return");
    qApp->removeEventFilter(&slow);
    EXPECT_EQ(day(), "Saturday");
}

// Held down, Space in a box the player types into types a row of blanks, as in any text box.
TEST_F(RealServer, SpaceHeldInANameBoxTypesBlanks) {
    const char* rename = screens::RenameDialog::Role;
    click(screens::FederationHub::Role, "Command3");
    click(screens::ChampionsScreen::Role, "Command7");  // Rename
    ASSERT_TRUE(game_->isShown(rename));
    keyboardOn(rename, "Text1");
    auto blanks = [&] {
        const std::string typed = game_->form(rename).c("Text1").text();
        return std::count(typed.begin(), typed.end(), ' ');
    };
    const auto before = blanks();
    hold("space");
    EXPECT_GT(blanks(), before + 5);
}

// A dialog stays in front of the screen it came over, also when the player clicks that screen; a screen shown
// later comes in front of it, and it is in front again when its own screen is, or when another screen brings it
// forward.
TEST_F(RealServer, ADialogStaysInFrontOfItsOwnScreen) {
    const char* hub = screens::FederationHub::Role;
    const char* champions = screens::ChampionsScreen::Role;
    const char* rename = screens::RenameDialog::Role;
    auto inFront = [&](const char* one, const char* other) {
        return stackingPlace(window(one)) > stackingPlace(window(other));
    };
    click(hub, "Command3");
    click(champions, "Command7");  // Rename
    ASSERT_TRUE(game_->isShown(rename));
    clickOn(champions);
    EXPECT_TRUE(inFront(rename, champions));
    click(champions, "Command1");  // Return to menu: the dialog stays up, behind the hub
    ASSERT_TRUE(game_->isShown(hub));
    ASSERT_TRUE(game_->isShown(rename));
    clickOn(hub);
    EXPECT_TRUE(eventually([&] { return inFront(hub, rename); }));
    click(hub, "Command3");  // the champions screen again, and its dialog in front of it
    clickOn(champions);
    EXPECT_TRUE(eventually([&] { return inFront(rename, champions); }));

    // The notes pad and the save window over the hub; a screen opened later comes in front of the notes pad.
    click(rename, "Command2");
    click(champions, "Command1");
    for (auto [button, dialog] : {std::pair{"Command4", screens::NotesPad::Role}, {"Command14", screens::SaveSlotScreen::Role}}) {
        SCOPED_TRACE(dialog);
        click(hub, button);
        clickOn(hub);
        EXPECT_TRUE(inFront(dialog, hub));
    }
    window(screens::SaveSlotScreen::Role)->close();
    run(200);
    view_->perform([&] { game_->form(hub).c("List1").setText("Normal mode"); });
    click(hub, "Command1");  // NEXT DAY: tonight's show
    const char* venue = screens::VenueScreen::Role;
    ASSERT_TRUE(game_->isShown(venue));
    ASSERT_TRUE(game_->isShown(screens::NotesPad::Role));
    EXPECT_TRUE(eventually([&] { return inFront(venue, screens::NotesPad::Role); }));
    // Its N brings the notes pad forward, over the venue, which it belongs to from then on.
    click(venue, "Command16");
    clickOn(venue);
    EXPECT_TRUE(inFront(screens::NotesPad::Role, venue));
}

// Message boxes as the player meets them: real ones, in windows of their own, answered by the mouse.
class RealServerBoxes : public RealServer {
protected:
    RealServerBoxes() { realBoxes_ = true; }
    // Runs a step on which boxes come up, answering each by a click on its default button a moment after it
    // shows; gives how many were answered.
    int answeringBoxes(const std::function<void()>& step) {
        int answered = 0;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            const QPoint ok = centreOf(box->defaultButton() ? box->defaultButton() : box->buttons().first());
            ++answered;
            xdotool(clickAt(ok));
        });
        answer.start(QApplication::doubleClickInterval() + 200);
        step();
        return answered;
    }
};

// A double click acts once, where it was aimed: its second click never lands on a window that its first click
// brought up. NEXT DAY's on a show day books no venue, and End night's presses no QUIT on the hub it shows; on a
// screen that stays, the two clicks are two, and a click a moment after a double click acts as any click.
TEST_F(RealServer, ADoubleClickActsOnlyOnTheWindowItWasAimedAt) {
    const char* hub = screens::FederationHub::Role;
    const char* venue = screens::VenueScreen::Role;
    const char* night = screens::SinglesMatchScreen::Role;
    auto day = [&] { return game_->form(hub).c("Text4").text(); };
    view_->perform([&] { game_->form(hub).c("List1").setText("Normal mode"); });
    // A point of NEXT DAY under which the venue, once open, has a venue's button.
    const QWidget* button = widget(hub, "Command1");
    const QPoint nextDay = button->mapToGlobal(QPoint(button->width() * 3 / 10, button->height() / 2));
    xdotoolLive(clickAt(nextDay, 2));
    ASSERT_TRUE(game_->isShown(venue));
    ASSERT_TRUE(qobject_cast<QPushButton*>(window(venue)->childAt(window(venue)->mapFromGlobal(nextDay))))
        << "no venue lies under NEXT DAY";
    EXPECT_FALSE(game_->isLoaded(screens::PolaroidScreen::Role));

    view_->perform([&] {
        game_->form(venue).c("Command1", 7).playerClick();
        playFiveMatches(*game_);
    });
    ASSERT_EQ(game_->form(night).c("Command3").caption(), "End night");
    run(300);
    // The upper part of End night, over which the hub has its QUIT.
    const QWidget* end = widget(night, "Command3");
    const QPoint endNight = end->mapToGlobal(QPoint(end->width() / 2, end->height() / 4));
    xdotoolLive(clickAt(endNight, 2));
    ASSERT_TRUE(game_->isShown(hub));
    ASSERT_EQ(window(hub)->childAt(window(hub)->mapFromGlobal(endNight)), widget(hub, "Command12"))
        << "QUIT does not lie under End night";
    EXPECT_FALSE(game_->isShown(screens::MainMenu::Role));
    EXPECT_EQ(day(), "Thursday");

    run(QApplication::doubleClickInterval());
    xdotoolLive(clickAt(nextDay, 2));
    EXPECT_EQ(day(), "Saturday");
}

// The keyboard never rests on a control that a game window in front of its own covers: Tab and Shift+Tab go
// round the hub without stopping at NEXT DAY under the notes pad, and round the menu without stopping at the
// buttons under the load window; the hub shown again does not open on its show modes when the player has moved
// the pad over them.
TEST_F(RealServer, TheKeyboardNeverRestsUnderAWindow) {
    auto coveredBy = [&](const char* dialog, const QWidget* w) {
        return window(dialog)->frameGeometry().contains(QRect(w->mapToGlobal(QPoint(0, 0)), w->size()));
    };
    // Round a screen's window by Tab, then back by Shift+Tab: the keyboard stops at `reached` on the way, never
    // at a control the dialog wholly covers.
    auto tabRound = [&](const char* screen, const char* dialog, const char* reached, const char* under) {
        auto covered = [&](const QWidget* w) { return coveredBy(dialog, w); };
        ASSERT_TRUE(covered(widget(screen, under))) << under << " is not under " << dialog;
        clickOn(screen);
        bool seen = false;
        for (const char* keys : {"Tab", "shift+Tab"}) {
            for (int i = 0; i < 16; ++i) {  // once round the hub, more round the menu
                xdotool({"key", keys});
                run(50);
                QWidget* at = QApplication::focusWidget();
                ASSERT_TRUE(at && at->window() == window(screen)) << keys << " took the keyboard away";
                EXPECT_FALSE(covered(at)) << keys << " stopped under " << dialog;
                seen = seen || at == widget(screen, reached);
            }
        }
        EXPECT_TRUE(seen) << "the keys never reached " << reached;
    };
    const char* hub = screens::FederationHub::Role;
    const char* notes = screens::NotesPad::Role;
    click(hub, "Command4");  // N: the notes pad over NEXT DAY
    tabRound(hub, notes, "Command14", "Command1");
    // The player moves the pad over the show modes, where the hub shown again would put the keyboard.
    QWidget* modes = widget(hub, "List1");
    window(notes)->move(modes->mapToGlobal(QPoint(-40, -40)));
    ASSERT_TRUE(eventually([&] { return coveredBy(notes, modes); }));
    click(hub, "Command2");                            // STAFF
    click(screens::StaffScreen::Role, "Command1");  // Return to menu
    ASSERT_TRUE(eventually([&] {
        return QApplication::focusWidget() && QApplication::focusWidget()->window() == window(hub);
    }));
    EXPECT_FALSE(coveredBy(notes, QApplication::focusWidget()));
    click(hub, "Command12");  // QUIT
    click(screens::MainMenu::Role, "Command7");  // LOAD GAME: the load window over EDITOR
    tabRound(screens::MainMenu::Role, screens::LoadSlotScreen::Role, "Command1", "Command6");
}

// A screen the player clicks comes in front, as a window manager would bring it: the hub beside the menu that
// a new-game screen left over a load led back to covers none of its own controls under the menu then.
TEST_F(RealServer, AScreenThePlayerClicksComesInFront) {
    const char* hub = screens::FederationHub::Role;
    const char* menu = screens::MainMenu::Role;
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(program_->path());  // where the game slots are written and read
    click(hub, "Command14");                          // SAVE
    click(screens::SaveSlotScreen::Role, "Command1");
    click(hub, "Command12");                            // QUIT
    click(menu, "Command7");                            // LOAD GAME
    click(menu, "Command1");                            // NEW GAME
    click(screens::LoadSlotScreen::Role, "Command1");  // the game loads over the new-game screen
    click(screens::NewGameScreen::Role, "Command10");  // BACK: the menu beside the game
    std::filesystem::current_path(here);
    ASSERT_TRUE(game_->isShown(hub));
    ASSERT_TRUE(game_->isShown(menu));
    ASSERT_GT(stackingPlace(window(menu)), stackingPlace(window(hub)));
    clickOn(hub);
    EXPECT_TRUE(eventually([&] { return stackingPlace(window(hub)) > stackingPlace(window(menu)); }));
}

// Dialogs over one screen keep the order the player used them in: shown again with their screen, the one used
// last is in front.
TEST_F(RealServer, DialogsOverOneScreenKeepTheOrderTheyWereUsedIn) {
    const char* hub = screens::FederationHub::Role;
    const char* notes = screens::NotesPad::Role;
    const char* save = screens::SaveSlotScreen::Role;
    auto inFront = [&](const char* one, const char* other) {
        return eventually([&] { return stackingPlace(window(one)) > stackingPlace(window(other)); });
    };
    auto staffAndBack = [&] {
        click(hub, "Command2");                          // STAFF
        click(screens::StaffScreen::Role, "Command1");  // Return to menu
        ASSERT_TRUE(game_->isShown(hub));
    };
    click(hub, "Command14");  // SAVE
    click(hub, "Command4");   // N: the notes pad, used last
    staffAndBack();
    EXPECT_TRUE(inFront(notes, save));
    click(hub, "Command14");  // the save window brought forward: used last now
    staffAndBack();
    EXPECT_TRUE(inFront(save, notes));
}

// After a dialog goes, a game window has the keyboard: after a save from a save window brought back in front of
// the hub, and after a week end's two boxes, answered one after the other.
TEST_F(RealServerBoxes, AfterADialogGoesAGameWindowHasTheKeyboard) {
    const char* hub = screens::FederationHub::Role;
    const char* save = screens::SaveSlotScreen::Role;
    const std::filesystem::path here = std::filesystem::current_path();
    std::filesystem::current_path(program_->path());  // where the game slots are written
    click(hub, "Command14");                          // SAVE
    click(hub, "Command5");                           // ROSTER, in front of the save window
    click(screens::RosterScreen::Role, "Command2");   // Return to menu: the save window in front again
    xdotoolLive(clickAt(centreOf(widget(save, "Command1"))));
    std::filesystem::current_path(here);
    ASSERT_FALSE(game_->isLoaded(save));
    EXPECT_TRUE(std::filesystem::exists(program_->path() / "1.qavle"));
    EXPECT_TRUE(keysReachAGameWindow());

    // Saturday, in the red and popular enough for a TV deal: the week end warns, then offers the deal.
    view_->perform([&] {
        for (int i = 0; i < 3; ++i) game_->form(hub).c("Command1").playerClick();
        game_->form(hub).c("Text8").setText("-100");
        game_->Popularity = 95;
        game_->TvDealStreak = 3;
    });
    ASSERT_EQ(game_->form(hub).c("Text4").text(), "Saturday");
    const int answered = answeringBoxes([&] { xdotoolLive(clickAt(centreOf(widget(hub, "Command1")))); });
    ASSERT_EQ(answered, 2);
    ASSERT_EQ(game_->form(hub).c("Text4").text(), "Sunday");
    EXPECT_TRUE(keysReachAGameWindow());
}

}  // namespace
