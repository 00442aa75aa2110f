// Bradesco (bank 237): check digit "P", free field, CNAB 400 records and the code tables.
#include "doda/banking/banks/DODaBancoBradesco.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoBradesco& Bradesco(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBradesco);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("0012345"));
    c.ContaDigito = QStringLiteral("6");
    c.CodigoCedente = QStringLiteral("4321");
    boleto.Relogio = [] { return QDateTime(QDate(2024, 1, 15), QTime(8, 0)); };
    return dynamic_cast<TDODaBancoBradesco&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, const char* nossoNumero)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.SetNossoNumero(QLatin1String(nossoNumero));
    t.SetVencimento(QDate(2024, 2, 15));
    t.SetValorDocumento(platform::Currency(1000));
    return t;
}

} // namespace

TEST(BancoBradesco, CheckDigitGivesPForRemainderOne)
{
    const struct {
        const char *carteira, *nosso, *digito, *impresso;
    } casos[] = {
        {"09", "00000000001", "1", "09/00000000001-1"},
        {"09", "00000000002", "P", "09/00000000002-P"},
        {"09", "00000000007", "0", "09/00000000007-0"},
        {"19", "00000000002", "8", "19/00000000002-8"},
    };
    TDODaBoleto boleto;
    TDODaBancoBradesco& banco = Bradesco(boleto);
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, c.carteira, c.nosso);
        EXPECT_EQ(banco.CalcularDigitoNossoNumero(t), QLatin1String(c.digito)) << c.carteira << "/" << c.nosso;
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.impresso));
    }
}

TEST(BancoBradesco, FreeFieldAndRemittanceNossoNumero)
{
    TDODaBoleto boleto;
    TDODaBancoBradesco& banco = Bradesco(boleto);
    TDODaTitulo& t = Titulo(boleto, "09", "2");
    EXPECT_EQ(banco.MontarCampoLivre(t), QStringLiteral("1234090000000000200123450"));
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("1234090000000000200123450"));

    // The bank numbers its own slips: eleven zeros and digit 0 until it has; a slip with a number
    // keeps it, and the printed form always carries the digit.
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    QString nosso, digito;
    TDODaTitulo& semNumero = Titulo(boleto, "09", "0");
    banco.MontarNossoNumeroComDigito(semNumero, nosso, digito);
    EXPECT_EQ(nosso + u'-' + digito, QStringLiteral("00000000000-0"));
    banco.MontarNossoNumeroComDigito(t, nosso, digito);
    EXPECT_EQ(nosso + u'-' + digito, QStringLiteral("00000000002-P"));
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbCliEmite;
    semNumero.SetNossoNumero(QString());
}

TEST(BancoBradesco, TransactionRecordColumns)
{
    TDODaBoleto boleto;
    TDODaBancoBradesco& banco = Bradesco(boleto);
    const struct {
        double multa;
        bool fixa;
        TDODaCodigoJuros juros;
        double mora;
        const char *c66a70, *c161a173;
    } casos[] = {
        {20, true, TDODaCodigoJuros::cjIsento, 0, "20200", "0000000000000"},  // 20.00 on 1000.00 = 2 %
        {2.5, false, TDODaCodigoJuros::cjTaxaMensal, 3, "20250", "0000000000100"},  // 3 % a month: 1.00 a day
        {0, false, TDODaCodigoJuros::cjValorMensal, 45, "00000", "0000000000150"},
        {0, false, TDODaCodigoJuros::cjTaxaDiaria, 0.1, "00000", "0000000000100"},
        {0, false, TDODaCodigoJuros::cjIsento, 2, "00000", "0000000000200"},  // no rule: M itself
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, "09", "2");
        t.PercentualMulta = c.multa;
        t.MultaValorFixo = c.fixa;
        t.CodigoMoraJuros = c.juros;
        t.ValorMoraJuros = c.mora;
        const QString r = banco.GerarRegistroTransacaoCNAB400(t, QStringList{QStringLiteral("h")});
        ASSERT_EQ(r.size(), 400);
        EXPECT_EQ(r.mid(65, 5), QLatin1String(c.c66a70)) << c.multa;
        EXPECT_EQ(r.mid(160, 13), QLatin1String(c.c161a173)) << c.mora;
        EXPECT_EQ(r.mid(70, 12), QStringLiteral("00000000002P"));
        EXPECT_EQ(r.right(6), QStringLiteral("000002"));
    }
}

