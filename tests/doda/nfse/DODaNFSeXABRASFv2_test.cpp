// The ABRASF 2.x layout: the RPS writer's choices, the reader (NFS-e, composite answer, values,
// items, INI form), a written RPS read back, the family's request checks and the reading of the
// answers' message lists, hostile answers included.
#include "ABRASFTeste.h"

#include "doda/dfe/base/DODaUtil.h"
#include "doda/nfse/DODaNFSeXSoapPerfil.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

using namespace doda;
using namespace abrasfteste;

namespace {

struct ABRASF : ::testing::Test {
    QTemporaryDir dir;
    TDODaNFSeX nfse;
    TNFSe n;
    void SetUp() override
    {
        Preparar(nfse, dir.path(), kMunicipioADPM);
        ASSERT_NE(nfse.Provider(), nullptr);
        PreencherRps(n);
    }
    TConfigGeral& Geral() { return nfse.Provider()->GetConfigGeral(); }
};

bool Tem(const QString& xml, const char* trecho) { return xml.contains(QString::fromUtf8(trecho)); }

} // namespace

// Writer ------------------------------------------------------------------------------------------

TEST_F(ABRASF, TakerAbroadByLayoutVersion)
{
    n.Tomador.Endereco.CodigoPais = 1600;
    n.Tomador.Endereco.UF = QStringLiteral("EX");
    n.Tomador.Identificacao.NIF = QStringLiteral("NIF-77");
    const struct {
        TVersaoNFSe versao;
        bool exterior, nif;
    } casos[] = {
        {TVersaoNFSe::ve202, false, false},
        {TVersaoNFSe::ve203, false, true},
        {TVersaoNFSe::ve204, true, true},
    };
    for (const auto& c : casos) {
        const QString xml = Escrever(nfse, n, c.versao);
        SCOPED_TRACE(xml.toStdString());
        EXPECT_EQ(Tem(xml, "<EnderecoExterior><CodigoPais>1600</CodigoPais><EnderecoCompletoExterior>Rua das Flores"),
                  c.exterior);
        EXPECT_EQ(Tem(xml, "<Endereco><Endereco>Rua das Flores</Endereco>"), !c.exterior);
        EXPECT_EQ(Tem(xml, "<NifTomador>NIF-77</NifTomador>"), c.nif);
    }
    n.Tomador.Endereco.UF = QStringLiteral("ex"); // only the exact "EX" marks a taker abroad
    EXPECT_FALSE(Tem(Escrever(nfse, n, TVersaoNFSe::ve204), "NifTomador"));
}

TEST_F(ABRASF, CountryForcedByTheForeignMunicipalityCode)
{
    n.Tomador.Endereco.CodigoPais = 1600;
    EXPECT_FALSE(Tem(Escrever(nfse, n, TVersaoNFSe::ve202), "<CodigoPais>"));
    n.Tomador.Endereco.CodigoMunicipio = QStringLiteral("9999999");
    EXPECT_TRUE(Tem(Escrever(nfse, n, TVersaoNFSe::ve202), "<Uf>MG</Uf><CodigoPais>1600</CodigoPais><Cep>30110000</Cep>"));
}

TEST_F(ABRASF, DescriptionLineBreaksAndRates)
{
    n.Servico.Discriminacao = QStringLiteral("A;B");
    Geral().QuebraLinha = QStringLiteral("|");
    EXPECT_TRUE(Tem(Escrever(nfse, n, TVersaoNFSe::ve202), "<Discriminacao>A|B</Discriminacao>"));
    Geral().QuebraLinha.clear();
    EXPECT_TRUE(Tem(Escrever(nfse, n, TVersaoNFSe::ve202), "<Discriminacao>AB</Discriminacao>"));

    n.Servico.Valores.Aliquota = 0.05;
    TNFSeW_ABRASFv2 w(nfse.Provider());
    w.FNFSe = &n;
    w.GerarXml();
    EXPECT_TRUE(Tem(w.Documento().GetTextoXml(), "<Aliquota>5.0000</Aliquota>"));
    w.DivAliq100 = true;
    w.GerarXml();
    EXPECT_TRUE(Tem(w.Documento().GetTextoXml(), "<Aliquota>0.0500</Aliquota>"));
}

