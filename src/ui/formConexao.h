#pragma once
// The connection dialog: the server's name or address of a workstation's database connection and,
// in the full form (mode 2), the database path, port, user and password; or one enciphered
// connection text pasted or loaded from a text file, marked by "crypt=". It changes the settings
// of a database manager; the manager's Connect reads and writes "conexao.ini" around it.
#include "ui/libForms.h"

namespace ordavo {

class TOvAbstractManager;

class TFormConexao : public TFormPadrao {
public:
    // The manager whose settings are shown and changed (not owned).
    TOvAbstractManager* Manager = nullptr;
    // 2 the full form, any other value the server field alone.
    int Mode = 1;

    bool ValidForm() override;
    void CreateControls() override;
    void Confirmed() override;
    // True when the user confirmed.
    bool Execute(int mode);
    // The button of "edip": a chosen text file's whole text becomes the server field's text.
    void EditButtonClick();
};

// Makes the database layer show this dialog when a manager's Connect needs a connection (the
// start-up calls it once, before the first connection).
void ConnectionDialogInstall();

} // namespace ordavo
