#include "business/entities/sales/uniDataPDVCancela.h"

#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/reports/libReportCupom.h"
#include "business/screens/dialogs/formImpressaoPadrao.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

namespace ordavo {

TCasePDVCancela::TCasePDVCancela(TCaseManager* manager)
    : Funcionario(std::make_unique<TCaseFuncionario>(manager)), Usuario(std::make_unique<TCaseUsuario>(manager)),
      FManager(manager)
{
    DefinitionFile = QStringLiteral("pdvcancela.xml");
}

TCasePDVCancela::~TCasePDVCancela()
{
    Funcionario.reset();
    Usuario.reset();
}

void TCasePDVCancela::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEvento(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("FUN_UUID"))) f->LookupCase = Funcionario.get();
    if (TCaseField* f = FieldByName(QStringLiteral("USU_UUID"))) f->LookupCase = Usuario.get();
}

void TCasePDVCancela::TrataEvento(const QString& name, TCaseEventCode code, int phase)
{
    if (phase != cepBefore) return;
    if (code == TCaseEventCode::cevReport && name == QLatin1String("CANCELAMENTO")) {
        ImprimeCancelamento(false);
    } else if (code == TCaseEventCode::cevDatasetPost && GetValueStr(QStringLiteral("PDV_UUID")).trimmed().isEmpty()) {
        TCasePDV& pdv = CasePDV();
        TCaseDataObject* d = pdv.DataObject();
        if (d && d->Active() && !d->ReadDataset()->IsEmpty()) SetValueStr(QStringLiteral("PDV_UUID"), pdv.GetKeyValue());
    }
}

void TCasePDVCancela::ImprimeCancelamento(bool automatico)
{
    platform::traced([&] {
        Start();
        TCaseDataObject* d = DataObject();
        if (!d || !d->Active() || d->ReadDataset()->IsEmpty()) {
            DialogError(QStringLiteral("Nenhum cancelamento selecionado!"));
            return;
        }
        TOvReportDuo duo;
        switch (PodeImprimir(QStringLiteral("imprime_cancelapdv"), automatico)) {
        case 0:
            duo.AskPageType = true;
            break;
        case 1:
            duo.AskPageType = false;
            duo.PageType = ReportDefaultPageType;
            break;
        default: return;
        }
        duo.Title = QStringLiteral("CANCELAMENTO");
        if (!duo.ReportStart(automatico ? QStringLiteral("Deseja imprimir o cancelamento?") : QString())) return;
        const QStringList linhas{
            QStringLiteral("DATA: ") + GetValueDisplay(QStringLiteral("PDC_DATA")) + QStringLiteral("  ") +
                GetValueDisplay(QStringLiteral("PDC_HORA")),
            QStringLiteral("DETALHES: ") + GetValueDisplay(QStringLiteral("PDC_DETALHES")),
            QStringLiteral("COMANDA: ") + GetValueDisplay(QStringLiteral("PDC_COMANDA")),
            QStringLiteral("QUANTIDADE: ") + GetValueDisplay(QStringLiteral("PDC_QTDE")),
            QStringLiteral("VALOR TOTAL: ") + GetValueDisplay(QStringLiteral("PDC_TOTAL"))};
        for (const QString& l : linhas) {
            duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
            duo.ReportLine(l, raLeft);
        }
        duo.ReportFinish();
    });
}

TCasePDVCancela& CasePDVCancela()
{
    static TCasePDVCancela instance;
    return instance;
}

} // namespace ordavo
