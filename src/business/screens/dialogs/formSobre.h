#pragma once
// "Sobre o Software": what support staff need to know about this installation (software and
// supplier, version, installation, machine, database, company and user, libraries), one label per
// line; the same text goes to the clipboard. Writes nothing else.
#include "ui/libForms.h"

#include <QString>

namespace ordavo {

class TFormSobre : public TFormPadrao {
public:
    // Shows the box modally: 800 wide, one button "OK" (F2).
    void Execute();
    void CreateControls() override;

    // The text put on the clipboard: titles between lines of 28 "=", every line, not the closing
    // note.
    QString Texto;

    // The line of the installation: the server's, or the client's with the connect times to the
    // database's port (four probes of at most 2000 ms each, made off the interface thread).
    static QString LinhaInstalacao();

private:
    void AddTitle(const QString& title);
    void AddLine(const QString& line, int height = 22);
    void AddNote(const QString& note);
    QLabel* AddLabel(const QString& text, int height);
    int FCount = 0;
};

} // namespace ordavo
