// Banco do Brasil (bank 1): the nosso número of each convênio width, CNAB 240 numbering and
// counts, CNAB 400 instructions and the readers' refusals.
#include "doda/banking/banks/DODaBancoBrasil.h"
#include "doda/banking/boleto/DODaBoleto.h"
#include "platform/base/Exceptions.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoBrasil& Brasil(TDODaBoleto& boleto, const char* convenio)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoDoBrasil);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.Convenio = QLatin1String(convenio);
    c.SetAgencia(QStringLiteral("1234"));
    c.AgenciaDigito = QStringLiteral("5");
    c.SetConta(QStringLiteral("12345"));
    c.ContaDigito = QStringLiteral("6");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoBrasil&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const char* carteira, const char* nossoNumero)
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QLatin1String(carteira));
    t.SetNossoNumero(QLatin1String(nossoNumero));
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(100));
    t.SeuNumero = QStringLiteral("S1");
    return t;
}

QStringList Linhas(const QByteArray& bytes)
{
    QStringList linhas = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    linhas.removeLast();
    return linhas;
}

QByteArray Remessa(TDODaBoleto& boleto, TDODaLayoutRemessa layout)
{
    boleto.LayoutRemessa = layout;
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    boleto.GerarRemessaStream(1, buffer);
    return buffer.data();
}

} // namespace

TEST(BancoBrasil, NossoNumeroFollowsTheConvenio)
{
    const struct {
        const char *convenio, *carteira, *nosso, *guardado, *completo, *impresso;
    } casos[] = {
        {"1234", "18", "1", "0000001", "12340000001", "12340000001-1"},
        {"1234", "18", "2", "0000002", "12340000002", "12340000002-X"},
        {"1234", "18", "7", "0000007", "12340000007", "12340000007-0"},
        {"123456", "17", "42", "00042", "12345600042", "12345600042-"},
        {"123456", "11", "12345678901", "12345678901", "12345612345", "12345612345-"},
        {"123456", "18", "12345678901", "00000012345678901", "00000012345678901", "00000012345678901"},
        {"1234567", "17", "123", "0000000123", "12345670000000123", "12345670000000123"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.convenio);
        TDODaBoleto boleto;
        TDODaBancoBrasil& banco = Brasil(boleto, c.convenio);
        TDODaTitulo& t = Titulo(boleto, c.carteira, c.nosso);
        EXPECT_EQ(t.NossoNumero(), QLatin1String(c.guardado));
        EXPECT_EQ(banco.FormataNossoNumero(t), QLatin1String(c.completo));
        EXPECT_TRUE(boleto.Banco().NossoNumeroFormatado(t).startsWith(QLatin1String(c.impresso)));
        EXPECT_EQ(boleto.Banco().CodigoBarras44(t).size(), 44);
    }

    TDODaBoleto boleto;
    Brasil(boleto, "1234567");
    TDODaTitulo& t = Titulo(boleto, "17", "123");
    EXPECT_EQ(boleto.Banco().CodigoBarras44(t).mid(19), QStringLiteral("000000123456700000001231") + u'7');
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoDoBrasilAPI);
    EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QStringLiteral("0001234567      0000000123").remove(u' '));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("1234-5/12345-6"));
    boleto.Cedente().Modalidade = QStringLiteral("019");
    EXPECT_EQ(boleto.Banco().CarteiraFormatada(t), QStringLiteral("17/019"));

    // Without convênio or carteira there is no nosso número, and no barcode is printed.
    boleto.Cedente().Convenio.clear();
    EXPECT_THROW(boleto.Banco().CodigoBarras44(t), platform::Exception);
    boleto.Cedente().Convenio = QStringLiteral("1234");
    TDODaTitulo& semCarteira = boleto.AdicionarTitulo();
    EXPECT_THROW(semCarteira.SetNossoNumero(QStringLiteral("1")), platform::Exception);
    // A convênio of eight digits gives no 25-digit free field: refused rather than printed short.
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoDoBrasil);
    boleto.Cedente().Convenio = QStringLiteral("12345678");
    EXPECT_THROW(boleto.Banco().CodigoBarras44(t), EDODaBoleto);
}

