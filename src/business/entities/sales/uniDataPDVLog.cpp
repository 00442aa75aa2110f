#include "business/entities/sales/uniDataPDVLog.h"

#include "business/entities/people/uniDataFuncionario.h"
#include "business/entities/people/uniDataUsuario.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libDBManager.h"
#include "platform/base/Exceptions.h"
#include "platform/data/DataSet.h"
#include "platform/data/Field.h"
#include "platform/data/SQLQuery.h"

#include <QRegularExpression>

namespace ordavo {

namespace {

void LookUp(TCaseForm& caso, const QString& campo, TCaseForm& alvo)
{
    if (TCaseField* f = caso.FieldByName(campo)) f->LookupCase = &alvo;
}

bool Aberto(TCaseForm* caso)
{
    TCaseDataObject* d = caso ? caso->DataObject() : nullptr;
    return d && d->Active();
}

} // namespace

QString PDVLogNumero(double value)
{
    // The shortest form that reads back as the same number, never with exponent or grouping.
    QString texto = QString::number(value, 'f', 10);
    if (texto.contains(u'.')) {
        while (texto.endsWith(u'0')) texto.chop(1);
        if (texto.endsWith(u'.')) texto.chop(1);
    }
    if (texto == QLatin1String("-0")) texto = QStringLiteral("0");
    return texto;
}

TCasePDVLog::TCasePDVLog(TCaseManager* manager)
    : Funcionario(std::make_unique<TCaseFuncionario>(manager)), Usuario(std::make_unique<TCaseUsuario>(manager))
{
    DefinitionFile = QStringLiteral("pdvlog.xml");
    FManagerOwn = manager;
}

TCasePDVLog::~TCasePDVLog()
{
    Funcionario.reset();
    Usuario.reset();
}

void TCasePDVLog::Start()
{
    if (Started) return;
    Manager = FManagerOwn ? FManagerOwn : CaseMainManager();
    OnEvent = [](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
    };
    TCaseForm::Start();
    LookUp(*this, QStringLiteral("FUN_UUID"), *Funcionario);
    LookUp(*this, QStringLiteral("USU_UUID"), *Usuario);
}

void TCasePDVLog::LancaLog(const QString& detalhes, int comanda, double qtde, platform::Currency total)
{
    Start();
    TOvAbstractManager* m = Manager->DBManager();
    if (!m) throw platform::Exception(QStringLiteral("Sem conexão com o banco de dados para o log do PDV!"));
    // The details are the operator's words: a bound parameter, never SQL text. The numbers are
    // bound too (as the texts the engine converts), so that every log line runs the one statement
    // the connection keeps prepared.
    std::unique_ptr<platform::data::TSQLQuery> q = m->CreateQuery(
        QStringLiteral("INSERT INTO PDVLOG (PDL_DETALHES, PDL_COMANDA, PDL_QTDE, PDL_TOTAL) "
                       "VALUES (:DETALHES, :COMANDA, :QTDE, :TOTAL)"),
        false, false);
    q->ParamByName(QStringLiteral("DETALHES")).SetAsString(detalhes);
    q->ParamByName(QStringLiteral("COMANDA")).SetAsInteger(comanda);
    q->ParamByName(QStringLiteral("QTDE")).SetAsString(PDVLogNumero(qtde));
    q->ParamByName(QStringLiteral("TOTAL")).SetAsString(PDVLogNumero(total.toDouble()));
    q->ExecSQL();
}

void TCasePDVLog::LancaLogAtual(const QString& mensagem, TCaseVenda* venda)
{
    PreparaLogAtual(mensagem, venda)();
}

std::function<void()> TCasePDVLog::PreparaLogAtual(const QString& mensagem, TCaseVenda* venda)
{
    TCaseVenda* v = venda ? venda : &CaseVenda();
    QString texto = mensagem;
    static const QString marca = QStringLiteral("[PRODUTO]");
    if (texto.contains(marca, Qt::CaseSensitive) && v->VendaItem && Aberto(v->VendaItem.get())) {
        platform::data::TField* d = v->VendaItem->DataObject()->FieldByName(QStringLiteral("PRO_DESCRICAO"));
        const QString produto = QStringLiteral("PRODUTO ") + (d ? d->AsString() : QString());
        texto.replace(marca, produto, Qt::CaseInsensitive);
    }
    texto = texto.left(200);
    int comanda = 0;
    double qtde = 0;
    platform::Currency total;
    if (Aberto(v) && !v->DataObject()->ReadDataset()->IsEmpty()) {
        comanda = v->GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"));
        qtde = v->GetValueFloat(QStringLiteral("VEN_QTDE"));
        total = v->GetValueCurrency(QStringLiteral("VEN_TOTAL"));
    }
    return [this, texto, comanda, qtde, total] { LancaLog(texto, comanda, qtde, total); };
}

TCasePDVLog& CasePDVLog()
{
    static TCasePDVLog instance;
    return instance;
}

} // namespace ordavo
