// The MDF-e component and its manifest list: the checks before a send or an event, the QR-code
// text, loading processed manifests from one text, the schema validation of the modal and the
// document, and the print link.
#include "MDFeTeste.h"

#include "doda/dfe/mdfe/DODaMDFeDAMDFeClass.h"

using namespace mdfeteste;

namespace {

// The service table of the tests (every address on a local host that is never called).
QString TabelaTeste(const QTemporaryDir& dir, const QString& qrcode = QStringLiteral("https://qr.teste/mdfe/qrCode"))
{
    return Gravar(dir, QStringLiteral("servicos.ini"),
                  QStringLiteral("[MDFe_SP_H]\nUsar=MDFe_SVRS_H\n[MDFe_SVRS_H]\nURL-QRCode=") + qrcode +
                      QStringLiteral("\nMDFeRecepcaoSinc_3.00=https://127.0.0.1:1/sinc\n"));
}

void Configurar(TDODaMDFe& c, const QTemporaryDir& dir)
{
    TConfiguracoesMDFe& conf = c.Configuracoes();
    conf.WebServices().SetUF(QStringLiteral("SP"));
    conf.WebServices().Ambiente = TDODaTipoAmbiente::taHomologacao;
    conf.Arquivos().SetPathSalvar(dir.filePath(QStringLiteral("Docs")));
    conf.Arquivos().SetPathSchemas(PastaSchemas());
    conf.Arquivos().SetIniServicos(TabelaTeste(dir));
    conf.Certificados().SetDadosPFX(Pki::Instancia().a1.pfx);
    conf.Certificados().SetSenha(QStringLiteral("1234"));
}

class DAMDFeContador : public TDODaMDFeDAMDFeClass {
public:
    int impressos = 0;
    void ImprimirDAMDFe(TMDFe*) override { ++impressos; }
};

} // namespace

TEST(MDFeComponente, OneManifestAndOneEventPerSend)
{
    QTemporaryDir dir;
    TDODaMDFe c;
    Configurar(c, dir);
    MDFE_ESPERA_ERRO(EDODaDFeException, c.Enviar(QStringLiteral("1")), "ERRO: Nenhum MDF-e adicionado ao Lote");
    PreencherRodoviario(*c.Manifestos->Add()->MDFe);
    PreencherRodoviario(*c.Manifestos->Add()->MDFe);
    MDFE_ESPERA_ERRO(EDODaDFeException, c.Enviar(QStringLiteral("1")),
                     "ERRO: Conjunto de MDF-e transmitidos (máximo de 1 MDF-e) excedido. Quantidade atual: 2");
    EXPECT_FALSE(c.Manifestos->GetItem(0)->TemXMLAssinado()); // refused before anything was signed

    MDFE_ESPERA_ERRO(EDODaDFeException, c.EnviarEvento(1), "ERRO: Nenhum Evento adicionado ao Lote");
    c.EventoMDFe->Evento->New();
    c.EventoMDFe->Evento->New();
    MDFE_ESPERA_ERRO(EDODaDFeException, c.EnviarEvento(1),
                     "ERRO: Conjunto de Eventos transmitidos (máximo de 1) excedido. Quantidade atual: 2");

    c.EventoMDFe->Evento->Delete(1);
    c.EventoMDFe->Evento->GetItem(0)->InfEvento->chMDFe = Chave(58, 999, QStringLiteral("11222333000181"));
    for (int i = 0; i < 2; ++i) c.Manifestos->GetItem(i)->GerarXML();
    MDFE_ESPERA_ERRO(EDODaDFeException, c.EnviarEvento(1),
                     "Não existe MDFe com a chave [" + Chave(58, 999, QStringLiteral("11222333000181")).toStdString() + "] carregado");

    MDFE_ESPERA_ERRO(EDODaDFeException, TDODaMDFe().Consultar(), "ERRO: Nenhum MDF-e ou Chave Informada!");
}

TEST(MDFeComponente, QrCodeTextInNormalAndContingencyEmission)
{
    QTemporaryDir dir;
    TDODaMDFe c;
    Configurar(c, dir);
    TMDFe& m = *c.Manifestos->Add()->MDFe;
    PreencherRodoviario(m);
    Escrever(m);
    const QString chave = ChaveSemPrefixo(m.infMDFe->Id);
    EXPECT_EQ(c.GetURLQRCode(m), QStringLiteral("https://qr.teste/mdfe/qrCode?chMDFe=") + chave + QStringLiteral("&tpAmb=2"));

    m.ide->tpEmis = TDODaTipoEmissao::teContingencia;
    const QString qr = c.GetURLQRCode(m);
    const qsizetype pos = qr.indexOf(QStringLiteral("&sign="));
    ASSERT_GT(pos, 0) << qr.toStdString();
    const QByteArray assinatura = QByteArray::fromBase64(qr.mid(pos + 6).toLatin1());
    EXPECT_EQ(assinatura.size(), 256); // RSA 2048 over SHA-1 of the key

    // An address that already asks something gets no second "?".
    QTemporaryDir outro;
    TDODaMDFe c2;
    Configurar(c2, outro);
    c2.Configuracoes().Arquivos().SetIniServicos(TabelaTeste(outro, QStringLiteral("https://qr.teste/q?x=1&")));
    m.ide->tpEmis = TDODaTipoEmissao::teNormal;
    EXPECT_EQ(c2.GetURLQRCode(m).count(u'?'), 1);

    EXPECT_EQ(TDODaMDFe::IdentificaSchemaModal(QStringLiteral("<infModal versaoModal=\"3.00\"><rodo></rodo><aereo></aereo></infModal>")),
              TSchemaMDFe::schmdfeModalRodoviario);
    EXPECT_EQ(TDODaMDFe::IdentificaSchemaModal(QStringLiteral("<MDFe/>")), TSchemaMDFe::schErro);
}

