// The NF-e business-rule validator on models built in code: one table of changes to a document
// that breaks no rule, each with the exact rejection lines it must give; then the trace, the
// heading of the errors, a reused validator and absurd amounts.
#include "doda/dfe/base/DODaDFeUtil.h"
#include "doda/dfe/nfe/DODaNFeValidarRegras.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <tuple>

using namespace doda;

namespace {

const QDateTime kRecebimento(QDate(2026, 12, 17), QTime(10, 35, 0));
const QString kCabecalho = QStringLiteral("Erro(s) nas Regras de negócios da NF-e: 123\n");

void Endereco(TenderEmit& e)
{
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.UF = QStringLiteral("SP");
}

// One item sold for 21.00 under ICMS 00 at 18%, without GTIN.
TDetCollectionItem& NovoItem(TNFe& nfe)
{
    TDetCollectionItem& item = *nfe.det->New();
    TProd& p = *item.prod;
    p.nItem = nfe.det->Count();
    p.cProd = QStringLiteral("001");
    p.cEAN = p.cEANTrib = QStringLiteral("SEM GTIN");
    p.xProd = QStringLiteral("PRODUTO");
    p.NCM = QStringLiteral("22030000");
    p.SetCFOP(QStringLiteral("5102"));
    p.uCom = p.uTrib = QStringLiteral("UN");
    p.qCom = p.qTrib = Currency(2);
    p.vProd = Currency(21);
    TICMS& icms = *item.imposto->ICMS;
    icms.CST = TCSTIcms::cst00;
    icms.vBC = Currency(21);
    icms.pICMS = Currency(18);
    icms.vICMS = Currency(3.78);
    item.imposto->PIS->vPIS = Currency(0.35);
    item.imposto->COFINS->vCOFINS = Currency(1.6);
    return item;
}

// A document of São Paulo that breaks no rule: an NF-e to a company of São Paulo, or an NFC-e to
// an unidentified consumer; one item, paid in cash, issued five minutes before reception.
std::unique_ptr<TNFe> Base(int modelo, double versao = 4.0)
{
    auto nfe = std::make_unique<TNFe>();
    nfe->infNFe->versao = versao;
    TIde& ide = *nfe->ide;
    ide.cUF = 35;
    ide.cNF = 20261217;
    ide.mod = modelo;
    ide.serie = 1;
    ide.nNF = 123;
    ide.dEmi = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0));
    ide.tpNF = TTipoNFe::tnSaida;
    ide.idDest = TdfeDestinoOperacao::doInterna;
    ide.cMunFG = 3550308;
    ide.tpImp = modelo == 65 ? TDODaTipoImpressao::tiNFCe : TDODaTipoImpressao::tiRetrato;
    ide.tpEmis = TDODaTipoEmissao::teNormal;
    ide.tpAmb = TDODaTipoAmbiente::taHomologacao;
    ide.finNFe = TdfeFinalidadeNFe::fnNormal;
    ide.indFinal = modelo == 65 ? TdfeConsumidorFinal::cfConsumidorFinal : TdfeConsumidorFinal::cfNao;
    ide.indPres = TdfePresencaComprador::pcPresencial;
    nfe->infNFe->Id = QStringLiteral("NFe")
                      + MontarChaveAcesso(35, ide.dEmi, QStringLiteral("11222333000181"), modelo, 1, 123, 1, ide.cNF);

    nfe->emit->CNPJCPF = QStringLiteral("11222333000181");
    nfe->emit->xNome = QStringLiteral("EMPRESA TESTE LTDA");
    Endereco(*nfe->emit->enderEmit);
    nfe->emit->IE = QStringLiteral("110042490114");

    if (modelo == 55) {
        nfe->dest->CNPJCPF = QStringLiteral("00000000000191");
        nfe->dest->xNome = QStringLiteral("CLIENTE TESTE SA");
        Endereco(*nfe->dest->enderDest);
    }
    nfe->dest->indIEDest = TindIEDest::inNaoContribuinte;

    NovoItem(*nfe);
    TICMSTot& t = *nfe->total->ICMSTot;
    t.vBC = Currency(21);
    t.vICMS = Currency(3.78);
    t.vProd = Currency(21);
    t.vPIS = Currency(0.35);
    t.vCOFINS = Currency(1.6);
    t.vNF = Currency(21);
    nfe->transp->modFrete = TdfeModalidadeFrete::mfSemFrete;
    if (versao >= 4.0) {
        TpagCollectionItem& pag = *nfe->pag->New();
        pag.tPag = TdfeFormaPagamento::fpDinheiro;
        pag.vPag = t.vNF;
    }
    return nfe;
}