TEST(BancoBradesco, DetailRecordsAreNumberedInTurn)
{
    TDODaBoleto boleto;
    Bradesco(boleto);
    TDODaTitulo& t = Titulo(boleto, "09", "2");
    t.Mensagem = QStringList{QStringLiteral("Não receber"), QStringLiteral("Após o vencimento"), QStringLiteral("linha 3")};
    t.Sacado().SacadoAvalista().NomeAvalista = QStringLiteral("José");
    t.Sacado().SacadoAvalista().CNPJCPF = QStringLiteral("123.456.789-09");
    t.ListaDadosNFe().New().ChaveNFe = QString(44, u'3');
    Titulo(boleto, "19", "2");
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    const QList<QByteArray> linhas = buffer.data().split('\n');
    ASSERT_EQ(linhas.size(), 7); // header, 1, 2, 7, 1, trailer and the end
    const char* const tipos = "1127199";
    for (int i = 0; i < 6; ++i) {
        const QByteArray l = linhas.at(i).chopped(1);
        EXPECT_EQ(l.at(0), i == 0 ? '0' : tipos[i]) << i;
        const int fim = i == 1 ? 400 : static_cast<int>(l.size());
        EXPECT_EQ(l.mid(fim - 6, 6), QByteArray::number(i + 1).rightJustified(6, '0')) << i;
    }
    EXPECT_EQ(linhas.at(1).size(), 445); // with the NF-e key
    EXPECT_EQ(linhas.at(1).mid(400, 44), QByteArray(44, '3'));
    // The guarantor takes columns 335-394; the accent-free messages stay on the slip.
    EXPECT_EQ(linhas.at(1).mid(334, 19), QByteArray("000012345678909  JO"));
    EXPECT_EQ(t.Mensagem.at(0), QStringLiteral("Nao receber"));
    EXPECT_EQ(linhas.at(2).mid(1, 17), QByteArray("APOS O VENCIMENTO"));
}

