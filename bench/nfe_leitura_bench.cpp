// NF-e reading at volume: read 1,000 documents of 10 items into fresh models, beside the bare
// libxml2 parse of the same 1,000 texts, and read + business-rule check. Reading should stay under
// four times the bare parse; read + check of the 1,000 under 1 s.
#include "doda/dfe/nfe/DODaNFeValidarRegras.h"
#include "doda/dfe/nfe/DODaNFeXmlReader.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace doda;

constexpr int kDocumentos = 1000;
constexpr int kItens = 10;

void Endereco(TenderEmit& e)
{
    e.xLgr = QStringLiteral("RUA DAS FLORES");
    e.nro = QStringLiteral("100");
    e.xBairro = QStringLiteral("CENTRO");
    e.cMun = 3550308;
    e.xMun = QStringLiteral("SAO PAULO");
    e.UF = QStringLiteral("SP");
    e.CEP = 1001000;
}

// The writer's text of an NF-e of 10 items, numbered `numero`.
QString Texto(int numero)
{
    TNFe nfe;
    nfe.infNFe->versao = 4.00;
    TIde& ide = *nfe.ide;
    ide.cUF = 35;
    ide.cNF = 10000000 + numero;
    ide.natOp = QStringLiteral("VENDA DE MERCADORIA");
    ide.mod = 55;
    ide.serie = 1;
    ide.nNF = numero;
    ide.dEmi = QDateTime(QDate(2026, 12, 17), QTime(10, 30, 0));
    ide.tpNF = TTipoNFe::tnSaida;
    ide.cMunFG = 3550308;
    ide.tpImp = TDODaTipoImpressao::tiRetrato;
    ide.tpEmis = TDODaTipoEmissao::teNormal;
    ide.tpAmb = TDODaTipoAmbiente::taHomologacao;
    ide.indPres = TdfePresencaComprador::pcPresencial;
    ide.verProc = QStringLiteral("Ordavo 1.0");
    nfe.emit->CNPJCPF = QStringLiteral("11222333000181");
    nfe.emit->xNome = QStringLiteral("EMPRESA TESTE LTDA");
    Endereco(*nfe.emit->enderEmit);
    nfe.emit->IE = QStringLiteral("110042490114");
    nfe.emit->CRT = TdfeCRT::crtRegimeNormal;
    nfe.dest->CNPJCPF = QStringLiteral("00000000000191");
    nfe.dest->xNome = QStringLiteral("CLIENTE TESTE SA");
    Endereco(*nfe.dest->enderDest);
    nfe.dest->indIEDest = TindIEDest::inNaoContribuinte;
    for (int i = 1; i <= kItens; ++i) {
        TDetCollectionItem& item = *nfe.det->New();
        TProd& p = *item.prod;
        p.nItem = i;
        p.cProd = QString::number(1000 + i);
        p.xProd = QStringLiteral("PRODUTO DE TESTE %1").arg(i);
        p.NCM = QStringLiteral("22030000");
        p.SetCFOP(QStringLiteral("5102"));
        p.uCom = p.uTrib = QStringLiteral("UN");
        p.qCom = p.qTrib = Currency(2);
        p.vUnCom = p.vUnTrib = 10.5;
        p.vProd = Currency(21);
        TICMS& icms = *item.imposto->ICMS;
        icms.CST = TCSTIcms::cst00;
        icms.modBC = TdfeDeterminacaoBaseIcms::dbiValorOperacao;
        icms.vBC = Currency(21);
        icms.pICMS = Currency(18);
        icms.vICMS = Currency(3.78);
        item.imposto->PIS->CST = TCSTPis::pis07;
        item.imposto->COFINS->CST = TCSTCofins::cof07;
    }
    TICMSTot& t = *nfe.total->ICMSTot;
    t.vBC = t.vProd = t.vNF = Currency(21 * kItens);
    t.vICMS = Currency(3.78) * Currency(kItens);
    nfe.transp->modFrete = TdfeModalidadeFrete::mfSemFrete;
    TpagCollectionItem& pag = *nfe.pag->New();
    pag.tPag = TdfeFormaPagamento::fpDinheiro;
    pag.vPag = t.vNF;
    TNFeXmlWriter w(nfe);
    w.MontarDocumento();
    return w.Documento().GetTextoXml();
}

const std::vector<QString>& Textos()
{
    static const std::vector<QString> textos = [] {
        std::vector<QString> r;
        r.reserve(kDocumentos);
        for (int n = 1; n <= kDocumentos; ++n) r.push_back(Texto(n));
        return r;
    }();
    return textos;
}

// Read the 1,000 texts, each into a fresh model.
void BM_NFeRead1000(benchmark::State& state)
{
    const std::vector<QString>& textos = Textos();
    for (auto _ : state) {
        for (const QString& xml : textos) {
            TNFe nfe;
            TNFeXmlReader r(&nfe);
            r.Arquivo = xml;
            if (!r.LerXml()) {
                state.SkipWithError("a document was not read");
                return;
            }
            benchmark::DoNotOptimize(nfe.det->Count());
        }
    }
}
BENCHMARK(BM_NFeRead1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bare libxml2 parse of the same 1,000 texts (the UTF-8 bytes, as the reader hands them over).
void BM_NFeBareParse1000(benchmark::State& state)
{
    const std::vector<QString>& textos = Textos();
    for (auto _ : state) {
        for (const QString& xml : textos) {
            const QByteArray bytes = xml.toUtf8();
            xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                                          XML_PARSE_NONET);
            if (!doc) {
                state.SkipWithError("a document was not parsed");
                return;
            }
            xmlFreeDoc(doc);
        }
    }
}
BENCHMARK(BM_NFeBareParse1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Read + business-rule check of the 1,000 (target: under 1 s).
void BM_NFeReadAndValidate1000(benchmark::State& state)
{
    const std::vector<QString>& textos = Textos();
    const QDateTime recebimento(QDate(2026, 12, 17), QTime(10, 35, 0));
    for (auto _ : state) {
        for (const QString& xml : textos) {
            TNFe nfe;
            TNFeXmlReader r(&nfe);
            r.Arquivo = xml;
            if (!r.LerXml()) {
                state.SkipWithError("a document was not read");
                return;
            }
            TNFeValidarRegras regras(nfe);
            regras.CodigoUFAutorizadora = 35;
            regras.AmbienteWebService = TDODaTipoAmbiente::taHomologacao;
            benchmark::DoNotOptimize(regras.Validar(recebimento));
        }
    }
}
BENCHMARK(BM_NFeReadAndValidate1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
