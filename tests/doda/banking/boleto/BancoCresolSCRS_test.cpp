// Cresol SC/RS: slips of bank 133 issued under Bradesco (237). The check digit with its "P", the
// barcode, the CNAB 400 remittance, the refused CNAB 240 detail, the code tables and the return.
#include "doda/banking/banks/DODaBancoCresolSCRS.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"
#include "BancoTeste.h"
#include "support/message_of.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Linha;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoCresolSCRS& Cresol(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoCresolSCRS);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Loja Exemplo");
    c.SetAgencia(QStringLiteral("01234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("0012345"));
    c.ContaDigito = QStringLiteral("X");
    c.Convenio = QStringLiteral("1234");
    boleto.Relogio = [] { return QDateTime(QDate(2025, 3, 10), QTime(8, 30, 0)); };
    return dynamic_cast<TDODaBancoCresolSCRS&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* nosso, const char* valor)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("09"));
    t.SetNossoNumero(QLatin1String(nosso));
    t.SetVencimento(QDate(2025, 3, 10));
    t.SetValorDocumento(platform::Currency::FromString(QLatin1String(valor), u'.'));
    return t;
}

QStringList Remessa(TDODaBoleto& boleto, int numero)
{
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(numero, buffer);
    return QString::fromLatin1(buffer.data()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

QString Col(const QString& linha, int de, int ate)
{
    return linha.mid(de - 1, ate - de + 1);
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData(doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("retorno.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoCresolSCRS, CheckDigitBarcodeAndPrintedTexts)
{
    TDODaBoleto boleto;
    TDODaBancoCresolSCRS& l = Cresol(boleto);
    const struct {
        const char *nosso, *digito;
    } casos[] = {{"1", "1"}, {"2", "P"}, {"7", "0"}, {"3", "8"}};
    for (const auto& c : casos)
        EXPECT_EQ(l.CalcularDigitoNossoNumero(Titulo(boleto, c.nosso, "1.00")), QLatin1String(c.digito)) << c.nosso;
    EXPECT_EQ(l.NossoNumeroFormatado(boleto.ListadeBoletos(1)), QStringLiteral("09/00000000002-P"));

    TDODaTitulo& t = Titulo(boleto, "1", "150.50");
    EXPECT_EQ(l.CodigoBarras44(t), QStringLiteral("23791101600000150501234090000000000100123450"));
    EXPECT_EQ(l.AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/0012345-X"));
    boleto.Cedente().SetConta(QStringLiteral("12"));
    boleto.Cedente().SetAgencia(QStringLiteral("12345"));
    EXPECT_EQ(l.MontarCampoLivre(t), QStringLiteral("1234") + QStringLiteral("09") + QStringLiteral("00000000001")
                                         + QStringLiteral("0000012") + QStringLiteral("0"));
    EXPECT_EQ(l.TextoLocalPagamento(), QStringLiteral("Pagar preferencialmente nas agencias do Bradesco"));
    EXPECT_EQ(MessageOf<platform::Exception>([&] { l.GerarDetalheRemessaCNAB240(t); }),
              QStringLiteral("CNAB 240 não implementado para esse Banco!"));
}

TEST(BancoCresolSCRS, Cnab400Remittance)
{
    TDODaBoleto boleto;
    Cresol(boleto);
    TDODaTitulo& a = Titulo(boleto, "1", "250.00");
    a.OcorrenciaOriginal().Tipo = T::toRemessaAlterarValorTitulo;
    a.EspecieDoc = QStringLiteral(" DM ");
    a.PercentualMulta = 5;
    a.MultaValorFixo = true;
    a.DataDesconto = QDate(2024, 5, 15);
    a.Mensagem = QStringList{QStringLiteral("um"), QStringLiteral("dois")};
    a.Sacado().NomeSacado = QStringLiteral("josé");
    TDODaTitulo& b = Titulo(boleto, "2", "1.00");
    b.OcorrenciaOriginal().Tipo = T::toRemessaCancelarDesconto;
    b.EspecieDoc = QStringLiteral("XYZ");
    b.PercentualMulta = 5;
    const QStringList linhas = Remessa(boleto, 5);
    ASSERT_EQ(linhas.size(), 5);
    const QString& h = linhas.at(0);
    EXPECT_EQ(Col(h, 27, 46), QStringLiteral("00000000000000001234"));
    EXPECT_EQ(Col(h, 47, 76), QString(18, u' ') + QStringLiteral("LOJA EXEMPLO"));
    EXPECT_EQ(Col(h, 77, 94), QStringLiteral("237BRADESCO") + QString(7, u' '));
    EXPECT_EQ(Col(h, 111, 117), QStringLiteral("0000005"));
    const QString& d = linhas.at(1);
    EXPECT_EQ(Col(d, 21, 37), QStringLiteral("0009012340012345X"));
    EXPECT_EQ(Col(d, 66, 82), QStringLiteral("20200000000000011"));
    EXPECT_EQ(Col(d, 109, 110), QStringLiteral("20"));
    EXPECT_EQ(Col(d, 148, 149), QStringLiteral("02"));
    EXPECT_EQ(Col(d, 174, 179), QStringLiteral("150524"));
    EXPECT_EQ(Col(d, 235, 238), QStringLiteral("JOSÉ"));
    EXPECT_EQ(Col(d, 395, 400), QStringLiteral("000002"));
    const QString& m = linhas.at(2);
    EXPECT_EQ(Col(m, 1, 5), QStringLiteral("2DOIS"));
    EXPECT_EQ(Col(m, 82, 321), QString(240, u' '));
    EXPECT_EQ(Col(m, 367, 400), QStringLiteral("009012340012345X000000000011000003"));
    const QString& e = linhas.at(3);
    EXPECT_EQ(Col(e, 66, 70), QStringLiteral("20500"));
    EXPECT_EQ(Col(e, 109, 110), QStringLiteral("01"));
    EXPECT_EQ(Col(e, 148, 149), QStringLiteral("XY"));
    EXPECT_EQ(Col(e, 174, 179), QStringLiteral("000000"));
    EXPECT_EQ(Col(linhas.at(4), 395, 400), QStringLiteral("000005"));
}

TEST(BancoCresolSCRS, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoCresolSCRS& l = Cresol(boleto);
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(15), T::toRetornoBaixadoFrancoPagamento);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(20), T::toRetornoRecebimentoInstrucaoSustarProtesto);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoRecebimentoInstrucaoSustarProtesto),
              QStringLiteral("46-Instrução para Cancelar Protesto Confirmada"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoProtestoImediatoFalencia), QStringLiteral("47"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoEntradaRejeitaCEPIrregular), QStringLiteral("02"));
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(15), T::toRetornoLiquidadoEmCartorio);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(6), T::toRetornoLiquidado);
    EXPECT_EQ(l.CodigoParaTipoOcorrencia(99), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(l.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoProtestoImediatoFalencia), QStringLiteral("25"));
    EXPECT_EQ(l.TipoOcorrenciaParaCodigo(T::toRetornoRecebimentoInstrucaoSustarProtesto), QStringLiteral("20"));
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(20), T::toRemessaRegistrar);
    EXPECT_EQ(l.CodigoParaTipoOcorrenciaRemessa(31), T::toRemessaOutrasOcorrencias);

    const struct {
        TDODaTipoOcorrencia tipo;
        const char *codigo, *texto;
    } motivos[] = {
        {T::toRetornoRegistroConfirmado, "00", "00-Ocorrência aceita, entrada confirmada"},
        {T::toRetornoRegistroConfirmado, "A6", "A6-Código do Convenente Inválido ou Encerrado"},
        {T::toRetornoRegistroConfirmado, "a6", "a6 - Outros Motivos"},
        {T::toRetornoLiquidado, "20", "20 - Outros Motivos"},
        {T::toRetornoLiquidado, "33", "33-Liquidação na Internet (Home banking)"},
        {T::toRetornoBaixaRejeitada, "77", "70-Transferencia para desconto nao permitido para a carteira"},
        {T::toRetornoBaixaRejeitada, "70", "70 - Outros Motivos"},
        {T::toRetornoDebitoTarifas, "00", "00 - Outros Motivos"},
        {T::toRetornoEntradaNegativacaoRejeitada, "S2", "S2 - Motivos não identificados"},
        {T::toRetornoEntradaNegativacaoRejeitada, "S1", "S1 – Rejeitado pela empresa de negativação parceira."},
        {T::toRetornoOutrasOcorrencias, "5", "05 - Motivos não identificados"},
        {T::toRetornoAbatimentoConcedido, "123", "12 - Outros Motivos"},
        {T::toRetornoOcorrenciasDoSacado, "116", "116-Sacado aceita/reconhece o faturamento"},
    };
    for (const auto& m : motivos)
        EXPECT_EQ(l.DescricaoMotivoRejeicaoCNAB240(m.tipo, QLatin1String(m.codigo)), QString::fromUtf8(m.texto)) << m.codigo;
}

