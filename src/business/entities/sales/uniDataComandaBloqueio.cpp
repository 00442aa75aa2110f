#include "business/entities/sales/uniDataComandaBloqueio.h"

#include "business/entities/sales/uniDataVenda.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "platform/data/DataSet.h"

namespace ordavo {

TCaseComandaBloqueio::TCaseComandaBloqueio(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("comandabloqueio.xml");
}

void TCaseComandaBloqueio::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        // A block entered while a comanda is on screen starts with its number.
        if (code == TCaseEventCode::cevControlEnter && phase == cepAfter && name == QLatin1String("CBO_NUMERO") &&
            GetValueStr(QStringLiteral("CBO_NUMERO")).isEmpty()) {
            TCaseVenda& venda = CaseVenda();
            TCaseDataObject* d = venda.DataObject();
            if (d && d->Active() && !d->ReadDataset()->IsEmpty())
                SetValueInteger(QStringLiteral("CBO_NUMERO"), venda.GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")));
        }
    };
    TCaseForm::Start();
}

bool TCaseComandaBloqueio::ComandaBloqueada(int numero, QString& mensagem)
{
    Start();
    const double blocos = Manager->GetValueNumber(QStringLiteral("SELECT COUNT(CBO_NUMERO) FROM COMANDABLOQUEIO ") +
                                                  QStringLiteral(" WHERE CBO_NUMERO = ") + QString::number(numero));
    if (blocos <= 0) return false;
    OpenDataset(QStringLiteral("WHERE CBO_NUMERO = ") + QString::number(numero));
    mensagem = QStringLiteral("A comanda número ") + GetValueDisplay(QStringLiteral("CBO_NUMERO")) +
               QStringLiteral(" foi bloqueada em ") + GetValueDisplay(QStringLiteral("CBO_DATA")) + u' ' +
               GetValueDisplay(QStringLiteral("CBO_HORA")) + QStringLiteral(" pelo motivo ") +
               GetValueDisplay(QStringLiteral("CBO_MOTIVO")) + u'!';
    return true;
}

TCaseComandaBloqueio& CaseComandaBloqueio()
{
    static TCaseComandaBloqueio instance;
    return instance;
}

} // namespace ordavo
