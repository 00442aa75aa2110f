// OFX/OFC statement reader: SGML and XML forms, amounts, movement kinds, memos, documents,
// encodings and the errors the cash-book import sees.
#include "doda/banking/boleto/DODaOFX.h"
#include "doda/banking/boleto/EDODaBoleto.h"

#include "platform/base/Cp1252.h"
#include "platform/base/FormatSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace doda;

namespace {

struct Entrada {
    const char* tipo;
    const char* valor;
    const char* fitid;
    const char* chknum;
    std::vector<const char*> memos;
};

// The same statement as SGML (leaf tags never closed) or as XML.
QByteArray Extrato(const std::vector<Entrada>& entradas, bool xml)
{
    auto folha = [xml](const char* tag, const QString& valor) -> QString {
        QString s = QStringLiteral("<%1>%2").arg(QLatin1String(tag), valor);
        if (xml) s += QStringLiteral("</%1>").arg(QLatin1String(tag));
        return s + QStringLiteral("\n");
    };
    QString t = xml ? QStringLiteral("<?xml version=\"1.0\" encoding=\"US-ASCII\"?>\n<?OFX OFXHEADER=\"200\"?>\n")
                    : QStringLiteral("OFXHEADER:100\nDATA:OFXSGML\nENCODING:USASCII\nCHARSET:1252\n\n");
    t += QStringLiteral("<OFX>\n<SIGNONMSGSRSV1><SONRS>\n<FI>") + folha("ORG", QStringLiteral("Banco Teste"))
         + QStringLiteral("</FI></SONRS></SIGNONMSGSRSV1>\n<BANKMSGSRSV1><STMTTRNRS><STMTRS>\n<BANKACCTFROM>\n")
         + folha("BANKID", QStringLiteral("0341")) + folha("BRANCHID", QStringLiteral("1234"))
         + folha("ACCTID", QStringLiteral("56789-0")) + folha("ACCTTYPE", QStringLiteral("CHECKING"))
         + QStringLiteral("</BANKACCTFROM>\n<BANKTRANLIST>\n")
         + folha("DTSTART", QStringLiteral("20240105120000[-3:GMT]")) + folha("DTEND", QStringLiteral("20240131"));
    for (const Entrada& e : entradas) {
        t += QStringLiteral("<STMTTRN>\n") + folha("TRNTYPE", QLatin1String(e.tipo))
             + folha("DTPOSTED", QStringLiteral("20240110100000[-3:BRT]")) + folha("TRNAMT", QLatin1String(e.valor))
             + folha("FITID", QLatin1String(e.fitid));
        if (e.chknum) t += folha("CHECKNUM", QLatin1String(e.chknum));
        for (const char* m : e.memos) t += folha("MEMO", QString::fromUtf8(m));
        t += QStringLiteral("</STMTTRN>\n");
    }
    t += QStringLiteral("</BANKTRANLIST>\n<LEDGERBAL>") + folha("BALAMT", QStringLiteral("1500.75"))
         + QStringLiteral("</LEDGERBAL>\n</STMTRS></STMTTRNRS></BANKMSGSRSV1>\n</OFX>\n");
    return t.toLatin1();
}

class OFXTest : public ::testing::Test {
protected:
    QString Gravar(const QByteArray& bytes, const QString& nome = QStringLiteral("extrato.ofx"))
    {
        const QString caminho = QDir(tmp.path()).filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return caminho;
    }
    QTemporaryDir tmp;
    TDODaOFX ofx;
};

} // namespace

