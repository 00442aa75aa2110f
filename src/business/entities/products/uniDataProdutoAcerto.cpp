#include "business/entities/products/uniDataProdutoAcerto.h"

#include "business/entities/products/uniDataProduto.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libDB.h"

namespace ordavo {

TCaseProdutoAcerto::TCaseProdutoAcerto(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("produtoacerto.xml");
    CaseEmpresaLookup = std::make_unique<TCaseEmpresa>(manager);
    CaseProdutoLookup = std::make_unique<TCaseProduto>(manager);
}

TCaseProdutoAcerto::~TCaseProdutoAcerto() = default;

void TCaseProdutoAcerto::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        (void)name;
        if (code == TCaseEventCode::cevDatasetPost && phase == cepBefore) {
            TCaseField* produto = FieldByName(QStringLiteral("PRO_UUID"));
            if (GetValueFloat(QStringLiteral("PRA_CUSTO")) == 0 || (produto && produto->GetValueEdited()))
                SetValueFloat(QStringLiteral("PRA_CUSTO"),
                              Manager->GetValueNumber(QStringLiteral("SELECT PRO_VAL_CUSTO FROM PRODUTO WHERE PRO_UUID = ") +
                                                      DBQuotedStr(GetValueStr(QStringLiteral("PRO_UUID")))));
        }
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("EMP_UUID"))) f->LookupCase = CaseEmpresaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PRO_UUID"))) f->LookupCase = CaseProdutoLookup.get();
}

TCaseProdutoAcerto& CaseProdutoAcerto()
{
    static TCaseProdutoAcerto instance;
    return instance;
}

} // namespace ordavo
