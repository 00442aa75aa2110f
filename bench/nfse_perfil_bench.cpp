// Thin ABRASF 2.x profiles: an answer holding a lot of 50 NFS-e, escaped in its SOAP body, read
// through the longest clean-up chain of the profiles (EloTech: decode, blanks between tags, every
// declaration, prefixes, normalisation, "&" escaped again) and parsed, next to the bare parse of
// the same answer as plain XML. Target: under 2x the bare parse.
#include "doda/nfse/ABRASFTeste.h"
#include "doda/nfse/DODaNFSeXSoapPerfil.h"
#include "doda/nfse/providers/DODaNFSeXProvedoresABRASF.h"

#include "doda/dfe/base/DODaXml.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace doda;

constexpr int kNFSe = 50;

// The lot answer as plain XML: 50 NFS-e of the family's form.
QString RespostaLote()
{
    QString lista;
    for (int i = 0; i < kNFSe; ++i) {
        const QString n = QString::number(1000 + i);
        lista += QStringLiteral(
                     "<CompNfse><Nfse versao=\"2.03\"><InfNfse Id=\"NFS%1\"><Numero>%1</Numero>"
                     "<CodigoVerificacao>CV%1</CodigoVerificacao><DataEmissao>2025-03-10T10:05:00</DataEmissao>"
                     "<ValoresNfse><BaseCalculo>100.00</BaseCalculo><Aliquota>5.00</Aliquota><ValorIss>5.00</ValorIss>"
                     "<ValorLiquidoNfse>100.00</ValorLiquidoNfse></ValoresNfse><PrestadorServico>"
                     "<IdentificacaoPrestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>"
                     "<InscricaoMunicipal>12345</InscricaoMunicipal></IdentificacaoPrestador>"
                     "<RazaoSocial>EMPRESA TESTE LTDA</RazaoSocial></PrestadorServico><DeclaracaoPrestacaoServico>"
                     "<InfDeclaracaoPrestacaoServico><Rps><IdentificacaoRps><Numero>%1</Numero><Serie>A1</Serie>"
                     "<Tipo>1</Tipo></IdentificacaoRps><DataEmissao>2025-03-10</DataEmissao><Status>1</Status></Rps>"
                     "<Competencia>2025-03-01</Competencia><Servico><Valores><ValorServicos>100.00</ValorServicos>"
                     "</Valores><IssRetido>2</IssRetido><ItemListaServico>01.07</ItemListaServico>"
                     "<Discriminacao>Suporte tecnico</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio>"
                     "<ExigibilidadeISS>1</ExigibilidadeISS></Servico><Tomador><IdentificacaoTomador><CpfCnpj>"
                     "<Cpf>12345678909</Cpf></CpfCnpj></IdentificacaoTomador><RazaoSocial>Maria Filhos</RazaoSocial>"
                     "</Tomador></InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>"
                     "</CompNfse>")
                     .arg(n);
    }
    return QStringLiteral("<EnviarLoteRpsSincronoResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                          "<NumeroLote>7</NumeroLote><Protocolo>PROT-7</Protocolo><ListaNfse>") +
           lista + QStringLiteral("</ListaNfse></EnviarLoteRpsSincronoResposta>");
}

struct AmbientePerfil {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    QString simples = RespostaLote();
    QString soap;

    AmbientePerfil()
    {
        abrasfteste::Preparar(nfse, dir.path(), 3101409); // EloTech
        QString escapado = simples;
        escapado.replace(u'&', QLatin1String("&amp;")).replace(u'<', QLatin1String("&lt;")).replace(u'>', QLatin1String("&gt;"));
        soap = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                              "xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                              "<ns:Resposta xmlns:ns=\"http://ws.teste/\"><return>") +
               escapado + QStringLiteral("</return></ns:Resposta></soap:Body></soap:Envelope>");
    }
};

AmbientePerfil& LocalPerfil()
{
    static AmbientePerfil a;
    return a;
}

void BM_PerfilLimpezaEloTechLer50NFSe(benchmark::State& state)
{
    AmbientePerfil& a = LocalPerfil();
    TDODaNFSeXWebserviceSoapPerfil cliente(&a.nfse, TMetodo::tmRecepcionarSincrono, QStringLiteral("https://127.0.0.1:9"),
                                           PerfilEloTech203(), QStringLiteral("http://elotech.teste/"));
    for (auto _ : state) {
        TDODaXmlDocument documento;
        documento.CarregarTexto(cliente.TratarXmlRetornado(a.soap));
        benchmark::DoNotOptimize(documento.Raiz());
    }
}
BENCHMARK(BM_PerfilLimpezaEloTechLer50NFSe)->Unit(benchmark::kMillisecond);

void BM_PerfilXmlDireto50NFSe(benchmark::State& state)
{
    AmbientePerfil& a = LocalPerfil();
    for (auto _ : state) {
        TDODaXmlDocument documento;
        documento.CarregarTexto(a.simples);
        benchmark::DoNotOptimize(documento.Raiz());
    }
}
BENCHMARK(BM_PerfilXmlDireto50NFSe)->Unit(benchmark::kMillisecond);

} // namespace