TEST_F(ABRASF, EmptyGroupsAreLeftOut)
{
    TNFSe vazio;
    PreencherRps(vazio);
    vazio.Tomador.Identificacao.SetCpfCnpj(QString());
    vazio.Tomador.RazaoSocial.clear();
    vazio.Tomador.Endereco.Logradouro.clear();
    vazio.Tomador.Contato.Email.clear();
    vazio.ConstrucaoCivil.Art = QStringLiteral("ART-9");
    const QString xml = Escrever(nfse, vazio, TVersaoNFSe::ve203);
    EXPECT_FALSE(Tem(xml, "<Tomador>")) << xml.toStdString();
    EXPECT_TRUE(Tem(xml, "<ConstrucaoCivil><Art>ART-9</Art></ConstrucaoCivil>"));

    vazio.Tomador.Identificacao.InscricaoMunicipal = QStringLiteral("777");
    vazio.Tomador.RazaoSocial = QStringLiteral("Sem documento");
    EXPECT_TRUE(Tem(Escrever(nfse, vazio, TVersaoNFSe::ve203),
                    "<Tomador><IdentificacaoTomador><InscricaoMunicipal>777</InscricaoMunicipal></IdentificacaoTomador>"));
}

TEST_F(ABRASF, IdsAndTheDateOfTheRps)
{
    const QString xml = Escrever(nfse, n, TVersaoNFSe::ve203);
    EXPECT_TRUE(Tem(xml, "<Rps xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><InfDeclaracaoPrestacaoServico Id=\"Dec_101A1\">"))
        << xml.toStdString();
    EXPECT_TRUE(Tem(xml, "<DataEmissao>2025-03-10</DataEmissao><Status>1</Status>"));
    EXPECT_EQ(n.InfID.ID, QStringLiteral("Rps_101A1"));
    EXPECT_EQ(n.DataEmissaoRps, n.DataEmissao);
}

// Reader ------------------------------------------------------------------------------------------

namespace {

QString NfseComposta(const QString& valores, const QString& extra)
{
    return QStringLiteral("<CompNfse xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Nfse versao=\"2.03\"><InfNfse Id=\"N1\">"
                          "<Numero>55</Numero><CodigoVerificacao>CV-1</CodigoVerificacao>"
                          "<DataEmissao>2025-03-10T10:00:00</DataEmissao>"
                          "<DeclaracaoPrestacaoServico><InfDeclaracaoPrestacaoServico>"
                          "<Rps><IdentificacaoRps><Numero>101</Numero><Serie>A1</Serie><Tipo>1</Tipo></IdentificacaoRps>"
                          "<DataEmissao>2025-03-10</DataEmissao><Status>1</Status></Rps>"
                          "<Servico><Valores>") +
           valores +
           QStringLiteral("</Valores><IssRetido>2</IssRetido><ItemListaServico>01.07</ItemListaServico>"
                          "<Discriminacao>Suporte</Discriminacao><CodigoMunicipio>3106200</CodigoMunicipio>"
                          "<ExigibilidadeISS>1</ExigibilidadeISS></Servico>"
                          "<Prestador><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj></Prestador>"
                          "<Tomador><IdentificacaoTomador><CpfCnpj><Cpf>12345678909</Cpf></CpfCnpj></IdentificacaoTomador>"
                          "<RazaoSocial>Maria &amp;amp;amp; Filhos</RazaoSocial></Tomador>"
                          "</InfDeclaracaoPrestacaoServico></DeclaracaoPrestacaoServico></InfNfse></Nfse>") +
           extra + QStringLiteral("</CompNfse>");
}

} // namespace

