// C6 Bank (336): nosso-número digit and free field, the 710-column detail with its message record,
// the return reader and its motive texts.
#include "doda/banking/banks/DODaBancoC6.h"
#include "doda/banking/boleto/DODaBoleto.h"

#include "BancoTeste.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace doda;
using doda::teste::Put;
using T = TDODaTipoOcorrencia;

namespace {

TDODaBancoC6& C6(TDODaBoleto& boleto)
{
    boleto.Banco().SetTipoCobranca(TDODaTipoCobranca::cobBancoC6);
    TDODaCedente& c = boleto.Cedente();
    c.Nome = QStringLiteral("Padaria");
    c.SetAgencia(QStringLiteral("1"));
    c.SetConta(QStringLiteral("1234567"));
    c.ContaDigito = QStringLiteral("8");
    c.CodigoCedente = QStringLiteral("000123456789");
    c.SetCNPJCPF(QStringLiteral("11.222.333/0001-81"));
    boleto.Relogio = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 10, 11)); };
    return dynamic_cast<TDODaBancoC6&>(boleto.Banco().BancoClass());
}

TDODaTitulo& Titulo(TDODaBoleto& boleto, const QString& nosso = QStringLiteral("1"))
{
    TDODaTitulo& t = boleto.AdicionarTitulo();
    t.SetCarteira(QStringLiteral("10"));
    t.SetNossoNumero(nosso);
    t.SetVencimento(QDate(2024, 4, 5));
    t.SetValorDocumento(platform::Currency(300));
    t.NumeroDocumento = QStringLiteral("NF-1");
    return t;
}

// The detail (and message record) of one slip, after a header line.
QStringList Detalhe(TDODaBoleto& boleto, TDODaTitulo& t)
{
    QStringList linhas{QStringLiteral("header")};
    boleto.Banco().GerarDetalheRemessaCNAB400(t, linhas);
    return linhas.mid(1);
}

// Columns `de` to `ate` (from 1) of a line.
QString Col(const QString& l, int de, int ate)
{
    return l.mid(de - 1, ate - de + 1);
}

QString Ret(const QStringList& linhas)
{
    return doda::teste::FecharRetorno(linhas).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

QString Header(const QString& banco = QStringLiteral("336"))
{
    QString h(400, u' ');
    Put(h, 1, QStringLiteral("02RETORNO01COBRANCA"));
    Put(h, 22, QStringLiteral("00042"));
    // The code runs from 39 to 50 and the name from 47: the name's place starts with the code's end.
    Put(h, 39, QStringLiteral("000123456789"));
    Put(h, 51, QStringLiteral("PADARIA DO BANCO"));
    Put(h, 77, banco);
    Put(h, 125, QStringLiteral("060424"));
    return h;
}

QString Detalhe(const QString& ocorrencia, const QString& motivos = QStringLiteral("0000000000000000"))
{
    QString l(400, u' ');
    Put(l, 1, QStringLiteral("10211222333000181000012345678"));
    Put(l, 38, QStringLiteral("PED-1"));
    Put(l, 63, QStringLiteral("0000000007"));
    Put(l, 107, QStringLiteral("10"));
    Put(l, 109, ocorrencia);
    Put(l, 111, QStringLiteral("060424"));
    Put(l, 117, QStringLiteral("NF-1"));
    Put(l, 147, QStringLiteral("050424"));
    Put(l, 153, QStringLiteral("0000000030000"));
    Put(l, 174, QStringLiteral("12"));
    Put(l, 254, QStringLiteral("0000000030150"));
    Put(l, 296, QStringLiteral("080424"));
    Put(l, 378, motivos);
    return l;
}

QString Trailer()
{
    return QStringLiteral("9") + QString(399, u' ');
}

void Ler(TDODaBoleto& boleto, const QStringList& linhas)
{
    QBuffer in;
    in.setData(Ret(doda::teste::FecharRetorno(linhas)).toLatin1());
    in.open(QIODevice::ReadOnly);
    boleto.NomeArqRetorno = QStringLiteral("c6.ret");
    boleto.LerRetorno(&in);
}

} // namespace

