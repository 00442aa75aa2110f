// The layouts on Bradesco's: Athena, Multiplica and Petra (own header, one-record detail without
// the beneficiary's account), QI Tech SCD (bank 329, its place of payment and motive texts) and
// UY3 (bank 457), and the return driver's switch among them.
#include "doda/banking/banks/DODaBancoAthenaBradesco.h"
#include "doda/banking/banks/DODaBancoQITechSCD.h"
#include "doda/banking/banks/DODaBancoUY3.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

void Preparar(TDODaBoleto& boleto, TDODaTipoCobranca tipo)
{
    boleto.Banco().SetTipoCobranca(tipo);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("4321");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.DataArquivo = QDate(2024, 1, 2);
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
}

TDODaTitulo& Titulo(TDODaBoleto& boleto)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QStringLiteral("2"));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.SeuNumero = QStringLiteral("PED-1");
    t.Mensagem = QStringList{QStringLiteral("zero"), QStringLiteral("um")};
    t.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Fundo");
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'9');
    return t;
}

QStringList Remessa(TDODaTipoCobranca tipo)
{
    TDODaBoleto boleto;
    Preparar(boleto, tipo);
    TDODaTitulo& t = Titulo(boleto);
    QStringList linhas;
    boleto.Banco().GerarHeaderRemessaCNAB400(3, linhas);
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas;
}

} // namespace

TEST(BancosBradescoDerivados, CessionHeaderAndOneRecordDetail)
{
    const QStringList bradesco = Remessa(TDODaTipoCobranca::cobBradesco);
    ASSERT_EQ(bradesco.size(), 4);
    const struct {
        TDODaTipoCobranca tipo;
        const char* nome;
    } casos[] = {{TDODaTipoCobranca::cobBancoAthenaBradesco, "ATHENABANCO    "},
                 {TDODaTipoCobranca::cobBancoMultiplicaBradesco, "MULTIPLICABANCO"},
                 {TDODaTipoCobranca::cobBancoPetraBradesco, "PETRABANCO     "}};
    for (const auto& c : casos) {
        const QStringList linhas = Remessa(c.tipo);
        SCOPED_TRACE(c.nome);
        // No message record "2" and no guarantor record "7".
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas.at(0).mid(76, 18), QStringLiteral("237") + QLatin1String(c.nome));
        // Today's date, not the file date.
        EXPECT_EQ(linhas.at(0).mid(94, 6), QStringLiteral("050324"));
        EXPECT_EQ(linhas.at(0).mid(107, 10), QStringLiteral(" MX0000003"));
        const QString d = linhas.at(1);
        ASSERT_EQ(d.size(), 444);
        EXPECT_EQ(d.left(20), bradesco.at(1).left(20));
        EXPECT_EQ(d.mid(20, 17), QString(17, u'0'));
        EXPECT_EQ(d.mid(37), bradesco.at(1).mid(37));
    }
}

TEST(BancosBradescoDerivados, QITechAndUY3)
{
    TDODaBoleto boleto;
    Preparar(boleto, TDODaTipoCobranca::cobBancoQITechSCD);
    TDODaBancoClass& q = boleto.Banco().BancoClass();
    EXPECT_EQ(q.TextoLocalPagamento(), QStringLiteral("Pagável preferencialmente na QI SCD"));
    EXPECT_EQ(q.DescricaoMotivoRejeicaoCNAB240(T::toRetornoDebitoTarifas, QStringLiteral("110")),
              QStringLiteral("110-Tarifa reg/pagto QI Tech"));
    EXPECT_EQ(q.DescricaoMotivoRejeicaoCNAB240(T::toRetornoDebitoTarifas, QStringLiteral("13")),
              QStringLiteral("13-Tarifa titulo pago no QI Tech"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(Titulo(boleto)).left(3), QStringLiteral("329"));

    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoUY3);
    EXPECT_EQ(boleto.Banco().CodigoBarras44(boleto.ListadeBoletos(0)).left(3), QStringLiteral("457"));
    QStringList linhas;
    boleto.Banco().GerarHeaderRemessaCNAB400(1, linhas);
    EXPECT_EQ(linhas.at(0).mid(76, 6), QStringLiteral("457UY3"));
}

TEST(BancosBradescoDerivados, ReturnSwitchesByBankNumber)
{
    const struct {
        const char* numero;
        TDODaTipoCobranca tipo;
    } casos[] = {{"329", TDODaTipoCobranca::cobBancoQITechSCD},
                 {"457", TDODaTipoCobranca::cobBancoUY3},
                 {"237", TDODaTipoCobranca::cobBradesco}};
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        Preparar(boleto, TDODaTipoCobranca::cobBancoAthenaBradesco);
        if (QLatin1String(c.numero) == QLatin1String("237"))
            boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoUY3);
        boleto.LeCedenteRetorno = true;
        QString h(400, u' '), t(400, u' ');
        Put(h, 1, QStringLiteral("02RETORNO01"));
        Put(h, 77, QLatin1String(c.numero));
        Put(t, 1, QStringLiteral("9"));
        QBuffer in;
        in.setData((doda::teste::FecharRetorno({h, t}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
        in.open(QIODevice::ReadOnly);
        boleto.NomeArqRetorno = QStringLiteral("r.ret");
        boleto.LerRetorno(&in);
        EXPECT_EQ(boleto.Banco().TipoCobranca(), c.tipo) << c.numero;
    }
}