TEST_F(ABRASF, CompositeAnswerEndsReplacedAfterCancelled)
{
    const QString cancelamento =
        QStringLiteral("<NfseCancelamento><Confirmacao><DataHora>2025-03-11T09:00:00</DataHora></Confirmacao></NfseCancelamento>");
    TNFSe lido;
    ASSERT_TRUE(LerTexto(nfse, lido, NfseComposta(QStringLiteral("<ValorServicos>100.00</ValorServicos>"), cancelamento)));
    EXPECT_EQ(lido.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(lido.Numero, QStringLiteral("55"));
    EXPECT_EQ(lido.IdentificacaoRps.Numero, QStringLiteral("101"));
    EXPECT_EQ(lido.SituacaoNfse, TStatusNFSe::snCancelado);
    EXPECT_EQ(lido.Tomador.RazaoSocial, QStringLiteral("Maria &amp; Filhos")); // one pass of the clean-up

    const QString substituicao = QStringLiteral(
        "<NfseSubstituicao><SubstituicaoNfse><NfseSubstituidora>56</NfseSubstituidora></SubstituicaoNfse></NfseSubstituicao>");
    ASSERT_TRUE(LerTexto(nfse, lido,
                         NfseComposta(QStringLiteral("<ValorServicos>100.00</ValorServicos>"), cancelamento + substituicao)));
    EXPECT_EQ(lido.SituacaoNfse, TStatusNFSe::snSubstituido);
    EXPECT_EQ(lido.NfseSubstituidora, QStringLiteral("56"));
}

TEST_F(ABRASF, NetAmountNeverAboveWhatTheValuesGive)
{
    const struct {
        const char* liquido;
        double esperado;
    } casos[] = {{"100.00", 90}, {"80.00", 80}, {"", 90}};
    for (const auto& c : casos) {
        QString valores = QStringLiteral("<ValorServicos>100.00</ValorServicos><ValorPis>4.00</ValorPis><ValorCofins>6.00</ValorCofins>");
        if (*c.liquido)
            valores += QStringLiteral("<ValorLiquidoNfse>%1</ValorLiquidoNfse>").arg(QLatin1String(c.liquido));
        TNFSe lido;
        ASSERT_TRUE(LerTexto(nfse, lido, NfseComposta(valores, QString())));
        EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorLiquidoNfse, c.esperado) << c.liquido;
        EXPECT_DOUBLE_EQ(lido.Servico.Valores.RetencoesFederais, 10);
    }
}

TEST_F(ABRASF, ServiceListGivesOneItemPerService)
{
    const QString rps = QStringLiteral(
        "<Rps><InfDeclaracaoPrestacaoServico><ListaServicos>"
        "<Servico><Valores><ValorServicos>10</ValorServicos></Valores><ItemListaServico>01.01</ItemListaServico>"
        "<Discriminacao>um</Discriminacao><CodigoMunicipio>1</CodigoMunicipio></Servico>"
        "<Servico><Valores><ValorServicos>20</ValorServicos></Valores><ItemListaServico>01.02</ItemListaServico>"
        "<Discriminacao>dois</Discriminacao><CodigoMunicipio>2</CodigoMunicipio></Servico>"
        "<Servico><Valores><ValorServicos>30</ValorServicos><Aliquota>0.05</Aliquota></Valores>"
        "<ItemListaServico>01.03</ItemListaServico><Discriminacao>tres</Discriminacao>"
        "<CodigoMunicipio>3106200</CodigoMunicipio></Servico>"
        "</ListaServicos></InfDeclaracaoPrestacaoServico></Rps>");
    TNFSe lido;
    ASSERT_TRUE(LerTexto(nfse, lido, rps));
    ASSERT_EQ(lido.Servico.ItemServico.Count(), 3);
    EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorTotal, 20);
    EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(2)->Quantidade, 1);
    EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(2)->Aliquota, 5);
    EXPECT_EQ(lido.Servico.ItemServico.Items(2)->Descricao, QStringLiteral("tres"));
    EXPECT_EQ(lido.Servico.CodigoMunicipio, QStringLiteral("3106200")); // the last item's
}