TEST_F(OFXTest, AmountsKindsMemosAndDocuments)
{
    const struct {
        Entrada e;
        const char* movType;
        qint64 raw;
        const char* documento;
        const char* descricao;
    } casos[] = {
        {{"OTHER", "-12.50", "1", nullptr, {}}, "D", -125000, "1", ""},
        {{"OTHER", "12.50", "2", nullptr, {}}, "C", 125000, "2", ""},
        {{"PAYMENT", "10", "3", nullptr, {}}, "C", 100000, "3", ""},
        {{"DEBIT", "5.00", "4", nullptr, {}}, "D", 50000, "4", ""},
        {{"credit", "-1", "5", nullptr, {}}, "D", -10000, "5", ""},
        {{"CREDIT", "1.234,56", "6", nullptr, {}}, "C", 12345600, "6", ""},
        {{"DEP", "1,234.56", "123\\456", nullptr, {"A", " B "}}, "C", 12345600, "123", "A, B"},
        {{"OUT", "-3", "789", "555", {"Pix enviado"}}, "D", -30000, "555", "Pix enviado"},
    };
    std::vector<Entrada> entradas;
    for (const auto& c : casos) entradas.push_back(c.e);
    ofx.FileOFX = Gravar(Extrato(entradas, false));
    ASSERT_TRUE(ofx.Import());
    ASSERT_EQ(ofx.Count(), int(std::size(casos)));
    for (int i = 0; i < ofx.Count(); ++i) {
        const TOFXItem& it = ofx.Get(i);
        SCOPED_TRACE(casos[i].e.valor);
        EXPECT_EQ(it.TransType, QLatin1String(casos[i].e.tipo));
        EXPECT_EQ(it.MovType, QLatin1String(casos[i].movType));
        EXPECT_EQ(it.Value.raw(), casos[i].raw);
        EXPECT_EQ(it.ID, QLatin1String(casos[i].e.fitid));
        EXPECT_EQ(it.Document, QLatin1String(casos[i].documento));
        EXPECT_EQ(it.Description, QLatin1String(casos[i].descricao));
        EXPECT_EQ(it.MovDate, QDate(2024, 1, 10));
    }
    EXPECT_EQ(ofx.BankID, QStringLiteral("0341"));
    EXPECT_EQ(ofx.BankName, QStringLiteral("Banco Teste"));
    EXPECT_EQ(ofx.BranchID, QStringLiteral("1234"));
    EXPECT_EQ(ofx.AccountID, QStringLiteral("56789-0"));
    EXPECT_EQ(ofx.AccountType, QStringLiteral("CHECKING"));
    EXPECT_EQ(ofx.DateStart, platform::DateToStr(QDate(2024, 1, 5)));
    EXPECT_EQ(ofx.DateEnd, platform::DateToStr(QDate(2024, 1, 31)));
    EXPECT_EQ(ofx.FinalBalance, QStringLiteral("1500.75"));
}

TEST_F(OFXTest, SgmlAndXmlFormsGiveTheSameEntries)
{
    const std::vector<Entrada> entradas{{"CREDIT", "100.00", "A1", nullptr, {"Dep\xC3\xB3sito"}},
                                        {"DEBIT", "-20.5", "A2\\x", "9", {"Tarifa", "mensal"}}};
    ofx.FileOFX = Gravar(Extrato(entradas, false), QStringLiteral("a.ofx"));
    ASSERT_TRUE(ofx.Import());
    TDODaOFX xml;
    xml.FileOFX = Gravar(Extrato(entradas, true), QStringLiteral("b.ofx"));
    ASSERT_TRUE(xml.Import());
    ASSERT_EQ(ofx.Count(), 2);
    ASSERT_EQ(xml.Count(), 2);
    for (int i = 0; i < 2; ++i) {
        const TOFXItem& a = ofx.Get(i);
        const TOFXItem& b = xml.Get(i);
        EXPECT_EQ(a.TransType, b.TransType);
        EXPECT_EQ(a.MovType, b.MovType);
        EXPECT_EQ(a.MovDate, b.MovDate);
        EXPECT_EQ(a.Value, b.Value);
        EXPECT_EQ(a.ID, b.ID);
        EXPECT_EQ(a.Document, b.Document);
        EXPECT_EQ(a.Description, b.Description);
    }
    EXPECT_EQ(xml.Get(1).Description, QStringLiteral("Tarifa, mensal"));
    EXPECT_EQ(xml.Get(0).Description, QStringLiteral("Depósito"));  // Latin-1 bytes, single-byte text
    EXPECT_EQ(xml.BankID, ofx.BankID);
    EXPECT_EQ(xml.DateStart, ofx.DateStart);
    EXPECT_EQ(xml.FinalBalance, ofx.FinalBalance);
}

