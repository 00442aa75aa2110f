#pragma once
// The theme chooser "Selecionar Tema": a code-built task dialog over a theme object. Every change
// of a list re-themes the active window at once; OK keeps the settings in "tema.ini", Cancel (Esc,
// closing the window) puts the settings of the moment it opened back.
#include "ui/libForms.h"
#include "ui/libInterface.h"

namespace ordavo {

class TFormTheme : public TFormPadrao {
public:
    TOvApplyThemeObject* ThemeObject = nullptr;
    TOvThemeColor SavedColor = TOvThemeColor::tcAgua;
    TOvThemeColorStyle SavedColorStyle = TOvThemeColorStyle::tcsCorPlana;
    TOvThemeFont SavedFont = TOvThemeFont::trNormal;
    TOvThemeBorder SavedBorder = TOvThemeBorder::tboSemBorda;
    TOvThemeBackground SavedBackground = TOvThemeBackground::tbPlano;
    TOvThemeBackground SavedBackgroundPanel = TOvThemeBackground::tbPlano;
    TOvThemeRound SavedRound = TOvThemeRound::trSemCurva;
    bool SavedDock = false;

    void Execute();
    // sender: one of the lists; its theme field takes the selected identifier.
    void ComboChange(QWidget* sender);

    void CreateControls() override;
    bool ValidForm() override { return true; }
    void Confirmed() override;
    void Canceled() override;
};

} // namespace ordavo
