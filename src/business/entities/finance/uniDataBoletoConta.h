#pragma once
// The slip bank accounts: the case of table BOLETOCONTA (screen definition "boletoconta.xml"),
// with the print-layout and bank combos, the banner file of the slips and the remittance sequence
// of the day. CaseBoletoConta() is the global instance. User-interface thread only.
#include "case/libCaseForm.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <memory>

namespace ordavo {

class TCaseEmpresa;

class TCaseBoletoConta : public TCaseForm {
public:
    explicit TCaseBoletoConta(TCaseManager* manager = nullptr);
    ~TCaseBoletoConta() override;
    void Start() override;

    std::unique_ptr<TCaseEmpresa> CaseEmpresaLookup;

    // Writes the current account's banner to "bol_<key>.<kind>" in the temporary folder (".jpg"
    // for an unknown kind); an existing file is kept unless `force`. Empty without a banner.
    QString SaveBanner(bool force);
    // SaveBanner without force; empty when the file is not there afterwards.
    QString GetBanner();
    // The remittance sequence of the day: restarts at 1 on the first call of a day. 0 without an
    // open account.
    int GetSeqDia();
    // A remittance was accepted: the day's sequence goes up by one.
    void SetSeqDia();

    // The stored values offered by the two combos of the edit screen, in the order shown.
    static QStringList LayoutsImpressao();
    static QStringList BancosOferecidos();
    // Today's date (a test sets another day).
    static QDate (*Hoje)();

private:
    void FillCombos();
    TCaseManager* FManager;
};

TCaseBoletoConta& CaseBoletoConta();

} // namespace ordavo