TEST(BancoBrasil, Cnab240NumbersEverySegmentAndCountsThem)
{
    TDODaBoleto boleto;
    Brasil(boleto, "1234567");
    Titulo(boleto, "17", "1");
    Titulo(boleto, "17", "2");
    QStringList l = Linhas(Remessa(boleto, TDODaLayoutRemessa::c240));
    ASSERT_EQ(l.size(), 10);
    EXPECT_EQ(l.at(0).mid(163, 3), QStringLiteral("030"));
    EXPECT_EQ(l.at(0).mid(222, 6), QStringLiteral("CSP000"));
    EXPECT_EQ(l.at(1).mid(13, 3), QStringLiteral("020"));
    EXPECT_EQ(l.at(1).mid(51, 2), QStringLiteral("  "));
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(l.at(i).mid(8, 6), QString::number(i - 1).rightJustified(5, u'0') + QLatin1String("PQR").at((i - 2) % 3));
    EXPECT_EQ(l.at(8).mid(17, 6), QStringLiteral("000008"));
    EXPECT_EQ(l.at(9).mid(23, 6), QStringLiteral("000010"));

    // A slip with segment S between two without: numbers run on, counts follow.
    TDODaBoleto misto;
    Brasil(misto, "1234567");
    misto.Banco().SetLayoutVersaoArquivo(87);
    misto.Homologacao = true;
    Titulo(misto, "17", "1");
    Titulo(misto, "17", "2").TipoEmissao = 2;
    misto.ListadeBoletos(1).Sacado().Email = QStringLiteral("pagador@example.com");
    Titulo(misto, "17", "3");
    l = Linhas(Remessa(misto, TDODaLayoutRemessa::c240));
    ASSERT_EQ(l.size(), 14);
    EXPECT_EQ(l.at(0).mid(163, 3), QStringLiteral("087"));
    EXPECT_EQ(l.at(0).mid(222, 6), QStringLiteral("      "));
    EXPECT_EQ(l.at(1).mid(13, 3), QStringLiteral("045"));
    EXPECT_EQ(l.at(1).mid(51, 2), QStringLiteral("TS"));
    for (int i = 2; i < 12; ++i)
        EXPECT_EQ(l.at(i).mid(8, 5).toInt(), i - 1) << i;
    EXPECT_EQ(l.at(8).mid(13, 1), QStringLiteral("S"));
    EXPECT_EQ(l.at(8).mid(20, 19), QStringLiteral("pagador@example.com"));
    EXPECT_EQ(l.at(12).mid(17, 6), QStringLiteral("000012"));
    EXPECT_EQ(l.at(13).mid(23, 6), QStringLiteral("000014"));
}

TEST(BancoBrasil, Cnab400Instructions)
{
    const struct {
        const char *i1, *i2;
        int diasProtesto; // calendar days after the due date; 0: no protest date
        const char *instrucoes, *dias;
    } casos[] = {
        {"00", "00", 0, "0000", "  "},
        {"", "", 5, "0500", "  "},
        {"", "", 10, "0006", "10"},
        {"10", "", 10, "1000", "  "},
        {"88", "06", 12, "8800", "12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.instrucoes);
        TDODaBoleto boleto;
        Brasil(boleto, "1234");
        TDODaTitulo& t = Titulo(boleto, "18", "1");
        t.Instrucao1 = QLatin1String(c.i1);
        t.Instrucao2 = QLatin1String(c.i2);
        if (c.diasProtesto > 0) {
            t.SetDataProtesto(t.Vencimento().addDays(c.diasProtesto));
            t.SetDiasDeProtesto(c.diasProtesto);
        }
        const QStringList l = Linhas(Remessa(boleto, TDODaLayoutRemessa::c400));
        EXPECT_EQ(l.at(1).mid(156, 4), QLatin1String(c.instrucoes));
        EXPECT_EQ(l.at(1).mid(391, 2), QLatin1String(c.dias));
        EXPECT_EQ(l.at(1).mid(31, 6), QStringLiteral("001234"));
        for (int i = 0; i < l.size(); ++i)
            EXPECT_EQ(l.at(i).right(6).toInt(), i + 1) << i;
    }
    TDODaBoleto boleto;
    Brasil(boleto, "1234");
    TDODaTitulo& t = Titulo(boleto, "18", "1");
    t.Instrucao1 = QStringLiteral("06");
    t.Instrucao2 = QStringLiteral("06");
    try {
        Remessa(boleto, TDODaLayoutRemessa::c400);
        ADD_FAILURE() << "equal instructions";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("A Instrução1 não pode ser igual a Instrução2."));
    }
}

TEST(BancoBrasil, ReadersRefuseAnotherBankAndACutFile)
{
    TDODaBoleto boleto;
    TDODaBancoBrasil& banco = Brasil(boleto, "123456");
    Titulo(boleto, "17", "1");
    boleto.NomeArqRetorno = QStringLiteral("RET.TXT");

    QString h240 = QStringLiteral("237") + QString(237, u' ');
    boleto.LayoutRemessa = TDODaLayoutRemessa::c240;
    try {
        banco.LerArquivoRetornoCNAB240({h240, QString(240, u' ')});
        ADD_FAILURE() << "bank 237 read as bank 1";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("RET.TXTnão é um arquivo de retorno do Banco do Brasil"));
    }
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);

    QString header = QString(400, u' ');
    header.replace(0, 19, QStringLiteral("02RETORNO01COBRANCA"));
    header.replace(26, 14, QStringLiteral("1234500012345"));
    header.replace(40, 6, QStringLiteral("123456"));
    header.replace(76, 3, QStringLiteral("001"));
    QString detalhe = QString(400, u' ');
    detalhe.replace(0, 1, QStringLiteral("1"));
    detalhe.replace(68, 5, QStringLiteral("00042"));
    detalhe.replace(106, 4, QStringLiteral("1702"));
    const QString trailer = QStringLiteral("9") + QString(399, u' ');
    boleto.LayoutRemessa = TDODaLayoutRemessa::c400;
    const int tamanho = banco.TamanhoMaximoNossoNum;
    try {
        banco.LerArquivoRetornoCNAB400({header, detalhe});
        ADD_FAILURE() << "a file without its trailer was read";
    } catch (const EDODaBoleto& e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("RET.TXT: "))) << e.message().toStdString();
    }
    EXPECT_EQ(boleto.ListadeBoletosCount(), 1);

    // Blank motive columns read as "00".
    banco.LerArquivoRetornoCNAB400({header, detalhe, trailer});
    ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
    const TDODaTitulo& lido = boleto.ListadeBoletos(0);
    EXPECT_EQ(lido.OcorrenciaOriginal().Tipo, T::toRetornoRegistroConfirmado);
    EXPECT_EQ(lido.MotivoRejeicaoComando, QStringList{QStringLiteral("00")});
    EXPECT_EQ(lido.NossoNumero(), QStringLiteral("00042"));
    EXPECT_EQ(banco.TamanhoMaximoNossoNum, tamanho);
    detalhe.replace(80, 2, QStringLiteral("X1"));
    EXPECT_THROW(banco.LerArquivoRetornoCNAB400({header, detalhe, trailer}), platform::Exception);
    EXPECT_EQ(banco.TamanhoMaximoNossoNum, tamanho);
}

