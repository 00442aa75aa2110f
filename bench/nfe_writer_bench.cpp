// NF-e writing at volume: write, sign and schema-validate 1,000 documents of 10 items, beside the
// signing alone of the same 1,000 already-written texts. The whole should stay under three times
// the signing alone, which needs the parsed schema kept between documents.
#include "doda/dfe/base/DODaCacheSchemas.h"
#include "doda/dfe/nfe/DODaNFeXmlWriter.h"
#include "platform/net/DFeSSL.h"
#include "support/TestPki.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <vector>
#include "support/test_paths.h"

namespace {

using namespace doda;

constexpr int kDocumentos = 1000;
constexpr int kItens = 10;

QString Schema()
{
    // the copy of the published schemas that the installation ships
    const QString base = testsupport::SourceDir() + QStringLiteral("/install/Schemas/nfe/PL_010_V1.30/nfe_v4.00.xsd");
    return QFile::exists(base) ? QDir::cleanPath(base) : QString();
}

platform::TDFeSSL& Assinador()
{
    static testpki::Ca ca = testpki::MakeCa();
    static testpki::A1 a1 = testpki::MakeA1(ca, QStringLiteral("11222333000181"), QStringLiteral("EMPRESA TESTE LTDA"),
                                            QStringLiteral("1234"));
    static platform::TDFeSSL ssl;
    static bool pronto = false;
    if (!pronto) {
        ssl.SetDadosPFX(a1.pfx);
        ssl.SetSenha(QStringLiteral("1234"));
        pronto = true;
    }
    return ssl;
}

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

void Preencher(TNFe& nfe, int numero)
{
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
}

QString Escrever(int numero)
{
    TNFe nfe;
    Preencher(nfe, numero);
    TNFeXmlWriter w(nfe);
    w.MontarDocumento();
    return w.Documento().GetTextoXml();
}

// Write, sign and validate 1,000 documents.
void BM_NFeWriteSignValidate1000(benchmark::State& state)
{
    const QString schema = Schema();
    if (schema.isEmpty()) {
        state.SkipWithError("the published schemas are not beside this checkout");
        return;
    }
    platform::TDFeSSL& ssl = Assinador();
    for (auto _ : state) {
        for (int n = 1; n <= kDocumentos; ++n) {
            const QString assinado = ssl.Assinar(Escrever(n), QStringLiteral("NFe"), QStringLiteral("infNFe"));
            QString erros;
            if (!TCacheSchemas::Validar(assinado, schema, erros)) {
                state.SkipWithError(erros.toUtf8().constData());
                return;
            }
        }
    }
}
BENCHMARK(BM_NFeWriteSignValidate1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The signing alone of the same 1,000 texts, written beforehand.
void BM_NFeSignOnly1000(benchmark::State& state)
{
    platform::TDFeSSL& ssl = Assinador();
    std::vector<QString> textos;
    textos.reserve(kDocumentos);
    for (int n = 1; n <= kDocumentos; ++n) textos.push_back(Escrever(n));
    for (auto _ : state)
        for (const QString& xml : textos)
            benchmark::DoNotOptimize(ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe")));
}
BENCHMARK(BM_NFeSignOnly1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// One document at a time, for counting instructions with callgrind (per iteration): the make step
// (model to text) and the signing of one written text.
void BM_NFeWriteOne(benchmark::State& state)
{
    int n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Escrever(++n));
}
BENCHMARK(BM_NFeWriteOne)->Unit(benchmark::kMicrosecond);

void BM_NFeSignOne(benchmark::State& state)
{
    platform::TDFeSSL& ssl = Assinador();
    const QString xml = Escrever(1);
    for (auto _ : state) benchmark::DoNotOptimize(ssl.Assinar(xml, QStringLiteral("NFe"), QStringLiteral("infNFe")));
}
BENCHMARK(BM_NFeSignOne)->Unit(benchmark::kMicrosecond);

} // namespace
