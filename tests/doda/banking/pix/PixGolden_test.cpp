// Every Pix document written from a full answer, compared with the kept text of each, and read
// back: writing what was read gives the same text.
#include "doda/banking/pix/DODaPIXSchemasCob.h"
#include "doda/banking/pix/DODaPIXSchemasCobV.h"
#include "doda/banking/pix/DODaPIXSchemasPix.h"
#include "doda/banking/pix/DODaPIXSchemasPixPDV.h"
#include "doda/banking/pix/DODaPIXSchemasProblema.h"
#include "doda/banking/pix/DODaShipaySchemas.h"

#include "support/golden.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace doda;

namespace {

struct Documento {
    const char* classe;
    std::function<std::unique_ptr<TDODaPIXSchema>()> criar;
    const char* json;
};

template <class T>
std::function<std::unique_ptr<TDODaPIXSchema>()> Novo()
{
    return [] { return std::make_unique<T>(QString()); };
}

#define KEY "123e4567-e12b-12d1-a456-426655440000"
#define E2E "E12345678202405101230abcdefghijk"
#define TXID "7978c0c97ea847e78e8849634473c1f1"
#define DEVEDOR R"({"cnpj":"11222333000181","cpf":"52998224725","nome":"Fulano de Tal","nomeFantasia":"Loja do Fulano",)" \
                R"("email":"fulano@example.com","logradouro":"Rua A, 1","cidade":"São Paulo","cep":"01310100","uf":"SP"})"
#define LOC R"({"id":789,"tipoCob":"cobv","criacao":"2024-05-10T09:30:00.000-03:00","txid":")" TXID \
            R"(","location":"pix.example.com/qr/v2/cob/9d36b84f","idRec":"RR1234567820240510abc"})"
#define PIX R"({"endToEndId":")" E2E R"(","txid":")" TXID R"(","valor":"37.00",)" \
            R"("componentesValor":{"original":{"valor":"30.00"},"saque":{"valor":"5.00","modalidadeAlteracao":1,)" \
            R"("modalidadeAgente":"AGTEC","prestadorDeServicoDeSaque":"12345678"},"troco":{"valor":"2.00",)" \
            R"("modalidadeAgente":"AGTOT","prestadorDeServicoDeSaque":"87654321"},"juros":{"valor":"1.00"},)" \
            R"("multa":{"valor":"0.50"},"abatimento":{"valor":"0.25"},"desconto":{"valor":"0.75"}},)" \
            R"("chave":"fulano@example.com","horario":"2024-05-10T09:31:02.120-03:00","infoPagador":"obrigado",)" \
            R"("devolucoes":[{"descricao":"Troca","natureza":"RETIRADA","valor":"5.00","id":"D1","motivo":"pedido",)" \
            R"("rtrId":"D12345678202405101300abcdefghijk","status":"DEVOLVIDO","horario":{)" \
            R"("solicitacao":"2024-05-10T13:00:00.000-03:00","liquidacao":"2024-05-10T13:00:01.000-03:00"}}]})"
#define COBVALOR R"({"original":"37.00","modalidadeAlteracao":1,"retirada":{"saque":{"valor":"10.00",)" \
                 R"("modalidadeAlteracao":1,"modalidadeAgente":"AGTEC","prestadorDoServicoDeSaque":"00001234"}}})"
#define COBVVALOR R"({"original":"100.00","multa":{"modalidade":2,"valorPerc":"2.00"},"juros":{"modalidade":3,)" \
                  R"("valorPerc":"1.50"},"abatimento":{"modalidade":1,"valorPerc":"5.00"},"desconto":{"modalidade":1,)" \
                  R"("descontoDataFixa":[{"data":"2024-06-20","valorPerc":"3.00"},{"data":"2024-06-25","valorPerc":"1.00"}]}})"
