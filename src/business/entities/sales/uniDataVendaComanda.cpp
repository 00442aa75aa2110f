// The comandas of the sale case: open by number, the permission to change one, the open list,
// the finish into a sale or a quote under the stations' shared lock, the removal of empty ones,
// the product look-up with the comanda's price table and the customer's CPF for the fiscal note.
#include "business/entities/people/uniDataPessoa.h"
#include "business/entities/products/uniDataProduto.h"
#include "business/entities/sales/uniDataComandaBloqueio.h"
#include "business/entities/sales/uniDataPDV.h"
#include "business/entities/sales/uniDataVenda.h"
#include "business/entities/sales/uniDataVendaForma.h"
#include "business/entities/sales/uniDataVendaItem.h"
#include "business/entities/sales/uniDataVendaPeso.h"
#include "business/entities/uniDataEmpresa.h"
#include "case/libCaseData.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libApplication.h"
#include "core/libDB.h"
#include "core/libDBQuery.h"
#include "core/liblog.h"
#include "core/uniDataSemaforo.h"
#include "core/uniDataSistema.h"
#include "doda/common/DODaValidador.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "platform/data/SQLQuery.h"
#include "ui/libDialogs.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <cmath>

namespace ordavo {

using platform::Currency;
using platform::traced;

namespace {

const QString kComanda = QStringLiteral("itemComanda");
const QString kSemaforo = QStringLiteral("itemVenda");

bool TemLinha(TCaseForm& caso)
{
    TCaseDataObject* d = caso.DataObject();
    return d && d->Active() && !d->ReadDataset()->IsEmpty();
}

// Waits in a local event loop, so the screens keep answering.
void Espera(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The shared lock "itemVenda": taken atomically, waited for in steps of half a second, taken
// over (and logged) when another station held it for longer than the wait; freed on destruction.
class TTravaVenda {
public:
    explicit TTravaVenda(TOvAbstractManager* m) : FManager(m)
    {
        QElapsedTimer relogio;
        relogio.start();
        const qint64 limite = qint64(VendaServices().EsperaSemaforo) * 1000;
        while (!Semaforo(FManager, kSemaforo, 1)) {
            if (relogio.elapsed() >= limite) {
                TraceMessage(QStringLiteral("uniDataVendaComanda"), QString(), QStringLiteral("FinishComanda"),
                             QStringLiteral("O semáforo itemVenda continuou ocupado por mais de ") +
                                 QString::number(VendaServices().EsperaSemaforo) +
                                 QStringLiteral(" segundos e foi liberado à força."));
                Semaforo(FManager, kSemaforo, 2);
                relogio.restart();
                continue;
            }
            Espera(500);
        }
    }
    ~TTravaVenda() { Semaforo(FManager, kSemaforo, 2); }
    TTravaVenda(const TTravaVenda&) = delete;
    TTravaVenda& operator=(const TTravaVenda&) = delete;

private:
    TOvAbstractManager* FManager;
};

} // namespace

Currency TCaseVenda::GorjetaPadrao(int numero)
{
    const qint64 p = qint64(std::nearbyint(GetConfigValueFloat(QStringLiteral("cfgPDVGorjetaPercentual")) * 10000.0));
    if (p <= 0) return Currency(0);
    const int ini = GetConfigValueInt(QStringLiteral("cfgPDVGorjetaComandaIni"));
    const int fim = GetConfigValueInt(QStringLiteral("cfgPDVGorjetaComandaFim"));
    if ((ini > 0 && numero < ini) || (fim > 0 && numero > fim)) return Currency(0);
    return Currency(double(p) / 10000.0);
}

void TCaseVenda::OpenComanda(int numero, const std::function<void()>& registro)
{
    Start();
    CaseEmpresa().AdjustFormVisibility(this);
    if (SisDesktop()) AutoCloseComanda();
    const QString onde = QStringLiteral("WHERE VEN_NUMEROCOMANDA = ") + QString::number(numero) +
                         QStringLiteral(" AND VEN_STATUS = ") + DBQuotedStr(kComanda);
    OpenDataset(onde);
    bool nova = false;
    if (TemLinha(*this)) {
        Acao([&] {
            if (registro) registro();
            if (DataObject()->Edit()) {
                AjustaTotal(true);
                DataObject()->Post();
            }
        });
    } else {
        // The new comanda's questions come first; then, under the stations' shared lock, it is
        // written unless another station wrote one with this number meanwhile (the database
        // refuses a second open comanda with one number for one company all the same).
        DataObject()->Append();
        SetDefaultValues();
        SetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA"), numero);
        CaseProduto().Start();
        SetValueInteger(QStringLiteral("VEN_TABELA"), CaseProduto().TabelaPadrao);
        SetValueStr(QStringLiteral("VEN_STATUS"), kComanda);
        SetValueCurrency(QStringLiteral("VEN_GORJETA"), GorjetaPadrao(numero));
        if (SisDesktop()) PedeCpfCliente(true);
        SetDefaultValues();
        TTravaVenda trava(Manager->DBManager());
        const QString empresa = GetValueStr(QStringLiteral("EMP_UUID"));
        const QString existe = QStringLiteral("SELECT COUNT(*) FROM VENDA ") + onde +
                               (empresa.isEmpty() ? QStringLiteral(" AND EMP_UUID IS NULL")
                                                  : QString(QStringLiteral(" AND EMP_UUID = ") + DBQuotedStr(empresa)));
        if (Manager->GetValueNumber(existe) > 0) {
            DataObject()->Cancel();
        } else {
            try {
                Acao([&] {
                    if (registro) registro();
                    DataObject()->Post();
                });
                nova = true;
            } catch (...) {
                // another station's comanda won the number: that one is opened
                if (Manager->GetValueNumber(existe) == 0) throw;
            }
        }
        if (!nova) {
            OpenDataset(onde);
            if (registro) Acao(registro);
        }
    }
    if (nova && SisDesktop() && !FindParam(QStringLiteral("CHECKOUT"))) {
        if (GetConfigValueBool(QStringLiteral("cfgPedirClienteAbreComanda"))) VendaServices().ClienteAbreComanda(*this);
        if (GetConfigValueBool(QStringLiteral("cfgPedirFuncionarioAbreComanda"))) VendaServices().FuncionarioAbreComanda(*this);
    }
    for (TCaseForm* sub : std::initializer_list<TCaseForm*>{VendaItem.get(), VendaForma.get(), VendaPeso.get()}) {
        sub->Start();
        sub->OpenDataset(QStringLiteral("WHERE ") + sub->TABLENAME + QStringLiteral(".VEN_UUID = ") +
                         DBQuotedStr(GetKeyValue()));
        if (sub->DataObject()) sub->DataObject()->UpdateFieldList();
    }
}

void TCaseVenda::PodeAlterarComanda(int numero, QString& mensagem, QString& estado)
{
    Start();
    mensagem.clear();
    estado.clear();
    if (numero != 0) {
        auto q = Manager->OpenQuery(QStringLiteral("SELECT FUN_UUID FROM VENDA WHERE VEN_NUMEROCOMANDA = ") +
                                    QString::number(numero) + QStringLiteral(" AND VEN_STATUS = ") + DBQuotedStr(kComanda));
        // A number without an open comanda has no owner: it goes on to the blocks.
        if (!q->IsEmpty()) {
            const QString dono = q->Fields()[0].AsString();
            if (dono != VendaServices().LoggedEmployeeKey() &&
                VendaServices().BlockedModule(QStringLiteral("PDV-ADICIONAL-COMANDAFUNCIONADIO"), false)) {
                estado = QStringLiteral("itemOutroUsuario");
                mensagem = QStringLiteral("A comanda pertence a outro funcionário, e devido a restrição em sua conta de "
                                          "usuário você não pode alterá-la!");
                return;
            }
        }
    } else {
        if (VendaAlterada()) {
            estado = QStringLiteral("itemAlterada");
            mensagem = QStringLiteral("A comanda aberta na tela parece ter sido alterada por outro usuário!\r\nReabra ela "
                                      "para atualizar os dados antes de finalizar!");
            return;
        }
        const QString chave = GetKeyValue();
        const QString lida = chave.isEmpty() ? QString()
                                              : DBGetValueString(Manager->DBManager(),
                                                                 QStringLiteral("SELECT VEN_UUID FROM VENDA WHERE VEN_UUID = ") +
                                                                     DBQuotedStr(chave) + QStringLiteral(" AND VEN_STATUS = ") +
                                                                     DBQuotedStr(kComanda));
        if (chave.isEmpty() || lida != chave) {
            estado = QStringLiteral("itemNaoEncontrada");
            mensagem = QStringLiteral("A comanda não foi localizada, provavelmente já foi fechada ou cancelada por outro "
                                      "usuário!");
            return;
        }
    }
    const int n = numero < 1 ? GetValueInteger(QStringLiteral("VEN_NUMEROCOMANDA")) : numero;
    estado = CaseComandaBloqueio().ComandaBloqueada(n, mensagem) ? QStringLiteral("itemBloqueada")
                                                                   : QStringLiteral("itemLiberada");
}

void TCaseVenda::OpenComandasAbertas(const QString& texto)
{
    Start();
    if (SisDesktop()) AutoCloseComanda();
    bool ok = false;
    const int n = texto.trimmed().toInt(&ok);
    // The text is bound as a parameter: the list opens once with the markers (they match
    // nothing while unset), then again with their values.
    const QString where = QStringLiteral("WHERE VEN_STATUS = ") + DBQuotedStr(kComanda) + QStringLiteral(" AND (") +
                          QStringLiteral(" PES_NOME LIKE :PBUSCA1") + QStringLiteral(" OR FUNCIONARIO.FUN_NOME LIKE :PBUSCA2") +
                          QStringLiteral(" OR VEN_OBS LIKE :PBUSCA3") +
                          (ok && n != 0 ? QStringLiteral(" OR VEN_NUMEROCOMANDA = ") + QString::number(n) : QString()) +
                          QStringLiteral(" )");
    OpenDataset(where, QStringLiteral("ORDER BY VEN_NUMEROCOMANDA"));
    auto* q = dynamic_cast<platform::data::TSQLQuery*>(DataObject()->ReadDataset());
    if (!q) return;
    q->Close();
    const QString padrao = QLatin1Char('%') + texto + QLatin1Char('%');
    for (const char* p : {"PBUSCA1", "PBUSCA2", "PBUSCA3"})
        if (q->Params.FindParam(QString::fromLatin1(p))) q->ParamByName(QString::fromLatin1(p)).SetAsString(padrao);
    q->Open();
}

void TCaseVenda::AutoCloseComanda()
{
    Start();
    if (GetConfigValue(QStringLiteral("cfgPDVAutoCancelaComanda")) != QLatin1String("1")) return;
    if (!TemLinha(*this) || GetValueStr(QStringLiteral("VEN_STATUS")) != kComanda) return;
    const QString chave = DBQuotedStr(GetKeyValue());
    if (Manager->GetValueNumber(QStringLiteral("SELECT COUNT(VEN_UUID) FROM VENDA WHERE VEN_UUID = ") + chave) == 0) return;
    if (Manager->GetValueNumber(QStringLiteral("SELECT COUNT(VEI_UUID) FROM VENDAITEM WHERE VEN_UUID = ") + chave) == 0)
        DataObject()->Delete();
}

void TCaseVenda::FinishComanda(bool orcamento, const std::function<void()>& registro)
{
    Start();
    if (!TemLinha(*this) || GetValueStr(QStringLiteral("VEN_STATUS")) != kComanda) return;
    {
        TTravaVenda trava(Manager->DBManager());
        try {
            DataObject()->Edit();
            SetDefaultValues();
            if (GetConfigValueBool(QStringLiteral("cfgVendaAtualizaDataHora"))) {
                SetValueDT(QStringLiteral("VEN_DATA"), DBCurrentDate(Manager->DBManager()));
                SetValueDT(QStringLiteral("VEN_HORA"), DBCurrentTime(Manager->DBManager()));
            }
            SetValueCurrency(QStringLiteral("VEN_TROCO"),
                             PDVValorExato(*Manager, QStringLiteral("SELECT SUM(VEF_TROCO) FROM VENDAFORMA WHERE VEN_UUID = ") +
                                                         DBQuotedStr(GetKeyValue())));
            SetValueStr(QStringLiteral("VEN_STATUS"), orcamento ? QStringLiteral("itemOrcamento") : QStringLiteral("itemVenda"));
            PedeCpfCliente(false);
            SetDefaultValues();
            // the post and what its events write are one transaction
            Acao([&] {
                if (registro) registro();
                DataObject()->Post();
            });
        } catch (...) {
            DataObject()->Cancel();
            throw;
        }
    }
    if (!NaoImprimir) VendaServices().ImprimeTudo(*this);
}

void TCaseVenda::BuscaProdutoComanda(const QString& codigo, int numero, TLocalizaProduto& resultado)
{
    Start();
    int tabela = GetValueInteger(QStringLiteral("VEN_TABELA"));
    if (numero != 0)
        tabela = int(Manager->GetValueNumber(QStringLiteral("SELECT VEN_TABELA FROM VENDA WHERE VEN_NUMEROCOMANDA = ") +
                                             QString::number(numero) + QStringLiteral(" AND VEN_STATUS = ") +
                                             DBQuotedStr(kComanda)));
    CaseProduto().LocalizaProduto(codigo, tabela, resultado);
}

void TCaseVenda::PedeCpfCliente(bool abrindo)
{
    if (!VendaServices().NFCeEmUso()) return;
    const QString regra = GetConfigValue(QStringLiteral("cfgPDVPedeCPFFiscal"));
    if (!((regra == QLatin1String("cpfAntes") && abrindo) || (regra == QLatin1String("cpfDepois") && !abrindo))) return;
    QString registrado;
    const QString pessoa = GetValueStr(QStringLiteral("PES_UUID"));
    if (!pessoa.isEmpty() && pessoa != Pessoa->GetUUIDConsumidor())
        registrado = DBGetValueString(Manager->DBManager(), QStringLiteral("SELECT PES_DOCCPF FROM PESSOA WHERE PES_UUID = ") +
                                                                 DBQuotedStr(pessoa));
    QString resposta;
    for (;;) {
        resposta.clear();
        if (!VendaServices().PedeTexto(abrindo ? QStringLiteral("Abrindo Venda") : QStringLiteral("Fechando Venda"),
                                       QStringLiteral("CPF/CNPJ do cliente:"), resposta)) {
            resposta.clear();
            break;
        }
        if (resposta.trimmed().isEmpty()) break;
        QString digitos;
        for (QChar c : resposta)
            if (c.isDigit()) digitos += c;
        resposta = digitos;
        const QString erro = doda::ValidarCNPJouCPF(resposta);
        if (erro.isEmpty()) break;
        DialogError(QStringLiteral("O CPF/CNPJ preenchido é inválido!\r\nRetorno da validação: ") + erro);
    }
    resposta = resposta.trimmed();
    QString registradoDigitos;
    for (QChar c : registrado)
        if (c.isDigit()) registradoDigitos += c;
    if (!resposta.isEmpty() && resposta != registrado && resposta != registradoDigitos)
        SetValueStr(QStringLiteral("VEN_CPFCNPJ"), resposta);
}

} // namespace ordavo