TEST(BancoC6, DigitFreeFieldAndPrintedForms)
{
    TDODaBoleto boleto;
    C6(boleto);
    // Carteira 10 and the nosso número, weights 2 to 7 from the right.
    const struct {
        const char *nosso, *digito;
    } casos[] = {
        {"0000000001", "2"},
        {"0000000008", "P"}, // remainder 1
        {"0000000002", "0"}, // remainder 0
    };
    for (const auto& c : casos) {
        TDODaTitulo& t = Titulo(boleto, QLatin1String(c.nosso));
        EXPECT_EQ(boleto.Banco().BancoClass().CalcularDigitoNossoNumero(t), QLatin1String(c.digito)) << c.nosso;
        EXPECT_EQ(boleto.Banco().NossoNumeroFormatado(t), QLatin1String(c.nosso));
    }
    TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(boleto.Banco().BancoClass().MontarCampoLivre(t), QStringLiteral("0001234567890000000001104"));
    boleto.Cedente().ResponEmissao = TDODaResponEmissao::tbBancoEmite;
    const QString codigo = boleto.Banco().CodigoBarras44(t);
    EXPECT_EQ(codigo.left(4), QStringLiteral("3369"));
    EXPECT_EQ(codigo.mid(19), QStringLiteral("0001234567890000000001103"));
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0001 / 123456789"));
    boleto.Cedente().CodigoCedente = QStringLiteral("abc");
    EXPECT_EQ(boleto.Banco().AgenciaCodigoCedenteFormatado(t), QStringLiteral("0001 / 0"));
}

TEST(BancoC6, HeaderAndTheAccountOfModality2)
{
    TDODaBoleto boleto;
    C6(boleto);
    QStringList linhas;
    boleto.Banco().GerarHeaderRemessaCNAB400(7, linhas);
    ASSERT_EQ(linhas.size(), 1);
    const QString h = linhas.at(0);
    EXPECT_EQ(h.size(), 400);
    EXPECT_EQ(Col(h, 1, 26), QStringLiteral("01REMESSA01COBRANCA       "));
    EXPECT_EQ(Col(h, 27, 38), QStringLiteral("000123456789"));
    EXPECT_EQ(Col(h, 77, 79), QStringLiteral("336"));
    EXPECT_EQ(Col(h, 95, 100), QStringLiteral("050324"));
    EXPECT_EQ(Col(h, 109, 120), QStringLiteral("000012345678"));
    EXPECT_EQ(Col(h, 387, 400), QStringLiteral("00000007000001"));

    boleto.Cedente().Modalidade = QStringLiteral("2");
    linhas.clear();
    boleto.Banco().GerarHeaderRemessaCNAB400(7, linhas);
    EXPECT_EQ(Col(linhas.at(0), 109, 120), QStringLiteral("000000000000"));
    const QStringList d = Detalhe(boleto, Titulo(boleto));
    EXPECT_EQ(Col(d.at(0), 18, 29), QStringLiteral("000012345678"));
}

TEST(BancoC6, InterestPerDay)
{
    const struct {
        TDODaCodigoJuros codigo;
        double valor;
        const char* esperado; // columns 161-173
    } casos[] = {
        {TDODaCodigoJuros::cjTaxaMensal, 3, "0000000000030"},   // 300.00 x 3% / 30 = 0.30 a day
        {TDODaCodigoJuros::cjTaxaMensal, 0, "0000000000000"},   // no interest
        {TDODaCodigoJuros::cjValorMensal, 15, "0000000000050"}, // 15.00 a month
        {TDODaCodigoJuros::cjTaxaDiaria, 0.1, "0000000000030"},
        {TDODaCodigoJuros::cjValorDia, 1.25, "0000000000125"},
        {TDODaCodigoJuros::cjValorMensal, 0.75, "0000000000002"}, // 0.025: the half goes to the even cent
        {TDODaCodigoJuros::cjValorMensal, 1.05, "0000000000004"}, // 0.035 goes up to the even 0.04
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        C6(boleto);
        TDODaTitulo& t = Titulo(boleto);
        t.CodigoMoraJuros = c.codigo;
        t.ValorMoraJuros = c.valor;
        EXPECT_EQ(Col(Detalhe(boleto, t).at(0), 161, 173), QLatin1String(c.esperado)) << c.valor;
    }
}

