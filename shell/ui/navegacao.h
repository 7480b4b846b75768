#pragma once
// The main window's navigation bars as one declared table, in the order the screen shows them:
// each button's group, caption, hint, the window it opens and how. The windows live in
// libraries above the shell; each library attaches its windows to their entries by group and
// caption (TFrmPrincipalKAVRO::adicionarBotao). Until a window is attached, its button says
// that the window comes in a later version.

#include <span>

namespace kavro::ui {

enum class ModoAbertura {
    Modal,   // a window over the main one, freed when it closes
    Interna, // the inner window, maximised in the central area
    Menu,    // a menu shown next to the button
};

struct BotaoNavegacao {
    const char* grupo;
    const char* legenda; // the suite's caption, padding and "\n" line breaks included
    const char* janela;  // what the button opens, named for the user
    const char* dica;
    ModoAbertura modo = ModoAbertura::Modal;
    bool oculto = false;
};

// Page "SIM-AM".
std::span<const BotaoNavegacao> navegacaoSimAm();
// Page "SIM-PCA" (its groups without buttons are declared by a null caption).
std::span<const BotaoNavegacao> navegacaoSimPca();

} // namespace kavro::ui