TEST_F(ABRASF, WrittenRpsReadsBackToTheSameDocument)
{
    n.Intermediario.Identificacao.SetCpfCnpj(QStringLiteral("98765432000198"));
    n.Intermediario.RazaoSocial = QStringLiteral("Intermediadora");
    n.RpsSubstituido.Numero = QStringLiteral("99");
    n.RpsSubstituido.Serie = QStringLiteral("A1");
    n.Servico.Valores.ValorPis = 1.5;
    n.Servico.Valores.DescontoIncondicionado = 2;
    const QString xml = Escrever(nfse, n, TVersaoNFSe::ve203);
    TNFSe lido;
    ASSERT_TRUE(LerTexto(nfse, lido, xml));
    EXPECT_EQ(lido.tpXML, TtpXML::txmlRPS);
    EXPECT_EQ(lido.IdentificacaoRps.Numero, n.IdentificacaoRps.Numero);
    EXPECT_EQ(lido.IdentificacaoRps.Serie, n.IdentificacaoRps.Serie);
    EXPECT_EQ(lido.IdentificacaoRps.Tipo, n.IdentificacaoRps.Tipo);
    EXPECT_EQ(lido.RpsSubstituido.Numero, QStringLiteral("99"));
    EXPECT_EQ(lido.DataEmissaoRps.date(), n.DataEmissao.date());
    EXPECT_EQ(lido.Competencia.date(), n.Competencia.date());
    EXPECT_EQ(lido.Prestador.Identificacao.CpfCnpj(), n.Prestador.Identificacao.CpfCnpj());
    EXPECT_EQ(lido.Tomador.Identificacao.CpfCnpj(), n.Tomador.Identificacao.CpfCnpj());
    EXPECT_EQ(lido.Tomador.RazaoSocial, n.Tomador.RazaoSocial);
    EXPECT_EQ(lido.Tomador.Endereco.Logradouro, n.Tomador.Endereco.Logradouro);
    EXPECT_EQ(lido.Tomador.Endereco.CEP, QStringLiteral("30110000"));
    EXPECT_EQ(lido.Tomador.Contato.Email, n.Tomador.Contato.Email);
    EXPECT_EQ(lido.Intermediario.Identificacao.CpfCnpj(), n.Intermediario.Identificacao.CpfCnpj());
    EXPECT_EQ(lido.Intermediario.RazaoSocial, n.Intermediario.RazaoSocial);
    EXPECT_EQ(lido.Servico.ItemListaServico, n.Servico.ItemListaServico);
    EXPECT_EQ(lido.Servico.Discriminacao, n.Servico.Discriminacao);
    EXPECT_EQ(lido.Servico.CodigoMunicipio, n.Servico.CodigoMunicipio);
    EXPECT_EQ(lido.Servico.ExigibilidadeISS, n.Servico.ExigibilidadeISS);
    EXPECT_EQ(lido.Servico.MunicipioIncidencia, n.Servico.MunicipioIncidencia);
    EXPECT_EQ(lido.Servico.Valores.IssRetido, n.Servico.Valores.IssRetido);
    EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorServicos, 100);
    EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorPis, 1.5);
    EXPECT_DOUBLE_EQ(lido.Servico.Valores.Aliquota, 5);
    EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorIss, 5);
    EXPECT_DOUBLE_EQ(lido.Servico.Valores.DescontoIncondicionado, 2);
    EXPECT_EQ(lido.OptanteSimplesNacional, n.OptanteSimplesNacional);
    EXPECT_EQ(lido.StatusRps, n.StatusRps);
}

