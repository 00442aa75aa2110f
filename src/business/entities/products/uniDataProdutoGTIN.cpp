#include "business/entities/products/uniDataProdutoGTIN.h"

#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"
#include "platform/base/traced.h"

namespace ordavo {

TCaseProdutoGTIN::TCaseProdutoGTIN(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtogtin.xml");
}

void TCaseProdutoGTIN::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
}

QString TCaseProdutoGTIN::GetGTINForVenda(const QString& produto)
{
    return platform::traced(QString(), [&] {
        Start();
        OpenDataset(QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(produto), QStringLiteral("ORDER BY PRG_DATA DESC"));
        return GetKeyValue();
    });
}

QString TCaseProdutoGTIN::GetGTINForVenda(const QString& produto, const QString& codigo)
{
    return platform::traced(QString(), [&] {
        Start();
        // each value quoted once, in place (a code holding a placeholder's text stays a value)
        const QString code = DBQuotedStr(codigo);
        const QString where = QStringLiteral("WHERE PRO_UUID = ") + DBQuotedStr(produto) +
                              QStringLiteral(" AND (PRG_GTINCOM = ") + code + QStringLiteral(" OR PRG_CODIGO = ") +
                              code + QLatin1Char(')');
        // the same date: the key decides, so every station takes the same row
        OpenDataset(where, QStringLiteral("ORDER BY PRG_DATA, PRG_UUID"));
        return GetKeyValue();
    });
}

TCaseProdutoGTIN& CaseProdutoGTIN()
{
    static TCaseProdutoGTIN instance;
    return instance;
}

} // namespace ordavo
