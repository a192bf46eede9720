/*
 * Keeps a game and the wrestler editor from being open together: two checks read which screens the
 * game has loaded, and two refusal helpers show a message box and return true when the caller must
 * stop, false when it may go on.
 */
#include "game/OpenGame.h"

#include <string>

#include "game/Game.h"
#include "game/ScreenNames.h"

namespace varnholt {

bool GameInProgress(Game& game) {
    using Hub = screens::FederationHub;
    // A loaded hub whose Year text is empty counts as no game.
    return game.loaded<Hub>() && !game.form<Hub>().c(Hub::Year).text().empty();
}

bool EditorOpen(Game& game) {
    return game.loaded<screens::WrestlerEditor>() || game.loaded<screens::AddWrestlerDialog>();
}

bool RefusedWhileEditing(Game& game, std::string_view what, std::string_view nothingDone) {
    if (!EditorOpen(game)) return false;
    game.msgBox("The wrestler editor is still open. Press Exit in the editor before you " + std::string(what) +
                    ". " + std::string(nothingDone),
                "Editor open!");
    return true;
}

bool RefusedWhilePlaying(Game& game, std::string_view what) {
    if (!GameInProgress(game)) return false;
    game.msgBox("A game is still in progress. Press QUIT on the hub before you " + std::string(what) + ".",
                "Game in progress!");
    return true;
}

}  // namespace varnholt
