// The XML tree over libxml2: building, serialising, parsing, lookups and removal.
#include "doda/dfe/base/DODaXml.h"

#include <QFile>
#include <functional>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include "support/message_of.h"

using namespace doda;
using ::testing::HasSubstr;

TEST(DODaXmlDocument, NewDocumentHasDeclarationAndIndentationWriterOptionsHaveNeither)
{
    TDODaXmlDocument doc(QStringLiteral("raiz"), QStringLiteral("http://exemplo/ns"));
    doc.Raiz()->AdicionarFilho(QStringLiteral("filho"));
    doc.Raiz()->AdicionarFilho(QStringLiteral("vazio"));
    EXPECT_EQ(doc.ValorOpcoesGravacao(), XML_SAVE_FORMAT | XML_SAVE_AS_XML);
    EXPECT_EQ(doc.GetTextoXml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                                "<raiz xmlns=\"http://exemplo/ns\">\n  <filho/>\n  <vazio/>\n</raiz>\n"));

    doc.OpcoesGravacao = TDODaXmlSaveOptions{XML_SAVE_NO_DECL, XML_SAVE_NO_EMPTY};
    EXPECT_EQ(doc.GetTextoXml().trimmed(),
              QStringLiteral("<raiz xmlns=\"http://exemplo/ns\"><filho></filho><vazio></vazio></raiz>"));

    TDODaXmlDocument semRaiz;
    EXPECT_EQ(semRaiz.Raiz(), nullptr);
    EXPECT_EQ(semRaiz.GetTextoXml(), QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"));
}

TEST(DODaXmlNode, SetConteudoAppendsTextEscapesAndKeepsCdata)
{
    TDODaXmlDocument doc(QStringLiteral("r"));
    doc.OpcoesGravacao = TDODaXmlSaveOptions{XML_SAVE_NO_DECL, XML_SAVE_NO_EMPTY};
    TDODaXmlNode* a = doc.Raiz()->AdicionarFilho(QStringLiteral("a"));
    a->SetConteudo(QStringLiteral("abc"));
    a->SetConteudo(QStringLiteral("abc"));
    EXPECT_EQ(a->GetConteudo(), QStringLiteral("abcabc"));
    EXPECT_EQ(a->Filhos().GetQuantidade(), 1); // the library merged the texts: one wrapper
    a->DefinirTexto(QStringLiteral("novo"));
    EXPECT_EQ(a->GetConteudo(), QStringLiteral("novo"));
    EXPECT_EQ(a->Filhos().GetQuantidade(), 1);

    TDODaXmlNode* b = doc.Raiz()->AdicionarFilho(QStringLiteral("b"));
    b->SetConteudo(QStringLiteral("antes <![CDATA[x<y & z]]> depois"));
    ASSERT_EQ(b->Filhos().GetQuantidade(), 1);
    EXPECT_EQ(b->Filhos().GetItem(0)->GetTipo(), XML_CDATA_SECTION_NODE);
    EXPECT_EQ(b->GetConteudo(), QStringLiteral("x<y & z"));

    doc.Raiz()->AdicionarFilho(QStringLiteral("c"))->SetConteudo(QStringLiteral("P&D <1>"));
    const QString xml = doc.GetTextoXml().trimmed();
    EXPECT_EQ(xml, QStringLiteral("<r><a>novo</a><b><![CDATA[x<y & z]]></b><c>P&amp;D &lt;1&gt;</c></r>"));

    TDODaXmlDocument lido;
    lido.CarregarTexto(xml);
    EXPECT_EQ(lido.Raiz()->Filhos().Buscar(QStringLiteral("b"))->GetConteudo(), QStringLiteral("x<y & z"));
    EXPECT_EQ(lido.Raiz()->Filhos().Buscar(QStringLiteral("c"))->GetConteudo(), QStringLiteral("P&D <1>"));
    EXPECT_EQ(lido.Raiz()->GetXmlInterno(), QStringLiteral("<a>novo</a><b><![CDATA[x<y & z]]></b><c>P&amp;D &lt;1&gt;</c>"));
}