// The validator as the document list sets it up for a São Paulo homologation configuration.
struct Resultado {
    bool ok = false;
    QString erros;
    QString log;
};
Resultado Validar(const TNFe& nfe)
{
    TNFeValidarRegras v(nfe);
    v.AmbienteWebService = TDODaTipoAmbiente::taHomologacao;
    v.CodigoEmissao = 1;
    v.CodigoUFAutorizadora = 35;
    v.SiglaUF = QStringLiteral("SP");
    const bool ok = v.Validar(kRecebimento);
    return {ok, v.Erros, v.Log};
}

// The rejection lines under the heading.
QStringList Linhas(const QString& erros)
{
    if (erros.isEmpty())
        return {};
    QString corpo = erros.startsWith(kCabecalho) ? erros.mid(kCabecalho.size()) : QStringLiteral("<sem cabeçalho>\n") + erros;
    if (corpo.endsWith(u'\n'))
        corpo.chop(1);
    return corpo.split(u'\n');
}

TDetCollectionItem& Item(TNFe& nfe, int i = 0) { return *(*nfe.det)[i]; }

// Sale of 100.00 paid with `pago` (vTroco `troco`).
void Venda100(TNFe& nfe, Currency pago, Currency troco = Currency())
{
    Item(nfe).prod->vProd = Currency(100);
    nfe.total->ICMSTot->vProd = Currency(100);
    nfe.total->ICMSTot->vNF = Currency(100);
    (*nfe.pag)[0]->vPag = pago;
    nfe.pag->vTroco = troco;
}

// Two references to other NF-e, each naming a printed note of another issuer and state.
void DuasReferencias(TNFe& nfe, int quantas = 2)
{
    for (int i = 0; i < quantas; ++i) {
        TNFrefCollectionItem& ref = *nfe.ide->NFref->New();
        ref.refNF->CNPJ = QStringLiteral("00000000000191");
        ref.refNF->cUF = 33;
        ref.refNF->nNF = 10 + i;
    }
}

struct Caso {
    const char* nome;
    int modelo;
    std::function<void(TNFe&)> muda;
    QStringList esperado;
};

const QString k897 = QStringLiteral("897-Rejeição: Código numérico em formato inválido ");