namespace {

QString Header(const char* banco)
{
    QString h = Linha(400);
    Put(h, 1, QStringLiteral("02RETORNO"));
    Put(h, 27, QStringLiteral("00000000000000012345"));
    Put(h, 77, QLatin1String(banco));
    Put(h, 95, QStringLiteral("120325"));
    Put(h, 109, QStringLiteral("00031"));
    return h;
}

QString Detalhe(const char* inscricao, const char* ocorrencia, const char* motivos, const char* aceite = " ")
{
    QString d = Linha(400);
    Put(d, 1, QStringLiteral("1"));
    Put(d, 2, QLatin1String(inscricao));
    Put(d, 4, QStringLiteral("12345678901234"));
    Put(d, 22, QStringLiteral("009012340012345X"));
    Put(d, 71, QStringLiteral("00000000001"));
    Put(d, 109, QLatin1String(ocorrencia));
    Put(d, 147, QStringLiteral("000000"));
    Put(d, 153, QStringLiteral("0000000015050"));
    Put(d, 295, QLatin1String(aceite));
    Put(d, 296, QStringLiteral("000000"));
    Put(d, 319, QLatin1String(motivos));
    return d;
}

QString Trailer()
{
    QString t = Linha(400);
    Put(t, 1, QStringLiteral("9"));
    return t;
}

} // namespace

