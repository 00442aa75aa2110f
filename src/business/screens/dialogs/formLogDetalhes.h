#pragma once
// "Detalhes da Operação": one row of a log (the change log LOGDB, the operation log LOGSIS or the
// speed log LOGSPEED) in read-only controls, laid out by the log case's table; a case of another
// table gives an empty dialog. Writes nothing.
#include "ui/libForms.h"

namespace ordavo {

class TCaseForm;

class TFormLogDetalhes : public TFormPadrao {
public:
    // The log case, positioned on the row to show (not owned).
    TCaseForm* Caso = nullptr;

    // Shows the dialog modally: 800 wide, one button "OK" (F2).
    void Execute();
    void CreateControls() override;

private:
    // A read-only line (or memo of `height` pixels when above 0) on a whole row.
    void AddEdit(const QString& name, const QString& caption, const QString& text);
    void AddMemo(const QString& name, const QString& caption, const QString& text, int height, bool scrollBar);
    QString Shown(const QString& field) const;
    QString Raw(const QString& field) const;
};

// The detail action of the log cases: the dialog on the case's current row, freed when it closes.
void DetalhesLog(TCaseForm& caso);

} // namespace ordavo