TEST_F(OFXTest, DeclaredEncodingsAreHonoured)
{
    const QString memo = QStringLiteral("Pão de açúcar");
    auto extrato = [&](const QByteArray& cabecalho, const QByteArray& texto) -> QByteArray {
        return cabecalho + "<OFX><STMTTRN><TRNTYPE>DEBIT</TRNTYPE><TRNAMT>-1</TRNAMT><MEMO>" + texto
               + "</MEMO></STMTTRN></OFX>";
    };
    const struct {
        QByteArray bytes;
    } casos[] = {
        {extrato("OFXHEADER:100\nENCODING:UTF-8\n\n", memo.toUtf8())},
        {extrato("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n", memo.toUtf8())},
        {extrato("<?xml version='1.0' encoding='ISO-8859-1'?>\n", memo.toLatin1())},
        {extrato("OFXHEADER:100\nENCODING:USASCII\nCHARSET:1252\n\n", platform::ToCp1252(memo))},
    };
    for (const auto& c : casos) {
        ofx.FileOFX = Gravar(c.bytes);
        ASSERT_TRUE(ofx.Import());
        ASSERT_EQ(ofx.Count(), 1);
        EXPECT_EQ(ofx.Get(0).Description, memo) << c.bytes.left(40).toStdString();
    }
}

TEST_F(OFXTest, ErrorsAndFieldsOfAnEarlierFile)
{
    ofx.FileOFX = QDir(tmp.path()).filePath(QStringLiteral("nada.ofx"));
    try {
        ofx.Import();
        FAIL() << "sem erro";
    } catch (const EDODaBoleto& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Arquivo não encontrado!"));
    }

    ofx.FileOFX = Gravar(Extrato({{"CREDIT", "1", "1", nullptr, {}}}, false));
    ASSERT_TRUE(ofx.Import());
    EXPECT_EQ(ofx.BankID, QStringLiteral("0341"));

    // A statement of another account that names no bank: nothing of the first one stays.
    ofx.FileOFX = Gravar("<OFX><BANKTRANLIST><STMTTRN><TRNTYPE>DEBIT<TRNAMT>-2</STMTTRN></BANKTRANLIST></OFX>");
    ASSERT_TRUE(ofx.Import());
    EXPECT_EQ(ofx.BankID, QString());
    EXPECT_EQ(ofx.AccountID, QString());
    EXPECT_EQ(ofx.FinalBalance, QString());
    ASSERT_EQ(ofx.Count(), 1);

    ofx.FileOFX = Gravar("<OFX><STMTTRN><TRNTYPE>DEBIT<TRNAMT>-2<MEMO>sem fim");
    try {
        ofx.Import();
        FAIL() << "sem erro";
    } catch (const EDODaBoleto& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("Lançamento <STMTTRN> sem o fim </STMTTRN>"))) << e.message().toStdString();
    }

    ofx.FileOFX = Gravar("<OFX><STMTTRN><TRNAMT>doze</STMTTRN></OFX>");
    EXPECT_THROW(ofx.Import(), platform::Exception);
    ofx.FileOFX = Gravar("<OFX><STMTTRN><DTPOSTED>20241340</STMTTRN></OFX>");
    EXPECT_THROW(ofx.Import(), platform::Exception);
    ofx.FileOFX = Gravar("<OFX><DTSTART>2024XX01</OFX>");
    EXPECT_THROW(ofx.Import(), platform::Exception);

    // Text without an OFX or OFC tag: false and no entries, even with entry tags in it.
    ofx.FileOFX = Gravar("<STMTTRN><TRNAMT>1</STMTTRN>");
    EXPECT_FALSE(ofx.Import());
    EXPECT_EQ(ofx.Count(), 0);
    ofx.FileOFX = Gravar("<OFC><STMTTRN><TRNAMT>1</STMTTRN></OFC>");
    EXPECT_TRUE(ofx.Import());
    EXPECT_EQ(ofx.Count(), 1);
}