TEST(BancoC6, MessageSplitsBetweenDetailAndMessageRecord)
{
    const QString cem = QStringLiteral("0123456789").repeated(10);
    const struct {
        QStringList mensagem;
        QString detalhe;  // columns 352-381
        int registros;    // lines written
        QString resto;    // what the slip keeps
    } casos[] = {
        {{QStringLiteral("A").repeated(25)}, QStringLiteral("A").repeated(25) + QString(5, u' '), 1, QString()},
        {{cem}, cem.left(30), 2, cem.mid(30)},
        {{QStringLiteral("  abc "), QStringLiteral("def")}, QStringLiteral("ABC DEF").leftJustified(30), 1, QString()},
        {{}, QString(30, u' '), 1, QString()},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        C6(boleto);
        TDODaTitulo& t = Titulo(boleto);
        t.Mensagem = c.mensagem;
        const QStringList d = Detalhe(boleto, t);
        ASSERT_EQ(d.size(), c.registros);
        EXPECT_EQ(d.at(0).size(), 710);
        EXPECT_EQ(Col(d.at(0), 352, 381), c.detalhe);
        EXPECT_EQ(t.Mensagem.join(QString()), c.resto);
        if (c.registros == 2) {
            const QString& m = d.at(1);
            EXPECT_EQ(m.size(), 400);
            EXPECT_EQ(Col(m, 1, 1), QStringLiteral("2"));
            EXPECT_EQ(Col(m, 2, 81), c.resto.leftJustified(80));
            EXPECT_EQ(Col(m, 82, 365), QString(284, u' '));
            EXPECT_EQ(Col(m, 366, 400), QStringLiteral("NF-1      0504240000000030000000003"));
        }
    }
}

TEST(BancoC6, DetailColumns)
{
    TDODaBoleto boleto;
    C6(boleto);
    TDODaTitulo& t = Titulo(boleto);
    t.SetCarteira(QStringLiteral("20"));
    t.SetNossoNumero(QStringLiteral("1"));
    t.SeuNumero = QStringLiteral("ped-1");
    t.PercentualMulta = 2;
    t.DataMulta = QDate(2024, 4, 6);
    t.ValorDesconto = platform::Currency(5);
    t.DataDesconto = QDate(2024, 4, 1);
    t.Sacado().Email = QStringLiteral("ana@exemplo.com");
    t.ValorMinPagamento = platform::Currency(100);
    t.ValorMaxPagamento = platform::Currency(400);
    t.TipoPagamento = 1;
    t.QtdePagamentoParcial = 3;
    const QString d = Detalhe(boleto, t).at(0);
    EXPECT_EQ(Col(d, 1, 3), QStringLiteral("102"));
    EXPECT_EQ(Col(d, 38, 42), QStringLiteral("PED-1"));
    EXPECT_EQ(Col(d, 63, 74), QStringLiteral("000000000016"));
    EXPECT_EQ(Col(d, 83, 85), QStringLiteral("336")); // carteira 20
    EXPECT_EQ(Col(d, 107, 110), QStringLiteral("2001"));
    EXPECT_EQ(Col(d, 174, 192), QStringLiteral("0104240000000000500"));
    EXPECT_EQ(Col(d, 193, 198), QStringLiteral("060424"));
    EXPECT_EQ(Col(d, 382, 384), QStringLiteral("202"));
    EXPECT_EQ(Col(d, 395, 402), QStringLiteral("00000202"));
    EXPECT_EQ(Col(d, 522, 536), QStringLiteral("ANA@EXEMPLO.COM"));
    EXPECT_EQ(Col(d, 642, 679), QString(38, u' '));
    EXPECT_EQ(Col(d, 680, 710), QStringLiteral("2V00000000100000000000040000 03"));

    // The default kind of payment writes "3" and no count; a minimum of zero leaves blanks.
    t.TipoPagamento = 2;
    t.ValorMinPagamento = platform::Currency();
    t.SetCarteira(QStringLiteral("10"));
    const QString e = Detalhe(boleto, t).at(0);
    EXPECT_EQ(Col(e, 83, 85), QStringLiteral("000"));
    EXPECT_EQ(Col(e, 680, 710), QString(QStringLiteral("3 ") + QString(13, u' ') + QStringLiteral("0000000040000   ")));

    // A fine amount wider than its two digits is refused, never cut to another amount.
    t.PercentualMulta = 10;
    t.MultaValorFixo = true;
    EXPECT_THROW(Detalhe(boleto, t), EDODaBoleto);
}

