#include "business/entities/finance/uniDataPagamentoDigital.h"

#include "business/entities/finance/uniDataFormaPaga.h"
#include "business/fiscal/integration/uniDodaEnums.h"
#include "business/payments/libTEFDoda.h"
#include "case/libCaseData.h"
#include "case/libCaseField.h"
#include "case/libCaseManager.h"
#include "core/libAjustes.h"
#include "core/libDB.h"
#include "core/libEnum.h"
#include "core/uniDataSistema.h"
#include "platform/base/Exceptions.h"
#include "platform/base/traced.h"
#include "platform/data/DataSet.h"
#include "ui/libDialogs.h"

#include <cmath>

namespace ordavo {

using platform::traced;

const QString kPagamentoDigitalExcluirMesmoAssim =
    QStringLiteral("Não foi possível realizar o cancelamento da transação, o processo pode ter falhado ou sido "
                   "interrompido. Deseja excluir esse pagamento mesmo assim?");

namespace {

std::int64_t PadDezMilesimos(double valor) { return static_cast<std::int64_t>(std::llround(valor * 10000.0)); }

} // namespace

TCasePagamentoDigital::TCasePagamentoDigital(TCaseManager* manager) : FManager(manager)
{
    DefinitionFile = QStringLiteral("pagamentodigital.xml");
    CaseFormaPagaLookup = std::make_unique<TCaseFormaPaga>(manager);
}

TCasePagamentoDigital::~TCasePagamentoDigital() = default;

void TCasePagamentoDigital::Start()
{
    if (Started) return;
    Manager = FManager ? FManager : CaseMainManager();
    OnEvent = [this](TCaseForm& sender, const QString& name, TCaseEventCode code, int phase, TCaseObject* obj) {
        CaseGlobalEvent(sender, name, code, phase, obj);
        TrataEvento(name, code, phase);
    };
    TCaseForm::Start();
    if (TCaseField* f = FieldByName(QStringLiteral("FOR_UUID"))) f->LookupCase = CaseFormaPagaLookup.get();
    if (TCaseField* f = FieldByName(QStringLiteral("PAD_TEF_BANDEIRANFE"))) {
        using H = TOvEnumHelper<doda::TdfeBandeiraCartao>;
        f->LISTVALUES = H::EnumToStringList().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        f->LISTITEMS = H::EnumToTranslatedList().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    }
    SetSisTefConfigurator([](const TSisTefConfig& c) { TefConfigurar(c.Terminal, c.Versao, c.CNPJ, c.Nome); });
}

void TCasePagamentoDigital::TrataEvento(const QString& name, TCaseEventCode code, int phase)
{
    if (code != TCaseEventCode::cevAction || phase != cepBefore) return;
    if (!DataObject() || !DataObject()->Active() || GetKeyValue().isEmpty()) {
        DialogError(QStringLiteral("Nenhuma transação selecionada!"));
        platform::Abort();
    }
    const QString chave = GetKeyValue();
    if (name == QLatin1String("ACANCELAR"))
        Cancelamento(chave);
    else if (name == QLatin1String("AVIALOJA"))
        Reimpressao(chave, false);
    else if (name == QLatin1String("AVIACLIENTE"))
        Reimpressao(chave, true);
}

int TCasePagamentoDigital::GetTipoPagamento(const QString& forma)
{
    return traced(0, [&] {
        if (!Enabled || forma.isEmpty()) return 0;
        TCaseFormaPaga& formas = CaseFormaPaga();
        formas.Start();
        if (!formas.DataObject() || !formas.DataObject()->Active() || formas.GetKeyValue() != forma)
            formas.OpenDataset(QStringLiteral("WHERE FOR_UUID = ") + DBQuotedStr(forma));
        if (formas.GetKeyValue() != forma) return 0;
        if (formas.GetValueStr(QStringLiteral("FOR_TEF_TIPOPAGAMENTO")) != QLatin1String("itemSemTef")) return 1;
        const QString psp = formas.GetValueStr(QStringLiteral("FOR_PIX_PSP"));
        if (!psp.isEmpty() && psp != QLatin1String("ppSemPix")) return 2;
        return 0;
    });
}

bool TCasePagamentoDigital::Pagamento(const QString& registro, const QString& forma, const QString& pessoa,
                                      const QString& historico, double valor, QString& chave)
{
    Q_UNUSED(registro);
    chave.clear();
    return traced(false, [&] {
        Start();
        if (!Enabled || forma.isEmpty() || PadDezMilesimos(valor) == 0) return false;
        bool ok = false;
        switch (GetTipoPagamento(forma)) {
        case 1: ok = PagamentoTEF(pessoa, historico, valor); break;
        case 2:
            // Pix charges through a provider are not part of this version
            DialogError(QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!"));
            break;
        default: break;
        }
        if (ok) chave = GetKeyValue();
        return ok;
    });
}

std::unique_ptr<TTefIntegra> TCasePagamentoDigital::NovaIntegracao()
{
    SisConfigurarTef();
    auto tef = std::make_unique<TTefIntegra>();
    tef->LoadConfig();
    return tef;
}

bool TCasePagamentoDigital::PagamentoTEF(const QString& pessoa, const QString& historico, double valor)
{
    return traced(false, [&] {
        auto tef = NovaIntegracao();
        tef->ImprimeFinalOperacao = false;
        TCaseFormaPaga& formas = CaseFormaPaga();
        const QString tipo = formas.GetValueStr(QStringLiteral("FOR_TEF_TIPOPAGAMENTO"));
        const std::int64_t dez = PadDezMilesimos(valor);
        bool ok = false;
        try {
            if (tipo == QLatin1String("itemDebito")) {
                ok = tef->PagamentoDebito(dez);
            } else if (tipo == QLatin1String("itemPIX")) {
                ok = tef->PagamentoPIX(dez);
            } else if (tipo == QLatin1String("itemCredito")) {
                const QString modo = formas.GetValueStr(QStringLiteral("FOR_TEF_TIPOPARCELAMENTO"));
                const int parcelas = formas.GetValueInteger(QStringLiteral("FOR_TEF_PARCELAS"));
                if (modo == QLatin1String("itemAdministradora"))
                    ok = tef->PagamentoCredito(platform::TefFinanciamento::ParceladoEmissor, parcelas, dez);
                else if (modo == QLatin1String("itemLojista"))
                    ok = tef->PagamentoCredito(platform::TefFinanciamento::ParceladoEstabelecimento, parcelas, dez);
                else
                    ok = tef->PagamentoCredito(platform::TefFinanciamento::NaoDefinido, 0, dez);
            } else if (tipo == QLatin1String("itemND")) {
                ok = tef->Pagamento(platform::TefModalidade::Cartao, 0, dez, platform::TefFinanciamento::NaoDefinido, 0);
            }
            if (ok) {
                Start();
                OpenDataset(QStringLiteral("WHERE PAD_TEF_NSU = ") + DBQuotedStr(tef->NSU));
                DataObject()->Append();
                SetDefaultValues();
                SetValueStr(QStringLiteral("FOR_UUID"), formas.GetKeyValue());
                SetValueStr(QStringLiteral("PES_UUID"), pessoa);
                SetValueStr(QStringLiteral("PAD_HISTORICO"), historico);
                SetValueCurrency(QStringLiteral("PAD_VALOR"), platform::Currency::FromRaw(dez));
                SetValueStr(QStringLiteral("PAD_TEF_NSU"), tef->NSU);
                SetValueStr(QStringLiteral("PAD_TEF_CODIGOAUTORIZA"), tef->CodigoAutorizacao);
                SetValueStr(QStringLiteral("PAD_TEF_NUMEROCONTROLE"), tef->NumeroControle);
                SetValueStr(QStringLiteral("PAD_TEF_CNPJ"), formas.GetValueStr(QStringLiteral("FOR_TEF_CNPJADQUIRENTE")));
                SetValueStr(QStringLiteral("PAD_TEF_BANDEIRANFE"),
                            TOvEnumHelper<doda::TdfeBandeiraCartao>::EnumToString(
                                static_cast<doda::TdfeBandeiraCartao>(tef->Bandeira)));
                SetValueStr(QStringLiteral("PAD_TEF_VIACLIENTE"), tef->ViaCliente);
                SetValueStr(QStringLiteral("PAD_TEF_VIALOJA"), tef->ViaLoja);
                SetValueDT(QStringLiteral("PAD_TEF_DATAHORA"), tef->DataHora);
                DataObject()->Post();
            }
        } catch (...) {
            // the receipts of an approved transaction are printed whatever happens to its row
            tef->ImprimeComprovante(tef->ViaLoja, false);
            if (tef->ImprimeViaCliente) tef->ImprimeComprovante(tef->ViaCliente, true);
            tef->Limpeza();
            throw;
        }
        tef->ImprimeComprovante(tef->ViaLoja, false);
        if (tef->ImprimeViaCliente) tef->ImprimeComprovante(tef->ViaCliente, true);
        tef->Limpeza();
        return ok;
    });
}

bool TCasePagamentoDigital::PagamentoAfterPost(TCaseForm& modulo, const QString& campoForma, const QString& campoChave,
                                               const QString& campoValor, const QString& pessoa,
                                               const QString& historico, int flags)
{
    return traced(true, [&] {
        Start();
        if (!Enabled) return true;
        const QString forma = modulo.GetValueStr(campoForma);
        if (GetTipoPagamento(forma) == 0 || !modulo.GetValueStr(campoChave).isEmpty()) return true;
        const double valor = modulo.GetValueCurrency(campoValor).toDouble();
        QString chave;
        const bool ok = Pagamento(modulo.GetKeyValue(), forma, pessoa, historico, valor, chave);
        if (ok) {
            modulo.DataObject()->Edit();
            modulo.SetValueStr(campoChave, chave);
            modulo.DataObject()->Post();
            if (flags & 2)
                // the NFC-e of a received payment comes with the fiscal records of receivables
                DialogError(QStringLiteral("Este módulo ainda não está disponível nesta versão do sistema!"));
        } else if (flags & 1) {
            modulo.DataObject()->Delete();
        }
        return ok;
    });
}

bool TCasePagamentoDigital::CancelamentoBeforeDelete(TCaseForm& modulo, const QString& campoForma,
                                                     const QString& campoChave)
{
    return traced(true, [&] {
        Start();
        if (!Enabled) return true;
        if (GetTipoPagamento(modulo.GetValueStr(campoForma)) == 0) return true;
        const QString chave = modulo.GetValueStr(campoChave);
        if (chave.isEmpty()) return true;
        if (!DialogQuestionWarn(QStringLiteral("Foi indentificado um pagamento em TEF ou PIX associado a essa transação. "
                                               "Para excluir ela é necessário cancelar esse pagamento. Deseja "
                                               "prosseguir?\r\nCaso prossiga o sistema tentará realizar o "
                                               "cancelamento automaticamente.")))
            return false;
        return Cancelamento(chave);
    });
}

bool TCasePagamentoDigital::Cancelamento(const QString& chave)
{
    return traced(false, [&] {
        Start();
        OpenDataset(QStringLiteral("WHERE PAD_UUID = ") + DBQuotedStr(chave));
        if (GetKeyValue().isEmpty()) return true;
        if (!GetValueStr(QStringLiteral("PAD_TEF_NSU")).isEmpty()) return CancelamentoTEF();
        // Pix refunds come with the Pix charges
        return false;
    });
}

bool TCasePagamentoDigital::CancelamentoTEF()
{
    return traced(false, [&] {
        if (!TefIntegrado()) return false;
        const auto& bloqueado = AjusteServices().BlockedModule;
        if (bloqueado && bloqueado(QStringLiteral("{TEF-CANCELA}"), true)) return false;
        auto tef = NovaIntegracao();
        const bool ok = tef->Cancelamento(GetValueStr(QStringLiteral("PAD_TEF_NSU")),
                                          GetValueStr(QStringLiteral("PAD_TEF_CODIGOAUTORIZA")),
                                          GetValueDT(QStringLiteral("PAD_TEF_DATAHORA")),
                                          GetValueCurrency(QStringLiteral("PAD_VALOR")).raw());
        if (ok) DataObject()->Delete();
        tef->Limpeza();
        return ok;
    });
}

void TCasePagamentoDigital::Reimpressao(const QString& chave, bool viaCliente)
{
    traced([&] {
        Start();
        if (!Enabled) return;
        OpenDataset(QStringLiteral("WHERE PAD_UUID = ") + DBQuotedStr(chave));
        if (GetKeyValue().isEmpty()) return;
        if (GetTipoPagamento(GetValueStr(QStringLiteral("FOR_UUID"))) == 1) ReimpressaoTEF(viaCliente);
    });
}

void TCasePagamentoDigital::ReimpressaoTEF(bool viaCliente)
{
    traced([&] {
        const QString texto = GetValueStr(viaCliente ? QStringLiteral("PAD_TEF_VIACLIENTE") : QStringLiteral("PAD_TEF_VIALOJA"));
        if (texto.isEmpty() || !TefIntegrado()) return;
        const auto& bloqueado = AjusteServices().BlockedModule;
        if (bloqueado && bloqueado(QStringLiteral("{TEF-REIMPRIME}"), true)) return;
        auto tef = NovaIntegracao();
        tef->ImprimeComprovante(texto, viaCliente);
        tef->Limpeza();
    });
}

TCasePagamentoDigital& CasePagamentoDigital()
{
    static TCasePagamentoDigital instance;
    return instance;
}

} // namespace ordavo
