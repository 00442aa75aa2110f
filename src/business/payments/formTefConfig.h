#pragma once
// The card-payment settings of the station ("Configuração de Integração TEF"): client, terminal
// data, QR display and receipt printing, saved to "tefconfig.ini".
#include "ui/libForms.h"

namespace ordavo {

class TTefIntegra;

class TFormTefConfig : public TFormPadrao {
public:
    TTefIntegra* Tef = nullptr;
    bool ValidForm() override { return true; }
    void CreateControls() override;
    void Confirmed() override;
    // True when the settings were confirmed (and saved).
    static bool Execute(TTefIntegra& tef);
};

} // namespace ordavo