TEST(DODaXmlNode, LookupsByNameAndLocalName)
{
    TDODaXmlDocument doc(QStringLiteral("r"));
    TDODaXmlNode* r = doc.Raiz();
    TDODaXmlNode* simples = r->AdicionarFilho(QStringLiteral("infNFe"));
    TDODaXmlNode* prefixado = r->AdicionarFilho(QStringLiteral("ns2:infNFe"));
    EXPECT_EQ(r->Filhos().Buscar(QStringLiteral("infNFe")), simples);
    EXPECT_EQ(r->Filhos().Buscar(QStringLiteral("infnfe")), nullptr);
    EXPECT_EQ(r->Filhos().BuscarNomeLocal(QStringLiteral("infnfe")), nullptr);
    EXPECT_EQ(r->Filhos().BuscarTodosNomeLocal(QStringLiteral("infNFe")),
              (std::vector<TDODaXmlNode*>{simples, prefixado}));
    EXPECT_EQ(r->Filhos().BuscarTodos(QStringLiteral("infNFe")), (std::vector<TDODaXmlNode*>{simples}));
    EXPECT_EQ(prefixado->GetNome(), QStringLiteral("ns2:infNFe"));
    EXPECT_EQ(r->AdicionarFilho(QStringLiteral("a:b:c"))->GetNomeLocal(), QStringLiteral("b:c"));
}

TEST(DODaXmlDocument, ParsedTreeKeepsBlanksAttributesAndPrefixes)
{
    TDODaXmlDocument doc;
    doc.CarregarTexto(QStringLiteral("<ns2:nfeProc xmlns:ns2=\"http://n\" versao=\"4.00\">\n"
                                     "  <ns2:NFe Id=\"NFe1\"><v>1</v></ns2:NFe>\n  <!-- c -->\n</ns2:nfeProc>"));
    TDODaXmlNode* r = doc.Raiz();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->GetNome(), QStringLiteral("nfeProc"));
    EXPECT_EQ(r->Namespaces().GetQuantidade(), 1);
    EXPECT_EQ(r->Filhos().GetQuantidade(), 5); // text, NFe, text, comment, text
    EXPECT_EQ(r->Filhos().GetItem(0)->GetTipo(), XML_TEXT_NODE);
    EXPECT_EQ(r->Filhos().GetItem(3)->GetTipo(), XML_COMMENT_NODE);
    TDODaXmlNode* nfe = r->Filhos().BuscarNomeLocal(QStringLiteral("NFe"));
    ASSERT_NE(nfe, nullptr);
    EXPECT_EQ(nfe->Atributos().Buscar(QStringLiteral("Id"))->GetConteudo(), QStringLiteral("NFe1"));
    EXPECT_EQ(r->Atributos().Buscar(QStringLiteral("versao"))->GetConteudo(), QStringLiteral("4.00"));
    EXPECT_EQ(nfe->GetXmlExterno(), QStringLiteral("<ns2:NFe Id=\"NFe1\"><v>1</v></ns2:NFe>"));

    // The child cursor walks to the end and starts over; a walk stopped early continues.
    TDODaXmlNode* n = nullptr;
    int vistos = 0;
    while (r->ProximoFilho(n)) ++vistos;
    EXPECT_EQ(vistos, 5);
    EXPECT_EQ(n, nullptr);
    ASSERT_TRUE(r->ProximoFilho(n));
    ASSERT_TRUE(r->ProximoFilho(n));
    EXPECT_EQ(n, nfe);
    TDODaXmlAttribute* a = nullptr;
    ASSERT_TRUE(nfe->ProximoAtributo(a));
    EXPECT_EQ(a->GetNome(), QStringLiteral("Id"));
    EXPECT_FALSE(nfe->ProximoAtributo(a));
}