TEST(BancoC6, CodeTablesAndCnab240)
{
    TDODaBoleto boleto;
    TDODaBancoClass& b = C6(boleto);
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoOutrasOcorrencias), QStringLiteral("02-Entrada Confirmada"));
    EXPECT_EQ(b.DescricaoTipoOcorrencia(T::toRetornoLiquidadoParcialmente), QStringLiteral("75-Pagamento Parcial"));
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(11), T::toRetornoOutrasOcorrencias);
    EXPECT_EQ(b.CodigoParaTipoOcorrencia(90), T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente);
    EXPECT_EQ(b.TipoOcorrenciaParaCodigo(T::toRetornoCustasProtesto), QStringLiteral("99"));
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(34), T::toRemessaBaixaporPagtoDiretoCedente);
    EXPECT_EQ(b.CodigoParaTipoOcorrenciaRemessa(3), T::toRemessaRegistrar);
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaOutrasAlteracoes), QStringLiteral("90"));
    EXPECT_EQ(b.TipoOcorrenciaRemessaParaCodigo(T::toRemessaAlterarNumeroControle), QStringLiteral("01"));
    try {
        b.GerarHeaderRemessaCNAB240(1);
        ADD_FAILURE() << "CNAB 240 written";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Não permitido para o layout deste banco."));
    }
    EXPECT_THROW(b.LerArquivoRetornoCNAB240({QStringLiteral("x")}), platform::Exception);
}

TEST(BancoC6, ReturnMotives)
{
    const struct {
        const char *ocorrencia, *motivos;
        QStringList codigos, textos;
    } casos[] = {
        {"03", "9021000099990000", {"9021", "9999"},
         {"9021-Digito do nosso numero inválido", "9999-Cep do sacado inválido"}},
        {"03", "1234000000000000", {"1234"}, {"1234 - Outros Motivos"}},
        {"03", "9052000000000000", {"9052"}, {"9052-Data de desconto 2 inválida"}},
        {"15", "9025000000000000", {"9025"}, {"9025-Ocorrência não permitida pois o título esta baixado"}},
        {"16", "9052000000000000", {"9052"}, {"9052-Data de desconto inválida"}},
        {"06", "9021000099990000", {}, {}},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        C6(boleto);
        Ler(boleto, {Header(), Detalhe(QLatin1String(c.ocorrencia), QLatin1String(c.motivos)), Trailer()});
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1);
        const TDODaTitulo& t = boleto.ListadeBoletos(0);
        EXPECT_EQ(t.MotivoRejeicaoComando, c.codigos) << c.ocorrencia << " " << c.motivos;
        EXPECT_EQ(t.DescricaoMotivoRejeicaoComando, c.textos);
    }
}