TEST(BancoBrasil, CodeTables)
{
    TDODaBoleto boleto;
    TDODaBancoBrasil& banco = Brasil(boleto, "1234");
    const struct {
        TDODaLayoutRemessa layout;
        int codigo;
        T tipo;
        const char *codigoDeVolta, *descricao;
    } casos[] = {
        {TDODaLayoutRemessa::c240, 23, T::toRetornoEntradaEmCartorio, "23", "23 – Remessa a Cartório"},
        {TDODaLayoutRemessa::c400, 23, T::toRetornoEncaminhadoACartorio, "23", "23-Indicação de encaminhamento a cartório"},
        {TDODaLayoutRemessa::c400, 46, T::toRetornoChequePendenteCompensacao, "46",
         "46-Título pago com cheque, aguardando compensação"},
        {TDODaLayoutRemessa::c240, 50, T::toRetornoChequePendenteCompensacao, "50",
         "50 – Título pago com cheque pendente de compensação"},
        {TDODaLayoutRemessa::c240, 99, T::toRetornoOutrasOcorrencias, "02", "02 – Entrada confirmada"},
        {TDODaLayoutRemessa::c400, 5, T::toRetornoLiquidadoSemRegistro, "05", "05-Liquidado sem registro"},
        {TDODaLayoutRemessa::c240, 17, T::toRetornoLiquidadoSemRegistro, "17",
         "17 – Liquidação Após Baixa ou Liquidação Título Não Registrado"},
    };
    for (const auto& c : casos) {
        boleto.LayoutRemessa = c.layout;
        SCOPED_TRACE(c.codigo);
        EXPECT_EQ(banco.CodigoParaTipoOcorrencia(c.codigo), c.tipo);
        EXPECT_EQ(banco.TipoOcorrenciaParaCodigo(c.tipo), QLatin1String(c.codigoDeVolta));
        EXPECT_EQ(banco.DescricaoTipoOcorrencia(c.tipo), QString::fromUtf8(c.descricao));
    }
    EXPECT_EQ(banco.CodigoParaTipoOcorrenciaRemessa(40), T::toRemessaAlterarModalidade);
    EXPECT_EQ(banco.CodigoParaTipoOcorrenciaRemessa(-3), T::toRemessaRegistrar);

    const struct {
        TDODaLayoutRemessa layout;
        T tipo;
        int motivo;
        const char* texto;
    } motivos[] = {
        {TDODaLayoutRemessa::c400, T::toRetornoComandoRecusado, 99, "99-Outros motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoComandoRecusado, 78, ""},
        {TDODaLayoutRemessa::c400, T::toRetornoRegistroConfirmado, 7, "07 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoExclusaoNegativacao, 15, "09-Exclusão negativação recusada - motivos diversos"},
        {TDODaLayoutRemessa::c240, T::toRetornoBaixaSolicitada, 90, "90-Baixa automática"},
        {TDODaLayoutRemessa::c240, T::toRetornoBaixaSolicitada, 91, "91 - Outros Motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoBaixaAutomatica, 15, "15-Título Excluído"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 104, "Pagador DDA"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroRecusado, 100, ""},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroConfirmado, 11, "11-Por via convencional"},
        {TDODaLayoutRemessa::c240, T::toRetornoRegistroConfirmado, 5, "05 - Outros Motivos"},
        {TDODaLayoutRemessa::c240, T::toRetornoTituloEmSer, 123, "12 - Outros Motivos"},
        {TDODaLayoutRemessa::c400, T::toRetornoTipoCobrancaAlterado, 0,
         "00-Transferência de título de cobrança simples para descontada ou vice-versa"},
    };
    for (const auto& m : motivos) {
        boleto.LayoutRemessa = m.layout;
        EXPECT_EQ(banco.DescricaoMotivoRejeicao(m.tipo, m.motivo), QString::fromUtf8(m.texto)) << m.motivo;
    }
}