#define INFO R"("infoAdicionais":[{"nome":"Caixa","valor":"3"},{"nome":"Pedido","valor":"12"}])"
#define COB R"({"calendario":{"criacao":"2024-05-10T09:30:00.000-03:00","apresentacao":"2024-05-10T09:30:05.000Z",)" \
            R"("expiracao":3600},"devedor":)" DEVEDOR R"(,"loc":)" LOC R"(,"valor":)" COBVALOR \
            R"(,"chave":")" KEY R"(","solicitacaoPagador":"Pedido 12",)" INFO R"(,"pixCopiaECola":"000201...",)" \
            R"("txid":")" TXID R"(","revisao":1,"location":"pix.example.com/qr/v2/cob/9d36b84f","status":"CONCLUIDA",)" \
            R"("pix":[)" PIX R"(]})"
#define COBV R"({"calendario":{"criacao":"2024-05-10T09:30:00.000-03:00","dataDeVencimento":"2024-07-01",)" \
             R"("validadeAposVencimento":30},"devedor":)" DEVEDOR R"(,"recebedor":)" DEVEDOR R"(,"loc":)" LOC \
             R"(,"valor":)" COBVVALOR R"(,"chave":")" KEY R"(","solicitacaoPagador":"Boleto 7",)" INFO \
             R"(,"pixCopiaECola":"000201...","txid":")" TXID R"(","revisao":2,"status":"ATIVA","pix":[)" PIX R"(]})"
#define PAGINACAO R"("paginacao":{"itensPorPagina":100,"paginaAtual":1,"quantidadeDePaginas":3,"quantidadeTotalDeItens":250})"
#define SENDER R"({"nome":"Fulano","cpf_cnpj":"52998224725","data":"2024-05-10T12:01:00Z","valor":10.5})"
#define QRPDV R"({"documento":"NF 12","expira":600,"mensagem":"Obrigado","valor":10.5,"tarifaValor":0.25,)" \
              R"("tarifaPercentual":1.5,"imagem":true,"vencimento":"2024-07-01","pagador":{"nome":"Fulano",)" \
              R"("cpf_cnpj":"11.222.333/0001-81","email":"fulano@example.com","logradouro":"Rua A","cidade":"Campinas",)" \
              R"("cep":"13010-000","estado":"sp","bairro":"Centro","telefone":"1999999999"},"juros":{"tipo":2,"valor":1.5},)" \
              R"("multa":{"tipo":1,"valor":2},"desconto":{"tipo":1,"valor":1.25,"data":"25/06/2024"}})"
#define ITEM R"({"ean":"7891234567895","item_title":"Café","quantity":2,"sku":"CF1","unit_price":10.5,"name":"Café"})"
#define ORDER R"({"callback_url":"https://example.com/cb","expiration":3600,"order_ref":"P12",)" \
              R"("pix_dict_key":"fulano@example.com","total":21,"wallet":"pix","items":[)" ITEM R"(],)" \
              R"("buyer":{"cpf_cnpj":"52998224725","email":"fulano@example.com","name":"Fulano","phone":"+5511999999999"})"

const Documento kDocumentos[] = {
    {"TDODaPIXCalendarioCobSolicitada", Novo<TDODaPIXCalendarioCobSolicitada>(),
     R"({"criacao":"2024-05-10T09:30:00.000-03:00","apresentacao":"2024-05-10T09:30:05.000Z","dataDeVencimento":"2024-07-01","expiracao":3600})"},
    {"TDODaPIXCalendarioCobGerada", Novo<TDODaPIXCalendarioCobGerada>(),
     R"({"criacao":"2024-05-10T09:30:00.000+02:00","expiracao":86400})"},
    {"TDODaPIXDevedor", Novo<TDODaPIXDevedor>(), DEVEDOR},
    {"TDODaPIXDadosDevedor", Novo<TDODaPIXDadosDevedor>(), DEVEDOR},
    {"TDODaPIXDadosRecebedor", Novo<TDODaPIXDadosRecebedor>(), DEVEDOR},
    {"TDODaPIXLocationCobSolicitada", Novo<TDODaPIXLocationCobSolicitada>(), R"({"id":7})"},
    {"TDODaPIXLocationCompleta", Novo<TDODaPIXLocationCompleta>(), LOC},
    {"TDODaPIXInfoAdicional", Novo<TDODaPIXInfoAdicional>(), R"({"nome":"Caixa","valor":"3"})"},
    {"TDODaPIXRetirada", Novo<TDODaPIXRetirada>(),
     R"({"troco":{"valor":"2.00","modalidadeAlteracao":0,"modalidadeAgente":"AGTOT","prestadorDoServicoDeSaque":"00004321"}})"},
    {"TDODaPIXCobValor", Novo<TDODaPIXCobValor>(), COBVALOR},
    {"TDODaPIXCobSolicitada", Novo<TDODaPIXCobSolicitada>(), COB},
    {"TDODaPIXCobRevisada", Novo<TDODaPIXCobRevisada>(), COB},
    {"TDODaPIXCobGerada", Novo<TDODaPIXCobGerada>(), COB},
    {"TDODaPIXCobCompleta", Novo<TDODaPIXCobCompleta>(), COB},
    {"TDODaPIXCalendarioCobVSolicitada", Novo<TDODaPIXCalendarioCobVSolicitada>(),
     R"({"dataDeVencimento":"2024-07-01","validadeAposVencimento":30})"},
    {"TDODaPIXCalendarioCobVGerada", Novo<TDODaPIXCalendarioCobVGerada>(),
     R"({"criacao":"2024-05-10T09:30:00.000-03:00","dataDeVencimento":"2024-07-01","validadeAposVencimento":30})"},
    {"TDODaPIXModalidadeValor", Novo<TDODaPIXModalidadeValor>(), R"({"modalidade":2,"valorPerc":"2.00"})"},
    {"TDODaPIXJuros", Novo<TDODaPIXJuros>(), R"({"modalidade":5,"valorPerc":"0.33"})"},
    {"TDODaPIXDescontoDataFixa", Novo<TDODaPIXDescontoDataFixa>(), R"({"data":"2024-06-20","valorPerc":"3.00"})"},
    {"TDODaPIXDesconto", Novo<TDODaPIXDesconto>(), R"({"modalidade":3,"valorPerc":"5.00"})"},
    {"TDODaPIXCobVValor", Novo<TDODaPIXCobVValor>(), COBVVALOR},
    {"TDODaPIXCobVSolicitada", Novo<TDODaPIXCobVSolicitada>(), COBV},
    {"TDODaPIXCobVRevisada", Novo<TDODaPIXCobVRevisada>(), COBV},
    {"TDODaPIXCobVGerada", Novo<TDODaPIXCobVGerada>(), COBV},
    {"TDODaPIXCobVCompleta", Novo<TDODaPIXCobVCompleta>(), COBV},
    {"TDODaPIXValor", Novo<TDODaPIXValor>(), R"({"valor":"5,60"})"},
    {"TDODaPIXSaqueTroco", [] { return std::make_unique<TDODaPIXSaqueTroco>(QString(), QStringLiteral("prestadorDeServicoDeSaque")); },
     R"({"valor":"10.00","modalidadeAlteracao":1,"modalidadeAgente":"AGPSS","prestadorDeServicoDeSaque":"00001234"})"},
    {"TDODaPIXComponentesValor", Novo<TDODaPIXComponentesValor>(),
     R"({"original":{"valor":"30.00"},"saque":{"valor":"5.00","modalidadeAgente":"AGTEC","prestadorDeServicoDeSaque":"12345678"},)"
     R"("juros":{"valor":"1.00"},"multa":{"valor":"0.50"},"abatimento":{"valor":"0.25"},"desconto":{"valor":"0.75"}})"},
    {"TDODaPIXHorario", Novo<TDODaPIXHorario>(),
     R"({"solicitacao":"2024-05-10T13:00:00.000-03:00","liquidacao":"2024-05-10T13:00:01.000-03:00"})"},
    {"TDODaPIXDevolucaoSolicitada", Novo<TDODaPIXDevolucaoSolicitada>(),
     R"({"descricao":"Troca","natureza":"ORIGINAL","valor":"5.00"})"},
    {"TDODaPIXDevolucao", Novo<TDODaPIXDevolucao>(),
     R"({"descricao":"Troca","natureza":"RETIRADA","valor":"5.00","id":"D1","motivo":"pedido","rtrId":"D12345678202405101300abcdefghijk",)"
     R"("status":"NAO_REALIZADO","horario":{"solicitacao":"2024-05-10T13:00:00.000-03:00"}})"},
    {"TDODaPIX", Novo<TDODaPIX>(), PIX},
    {"TPixPDVError", Novo<TPixPDVError>(), R"({"code":404,"description":"Não encontrado"})"},
    {"TPixPDVStatusTokenDados", Novo<TPixPDVStatusTokenDados>(),
     R"({"cnpj":"11222333000181","nome":"Loja Ltda","fantasia":"Loja"})"},
    {"TPixPDVQrDinamico", Novo<TPixPDVQrDinamico>(),
     R"({"valor":12.3,"tarifaValor":0.5,"tarifaPercentual":1.25,"minutos":15,"mensagem":"Pague","imagem":true})"},
    {"TPixPDVPagador", Novo<TPixPDVPagador>(),
     R"({"pagador":{"nome":"Fulano","cpf_cnpj":"52998224725","email":"fulano@example.com","logradouro":"Rua A",)"
     R"("cidade":"Campinas","cep":"13010-000","estado":"sp","bairro":"Centro","telefone":"1999999999"}})"},
    {"TPixPDVJuros", Novo<TPixPDVJuros>(), R"({"tipo":2,"valor":1.5})"},
    {"TPixPDVMulta", Novo<TPixPDVMulta>(), R"({"tipo":1,"valor":2})"},
    {"TPixPDVDesconto", Novo<TPixPDVDesconto>(), R"({"tipo":2,"valor":1.25,"data":"25/06/2024"})"},
    {"TPixPDVQrCobranca", Novo<TPixPDVQrCobranca>(), QRPDV},
    {"TPixPDVQrGerado", Novo<TPixPDVQrGerado>(),
     R"({"qrcodeId":"q1","qrcode":"000201...","qrcodeBase64":"iVBORw0KGgo=","url":"https://example.com/q1"})"},
    {"TPixPDVQrStatusSender", Novo<TPixPDVQrStatusSender>(), SENDER},
    {"TPixPDVQrStatus", Novo<TPixPDVQrStatus>(),
     R"({"e2eId":")" E2E R"(","endToEndId":")" E2E R"(","identificadorId":"i1","valor":10.5,"taxa":0.1,"tipo":"PIX",)"
     R"("status":"APPROVED","emissao":"2024-05-10T12:00:00.000Z","validade":"2024-05-10T13:00:00.000Z","sender":)" SENDER R"(})"},
    {"TPixPDVQrRefund", Novo<TPixPDVQrRefund>(), R"({"refundId":"r1"})"},
    {"TPixPDVQrResumoItem", Novo<TPixPDVQrResumoItem>(),
     R"({"status":"EXPIRED","transacaoId":"t1","transacaoTipo":"QR","expirou":"2024-05-10T13:00:00.000Z","mensagem":"m",)"
     R"("endToEndId":")" E2E R"(","identificadorId":"i1","sender":)" SENDER R"(})"},
    {"TPixPDVQrResumo", Novo<TPixPDVQrResumo>(),
     R"({"resumo":[{"status":"APPROVED","transacaoId":"t1","transacaoTipo":"QR","mensagem":"m","endToEndId":")" E2E
     R"(","identificadorId":"i1","sender":)" SENDER R"(},{"status":"EXPIRED","transacaoId":"t2","expirou":"2024-05-10T13:00:00.000Z"}]})"},
    {"TPixPDVSaldo", Novo<TPixPDVSaldo>(), R"({"total":1500.75,"disponivel":1000,"bloqueado":500.75})"},
    {"TPixPDVRetirada", Novo<TPixPDVRetirada>(),
     R"({"transacaoId":"t9","endToEndId":")" E2E R"(","pspId":"12345678","pspNome":"Banco","agencia":"0001",)"
     R"("conta":"12345-6","contaNome":"Loja Ltda","contaTipo":"CACC"})"},
    {"TPixPDVExtratoItem", Novo<TPixPDVExtratoItem>(),
     R"({"transacaoId":"t1","transacaoTipo":"QR","descricao":"Venda","data":"2024-05-10T00:00:00Z","valor":1234567.5,"tipo":"C"})"},
    {"TPixPDVExtrato", Novo<TPixPDVExtrato>(),
     R"({"extrato":[{"transacaoId":"t1","transacaoTipo":"QR","descricao":"Venda","data":"10/05/2024","valor":"12,50","tipo":"C"}]})"},
    {"TDODaPIXViolacao", Novo<TDODaPIXViolacao>(), R"({"razao":"inválido","propriedade":"valor.original","valor":"-1"})"},
    {"TDODaPIXProblema", Novo<TDODaPIXProblema>(),
     R"({"type":"https://pix.bcb.gov.br/api/v2/error/CobOperacaoInvalida","title":"Cobrança inválida","status":400,)"
     R"("detail":"A requisição não respeita o schema","correlationId":"c1","violacoes":[{"razao":"inválido",)"
     R"("propriedade":"valor.original","valor":"-1"}]})"},
    {"TDODaPIXPaginacao", Novo<TDODaPIXPaginacao>(),
     R"({"itensPorPagina":100,"paginaAtual":1,"quantidadeDePaginas":3,"quantidadeTotalDeItens":250})"},
    {"TDODaPIXParametrosConsultaPix", Novo<TDODaPIXParametrosConsultaPix>(),
     R"({"inicio":"2024-05-01T00:00:00Z","fim":"2024-05-31T23:59:59Z","txid":")" TXID
     R"(","txIdPresente":true,"devolucaoPresente":true,"cpf":"52998224725","cnpj":"11222333000181",)" PAGINACAO R"(})"},
    {"TDODaPIXParametrosConsultaCob", Novo<TDODaPIXParametrosConsultaCob>(),
     R"({"inicio":"2024-05-01T00:00:00Z","fim":"2024-05-31T23:59:59Z","cpf":"52998224725","cnpj":"11222333000181",)"
     R"("locationPresente":true,"status":"ATIVA",)" PAGINACAO R"(})"},
    {"TDODaPIXConsultados", Novo<TDODaPIXConsultados>(),
     R"({"parametros":{"inicio":"2024-05-01T00:00:00Z","fim":"2024-05-31T23:59:59Z","txIdPresente":true,)" PAGINACAO
     R"(},"pix":[)" PIX R"(]})"},
    {"TDODaPIXCobsConsultadas", Novo<TDODaPIXCobsConsultadas>(),
     R"({"parametros":{"inicio":"2024-05-01T00:00:00Z","fim":"2024-05-31T23:59:59Z","status":"CONCLUIDA",)" PAGINACAO
     R"(},"cobs":[)" COB R"(]})"},
    {"TDODaPIXCobsVConsultadas", Novo<TDODaPIXCobsVConsultadas>(),
     R"({"parametros":{"inicio":"2024-05-01T00:00:00Z","fim":"2024-05-31T23:59:59Z",)" PAGINACAO R"(},"cobs":[)" COBV R"(]})"},
    {"TShipayWallet", Novo<TShipayWallet>(),
     R"({"Active":true,"friendly_name":"Pix","logo":"https://example.com/pix.png","minimum_payment":0.5,)"
     R"("pix_dict_key":"fulano@example.com","pix_psp":"Banco","wallet":"pix","wallet_setting_id":"w1","wallet_setting_name":"Pix loja"})"},
    {"TShipayItem", Novo<TShipayItem>(), ITEM},
    {"TShipayBuyer", Novo<TShipayBuyer>(),
     R"({"cpf_cnpj":"52998224725","email":"fulano@example.com","name":"Fulano","phone":"+5511999999999"})"},
    {"TShipayOrderError", Novo<TShipayOrderError>(), R"({"code":400,"message":"falhou"})"},
    {"TShipayOrder", Novo<TShipayOrder>(), ORDER "}"},
    {"TShipayCalendar", Novo<TShipayCalendar>(), R"({"due_date":"2024-07-01","days_valid_after_due":10})"},
    {"TShipayAmountDetailsValue", Novo<TShipayAmountDetailsValue>(), R"({"modality":1,"value":2.5})"},
    {"TShipayAmountDetailsInterest", Novo<TShipayAmountDetailsInterest>(), R"({"modality":2,"value":1})"},
    {"TShipayAmountDetailsDiscount", Novo<TShipayAmountDetailsDiscount>(),
     R"({"modality":1,"fixed_date":[{"data":"2024-06-20","valorPerc":"3.00"}]})"},
    {"TShipayAmountDetails", Novo<TShipayAmountDetails>(),
     R"({"discount":{"modality":3,"value":5},"fine":{"modality":1,"value":2.5},"interest":{"modality":2,"value":1},)"
     R"("rebate":{"modality":1,"value":0.5}})"},
    {"TShipayOrderDueDate", Novo<TShipayOrderDueDate>(),
     ORDER R"(,"amount_details":{"fine":{"modality":1,"value":2.5},"interest":{"modality":2,"value":1}},)"
     R"("calendar":{"due_date":"2024-07-01","days_valid_after_due":10}})"},
    {"TShipayOrderBase", Novo<TShipayOrderBase>(), R"({"order_id":"o1","status":"approved"})"},
    {"TShipayOrderCreated", Novo<TShipayOrderCreated>(),
     R"({"order_id":"o2","status":"pending","deep_link":"app://pay/o2","expiration_date":"2024-05-10T13:00:00",)"
     R"("pix_dict_key":"fulano@example.com","pix_psp":"Banco","qr_code":"iVBORw0KGgo=","qr_code_text":"000201...","wallet":"pix"})"},
    {"TShipayOrderInfo", Novo<TShipayOrderInfo>(),
     R"({"order_id":"o1","status":"approved","balance":1050,"created_at":"2024-05-10T12:00:00","expiration_date":"2024-05-10T13:00:00",)"
     R"("external_id":"e1","items":[)" ITEM R"(],"message":"ok","paid_amount":10.5,"payment_date":"2024-05-10T12:05:00",)"
     R"("pix_psp":"Banco","total_order":10.5,"updated_at":"2024-05-10T12:06:00","wallet":"pix","wallet_payment_id":"wp1"})"},
    {"TShipayOrderData", Novo<TShipayOrderData>(),
     R"({"order_id":"o3","status":"expired","customer_id":"c1","customer_name":"Fulano","order_created_at":"2024-05-10T12:00:00",)"
     R"("order_expiration_date":"2024-05-10T13:00:00","order_payment_date":"2024-05-10T12:05:00","order_updated_at":"2024-05-10T12:06:00",)"
     R"("store_id":"s1","store_name":"Loja","store_pos_id":"p1","store_pos_name":"Caixa 1","total_order":7,"wallet_payment_id":"wp3"})"},
    {"TShipayOrdersList", Novo<TShipayOrdersList>(),
     R"({"count":1,"offset":0,"total":1,"data":[{"order_id":"o3","status":"expired","customer_name":"Fulano","total_order":7}]})"},
};

