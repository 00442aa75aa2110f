// BOCOM BBM on Bradesco (correspondent 107): the transaction and message records, the fine as a
// share of the face value, CNAB 240 refused, the return read under bank 107 and the code tables.
#include "doda/banking/banks/DODaBancoBocomBBM.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoClass& Bocom(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoBocomBBM);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("0");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("4321");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return boleto.Banco().BancoClass();
}

TDODaTitulo& Titulo(TDODaBoleto& boleto)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QStringLiteral("2"));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    return t;
}

QStringList Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas;
}

} // namespace

TEST(BancoBocomBBM, TransactionAndMessageRecords)
{
    TDODaBoleto boleto;
    Bocom(boleto);
    TDODaTitulo& t = Titulo(boleto);
    t.NumeroDocumento = QStringLiteral("123");
    t.PercentualMulta = 5;
    t.MultaValorFixo = true;
    t.DataDesconto = QDate(1999, 12, 31);
    t.Mensagem = QStringList{QStringLiteral("zero")};
    QStringList linhas = Detalhe(boleto, t);
    ASSERT_EQ(linhas.size(), 2);
    QString d = linhas.at(1);
    ASSERT_EQ(d.size(), 400);
    EXPECT_EQ(d.mid(37, 25).trimmed(), QStringLiteral("123"));
    EXPECT_EQ(d.mid(110, 10).trimmed(), QStringLiteral("123"));
    EXPECT_EQ(d.mid(62, 8), QStringLiteral("23720500"));
    EXPECT_EQ(d.mid(70, 12), QStringLiteral("00000000002P"));
    EXPECT_EQ(d.mid(173, 6), QStringLiteral("000000"));

    // One invoice makes record "1" 444 characters long; three message lines write lines 1 and 2.
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'9');
    t.Mensagem = QStringList{QStringLiteral("zero"), QStringLiteral("um"), QStringLiteral("dois")};
    linhas = Detalhe(boleto, t);
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas.at(1).size(), 444);
    EXPECT_EQ(linhas.at(1).right(44), QString(44, u'9'));
    const QString m = linhas.at(2);
    EXPECT_EQ(m.left(3), QStringLiteral("2UM"));
    EXPECT_EQ(m.mid(81, 4), QStringLiteral("DOIS"));
    EXPECT_EQ(m.mid(161, 160), QString(160, u' '));
    EXPECT_EQ(m.mid(366, 28), QStringLiteral("009012340012345600000000002P"));
    EXPECT_EQ(m.mid(394), QStringLiteral("000003"));
}

TEST(BancoBocomBBM, HeaderTakesTheGuarantorsNameAndNoCnab240)
{
    TDODaBoleto boleto;
    Bocom(boleto);
    Titulo(boleto).Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("Fundo");
    QStringList linhas;
    boleto.Banco().GerarHeaderRemessaCNAB400(7, linhas);
    EXPECT_EQ(linhas.at(0).mid(46, 30).trimmed(), QStringLiteral("FUNDO"));
    EXPECT_EQ(linhas.at(0).mid(76, 18).trimmed(), QStringLiteral("237BRADESCO"));
    EXPECT_EQ(linhas.at(0).mid(108, 9), QStringLiteral("MX0000007"));

    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.GerarRemessaStream(1, out); }),
              QStringLiteral("Não permitido para o layout deste banco."));
}

TEST(BancoBocomBBM, ReturnOnlyUnderBank107)
{
    QString h(400, u' '), t(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01"));
    Put(h, 77, QStringLiteral("237"));
    Put(t, 1, QStringLiteral("9"));
    TDODaBoleto boleto;
    TDODaBancoClass& b = Bocom(boleto);
    QBuffer in;
    in.setData((doda::teste::FecharRetorno({h, t}).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("bocom.ret");
    EXPECT_EQ(MessageOf<platform::Exception>([&] { boleto.LerRetorno(&in); }),
              QStringLiteral("bocom.retnão é um arquivo de retorno do BoComBBM"));
    EXPECT_EQ(b.Numero, 237);
    EXPECT_EQ(b.Nome, QStringLiteral("BRADESCO"));
}

TEST(BancoBocomBBM, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = Bocom(boleto);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoAbatimentoConcedido), QString());
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoBaixadoViaArquivo), QStringLiteral("09-Baixado Automaticamente via Arquivo"));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(11), T::toRetornoOutrasOcorrencias);
    const struct {
        T tipo;
        const char *motivo, *texto;
    } casos[] = {
        {T::toRetornoEntradaRejeitaCEPIrregular, "48", "48-CEP invalido"},
        {T::toRetornoAlteracaoOutrosDadosRejeitada, "48", "48-Cep Inválido"},
        {T::toRetornoLiquidado, "7", "7 - Outros Motivos"},
        {T::toRetornoRegistroRecusado, "AB", "AB - Outros Motivos"},
        {T::toRetornoRegistroRecusado, "07", "Agencia\\Conta\\Digito invalido"},
        {T::toRetornoBaixaRejeitada, "77", "77 - Outros Motivos"},
        {T::toRetornoBaixaRejeitada, "70", "70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoOcorrenciasDoSacado, "116", "116-Pagador aceita/reconhece o faturamento"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(b.DescricaoMotivoRejeicaoCNAB240(c.tipo, QLatin1String(c.motivo)), QString::fromUtf8(c.texto)) << c.motivo;
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaRegistrar), QStringLiteral("01"));
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarValorTitulo), QStringLiteral("20"));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(20), T::toRemessaRegistrar);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(68), T::toRemessaAcertarRateioCredito);
}