TEST(BancoBradesco, OccurrenceCodesFollowTheFileLayout)
{
    TDODaBoleto boleto;
    TDODaBancoBradesco& banco = Bradesco(boleto);
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
        const char *codigoDeVolta, *descricao;
    } casos[] = {
        {TDODaLayoutRemessa::c400, 6, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
        {TDODaLayoutRemessa::c400, 66, T::toRetornoLiquidado, "06", "06-Liquidação Normal"},
        {TDODaLayoutRemessa::c400, 99, T::toRetornoOutrasOcorrencias, "02", "02-Entrada Confirmada"},
        {TDODaLayoutRemessa::c400, 15, T::toRetornoLiquidadoEmCartorio, "15", "15-Liquidação em Cartório"},
        {TDODaLayoutRemessa::c240, 15, T::toRetornoBaixadoFrancoPagamento, "15", "15-Franco de Pagamento"},
        {TDODaLayoutRemessa::c400, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "20",
         "20-Confirmação Recebimento Instrução Sustação de Protesto"},
        {TDODaLayoutRemessa::c240, 20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "46",
         "46-Instrução para Cancelar Protesto Confirmada"},
        {TDODaLayoutRemessa::c240, 48, T::toRemessaTransferenciaCarteira, "48",
         "48-Confirmação de Instrução de Transferência de Carteira/Modalidade de Cobrança"},
        {TDODaLayoutRemessa::c400, 32, T::toRetornoComandoRecusado, "32", "32-Instrução Rejeitada"},
        {TDODaLayoutRemessa::c240, 26, T::toRetornoComandoRecusado, "26", "26-Instrução Rejeitada"},
    };
    for (const auto& c : casos) {
        boleto.LayoutRemessa = c.layout;
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(banco.CodigoParaTipoOcorrencia(c.codigo), c.tipo);
        EXPECT_EQ(banco.TipoOcorrenciaParaCodigo(c.tipo), QLatin1String(c.codigoDeVolta));
        EXPECT_EQ(banco.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.descricao));
    }
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(banco.TipoOcorrenciaParaCodigo(T::toRemessaTransferenciaCarteira), QStringLiteral("02"));

    // Remittance: the code table does not look at the layout; the kind's code does.
    EXPECT_EQ(banco.CodigoParaTipoOcorrenciaRemessa(7), T::toRemessaAlterarControleParticipante);
    EXPECT_EQ(banco.CodigoParaTipoOcorrenciaRemessa(1), T::toRemessaRegistrar);
    EXPECT_EQ(banco.TipoOcorrenciaRemessaParaCodigo(T::toRemessaConcederDesconto), QStringLiteral("01"));
    EXPECT_EQ(banco.TipoOcorrenciaRemessaParaCodigo(T::toRemessaOutrasOcorrencias), QStringLiteral("31"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(banco.TipoOcorrenciaRemessaParaCodigo(T::toRemessaConcederDesconto), QStringLiteral("07"));
    EXPECT_EQ(banco.TipoOcorrenciaRemessaParaCodigo(T::toRemessaRegistrar), QStringLiteral("01"));
}

TEST(BancoBradesco, MotiveTexts)
{
    TDODaBoleto boleto;
    TDODaBancoBradesco& banco = Bradesco(boleto);
    const struct {
        T tipo;
        const char *motivo, *texto;
    } casos[] = {
        {T::toRetornoRegistroRecusado, "08", "Nosso numero invalido"},
        {T::toRetornoRegistroRecusado, "00", "00 - Outros Motivos"},
        {T::toRetornoRegistroConfirmado, "00", "00-Ocorrencia aceita"},
        {T::toRetornoRegistroConfirmado, "P1", "P1-Registrado com QR CODE PIX"},
        {T::toRetornoRegistroConfirmado, "91", "91 - Outros Motivos"},
        {T::toRetornoRegistroConfirmado, "P8",
         "P8-Alteração Não Permitida - QR CODE concluído, removido pelo PSP ou removido pelo usuário recebedor"},
        {T::toRetornoAbatimentoConcedido, "P8", "P8-Alteração não Permitida - QR CODE Pago ou Cancelado"},
        {T::toRetornoAbatimentoConcedido, "01", "01 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, "110", "110-Tarifa reg/pagto Bradesco Expresso"},
        {T::toRetornoDebitoTarifas, "108", "108 - Outros Motivos"},
        {T::toRetornoLiquidado, "XY", "XY - Outros Motivos"},
        {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoBaixadoViaArquivo, "10", "10=Baixa comandada pelo cliente"},
        {T::toRetornoTituloEmSer, "01", "01 - Outros Motivos"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(banco.DescricaoMotivoRejeicaoCNAB240(c.tipo, QLatin1String(c.motivo)), QString::fromUtf8(c.texto))
            << c.motivo;
}

TEST(BancoBradesco, FullNossoNumeroWidthIsPutBackAfterTheRead)
{
    TDODaBoleto boleto;
    TDODaBancoBradesco& banco = Bradesco(boleto);
    QString header = QString(400, u' ');
    header.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
    header.replace(26, 20, QStringLiteral("00000000000000004321"));
    header.replace(76, 3, QStringLiteral("237"));
    QString detalhe = QString(400, u' ');
    detalhe.replace(0, 1, QStringLiteral("1"));
    detalhe.replace(25, 12, QStringLiteral("123400123456"));
    detalhe.replace(70, 12, QStringLiteral("00000000002P"));
    detalhe.replace(108, 2, QStringLiteral("02"));
    const QString trailer = QStringLiteral("9") + QString(399, u' ');
    for (const bool completo : {true, false}) {
        boleto.LerNossoNumeroCompleto = completo;
        boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
        banco.LerArquivoRetornoCNAB400({header, detalhe, trailer});
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        EXPECT_EQ(banco.TamanhoMaximoNossoNum, 11);
        // A value the bank never sent ends the read; the width is put back all the same.
        QString ruim = detalhe;
        ruim.replace(152, 3, QStringLiteral("-12"));
        EXPECT_THROW(banco.LerArquivoRetornoCNAB400({header, ruim, trailer}), EDODaBoleto);
        EXPECT_EQ(banco.TamanhoMaximoNossoNum, 11);
    }
}
