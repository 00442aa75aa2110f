// Asaas (bank 461): the free field and printed fields, no agency digit needed, and the refusal of
// every CNAB file with the layout's own exception.
#include "doda/banking/banks/DODaBancoAsaas.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "support/message_of.h"

#include <QBuffer>

#include "BancoTeste.h"

#include <gtest/gtest.h>

using namespace doda;

namespace {

TDODaTitulo& Asaas(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoAsaas);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    c.SetAgencia(QStringLiteral("0012"));
    c.SetConta(QStringLiteral("0004567"));
    c.ContaDigito = QStringLiteral("8");
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QStringLiteral("123"));
    t.SetVencimento(QDate(2025, 3, 1));
    t.SetValorDocumento(platform::Currency(10));
    return t;
}

} // namespace

TEST(BancoAsaas, FreeFieldAndPrintedFields)
{
    TDODaBoleto boleto;
    TDODaTitulo& t = Asaas(boleto);
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("111") + QString(11, u'0') + QStringLiteral("000000123") + QStringLiteral("09"));
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("000000123"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0012 / 4567-8"));
    boleto.Cedente().SetConta(QStringLiteral("0000000"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0012 / 0-8"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { t.SetNossoNumero(QStringLiteral("1234567890")); }),
              QStringLiteral("Tamanho Máximo do Nosso Número é: 9"));
}

TEST(BancoAsaas, FilesAreRefused)
{
    TDODaBoleto boleto;
    Asaas(boleto);
    boleto.Cedente().AgenciaDigito.clear();
    for (const auto layout : {TDODaLayoutRemessa::c400, TDODaLayoutRemessa::c240}) {
        boleto.LayoutRemessa = layout;
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        // The validations pass without an agency digit; the header refuses.
        EXPECT_EQ(MessageOf<EDODaBoletoAsaasException>([&] { boleto.GerarRemessaStream(1, out); }),
                  QStringLiteral("ESSE METODO TDODaBancoAsaas Remessa CNAB%1 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE")
                      .arg(layout == TDODaLayoutRemessa::c400 ? 400 : 240));
    }
    QString h(400, u' ');
    h.replace(0, 9, QStringLiteral("02RETORNO"));
    h.replace(76, 3, QStringLiteral("461"));
    QString t(400, u' ');
    t[0] = u'9';
    QBuffer in;
    in.setData((doda::teste::FecharRetorno({h, t}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("asaas.ret");
    EXPECT_EQ(MessageOf<EDODaBoletoAsaasException>([&] { boleto.LerRetorno(&in); }),
              QStringLiteral("ESSE METODO TDODaBancoAsaas Retorno CNAB400 NÃO ESTÁ IMPLEMENTADO NESSA CLASSE"));
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);
}