const std::vector<Caso>& Casos()
{
    static const std::vector<Caso> casos{
        {"NF-e sem nada a recusar", 55, [](TNFe&) {}, {}},
        {"NFC-e sem nada a recusar", 65, [](TNFe&) {}, {}},
        {"cNF igual ao nNF", 55, [](TNFe& n) { n.ide->cNF = 123; }, {k897}},
        {"cNF 1234567 (01234567) proibido", 55, [](TNFe& n) { n.ide->cNF = 1234567; }, {k897}},
        {"cNF 11111111 proibido", 65, [](TNFe& n) { n.ide->cNF = 11111111; }, {k897}},
        {"complementar com duas referencias: 255 e nem 269 nem 678", 55,
         [](TNFe& n) {
             n.ide->finNFe = TdfeFinalidadeNFe::fnComplementar;
             DuasReferencias(n);
         },
         {QStringLiteral("255-Rejeição: NF-e complementar possui mais de uma NF referenciada")}},
        {"complementar com uma referencia de outro CNPJ e UF: 269 e 678", 55,
         [](TNFe& n) {
             n.ide->finNFe = TdfeFinalidadeNFe::fnComplementar;
             DuasReferencias(n, 1);
         },
         {QStringLiteral("269-Rejeição: CNPJ Emitente da NF Complementar difere do CNPJ da NF Referenciada"),
          QStringLiteral("678-Rejeição: NF referenciada com UF diferente da NF-e complementar")}},
        {"complementar sem referencia: 254", 55, [](TNFe& n) { n.ide->finNFe = TdfeFinalidadeNFe::fnComplementar; },
         {QStringLiteral("254-Rejeição: NF-e complementar não possui NF referenciada")}},
        {"destinatario EX com municipio 9999999 passa 509", 55,
         [](TNFe& n) {
             n.ide->idDest = TdfeDestinoOperacao::doExterior;
             n.dest->enderDest->UF = QStringLiteral("ex");
             n.dest->enderDest->cMun = 9999999;
         },
         {}},
        {"destinatario EX com municipio 3550308: 509", 55,
         [](TNFe& n) {
             n.ide->idDest = TdfeDestinoOperacao::doExterior;
             n.dest->enderDest->UF = QStringLiteral("EX");
         },
         {QStringLiteral("509-Rejeição: Informado código de município diferente de \"9999999\" para operação com o exterior")}},
        {"NFC-e pela internet com frete: 717 e 753", 65,
         [](TNFe& n) {
             n.ide->indPres = TdfePresencaComprador::pcInternet;
             n.transp->modFrete = TdfeModalidadeFrete::mfContaEmitente;
         },
         {QStringLiteral("717-Rejeição: NFC-e em operação não presencial"), QStringLiteral("753-Rejeição: NFC-e com Frete")}},
        {"NFC-e pela internet sem frete: so 717", 65,
         [](TNFe& n) { n.ide->indPres = TdfePresencaComprador::pcInternet; },
         {QStringLiteral("717-Rejeição: NFC-e em operação não presencial")}},
        {"NFC-e item CST 51: 766 e 740", 65, [](TNFe& n) { Item(n).imposto->ICMS->CST = TCSTIcms::cst51; },
         {QStringLiteral("766-Rejeição: NFC-e Item com CST indevido [nItem: 1]"),
          QStringLiteral("740-Rejeição: NFC-e com CST 51-Diferimento [nItem: 1]")}},
        {"NFC-e CFOP 5405 passa 725", 65, [](TNFe& n) { Item(n).prod->SetCFOP(QStringLiteral("5405")); }, {}},
        {"NFC-e CFOP 5949 passa 725", 65, [](TNFe& n) { Item(n).prod->SetCFOP(QStringLiteral("5949")); }, {}},
        {"NFC-e CFOP 6102: 725", 65, [](TNFe& n) { Item(n).prod->SetCFOP(QStringLiteral("6102")); },
         {QStringLiteral("725-Rejeição: NFC-e com CFOP inválido [nItem: 1]")}},
        {"NFC-e CFOP 510 (parte de uma entrada): 725", 65, [](TNFe& n) { Item(n).prod->SetCFOP(QStringLiteral("510")); },
         {QStringLiteral("725-Rejeição: NFC-e com CFOP inválido [nItem: 1]")}},
        {"NFC-e CFOP vazio: 725", 65, [](TNFe& n) { Item(n).prod->SetCFOP(QString()); },
         {QStringLiteral("725-Rejeição: NFC-e com CFOP inválido [nItem: 1]")}},
        {"NFC-e emitida 11 minutos antes, normal: 704", 65,
         [](TNFe& n) { n.ide->dEmi = kRecebimento.addSecs(-11 * 60); },
         {QStringLiteral("704-Rejeição: NFC-e com Data-Hora de emissão atrasada")}},
        {"NFC-e emitida 11 minutos antes, off-line: sem 704", 65,
         [](TNFe& n) {
             n.ide->dEmi = kRecebimento.addSecs(-11 * 60);
             n.ide->tpEmis = TDODaTipoEmissao::teOffLine;
             n.ide->xJust = QStringLiteral("SEM CONEXAO COM A INTERNET");
         },
         {}},
        {"entrada em contingencia no mesmo dia, mais tarde: sem 558", 55,
         [](TNFe& n) {
             n.ide->tpEmis = TDODaTipoEmissao::teContingencia;
             n.ide->xJust = QStringLiteral("SEFAZ FORA DO AR");
             n.ide->dhCont = kRecebimento.addSecs(3600);
         },
         {}},
        {"entrada em contingencia no dia seguinte: 558", 55,
         [](TNFe& n) {
             n.ide->tpEmis = TDODaTipoEmissao::teContingencia;
             n.ide->xJust = QStringLiteral("SEFAZ FORA DO AR");
             n.ide->dhCont = kRecebimento.addDays(1);
         },
         {QStringLiteral("558-Rejeição: Data de entrada em contingência posterior a data de recebimento")}},
        {"vNF 100.00 contra 100.005 esperado passa 610", 55,
         [](TNFe& n) {
             Venda100(n, Currency(100));
             Item(n).prod->vProd = Currency::FromRaw(1000050);
             n.total->ICMSTot->vProd = Currency::FromRaw(1000050);
         },
         {}},
        {"vNF 99.99 contra 100.005 esperado: 610", 55,
         [](TNFe& n) {
             Venda100(n, Currency(99.99));
             Item(n).prod->vProd = Currency::FromRaw(1000050);
             n.total->ICMSTot->vProd = Currency::FromRaw(1000050);
             n.total->ICMSTot->vNF = Currency(99.99);
         },
         {QStringLiteral("610-Rejeição: Total da NF difere do somatório dos Valores compõe o valor Total da NF.")}},
        {"item de importacao (CFOP 3102) nunca da 610", 55,
         [](TNFe& n) {
             Item(n).prod->SetCFOP(QStringLiteral("3102"));
             n.total->ICMSTot->vNF = Currency(50);
             (*n.pag)[0]->vPag = Currency(50);
         },
         {}},
        {"item de servico (NCM 00): sem 777, PIS no total do ISSQN", 55,
         [](TNFe& n) {
             Item(n).prod->NCM = QStringLiteral("00");
             n.total->ICMSTot->vProd = Currency();
             n.total->ICMSTot->vNF = Currency();
             (*n.pag)[0]->vPag = Currency();
         },
         {QStringLiteral("602-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ICMS"),
          QStringLiteral("603-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ICMS"),
          QStringLiteral("608-Rejeição: Total do PIS difere do somatório dos itens sujeitos ao ISSQN"),
          QStringLiteral("609-Rejeição: Total da COFINS difere do somatório dos itens sujeitos ao ISSQN")}},
        {"NCM incompleto: 777", 55, [](TNFe& n) { Item(n).prod->NCM = QStringLiteral("2203"); },
         {QStringLiteral("777-Rejeição: Obrigatória a informação do NCM completo [nItem: 1]")}},
        {"sem GTIN nenhum: 889", 55, [](TNFe& n) { Item(n).prod->cEAN.clear(); },
         {QStringLiteral("889-Rejeição: Obrigatória a informação do GTIN para o produto [nItem: 1]")}},
        {"GTIN so na unidade tributavel: 886", 55,
         [](TNFe& n) { Item(n).prod->cEANTrib = QStringLiteral("7891000315507"); },
         {QStringLiteral("886-Rejeição: GTIN da unidade tributável informado, mas não informado o GTIN [nItem: 1]")}},
        {"GTIN com digito errado e sem o tributavel: 611 e 885", 55,
         [](TNFe& n) { Item(n).prod->cEAN = QStringLiteral("7891000315508"); },
         {QStringLiteral("611-Rejeição: GTIN (cEAN) inválido [nItem: 1]"),
          QStringLiteral("885-Rejeição: GTIN informado, mas não informado o GTIN da unidade tributável [nItem: 1]")}},
        {"layout 3.10 ignora as regras de GTIN", 55,
         [](TNFe& n) {
             n.infNFe->versao = 3.10;
             n.pag->Clear();
             Item(n).prod->cEAN.clear();
             Item(n).prod->cEANTrib = QStringLiteral("123");
         },
         {}},
        {"GLP 60 + 40 + 0 passa 855", 55,
         [](TNFe& n) {
             TProd& p = *Item(n).prod;
             p.uTrib = QStringLiteral("kg");
             p.comb->cProdANP = 210203001;
             p.comb->pGLP = Currency(60);
             p.comb->pGNn = Currency(40);
         },
         {}},
        {"GLP 60 + 39.9999: 855", 55,
         [](TNFe& n) {
             TProd& p = *Item(n).prod;
             p.uTrib = QStringLiteral("KG");
             p.comb->cProdANP = 210203001;
             p.comb->pGLP = Currency(60);
             p.comb->pGNn = Currency::FromRaw(399999);
         },
         {QStringLiteral("855-Rejeição: Somatório percentuais de GLP derivado do petróleo, GLGNn e GLGNi diferente de 100 "
                         "[nItem: 1]")}},
        {"NFC-e paga 120.00 por 100.00 sem troco: 866", 65, [](TNFe& n) { Venda100(n, Currency(120)); },
         {QStringLiteral("866-Rejeição: Ausência de troco quando o valor dos pagamentos informados for maior que o total da "
                         "nota")}},
        {"NFC-e paga 120.00 por 100.00 com troco 20.00 passa 866 e 869", 65,
         [](TNFe& n) { Venda100(n, Currency(120), Currency(20)); }, {}},
        {"NFC-e com troco errado: 869", 65, [](TNFe& n) { Venda100(n, Currency(120), Currency(10)); },
         {QStringLiteral("869-Rejeição: Valor do troco incorreto")}},
        {"devolucao com dois pagamentos em cartao: duas linhas 871", 55,
         [](TNFe& n) {
             n.ide->finNFe = TdfeFinalidadeNFe::fnDevolucao;
             n.ide->NFref->New()->refNFe = QStringLiteral("35261211222333000181550010000000991123456780");
             n.pag->Clear();
             for (int i = 0; i < 2; ++i) {
                 TpagCollectionItem& p = *n.pag->New();
                 p.tPag = TdfeFormaPagamento::fpCartaoCredito;
                 p.vPag = Currency(10.5);
             }
         },
         {QStringLiteral("871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento"),
          QStringLiteral("871-Rejeição: O campo Meio de Pagamento deve ser preenchido com a opção Sem Pagamento")}},
        {"devolucao sem referencia: 321", 55,
         [](TNFe& n) {
             n.ide->finNFe = TdfeFinalidadeNFe::fnDevolucao;
             (*n.pag)[0]->tPag = TdfeFormaPagamento::fpSemPagamento;
         },
         {QStringLiteral("321-Rejeição: NF-e devolução não possui NF referenciada")}},
        {"parcelas fora de ordem e sem numero: 857 e 867, soma menor: 851", 55,
         [](TNFe& n) {
             TFat& fat = *n.cobr->fat;
             fat.vOrig = fat.vLiq = Currency(21);
             const QDate d = n.ide->dEmi.date();
             for (const auto& [nDup, dias, valor] : {std::tuple{"001", 30, 10}, std::tuple{"", 20, 10}}) {
                 TDupCollectionItem& dup = *n.cobr->dup->New();
                 dup.nDup = QString::fromLatin1(nDup);
                 dup.dVenc = d.addDays(dias);
                 dup.vDup = Currency(valor);
             }
         },
         {QStringLiteral("857-Rejeição: Número da parcela inválido ou não informado"),
          QStringLiteral("867-Rejeição: Data de vencimento da parcela não informada ou menor que a Data de vencimento da parcela "
                         "anterior"),
          QStringLiteral("851-Rejeição: Soma do valor das parcelas difere do Valor Líquido da Fatura")}},
        {"ambiente e contingencia SVC trocados: 252 e 570", 55,
         [](TNFe& n) {
             n.ide->tpAmb = TDODaTipoAmbiente::taProducao;
             n.ide->tpEmis = TDODaTipoEmissao::teSVCAN;
             n.ide->xJust = QStringLiteral("SEFAZ FORA DO AR");
         },
         {QStringLiteral("570-Rejeição: Tipo de Emissão 3, 6 ou 7 só é válido nas contingências SCAN/SVC"),
          QStringLiteral("252-Rejeição: Ambiente informado diverge do Ambiente de recebimento (Tipo do ambiente da NF-e difere "
                         "do ambiente do Web Service)")}},
        {"emitente com IE de outro estado e municipio de outra UF: 226, 273 e 209", 55,
         [](TNFe& n) {
             n.emit->enderEmit->cMun = 3304557;
             n.emit->IE = QStringLiteral("12345");
         },
         {QStringLiteral("226-Rejeição: Código da UF do Emitente diverge da UF autorizadora"),
          QStringLiteral("273-Rejeição: Código Município do Emitente: difere da UF do emitente"),
          QStringLiteral("209-Rejeição: IE do emitente inválida ")}},
        {"autorizados a baixar: CPF e CNPJ invalidos", 55,
         [](TNFe& n) {
             n.autXML->New()->CNPJCPF = QStringLiteral("123.456.789-00");
             n.autXML->New()->CNPJCPF = QStringLiteral("11.222.333/0001-82");
         },
         {QStringLiteral("325-Rejeição: CPF autorizado para download inválido"),
          QStringLiteral("323-Rejeição: CNPJ autorizado para download inválido")}},
    };
    return casos;
}