TEST(BancoCresolSCRS, Cnab400Return)
{
    TDODaBoleto boleto;
    Cresol(boleto);
    boleto.Cedente().Convenio = QStringLiteral("12.345");
    QString dois = Linha(400);
    Put(dois, 1, QStringLiteral("2"));
    Ler(boleto, {Header("237"), Detalhe("02", "06", "00000000  "), Detalhe("11", "03", "00  0800  "),
                 Detalhe("02", "19", "01", "A"), dois, Detalhe("02", "19", "", " "), Trailer()});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 4);
    const TDODaTitulo& a = boleto.ListadeBoletos(0);
    EXPECT_EQ(a.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(a.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(a.DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("00-Ocorrência aceita, liquidação normal")});
    EXPECT_EQ(a.ValorDocumento(), platform::Currency::FromString(QStringLiteral("150.50"), u'.'));
    EXPECT_EQ(a.Carteira(), QStringLiteral("09"));
    EXPECT_FALSE(a.Vencimento().isValid());
    EXPECT_FALSE(a.DataCredito.isValid());
    const TDODaTitulo& b = boleto.ListadeBoletos(1);
    EXPECT_EQ(b.MotivoRejeicaoComando, (QStringList{"00", "08"}));
    EXPECT_EQ(b.DescricaoMotivoRejeicaoComando, (QStringList{"Sem Motivo", "08-Nosso Número Inválido"}));
    EXPECT_EQ(boleto.ListadeBoletos(2).DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("A - Aceito")});
    EXPECT_EQ(boleto.ListadeBoletos(3).MotivoRejeicaoComando, QStringList{QStringLiteral(" ")});
    EXPECT_EQ(boleto.ListadeBoletos(3).DescricaoMotivoRejeicaoComando, QStringList{QStringLiteral("D - Desprezado")});
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
    EXPECT_EQ(boleto.NumeroArquivo, 31);

    // Another bank, another company code, a file cut before its trailer: refused, slips kept.
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header("341"), Trailer()}); }),
              QStringLiteral("Arquivo de retorno de banco diferente do Cedente"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { boleto.Banco().BancoClass().LerArquivoRetornoCNAB400({Header("341"), Trailer()}); }),
              QStringLiteral("retorno.retnão é um arquivo de retorno do Bradesco"));
    boleto.Cedente().Convenio = QStringLiteral("999");
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header("237"), Detalhe("02", "06", ""), Trailer()}); }),
              QStringLiteral("Código da Empresa do arquivo inválido"));
    EXPECT_EQ(MessageOf<EDODaBoleto>([&] { Ler(boleto, {Header("237"), Detalhe("02", "06", "")}); }),
              QStringLiteral("retorno.ret: a última linha não é o trailer do arquivo de retorno"));
    // A value column the bank never writes is not read as a payment.
    boleto.Cedente().Convenio = QStringLiteral("12345");
    QString hostil = Detalhe("02", "06", "");
    Put(hostil, 254, QStringLiteral("+000000001000"));
    EXPECT_THROW(Ler(boleto, {Header("237"), hostil, Trailer()}), std::exception);
    EXPECT_EQ(boleto.ListadeBoletosCount(), 4);
}
