// CT-e writing at volume: write, sign and schema-validate 1,000 road CT-e 4.00 with 10 NF-e keys
// and the IBS/CBS group, beside the signing alone of the same 1,000 already-written texts (the
// whole should stay under twice the signing alone); and reading the 1,000 signed texts into the
// model beside the bare libxml2 parse of the same texts.
#include "doda/dfe/cte/CTeTesteComum.h"

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace cteteste;

constexpr int kDocumentosCTe = 1000;

platform::TDFeSSL& AssinadorCTe()
{
    static platform::TDFeSSL ssl;
    static bool pronto = false;
    if (!pronto) {
        ssl.SetDadosPFX(PkiCTe::Instancia().a1.pfx);
        ssl.SetSenha(QStringLiteral("1234"));
        pronto = true;
    }
    return ssl;
}

QString EscreverCTe(int numero)
{
    TCTe cte;
    PreencherRodo400(cte, 10);
    cte.ide->nCT = numero;
    cte.infCTeSupl->qrCodCTe =
        QStringLiteral("https://nfe.fazenda.sp.gov.br/CTeConsulta/qrCode?chCTe=%1&tpAmb=1").arg(numero, 44, 10, QChar(u'0'));
    TCTeXmlWriter w(cte);
    w.MontarDocumento();
    return w.Documento().GetTextoXml();
}

std::vector<QString> TextosAssinados()
{
    std::vector<QString> textos;
    textos.reserve(kDocumentosCTe);
    for (int n = 1; n <= kDocumentosCTe; ++n)
        textos.push_back(AssinadorCTe().Assinar(EscreverCTe(n), QStringLiteral("CTe"), QStringLiteral("infCte")));
    return textos;
}

void BM_CTeWriteSignValidate1000(benchmark::State& state)
{
    const QString schema = SchemaCTe("cte_v4.00.xsd", true);
    if (schema.isEmpty()) {
        state.SkipWithError("the CT-e schemas are not installed");
        return;
    }
    platform::TDFeSSL& ssl = AssinadorCTe();
    for (auto _ : state) {
        for (int n = 1; n <= kDocumentosCTe; ++n) {
            const QString assinado = ssl.Assinar(EscreverCTe(n), QStringLiteral("CTe"), QStringLiteral("infCte"));
            QString erros;
            if (!TCacheSchemas::Validar(assinado, schema, erros)) {
                state.SkipWithError(erros.toUtf8().constData());
                return;
            }
        }
    }
}
BENCHMARK(BM_CTeWriteSignValidate1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CTeSignOnly1000(benchmark::State& state)
{
    platform::TDFeSSL& ssl = AssinadorCTe();
    std::vector<QString> textos;
    textos.reserve(kDocumentosCTe);
    for (int n = 1; n <= kDocumentosCTe; ++n) textos.push_back(EscreverCTe(n));
    for (auto _ : state)
        for (const QString& xml : textos)
            benchmark::DoNotOptimize(ssl.Assinar(xml, QStringLiteral("CTe"), QStringLiteral("infCte")));
}
BENCHMARK(BM_CTeSignOnly1000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CTeRead1000(benchmark::State& state)
{
    const std::vector<QString> textos = TextosAssinados();
    for (auto _ : state) {
        for (const QString& xml : textos) {
            TCTe cte;
            TCTeXmlReader r(&cte);
            r.Arquivo = xml;
            benchmark::DoNotOptimize(r.LerXml());
        }
    }
}
BENCHMARK(BM_CTeRead1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// The bare libxml2 parse of the same texts, for comparison with the reading above.
void BM_CTeLibxml2Parse1000(benchmark::State& state)
{
    std::vector<QByteArray> textos;
    for (const QString& xml : TextosAssinados()) textos.push_back(xml.toUtf8());
    for (auto _ : state) {
        for (const QByteArray& xml : textos) {
            xmlDocPtr doc = xmlReadMemory(xml.constData(), static_cast<int>(xml.size()), nullptr, "UTF-8", XML_PARSE_NONET);
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
    }
}
BENCHMARK(BM_CTeLibxml2Parse1000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