class PixGolden : public ::testing::TestWithParam<Documento> {};

} // namespace

TEST_P(PixGolden, WrittenAsKeptAndReadBackTheSame)
{
    const Documento& d = GetParam();
    auto doc = d.criar();
    ASSERT_EQ(doc->ClassName(), QString::fromLatin1(d.classe));
    doc->SetAsJSON(QString::fromUtf8(d.json));
    const QString texto = doc->AsJSON();
    testsupport::ExpectGolden(testsupport::FixtureRoot(QStringLiteral("pix")) + u'/' + QString::fromLatin1(d.classe)
                                  + QStringLiteral(".json"),
                              texto.toUtf8() + '\n');
}

// Every key is read under the name it is written: what was written, read into a new document
// and written again, is the same text.
TEST_P(PixGolden, WriteReadWriteGivesTheSameText)
{
    const Documento& d = GetParam();
    auto doc = d.criar();
    doc->SetAsJSON(QString::fromUtf8(d.json));
    const QString texto = doc->AsJSON();
    auto lido = d.criar();
    lido->SetAsJSON(texto);
    EXPECT_EQ(lido->AsJSON(), texto);
}

INSTANTIATE_TEST_SUITE_P(Documentos, PixGolden, ::testing::ValuesIn(kDocumentos),
                         [](const ::testing::TestParamInfo<Documento>& info) { return std::string(info.param.classe); });
