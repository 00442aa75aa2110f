#pragma once
// The fiscal module screen: one large button per fiscal document record and fiscal file of the
// installation's business segment ("NF-e / NFC-e", "CT-e OS", "NFS-e", "MDF-e", "DIMOB",
// "SPED Fiscal", "Carnê Leão", "SINTEGRA", "Distribuição de DF-e"). The main window creates it,
// shows it modally and frees it. Esc closes it after the screens' shared key handling.
// User-interface thread only.
#include "ui/libForms.h"

#include <QPointer>

class QPushButton;
class QWidget;

namespace ordavo {

class TfrFiscal : public TOvForm {
public:
    // Builds the screen, shows it modally and frees its window.
    void Execute();

    QPointer<QWidget> pnBotoes;
    QPointer<QPushButton> btNFe, btCTe, btNFSe, btMDFe, btDIMOB, btSPED, btCarneLeao, btSintegra, btDfeDist;

    void FormCreate();
    // The buttons of the installation's current business segment.
    void FormShow();

    void btNFeClick();
    void btCTeClick();
    void btNFSeClick();
    void btMDFeClick();
    void btDIMOBClick();
    void btSPEDClick();
    void btCarneLeaoClick();
    void btSintegraClick();
    void btDfeDistClick();
};

} // namespace ordavo