TEST(BancoC6, ReturnFields)
{
    TDODaBoleto boleto;
    C6(boleto);
    QString semVencimento = Detalhe(QStringLiteral("06"));
    Put(semVencimento, 147, QStringLiteral("000000"));
    Put(semVencimento, 108, QStringLiteral("3"));
    QString mensagem(400, u' ');
    Put(mensagem, 1, QStringLiteral("2MENSAGEM"));
    Ler(boleto, {Header(), Detalhe(QStringLiteral("06")), mensagem, semVencimento, Trailer()});
    EXPECT_EQ(boleto.NumeroArquivo, 42);
    EXPECT_EQ(boleto.DataArquivo, QDate(2024, 4, 6));
    ASSERT_EQ(boleto.ListadeBoletosCount(), 2);
    const TDODaTitulo& t = boleto.ListadeBoletos(0);
    EXPECT_EQ(t.OcorrenciaOriginal().Tipo, T::toRetornoLiquidado);
    EXPECT_EQ(t.NossoNumero(), QStringLiteral("0000000007"));
    EXPECT_EQ(t.Carteira(), QStringLiteral("10"));
    EXPECT_EQ(t.SeuNumero.trimmed(), QStringLiteral("PED-1"));
    EXPECT_EQ(t.NumeroDocumento.trimmed(), QStringLiteral("NF-1"));
    EXPECT_EQ(t.EspecieDoc, QStringLiteral("DS"));
    EXPECT_EQ(t.Vencimento(), QDate(2024, 4, 5));
    EXPECT_EQ(t.ValorDocumento(), platform::Currency(300));
    EXPECT_EQ(t.ValorRecebido, platform::Currency::FromString(QStringLiteral("301.50"), u'.'));
    EXPECT_EQ(t.DataCredito, QDate(2024, 4, 8));
    const TDODaTitulo& u = boleto.ListadeBoletos(1);
    EXPECT_FALSE(u.Vencimento().isValid());
    EXPECT_EQ(u.CaracTitulo, TDODaCaracTitulo::tcCaucionada);
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("0001"));
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("Padaria")); // checked, not taken

    boleto.LeCedenteRetorno = true;
    boleto.Cedente().CodigoCedente = QStringLiteral("999");
    boleto.Cedente().SetAgencia(QStringLiteral("4321"));
    Ler(boleto, {Header(), Detalhe(QStringLiteral("02")), Trailer()});
    EXPECT_EQ(boleto.Cedente().Nome, QStringLiteral("6789PADARIA DO BANCO"));
    EXPECT_EQ(boleto.Cedente().CodigoCedente, QStringLiteral("000123456789"));
    EXPECT_EQ(boleto.Cedente().Agencia(), QStringLiteral("0001"));
    EXPECT_EQ(boleto.Cedente().ContaDigito, QStringLiteral("8"));
    EXPECT_EQ(boleto.Cedente().TipoInscricao, TDODaPessoaCedente::pJuridica);
}

// Refused files leave the slips of the last reading; the nosso-número width comes back.
TEST(BancoC6, RefusedReturnFiles)
{
    QString semDigito = Detalhe(QStringLiteral("06"));
    Put(semDigito, 107, QStringLiteral("1X"));
    QString sinal = Detalhe(QStringLiteral("06"));
    Put(sinal, 153, QStringLiteral("-000000030000")); // a value the bank never sends
    const struct {
        QStringList linhas;
        bool cedenteOutro;
        const char* mensagem; // empty: only that it fails
    } casos[] = {
        {{Header(QStringLiteral("341")), Detalhe(QStringLiteral("06")), Trailer()}, false,
         "Arquivo de retorno de banco diferente do Cedente"},
        {{Header(), Detalhe(QStringLiteral("06")), Trailer()}, true,
         "O Código de cedente do arquivo 000123456789 não é o mesmo do componente 555."},
        {{Header(), Detalhe(QStringLiteral("06"))}, false,
         "c6.ret: a última linha não é o trailer do arquivo de retorno"},
        {{Header(), Detalhe(QStringLiteral("06")), semDigito, Trailer()}, false, ""},
        {{Header(), sinal, Trailer()}, false, ""},
    };
    for (const auto& c : casos) {
        TDODaBoleto boleto;
        C6(boleto);
        if (c.cedenteOutro)
            boleto.Cedente().CodigoCedente = QStringLiteral("555");
        Titulo(boleto).SeuNumero = QStringLiteral("anterior");
        try {
            Ler(boleto, c.linhas);
            ADD_FAILURE() << "read: " << c.mensagem;
        } catch (const platform::Exception& e) {
            if (*c.mensagem) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
            }
        }
        ASSERT_EQ(boleto.ListadeBoletosCount(), 1) << c.mensagem;
        EXPECT_EQ(boleto.ListadeBoletos(0).SeuNumero, QStringLiteral("anterior"));
        EXPECT_EQ(boleto.Banco().TamanhoMaximoNossoNum(), 10);
    }

    // The layout itself checks the bank of the header.
    TDODaBoleto boleto;
    C6(boleto);
    boleto.NomeArqRetorno = QStringLiteral("c6.ret");
    try {
        boleto.Banco().LerArquivoRetornoCNAB400({Header(QStringLiteral("341")), Trailer()});
        ADD_FAILURE() << "a file of bank 341 was read";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("c6.retnão é um arquivo de retorno do C6BANK"));
    }
}
