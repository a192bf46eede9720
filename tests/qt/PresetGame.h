// A game in its real window, started into a preset federation's first day as the player would click there: the
// splash picture, the disclaimer's Continue, NEW GAME and the first preset; and a show night played on to its
// End night.
#pragma once

#include "game/Game.h"
#include "game/ScreenNames.h"
#include "qt/QtView.h"

inline void startPresetGame(varnholt::Game& game, varnholt::QtView& view) {
    view.perform([&] {
        game.start();
        for (auto [screen, control] : {std::pair{"Form1", "Image1"}, {"Form7", "Command1"}, {"Form2", "Command1"},
                                       {"Form3", "Command2"}})
            game.form(screen).c(control).playerClick();
    });
}

// From the polaroids, on with nobody picked, five singles matches of the roster's wrestlers two by two, each
// won by the first, up to the night's End night.
inline void playFiveMatches(varnholt::Game& game) {
    game.form(varnholt::screens::PolaroidScreen::Role).c("Command3").playerClick();
    forms::Form& m = game.form(varnholt::screens::SinglesMatchScreen::Role);
    for (int match = 0; match < 5; ++match) {
        m.c("List1").setText("Singles");
        m.c("List2").setText("Normal");
        m.c("List3").setText("None");
        m.c("lstData").playerSelect(2 * match);
        m.c("lstData").playerSelect(2 * match + 1);
        m.c("Command1").playerClick();
        m.c("Command3").playerClick();
        m.c("Command5").playerClick();
    }
}
