#include "business/fiscal/records/nfe/uniDataFiscalNumero.h"

#include "case/libCase.h"
#include "core/libDBManager.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/Field.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDialogs.h"

namespace ordavo {

using platform::traced;

TCaseFiscalNumero::TCaseFiscalNumero(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("fiscalnumero.xml");
}

void TCaseFiscalNumero::Start()
{
    if (Started) return;
    Manager = ManagerDados();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        OnCaseEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("FIN_TIPO"))) {
        f->LISTITEMS = QStringList{QStringLiteral("NÚMERO DO DOCUMENTO"), QStringLiteral("NÚMERO DO LOTE")};
        f->LISTVALUES = QStringList{QStringLiteral("itemNumero"), QStringLiteral("itemLote")};
    }
}

TCaseManager* TCaseFiscalNumero::ManagerDados()
{
    return FManager ? FManager : CaseMainManager();
}

int TCaseFiscalNumero::GeraNumero(const QString& cnpj, const QString& tipo, int modelo, int serie)
{
    return traced(0, [&] {
        TOvAbstractManager* db = ManagerDados()->DBManager();
        if (!db) throw platform::Exception(QStringLiteral("Nenhum gerenciador de banco de dados definido!"));
        std::unique_ptr<platform::data::TSQLQuery> q = db->CreateQuery(
            QStringLiteral("SELECT VNUMERO FROM SP_FISCALNUMERO_GERA(:CNPJ, :MODELO, :SERIE, :TIPO)"), false, true);
        if (!q) return 0;
        q->ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
        q->ParamByName(QStringLiteral("MODELO")).SetAsInteger(modelo);
        q->ParamByName(QStringLiteral("SERIE")).SetAsInteger(serie);
        q->ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
        q->Open();
        return q->IsEmpty() ? 0 : q->Fields()[0].AsInteger();
    });
}

int TCaseFiscalNumero::GeraSerie(const QString& cnpj, const QString& tipo, int modelo, int seriePadrao)
{
    return traced(seriePadrao, [&] {
        Start();
        TOvAbstractManager* db = ManagerDados()->DBManager();
        if (!db) return seriePadrao;
        std::unique_ptr<platform::data::TSQLQuery> q = db->CreateQuery(
            QStringLiteral("SELECT FIN_SERIE FROM FISCALNUMERO WHERE FIN_CNPJ = :CNPJ AND FIN_MODELO = :MODELO AND "
                           "FIN_TIPO = :TIPO"),
            false, true);
        if (!q) return seriePadrao;
        q->ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
        q->ParamByName(QStringLiteral("MODELO")).SetAsInteger(modelo);
        q->ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
        q->Open();
        const int serie = q->IsEmpty() ? 0 : q->Fields()[0].AsInteger();
        return serie == 0 ? seriePadrao : serie;
    });
}

void TCaseFiscalNumero::OnCaseEvent(TCaseForm& sender, const QString& name, TCaseEventCode code, int phase,
                                    TCaseObject* obj)
{
    CaseGlobalEvent(sender, name, code, phase, obj);
    if (code != TCaseEventCode::cevDatasetPost || phase != cepAfter || Importing || SemAvisoDuplicado) return;
    const QString cnpj = GetValueStr(QStringLiteral("FIN_CNPJ"));
    const int modelo = GetValueInteger(QStringLiteral("FIN_MODELO"));
    const QString tipo = GetValueStr(QStringLiteral("FIN_TIPO"));
    TOvAbstractManager* db = Manager ? Manager->DBManager() : nullptr;
    if (!db) return;
    std::unique_ptr<platform::data::TSQLQuery> q = db->CreateQuery(
        QStringLiteral("SELECT COUNT(*) FROM FISCALNUMERO WHERE FIN_CNPJ = :CNPJ AND FIN_MODELO = :MODELO AND "
                       "FIN_TIPO = :TIPO"),
        false, true);
    if (!q) return;
    q->ParamByName(QStringLiteral("CNPJ")).SetAsString(cnpj);
    q->ParamByName(QStringLiteral("MODELO")).SetAsInteger(modelo);
    q->ParamByName(QStringLiteral("TIPO")).SetAsString(tipo);
    q->Open();
    const int quantos = q->Fields()[0].AsInteger();
    if (quantos <= 1) return;
    const QString tipoTexto = GetValueDisplay(QStringLiteral("FIN_TIPO"));
    DialogWarning(QStringLiteral("O sistema encontrou ") + QString::number(quantos) + QStringLiteral(" registros com: ") +
                  QStringLiteral("\r\n\r\n") + QStringLiteral("CNPJ = \"") + cnpj + QStringLiteral("\"\r\n") +
                  QStringLiteral("MODELO = \"") + QString::number(modelo) + QStringLiteral("\"\r\n") +
                  QStringLiteral("TIPO = \"") + tipoTexto + QStringLiteral("\"\r\n\r\n") +
                  QStringLiteral("Deixe apenas um registro, removendo os demais. Caso fiquem ") +
                  QStringLiteral("registros repetidos com o mesmo cnpj, modelo e tipo o sistema ") +
                  QStringLiteral("apresentará erros ao emitir o documento fiscal, pois não saberá qual série deve usar!"));
}

TCaseFiscalNumero& CaseFiscalNumero()
{
    static TCaseFiscalNumero instance;
    return instance;
}

} // namespace ordavo
