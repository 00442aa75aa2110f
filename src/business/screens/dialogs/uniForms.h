#pragma once
// Small prompts of the counter screens built in code: the number prompt ("Informe o Número"), a
// positive whole number typed or entered on an on-screen keypad.
#include "ui/libForms.h"

class QSpinBox;

namespace ordavo {

class TFormPedeNumero : public TFormPadrao {
public:
    int Numero = 0;

    // Asks the number (Numero is 0 until confirmed); true when confirmed.
    bool Execute();
    void CreateControls() override;
    bool ValidForm() override;
    void Confirmed() override;
    // A keypad key: "0" to "9" appends the digit, "DEL" clears; a digit that would leave the
    // 32-bit range is refused and the value stays.
    void ButtonClick(const QString& tecla);

private:
    QSpinBox* FNumero = nullptr;
};

} // namespace ordavo