TEST_F(ABRASF, ReaderRefusesHostileAndEmptyTexts)
{
    TNFSe lido;
    const auto mensagem = [&](const QString& texto) -> QString {
        try {
            LerTexto(nfse, lido, texto);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    };
    EXPECT_EQ(mensagem(QString()), QStringLiteral("Arquivo xml não carregado."));
    EXPECT_FALSE(mensagem(QStringLiteral("<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><Rps>&x;</Rps>")).isEmpty());
    EXPECT_FALSE(mensagem(QStringLiteral("<Rps><NaturezaOperacao>77</NaturezaOperacao></Rps>")).isEmpty());
    EXPECT_TRUE(lido.Tomador.RazaoSocial.isEmpty());
}

TEST_F(ABRASF, IniFormReadsItemsUntilTheFirstGap)
{
    const QString ini = QStringLiteral(
        "[IdentificacaoNFSe]\nTipoXML=NFSE\nNumero=55\nCodigoVerificacao=CV\n"
        "[IdentificacaoRps]\nNumero=101\nSerie=A1\nTipo=1\nNaturezaOperacao=\n"
        "[Tomador]\nCNPJCPF=12345678909\nRazaoSocial=Maria\n"
        "[Servico]\nItemListaServico=01.07\nDiscriminacao=Suporte\ncClassTrib=000001\n"
        "[Itens001]\nDescricao=um\nValorUnitario=10\n"
        "[Itens002]\nDescricao=dois\nValorUnitario=20,5\n"
        "[Itens004]\nDescricao=quatro\n"
        "[Valores]\nValorServicos=30.5\nISSRetido=1\n");
    TNFSe lido;
    ASSERT_TRUE(nfse.Provider()->LerIni(ini, lido));
    EXPECT_EQ(lido.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(lido.Numero, QStringLiteral("55"));
    ASSERT_EQ(lido.Servico.ItemServico.Count(), 2);
    EXPECT_DOUBLE_EQ(lido.Servico.ItemServico.Items(1)->ValorUnitario, 20.5);
    EXPECT_EQ(lido.Servico.cClassTrib, QStringLiteral("000001"));
    EXPECT_EQ(lido.Tomador.TomadorExterior, TnfseSimNao::snNao);
    EXPECT_EQ(lido.Servico.Valores.IssRetido, TnfseSituacaoTributaria::stRetencao);
    EXPECT_DOUBLE_EQ(lido.Servico.Valores.ValorIssRetido, 0); // the INI form computes nothing

    EXPECT_THROW(nfse.Provider()->LerIni(dir.filePath(QStringLiteral("nao-existe.ini")), lido), std::exception);
}

TEST_F(ABRASF, IniFileOverTheLimitIsRefusedUnread)
{
    const QString arquivo = dir.filePath(QStringLiteral("enorme.ini"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_TRUE(f.resize(TNFSeR_ABRASFv2::kTamanhoMaximoIni + 1));
    f.close();
    TNFSe lido;
    try {
        nfse.Provider()->LerIni(arquivo, lido);
        ADD_FAILURE() << "a file over the limit was read";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).endsWith(QStringLiteral("excede o tamanho máximo."))) << e.what();
    }
}

// Requests and answers of the family ----------------------------------------------------------------

namespace {

struct Familia : ABRASF {
    TNotaFiscal& NovaNota(const QString& numero)
    {
        TNotaFiscal* nota = nfse.NotasFiscais().New();
        PreencherRps(nota->NFSe(), numero);
        return *nota;
    }
    const TNFSeEmiteResponse& Emitir(const QString& lote, TmodoEnvio modo)
    {
        nfse.Emitir(lote, modo, false);
        return nfse.WebService().Emite;
    }
};

QString Erros(const TNFSeWebserviceResponse& r)
{
    QStringList l;
    for (int i = 0; i < r.Erros.Count(); ++i) l << r.Erros.Items(i)->Codigo + u' ' + r.Erros.Items(i)->Descricao;
    return l.join(u'|');
}

} // namespace

TEST_F(Familia, RequestErrorsComeBeforeAnyMessage)
{
    const TNFSeEmiteResponse& semRps = Emitir(QStringLiteral("1"), TmodoEnvio::meLoteSincrono);
    ASSERT_GE(semRps.Erros.Count(), 1);
    EXPECT_EQ(semRps.Erros.Items(0)->Codigo, QStringLiteral("X002"));
    EXPECT_EQ(semRps.Erros.Items(0)->Descricao, QStringLiteral("Nenhum RPS adicionado ao componente."));
    EXPECT_TRUE(semRps.ArquivoEnvio.isEmpty());

    for (int i = 1; i <= 51; ++i)
        NovaNota(QString::number(i));
    const TNFSeEmiteResponse& muitos = Emitir(QStringLiteral("1"), TmodoEnvio::meLoteSincrono);
    EXPECT_EQ(Erros(muitos),
              QStringLiteral("X003 Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51"));
    EXPECT_TRUE(muitos.ArquivoEnvio.isEmpty());

    nfse.NotasFiscais().Clear();
    NovaNota(QStringLiteral("1"));
    const TNFSeEmiteResponse& semLote = Emitir(QString(), TmodoEnvio::meUnitario);
    EXPECT_EQ(Erros(semLote), QStringLiteral("X111 Número do Lote não informado."));

    nfse.Configuracoes().Geral().Emitente.WSChaveAutoriz = QStringLiteral("  ");
    const TNFSeEmiteResponse& semChave = Emitir(QStringLiteral("1"), TmodoEnvio::meLoteSincrono);
    EXPECT_EQ(Erros(semChave), QStringLiteral("X125 Emitente.WSChaveAutoriz não informada."));
    EXPECT_TRUE(semChave.EnvioEnvelope.isEmpty());
}

TEST_F(Familia, AnswerMessagesSplitIntoErrorsAndAlerts)
{
    const struct {
        const char* lista;
        const char* erros;
        const char* alertas;
    } casos[] = {
        {"<MensagemRetorno><Codigo>L000</Codigo><Mensagem>Aviso</Mensagem></MensagemRetorno>", "", "L000 Aviso"},
        {"<MensagemRetorno><Codigo>E160</Codigo><Mensagem>Rejeitado</Mensagem></MensagemRetorno>", "E160 Rejeitado", ""},
        // A code without a message is still a rejection.
        {"<MensagemRetorno><Codigo>E4</Codigo></MensagemRetorno>", "E4 ", ""},
        {"<MensagemRetorno><Codigo></Codigo><Mensagem></Mensagem></MensagemRetorno>", "", ""},
        {"<MensagemRetorno><Codigo>E1</Codigo><Mensagem>a</Mensagem></MensagemRetorno>"
         "<MensagemRetorno><Codigo>L000</Codigo><Mensagem>b</Mensagem></MensagemRetorno>",
         "E1 a", "L000 b"},
    };
    for (const auto& c : casos) {
        TNFSeEmiteResponse r;
        TDODaXmlDocument d;
        d.CarregarTexto(QStringLiteral("<R><ListaMensagemRetorno>") + QString::fromUtf8(c.lista) +
                        QStringLiteral("</ListaMensagemRetorno></R>"));
        Provedor(nfse).ProcessarMensagemErros(d.Raiz(), r);
        QStringList alertas;
        for (int i = 0; i < r.Alertas.Count(); ++i) alertas << r.Alertas.Items(i)->Codigo + u' ' + r.Alertas.Items(i)->Descricao;
        EXPECT_EQ(Erros(r), QString::fromUtf8(c.erros)) << c.lista;
        EXPECT_EQ(alertas.join(u'|'), QString::fromUtf8(c.alertas)) << c.lista;
    }
}

TEST(SoapPerfil, EscapedDataArrivesAsSent)
{
    // "&" goes first, so an entity already in the text survives the receiver's one decoding.
    const QString dados = QStringLiteral("<Nome>A &amp; B</Nome>");
    const QString escapado = TDODaNFSeXWebserviceSoapPerfil::Escapar(dados);
    EXPECT_EQ(escapado, QStringLiteral("&lt;Nome&gt;A &amp;amp; B&lt;/Nome&gt;"));
    EXPECT_EQ(DecodeHTMLEntities(escapado), dados);
}
