#include "doda/dfe/base/dfeConsReciDFe.h"
#include "doda/dfe/base/dfeSignature.h"

#include <gtest/gtest.h>

using namespace doda;

TEST(dfeConsReciDFe, WritesTheRequestNamedAfterTheModel)
{
    dfeConsReciDFe::TConsReciDFe c(QStringLiteral("3.00"), QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/cte\""),
                                   QStringLiteral("CTe"));
    c.tpAmb = TDODaTipoAmbiente::taHomologacao;
    c.nRec = QStringLiteral("351000000012345");
    EXPECT_TRUE(c.GerarXML());
    EXPECT_EQ(c.Gerador().ArquivoFormatoXML,
              QStringLiteral("<consReciCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><tpAmb>2</tpAmb>"
                             "<nRec>351000000012345</nRec></consReciCTe>"));

    dfeConsReciDFe::TConsReciDFe sem(QStringLiteral("1.00"), QStringLiteral("xmlns=\"x\""), QString());
    sem.tpAmb = TDODaTipoAmbiente::taProducao;
    EXPECT_FALSE(sem.GerarXML()); // empty receipt number
    EXPECT_EQ(sem.Gerador().ArquivoFormatoXML,
              QStringLiteral("<consReci xmlns=\"x\" versao=\"1.00\"><tpAmb>1</tpAmb><nRec/></consReci>"));
    ASSERT_EQ(sem.Gerador().ListaDeAlertas.size(), 2);
    EXPECT_TRUE(sem.Gerador().ListaDeAlertas.at(0).contains(QStringLiteral("Conteúdo inválido")));
    EXPECT_TRUE(sem.Gerador().ListaDeAlertas.at(1).contains(QStringLiteral("Nenhum valor informado")));

    sem.nRec = QStringLiteral("12a");
    EXPECT_FALSE(sem.GerarXML());
    EXPECT_EQ(sem.Gerador().ListaDeAlertas.size(), 4); // the list is not emptied between calls
}

TEST(dfeSignature, EmptyBlockIsCompleteAndValid)
{
    dfeSignature::TSignature s;
    EXPECT_TRUE(s.GerarXML());
    EXPECT_EQ(s.Gerador().ArquivoFormatoXML,
              QStringLiteral("<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
                             "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                             "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\" />"
                             "<Reference URI=\"\"><Transforms>"
                             "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\" />"
                             "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\" />"
                             "</Transforms><DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\" />"
                             "<DigestValue></DigestValue></Reference></SignedInfo><SignatureValue></SignatureValue>"
                             "<KeyInfo><X509Data><X509Certificate></X509Certificate></X509Data></KeyInfo></Signature>"));
}

TEST(dfeSignature, IndentedBlockKeepsTheDepths)
{
    dfeSignature::TSignature s;
    s.URI = QStringLiteral("#ID1");
    s.DigestValue = QStringLiteral("dv");
    s.SignatureValue = QStringLiteral("sv");
    s.X509Certificate = QString(1000, u'A');
    s.Gerador().Opcoes().IdentarXML = true;
    EXPECT_FALSE(s.GerarXML()); // certificate above 999 characters, written in full all the same
    ASSERT_EQ(s.Gerador().ListaDeAlertas.size(), 1);
    EXPECT_TRUE(s.Gerador().ListaDeAlertas.at(0).contains(QStringLiteral("Tamanho maior que o máximo permitido [AAA")));

    const QStringList linhas = s.Gerador().ArquivoFormatoXML.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    const auto recuo = [](const QString& l) { return l.size() - l.trimmed().size(); };
    const auto linha = [&](const QString& inicio) {
        for (const QString& l : linhas)
            if (l.trimmed().startsWith(inicio))
                return l;
        return QString();
    };
    EXPECT_EQ(recuo(linha(QStringLiteral("<SignedInfo"))), 3);
    EXPECT_EQ(recuo(linha(QStringLiteral("<CanonicalizationMethod"))), 6);
    EXPECT_EQ(recuo(linha(QStringLiteral("<SignatureMethod"))), 6);
    EXPECT_EQ(recuo(linha(QStringLiteral("<Reference URI=\"#ID1\""))), 6);
    EXPECT_EQ(recuo(linha(QStringLiteral("<Transforms"))), 9);
    EXPECT_EQ(recuo(linha(QStringLiteral("</Transforms"))), 9);
    EXPECT_EQ(recuo(linha(QStringLiteral("<DigestMethod"))), 9);
    EXPECT_EQ(recuo(linha(QStringLiteral("<DigestValue>dv"))), 12);
    EXPECT_EQ(recuo(linha(QStringLiteral("</Reference"))), 6);
    EXPECT_EQ(recuo(linha(QStringLiteral("<SignatureValue>sv"))), 3);
    EXPECT_EQ(recuo(linha(QStringLiteral("<X509Certificate>"))), 9);
    EXPECT_EQ(linhas.last(), QStringLiteral("</Signature>"));
    EXPECT_EQ(s.Gerador().Opcoes().Nivel, 0);
}

TEST(dfeSignature, AssignCopiesTheValues)
{
    dfeSignature::TSignature a;
    a.URI = QStringLiteral("#x");
    a.DigestValue = QStringLiteral("d");
    a.SignatureValue = QStringLiteral("s");
    a.X509Certificate = QStringLiteral("c");
    dfeSignature::TSignature b;
    b.Gerador().Prefixo = QStringLiteral("p:");
    b.Assign(a);
    EXPECT_EQ(b.URI, a.URI);
    EXPECT_EQ(b.DigestValue, a.DigestValue);
    EXPECT_EQ(b.SignatureValue, a.SignatureValue);
    EXPECT_EQ(b.X509Certificate, a.X509Certificate);
    EXPECT_EQ(b.Gerador().Prefixo, QStringLiteral("p:"));
}