TEST(MDFeManifestos, TwoProcessedManifestsInOneTextLoadTwo)
{
    QTemporaryDir dir;
    TDODaMDFe c;
    Configurar(c, dir);
    const QString proc = Fixture(QStringLiteral("proc-300.xml"));
    const QString rodo = Fixture(QStringLiteral("rodo-300.xml"));
    EXPECT_TRUE(c.Manifestos->CarregarDeTexto(QChar(0xFEFF) + QStringLiteral("<?xml version=\"1.0\"?>") + proc + proc));
    ASSERT_EQ(c.Manifestos->Count(), 2);
    EXPECT_EQ(c.Manifestos->GetItem(1)->MDFe->procMDFe->nProt, u"935260000000001");
    EXPECT_TRUE(c.Manifestos->CarregarDeTexto(rodo));
    EXPECT_EQ(c.Manifestos->Count(), 3);
    TDODaMDFe vazio;
    EXPECT_FALSE(vazio.Manifestos->CarregarDeTexto(QStringLiteral("<nada/>")));

    // A manifest that cannot be read is not left in the list.
    QString ruim = rodo;
    ruim.replace(QStringLiteral("<tpAmb>2</tpAmb>"), QString());
    EXPECT_THROW(c.Manifestos->CarregarDeTexto(ruim), EDODaException);
    EXPECT_EQ(c.Manifestos->Count(), 3);
}

TEST(MDFeManifestos, NamesFoldersAndTheUnsignedText)
{
    QTemporaryDir dir;
    TDODaMDFe c;
    Configurar(c, dir);
    TManifesto* m = c.Manifestos->Add();
    EXPECT_EQ(m->MDFe->ide->mod, u"58");
    EXPECT_EQ(m->MDFe->infMDFe->versao, 3.00);
    EXPECT_EQ(m->MDFe->ide->tpAmb, TDODaTipoAmbiente::taHomologacao);
    MDFE_ESPERA_ERRO(EDODaMDFeException, m->CalcularNomeArquivo(), "ID Inválido. Impossível Salvar XML");
    PreencherRodoviario(*m->MDFe);
    m->GerarXML();
    EXPECT_EQ(m->CalcularNomeArquivo(), m->NumID() + QStringLiteral("-mdfe.xml"));
    EXPECT_EQ(m->CalcularNomeArquivoCompleto(QStringLiteral("/tmp/x/a.xml"), QStringLiteral("/outra")), u"/tmp/x/a.xml");
    EXPECT_FALSE(m->TemXMLAssinado());

    // Loaded from a file, a new number renames the file in the same folder.
    m->NomeArq = dir.filePath(QStringLiteral("antigo-mdfe.xml"));
    m->MDFe->ide->nMDF = 124;
    m->GerarXML();
    EXPECT_EQ(m->NomeArq, dir.filePath(m->NumID() + QStringLiteral("-mdfe.xml")));

    MDFE_ESPERA_ERRO(EDODaMDFeException, m->Imprimir(), "Componente DAMDFE não associado.");
    {
        DAMDFeContador d;
        c.SetDAMDFE(&d);
        EXPECT_EQ(d.DODaMDFe(), &c);
        m->Imprimir();
        EXPECT_EQ(d.impressos, 1);
    }
    EXPECT_EQ(c.DAMDFE(), nullptr); // destroying the print component unlinks it
}

TEST(MDFeManifestos, SigningAndTheTwoSchemaSteps)
{
    ExigirFerramentas();
    QTemporaryDir dir;
    TDODaMDFe c;
    Configurar(c, dir);
    TManifesto* m = c.Manifestos->Add();
    PreencherRodoviario(*m->MDFe);
    c.Manifestos->Assinar();
    EXPECT_TRUE(m->TemXMLAssinado());
    EXPECT_FALSE(m->MDFe->Signature->DigestValue.isEmpty());
    EXPECT_TRUE(m->XMLAssinado().contains(QStringLiteral("<qrCodMDFe><![CDATA[https://qr.teste/mdfe/qrCode?chMDFe=")));
    EXPECT_NO_THROW(c.Manifestos->Validar());

    // A wrong modal fails the modal step; a wrong document the document step.
    m->MDFe->rodo->veicTracao->placa = QStringLiteral("placa invalida");
    m->Assinar();
    MDFE_ESPERA_ERRO(EDODaMDFeException, m->Validar(), "Falha na validação do Modal do Manifesto: 123");
    m->MDFe->rodo->veicTracao->placa = QStringLiteral("ABC1D23");
    m->MDFe->ide->UFIni = QStringLiteral("XX");
    m->Assinar();
    MDFE_ESPERA_ERRO(EDODaMDFeException, m->Validar(), "Falha na validação dos dados do Manifesto: 123");
    EXPECT_FALSE(m->ErroValidacao.isEmpty());
}

TEST(MDFeEmail, WithoutAMailComponentFailsAndTheStatusReturnsToIdle)
{
    TDODaMDFe c;
    std::vector<int> estados;
    c.OnStatusChange = [&] { estados.push_back(c.Status()); };
    MDFE_ESPERA_ERRO(EDODaDFeException, c.EnviarEmail(QStringLiteral("a@b.com"), QStringLiteral("MDF-e"), {QStringLiteral("Segue.")}),
                     "Componente DODaMail não associado");
    EXPECT_EQ(estados, (std::vector<int>{6, 0}));
}
