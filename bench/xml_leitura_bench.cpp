// The reader for outside XML (DOCTYPE refused through the parser's own hooks) against a plain
// libxml2 parse of the same 100-item document: the refusal must cost next to nothing (within 5%).
#include "platform/net/XmlLeitura.h"

#include <QString>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

namespace {

QByteArray Documento100Itens()
{
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                                 "<infNFe Id=\"NFe35240311222333000181550010000001231123456702\" versao=\"4.00\">");
    for (int i = 1; i <= 100; ++i)
        xml += QStringLiteral("<det nItem=\"%1\"><prod><cProd>%2</cProd><xProd>Produto de teste número %1 – ação &amp; "
                              "cia</xProd><NCM>22030000</NCM><qCom>%3</qCom><vUnCom>3.2500000000</vUnCom>"
                              "<vProd>%4</vProd></prod></det>")
                   .arg(i)
                   .arg(1000 + i)
                   .arg(1.5 * i, 0, 'f', 4)
                   .arg(4.875 * i, 0, 'f', 2);
    xml += QStringLiteral("</infNFe></NFe>");
    return xml.toUtf8();
}

const QByteArray& Documento()
{
    static const QByteArray doc = Documento100Itens();
    return doc;
}

void BM_XmlPlainLibxml2Parse100Items(benchmark::State& state)
{
    const QByteArray& bytes = Documento();
    for (auto _ : state) {
        xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_XmlPlainLibxml2Parse100Items);

void BM_XmlReaderWithDoctypeRefusal100Items(benchmark::State& state)
{
    const QByteArray& bytes = Documento();
    QString erro;
    for (auto _ : state) {
        xmlDocPtr doc = platform::LerXmlMemoria(bytes, "UTF-8", erro);
        benchmark::DoNotOptimize(doc);
        xmlFreeDoc(doc);
    }
}
BENCHMARK(BM_XmlReaderWithDoctypeRefusal100Items);

} // namespace