TEST(DODaXmlDocument, LoadReplacesTreeAndFailedLoadKeepsIt)
{
    TDODaXmlDocument doc;
    doc.CarregarTexto(QStringLiteral("<a><b>1</b></a>"));
    doc.CarregarTexto(QStringLiteral("<x><y>2</y></x>"));
    EXPECT_EQ(doc.Raiz()->GetNome(), QStringLiteral("x"));

    const QString msg = MessageOf<EDODaXmlException>([&] { doc.CarregarTexto(QStringLiteral("<x><y>3</y><z")); });
    EXPECT_THAT(msg.toStdString(), HasSubstr("Premature end of data"));
    ASSERT_NE(doc.Raiz(), nullptr);
    EXPECT_EQ(doc.Raiz()->Filhos().Buscar(QStringLiteral("y"))->GetConteudo(), QStringLiteral("2"));
    doc.Raiz()->AdicionarFilho(QStringLiteral("w"))->SetConteudo(QStringLiteral("ok"));
    EXPECT_THAT(doc.GetTextoXml().toStdString(), HasSubstr("<w>ok</w>"));

    EXPECT_FALSE(MessageOf<EDODaXmlException>([&] { doc.CarregarTexto(QString()); }).isEmpty());
    EXPECT_EQ(doc.Raiz()->GetNome(), QStringLiteral("x"));

    // A text already decoded is read as such; bytes follow their declaration.
    doc.CarregarTexto(QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><x>ação</x>"));
    EXPECT_EQ(doc.Raiz()->GetConteudo(), QStringLiteral("ação"));
    doc.CarregarTexto(QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><x>a\xe7\xe3o</x>"));
    EXPECT_EQ(doc.Raiz()->GetConteudo(), QStringLiteral("ação"));

    doc.Limpar();
    EXPECT_EQ(doc.Raiz(), nullptr);
}

TEST(DODaXmlDocument, FileRoundTrip)
{
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("nota ç.xml"));
    TDODaXmlDocument doc(QStringLiteral("nota"));
    doc.Raiz()->AdicionarFilho(QStringLiteral("xNome"))->SetConteudo(QStringLiteral("Açúcar & Café"));
    doc.SalvarArquivo(arquivo);

    TDODaXmlDocument lido;
    lido.CarregarArquivo(arquivo);
    EXPECT_EQ(lido.Raiz()->Filhos().Buscar(QStringLiteral("xNome"))->GetConteudo(), QStringLiteral("Açúcar & Café"));
    EXPECT_FALSE(MessageOf<EDODaXmlException>([&] { lido.CarregarArquivo(dir.filePath(QStringLiteral("falta.xml"))); }).isEmpty());
    EXPECT_EQ(lido.Raiz()->GetNome(), QStringLiteral("nota"));
}

TEST(DODaXmlDocument, ADoctypeIsRefusedFromTextBytesAndFilesAndTheTreeIsKept)
{
    QTemporaryDir dir;
    TDODaXmlDocument doc;
    doc.CarregarTexto(QStringLiteral("<antes/>"));
    const QString casos[] = {
        QStringLiteral("<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]><r>&b;</r>"),
        QStringLiteral("<!DOCTYPE r [<!ENTITY % p SYSTEM \"file:///etc/passwd\"> %p;]><r/>"),
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE r SYSTEM \"r.dtd\"><r/>"),
        QStringLiteral("<!DOCTYPE r><r/>"),
    };
    for (const QString& xml : casos) {
        SCOPED_TRACE(xml.toStdString());
        EXPECT_THAT(MessageOf<EDODaXmlException>([&] { doc.CarregarTexto(xml); }).toStdString(), HasSubstr("DOCTYPE"));
        EXPECT_THAT(MessageOf<EDODaXmlException>([&] { doc.CarregarTexto(xml.toUtf8()); }).toStdString(), HasSubstr("DOCTYPE"));
        const QString arquivo = dir.filePath(QStringLiteral("doc.xml"));
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml.toUtf8());
        f.close();
        EXPECT_THAT(MessageOf<EDODaXmlException>([&] { doc.CarregarArquivo(arquivo); }).toStdString(), HasSubstr("DOCTYPE"));
        ASSERT_NE(doc.Raiz(), nullptr);
        EXPECT_EQ(doc.Raiz()->GetNome(), QStringLiteral("antes"));
    }
    // predefined entities and character references need no declaration
    doc.CarregarTexto(QStringLiteral("<r>&amp;&lt;&#231;</r>"));
    EXPECT_EQ(doc.Raiz()->GetConteudo(), QStringLiteral("&<ç"));
}