class ValidarRegras : public ::testing::TestWithParam<size_t> {};

TEST_P(ValidarRegras, DaExatamenteAsRejeicoesDoCaso)
{
    const Caso& caso = Casos()[GetParam()];
    auto nfe = Base(caso.modelo);
    caso.muda(*nfe);
    const Resultado r = Validar(*nfe);
    EXPECT_EQ(Linhas(r.erros), caso.esperado) << caso.nome << "\n" << r.erros.toStdString();
    EXPECT_EQ(r.ok, caso.esperado.isEmpty()) << caso.nome;
    if (!caso.esperado.isEmpty())
        EXPECT_TRUE(r.erros.startsWith(kCabecalho)) << caso.nome;
    else
        EXPECT_TRUE(r.erros.isEmpty()) << caso.nome;
}

INSTANTIATE_TEST_SUITE_P(Casos, ValidarRegras, ::testing::Range<size_t>(0, Casos().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) { return "caso" + std::to_string(info.param); });

// The trace: a line per check with the time, the item number on item checks, the closing line and
// the errors after "Erros:"; Erros emptied on each call while the trace keeps growing.
TEST(ValidarRegrasLog, RegistraCadaVerificacaoEFechaComOTempoEOsErros)
{
    auto nfe = Base(55);
    nfe->autXML->New()->CNPJCPF = QStringLiteral("00000000000191");
    nfe->autXML->New()->CNPJCPF = QStringLiteral("00000000000191");
    TNFeValidarRegras v(*nfe);
    v.AmbienteWebService = TDODaTipoAmbiente::taHomologacao;
    v.CodigoUFAutorizadora = 35;
    ASSERT_TRUE(v.Validar(kRecebimento)) << v.Erros.toStdString();
    EXPECT_TRUE(v.Erros.isEmpty());

    const QStringList linhas = v.Log.split(u'\n');
    ASSERT_GE(linhas.size(), 3);
    const QRegularExpression linhaComHora(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d:\\d\\d\\d - "));
    EXPECT_TRUE(linhas.first().contains(linhaComHora)) << linhas.first().toStdString();
    EXPECT_TRUE(linhas.first().endsWith(QStringLiteral(" - Inicio da Validação")));
    EXPECT_EQ(linhas.last(), QStringLiteral("Erros:"));
    EXPECT_TRUE(linhas.at(linhas.size() - 2).contains(
        QRegularExpression(QStringLiteral("^Fim da Validação\\. Tempo: \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d$"))))
        << linhas.at(linhas.size() - 2).toStdString();
    for (const char* trecho : {" - Validar: 897-Código do documento: 123", " - Validar: 325-0-CPF download",
                               " - Validar: 325-1-CPF download", " - Validar: 777-NCM info [nItem: 1]",
                               " - Validar: 610-Total NF"})
        EXPECT_TRUE(v.Log.contains(QString::fromUtf8(trecho))) << trecho;
    // A check that does not apply to the document is not traced.
    EXPECT_FALSE(v.Log.contains(QStringLiteral("Validar: 789-")));

    nfe->ide->cNF = 123;
    const qsizetype antes = v.Log.size();
    EXPECT_FALSE(v.Validar(kRecebimento));
    EXPECT_EQ(v.Erros, kCabecalho + k897 + u'\n');
    EXPECT_TRUE(v.Log.size() > antes && v.Log.count(QStringLiteral("Inicio da Validação")) == 2);
    EXPECT_TRUE(v.Log.endsWith(QStringLiteral("\nErros:") + v.Erros));
}

// Amounts past what any sum can hold (a document read from outside) refuse the totals instead of
// stopping the check with an overflow.
TEST(ValidarRegrasValores, SomasForaDaFaixaRecusamOsTotaisSemErroDeCalculo)
{
    auto nfe = Base(55);
    NovoItem(*nfe);
    const Currency enorme = Currency::FromRaw(std::numeric_limits<std::int64_t>::max() - 5);
    for (int i = 0; i < 2; ++i) {
        Item(*nfe, i).prod->vProd = enorme;
        Item(*nfe, i).imposto->ICMS->vBC = enorme;
    }
    Resultado r;
    ASSERT_NO_THROW(r = Validar(*nfe));
    EXPECT_FALSE(r.ok);
    const QStringList linhas = Linhas(r.erros);
    for (const char* codigo : {"528-", "531-", "532-", "564-", "610-"})
        EXPECT_TRUE(std::any_of(linhas.begin(), linhas.end(), [&](const QString& l) { return l.startsWith(QLatin1String(codigo)); }))
            << codigo << "\n" << r.erros.toStdString();
}

} // namespace
