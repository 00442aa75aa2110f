// Cora (bank 403): the printed nosso número after the beneficiary's CNPJ/CPF root, the barcode,
// and the refusal of every CNAB file with the layout's own exception.
#include "doda/banking/banks/DODaBancoCora.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "support/message_of.h"

#include <QBuffer>

#include "BancoTeste.h"

#include <gtest/gtest.h>

using namespace doda;

namespace {

TDODaTitulo& Cora(TDODaBoleto& boleto, const QString& documento)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoCora);
    boleto.Cedente().Nome = QStringLiteral("Padaria");
    boleto.Cedente().TipoInscricao = documento.size() > 14 ? TDODaPessoaCedente::pJuridica : TDODaPessoaCedente::pFisica;
    boleto.Cedente().SetCNPJCPF(documento);
    boleto.Cedente().SetAgencia(QStringLiteral("0001"));
    boleto.Cedente().AgenciaDigito = QStringLiteral("0");
    boleto.Cedente().SetConta(QStringLiteral("12345"));
    boleto.Cedente().ContaDigito = QStringLiteral("6");
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("01"));
    t.SetNossoNumero(QStringLiteral("123"));
    t.SetVencimento(QDate(2025, 2, 22));
    t.SetValorDocumento(platform::Currency(10));
    return t;
}

} // namespace

TEST(BancoCora, PrintedFieldsAndBarcode)
{
    TDODaBoleto boleto;
    TDODaTitulo& t = Cora(boleto, QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("123456780000000123"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0001"));
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    ASSERT_EQ(codigo.size(), 44);
    EXPECT_EQ(codigo.left(4), QStringLiteral("4039"));
    EXPECT_EQ(codigo.mid(5, 4), QStringLiteral("1000"));
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000001000"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("00000123456780000000123") + QStringLiteral("01"));

    TDODaBoleto cpf;
    EXPECT_EQ(cpf.Banco().NossoNumeroFormatado(Cora(cpf, QStringLiteral("123.456.789-09"))),
              QStringLiteral("123456780000000123"));

    // Without a document the barcode would be short: refused rather than printed.
    TDODaBoleto semDocumento;
    TDODaTitulo& s = Cora(semDocumento, QString());
    EXPECT_FALSE(MessageOf<EDODaBoleto>([&] { semDocumento.Banco().CodigoBarras44(s); }).isEmpty());
}

TEST(BancoCora, FilesAreRefused)
{
    TDODaBoleto boleto;
    Cora(boleto, QStringLiteral("12.345.678/0001-95"));
    for (const auto layout : {TDODaLayoutRemessa::c400, TDODaLayoutRemessa::c240}) {
        boleto.LayoutRemessa = layout;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        const QString esperado = layout == TDODaLayoutRemessa::c400 ? QStringLiteral("Remessa 400") : QStringLiteral("Remessa 240");
        EXPECT_EQ(MessageOf<EDODaBoletoCoraException>([&] { boleto.GerarRemessaStream(1, out); }),
                  QStringLiteral("ESSE METODO TDODaBancoCora ") + esperado + QStringLiteral(" NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"));
    }
    for (int largura : {400, 240}) {
        QString h(largura, u' ');
        if (largura == 400) {
            h.replace(0, 9, QStringLiteral("02RETORNO"));
            h.replace(76, 3, QStringLiteral("403"));
        } else {
            h.replace(0, 3, QStringLiteral("403"));
            h[142] = u'2';
        }
        QString t(largura, u' ');
        t[0] = u'9';
        if (largura == 240)
            t.replace(0, 8, QStringLiteral("40399999"));
        QBuffer in;
        in.setData((doda::teste::FecharRetorno({h, t}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("cora.ret");
        EXPECT_EQ(MessageOf<EDODaBoletoCoraException>([&] { boleto.LerRetorno(&in); }),
                  QStringLiteral("ESSE METODO TDODaBancoCora Retorno %1 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE").arg(largura));
        EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
    }
}