TEST(DODaXmlNodeList, RemoveAndErrors)
{
    TDODaXmlDocument doc(QStringLiteral("r"));
    doc.OpcoesGravacao = TDODaXmlSaveOptions{XML_SAVE_NO_DECL};
    TDODaXmlNode* r = doc.Raiz();
    TDODaXmlNode* primeiro = r->AdicionarFilho(QStringLiteral("a"));
    r->AdicionarFilho(QStringLiteral("b"))->AdicionarFilho(QStringLiteral("b1"));
    r->AdicionarFilho(QStringLiteral("c"));
    r->Filhos().Remover(primeiro);
    ASSERT_EQ(r->Filhos().GetQuantidade(), 2);
    EXPECT_EQ(r->Filhos().GetItem(0)->GetNome(), QStringLiteral("b"));
    EXPECT_EQ(r->Filhos().GetItem(1)->GetNome(), QStringLiteral("c"));
    EXPECT_EQ(doc.GetTextoXml().trimmed(), QStringLiteral("<r><b><b1/></b><c/></r>"));

    auto solto = doc.CriarElemento(QStringLiteral("solto"));
    EXPECT_EQ(MessageOf<EDODaXmlException>([&] { r->Filhos().Remover(solto.get()); }), QStringLiteral("Item não se encontra na lista."));
    EXPECT_EQ(MessageOf<EDODaXmlException>([&] { r->AdicionarNamespace(QStringLiteral(" "), QStringLiteral("p")); }),
              QStringLiteral("Erro Namespace não pode ser vazio ou nulo"));
    r->AdicionarNamespace(QStringLiteral("http://a"), QStringLiteral("p"));
    EXPECT_EQ(MessageOf<EDODaXmlException>([&] { r->AdicionarNamespace(QStringLiteral("http://b"), QStringLiteral("p")); }),
              QStringLiteral("Erro ao adicionar namespace"));
    EXPECT_EQ(MessageOf<EDODaXmlException>([&] { TDODaXmlNode(&doc, nullptr); }), QStringLiteral("XmlNode não pode ser nulo."));

    // Setting an attribute again changes its value and keeps one wrapper.
    r->DefinirAtributo(QStringLiteral("Id"), QStringLiteral("1"));
    r->DefinirAtributo(QStringLiteral("Id"), QStringLiteral("2"));
    EXPECT_EQ(r->Atributos().GetQuantidade(), 1);
    EXPECT_EQ(r->Atributos().Buscar(QStringLiteral("Id"))->GetConteudo(), QStringLiteral("2"));
}

TEST(DODaXmlNode, TextAppendedAfterTextKeepsOneWrapper)
{
    TDODaXmlDocument doc(QStringLiteral("r"));
    TDODaXmlNode* r = doc.Raiz();
    r->SetConteudo(QStringLiteral("um"));
    TDODaXmlNode* texto = r->Filhos().GetItem(0);
    TDODaXmlNode* devolvido = r->AnexarFilho(
        std::make_unique<TDODaXmlNode>(&doc, xmlNewDocText(doc.Handle(), reinterpret_cast<const xmlChar*>("dois"))));
    EXPECT_EQ(devolvido, texto);
    EXPECT_EQ(r->Filhos().GetQuantidade(), 1);
    EXPECT_EQ(r->GetConteudo(), QStringLiteral("umdois"));
    r->Filhos().Remover(texto);
    EXPECT_EQ(r->GetConteudo(), QString());
}
