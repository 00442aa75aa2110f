#pragma once
// Helpers of the ABRASF 2.x tests: a component bound to a municipality of the ABRASF fixture table
// (tests/fixtures/nfse/abrasf2/municipios.ini, addresses on the local server), and a filled RPS.
#include "NFSeTeste.h"

#include "doda/nfse/DODaNFSeXGravarXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXLerXmlABRASFv2.h"
#include "doda/nfse/DODaNFSeXNotasFiscais.h"
#include "doda/nfse/DODaNFSeXProviderABRASFv2.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include "support/test_paths.h"

namespace abrasfteste {

using namespace doda;

inline constexpr int kMunicipioADPM = 3106200;
inline constexpr int kMunicipioAgape = 3170206;

inline QString Fixture(const QString& relativo)
{
    return testsupport::SourceDir() + QStringLiteral("/tests/fixtures/nfse/") + relativo;
}

inline QByteArray Ler(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The component with the ABRASF table, bound to the municipality.
inline void Preparar(TDODaNFSeX& nfse, const QString& pasta, int municipio,
                     const QString& url = QStringLiteral("https://127.0.0.1:9"), bool homologacao = false)
{
    nfseteste::Preparar(nfse, pasta, url);
    if (homologacao)
        nfse.Configuracoes().WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
    QString texto = QString::fromUtf8(Ler(Fixture(QStringLiteral("abrasf2/municipios.ini"))));
    texto.replace(QStringLiteral("%URL%"), url);
    const QString tabela = pasta + QStringLiteral("/abrasf2.ini");
    QFile f(tabela);
    if (f.open(QIODevice::WriteOnly))
        f.write(texto.toUtf8());
    f.close();
    // The small test schema where each provider's version looks for it.
    for (const char* destino : {"/Schemas/ADPM/2.03", "/Schemas/Agape/2.00"}) {
        const QString pastaSchema = pasta + QLatin1String(destino);
        QDir().mkpath(pastaSchema);
        QFile::copy(Fixture(QStringLiteral("abrasf2/nfse.xsd")), pastaSchema + QStringLiteral("/nfse.xsd"));
    }
    TConfiguracoesNFSe& c = nfse.Configuracoes();
    c.Arquivos().SetIniServicos(tabela);
    c.Geral().Emitente.CNPJ = QStringLiteral("11222333000181");
    c.Geral().Emitente.InscMun = QStringLiteral("12345");
    c.Geral().Emitente.WSChaveAutoriz = QStringLiteral("chave-de-teste");
    c.Geral().SetCodigoMunicipio(municipio);
}

inline TDODaNFSeProviderABRASFv2& Provedor(TDODaNFSeX& nfse)
{
    return dynamic_cast<TDODaNFSeProviderABRASFv2&>(*nfse.Provider());
}

// An RPS with a provider, a taker in Brazil, a service and its values.
inline void PreencherRps(TNFSe& n, const QString& numero = QStringLiteral("101"))
{
    n.IdentificacaoRps.Numero = numero;
    n.IdentificacaoRps.Serie = QStringLiteral("A1");
    n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
    n.DataEmissao = QDateTime(QDate(2025, 3, 10), QTime(10, 0));
    n.Competencia = QDateTime(QDate(2025, 3, 1), QTime(0, 0));
    n.StatusRps = TStatusRPS::srNormal;
    n.OptanteSimplesNacional = TnfseSimNao::snNao;
    n.IncentivadorCultural = TnfseSimNao::snNao;
    n.Prestador.Identificacao.SetCpfCnpj(QStringLiteral("11222333000181"));
    n.Prestador.Identificacao.InscricaoMunicipal = QStringLiteral("12345");
    n.Tomador.Identificacao.SetCpfCnpj(QStringLiteral("12345678909"));
    n.Tomador.RazaoSocial = QStringLiteral("Maria & Filhos");
    n.Tomador.Endereco.Logradouro = QStringLiteral("Rua das Flores");
    n.Tomador.Endereco.Numero = QStringLiteral("10");
    n.Tomador.Endereco.Bairro = QStringLiteral("Centro");
    n.Tomador.Endereco.CodigoMunicipio = QStringLiteral("3106200");
    n.Tomador.Endereco.UF = QStringLiteral("MG");
    n.Tomador.Endereco.CEP = QStringLiteral("30110-000");
    n.Tomador.Endereco.CodigoPais = 1058;
    n.Tomador.Contato.Email = QStringLiteral("maria@example.com");
    n.Servico.ItemListaServico = QStringLiteral("01.07");
    n.Servico.Discriminacao = QStringLiteral("Suporte tecnico");
    n.Servico.CodigoMunicipio = QStringLiteral("3106200");
    n.Servico.ExigibilidadeISS = TnfseExigibilidadeISS::exiExigivel;
    n.Servico.MunicipioIncidencia = 3106200;
    n.Servico.Valores.ValorServicos = 100;
    n.Servico.Valores.Aliquota = 5;
    n.Servico.Valores.ValorIss = 5;
    n.Servico.Valores.IssRetido = TnfseSituacaoTributaria::stNormal;
}

// Service items of the RPS: "Item k" with k units of 10.00 at a 5% rate.
inline void PreencherItens(TNFSe& n, int quantidade)
{
    for (int i = 0; i < quantidade; ++i) {
        TItemServicoCollectionItem* item = n.Servico.ItemServico.New();
        item->ItemListaServico = QStringLiteral("0107");
        item->Descricao = QStringLiteral("Item %1").arg(i + 1);
        item->Quantidade = i + 1;
        item->ValorUnitario = 10;
        item->ValorTotal = 10 * (i + 1);
        item->BaseCalculo = item->ValorTotal;
        item->Aliquota = 5;
        item->ValorIss = item->ValorTotal / 20;
    }
}

// The RPS as the ABRASF 2.x writer of the provider writes it for the layout version.
inline QString Escrever(TDODaNFSeX& nfse, TNFSe& n, TVersaoNFSe versao, QStringList* alertas = nullptr)
{
    TNFSeW_ABRASFv2 w(nfse.Provider());
    w.FNFSe = &n;
    w.VersaoNFSe = versao;
    w.GerarXml();
    if (alertas)
        *alertas = w.ListaDeAlertas;
    return w.Documento().GetTextoXml();
}

// The text read by the ABRASF 2.x reader into the document.
inline bool LerTexto(TDODaNFSeX& nfse, TNFSe& n, const QString& texto)
{
    TNFSeR_ABRASFv2 r(nfse.Provider());
    r.FNFSe = &n;
    r.Arquivo = texto;
    return r.LerXml();
}

} // namespace abrasfteste
