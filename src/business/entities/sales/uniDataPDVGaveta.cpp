#include "business/entities/sales/uniDataPDVGaveta.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/reports/libReportCupom.h"
#include "business/screens/dialogs/formImpressaoPadrao.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "ui/libDialogs.h"

namespace ordavo {

const QString kPDVGavetaSemPDV = QStringLiteral("Não há PDV aberto para este movimento de gaveta!\r\nAbra o PDV antes de "
                                                "lançar suprimentos ou sangrias.");

namespace {

bool TemLinha(TCaseForm& caso)
{
    TCaseDataObject* d = caso.DataObject();
    return d && d->Active() && !d->ReadDataset()->IsEmpty();
}

} // namespace

TCasePDVGaveta::TCasePDVGaveta(TCaseManager* manager)
    : FormaPaga(std::make_unique<TCaseFormaPaga>(manager)), FManager(manager)
{
    DefinitionFile = QStringLiteral("pdvgaveta.xml");
}

TCasePDVGaveta::~TCasePDVGaveta()
{
    FormaPaga.reset();
}

void TCasePDVGaveta::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEvento(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("FOR_UUID"))) f->LookupCase = FormaPaga.get();
}

void TCasePDVGaveta::TrataEvento(const QString& name, TCaseEventCode code, int phase)
{
    using Code = TCaseEventCode;
    if ((code == Code::cevInsert || code == Code::cevEdit) && phase == cepBefore) {
        VendaServices().AcionarGaveta(false);
    } else if (code == Code::cevSave && phase == cepAfter) {
        Imprimir(true);
    } else if (code == Code::cevAction && phase == cepBefore && name == QLatin1String("ABREGAVETA")) {
        VendaServices().AcionarGaveta(true);
        DialogInfo(QStringLiteral("Comando para abrir gaveta enviado!\r\nSe ela não abriu verifique as configurações locais!"));
    } else if (code == Code::cevReport && phase == cepBefore && name == QLatin1String("RELCOMPROVANTE")) {
        Imprimir(false);
    } else if (code == Code::cevDatasetPost && phase == cepBefore) {
        if (GetValueStr(QStringLiteral("PDV_UUID")).trimmed().isEmpty()) {
            // The shift on screen, else the login's open shift; a movement without one is refused.
            TCasePDV& pdv = CasePDV();
            QString chave;
            if (TemLinha(pdv) && pdv.GetValueStr(QStringLiteral("PDV_DATAFECHA")).isEmpty()) chave = pdv.GetKeyValue();
            if (chave.isEmpty() && pdv.OpenLogado() && pdv.GetValueStr(QStringLiteral("PDV_DATAFECHA")).isEmpty())
                chave = pdv.GetKeyValue();
            if (chave.isEmpty()) {
                DialogError(kPDVGavetaSemPDV);
                platform::Abort();
            }
            SetValueStr(QStringLiteral("PDV_UUID"), chave);
        }
    }
}

void TCasePDVGaveta::Imprimir(bool automatico)
{
    platform::traced([&] {
        Start();
        if (!TemLinha(*this)) {
            DialogError(QStringLiteral("Nenhum registro selecionado, faça uma pesquisa antes!"));
            return;
        }
        TOvReportDuo duo;
        switch (PodeImprimir(QStringLiteral("imprime_gaveta"), automatico)) {
        case 0:
            duo.AskPageType = true;
            break;
        case 1:
            duo.AskPageType = false;
            duo.PageType = ReportDefaultPageType;
            break;
        default: return;
        }
        platform::data::TDataSet* ds = DataObject()->Dataset();
        auto campo = [&](const QString& nome) -> platform::data::TField* { return ds->FindField(nome); };
        const platform::Currency credito = GetValueCurrency(QStringLiteral("PDG_CREDITO"));
        const platform::Currency debito = GetValueCurrency(QStringLiteral("PDG_DEBITO"));
        duo.Title = credito > debito ? QStringLiteral("SUPRIMENTO") : QStringLiteral("SANGRIA");
        if (!duo.ReportStart(automatico ? QStringLiteral("Deseja imprimir o movimento na gaveta?") : QString())) return;
        const QList<int> al{raLeft, raRight};
        const QList<double> lg{40, 60};
        auto linha = [&](const QString& rotulo, const QString& valor) {
            duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
            duo.ReportLine({rotulo, valor}, al, lg, false);
        };
        QString forma;
        if (platform::data::TField* f = campo(QStringLiteral("FOR_NOME"))) forma = f->AsString();
        if (forma.isEmpty() && !GetValueStr(QStringLiteral("FOR_UUID")).isEmpty())
            forma = DBGetValueString(Manager->DBManager(), QStringLiteral("SELECT FOR_NOME FROM FORMAPAGA WHERE FOR_UUID = ") +
                                                               DBQuotedStr(GetValueStr(QStringLiteral("FOR_UUID"))));
        const QString dono = DBGetValueString(
            Manager->DBManager(), QStringLiteral("SELECT FUN_NOME FROM PDV JOIN FUNCIONARIO USING(FUN_UUID) WHERE PDV_UUID = ") +
                                      DBQuotedStr(GetValueStr(QStringLiteral("PDV_UUID"))));
        linha(QStringLiteral("DATA:"), GetValueDisplay(QStringLiteral("PDG_DATA")));
        linha(QStringLiteral("HORA:"), GetValueDisplay(QStringLiteral("PDG_HORA")));
        linha(QStringLiteral("FORMA:"), forma);
        linha(QStringLiteral("HISTÓRICO:"), GetValueDisplay(QStringLiteral("PDG_HISTORICO")));
        linha(QStringLiteral("FUNCIONÁRIO:"), dono);
        platform::data::TField* c = campo(QStringLiteral("PDG_CREDITO"));
        if (c && !c->IsNull()) linha(QStringLiteral("CRÉDITO:"), GetValueDisplay(QStringLiteral("PDG_CREDITO")));
        platform::data::TField* d = campo(QStringLiteral("PDG_DEBITO"));
        if (d && !d->IsNull()) linha(QStringLiteral("DÉBITO:"), GetValueDisplay(QStringLiteral("PDG_DEBITO")));
        for (int i = 0; i < 3; ++i) {
            duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
            duo.ReportLine(QStringLiteral(" "), raLeft);
        }
        for (const QString& meio : {QStringLiteral("________________________"), QStringLiteral("ASSINATURA")}) {
            duo.ReportBand(platform::report::TReportBandKind::btSummary, false);
            duo.ReportLine({QString(), meio, QString()}, {raCenter, raCenter, raCenter}, {5, 90, 5}, false);
        }
        duo.ReportFinish();
    });
}

TCasePDVGaveta& CasePDVGaveta()
{
    static TCasePDVGaveta instance;
    return instance;
}

} // namespace ordavo