TEST_F(OFXTest, CharacterReferencesAndValuesBrokenOverLines)
{
    const struct {
        const char* memo;
        const char* descricao;
    } casos[] = {
        {"DEPOSITO &amp; TRANSFERENCIA &lt;ONLINE&gt;", "DEPOSITO & TRANSFERENCIA <ONLINE>"},
        {"PIX &#65;&#x42;C &quot;X&quot; &apos;Y&apos; &#xE7;", "PIX ABC \"X\" 'Y' ç"},
        {"&amp;lt; fica &lt;", "&lt; fica <"},
        {"R&D &nbsp; &#0; &#xD800; &;", "R&D &nbsp; &#0; &#xD800; &;"},
    };
    std::vector<Entrada> entradas;
    for (const auto& c : casos) entradas.push_back({"DEBIT", "-1", "1", nullptr, {c.memo}});
    for (const bool xml : {false, true}) {
        SCOPED_TRACE(xml);
        ofx.FileOFX = Gravar(Extrato(entradas, xml));
        ASSERT_TRUE(ofx.Import());
        ASSERT_EQ(ofx.Count(), int(std::size(casos)));
        for (int i = 0; i < ofx.Count(); ++i)
            EXPECT_EQ(ofx.Get(i).Description, QString::fromUtf8(casos[i].descricao));
    }

    // A value on the lines after its tag, the closing tag on a line of its own.
    ofx.FileOFX = Gravar("<OFX>\n<BANKID>\n  0341\n</BANKID>\n<STMTTRN>\n<TRNTYPE>\n  OTHER\n</TRNTYPE>\n"
                         "<TRNAMT>\n -42.00\n</TRNAMT>\n<NAME>\n  Posto Central\n</NAME>\n"
                         "<MEMO>Abastecimento\r\n   frota 7\r\n</MEMO>\n<FITID>\n77\n</FITID>\n</STMTTRN>\n</OFX>\n");
    ASSERT_TRUE(ofx.Import());
    EXPECT_EQ(ofx.BankID, QStringLiteral("0341"));
    ASSERT_EQ(ofx.Count(), 1);
    const TOFXItem& item = ofx.Get(0);
    EXPECT_EQ(item.Name, QStringLiteral("Posto Central"));
    EXPECT_EQ(item.Value.raw(), -420000);
    EXPECT_EQ(item.MovType, QStringLiteral("D"));
    EXPECT_EQ(item.Description, QStringLiteral("Abastecimento frota 7"));
    EXPECT_EQ(item.ID, QStringLiteral("77"));
    EXPECT_EQ(item.Document, QStringLiteral("77"));
}

TEST_F(OFXTest, FileOverTheSizeLimitIsRefusedUnread)
{
    const QString caminho = Gravar(Extrato({{"CREDIT", "1", "1", nullptr, {}}}, false));
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(TDODaOFX::TamanhoMaximoArquivo + 1));  // sparse: nothing is written
    }
    ofx.FileOFX = caminho;
    try {
        ofx.Import();
        FAIL() << "sem erro";
    } catch (const EDODaBoleto& e) {
        EXPECT_EQ(e.message(), QStringLiteral("O extrato excede o tamanho máximo de 64 MB: ") + caminho);
    }
    EXPECT_EQ(ofx.Count(), 0);
}
